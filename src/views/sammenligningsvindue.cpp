/*
 * Shows several documents side by side in a dialog that holds a date field, a comparison table and
 * a panel with one chart. The table is backed by CSammenligningsModel, which holds one
 * CSammenligning. SaetDokumenter keeps at most MAKS_SAMMENLIGNING documents with their titles,
 * chooses a starting day unless the user has already picked one, and then calls Opdater. Opdater
 * builds the comparison for the field's date and the debt chart from each document's active model.
 * The copy button and Ctrl+C both put KopiTekst on the clipboard.
 */
#include "views/sammenligningsvindue.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "doc/vebodoc.h"
#include "report/graf.h"
#include "ui/dialogbygger.h"
#include "views/grafpanel.h"

namespace {

QString Tekst(const std::string& s) { return QString::fromStdString(s); }

CDato FraQDate(const QDate& d) { return CDato(d.year(), d.month(), d.day()); }

} // namespace

// When the row count and titles are unchanged, the model only emits dataChanged over every cell
// and headerDataChanged for the row labels; any other change resets the whole model.
void CSammenligningsModel::Saet(CSammenligning s)
{
    // The same shape keeps the view's selection and scroll position.
    const bool bSammeForm = s.m_arrLinjer.size() == m_s.m_arrLinjer.size() && s.m_arrTitler == m_s.m_arrTitler;
    // beginResetModel has to run before m_s is replaced, so no view goes on reading the old lines
    // through the model.
    if (!bSammeForm) beginResetModel();
    m_s = std::move(s);
    if (!bSammeForm) endResetModel();
    else if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    if (bSammeForm) emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

int CSammenligningsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_s.m_arrLinjer.size());
}

int CSammenligningsModel::columnCount(const QModelIndex& parent) const
{
    const int n = static_cast<int>(m_s.m_arrTitler.size());
    // With n titles there are n value columns plus n-1 difference columns, one for each document
    // after the first. For example, 3 titles give 5 columns: 0–2 hold values and 3–4 hold
    // differences. With no titles the count is 0 rather than -1.
    return parent.isValid() || n == 0 ? 0 : 2 * n - 1;
}

QVariant CSammenligningsModel::data(const QModelIndex& index, int nRolle) const
{
    if (!index.isValid()) return {};
    const CSammenligningsLinje& l = m_s.m_arrLinjer[static_cast<size_t>(index.row())];
    const size_t n = m_s.m_arrTitler.size();
    const size_t c = static_cast<size_t>(index.column());
    if (nRolle == Qt::TextAlignmentRole)
        return QVariant::fromValue((l.m_art == Vaerdiart::tekst ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    if (nRolle != Qt::DisplayRole && nRolle != Qt::AccessibleTextRole) return {};
    if (c < n) return Tekst(l.m_arrTekster[c]);
    // Difference column c reads entry c-n+1. With n=3, column 3 reads entry 1 and column 4 reads
    // entry 2, so entry 0 (the first document against itself) is never shown.
    return Tekst(l.m_arrForskelTekster[c - n + 1]);
}

QVariant CSammenligningsModel::headerData(int nSektion, Qt::Orientation retning, int nRolle) const
{
    if (nRolle != Qt::DisplayRole) return QAbstractTableModel::headerData(nSektion, retning, nRolle);
    if (retning == Qt::Vertical)
        return nSektion >= 0 && nSektion < rowCount() ? Tekst(m_s.m_arrLinjer[static_cast<size_t>(nSektion)].m_strEtiket)
                                                      : QVariant();
    const size_t n = m_s.m_arrTitler.size(), c = static_cast<size_t>(nSektion);
    if (c < n) return Tekst(m_s.m_arrTitler[c]);
    // A difference header uses the same c-n+1 mapping as data, so it names the later document of
    // each pair.
    if (c < 2 * n - 1) return QStringLiteral("Forskel ") + Tekst(m_s.m_arrTitler[c - n + 1]);
    return {};
}

CSammenligningsvindue::CSammenligningsvindue(QWidget* pForaelder) : QDialog(pForaelder)
{
    setWindowTitle(QStringLiteral("Sammenlign"));
    setObjectName(QStringLiteral("Sammenlign"));
    auto* pLayout = new QVBoxLayout(this);

    auto* pDatoLinje = new QHBoxLayout;
    auto* pDatoEtiket = new QLabel(QStringLiteral("Restgæld og indfrielse pr. &dato:"), this);
    // The forms' date field: typed as it is shown, an impossible date refused.
    m_pDato = new CDatoFelt(this);
    m_pDato->setObjectName(QStringLiteral("Dato"));
    m_pDato->setDate(QDate::currentDate());
    pDatoEtiket->setBuddy(m_pDato);
    pDatoLinje->addWidget(pDatoEtiket);
    pDatoLinje->addWidget(m_pDato);
    pDatoLinje->addStretch();
    pLayout->addLayout(pDatoLinje);

    auto* pSplit = new QSplitter(Qt::Vertical, this);
    auto* pTabelside = new QWidget(pSplit);
    auto* pTabelLayout = new QVBoxLayout(pTabelside);
    pTabelLayout->setContentsMargins(0, 0, 0, 0);
    auto* pTabelEtiket = new QLabel(QStringLiteral("&Sammenligning:"), pTabelside);
    m_pTabel = new QTableView(pTabelside);
    m_pTabel->setObjectName(QStringLiteral("SammenligningTabel"));
    // A table is named by no label of its own accord: a screen reader reads this.
    m_pTabel->setAccessibleName(QStringLiteral("Sammenligning"));
    m_pTabel->setModel(&m_model);
    m_pTabel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves focus out of the table to the next control instead of stepping between cells.
    m_pTabel->setTabKeyNavigation(false);
    m_pTabel->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    pTabelEtiket->setBuddy(m_pTabel);
    pTabelLayout->addWidget(pTabelEtiket);
    pTabelLayout->addWidget(m_pTabel);
    m_pGrafer = new CGrafpanel(1, pSplit);
    m_pGrafer->Tabel(0)->setObjectName(QStringLiteral("GrafTabel"));
    pSplit->addWidget(pTabelside);
    pSplit->addWidget(m_pGrafer);
    pSplit->setStretchFactor(0, 1);
    pSplit->setStretchFactor(1, 1);
    pLayout->addWidget(pSplit, 1);

    auto* pKnapper = new QDialogButtonBox(this);
    auto* pKopier = pKnapper->addButton(QStringLiteral("&Kopiér"), QDialogButtonBox::ActionRole);
    auto* pLuk = pKnapper->addButton(QStringLiteral("&Luk"), QDialogButtonBox::RejectRole);
    // Neither button becomes the default, so Enter in the date field neither copies nor closes the
    // window.
    pLuk->setAutoDefault(false);
    pKopier->setAutoDefault(false);
    pLayout->addWidget(pKnapper);

    // Ctrl+C and the context menu copy as the schedule list does: the
    // selected rows, or all, under the header line.
    m_pTabel->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* pKopiHandling = new QAction(QStringLiteral("&Kopiér"), m_pTabel);
    pKopiHandling->setShortcut(QKeySequence::Copy);
    // Ctrl+C fires only while the table has focus, so copying text in the date field still works
    // normally.
    pKopiHandling->setShortcutContext(Qt::WidgetShortcut);
    m_pTabel->addAction(pKopiHandling);
    m_pTabel->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(pKopiHandling, &QAction::triggered, this, &CSammenligningsvindue::Kopier);
    connect(pKopier, &QPushButton::clicked, this, &CSammenligningsvindue::Kopier);
    connect(pKnapper, &QDialogButtonBox::rejected, this, &QDialog::close);
    // Only user edits reach this handler; FoersteDag sets the date under a signal blocker, so its
    // own choice never counts as the user's.
    connect(m_pDato, &QDateEdit::dateChanged, this, [this] {
        m_bDatoValgt = true;
        Opdater();
    });
    resize(980, 760);
}

void CSammenligningsvindue::SaetDokumenter(std::vector<const CVeboDoc*> arrDok, std::vector<QString> arrTitler)
{
    // Documents past the limit are dropped, and the titles are cut to the same length so the two
    // vectors stay paired.
    if (arrDok.size() > static_cast<size_t>(MAKS_SAMMENLIGNING)) {
        arrDok.resize(MAKS_SAMMENLIGNING);
        arrTitler.resize(MAKS_SAMMENLIGNING);
    }
    m_arrDok = std::move(arrDok);
    m_arrTitler = std::move(arrTitler);
    // The starting day is chosen only until the user has picked a date; after that, a new set of
    // documents keeps the user's day.
    if (!m_bDatoValgt) FoersteDag();
    Opdater();
}

// Only documents with an active model, at least one term and a valid start are counted. dtFoerste
// ends up as the latest start, the first day on which all of them run. bIdagInde stays true only
// if today lies within [start, end of last term) for every counted document. Example: with starts
// 2020-01-01 and 2022-06-01 and today in 2021, today is before the second start, so the field
// shows 2022-06-01. If no document is counted, the field shows today.
void CSammenligningsvindue::FoersteDag()
{
    const CDato dtIdag = FraQDate(QDate::currentDate());
    CDato dtFoerste = dtIdag;
    bool bIdagInde = true, bNogen = false;
    for (const CVeboDoc* pDok : m_arrDok) {
        const CBeregning* m = pDok->AktivModel();
        if (!m || m->m_arrTerminer.empty() || !m->m_dtStart.ErGyldig()) continue;
        const CDato dtStart = m->m_dtStart;
        const CDato dtSlut = m->m_arrTerminer.back().m_dtTil;
        bIdagInde = bIdagInde && !(dtIdag < dtStart) && dtIdag < dtSlut;
        if (!bNogen || dtFoerste < dtStart) dtFoerste = dtStart;
        bNogen = true;
    }
    const CDato dt = bNogen && !bIdagInde ? dtFoerste : dtIdag;
    // Blocking the signal keeps m_bDatoValgt false and avoids an extra Opdater, since
    // SaetDokumenter calls Opdater itself afterwards.
    const QSignalBlocker blok(m_pDato);
    m_pDato->setDate(QDate(dt.Aar(), dt.Maaned(), dt.DagIMaaned()));
}

void CSammenligningsvindue::Opdater()
{
    std::vector<std::string> arrTitler;
    std::vector<const CBeregning*> arrModeller;
    std::vector<std::string> arrNavne;
    // The table receives every document and title. The chart receives only documents that have an
    // active model, with their names collected in the same order so each name stays paired with
    // its model.
    for (size_t i = 0; i < m_arrDok.size(); ++i) {
        arrTitler.push_back(m_arrTitler[i].toStdString());
        if (const CBeregning* m = m_arrDok[i]->AktivModel()) {
            arrModeller.push_back(m);
            arrNavne.push_back(arrTitler.back());
        }
    }
    m_model.Saet(Sammenlign(m_arrDok, arrTitler, FraQDate(m_pDato->date()), &m_skattetabel));
    m_pGrafer->SaetGrafer({GaeldsGraf(arrModeller, arrNavne)});
}

QString CSammenligningsvindue::KopiTekst() const
{
    std::vector<int> arrRaekker;
    // Selected rows are sorted into table order, whatever order they were selected in.
    for (const QModelIndex& i : m_pTabel->selectionModel()->selectedRows()) arrRaekker.push_back(i.row());
    std::sort(arrRaekker.begin(), arrRaekker.end());
    if (arrRaekker.empty())
        for (int r = 0; r < m_model.rowCount(); ++r) arrRaekker.push_back(r);
    QString strUd;
    // The header line starts with a tab so the column titles sit above the value cells, past the
    // row-label column that each data line begins with.
    for (int c = 0; c < m_model.columnCount(); ++c) strUd += QLatin1Char('\t') + m_model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    strUd += QLatin1Char('\n');
    for (int r : arrRaekker) {
        strUd += m_model.headerData(r, Qt::Vertical, Qt::DisplayRole).toString();
        for (int c = 0; c < m_model.columnCount(); ++c) strUd += QLatin1Char('\t') + m_model.index(r, c).data().toString();
        strUd += QLatin1Char('\n');
    }
    return strUd;
}

void CSammenligningsvindue::Kopier() { QApplication::clipboard()->setText(KopiTekst()); }
