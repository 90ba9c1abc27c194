/*
 * Default behaviour of a document view. It handles no commands and offers no help context. It
 * enables printing while the document's active model has schedule rows. It prints or writes a PDF
 * of the document's report, laid out with the report settings fetched at that moment.
 */
#include "ui/visning.h"

#include <QPainter>
#include <QPrinter>

#include "doc/vebodoc.h"
#include "report/rapport.h"
#include "tegn/rapportpdf.h"

CVisning::CVisning(CVeboDoc& doc, int nType, QWidget* pForaelder) : QWidget(pForaelder), m_doc(doc)
{
    // The view writes its kind into the document it shows when it is constructed.
    m_doc.m_nType = nType;
}

bool CVisning::OpdaterKommando(int, CKommandoTilstand&)
{
    return false;
}

bool CVisning::UdfoerKommando(int)
{
    return false;
}

bool CVisning::KanUdskrive() const
{
    const CBeregning* pModel = m_doc.AktivModel();
    return pModel && !pModel->m_arrTerminer.empty();
}

void CVisning::Udskriv(QPrinter& printer)
{
    if (!m_doc.AktivModel()) return;
    QPainter painter;
    if (!painter.begin(&printer)) return;
    const CRapportIndstillinger ind = RapportIndstillinger();
    const CRapport rapport(m_doc, ind.m_kostprismetode);
    // With a page range the printer's from and to pages are drawn; otherwise page 1 with 0 as the
    // last, the request for every page.
    const bool bUdvalg = printer.printRange() == QPrinter::PageRange;
    TegnRapport(rapport, ind, painter, printer, bUdvalg ? printer.fromPage() : 1,
                bUdvalg ? printer.toPage() : 0);
    painter.end();
}

bool CVisning::SkrivPdf(const QString& strSti, QString& strFejl)
{
    if (!m_doc.AktivModel()) return false;
    const CRapportIndstillinger ind = RapportIndstillinger();
    const CRapport rapport(m_doc, ind.m_kostprismetode);
    return SkrivRapportPdf(rapport, ind, QString::fromStdString(m_doc.Titel()), strSti, strFejl);
}

CRapportIndstillinger CVisning::RapportIndstillinger() const
{
    // Without a source from SaetRapportIndstillinger, default-constructed settings are used.
    return m_hentRapport ? m_hentRapport() : CRapportIndstillinger();
}

std::uint32_t CVisning::HjaelpKontekst(QWidget*) const
{
    return 0;
}
