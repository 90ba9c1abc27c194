#pragma once
// Dated events on a loan's timeline: an extra repayment on a day, or a span
// of terms that pay interest, contribution and fee only. The loan models keep
// them beside the rate changes; the schedule engine applies them every time
// a schedule is built or recalculated. Leases have none.

#include <string>
#include <vector>

#include "core/dato.h"
#include "core/talformat.h"

class CBeregning;
class CTermin;

enum HaendelsesType : int {
    HAENDELSE_EKSTRA_AFDRAG = 1,    // "Ekstraordinært afdrag"
    HAENDELSE_AFDRAGSFRIHED = 2,    // "Afdragsfrihed"
};

class CHaendelse {
public:
    int m_nType = HAENDELSE_EKSTRA_AFDRAG;
    CDato m_dtFra = IDag();         // the day of an extra repayment; first day of a span
    CDato m_dtTil = IDag();         // last day of an interest-only span
    double m_dBeloeb = 0;           // the extra repayment
    // After an extra repayment: keep the payment (serial: the principal per
    // term) so the loan ends earlier, or keep the end so later terms pay less.
    bool m_bBeholdYdelse = true;

    // An extra repayment of dBeloeb on dt; its m_dtTil is dt too, as the
    // form stores it.
    static CHaendelse Ekstra(CDato dt, double dBeloeb, bool bBeholdYdelse);
    // Terms starting from dtFra to dtTil, both days included, pay no principal.
    static CHaendelse Afdragsfri(CDato dtFra, CDato dtTil);

    // The event's line in the form's list and the report, and its name in
    // messages: "01/01-30 ekstraordinært afdrag 100.000,00, behold ydelsen".
    std::string Tekst(bool bSerie = false) const;

    friend bool operator==(const CHaendelse&, const CHaendelse&) = default;
};

// Puts events in the date order the form keeps.
void OrdnHaendelser(std::vector<CHaendelse>& arr);

namespace haendelser {

// Texts the rows carry in "information".
inline constexpr char INFORMATION_AFDRAGSFRI[] = "afdragsfri";
inline constexpr char INFORMATION_EKSTRA[] = "ekstraordinært afdrag ";

// The extra repayments dated within row t (none on the irregular first row).
double EkstraAfdrag(const CBeregning& m, const CTermin& t);
// Row t starts inside an interest-only span: it repays nothing but its extra.
bool ErAfdragsfri(const CBeregning& m, const CTermin& t);

// Why the events cannot be applied to the loan as its parameters stand, or
// "" when they can: an event outside the schedule (before the first regular
// term or after the last term's end), a span that ends before it starts,
// holds the last term or overlaps another span, an amount that is not a
// positive number. The message names the event.
std::string Kontroller(const CBeregning& m, bool bSerie);
// The same for one event about to join the list (nErstatter: the index it
// replaces, or -1).
std::string KontrollerEn(const CBeregning& m, const CHaendelse& h, int nErstatter, bool bSerie);

} // namespace haendelser
