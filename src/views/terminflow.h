#pragma once
// What the three forms run around their schedule: editing a row, equal
// payments (serial loans: principals) from a chosen term, and the payout
// amount at a date. Each flow opens its dialogs, applies the rules of
// model/raekkeregler.h (the order of the schedule operations), refreshes
// the form's list through CForloebsform. A form only connects them:
//
//   double-click on list row k        RetTerminAnnuitet / RetTerminSerie /
//                                     RetTerminLeasing(form, model, k)
//                                     (k < 0 or past the last row: nothing)
//   command 32771 "&Ens ydelser..."   EnsYdelserAnnuitet / EnsAfdragSerie /
//                                     EnsYdelserLeasing(form, model)
//   command 32772 (payout)            UdbetalLaan(parent, model, bSerie) /
//                                     UdbetalLeasing(parent, model)
//   both commands enabled             only while model.m_arrTerminer has rows
//   "&Beregn leasingforløb"           BeregnLeasing(FoersteYdelseDialog(parent))
//   a change of the rate timeline     SpoergFremover(nArt, parent) (valgdlg.h)
//   the leasing residual question     JaNejDialog(parent) for KontrollerRestvaerdi

#include <QWidget>

#include "model/leasing.h"

class CAnn;
class CSer;

// What a flow needs from the form that runs it.
class CForloebsform {
public:
    virtual ~CForloebsform() = default;
    // The window the dialogs open over.
    virtual QWidget* DialogForaelder() = 0;
    // The last selected row of the schedule list, or −1 when none is.
    virtual int ValgtRaekke() const = 0;
    // Rebuilds the schedule list from the model.
    virtual void OpdaterListe() = 0;
    // Selects and focuses list row k and scrolls it into view.
    virtual void VaelgRaekke(int k) = 0;
    // Sets the document's modified flag.
    virtual void MarkerAendret() = 0;
    // A loan form with events: the row editor offers an extra repayment in
    // row k, which this begins on the form's events page.
    virtual bool TilbyderEkstraAfdrag() const { return false; }
    virtual void EkstraAfdragHer(int /*k*/) {}
};

// Row k edited in dialog 105. On OK: the payment (serial: principal) carried
// to all later rows and the schedule re-fitted when the box is ticked;
// otherwise, when the payment (principal) moved by more than 0.01, dialog
// 106 asks whether the later payments or the length shall change. Then the
// contributions. When anything of the row, or the number of rows, changed:
// list refreshed, row k selected, document modified. Cancel changes nothing.
void RetTerminAnnuitet(CForloebsform& form, CAnn& model, int k);
void RetTerminSerie(CForloebsform& form, CSer& model, int k);
// As above without contributions; an edit of the last row that leaves the
// debt below the residual value + 1 only recalculates that row; afterwards
// (also after cancel) KontrollerRestvaerdi may offer to fit the later
// payments to the residual value.
void RetTerminLeasing(CForloebsform& form, CLeasing& model, int k);

// Dialog 107 offers the term after the selected row (the irregular row has no
// term number; at least 1); on OK the rows from the chosen term get equal
// payments (principals), the schedule and contributions are recalculated and
// the list is refreshed keeping its selection. Nothing when there is no
// regular row.
void EnsYdelserAnnuitet(CForloebsform& form, CAnn& model);
void EnsAfdragSerie(CForloebsform& form, CSer& model);
void EnsYdelserLeasing(CForloebsform& form, CLeasing& model);

// The payout dialogs (111 with the annuity or serial caption, 112).
void UdbetalLaan(QWidget* pForaelder, CAnn& model, bool bSerie);
void UdbetalLeasing(QWidget* pForaelder, CLeasing& model);

// A yes/no message box with "&Ja" and "&Nej" (Escape and the close box say
// no), for CLeasing::KontrollerRestvaerdi.
JaNejSpoergsmaal JaNejDialog(QWidget* pForaelder);
