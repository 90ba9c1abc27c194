#pragma once
// The serial loan: equal principal per term.

#include "model/ann.h"

class CSer : public CAnn {
public:
    double m_dTerminsafdrag = 0;
    // The serial kind keeps its own accounting-year index and price loss and
    // uses these, not the ones it inherits.
    int m_nRegnskabsAar = 0;
    double m_dKurstab = 0;

    // --- the two-of-three rule; each returns false, changing nothing, when
    // the result would not be a finite number or a term count above
    // MAKS_TERMINER ---
    bool BeregnTerminsafdrag();     // T = Afrund(A / n)
    bool BeregnSerieHovedstol();    // A = Afrund(n × T)
    bool BeregnSerieTerminer();     // n = A / T rounded up
    // Solves the one missing value of amount, term count and principal per
    // term, builds the schedule and the contributions. Any outcome but
    // beregnet leaves the model exactly as it was. pLoest as for
    // BeregnAnnuitet.
    Udfald BeregnSerie(unsigned* pLoest = nullptr);
    // The message the form shows for an outcome of BeregnSerie.
    static CUdfaldsbesked Besked(Udfald u);

    // --- the serial schedule ---
    // Returns false, changing nothing, for a term count above MAKS_TERMINER.
    bool DanSerieforloeb();
    // Rows k.. recomputed from their stored principals; nothing when k is not a row.
    void GenberegnSerie(int k);
    // Appends m rows with the last row's principal and fee. Returns false,
    // appending nothing, when the schedule would pass MAKS_TERMINER terms.
    bool UdvidSerie(int m);
    // After row k was edited: deletes or appends rows so that the later
    // principals just repay the debt. Returns false when no length up to
    // MAKS_TERMINER terms does; the schedule is then as recomputed from k.
    bool TilpasSerie(int k);
    // Rows k.. get equal shares of the debt before row k (not rounded); the
    // caller recomputes.
    void LigeAfdrag(int k);
    // DanSerieforloeb's counterpart of TilpasTilHaendelser: after each
    // interest-only span and each extra repayment that keeps the end, the
    // debt is spread over the rows left (principal rounded to øre).
    void TilpasSerieTilHaendelser();
    // After a calculation that solved the principal per term on a loan that
    // starts interest-only: the principal of the first row after the span.
    void TerminsafdragEfterAfdragsfrihed();
};
