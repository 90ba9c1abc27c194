#pragma once
// Dialog 107 "Ret ydelser" (serial loans: "Ret afdrag"): from which term on
// the remaining debt shall be repaid with equal payments (principals).

#include <QDialog>

class CEnsDlg : public QDialog {
    Q_OBJECT
public:
    // nTermin: the term offered (1-based); nMaks: the largest term M, at
    // least 1; bSerie: the serial wording.
    CEnsDlg(int nTermin, int nMaks, bool bSerie, QWidget* pForaelder = nullptr);

    // After OK the chosen term − 1 (0-based over the regular rows), always
    // within 0..M − 1; −1 when the dialog was cancelled.
    int Resultat() const { return m_nResultat; }

    // A number outside 1..M is refused with a message; the dialog stays open.
    void accept() override;

private:
    int m_nMaks;
    int m_nResultat = -1;
};
