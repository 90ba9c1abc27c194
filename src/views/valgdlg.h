#pragma once
// Dialog 106: what a change of a row or of the rate timeline shall alter —
// the payments (serial loans: the principals) from then on, or the length of
// the schedule.

#include <QDialog>

class CValgDlg : public QDialog {
    Q_OBJECT
public:
    // nArt is the document's type code: 1 leasing, 2 annuity loan, 3 serial
    // loan; it gives caption, question and button texts.
    explicit CValgDlg(int nArt, QWidget* pForaelder = nullptr);

    // True for the payments from then on, also when the dialog was closed
    // without a choice; false for the length of the schedule.
    bool Fremover() const { return m_bFremover; }

private:
    bool m_bFremover = true;
};

// Asks the question and returns the answer (CValgDlg::Fremover).
bool SpoergFremover(int nArt, QWidget* pForaelder);
