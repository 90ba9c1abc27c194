/*
 * Builds a document's printed report and its warnings. The constructor spreads the active model's
 * schedule over accounting years once, by the document's kind, and keeps the years and the
 * effective rate. Each Tegn call lays the whole report out from the top and hands those stored
 * years to the loan or leasing writer. When the settings ask for it and the schedule has rows,
 * Tegn then adds a chart page inside the margins. DokumentAdvarsler gathers the model's warnings
 * and puts a notice first when the fields have changed since the last calculation.
 */
#include "report/rapport.h"

#include <algorithm>

#include "model/advarsel.h"
#include "report/graftegning.h"

// Only the array for the document's kind is filled and the other stays empty. For an unknown kind
// both stay empty and the rate stays nullopt.
CRapport::CRapport(const CVeboDoc& doc, Kostprismetode metode) : m_doc(doc), m_metode(metode)
{
    switch (doc.m_nType) {
    case CVeboDoc::annuitet: FordelPaaRegnskabsAar(doc.m_ann, m_arrAar, m_dEffektivRentesats, metode); break;
    case CVeboDoc::serie: FordelPaaRegnskabsAar(doc.m_ser, m_arrAar, m_dEffektivRentesats, metode); break;
    case CVeboDoc::leasing:
        FordelLeasingPaaRegnskabsAar(doc.m_leasing, m_arrLeasingAar, m_dEffektivRentesats, metode);
        break;
    default: break;
    }
}

int CRapport::Tegn(CTegneflade& flade, const CRapportIndstillinger& ind, int nAktuelSide) const
{
    CUdskrift u(flade, ind);
    // Pages count from 1. The writers advance nSide through the reference at each page break, so
    // afterwards it holds the number of the last text page.
    int nSide = 1;
    switch (m_doc.m_nType) {
    case CVeboDoc::annuitet:
    case CVeboDoc::serie:
        SkrivLaanerapport(u, m_doc, m_arrAar, m_dEffektivRentesats, nSide, nAktuelSide, &ind.m_skattetabel, m_metode);
        break;
    case CVeboDoc::leasing:
        SkrivLeasingrapport(u, m_doc, m_arrLeasingAar, ind.m_dSkattesats, nSide, nAktuelSide, m_metode,
                            m_dEffektivRentesats);
        break;
    default: break;
    }
    const CBeregning* m = m_doc.AktivModel();
    // The chart page is counted even when another page is being drawn, so a counting run
    // (nAktuelSide −1) includes it in the returned total.
    if (ind.m_bGrafside && m && !m->m_arrTerminer.empty()) {
        // The charts take a page of their own inside the margins.
        ++nSide;
        if (nSide == nAktuelSide) {
            // Margins are in millimetres and are turned into device units as resolution × margin /
            // size in mm. The size is floored at 1 to keep the division defined. Example: 2480
            // units across 210 mm with a 20 mm left margin gives x = 2480·20/210 = 236.
            const int nMmX = std::max(1, flade.StoerrelseXMm()), nMmY = std::max(1, flade.StoerrelseYMm());
            const int x = flade.OploesningX() * ind.m_nLeftMargin / nMmX;
            const int y = flade.OploesningY() * ind.m_nTopMargin / nMmY;
            // The width is what remains after the left offset and the right margin, which is
            // converted the same way; the height is found likewise.
            const int nBredde = flade.OploesningX() - x - flade.OploesningX() * ind.m_nRightMargin / nMmX;
            const int nHoejde = flade.OploesningY() - y - flade.OploesningY() * ind.m_nBottomMargin / nMmY;
            const std::string strTitel = m_doc.m_nType == CVeboDoc::leasing ? "Leasingforløbet i grafer"
                                                                             : "Låneforløbet i grafer";
            TegnGrafsideIndhold(flade, m_doc, strTitel, x, y, nBredde, nHoejde, &ind.m_skattetabel);
        }
    }
    u.AfslutUdskrift();
    return nSide;
}

namespace {

// Dispatches to the Advarsler overload for the document's kind; an unknown kind has no warnings.
std::vector<std::string> ModelAdvarsler(const CVeboDoc& doc)
{
    switch (doc.m_nType) {
    case CVeboDoc::annuitet: return Advarsler(doc.m_ann);
    case CVeboDoc::serie: return Advarsler(doc.m_ser);
    case CVeboDoc::leasing: return Advarsler(doc.m_leasing);
    default: return {};
    }
}

} // namespace

std::vector<std::string> DokumentAdvarsler(const CVeboDoc& doc)
{
    std::vector<std::string> arr = ModelAdvarsler(doc);
    // Fields changed since the last calculation: the schedule and its
    // figures are those of the values before, and the report says so first.
    if (doc.m_bIkkeBeregnet)
        arr.insert(arr.begin(), "Forløbet er ikke beregnet med de viste værdier: tryk Beregn for at beregne det igen.");
    return arr;
}
