#include "app/dokumenttype.h"

#include "app/visning.h"
#include "doc/vebodoc.h"
#include "views/annview.h"

namespace {

std::function<CVisning*(CVeboDoc&, QWidget*)> Pladsholder(int nType)
{
    return [nType](CVeboDoc& doc, QWidget* pForaelder) { return new CPladsholderVisning(doc, nType, pForaelder); };
}

} // namespace

std::vector<CDokumentType> StandardDokumentTyper()
{
    return {
        {CVeboDoc::annuitet, QStringLiteral("Annuitetslån - "),
         [](CVeboDoc& doc, QWidget* pForaelder) { return new CAnnView(doc, pForaelder); }},
        {CVeboDoc::leasing, QStringLiteral("Leasing - "), Pladsholder(CVeboDoc::leasing)},
        {CVeboDoc::serie, QStringLiteral("Serielån - "), Pladsholder(CVeboDoc::serie)},
    };
}
