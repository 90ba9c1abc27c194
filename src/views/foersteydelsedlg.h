#pragma once
// Dialog 115 "Første ydelse": the first payment of the leasing rate search.

#include <QDialog>

#include "model/leasing.h"

class CFoersteYdelseDlg : public QDialog {
    Q_OBJECT
public:
    // dYdelse: the regular payment P; dForslag: the proposed first payment D.
    // The field offers D when it is above P or 0, else P.
    CFoersteYdelseDlg(double dYdelse, double dForslag, QWidget* pForaelder = nullptr);
    ~CFoersteYdelseDlg() override;

    // The amount entered when the dialog ended with OK; P otherwise.
    double FoersteYdelse() const { return m_dFoersteYdelse; }

    void accept() override;

private:
    double m_dFoersteYdelse;
    QObject* m_pFokusTab;
};

// The first-payment question of CLeasing::BeregnLeasing, asked with this
// dialog over pForaelder.
FoersteYdelseSpoergsmaal FoersteYdelseDialog(QWidget* pForaelder);
