/*
 * Builds, per kind of calculation, a table that ties each input field's numeric id and key to its
 * kind, a LOEST flag and the way to read and write its value. That way is either a pointer to a
 * double, int or string member, or a getter and setter pair when storing means more than an
 * assignment. Each table is a function-local static, built on the first call and then shared by
 * reference. The price fields come from one template instantiated for CAnn and CSer, and LaesAntal
 * turns typed text into a count clamped to the int range.
 */
#include "model/felter.h"

#include <cctype>
#include <climits>

namespace {

// Each maker fills one way of reaching the value. A field gets LOEST_INTET unless a flag is
// passed.
template <class M>
SFelt<M> Tal(int nId, const char* szNoegle, Feltart art, double M::*p, unsigned nLoest = LOEST_INTET)
{
    SFelt<M> f{nId, szNoegle, art, nLoest};
    f.m_pd = p;
    return f;
}

template <class M>
SFelt<M> Antal(int nId, const char* szNoegle, int M::*p, unsigned nLoest = LOEST_INTET)
{
    SFelt<M> f{nId, szNoegle, Feltart::antal, nLoest};
    f.m_pn = p;
    return f;
}

template <class M>
SFelt<M> Tekst(int nId, const char* szNoegle, std::string M::*p)
{
    SFelt<M> f{nId, szNoegle, Feltart::tekst};
    f.m_pstr = p;
    return f;
}

// For values with a rule, hent reads, and saet writes and reports whether anything changed.
// Lambdas that capture nothing convert to these plain function pointers, so the tables' lambdas
// must not capture.
template <class M>
SFelt<M> MedRegel(int nId, const char* szNoegle, Feltart art, double (*hent)(const M&), bool (*saet)(M&, double),
                  unsigned nLoest = LOEST_INTET)
{
    SFelt<M> f{nId, szNoegle, art, nLoest};
    f.m_hent = hent;
    f.m_saet = saet;
    return f;
}

// A member of the price data; true when the stored value changed.
bool Saet(double& d, double x)
{
    // Equal values count as no change. A NaN never equals itself, so storing one is always
    // reported as a change.
    if (d == x) return false;
    d = x;
    return true;
}

template <class M>
SFelttabel<M> LavKursFelter()
{
    // The second list holds every id of the first, in the same order.
    return SFelttabel<M>{
        {
            MedRegel<M>(
                1301, "kurs", Feltart::sats, [](const M& m) { return m.m_kurs.m_dKurs; },
                [](M& m, double x) { return Saet(m.m_kurs.m_dKurs, x); }),
            MedRegel<M>(
                1303, "kursskaering", Feltart::sats, [](const M& m) { return m.m_kurs.m_dKursskaering; },
                [](M& m, double x) { return Saet(m.m_kurs.m_dKursskaering, x); }),
            MedRegel<M>(
                1305, "kurtage", Feltart::sats, [](const M& m) { return m.m_kurs.m_dKurtage; },
                [](M& m, double x) { return Saet(m.m_kurs.m_dKurtage, x); }),
            MedRegel<M>(
                1307, "etableringsgebyr", Feltart::beloeb, [](const M& m) { return m.m_kurs.m_dEtableringsgebyr; },
                [](M& m, double x) { return Saet(m.m_kurs.m_dEtableringsgebyr, x); }),
            MedRegel<M>(
                1309, "tinglysning", Feltart::beloeb, [](const M& m) { return m.m_kurs.m_dTinglysning; },
                [](M& m, double x) { return Saet(m.m_kurs.m_dTinglysning, x); }),
            MedRegel<M>(
                1311, "provenu", Feltart::beloeb, [](const M& m) { return m.m_kurs.m_dProvenu; },
                [](M& m, double x) { return Saet(m.m_kurs.m_dProvenu, x); }),
            // The file keeps the per mille a term; the rate a year is shown
            // for the term length chosen now.
            MedRegel<M>(
                1313, "bidragssatsAar", Feltart::sats,
                [](const M& m) { return BidragssatsAar(m.m_dBidragPromille, m.m_nTermin); },
                [](M& m, double x) { return Saet(m.m_dBidragPromille, BidragPromilleForSats(x, m.m_nTermin)); }),
        },
        {1301, 1303, 1305, 1307, 1309, 1311, 1313},
    };
}

} // namespace

template <>
const SFelttabel<CAnn>& KursFelter<CAnn>()
{
    // Each specialisation keeps its own static table, so CAnn and CSer never share field objects
    // although both come from the same template.
    static const SFelttabel<CAnn> tabel = LavKursFelter<CAnn>();
    return tabel;
}

template <>
const SFelttabel<CSer>& KursFelter<CSer>()
{
    static const SFelttabel<CSer> tabel = LavKursFelter<CSer>();
    return tabel;
}

int LaesAntal(const std::string& strTekst)
{
    // Leading white space and one sign are passed over. Reading stops at the first non-digit, so
    // "12 kr" gives 12 and text without digits gives 0.
    std::size_t i = 0;
    while (i < strTekst.size() && std::isspace(static_cast<unsigned char>(strTekst[i]))) ++i;
    bool bNegativ = false;
    if (i < strTekst.size() && (strTekst[i] == '+' || strTekst[i] == '-')) bNegativ = strTekst[i++] == '-';
    long long n = 0;
    for (; i < strTekst.size() && std::isdigit(static_cast<unsigned char>(strTekst[i])); ++i) {
        n = n * 10 + (strTekst[i] - '0');
        // Capping at INT_MAX + 1 rather than INT_MAX lets the most negative int be read exactly
        // after negation, while longer digit runs still cannot overflow long long.
        if (n > INT_MAX) n = static_cast<long long>(INT_MAX) + 1;   // stays in range while digits follow
    }
    if (bNegativ) n = -n;
    // Anything past either end clamps to it: "99999999999" gives INT_MAX and "-99999999999" gives
    // INT_MIN.
    if (n > INT_MAX) return INT_MAX;
    if (n < INT_MIN) return INT_MIN;
    return static_cast<int>(n);
}

const SFelttabel<CAnn>& AnnuitetsFelter()
{
    using M = CAnn;
    // Built on first use and shared afterwards. The second list picks five of the twelve ids:
    // ydelse, beloeb, antalTerminer, rentesats and bidragPromille.
    static const SFelttabel<M> tabel{
        {
            Tal<M>(1063, "ydelse", Feltart::beloeb, &M::m_dYdelse, LOEST_YDELSE),
            Tal<M>(1055, "beloeb", Feltart::beloeb, &M::m_dBeloeb, LOEST_BELOEB),
            Antal<M>(1057, "antalTerminer", &M::m_nAntalTerminer, LOEST_ANTAL_TERMINER),
            Tal<M>(1059, "rentesats", Feltart::sats, &M::m_dRentesats, LOEST_RENTESATS),
            Tal<M>(1091, "bidragPromille", Feltart::sats, &M::m_dBidragPromille),
            Tal<M>(1093, "startgebyr", Feltart::beloeb, &M::m_dStartgebyr),
            Tal<M>(1095, "gebyr", Feltart::beloeb, &M::m_dGebyr),
            Tal<M>(1097, "kurstab", Feltart::beloeb, &M::m_dKurstab),
            Tekst<M>(1077, "kreditor", &M::m_strKreditor),
            Tekst<M>(1079, "debitor", &M::m_strDebitor),
            Tekst<M>(1081, "beskrivelse", &M::m_strBeskrivelse),
            Tekst<M>(1083, "andreOplysninger", &M::m_strAndreOplysninger),
        },
        {1063, 1055, 1057, 1059, 1091},
    };
    return tabel;
}

const SFelttabel<CSer>& SerieFelter()
{
    using M = CSer;
    // The first field here is terminsafdrag with LOEST_TERMINSAFDRAG, where the annuity table has
    // ydelse with LOEST_YDELSE. Unlike the annuity's, this rentesats carries no LOEST flag.
    static const SFelttabel<M> tabel{
        {
            Tal<M>(1110, "terminsafdrag", Feltart::beloeb, &M::m_dTerminsafdrag, LOEST_TERMINSAFDRAG),
            Tal<M>(1102, "beloeb", Feltart::beloeb, &M::m_dBeloeb, LOEST_BELOEB),
            Antal<M>(1104, "antalTerminer", &M::m_nAntalTerminer, LOEST_ANTAL_TERMINER),
            Tal<M>(1106, "rentesats", Feltart::sats, &M::m_dRentesats),
            Tal<M>(1126, "bidragPromille", Feltart::sats, &M::m_dBidragPromille),
            Tal<M>(1123, "startgebyr", Feltart::beloeb, &M::m_dStartgebyr),
            Tal<M>(1125, "gebyr", Feltart::beloeb, &M::m_dGebyr),
            // The serial kind keeps its own price loss, not the one of CAnn.
            Tal<M>(1169, "kurstab", Feltart::beloeb, static_cast<double M::*>(&CSer::m_dKurstab)),
            Tekst<M>(1135, "kreditor", &M::m_strKreditor),
            Tekst<M>(1136, "debitor", &M::m_strDebitor),
            Tekst<M>(1138, "beskrivelse", &M::m_strBeskrivelse),
            Tekst<M>(1140, "andreOplysninger", &M::m_strAndreOplysninger),
        },
        {1110, 1102, 1104, 1106, 1126},
    };
    return tabel;
}

const SFelttabel<CLeasing>& LeasingFelter()
{
    using M = CLeasing;
    // Unlike the loan tables, this one has no contribution or price-loss field. restvaerdi,
    // udbetaling, aktivTilSlut and afskrivningMaaneder go through the lease's own setters, and the
    // month count is truncated toward zero, so 12.9 becomes 12.
    static const SFelttabel<M> tabel{
        {
            Tal<M>(1033, "ydelse", Feltart::beloeb, &M::m_dYdelse, LOEST_YDELSE),
            // The amount field shows the leasing amount: financed amount + down payment.
            MedRegel<M>(
                1006, "beloeb", Feltart::beloeb, [](const M& m) { return m.Leasingbeloeb(); },
                [](M& m, double x) { return m.SaetLeasingbeloeb(x); }, LOEST_BELOEB),
            Antal<M>(1007, "antalTerminer", &M::m_nAntalTerminer, LOEST_ANTAL_TERMINER),
            Tal<M>(1008, "rentesats", Feltart::sats, &M::m_dRentesats, LOEST_RENTESATS),
            Tal<M>(1021, "startgebyr", Feltart::beloeb, &M::m_dStartgebyr),
            Tal<M>(1032, "gebyr", Feltart::beloeb, &M::m_dGebyr),
            MedRegel<M>(
                1054, "restvaerdi", Feltart::beloeb, [](const M& m) { return m.m_dRestvaerdi; },
                [](M& m, double x) { return m.SaetRestvaerdi(x); }),
            // The down-payment rule keeps the leasing amount the amount field
            // shows; the form commits that field first.
            MedRegel<M>(
                1056, "udbetaling", Feltart::beloeb, [](const M& m) { return m.m_dUdbetaling; },
                [](M& m, double x) { return m.SaetUdbetaling(x, m.Leasingbeloeb()); }),
            MedRegel<M>(
                1058, "aktivTilSlut", Feltart::beloeb, [](const M& m) { return m.m_dAktivTilSlut; },
                [](M& m, double x) { return m.SaetAktivTilSlut(x); }),
            MedRegel<M>(
                1031, "afskrivningMaaneder", Feltart::antal,
                [](const M& m) { return static_cast<double>(m.m_nAfskrivningMaaneder); },
                [](M& m, double x) { return m.SaetAfskrivningMaaneder(static_cast<int>(x)); }),
            Tekst<M>(1022, "lessor", &M::m_strLessor),
            Tekst<M>(1023, "lessee", &M::m_strLessee),
            Tekst<M>(1009, "beskrivelse", &M::m_strBeskrivelse),
            Tekst<M>(1050, "fabrikat", &M::m_strFabrikat),
            Tekst<M>(1051, "andreOplysninger", &M::m_strAndreOplysninger),
        },
        {1033, 1006, 1007, 1008},
    };
    return tabel;
}
