#include "report/rapport.h"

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
    case CVeboDoc::leasing: SkrivLeasingrapport(u, m_doc, m_arrLeasingAar, nSide, nAktuelSide); break;
    default: break;
    }
    u.AfslutUdskrift();
    return nSide;
}
