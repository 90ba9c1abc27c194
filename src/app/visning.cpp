/*
 * In the base view, every default handles nothing: no commands, no printing, and help context 0.
 * CPladsholderVisning builds, once, a read-only layout with a bold title for the document's kind
 * above a form of the active model's main figures.
 */
#include "app/visning.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/talformat.h"
#include "doc/vebodoc.h"

CVisning::CVisning(CVeboDoc& doc, int nType, QWidget* pForaelder) : QWidget(pForaelder), m_doc(doc)
{
    // Making a view overwrites the document's type code, so the document takes the kind of the
    // view made for it.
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

void CVisning::Udskriv(QPrinter&)
{
}

std::uint32_t CVisning::HjaelpKontekst(QWidget*) const
{
    return 0;
}

namespace {

QString Art(int nType)
{
    switch (nType) {
    case CVeboDoc::annuitet: return QStringLiteral("Annuitetslån");
    case CVeboDoc::serie: return QStringLiteral("Serielån");
    default: return QStringLiteral("Leasing");
    }
}

} // namespace

CPladsholderVisning::CPladsholderVisning(CVeboDoc& doc, int nType, QWidget* pForaelder)
    : CVisning(doc, nType, pForaelder)
{
}

void CPladsholderVisning::IndledendeOpdatering()
{
    // Requires an active model, because the pointer is used without a check.
    const CBeregning& model = *m_doc.AktivModel();
    CTalFormat fmt;
    auto* pForm = new QFormLayout;
    auto tilfoej = [&](const char* szNavn, const std::string& strVaerdi) {
        auto* pVaerdi = new QLabel(QString::fromStdString(strVaerdi));
        // Each value label gets its row's label as its object name (for example "Beløb"), so it
        // can be found by that name.
        pVaerdi->setObjectName(QString::fromUtf8(szNavn));
        pForm->addRow(QString::fromUtf8(szNavn), pVaerdi);
    };
    tilfoej("Beløb", fmt.FormatBeloeb(model.m_dBeloeb));
    tilfoej("Rentesats", fmt.FormatRentesats(model.m_dRentesats));
    tilfoej("Antal terminer", std::to_string(model.m_nAntalTerminer));
    tilfoej("Ydelse", fmt.FormatBeloeb(model.m_dYdelse));
    tilfoej("Beskrivelse", model.m_strBeskrivelse);
    tilfoej("Terminer i forløbet", std::to_string(model.m_arrTerminer.size()));

    auto* pOverskrift = new QLabel(Art(m_doc.m_nType));
    QFont skrift = pOverskrift->font();
    skrift.setBold(true);
    // The title is 1.4 times the default size, so 9 pt becomes 12.6 pt.
    skrift.setPointSizeF(skrift.pointSizeF() * 1.4);
    pOverskrift->setFont(skrift);

    // This installs the view's layout, so it must run only once: a widget takes a single layout.
    auto* pLag = new QVBoxLayout(this);
    pLag->addWidget(pOverskrift);
    pLag->addLayout(pForm);
    pLag->addStretch();
}
