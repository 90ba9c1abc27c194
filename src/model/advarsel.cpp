#include "model/advarsel.h"

#include <cmath>
#include <functional>

namespace {

// The debt has reached the residual value when no øre of it is left above
// it; the schedule clears amounts below one øre to 0.
constexpr double NAAET = 0.005;

std::string Beloeb(double x) { return FormatBeloeb(x); }

std::string Slet(const char* szVaerdi, const char* szSoeg)
{
    if (!szVaerdi) return {};
    return std::string(" Slet ") + szVaerdi + " og beregn igen for at finde " + szSoeg + ".";
}

} // namespace

std::string AfviklingsAdvarsel(const CBeregning& m, const char* szKontrakt, const char* szVaerdi, const char* szSoeg)
{
    const auto& arr = m.m_arrTerminer;
    if (arr.empty()) return {};
    const double S = m.m_dRestvaerdi;
    const bool bSkaev = arr.front().m_bSkaev;
    const size_t nRegulaere = arr.size() - (bSkaev ? 1 : 0);
    const std::string strRestvaerdi = S != 0 ? ", restværdi " + Beloeb(S) : std::string();

    // Paid off before the last term: the rows after it pay nothing.
    for (size_t i = 0; i + 1 < arr.size(); ++i) {
        if (arr[i].m_dRestgaeld - S > NAAET) continue;
        const std::string strHvornaar =
            arr[i].m_bSkaev ? std::string("allerede i den skæve første termin")
                            : "efter termin " + std::to_string(i + (bSkaev ? 0 : 1)) + " af " + std::to_string(nRegulaere);
        const std::string strHvad = S != 0 ? "gælden er nede på restværdien " : "gælden er betalt ";
        return std::string(szKontrakt) + " er afviklet før sidste termin: " + strHvad + strHvornaar + "." +
               Slet(szVaerdi, szSoeg);
    }
    const double r = arr.back().m_dRestgaeld;
    if (!std::isfinite(r)) return {};
    if (r - S >= ADVARSEL_GRAENSE)
        return std::string(szKontrakt) + " er ikke afviklet efter sidste termin: restgæld " + Beloeb(r) + strRestvaerdi +
               "." + Slet(szVaerdi, szSoeg);
    if (S - r >= ADVARSEL_GRAENSE)
        return std::string(szKontrakt) + " er afviklet ud over restværdien efter sidste termin: restgæld " + Beloeb(r) +
               strRestvaerdi + "." + Slet(szVaerdi, szSoeg);
    return {};
}

std::string AfskrivningsAdvarsel(const CLeasing& l)
{
    if (l.m_arrTerminer.empty() || l.m_nAfskrivningMaaneder != 0 || !(l.Leasingbeloeb() > 0)) return {};
    return "Afskrivning i måneder er 0: leasingaktivet på " + Beloeb(l.Leasingbeloeb()) +
           " afskrives ikke, og hele aktivet indgår i grundlaget for udskudt skat. Angiv afskrivningsperioden i "
           "måneder.";
}

namespace {

void Tilfoej(std::vector<std::string>& arr, std::string s)
{
    if (!s.empty()) arr.push_back(std::move(s));
}

// Whether deleting the key value and calculating again would find the one
// the model holds (to half an øre). The schedule the calculation itself
// builds is what the user gets anyway.
template <class M>
bool GenfindesVed(const M& m, double M::*pVaerdi, const std::function<Udfald(M&)>& beregn)
{
    M kopi = m;
    kopi.*pVaerdi = 0;
    return beregn(kopi) == Udfald::beregnet && std::fabs(kopi.*pVaerdi - m.*pVaerdi) < 0.005;
}

// Whether deleting the key value and calculating again gives a schedule
// that ends on its last term: only then is that the advice to give.
template <class M>
bool PasserVed(const M& m, double M::*pVaerdi, const std::function<Udfald(M&)>& beregn)
{
    M kopi = m;
    kopi.*pVaerdi = 0;
    return beregn(kopi) == Udfald::beregnet && AfviklingsAdvarsel(kopi, "", nullptr, nullptr).empty();
}

} // namespace

// Each event that falls after the schedule's last day (the loan was repaid
// before it) is named: it is not in the figures.
void EfterSidsteTermin(std::vector<std::string>& arr, const CAnn& m, bool bSerie)
{
    if (m.m_arrTerminer.empty()) return;
    const CDato dtSlut = m.m_arrTerminer.back().m_dtTil;
    for (const CHaendelse& h : m.m_arrHaendelser)
        if (dtSlut < h.m_dtFra)
            arr.push_back("Hændelsen \"" + h.Tekst(bSerie)
                          + "\" falder efter lånets sidste termin, fordi lånet da er indfriet, og er ikke regnet med.");
}

// A loan is warned about whenever its schedule leaves debt or ends before
// its last term; the advice to delete the key value comes only where
// calculating again gives a schedule that ends on its last term.
std::vector<std::string> Advarsler(const CAnn& m)
{
    std::vector<std::string> arr;
    EfterSidsteTermin(arr, m, false);
    if (AfviklingsAdvarsel(m, "Lånet", nullptr, nullptr).empty()) return arr;
    const bool bRaad = PasserVed<CAnn>(m, &CAnn::m_dYdelse, [](CAnn& k) { return k.BeregnAnnuitet(); });
    Tilfoej(arr, AfviklingsAdvarsel(m, "Lånet", bRaad ? "terminsydelsen" : nullptr, "ydelsen"));
    return arr;
}

std::vector<std::string> Advarsler(const CSer& m)
{
    std::vector<std::string> arr;
    EfterSidsteTermin(arr, m, true);
    if (AfviklingsAdvarsel(m, "Lånet", nullptr, nullptr).empty()) return arr;
    const bool bRaad = PasserVed<CSer>(m, &CSer::m_dTerminsafdrag, [](CSer& k) { return k.BeregnSerie(); });
    Tilfoej(arr, AfviklingsAdvarsel(m, "Lånet", bRaad ? "terminsafdraget" : nullptr, "afdraget"));
    return arr;
}

std::vector<std::string> Advarsler(const CLeasing& m)
{
    std::vector<std::string> arr;
    std::string s = AfviklingsAdvarsel(m, "Leasingen", "terminsydelsen", "ydelsen");
    if (!s.empty() && !GenfindesVed<CLeasing>(m, &CLeasing::m_dYdelse, [](CLeasing& k) { return k.BeregnLeasing({}); }))
        Tilfoej(arr, std::move(s));
    Tilfoej(arr, AfskrivningsAdvarsel(m));
    return arr;
}
