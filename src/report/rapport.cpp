#include "report/rapport.h"

#include "model/advarsel.h"

CRapport::CRapport(const CVeboDoc& doc) : m_doc(doc)
{
    switch (doc.m_nType) {
    case CVeboDoc::annuitet: FordelPaaRegnskabsAar(doc.m_ann, m_arrAar, m_dEffektivRentesats); break;
    case CVeboDoc::serie: FordelPaaRegnskabsAar(doc.m_ser, m_arrAar, m_dEffektivRentesats); break;
    case CVeboDoc::leasing: FordelLeasingPaaRegnskabsAar(doc.m_leasing, m_arrLeasingAar); break;
    default: break;
    }
}

int CRapport::Tegn(CTegneflade& flade, const CRapportIndstillinger& ind, int nAktuelSide) const
{
    CUdskrift u(flade, ind);
    int nSide = 1;
    switch (m_doc.m_nType) {
    case CVeboDoc::annuitet:
    case CVeboDoc::serie:
        SkrivLaanerapport(u, m_doc, m_arrAar, m_dEffektivRentesats, nSide, nAktuelSide);
        break;
    case CVeboDoc::leasing: SkrivLeasingrapport(u, m_doc, m_arrLeasingAar, ind.m_dSkattesats, nSide, nAktuelSide); break;
    default: break;
    }
    u.AfslutUdskrift();
    return nSide;
}

std::vector<std::string> DokumentAdvarsler(const CVeboDoc& doc)
{
    switch (doc.m_nType) {
    case CVeboDoc::annuitet: return Advarsler(doc.m_ann);
    case CVeboDoc::serie: return Advarsler(doc.m_ser);
    case CVeboDoc::leasing: return Advarsler(doc.m_leasing);
    default: return {};
    }
}
