/*
 * Lists the three document types with their type code, title prefix and a factory that makes the
 * matching view as a child of the given widget. Each call builds a fresh list.
 */
#include "app/dokumenttype.h"

#include "ui/visning.h"
#include "doc/vebodoc.h"
#include "views/annview.h"
#include "views/leasingview.h"
#include "views/serview.h"

std::vector<CDokumentType> StandardDokumentTyper()
{
    return {
        {CVeboDoc::annuitet, QStringLiteral("Annuitetslån - "),
         [](CVeboDoc& doc, QWidget* pForaelder) { return new CAnnView(doc, pForaelder); }},
        {CVeboDoc::leasing, QStringLiteral("Leasing - "),
         [](CVeboDoc& doc, QWidget* pForaelder) { return new CLeasingView(doc, pForaelder); }},
        {CVeboDoc::serie, QStringLiteral("Serielån - "),
         [](CVeboDoc& doc, QWidget* pForaelder) { return new CSerView(doc, pForaelder); }},
    };
}
