#include "model/afvisning.h"

#include <cmath>
#include <cstring>

#include "model/leasing.h"

namespace {

// The largest value a field takes, and as the message shows it. No
// contract comes near these; beyond them a figure means nothing and the
// arithmetic on it loses it (a yearly contribution of 1e308 % became an
// infinite per mille, stored as 0 without a word).
struct SGraense {
    double m_dMaks;
    const char* m_szVist;
};
constexpr SGraense BELOEB_GRAENSE{1e12, "1.000.000.000.000,00"};
constexpr SGraense INGEN_GRAENSE{0, nullptr};

struct SFeltnavn {
    const char* m_szNoegle;
    const char* m_szNavn;
    bool m_bIkkeNegativ;
    SGraense m_graense = INGEN_GRAENSE;
};

// The price loss ("kurstab") may be a gain and stays free of sign. The
// term count and the price have bounds of their own, with their messages
// (the schedule's length; AfvisKurs).
const SFeltnavn FELTNAVNE[] = {
    {"beloeb", "Beløb", true, BELOEB_GRAENSE},
    {"ydelse", "Terminsydelse", true, BELOEB_GRAENSE},
    {"terminsafdrag", "Terminsafdrag", true, BELOEB_GRAENSE},
    {"antalTerminer", "Varighed i terminer", true},
    {"rentesats", "Rentesats i %", true, {1000, "1.000,00"}},
    {"bidragPromille", "Bidrag i promille af restgæld", true, {1000, "1.000,00"}},
    {"startgebyr", "Startgebyr", true, BELOEB_GRAENSE},
    {"gebyr", "Gebyr pr. termin", true, BELOEB_GRAENSE},
    {"restvaerdi", "Restværdi", true, BELOEB_GRAENSE},
    {"udbetaling", "Udbetaling", true, BELOEB_GRAENSE},
    {"aktivTilSlut", "Leasingaktiv til slut", true, BELOEB_GRAENSE},
    {"afskrivningMaaneder", "Afskrivning i måneder", true},
    {"kurstab", "Kurstab + omkostninger", false, BELOEB_GRAENSE},
    {"kurs", "Kurs", true},
    {"kursskaering", "Kursskæring", true},
    {"kurtage", "Kurtage i %", true},
    {"etableringsgebyr", "Etableringsgebyr", true, BELOEB_GRAENSE},
    {"tinglysning", "Tinglysning", true, BELOEB_GRAENSE},
    {"provenu", "Ønsket provenu", true, BELOEB_GRAENSE},
    {"bidragssatsAar", "Bidragssats i % p.a.", true, {100, "100,00"}},
};

const SFeltnavn* Find(const std::string& strNoegle)
{
    for (const SFeltnavn& f : FELTNAVNE)
        if (strNoegle == f.m_szNoegle) return &f;
    return nullptr;
}

std::string Citat(const std::string& str)
{
    return "\"" + str + "\"";
}

} // namespace

std::string FeltNavn(const std::string& strNoegle)
{
    const SFeltnavn* f = Find(strNoegle);
    return f ? f->m_szNavn : strNoegle;
}

std::optional<SAfvisning> AfvisVaerdi(const std::string& strNoegle, double x)
{
    const SFeltnavn* f = Find(strNoegle);
    if (!f) return std::nullopt;
    if (f->m_bIkkeNegativ && x < 0)
        return SAfvisning{strNoegle, "Feltet " + Citat(f->m_szNavn)
            + " kan ikke være negativt. Skriv 0 eller lad feltet stå tomt, hvis værdien er ukendt."};
    // A value that is no number at all is beyond every bound.
    const SGraense& g = f->m_graense;
    if (g.m_szVist && !(std::fabs(x) <= g.m_dMaks))
        return SAfvisning{strNoegle, "Feltet " + Citat(f->m_szNavn) + " kan højst være "
            + (f->m_bIkkeNegativ ? "" : "plus/minus ") + g.m_szVist + ". Et større tal giver ingen mening her."};
    return std::nullopt;
}

SAfvisning AfvisTekst(const std::string& strNoegle, const std::string& strTekst, Talart art)
{
    const char* szEksempel = art == Talart::antal ? "et helt antal, fx 360"
        : art == Talart::sats                     ? "et tal med komma, fx 4,25"
                                                  : "et beløb som 2.500.000,00 eller 2 500 000 kr";
    return {strNoegle, "Feltet " + Citat(FeltNavn(strNoegle)) + " kan ikke læses som et tal: " + Citat(strTekst)
        + ". Skriv " + szEksempel + "."};
}

std::optional<std::string> TerminGraense(const CBeregning& m)
{
    if (m.m_nAntalTerminer <= MAKS_TERMINER) return std::nullopt;
    return "Højst " + FormatHeleKroner(MAKS_TERMINER) + " terminer: feltet " + Citat(FeltNavn("antalTerminer"))
        + " kan ikke være " + FormatHeleKroner(m.m_nAntalTerminer) + ".";
}

std::optional<SAfvisning> AfvisLeasing(const CLeasing& m)
{
    const double dBeloeb = m.Leasingbeloeb();
    if (!(dBeloeb > 0)) return std::nullopt;
    // The financed amount 0 is the unknown the calculation solves: the lease
    // amount is compared once it is known.
    if (m.m_dBeloeb == 0) return std::nullopt;
    auto under = [&](const char* szNoegle, double x) -> std::optional<SAfvisning> {
        if (x < dBeloeb) return std::nullopt;
        return SAfvisning{szNoegle, "Feltet " + Citat(FeltNavn(szNoegle)) + " skal være mindre end feltet "
            + Citat(FeltNavn("beloeb")) + "."};
    };
    if (auto a = under("udbetaling", m.m_dUdbetaling)) return a;
    return under("restvaerdi", m.m_dRestvaerdi);
}
