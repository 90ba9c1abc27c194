/*
 * Picks the document's live model from its type code, and builds a title from the file path by
 * stripping folder and extension.
 */
#include "doc/vebodoc.h"

CBeregning* CVeboDoc::AktivModel()
{
    // Delegates to the const overload so the type switch exists only once.
    return const_cast<CBeregning*>(static_cast<const CVeboDoc*>(this)->AktivModel());
}

const CBeregning* CVeboDoc::AktivModel() const
{
    switch (m_nType) {
    case leasing: return &m_leasing;
    case annuitet: return &m_ann;
    case serie: return &m_ser;
    default: return nullptr;
    }
}

std::string CVeboDoc::Titel() const
{
    if (m_strSti.empty()) return "Uden navn";
    std::string navn = m_strSti;
    size_t skraa = navn.find_last_of("/\\");
    if (skraa != std::string::npos) navn = navn.substr(skraa + 1);
    size_t punktum = navn.find_last_of('.');
    // A leading dot, as in ".kv", is kept as the name.
    if (punktum != std::string::npos && punktum > 0) navn = navn.substr(0, punktum);
    return navn;
}
