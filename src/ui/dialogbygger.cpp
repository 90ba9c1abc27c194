#include "ui/dialogbygger.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include "ui/hjaelp.h"
#include "ui/ikoner.h"
#include "ui/linkfelt.h"
#include "core/datolaesning.h"

QSize DialogGrundenheder(const QFont& skrift)
{
    QFontMetrics fm(skrift);
    // The dialog unit's width: the average width of the 52 letters, rounded
    // half up, in which the templates' positions are given.
    int nBredde = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(nBredde / 26 + 1) / 2, fm.height()};
}

QRect DialogenhederTilPixels(const QRect& du, QSize enhed)
{
    auto x = [&](int n) { return (n * enhed.width() + 2) / 4; };
    auto y = [&](int n) { return (n * enhed.height() + 4) / 8; };
    return QRect(x(du.x()), y(du.y()), x(du.x() + du.width()) - x(du.x()), y(du.y() + du.height()) - y(du.y()));
}

COpNed::COpNed(QLineEdit* pMakker, QWidget* pForaelder) : QWidget(pForaelder), m_pMakker(pMakker)
{
    // Not a tab stop of its own: the keyboard steps it from its edit.
    setFocusPolicy(Qt::NoFocus);
    m_pOp = new QToolButton(this);
    m_pNed = new QToolButton(this);
    m_pOp->setArrowType(Qt::UpArrow);
    m_pNed->setArrowType(Qt::DownArrow);
    for (QToolButton* p : {m_pOp, m_pNed}) {
        p->setFocusPolicy(Qt::NoFocus);
        p->setAutoRepeat(true);
    }
    m_pOp->setAccessibleName(QStringLiteral("Op"));
    m_pNed->setAccessibleName(QStringLiteral("Ned"));
    connect(m_pOp, &QToolButton::clicked, this, [this] { Trin(1); });
    connect(m_pNed, &QToolButton::clicked, this, [this] { Trin(-1); });
    if (m_pMakker) m_pMakker->installEventFilter(this);
}

void COpNed::SaetGraenser(int nMin, int nMaks)
{
    m_nMin = std::min(nMin, nMaks);
    m_nMaks = std::max(nMin, nMaks);
}

void COpNed::Trin(int nSkridt)
{
    if (!m_pMakker) return;
    // The edit may hold anything typed; what does not read as a number
    // starts from the bottom of the range.
    bool bOk = false;
    const int nNu = m_pMakker->text().trimmed().toInt(&bOk);
    const long long nNy = bOk ? static_cast<long long>(nNu) + nSkridt : m_nMin;
    const int nVaerdi = static_cast<int>(std::clamp<long long>(nNy, m_nMin, m_nMaks));
    m_pMakker->setText(QString::number(nVaerdi));
    emit Aendret(nVaerdi);
}

bool COpNed::eventFilter(QObject* pObjekt, QEvent* pHaendelse)
{
    if (pObjekt == m_pMakker && pHaendelse->type() == QEvent::KeyPress && isEnabled()) {
        const int nTast = static_cast<QKeyEvent*>(pHaendelse)->key();
        if (nTast == Qt::Key_Up || nTast == Qt::Key_Down) {
            Trin(nTast == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(pObjekt, pHaendelse);
}

void COpNed::resizeEvent(QResizeEvent*)
{
    const int nHalv = height() / 2;
    m_pOp->setGeometry(0, 0, width(), nHalv);
    m_pNed->setGeometry(0, nHalv, width(), height() - nHalv);
}

CDatoFelt::CDatoFelt(QWidget* pForaelder) : QDateEdit(pForaelder)
{
    // The date changes when the typing is done, never half-way through it.
    setKeyboardTracking(false);
    // The picker moves the cursor to the nearest of its sections and reads
    // the text whenever the cursor changes section; typed text is edited
    // freely instead and read by Afslut.
    QObject::disconnect(lineEdit(), &QLineEdit::cursorPositionChanged, nullptr, nullptr);
    const QLocale dansk(QLocale::Danish, QLocale::Denmark);
    setLocale(dansk);
    setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    setCalendarPopup(true);
    // The days an OLE date can hold.
    setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
}

void CDatoFelt::LavKalender()
{
    // Made when it is first opened: a calendar made at once follows every
    // date the field is given, hidden, and a screen reader announced its
    // cells when a dialog with a date field opened.
    if (m_bKalender) return;
    m_bKalender = true;
    const QLocale dansk(QLocale::Danish, QLocale::Denmark);
    // The calendar spreads its columns evenly over its width, which it
    // reckons from the day numbers; the weekday names ("man.", "tirs.")
    // are wider and were cut. Each column gets room for the widest name,
    // in the header's bold face, and a margin on either side.
    QCalendarWidget* pKalender = calendarWidget();
    pKalender->setLocale(dansk);
    QFont fed = pKalender->font();
    fed.setBold(true);
    const QFontMetrics maal(fed);
    int nBredeste = maal.horizontalAdvance(QStringLiteral("00"));
    for (int nDag = 1; nDag <= 7; ++nDag) {
        nBredeste = std::max({nBredeste, maal.horizontalAdvance(dansk.dayName(nDag, QLocale::ShortFormat)),
                              maal.horizontalAdvance(dansk.standaloneDayName(nDag, QLocale::ShortFormat))});
    }
    const int nKolonner = pKalender->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 7 : 8;
    pKalender->setMinimumWidth(nKolonner * (nBredeste + 2 * maal.averageCharWidth()));
}

QString CDatoFelt::Vist() const
{
    return locale().toString(date(), displayFormat());
}

namespace {

SLaestDato LaesFelt(const QString& str, const QDate& foer)
{
    return LaesDato(str.toStdString(), foer.isValid() ? CDato(foer.year(), foer.month(), foer.day()) : CDato(0.0, CDato::ugyldig));
}

QDate TilQDate(const CDato& dt)
{
    return QDate(dt.Aar(), dt.Maaned(), dt.DagIMaaned());
}

} // namespace

QValidator::State CDatoFelt::validate(QString& strTekst, int&) const
{
    const SLaestDato l = LaesFelt(strTekst, date());
    if (l.m_tilstand == SLaestDato::ugyldig) return QValidator::Invalid;
    if (l.m_tilstand == SLaestDato::ufaerdig) return QValidator::Intermediate;
    const QDate d = TilQDate(l.m_dt);
    return d >= minimumDate() && d <= maximumDate() ? QValidator::Acceptable : QValidator::Intermediate;
}

void CDatoFelt::fixup(QString&) const {}

QDateTime CDatoFelt::dateTimeFromText(const QString& strTekst) const
{
    const SLaestDato l = LaesFelt(strTekst, date());
    if (l.m_tilstand != SLaestDato::dato) return QDateTime(date(), QTime(0, 0));
    return QDateTime(TilQDate(l.m_dt), QTime(0, 0));
}

bool CDatoFelt::Afslut(bool bUdsat)
{
    const QString str = lineEdit()->text();
    if (str == Vist() || m_bAfviser) return true;
    QString strKopi = str;
    int nPos = 0;
    if (validate(strKopi, nPos) == QValidator::Acceptable) {
        setDate(dateTimeFromText(str).date());
        lineEdit()->setText(Vist());
        return true;
    }
    // The old date stays, and the field shows it again.
    lineEdit()->setText(Vist());
    m_bAfviser = true;
    if (bUdsat) {
        // The focus is on its way to another control: the message waits
        // till it is there, or a screen reader would announce that control
        // last while the typing goes back into this field.
        QTimer::singleShot(0, this, [this, str] { Afvis(str); });
        return false;
    }
    Afvis(str);
    return false;
}

void CDatoFelt::Afvis(const QString& strTastet)
{
    m_bAfviser = true;
    const QString strTekst = strTastet.trimmed().isEmpty()
        ? QStringLiteral("Feltet er tomt. Skriv en dato som dag-måned-år, fx 15-03-2027.")
        : QStringLiteral("Datoen \"%1\" findes ikke. Skriv datoen som dag-måned-år, fx 15-03-2027.").arg(strTastet);
    QMessageBox boks(QMessageBox::Warning, QStringLiteral("Fejl"), strTekst, QMessageBox::Ok, this);
    boks.exec();
    m_bAfviser = false;
    setFocus(Qt::OtherFocusReason);
    lineEdit()->setSelection(0, 2);
}

bool CDatoFelt::focusNextPrevChild(bool bNaeste)
{
    return QWidget::focusNextPrevChild(bNaeste);
}

void CDatoFelt::mousePressEvent(QMouseEvent* e)
{
    LavKalender();
    QDateEdit::mousePressEvent(e);
}

void CDatoFelt::keyPressEvent(QKeyEvent* e)
{
    const int k = e->key();
    if (k == Qt::Key_F4 || k == Qt::Key_Select || ((k == Qt::Key_Down || k == Qt::Key_Up) && (e->modifiers() & Qt::AltModifier)))
        LavKalender();
    const Qt::KeyboardModifiers mod = e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const QString strTegn = e->text();
    const bool bTegn = mod == Qt::NoModifier && strTegn.size() == 1 && strTegn[0].isPrint();
    if (bTegn) {
        // Typing over the day that Tab selected types a whole new date.
        if (lineEdit()->selectionStart() == 0 && lineEdit()->selectedText().size() == 2 && lineEdit()->text() == Vist())
            lineEdit()->selectAll();
        lineEdit()->event(e);   // plain editing, the validator refusing letters
        return;
    }
    switch (k) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (mod == Qt::NoModifier || mod == Qt::ControlModifier) {
            lineEdit()->event(e);
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter takes the date; the form or dialog gets the key only then.
        if (!Afslut()) return;
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        if (!Afslut()) return;
        // The arrows step the part the cursor stands in.
        const int c = lineEdit()->cursorPosition();
        setCurrentSection(c <= 2 ? QDateTimeEdit::DaySection : c <= 5 ? QDateTimeEdit::MonthSection : QDateTimeEdit::YearSection);
        break;
    }
    case Qt::Key_Escape:
        if (lineEdit()->text() != Vist()) {
            lineEdit()->setText(Vist());
            return;
        }
        break;
    default:
        break;
    }
    QDateEdit::keyPressEvent(e);
}

void CDatoFelt::focusInEvent(QFocusEvent* e)
{
    QDateEdit::focusInEvent(e);
    // A click places the cursor; a return to the window leaves it where it was.
    if (e->reason() != Qt::MouseFocusReason && e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason) {
        setCurrentSection(QDateTimeEdit::DaySection);
        lineEdit()->setSelection(0, 2);
    }
}

void CDatoFelt::focusOutEvent(QFocusEvent* e)
{
    // A context menu or the calendar takes the focus only for a moment.
    if (e->reason() != Qt::PopupFocusReason) Afslut(true);
    QDateEdit::focusOutEvent(e);
}

CFlerlinjefelt::CFlerlinjefelt(QWidget* pForaelder) : QPlainTextEdit(pForaelder)
{
    setTabChangesFocus(true);
}

void CFlerlinjefelt::keyPressEvent(QKeyEvent* pHaendelse)
{
    const bool bRetur = pHaendelse->key() == Qt::Key_Return || pHaendelse->key() == Qt::Key_Enter;
    if (bRetur && (pHaendelse->modifiers() & Qt::ControlModifier)) {
        insertPlainText(QStringLiteral("\n"));
        return;
    }
    if (bRetur && !(pHaendelse->modifiers() & ~Qt::KeypadModifier)) {
        // Enter belongs to the dialog's default button.
        pHaendelse->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(pHaendelse);
}

namespace {

QRect Pixels(const SKontrol& k, QSize enhed)
{
    return DialogenhederTilPixels(QRect(k.m_x, k.m_y, k.m_cx, k.m_cy), enhed);
}

QStringList Punkter(const QString& tekst)
{
    return tekst.isEmpty() ? QStringList() : tekst.split(QLatin1Char('\n'));
}

QTableView* LavListe(QWidget& vaert)
{
    auto* p = new QTableView(&vaert);
    p->setSelectionBehavior(QAbstractItemView::SelectRows);
    p->setSelectionMode(QAbstractItemView::SingleSelection);
    p->setShowGrid(false);
    p->setWordWrap(false);
    p->setTabKeyNavigation(false);
    p->setEditTriggers(QAbstractItemView::NoEditTriggers);
    p->verticalHeader()->hide();
    // A fixed row height lets the view lay out thousands of rows at once.
    p->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    p->verticalHeader()->setDefaultSectionSize(p->fontMetrics().height() + 4);
    p->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    p->horizontalHeader()->setHighlightSections(false);
    p->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    p->horizontalHeader()->setStretchLastSection(false);
    return p;
}

QDateEdit* LavDato(QWidget& vaert)
{
    auto* p = new CDatoFelt(&vaert);
    p->setDate(QDate::currentDate());
    return p;
}

QWidget* LavKontrol(QWidget& vaert, const SKontrol& k, QWidget* pForrige)
{
    const QString tekst = QString::fromUtf8(k.m_szTekst);
    switch (k.m_type) {
    case Kontroltype::tekst: {
        auto* p = new QLabel(tekst, &vaert);
        p->setTextFormat(Qt::PlainText);
        // A label two lines high or more breaks its text at word boundaries.
        p->setWordWrap(k.m_cy >= 16);
        p->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return p;
    }
    case Kontroltype::standardknap:
    case Kontroltype::knap: {
        auto* p = new QPushButton(tekst, &vaert);
        if (auto* pDlg = qobject_cast<QDialog*>(&vaert)) {
            p->setDefault(k.m_type == Kontroltype::standardknap);
            if (k.m_nId == 1) QObject::connect(p, &QPushButton::clicked, pDlg, &QDialog::accept);
            if (k.m_nId == 2) QObject::connect(p, &QPushButton::clicked, pDlg, &QDialog::reject);
        } else {
            p->setAutoDefault(false);
        }
        return p;
    }
    case Kontroltype::felt: {
        auto* p = new QLineEdit(tekst, &vaert);
        if (k.m_nStil & FELT_HOEJRESTILLET) p->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (k.m_nStil & FELT_KUN_CIFRE) {
            // Nine digits always fit an int.
            p->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), p));
        }
        return p;
    }
    case Kontroltype::ikon: {
        auto* p = new QLabel(&vaert);
        p->setPixmap(ProgramIkon().pixmap(32, 32));
        p->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return p;
    }
    case Kontroltype::link:
        return new CLinkFelt(tekst, &vaert);
    case Kontroltype::faneblad: {
        auto* p = new QTabWidget(&vaert);
        for (const QString& fane : Punkter(tekst)) p->addTab(new QWidget, fane);
        return p;
    }
    case Kontroltype::liste:
        return LavListe(vaert);
    case Kontroltype::listeboks: {
        auto* p = new QListWidget(&vaert);
        p->setSelectionMode(QAbstractItemView::SingleSelection);
        p->addItems(Punkter(tekst));
        return p;
    }
    case Kontroltype::kombo: {
        auto* p = new QComboBox(&vaert);
        p->setEditable(false);
        p->addItems(Punkter(tekst));
        return p;
    }
    case Kontroltype::radio:
        return new QRadioButton(tekst, &vaert);
    case Kontroltype::afkrydsning:
        return new QCheckBox(tekst, &vaert);
    case Kontroltype::dato:
        return LavDato(vaert);
    case Kontroltype::opned:
        return new COpNed(qobject_cast<QLineEdit*>(pForrige), &vaert);
    case Kontroltype::flerlinjefelt: {
        auto* p = new CFlerlinjefelt(&vaert);
        p->setPlainText(tekst);
        return p;
    }
    case Kontroltype::gruppe:
        return new QGroupBox(tekst, &vaert);
    }
    return nullptr;
}

bool KanFaaFokus(const QWidget* p)
{
    return p && p->focusPolicy() != Qt::NoFocus && !qobject_cast<const QLabel*>(p);
}

// The closed combo box is as high as an edit (12 units) while the template
// gives the height of the open list.
QRect Placering(const SKontrol& k, QSize enhed)
{
    if (k.m_type != Kontroltype::kombo) return Pixels(k, enhed);
    SKontrol lukket = k;
    lukket.m_cy = std::min(k.m_cy, 12);
    return Pixels(lukket, enhed);
}

} // namespace

void ByggKontroller(QWidget& vaert, const SDialogSkabelon& skabelon)
{
    const QSize enhed = DialogGrundenheder(vaert.font());

    QLabel* pVenterPaaMakker = nullptr;
    QWidget* pForrige = nullptr;
    QButtonGroup* pGruppe = nullptr;
    std::vector<QWidget*> arrBagved;
    for (const SKontrol& k : skabelon.m_arrKontroller) {
        QWidget* p = LavKontrol(vaert, k, pForrige);
        if (k.m_nId != ID_STATISK) p->setObjectName(QString::number(k.m_nId));
        p->setGeometry(Placering(k, enhed));
        if (k.m_nStil & FELT_DEAKTIVERET) p->setEnabled(false);
        if (k.m_nStil & STIL_SKJULT) p->setHidden(true);
        if (k.m_type == Kontroltype::radio) {
            if (!pGruppe || (k.m_nStil & STIL_GRUPPE)) pGruppe = new QButtonGroup(&vaert);
            pGruppe->addButton(static_cast<QRadioButton*>(p));
        }
        if (k.m_type == Kontroltype::faneblad || k.m_type == Kontroltype::gruppe) arrBagved.push_back(p);
        // A label names the control after it: its mnemonic moves there and a
        // screen reader reads it as that control's name. A button, a check
        // box or a radio button carries its own text and is named by it: a
        // heading or a note before it is no name of its own.
        if (pVenterPaaMakker && qobject_cast<QAbstractButton*>(p)) pVenterPaaMakker = nullptr;
        if (pVenterPaaMakker && KanFaaFokus(p)) {
            pVenterPaaMakker->setBuddy(p);
            if (p->accessibleName().isEmpty()) {
                p->setAccessibleName(pVenterPaaMakker->text().remove(QLatin1Char('&')).replace(QLatin1Char('\n'), QLatin1Char(' ')));
            }
            pVenterPaaMakker = nullptr;
        }
        if (k.m_type == Kontroltype::tekst) pVenterPaaMakker = qobject_cast<QLabel*>(p);
        else if (KanFaaFokus(p)) pVenterPaaMakker = nullptr;
        if (auto* pOpNed = qobject_cast<COpNed*>(p); pOpNed && pOpNed->Makker()) pOpNed->setAccessibleName(pOpNed->Makker()->accessibleName());
        pForrige = p;
    }
    // Frames and tab controls lie behind what they hold.
    for (QWidget* p : arrBagved) p->lower();
}

void ByggDialog(QDialog& dlg, const SDialogSkabelon& skabelon)
{
    dlg.setObjectName(QString::number(skabelon.m_nId));
    dlg.setWindowTitle(QString::fromUtf8(skabelon.m_szTitel));
    dlg.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ByggKontroller(dlg, skabelon);
    dlg.setFixedSize(DialogenhederTilPixels(QRect(0, 0, skabelon.m_cx, skabelon.m_cy), DialogGrundenheder(dlg.font())).size());

    // F1 in a dialog asks for the dialog's own topic.
    const int nId = skabelon.m_nId;
    auto* pF1 = new QShortcut(QKeySequence(Qt::Key_F1), &dlg);
    QObject::connect(pF1, &QShortcut::activated, &dlg, [nId] { CHjaelp::Vis(HjaelpKontekstRessource(nId)); });
}
