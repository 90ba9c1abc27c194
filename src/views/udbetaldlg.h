#pragma once
// Dialogs 111 and 112: the amount that settles a loan or a lease on a chosen
// date. The amount is shown at once for today and again on every change of
// the date; nothing in the model or the document changes.

#include <QDialog>
#include <functional>
#include <optional>

#include "core/dato.h"

class CAnn;
class CLeasing;
class QDateEdit;
class QLineEdit;

class CUdbetalDlg : public QDialog {
    Q_OBJECT
public:
    // An annuity or serial loan (CSer is a CAnn); bSerie gives the serial
    // caption.
    CUdbetalDlg(CAnn& model, bool bSerie, QWidget* pForaelder = nullptr);
    CUdbetalDlg(CLeasing& model, QWidget* pForaelder = nullptr);

    // Picks the date and shows its amount, as the picker does.
    void SaetDato(const CDato& dt);
    // What the amount field shows.
    QString Tekst() const;

private:
    void Byg(int nDatoId, int nBeloebId);
    void VisBeloeb();

    std::function<std::optional<double>(CDato)> m_beloebPaaDato;
    QDateEdit* m_pDato = nullptr;
    QLineEdit* m_pBeloeb = nullptr;
};

// The text the amount field shows for a payout amount; none is a date
// outside the schedule.
std::string UdbetalingsTekst(std::optional<double> x);
