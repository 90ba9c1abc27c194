// The form's assembly: its controls from the template, their wiring, the
// field commit and the pages. Above 500 lines because those share the
// form's fill and refusal state; what stands alone lives beside it
// (skemamodel, aoplinje, renteeditor, vinduesminde).
#include "views/formvisning.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "ui/hjaelp.h"
#include "doc/dokumentfil.h"
#include "doc/vebodoc.h"
#include "res/kommandoer.h"
#include "res/serieleasingformer.h"
#include "views/fokustab.h"

namespace {

QDate TilQDate(const CDato& dt)
{
    if (!dt.ErGyldig()) return {};
    return QDate(dt.Aar(), dt.Maaned(), dt.DagIMaaned());
}

CDato FraQDate(const QDate& d)
{
    return CDato(d.year(), d.month(), d.day());
}

QString Q(const std::string& str)
{
    return QString::fromStdString(str);
}

QString Ren(const char* sz)
{
    return QString::fromUtf8(sz);
}

// The template's places are those of the Windows form's narrow font; a
// wider desktop font cuts its labels. The whole form is then stretched
// sideways, keeping its proportions, until the widest label fits (at most
// 1.8 times).
double StraekVandret(QWidget& form)
{
    const QList<QWidget*> arr = form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    double r = 1;
    for (QWidget* p : arr) {
        auto* pEtiket = qobject_cast<QLabel*>(p);
        if (!pEtiket || pEtiket->wordWrap() || pEtiket->width() <= 0) continue;
        r = std::max(r, static_cast<double>(pEtiket->sizeHint().width()) / pEtiket->width());
    }
    r = std::min(r, 1.8);
    if (r <= 1) return 1;
    for (QWidget* p : arr) {
        const QRect g = p->geometry();
        const int x = static_cast<int>(g.x() * r + 0.5);
        const int h = static_cast<int>((g.x() + g.width()) * r + 0.5);
        p->setGeometry(x, g.y(), h - x, g.height());
    }
    return r;
}

} // namespace

// --- the form ---

CFormvisning::CFormvisning(CVeboDoc& doc, SFormBeskrivelse beskrivelse, CBeregning& model, QWidget* pForaelder)
    : CVisning(doc, beskrivelse.m_nType, pForaelder),
      m_beskrivelse(std::move(beskrivelse)),
      m_model(model),
      m_skema(m_beskrivelse.m_arrKolonner, m_model.m_arrTerminer, [this](int r, int c) { return Celletekst(r, c); }),
      m_minde(m_beskrivelse.m_strNoegle, m_beskrivelse.m_arrKolonner)
{
    setObjectName(QString::number(m_beskrivelse.m_pSkabelon->m_nId));
    ByggKontroller(*this, *m_beskrivelse.m_pSkabelon);
    const double dBredere = StraekVandret(*this);
    const SFormIder& id = m_beskrivelse.m_ider;
    m_pListe = Kontrol<QTableView>(id.m_nListe);
    m_pFaneblad = Kontrol<QTabWidget>(id.m_nFaneblad);
    m_pRenteliste = Kontrol<QListWidget>(id.m_nRenteliste);
    m_pListe->setModel(&m_skema);
    m_pListe->setAccessibleName(QStringLiteral("Låneforløb"));
    m_pRenteliste->setAccessibleName(QStringLiteral("Renteforløb"));

    // The ÅOP line sits under the buttons, where the list began; the list
    // moves down by its height.
    m_pAop = new CAopLinje(this);
    const QRect liste = m_pListe->geometry();
    const int nLinje = fontMetrics().height() + 4;
    m_pAop->setGeometry(liste.x(), liste.y(), liste.width(), nLinje);
    m_pListe->setGeometry(liste.x(), liste.y() + nLinje, liste.width(), liste.height());
    // The warning of a schedule that does not fit sits under the list,
    // which gives up the room while it is shown.
    m_pAdvarsel = new QLabel(this);
    m_pAdvarsel->setObjectName(QStringLiteral("advarsel"));
    m_pAdvarsel->setTextFormat(Qt::PlainText);
    m_pAdvarsel->setWordWrap(true);
    m_pAdvarsel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_pAdvarsel->setFocusPolicy(Qt::TabFocus);
    m_pAdvarsel->setAccessibleName(QStringLiteral("Advarsel"));
    m_pAdvarsel->setProperty(SIDE_HJAELP, static_cast<int>(ID_SIDE_ADVARSEL));
    m_pAdvarsel->setStyleSheet(QStringLiteral("color: #a00000;"));
    m_pAdvarsel->hide();

    // The form's own minimum: the template's size.
    const QRect du(0, 0, m_beskrivelse.m_pSkabelon->m_cx, m_beskrivelse.m_pSkabelon->m_cy);
    const QSize min = DialogenhederTilPixels(du, DialogGrundenheder(font())).size();
    setMinimumSize(static_cast<int>(min.width() * dBredere), min.height() + nLinje);

    CRenteeditor::SForm form{
        [this](const QString& strHandling) {
            const QString strFoer = std::exchange(m_strHandling, strHandling);
            MarkerAendret();
            m_strHandling = strFoer;
        },
        [this](CDato dtFra) { GenberegnFraDato(dtFra); },
        [this](const std::string& strBesked) { VisBesked(strBesked.c_str(), "Fejl"); },
    };
    m_pRenteeditor = std::make_unique<CRenteeditor>(m_model,
        CRenteeditor::SKontroller{m_pRenteliste, Kontrol<QLineEdit>(id.m_nRentesats), Kontrol<QDateEdit>(id.m_nGyldig),
                                  Kontrol<QPushButton>(id.m_nNy), Kontrol<QPushButton>(id.m_nGem), Kontrol<QPushButton>(id.m_nFjern)},
        std::move(form), m_bFylder, m_bAfviser);
    Forbind();
}

CFormvisning::~CFormvisning()
{
    // Fields lose the focus while the widgets are torn down, after the
    // members their handlers use are gone.
    m_pRenteeditor.reset();
    for (QObject* p : m_arrVagter) delete p;
}

void CFormvisning::TilfoejFelt(int nId, const char* szNoegle, bool bTekst, std::function<bool(const std::string&)> gem,
                               std::function<std::string()> tekst,
                               std::function<std::optional<SAfvisning>(const std::string&)> afvis)
{
    m_arrFelter.push_back({nId, szNoegle, bTekst, std::move(gem), std::move(tekst), std::move(afvis)});
    if (QWidget* p = Kontrol<QWidget>(nId)) {
        m_arrVagter.push_back(CFokusTab::Ved(p, [this, nId] {
            m_bVedFokusTab = true;
            GemFelt(nId);
            m_bVedFokusTab = false;
        }));
    }
}

const CFormvisning::SBundetFelt* CFormvisning::Felt(int nId) const
{
    for (const SBundetFelt& f : m_arrFelter)
        if (f.m_nId == nId) return &f;
    return nullptr;
}

QString CFormvisning::Feltnavn(int nId) const
{
    const QWidget* pFelt = Kontrol<QWidget>(nId);
    for (const QLabel* p : findChildren<QLabel*>()) {
        if (p->buddy() != pFelt) continue;
        QString str = p->text();
        str.replace(QLatin1String("&&"), QString(QChar(0xE000)));
        str.remove(QLatin1Char('&'));
        str.replace(QChar(0xE000), QLatin1Char('&'));
        while (str.endsWith(QLatin1Char(':'))) str.chop(1);
        return str.trimmed();
    }
    return {};
}

QString CFormvisning::FeltetsTekst(int nId) const
{
    if (auto* p = Kontrol<QLineEdit>(nId)) return p->text();
    if (auto* p = Kontrol<QPlainTextEdit>(nId)) return p->toPlainText();
    return {};
}

void CFormvisning::SaetFeltetsTekst(int nId, const QString& str)
{
    if (auto* p = Kontrol<QLineEdit>(nId)) {
        p->setText(str);
        p->setCursorPosition(0);
    } else if (auto* p = Kontrol<QPlainTextEdit>(nId)) {
        p->setPlainText(str);
    }
}

bool CFormvisning::GemFelt(int nId)
{
    const SBundetFelt* f = Felt(nId);
    if (!f || m_bFylder || m_bAfviser) return true;
    const QString strNu = FeltetsTekst(nId);
    // A number or date left as it was shown keeps the value the document
    // holds: read back from its text it can differ in the last bit, and
    // leaving a field unedited changes nothing.
    if (!f->m_bTekst && strNu == Q(f->m_tekst())) return true;
    if (std::optional<SAfvisning> a = f->m_afvis(strNu.toStdString())) {
        // The old value stays, in the model and in the field.
        SaetFeltetsTekst(nId, Q(f->m_tekst()));
        a->m_strNoegle = f->m_strNoegle;
        if (m_bVedFokusTab) {
            // The focus is on its way to another control: the message waits
            // till it is there. Shown half-way, that control was the one a
            // screen reader announced last while the typing went back here.
            m_bAfviser = true;
            QTimer::singleShot(0, this, [this, afvisning = *a] { VisAfvisning(afvisning); });
            return false;
        }
        VisAfvisning(*a);
        return false;
    }
    if (f->m_gem(strNu.toStdString())) {
        // The step is named after the field, unless an action (a
        // calculation) commits it.
        const QString strFoer = m_strHandling;
        if (m_strHandling.isEmpty()) m_strHandling = Feltnavn(nId);
        if (!f->m_bTekst) MarkerIkkeBeregnet();
        MarkerAendret();
        m_strHandling = strFoer;
    }
    // A text field keeps what was typed; a number shows its written-back form.
    if (!f->m_bTekst) {
        const QString strVist = Q(f->m_tekst());
        if (strVist != strNu) SaetFeltetsTekst(nId, strVist);
    }
    return true;
}

void CFormvisning::VisAfvisning(const SAfvisning& a)
{
    m_bAfviser = true;
    VisBesked(a.m_strBesked.c_str(), "Fejl");
    m_bAfviser = false;
    for (const SBundetFelt& f : m_arrFelter) {
        if (f.m_strNoegle != a.m_strNoegle) continue;
        if (auto* p = Kontrol<QLineEdit>(f.m_nId)) {
            if (!p->isVisible()) {
                int nSide = 0;
                for (const auto& [n, pSide] : m_arrSider)
                    if (pSide && pSide->isAncestorOf(p)) nSide = n;
                m_pFaneblad->setCurrentIndex(nSide);
                VisSide(nSide);
            }
            p->setFocus(Qt::OtherFocusReason);
            p->selectAll();
        }
        break;
    }
}

void CFormvisning::VisFelt(int nId)
{
    if (const SBundetFelt* f = Felt(nId)) SaetFeltetsTekst(nId, Q(f->m_tekst()));
}

void CFormvisning::MarkerAendret()
{
    if (m_bUnderBeregning) {
        m_bAendretUnderBeregning = true;
        return;
    }
    m_doc.m_bAendret = true;
    if (QWidget* p = parentWidget()) p->setWindowModified(true);
    emit DokumentAendret(m_strHandling);
}

void CFormvisning::VisIgen(int nRaekke)
{
    Udfyld();
    OpdaterListe();
    if (nRaekke >= 0 && nRaekke < static_cast<int>(m_model.m_arrTerminer.size())) {
        // Selected without taking the focus from where the user works.
        m_pListe->selectionModel()->setCurrentIndex(
            m_skema.index(nRaekke, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_pListe->scrollTo(m_skema.index(nRaekke, 0));
    }
    emit KommandoerAendret();
}

bool CFormvisning::SaetForud(bool bForud)
{
    if (m_model.m_bForud == bForud) return false;
    m_model.m_bForud = bForud;
    return true;
}

namespace {

// The document as its file holds it; none when it cannot be written.
std::optional<std::string> SomFilen(const CVeboDoc& doc)
{
    std::string strBytes, strFejl;
    if (SkrivKv(doc, strBytes, strFejl) || SkrivJson(doc, strBytes, strFejl)) return strBytes;
    return std::nullopt;
}

} // namespace

void CFormvisning::Beregnet()
{
    m_doc.m_bIkkeBeregnet = false;
    m_doc.m_bRaekkerRettet = false;
}

void CFormvisning::MarkerIkkeBeregnet()
{
    m_doc.m_bIkkeBeregnet = true;
}

void CFormvisning::RetRaekker(const std::function<void()>& ret)
{
    const std::vector<CTermin> arrFoer = m_model.m_arrTerminer;
    ret();
    if (m_model.m_arrTerminer != arrFoer) m_doc.m_bRaekkerRettet = true;
}

void CFormvisning::BeregnOgMarker()
{
    // Rows edited by hand are built anew from the fields: only when the
    // person says so. "Nej" keeps the schedule as it is.
    if (m_doc.m_bRaekkerRettet && !m_model.m_arrTerminer.empty()) {
        QMessageBox boks(QMessageBox::Question,
            Kontrol<QPushButton>(m_beskrivelse.m_ider.m_nBeregn)->text().remove(QLatin1Char('&')),
            QStringLiteral("De rettede terminer går tabt, når forløbet beregnes igen ud fra felterne. "
                           "Vil du beregne forløbet igen?"),
            QMessageBox::NoButton, this);
        boks.setObjectName(QStringLiteral("rettedeTerminer"));
        QPushButton* pJa = boks.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
        QPushButton* pNej = boks.addButton(QStringLiteral("&Nej"), QMessageBox::NoRole);
        boks.setDefaultButton(pNej);
        boks.setEscapeButton(pNej);
        boks.exec();
        if (boks.clickedButton() != pJa) return;
    }
    // A calculation that gives the document it started from (the second
    // press with nothing changed) is no change: judged on what a save
    // would write, and only where that cannot be told on what it changed.
    const std::optional<std::string> foer = SomFilen(m_doc);
    const QString strFoer = std::exchange(m_strHandling,
        Kontrol<QPushButton>(m_beskrivelse.m_ider.m_nBeregn)->text().remove(QLatin1Char('&')));
    m_bUnderBeregning = true;
    m_bAendretUnderBeregning = false;
    Beregn();
    m_bUnderBeregning = false;
    const std::optional<std::string> efter = SomFilen(m_doc);
    if (foer && efter ? *foer != *efter : m_bAendretUnderBeregning) MarkerAendret();
    m_strHandling = strFoer;
}

void CFormvisning::Forbind()
{
    const SFormIder& id = m_beskrivelse.m_ider;
    connect(Kontrol<QPushButton>(id.m_nBeregn), &QPushButton::clicked, this, [this] {
        BeregnOgMarker();
        emit KommandoerAendret();
    });
    // The preview is the main window's command; it asks this view to draw.
    connect(Kontrol<QPushButton>(id.m_nVisUdskrift), &QPushButton::clicked, this, [this] {
        VisUdskrift();
    });
    connect(m_pFaneblad, &QTabWidget::currentChanged, this, [this](int n) { SkiftSide(n); });
    connect(Kontrol<QRadioButton>(id.m_nForud), &QRadioButton::clicked, this, [this] {
        if (Kontrol<QRadioButton>(m_beskrivelse.m_ider.m_nForud)->isChecked() && SaetForud(true)) {
            MarkerIkkeBeregnet();
            MarkerAendret();
        }
    });
    connect(Kontrol<QRadioButton>(id.m_nBagud), &QRadioButton::clicked, this, [this] {
        if (Kontrol<QRadioButton>(m_beskrivelse.m_ider.m_nBagud)->isChecked() && SaetForud(false)) {
            MarkerIkkeBeregnet();
            MarkerAendret();
        }
    });
    auto kode = [this](int nKontrol, int CBeregning::*p) {
        connect(Kontrol<QComboBox>(nKontrol), &QComboBox::activated, this, [this, p](int n) {
            if (n < 0 || m_model.*p == n + 1) return;
            m_model.*p = n + 1;
            MarkerIkkeBeregnet();
            MarkerAendret();
        });
    };
    kode(id.m_nRenteperiode, &CBeregning::m_nRenteperiode);
    kode(id.m_nTermin, &CBeregning::m_nTermin);
    connect(Kontrol<QComboBox>(id.m_nRegnskabsAar), &QComboBox::activated, this, [this](int n) {
        if (n >= 0 && SaetRegnskabsAar(n)) MarkerAendret();
    });
    auto dato = [this](int nKontrol, CDato CBeregning::*p) {
        connect(Kontrol<QDateEdit>(nKontrol), &QDateEdit::dateChanged, this, [this, p](const QDate& d) {
            if (m_bFylder || !d.isValid()) return;
            const CDato ny = FraQDate(d);
            const CDato& nu = m_model.*p;
            if (nu.ErGyldig() && nu.Aar() == d.year() && nu.Maaned() == d.month() && nu.DagIMaaned() == d.day()) return;
            m_model.*p = ny;
            MarkerIkkeBeregnet();
            MarkerAendret();
        });
    };
    dato(id.m_nStart, &CBeregning::m_dtStart);
    dato(id.m_nFoerste, &CBeregning::m_dtFoersteTermin);

    // The list: double-click edits a row, leaving it stores the column
    // widths, Ctrl+C and "Kopiér" copy rows.
    connect(m_pListe, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid() && i.row() >= 0 && i.row() < static_cast<int>(m_model.m_arrTerminer.size())) {
            RetRaekker([this, k = i.row()] { Dobbeltklik(k); });
            emit KommandoerAendret();
        }
    });
    // Enter or F2 on the selected row edits it, as a double-click does.
    for (const QKeySequence& tast : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_F2)}) {
        auto* pRet = new QShortcut(tast, m_pListe, nullptr, nullptr, Qt::WidgetShortcut);
        connect(pRet, &QShortcut::activated, this, [this] {
            const QModelIndex i = m_pListe->currentIndex();
            if (i.isValid() && i.row() < static_cast<int>(m_model.m_arrTerminer.size())) {
                RetRaekker([this, k = i.row()] { Dobbeltklik(k); });
                emit KommandoerAendret();
            }
        });
    }
    // Ctrl+Tab / Ctrl+PgDn and Ctrl+Shift+Tab / Ctrl+PgUp turn the pages.
    auto side = [this](const QKeySequence& tast, int nSkridt) {
        auto* p = new QShortcut(tast, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(p, &QShortcut::activated, this, [this, nSkridt] {
            const int n = m_pFaneblad->count();
            if (n > 0) m_pFaneblad->setCurrentIndex((m_pFaneblad->currentIndex() + nSkridt + n) % n);
        });
    };
    side(QKeySequence(Qt::CTRL | Qt::Key_Tab), 1);
    side(QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1);
    side(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1);
    side(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1);
    side(QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1);
    // The focus shows on the lists also when nothing is current (an empty
    // schedule); on a schedule with rows the first row becomes current.
    for (QAbstractItemView* p : {static_cast<QAbstractItemView*>(m_pListe), static_cast<QAbstractItemView*>(m_pRenteliste)})
        p->setStyleSheet(QStringLiteral("QAbstractItemView:focus { border: 2px solid palette(highlight); }"));
    m_arrVagter.push_back(CFokusInd::Ved(m_pListe, [this] {
        if (!m_pListe->currentIndex().isValid() && m_skema.rowCount() > 0)
            m_pListe->selectionModel()->setCurrentIndex(m_skema.index(0, 0), QItemSelectionModel::NoUpdate);
    }));
    m_arrVagter.push_back(CFokusTab::Ved(m_pListe, [this] { GemKolonneBredder(); }));
    auto* pKopier = new QAction(QStringLiteral("&Kopiér"), m_pListe);
    pKopier->setShortcut(QKeySequence::Copy);
    pKopier->setShortcutContext(Qt::WidgetShortcut);
    connect(pKopier, &QAction::triggered, this, &CFormvisning::Kopier);
    m_pListe->addAction(pKopier);
    m_pListe->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void CFormvisning::IndledendeOpdatering()
{
    Udfyld();
    m_minde.Laes();
    m_minde.SaetKolonner(*m_pListe);
    OpdaterListe();
    m_pFaneblad->setCurrentIndex(0);
    VisSide(0);
    if (auto* pRamme = qobject_cast<QMdiSubWindow*>(parentWidget())) m_minde.StoerrelseFoerste(*pRamme, *this);
    m_bInitialiseret = true;
    TilpasListe();
    // The form opens with the focus in the first field of its first page.
    if (QWidget* p = SidensFoersteFelt(0)) p->setFocus(Qt::OtherFocusReason);
}

QWidget* CFormvisning::SidensFoersteFelt(int nSide) const
{
    const SFormIder& id = m_beskrivelse.m_ider;
    if (nSide == 0) {
        // The keys reach a group of radio buttons at its chosen one.
        auto* pBagud = Kontrol<QRadioButton>(id.m_nBagud);
        if (pBagud && pBagud->isChecked()) return pBagud;
        return Kontrol<QWidget>(id.m_nForud);
    }
    if (nSide == 1) return Kontrol<QWidget>(id.m_nFokusBeskrivelse);
    for (const auto& [n, felt] : m_arrFoersteFelter)
        if (n == nSide && felt) return felt();
    return nullptr;
}

void CFormvisning::SkiftSide(int nSide)
{
    // A field hidden with the focus in it hands the focus on to the next
    // field, which is hidden in its turn: a screen reader announced every
    // field of the old page before the new one. The new page's first field
    // takes the focus first, shown, and the old page is hidden after.
    QWidget* pMaal = SidensFoersteFelt(nSide);
    QWidget* pFokus = QApplication::focusWidget();
    if (pMaal && pFokus && isAncestorOf(pFokus)) {
        for (QWidget* p = pMaal; p && p != this; p = p->parentWidget()) p->show();
        pMaal->setEnabled(true);
        pMaal->setFocus(Qt::TabFocusReason);
    }
    VisSide(nSide);
    if (pMaal && pMaal->isVisible()) pMaal->setFocus(Qt::TabFocusReason);
}

void CFormvisning::Udfyld()
{
    m_bFylder = true;
    const SFormIder& id = m_beskrivelse.m_ider;
    for (const SBundetFelt& f : m_arrFelter) SaetFeltetsTekst(f.m_nId, Q(f.m_tekst()));
    // A code outside 1..4 is shown, and so stored, as 4.
    if (m_model.m_nRenteperiode < 1 || m_model.m_nRenteperiode > 4) m_model.m_nRenteperiode = 4;
    if (m_model.m_nTermin < 1 || m_model.m_nTermin > 4) m_model.m_nTermin = 4;
    Kontrol<QComboBox>(id.m_nRenteperiode)->setCurrentIndex(m_model.m_nRenteperiode - 1);
    Kontrol<QComboBox>(id.m_nTermin)->setCurrentIndex(m_model.m_nTermin - 1);
    Kontrol<QComboBox>(id.m_nRegnskabsAar)->setCurrentIndex(std::clamp(RegnskabsAar(), 0, 11));
    Kontrol<QRadioButton>(m_model.m_bForud ? id.m_nForud : id.m_nBagud)->setChecked(true);
    if (QDate d = TilQDate(m_model.m_dtStart); d.isValid()) Kontrol<QDateEdit>(id.m_nStart)->setDate(d);
    if (QDate d = TilQDate(m_model.m_dtFoersteTermin); d.isValid()) Kontrol<QDateEdit>(id.m_nFoerste)->setDate(d);
    m_bFylder = false;
    m_pRenteeditor->Fyld();
}

void CFormvisning::VisSide(int nSide)
{
    auto vis = [this](const std::vector<int>& arr, bool bVis) {
        for (int nId : arr) {
            if (QWidget* p = Kontrol<QWidget>(nId)) {
                p->setVisible(bVis);
                p->setEnabled(bVis);
            }
        }
    };
    // A page of its own (the loans' events) hides both template pages.
    if (nSide != 0 && nSide != 1) {
        vis(m_beskrivelse.m_arrSideData, false);
        vis(m_beskrivelse.m_arrSideBeskrivelse, false);
        return;
    }
    // Hide first, so the focus never rests on a hidden field.
    vis(nSide == 0 ? m_beskrivelse.m_arrSideBeskrivelse : m_beskrivelse.m_arrSideData, false);
    vis(nSide == 0 ? m_beskrivelse.m_arrSideData : m_beskrivelse.m_arrSideBeskrivelse, true);
}

// --- the schedule list ---

QString CFormvisning::Celletekst(int nRaekke, int nKolonne) const
{
    return ::Celletekst(m_model.m_arrTerminer, nRaekke, m_beskrivelse.m_arrKolonner[static_cast<std::size_t>(nKolonne)].m_indhold);
}

void CFormvisning::OpdaterListe()
{
    m_skema.Nulstil();
    const bool bRaekker = !m_model.m_arrTerminer.empty();
    const SFormIder& id = m_beskrivelse.m_ider;
    Kontrol<QWidget>(id.m_nHint)->setVisible(bRaekker);
    auto* pVis = Kontrol<QWidget>(id.m_nVisUdskrift);
    pVis->setVisible(bRaekker);
    pVis->setEnabled(bRaekker);
    OpdaterAop();
}

void CFormvisning::OpdaterAop()
{
    m_pAop->Vis(Aop(), !m_model.m_arrTerminer.empty());
    OpdaterAdvarsel();
}

void CFormvisning::OpdaterAdvarsel()
{
    QStringList arr;
    for (const std::string& s : Advarsler()) arr << QString::fromStdString(s);
    const QString str = arr.join(QLatin1Char('\n'));
    m_pAdvarsel->setText(str);
    m_pAdvarsel->setAccessibleDescription(str);
    m_pAdvarsel->setVisible(!str.isEmpty());
    if (m_bInitialiseret) TilpasListe();
}

QString CFormvisning::AdvarselTekst() const
{
    return m_pAdvarsel->isVisible() ? m_pAdvarsel->text() : QString();
}

void CFormvisning::OpdaterListeBevarValg()
{
    const int k = ValgtRaekke();
    OpdaterListe();
    if (k >= 0 && k < static_cast<int>(m_model.m_arrTerminer.size())) VaelgRaekke(k);
}

int CFormvisning::ValgtRaekke() const
{
    const QModelIndexList arr = m_pListe->selectionModel()->selectedRows();
    int k = -1;
    for (const QModelIndex& i : arr) k = std::max(k, i.row());
    return k;
}

void CFormvisning::VaelgRaekke(int k)
{
    const QModelIndex i = m_skema.index(k, 0);
    if (!i.isValid()) return;
    m_pListe->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_pListe->scrollTo(i);
    m_pListe->setFocus(Qt::OtherFocusReason);
}

QString CFormvisning::KopiTekst() const
{
    std::vector<int> arrRaekker;
    for (const QModelIndex& i : m_pListe->selectionModel()->selectedRows()) arrRaekker.push_back(i.row());
    return m_skema.KopiTekst(std::move(arrRaekker));
}

void CFormvisning::Kopier()
{
    QApplication::clipboard()->setText(KopiTekst());
}

bool CFormvisning::KanUdskrive() const
{
    return !m_model.m_arrTerminer.empty();
}

// --- messages, help, saving ---

void CFormvisning::VisBesked(const char* szTekst, const char* szOverskrift)
{
    QMessageBox boks(QMessageBox::Warning, Ren(szOverskrift), Ren(szTekst), QMessageBox::Ok, this);
    boks.exec();
}

std::uint32_t CFormvisning::HjaelpKontekst(QWidget* pFokus) const
{
    for (QWidget* p = pFokus; p && p != this; p = p->parentWidget()) {
        bool bOk = false;
        int nId = p->objectName().toInt(&bOk);
        // A page of its own is one topic, whichever of its fields has the focus.
        if (!bOk) nId = p->property(SIDE_HJAELP).toInt(&bOk);
        if (!bOk) continue;
        const auto& arr = m_beskrivelse.m_arrHjaelp;
        if (std::find(arr.begin(), arr.end(), nId) != arr.end())
            return HjaelpKontekstKontrol(m_beskrivelse.m_pSkabelon->m_nId, nId);
        break;
    }
    return 0;
}

void CFormvisning::FoerGem()
{
    if (QWidget* p = QApplication::focusWidget()) {
        bool bOk = false;
        const int nId = p->objectName().toInt(&bOk);
        if (bOk && isAncestorOf(p)) GemFelt(nId);
    }
    GemKolonneBredder();
}

// --- size and settings ---

void CFormvisning::GemKolonneBredder()
{
    if (m_bInitialiseret) m_minde.NoterKolonner(*m_pListe);
}

void CFormvisning::TilpasListe()
{
    const QRect g = m_pListe->geometry();
    const int nBredde = width() - 10;
    int nBund = height() - 5;
    if (!m_pAdvarsel->text().isEmpty()) {
        const int nAdvarsel = m_pAdvarsel->heightForWidth(nBredde);
        nBund -= nAdvarsel + 2;
        m_pAdvarsel->setGeometry(g.x(), nBund + 2, nBredde, nAdvarsel);
    }
    const int nHoejde = std::max(0, nBund - g.top());
    if (g.width() != nBredde || g.bottom() + 1 != nBund) m_pListe->resize(nBredde, nHoejde);
    m_pAop->resize(nBredde, m_pAop->height());
}

void CFormvisning::resizeEvent(QResizeEvent* pHaendelse)
{
    CVisning::resizeEvent(pHaendelse);
    if (!m_bInitialiseret) return;
    TilpasListe();
    if (auto* pRamme = qobject_cast<QMdiSubWindow*>(parentWidget())) m_minde.NoterRamme(*pRamme);
}
