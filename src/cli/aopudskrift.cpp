/*
 * Turns a document's loan into its ÅOP figures as text lines or JSON fields. AopForDokument picks
 * the calculation by document type. Both outputs print nothing when its m_bGaelder is false, which
 * covers leases and unknown kinds. A figure the calculation leaves empty reads "kan ikke
 * bestemmes" in text and null in JSON.
 */
#include "cli/aopudskrift.h"

#include "cli/udskriv.h"
#include "model/aop.h"

namespace {

// The figures of the live loan; m_bGaelder false for a lease or no known kind.
CAop AopForDokument(const CVeboDoc& doc)
{
    switch (doc.m_nType) {
    case CVeboDoc::annuitet: return BeregnAop(doc.m_ann);
    case CVeboDoc::serie: return BeregnAop(doc.m_ser);
    default: break;
    }
    CAop aop;
    aop.m_bGaelder = false;
    return aop;
}

std::string Beloeb(const std::optional<double>& d) { return d ? TekstBeloeb(*d) : "kan ikke bestemmes"; }

nlohmann::ordered_json Tal(const std::optional<double>& d) { return d ? nlohmann::ordered_json(*d) : nullptr; }

} // namespace

std::string AopSomTekst(const CVeboDoc& doc)
{
    CAop aop = AopForDokument(doc);
    if (!aop.m_bGaelder) return "";
    return "ÅOP: " + AopTekst(aop) + "\n" + "Samlede kreditomkostninger: " + Beloeb(aop.m_dKreditomkostninger) + "\n"
           + "Samlet tilbagebetalingsbeløb: " + Beloeb(aop.m_dSamletTilbagebetaling) + "\n";
}

void TilfoejAopJson(nlohmann::ordered_json& j, const CVeboDoc& doc)
{
    CAop aop = AopForDokument(doc);
    if (!aop.m_bGaelder) return;
    // m_dAop is a yearly fraction, written here as a percent: 0.062 becomes 6.2.
    j["aop"] = aop.m_dAop ? nlohmann::ordered_json(*aop.m_dAop * 100) : nullptr;
    j["kreditomkostninger"] = Tal(aop.m_dKreditomkostninger);
    j["samletTilbagebetaling"] = Tal(aop.m_dSamletTilbagebetaling);
}
