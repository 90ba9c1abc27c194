#pragma once
// "Om Kalvo": name, version, the maker's notice and two links.

#include <QDialog>

class CLinkFelt;

class COmDlg : public QDialog {
    Q_OBJECT
public:
    explicit COmDlg(QWidget* pForaelder = nullptr);

    CLinkFelt* Hjemmeside() const;
    CLinkFelt* Post() const;
};
