#include "model/afvisning.h"

#include <cstring>

#include "model/leasing.h"

namespace {

struct SFeltnavn {
    const char* m_szNoegle;
    const char* m_szNavn;
    bool m_bIkkeNegativ;
};

// The price loss ("kurstab") may be a gain and stays free.
const SFeltnavn FELTNAVNE[] = {
    {"beloeb", "Beløb", true},
    {"ydelse", "Terminsydelse", true},
    {"terminsafdrag", "Terminsafdrag", true},
    {"antalTerminer", "Varighed i terminer", true},
    {"rentesats", "Rentesats i %", true},
    {"bidragPromille", "Bidrag i promille af restgæld", true},
    {"startgebyr", "Startgebyr", true},
    {"gebyr", "Gebyr pr. termin", true},
    {"restvaerdi", "Restværdi", true},
    {"udbetaling", "Udbetaling", true},
    {"aktivTilSlut", "Leasingaktiv til slut", true},
    {"afskrivningMaaneder", "Afskrivning i måneder", true},
    {"kurstab", "Kurstab + omkostninger", false},
    {"kurs", "Kurs", true},
    {"kursskaering", "Kursskæring", true},
    {"kurtage", "Kurtage i %", true},
    {"etableringsgebyr", "Etableringsgebyr", true},
    {"tinglysning", "Tinglysning", true},
    {"provenu", "Ønsket provenu", true},
    {"bidragssatsAar", "Bidragssats i % p.a.", true},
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
    if (!f || !f->m_bIkkeNegativ || !(x < 0)) return std::nullopt;
    return SAfvisning{strNoegle, "Feltet " + Citat(f->m_szNavn)
        + " kan ikke være negativt. Skriv 0 eller lad feltet stå tomt, hvis værdien er ukendt."};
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
