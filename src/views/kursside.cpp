/*
 * Builds the price-and-tax page of a loan form from the DLG_KURS_OG_SKAT template and fills it
 * from a CAnn. Opdater reads the current tax table through a callback and checks for a price,
 * calculated terms and a valid table. It then either clears the figures and says in a note what is
 * missing, or fills six read-only fields and a per-year table from BeregnEfterSkat and
 * EfterSkatAarstabel. TilfoejKursside lays the page over a tab and calls Opdater when the tab is
 * chosen, the document changes or the schedule list is reset.
 */
#include "views/kursside.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include "core/talformat.h"
#include "model/ann.h"
#include "report/efterskattabel.h"
#include "res/kursogskat.h"
#include "ui/dialogbygger.h"
#include "ui/kunlaesfelt.h"
#include "views/formvisning.h"

namespace {

QString Q(const std::string& str)
{
    return QString::fromStdString(str);
}

// The six read-only figure fields, treated together in the constructor and in Opdater.
const int FIGURER[] = {ID_KURS_HOVEDSTOL, ID_KURS_UDBETALT, ID_KURS_FOER_SKAT, ID_KURS_EFTER_SKAT, ID_KURS_EFFEKTIV,
                       ID_KURS_SKATTEVAERDI};

// The template is laid out for the form's narrow font; the form may have
// been stretched sideways to fit a wider one, and the page follows it.
void StraekTil(QWidget& side, int nBredde)
{
    // The template's size in dialog units, converted to pixels with the page's own font.
    const QRect du(0, 0, DLG_KURS_OG_SKAT.m_cx, DLG_KURS_OG_SKAT.m_cy);
    const int nSkabelon = DialogenhederTilPixels(du, DialogGrundenheder(side.font())).width();
    // The page is only ever widened; a page no wider than the template, or a template of zero
    // width, keeps its layout.
    if (nSkabelon <= 0 || nBredde <= nSkabelon) return;
    // Both edges are scaled and rounded separately, so neighbouring controls keep meeting. A
    // 400-pixel template on a 500-pixel page gives r = 1.25, and a child at x 100 with width 80
    // moves to x 125 with width 225 - 125 = 100. Vertical positions stay.
    const double r = static_cast<double>(nBredde) / nSkabelon;
    for (QWidget* p : side.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect g = p->geometry();
        const int x = static_cast<int>(g.x() * r + 0.5);
        const int h = static_cast<int>((g.x() + g.width()) * r + 0.5);
        p->setGeometry(x, g.y(), h - x, g.height());
    }
}

} // namespace

CKursSide::CKursSide(const CAnn& laan, std::function<double()> kurstab, std::function<CSkattetabel()> tabel,
                     QWidget* pForaelder)
    : QWidget(pForaelder), m_laan(laan), m_kurstab(std::move(kurstab)), m_tabel(std::move(tabel))
{
    setObjectName(QStringLiteral("kursogskat"));
    ByggKontroller(*this, DLG_KURS_OG_SKAT);
    for (int nId : FIGURER) {
        QLineEdit* p = Felt(nId);
        // Reachable by Tab, but not by clicking.
        p->setFocusPolicy(Qt::TabFocus);
        GoerKunLaesbar(p);
    }
    // The short labels of the second column read in full.
    Felt(ID_KURS_EFTER_SKAT)->setAccessibleName(QStringLiteral("1. ydelse efter skat"));
    Felt(ID_KURS_SKATTEVAERDI)->setAccessibleName(QStringLiteral("Skatteværdi i alt"));
    m_pAar = KontrolMedId<QTableView>(*this, ID_KURS_AAR);
    m_pModel = new QStandardItemModel(this);
    m_pAar->setModel(m_pModel);
    m_pAar->setAccessibleName(QStringLiteral("Efter skat pr. kalenderår"));
    m_pAar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pAar->horizontalHeader()->setStretchLastSection(true);
    m_pPromille = KontrolMedId<QLabel>(*this, ID_KURS_PROMILLE);
    m_pNote = KontrolMedId<QLabel>(*this, ID_KURS_NOTE);
    m_pNote->setWordWrap(true);
}

QLineEdit* CKursSide::Felt(int nId) const
{
    return KontrolMedId<QLineEdit>(*this, nId);
}

void CKursSide::Opdater()
{
    // The tax table is read on every update, so a change in the settings shows the next time.
    const CSkattetabel tabel = m_tabel();
    m_pPromille->setText(QStringLiteral("= %1 promille af restgælden pr. termin")
                             .arg(Q(FormatRentesats(m_laan.m_dBidragPromille))));
    // clear also drops the header labels, which are set again below.
    m_pModel->clear();
    // All three conditions are needed before BeregnEfterSkat is called.
    const bool bFigurer = m_laan.m_kurs.ErAngivet() && !m_laan.m_arrTerminer.empty()
        && KontrollerSkattetabel(tabel).empty();
    if (!bFigurer) {
        for (int nId : FIGURER) Felt(nId)->clear();
        m_pNote->setText(m_laan.m_kurs.ErAngivet()
                             ? QStringLiteral("Beregn låneforløbet for at se tallene efter skat.")
                             : QStringLiteral("Skriv kursen eller det ønskede provenu, og beregn låneforløbet."));
        return;
    }
    const CEfterSkat e = BeregnEfterSkat(m_laan, m_kurstab(), tabel);
    Felt(ID_KURS_HOVEDSTOL)->setText(Q(FormatBeloeb(m_laan.m_dBeloeb)));
    Felt(ID_KURS_UDBETALT)->setText(Q(FormatBeloeb(e.m_dProvenu)));
    Felt(ID_KURS_FOER_SKAT)->setText(Q(FormatBeloeb(e.m_arrRaekker.front().m_dBetalt)));
    Felt(ID_KURS_EFTER_SKAT)->setText(Q(FormatBeloeb(e.m_arrRaekker.front().m_dBetaltEfterSkat)));
    // The effective rate is optional and is held as a fraction, shown times 100 with a percent
    // sign.
    Felt(ID_KURS_EFFEKTIV)->setText(e.m_dEffektivRente ? Q(FormatRentesats(100 * *e.m_dEffektivRente)) + " %"
                                                       : QStringLiteral("kan ikke bestemmes"));
    Felt(ID_KURS_SKATTEVAERDI)->setText(Q(FormatBeloeb(e.m_dSkattevaerdi)));
    // Puts the cursor at the start, so a text longer than its field shows its beginning.
    for (int nId : FIGURER) Felt(nId)->setCursorPosition(0);

    const CAarstabel t = EfterSkatAarstabel(e);
    QStringList arrOverskrifter;
    for (const CAarsKolonne& k : t.m_arrKolonner)
        arrOverskrifter << Q(k.m_strLinje1.empty() ? k.m_strLinje2
                             : k.m_strLinje1.back() == '-' ? k.m_strLinje1.substr(0, k.m_strLinje1.size() - 1) + k.m_strLinje2
                                                            : k.m_strLinje1 + " " + k.m_strLinje2);
    m_pModel->setHorizontalHeaderLabels(arrOverskrifter);
    // Appends one row: a label cell, then nAntal right-aligned cells taken from vaerdi(k).
    auto raekke = [this](const std::string& strEtiket, auto vaerdi, size_t nAntal) {
        QList<QStandardItem*> arr{new QStandardItem(Q(strEtiket))};
        for (size_t k = 0; k < nAntal; ++k) {
            auto* p = new QStandardItem(vaerdi(k));
            p->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            arr << p;
        }
        m_pModel->appendRow(arr);
    };
    for (size_t i = 0; i < t.m_arrVaerdier.size(); ++i)
        raekke(t.m_arrEtiketter[i], [&](size_t k) { return Q(FormatBeloeb(t.m_arrVaerdier[i][k])); },
               t.m_arrVaerdier[i].size());
    // Totals are optional per column; a missing one leaves its cell empty.
    raekke("I alt", [&](size_t k) { return t.m_arrTotaler[k] ? Q(FormatBeloeb(*t.m_arrTotaler[k])) : QString(); },
           t.m_arrTotaler.size());
    m_pAar->resizeColumnsToContents();
    m_pNote->setText(QStringLiteral("Skatteværdi: %1. Tjek de gældende satser.").arg(Q(SkattetabelBeskrivelse(tabel))));
}

CKursSide* TilfoejKursside(CFormvisning& form, const CAnn& laan, std::function<double()> kurstab)
{
    auto* pFaneblad = form.Kontrol<QTabWidget>(form.Beskrivelse().m_ider.m_nFaneblad);
    auto* pSide = new CKursSide(laan, std::move(kurstab),
                                [&form] { return form.RapportIndstillinger().m_skattetabel; }, &form);
    const int nSide = pFaneblad->addTab(new QWidget, QString::fromUtf8(KURS_OG_SKAT_FANEBLAD));
    // Over the page area, under the tabs, like the controls of the other pages.
    const QRect g = pFaneblad->geometry();
    const int nFaner = pFaneblad->tabBar()->sizeHint().height();
    pSide->setGeometry(g.x() + 2, g.y() + nFaner + 2, g.width() - 4, g.height() - nFaner - 4);
    // Stretching needs the final width, so it runs after the geometry is set.
    StraekTil(*pSide, pSide->width());
    pSide->hide();
    pSide->raise();
    form.TilfoejSide(nSide, pSide, [pSide] { return KontrolMedId<QWidget>(*pSide, ID_KURS_KURS); });
    QObject::connect(pFaneblad, &QTabWidget::currentChanged, pSide, [pSide, nSide](int n) {
        pSide->setVisible(n == nSide);
        if (n != nSide) return;
        // The tax table may have changed in the settings meanwhile.
        pSide->Opdater();
        if (QWidget* p = KontrolMedId<QWidget>(*pSide, ID_KURS_KURS)) p->setFocus(Qt::TabFocusReason);
    });
    QObject::connect(&form, &CVisning::DokumentAendret, pSide, [pSide] { pSide->Opdater(); });
    // The list model is reset after each recalculation of the schedule, and the figures follow it.
    QObject::connect(form.Liste()->model(), &QAbstractItemModel::modelReset, pSide, [pSide] { pSide->Opdater(); });
    pSide->Opdater();
    return pSide;
}
