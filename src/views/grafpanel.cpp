/*
 * Shows charts in a window in two forms at once. CGrafTegning paints a CGraf with the report's
 * TegnGraf routine through a CQtFlade, and CGrafTabel presents the same CGraf as a read-only table
 * model. CGrafpanel builds one row per chart, each holding a drawing and a table view over its own
 * model. SaetGrafer hands each CGraf to both, then sizes every table column from the model's
 * Bredeste texts so the table is only as wide as its figures. With more than one chart, a combo
 * box chooses the row shown and Vis hides the others.
 */
#include "views/grafpanel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "core/talformat.h"
#include "report/graftegning.h"
#include "tegn/qtflade.h"

namespace {

QString Tekst(const std::string& s) { return QString::fromStdString(s); }

// A fresh CTalFormat per call, so table cells and the width samples in Bredeste come out of the
// same formatting.
QString Beloeb(double x)
{
    CTalFormat f;
    return Tekst(f.FormatBeloeb(x));
}

// The chart's font: the report's face at a size that reads on screen.
constexpr int GRAF_PUNKTER = 9;

} // namespace

// The begin/end reset pair around the change tells attached views to drop their cached rows and
// counts before the data is swapped.
void CGrafTabel::SaetGraf(const CGraf& g)
{
    beginResetModel();
    m_graf = g;
    m_arrPunkter.clear();
    // A line chart is flattened to one (series, point) pair per row, so row r maps to its point
    // without a search. For example, series of 3 and 2 points give rows
    // (0,0),(0,1),(0,2),(1,0),(1,1). A bar chart leaves the list empty and indexes m_arrSoejler by
    // row directly.
    if (g.m_art == CGraf::linjer)
        for (size_t s = 0; s < g.m_arrSerier.size(); ++s)
            for (size_t p = 0; p < g.m_arrSerier[s].m_arrPunkter.size(); ++p) m_arrPunkter.push_back({s, p});
    endResetModel();
}

int CGrafTabel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid()) return 0;
    return static_cast<int>(m_graf.m_art == CGraf::linjer ? m_arrPunkter.size() : m_graf.m_arrSoejler.size());
}

int CGrafTabel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid()) return 0;
    // Lines have three columns (name, date, amount). Bars have the label column plus one per part
    // name, so two part names give three columns.
    return m_graf.m_art == CGraf::linjer ? 3 : 1 + static_cast<int>(m_graf.m_arrDelnavne.size());
}

QVariant CGrafTabel::data(const QModelIndex& index, int nRolle) const
{
    if (!index.isValid()) return {};
    const int c = index.column();
    // The text columns (name and date for lines, the label for bars) align left and amounts align
    // right.
    if (nRolle == Qt::TextAlignmentRole)
        return QVariant::fromValue((c == 0 || (m_graf.m_art == CGraf::linjer && c == 1) ? Qt::AlignLeft : Qt::AlignRight)
                                   | Qt::AlignVCenter);
    // Only the display and accessible-text roles carry content, so a screen reader hears exactly
    // the text that is shown.
    if (nRolle != Qt::DisplayRole && nRolle != Qt::AccessibleTextRole) return {};
    const size_t r = static_cast<size_t>(index.row());
    if (m_graf.m_art == CGraf::linjer) {
        const auto [s, p] = m_arrPunkter[r];
        const CGrafPunkt& pt = m_graf.m_arrSerier[s].m_arrPunkter[p];
        if (c == 0) return Tekst(m_graf.m_arrSerier[s].m_strNavn);
        // The point's x value is taken as a day count for CDato::FraDag.
        if (c == 1) return Tekst(CDato::FraDag(pt.m_dX).Format("%d/%m-%y"));
        return Beloeb(pt.m_dY);
    }
    const CSoejle& b = m_graf.m_arrSoejler[r];
    if (c == 0) return Tekst(b.m_strEtiket);
    // A bar with fewer parts than there are part names leaves the extra cells empty rather than
    // indexing past its vector.
    return static_cast<size_t>(c - 1) < b.m_arrDele.size() ? Beloeb(b.m_arrDele[static_cast<size_t>(c - 1)]) : QVariant();
}

QVariant CGrafTabel::headerData(int nSektion, Qt::Orientation retning, int nRolle) const
{
    if (retning != Qt::Horizontal || nRolle != Qt::DisplayRole) return QAbstractTableModel::headerData(nSektion, retning, nRolle);
    if (m_graf.m_art == CGraf::linjer) {
        static const char* const arr[] = {"Lån", "Dato", "Restgæld"};
        return nSektion >= 0 && nSektion < 3 ? QString::fromUtf8(arr[nSektion]) : QVariant();
    }
    if (nSektion == 0) return QStringLiteral("År");
    // Section 0 is the label, so part d sits in section d+1. A negative section wraps to a huge
    // unsigned index and falls out of range.
    const size_t d = static_cast<size_t>(nSektion - 1);
    return d < m_graf.m_arrDelnavne.size() ? Tekst(m_graf.m_arrDelnavne[d]) : QVariant();
}

// One sample string per column, in column order, for SaetGrafer to measure. The count matches
// columnCount for both kinds: 3 for lines, 1 plus the part names for bars.
QStringList CGrafTabel::Bredeste() const
{
    QStringList arr;
    auto Laengst = [](const QStringList& l) {
        QString s;
        for (const QString& t : l)
            if (t.size() > s.size()) s = t;
        return s;
    };
    // The widest amount is the largest or, with its sign, the smallest.
    auto Beloebene = [](double dMin, double dMaks) { return QStringList{Beloeb(dMin), Beloeb(dMaks)}; };
    if (m_graf.m_art == CGraf::linjer) {
        QStringList arrNavne;
        // Both bounds start at zero, so zero's text is always a candidate. For amounts 5000 and
        // 120000 the formatted 0 and 120000 are compared, and the longer wins; on equal length,
        // the first is kept.
        double dMin = 0, dMaks = 0;
        for (const CGrafSerie& s : m_graf.m_arrSerier) {
            arrNavne << Tekst(s.m_strNavn);
            for (const CGrafPunkt& p : s.m_arrPunkter) {
                dMin = std::min(dMin, p.m_dY);
                dMaks = std::max(dMaks, p.m_dY);
            }
        }
        // The date sample has eight characters in the same shape as the date format used in data.
        return {Laengst(arrNavne), QStringLiteral("00/00-00"), Laengst(Beloebene(dMin, dMaks))};
    }
    QStringList arrEtiketter;
    for (const CSoejle& b : m_graf.m_arrSoejler) arrEtiketter << Tekst(b.m_strEtiket);
    arr << Laengst(arrEtiketter);
    // Each part column is scanned over all bars, skipping bars that lack that part.
    for (size_t d = 0; d < m_graf.m_arrDelnavne.size(); ++d) {
        double dMin = 0, dMaks = 0;
        for (const CSoejle& b : m_graf.m_arrSoejler)
            if (d < b.m_arrDele.size()) {
                dMin = std::min(dMin, b.m_arrDele[d]);
                dMaks = std::max(dMaks, b.m_arrDele[d]);
            }
        arr << Laengst(Beloebene(dMin, dMaks));
    }
    return arr;
}

CGrafTegning::CGrafTegning(QWidget* pForaelder) : QWidget(pForaelder)
{
    // Small enough to fit two charts on a form's page.
    setMinimumSize(160, 60);
    // paintEvent fills the whole rect white, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void CGrafTegning::SaetGraf(const CGraf& g)
{
    m_graf = g;
    // The drawing is no text of its own: its name says what the table beside it holds.
    setAccessibleName(Tekst(g.m_strTitel));
    setAccessibleDescription(QStringLiteral("Grafens tal står i tabellen ved siden af."));
    update();
}

// Builds a new drawing surface on every paint and leaves a margin of half a character height on
// each side. A 12-pixel character height gives 6 pixels, so a 300×200 widget draws the chart in
// 288×188 at (6,6). GenskabSkrift runs after drawing, pairing with OpretSkrifter.
void CGrafTegning::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    painter.setRenderHint(QPainter::Antialiasing);
    CQtFlade flade(painter);
    flade.OpretSkrifter("Arial", GRAF_PUNKTER);
    const int nMargen = flade.Tegnhoejde() / 2;
    TegnGraf(flade, m_graf, nMargen, nMargen, width() - 2 * nMargen, height() - 2 * nMargen);
    flade.GenskabSkrift();
}

// nAntal fixes the number of rows for the panel's life. The combo box exists only when nAntal
// exceeds one, and SaetGrafer and FoersteFelt test for it through m_pValg being null. Widgets are
// parented to the panel or their row, and each model to its table view.
CGrafpanel::CGrafpanel(int nAntal, QWidget* pForaelder) : QWidget(pForaelder)
{
    auto* pLodret = new QVBoxLayout(this);
    pLodret->setContentsMargins(0, 0, 0, 0);
    if (nAntal > 1) {
        auto* pLinje = new QHBoxLayout;
        auto* pEtiket = new QLabel(QStringLiteral("Vis &graf:"), this);
        m_pValg = new QComboBox(this);
        m_pValg->setObjectName(QStringLiteral("grafvalg"));
        m_pValg->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        pEtiket->setBuddy(m_pValg);
        pLinje->addWidget(pEtiket);
        pLinje->addWidget(m_pValg);
        pLinje->addStretch(1);
        pLodret->addLayout(pLinje);
        // Choosing an entry shows the row with the same index.
        connect(m_pValg, &QComboBox::currentIndexChanged, this, [this](int i) { Vis(i); });
    }
    for (int i = 0; i < nAntal; ++i) {
        // A chart and its table in a row of their own, hidden as one.
        auto* pRaekke = new QWidget(this);
        auto* pVandret = new QHBoxLayout(pRaekke);
        pVandret->setContentsMargins(0, 0, 0, 0);
        auto* pTegning = new CGrafTegning(pRaekke);
        auto* pTabel = new QTableView(pRaekke);
        auto* pModel = new CGrafTabel(pTabel);
        pTabel->setModel(pModel);
        pTabel->verticalHeader()->hide();
        pTabel->setSelectionBehavior(QAbstractItemView::SelectRows);
        pTabel->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Tab leaves the table, as it leaves the schedule list; the arrow
        // keys move inside it.
        pTabel->setTabKeyNavigation(false);
        // Sized from the widest figure each column can hold, not measured
        // row by row: measuring thousands of rows would slow every refresh.
        pTabel->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        pTabel->horizontalHeader()->setStretchLastSection(true);
        // SaetGrafer sets the table's width from its columns, so no horizontal scroll bar is
        // shown.
        pTabel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The drawing takes all spare width (stretch 1); the table keeps the fixed width set
        // later.
        pVandret->addWidget(pTegning, 1);
        pVandret->addWidget(pTabel, 0);
        pLodret->addWidget(pRaekke, 1);
        m_arrRaekker.push_back(pRaekke);
        m_arrTegninger.push_back(pTegning);
        m_arrTabeller.push_back(pTabel);
        m_arrModeller.push_back(pModel);
    }
}

// Charts beyond the panel's rows are ignored, and rows beyond arr keep whatever chart they held
// before.
void CGrafpanel::SaetGrafer(const std::vector<CGraf>& arr)
{
    for (size_t i = 0; i < arr.size() && i < m_arrTegninger.size(); ++i) {
        m_arrTegninger[i]->SaetGraf(arr[i]);
        m_arrModeller[i]->SaetGraf(arr[i]);
        QTableView* pTabel = m_arrTabeller[i];
        pTabel->setAccessibleName(Tekst(arr[i].m_strTitel) + QStringLiteral(" i tal"));
        const QFontMetrics fm(pTabel->font());
        const QFontMetrics fmHoved(pTabel->horizontalHeader()->font());
        const QStringList arrBredeste = m_arrModeller[i]->Bredeste();
        int nIalt = 0;
        for (int k = 0; k < arrBredeste.size(); ++k) {
            const QString strHoved = m_arrModeller[i]->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString();
            // Each column gets its widest sample or header, plus two average characters and 6
            // pixels of padding. A 70-pixel sample, a 50-pixel header and a 7-pixel average width
            // give 70 + 14 + 6 = 90.
            const int nBredde = std::max(fm.horizontalAdvance(arrBredeste[k]), fmHoved.horizontalAdvance(strHoved))
                                + 2 * fm.averageCharWidth() + 6;
            pTabel->setColumnWidth(k, nBredde);
            nIalt += nBredde;
        }
        // The fixed width also counts the vertical scroll bar and both frame edges, so columns
        // stay uncut when the rows overflow.
        pTabel->setFixedWidth(nIalt + pTabel->verticalScrollBar()->sizeHint().width() + 2 * pTabel->frameWidth());
    }
    if (!m_pValg) return;
    // The choice is remembered before clearing; an empty list's -1 becomes 0.
    const int nValgt = std::max(0, m_pValg->currentIndex());
    // Signals are blocked while refilling, so clearing and adding items do not call Vis for each
    // passing index; Vis runs once at the end.
    const QSignalBlocker blok(m_pValg);
    m_pValg->clear();
    for (size_t i = 0; i < arr.size() && i < m_arrTegninger.size(); ++i) m_pValg->addItem(Tekst(arr[i].m_strTitel));
    // The old choice is kept if it still exists, else the last entry is chosen. With no charts,
    // count is 0, the minimum is -1 and no row is shown.
    m_pValg->setCurrentIndex(std::min(nValgt, m_pValg->count() - 1));
    Vis(m_pValg->currentIndex());
}

void CGrafpanel::Vis(int nValgt)
{
    // Only row nValgt is shown; -1 or an index past the rows hides them all.
    for (size_t i = 0; i < m_arrRaekker.size(); ++i) m_arrRaekker[i]->setVisible(static_cast<int>(i) == nValgt);
}

QWidget* CGrafpanel::FoersteFelt() const
{
    if (m_pValg) return m_pValg;
    return m_arrTabeller.front();
}
