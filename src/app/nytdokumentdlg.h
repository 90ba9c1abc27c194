#pragma once
// File New: which kind of document to make.

#include <QDialog>

class CNytDokumentDlg : public QDialog {
    Q_OBJECT
public:
    explicit CNytDokumentDlg(QWidget* pForaelder = nullptr);
    // The chosen type code (1 leasing, 2 annuity, 3 serial); 0 before a choice.
    int Valgt() const { return m_nValgt; }

private:
    int m_nValgt = 0;
};
