/*
 * Edits the loan's events, extra repayments and repayment-free periods, directly in the
 * CBeregning's m_arrHaendelser vector, which the list widget mirrors row for row. Choosing a row
 * loads its event into the fields. Gem builds an event from the fields, checks it with
 * haendelser::KontrollerEn, replaces or appends it and re-sorts; Fjern erases the chosen one. Fyld
 * and Ny raise m_bFylder while they change the list, so currentRowChanged does not reload the
 * fields halfway. Every saved change emits Aendret, which TilfoejHaendelsesside connects to
 * marking the form changed and recalculating.
 */
#include "views/haendelseseditor.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include "ui/dialogbygger.h"
#include "res/serieleasingformer.h"
#include "model/beregning.h"
#include "model/haendelse.h"
#include "views/formvisning.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// An invalid CDato becomes a null QDate, which callers test before calling setDate.
QDate TilQDate(const CDato& dt)
{
    if (!dt.ErGyldig()) return {};
    return QDate(dt.Aar(), dt.Maaned(), dt.DagIMaaned());
}

CDato FraQDate(const QDate& d) { return CDato(d.year(), d.month(), d.day()); }

QDateEdit* Datofelt(QWidget* pForaelder, const QString& strNavn)
{
    auto* p = new CDatoFelt(pForaelder);
    p->setObjectName(strNavn);
    return p;
}

// Ties the label to its field for the mnemonic, and names the field for screen readers without the
// '&' and colon, so "Bel&øb:" gives "Beløb".
QLabel* Etiket(const QString& strTekst, QWidget* pFelt, QWidget* pForaelder)
{
    auto* p = new QLabel(strTekst, pForaelder);
    p->setBuddy(pFelt);
    pFelt->setAccessibleName(QString(strTekst).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    return p;
}

} // namespace

CHaendelsesEditor::CHaendelsesEditor(CBeregning& model, bool bSerie, QWidget* pForaelder)
    : QWidget(pForaelder), m_model(model), m_bSerie(bSerie)
{
    setObjectName(QStringLiteral("haendelser"));
    m_pListe = new QListWidget(this);
    m_pListe->setObjectName(QStringLiteral("haendelsesliste"));
    m_pListe->setAccessibleName(QStringLiteral("Hændelser"));
    m_pListe->setSelectionMode(QAbstractItemView::SingleSelection);

    m_pArt = new QComboBox(this);
    m_pArt->setObjectName(QStringLiteral("haendelsesart"));
    m_pArt->addItems({QStringLiteral("Ekstraordinært afdrag"), QStringLiteral("Afdragsfrihed")});
    m_pFra = Datofelt(this, QStringLiteral("haendelsesfra"));
    m_pTil = Datofelt(this, QStringLiteral("haendelsestil"));
    m_pBeloeb = new QLineEdit(this);
    m_pBeloeb->setObjectName(QStringLiteral("haendelsesbeloeb"));
    m_pBeloeb->setAlignment(Qt::AlignRight);
    m_pBehold = new QComboBox(this);
    m_pBehold->setObjectName(QStringLiteral("haendelsesbehold"));
    // The first entry's wording depends on bSerie, but index 0 always means keep, stored as
    // m_bBeholdYdelse true, as Gem and VisHaendelse read it.
    m_pBehold->addItems({bSerie ? QStringLiteral("behold terminsafdraget") : QStringLiteral("behold ydelsen"),
                         QStringLiteral("behold løbetiden")});

    auto* pListeTekst = Etiket(QStringLiteral("H&ændelser:"), m_pListe, this);
    auto* pArtTekst = Etiket(QStringLiteral("&Art:"), m_pArt, this);
    m_pFraTekst = Etiket(QStringLiteral("&Dato:"), m_pFra, this);
    m_pTilTekst = Etiket(QStringLiteral("&Til:"), m_pTil, this);
    m_pBeloebTekst = Etiket(QStringLiteral("Bel&øb:"), m_pBeloeb, this);
    m_pBeholdTekst = Etiket(QStringLiteral("&Efter afdraget:"), m_pBehold, this);

    auto* pNy = new QPushButton(QStringLiteral("&Ny"), this);
    auto* pGem = new QPushButton(QStringLiteral("&Gem"), this);
    auto* pFjern = new QPushButton(QStringLiteral("F&jern"), this);
    pNy->setObjectName(QStringLiteral("haendelseny"));
    pGem->setObjectName(QStringLiteral("haendelsegem"));
    pFjern->setObjectName(QStringLiteral("haendelsefjern"));

    auto* pGitter = new QGridLayout(this);
    pGitter->setContentsMargins(6, 6, 6, 6);
    pGitter->addWidget(pListeTekst, 0, 0);
    // The list spans rows 1 to 6 of column 0, beside all the fields and the buttons.
    pGitter->addWidget(m_pListe, 1, 0, 6, 1);
    pGitter->addWidget(pArtTekst, 1, 1);
    pGitter->addWidget(m_pArt, 1, 2);
    pGitter->addWidget(m_pFraTekst, 2, 1);
    pGitter->addWidget(m_pFra, 2, 2);
    pGitter->addWidget(m_pTilTekst, 3, 1);
    pGitter->addWidget(m_pTil, 3, 2);
    pGitter->addWidget(m_pBeloebTekst, 4, 1);
    pGitter->addWidget(m_pBeloeb, 4, 2);
    pGitter->addWidget(m_pBeholdTekst, 5, 1);
    pGitter->addWidget(m_pBehold, 5, 2);
    auto* pKnapper = new QHBoxLayout;
    pKnapper->addWidget(pNy);
    pKnapper->addWidget(pGem);
    pKnapper->addWidget(pFjern);
    pGitter->addLayout(pKnapper, 6, 1, 1, 2);
    pGitter->setColumnStretch(0, 3);
    pGitter->setColumnStretch(2, 2);

    // Tab order: list, kind, dates, amount, choice, buttons.
    setTabOrder(m_pListe, m_pArt);
    setTabOrder(m_pArt, m_pFra);
    setTabOrder(m_pFra, m_pTil);
    setTabOrder(m_pTil, m_pBeloeb);
    setTabOrder(m_pBeloeb, m_pBehold);
    setTabOrder(m_pBehold, pNy);
    setTabOrder(pNy, pGem);
    setTabOrder(pGem, pFjern);

    connect(pNy, &QPushButton::clicked, this, &CHaendelsesEditor::Ny);
    connect(pGem, &QPushButton::clicked, this, &CHaendelsesEditor::Gem);
    connect(pFjern, &QPushButton::clicked, this, &CHaendelsesEditor::Fjern);
    connect(m_pArt, &QComboBox::currentIndexChanged, this, [this] { OpdaterArt(); });
    // Ignores row changes made by Fyld and Ny, and the -1 of an emptied list.
    connect(m_pListe, &QListWidget::currentRowChanged, this, [this](int n) {
        if (!m_bFylder && n >= 0) VisHaendelse(n);
    });
    // Starts with the fields at a new event's defaults.
    Ny();
}

// A row counts as chosen only while the list has a selection, since Ny clears the selection after
// setting the row; a row outside the model's events also gives -1.
int CHaendelsesEditor::Valgt() const
{
    const int s = m_pListe->selectionModel()->hasSelection() ? m_pListe->currentRow() : -1;
    return s >= 0 && s < static_cast<int>(m_model.m_arrHaendelser.size()) ? s : -1;
}

// Index 1 is a repayment-free period using the from and to dates. Index 0, an extra repayment,
// uses one date, an amount and the keep choice. Only labels and enabled state change here; Gem
// reads only the fields of the chosen kind.
void CHaendelsesEditor::OpdaterArt()
{
    const bool bFri = m_pArt->currentIndex() == 1;
    m_pFraTekst->setText(bFri ? QStringLiteral("Fra &dato:") : QStringLiteral("&Dato:"));
    m_pFra->setAccessibleName(bFri ? QStringLiteral("Fra") : QStringLiteral("Dato"));
    m_pTil->setEnabled(bFri);
    m_pTilTekst->setEnabled(bFri);
    m_pBeloeb->setEnabled(!bFri);
    m_pBeloebTekst->setEnabled(!bFri);
    m_pBehold->setEnabled(!bFri);
    m_pBeholdTekst->setEnabled(!bFri);
}

void CHaendelsesEditor::Fyld()
{
    m_bFylder = true;
    m_pListe->clear();
    // The rows follow the vector's order, so row index and event index are the same.
    for (const CHaendelse& h : m_model.m_arrHaendelser) m_pListe->addItem(Q(h.Tekst(m_bSerie)));
    m_bFylder = false;
    // After a refill nothing is chosen and the fields show a new event.
    Ny();
}

void CHaendelsesEditor::VisHaendelse(int nLinje)
{
    if (nLinje < 0 || nLinje >= static_cast<int>(m_model.m_arrHaendelser.size())) return;
    const CHaendelse& h = m_model.m_arrHaendelser[static_cast<size_t>(nLinje)];
    m_pArt->setCurrentIndex(h.m_nType == HAENDELSE_AFDRAGSFRIHED ? 1 : 0);
    // An invalid stored date leaves the field's previous date in place.
    if (QDate d = TilQDate(h.m_dtFra); d.isValid()) m_pFra->setDate(d);
    if (QDate d = TilQDate(h.m_dtTil); d.isValid()) m_pTil->setDate(d);
    m_pBeloeb->setText(Q(FormatBeloeb(h.m_dBeloeb)));
    m_pBehold->setCurrentIndex(h.m_bBeholdYdelse ? 0 : 1);
    OpdaterArt();
}

void CHaendelsesEditor::Ny()
{
    m_bFylder = true;
    // With no current row and no selection, Valgt returns -1, so the next Gem appends instead of
    // replacing.
    m_pListe->setCurrentRow(-1);
    m_pListe->clearSelection();
    m_bFylder = false;
    m_pArt->setCurrentIndex(0);
    // A new event is dated at the first term if the model has one, otherwise today.
    const CDato dt = m_model.m_dtFoersteTermin.ErGyldig() ? m_model.m_dtFoersteTermin : IDag();
    m_pFra->setDate(TilQDate(dt));
    m_pTil->setDate(TilQDate(dt));
    m_pBeloeb->setText(QStringLiteral("0,00"));
    m_pBehold->setCurrentIndex(0);
    OpdaterArt();
}

// Ny sets the kind to extra repayment, so only the date and the amount need setting. selectAll
// lets typing replace the default "0,00".
void CHaendelsesEditor::BegyndEkstraAfdrag(CDato dt)
{
    Ny();
    if (QDate d = TilQDate(dt); d.isValid()) m_pFra->setDate(d);
    m_pBeloeb->setFocus(Qt::OtherFocusReason);
    m_pBeloeb->selectAll();
}

void CHaendelsesEditor::Gem()
{
    const CDato dtFra = FraQDate(m_pFra->date());
    const CHaendelse h = m_pArt->currentIndex() == 1
                             ? CHaendelse::Afdragsfri(dtFra, FraQDate(m_pTil->date()))
                             : CHaendelse::Ekstra(dtFra, LaesBeloeb(m_pBeloeb->text().toStdString()),
                                                  m_pBehold->currentIndex() == 0);
    const int s = Valgt();
    // The chosen index goes along with the event. A non-empty text refuses the save, and the model
    // is left untouched.
    const std::string strFejl = haendelser::KontrollerEn(m_model, h, s, m_bSerie);
    if (!strFejl.empty()) {
        QMessageBox boks(QMessageBox::Warning, QStringLiteral("Fejl"), Q(strFejl), QMessageBox::Ok, this);
        boks.exec();
        return;
    }
    if (s >= 0) {
        // Saving an unchanged event returns without re-sorting, refilling or emitting Aendret.
        if (m_model.m_arrHaendelser[static_cast<size_t>(s)] == h) return;
        m_model.m_arrHaendelser.erase(m_model.m_arrHaendelser.begin() + s);
    }
    m_model.m_arrHaendelser.push_back(h);
    // Sorting may move the event, so after Fyld it is found again by equality to be chosen.
    OrdnHaendelser(m_model.m_arrHaendelser);
    Fyld();
    // The saved event stays chosen.
    for (size_t i = 0; i < m_model.m_arrHaendelser.size(); ++i)
        if (m_model.m_arrHaendelser[i] == h) {
            m_pListe->setCurrentRow(static_cast<int>(i));
            break;
        }
    emit Aendret();
}

void CHaendelsesEditor::Fjern()
{
    const int s = Valgt();
    // With nothing chosen, Fjern does nothing and emits nothing.
    if (s < 0) return;
    m_model.m_arrHaendelser.erase(m_model.m_arrHaendelser.begin() + s);
    Fyld();
    emit Aendret();
}

// Adds an empty placeholder tab and lays the editor, a child of the form, over the tab's page
// area. Showing and hiding follow the tab control's currentChanged.
CHaendelsesEditor* TilfoejHaendelsesside(CFormvisning& form, bool bSerie, std::function<void()> genberegn)
{
    auto* pFaneblad = form.Kontrol<QTabWidget>(form.Beskrivelse().m_ider.m_nFaneblad);
    auto* pEditor = new CHaendelsesEditor(form.Model(), bSerie, &form);
    pEditor->setProperty(SIDE_HJAELP, static_cast<int>(ID_SIDE_HAENDELSER));
    const int nSide = pFaneblad->addTab(new QWidget, QStringLiteral("Hændelser"));
    // Over the page area, under the tabs, like the controls of the other pages.
    const QRect g = pFaneblad->geometry();
    const int nFaner = pFaneblad->tabBar()->sizeHint().height();
    // The editor sits 2 pixels inside the tab control, below the tab bar's height.
    pEditor->setGeometry(g.x() + 2, g.y() + nFaner + 2, g.width() - 4, g.height() - nFaner - 4);
    pEditor->hide();
    pEditor->raise();
    form.TilfoejSide(nSide, pEditor, [pEditor] { return pEditor->Liste(); });
    QObject::connect(pFaneblad, &QTabWidget::currentChanged, pEditor, [pEditor, nSide](int n) {
        pEditor->setVisible(n == nSide);
        if (n == nSide) pEditor->Liste()->setFocus(Qt::TabFocusReason);
    });
    // genberegn is captured by value, so it lives as long as the connection.
    QObject::connect(pEditor, &CHaendelsesEditor::Aendret, &form, [&form, genberegn] {
        form.MarkerAendret();
        genberegn();
    });

    // k is a schedule row; rows outside m_arrTerminer are ignored. Otherwise the events tab is
    // chosen, which shows the editor through currentChanged, and an extra repayment is begun on
    // the row's first day.
    auto her = [&form, pFaneblad, pEditor, nSide](int k) {
        const auto& arr = form.Model().m_arrTerminer;
        if (k < 0 || k >= static_cast<int>(arr.size())) return;
        pFaneblad->setCurrentIndex(nSide);
        pEditor->BegyndEkstraAfdrag(arr[static_cast<size_t>(k)].m_dtFra);
    };
    // From the list's context menu, and from the row editor a double-click opens.
    form.SaetEkstraAfdragHer(her);
    auto* pHer = new QAction(QStringLiteral("&Ekstraordinært afdrag her..."), form.Liste());
    QObject::connect(pHer, &QAction::triggered, pEditor, [&form, her] { her(form.ValgtRaekke()); });
    form.Liste()->addAction(pHer);
    // The list is filled from the model once the page exists.
    pEditor->Fyld();
    return pEditor;
}
