// Screenshots of typing into a form, for a person to look at: a number and
// a date that are refused (the message over the form), the whole window at
// 1024 x 768 scrolled to the form's far corner, and the date field's
// calendar. Run under Xvfb with a screen of that size:
//   xvfb-run -a -s "-screen 0 1024x768x24" build/bin/kalvo_skaermbilleder_indtastning /tmp/kalvo
// Settings go to a temporary folder; the user's own are not touched.

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMdiArea>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "app/childframe.h"
#include "app/mainframe.h"
#include "app/veboapp.h"
#include "doc/vebodoc.h"
#include "res/annuitetsform.h"
#include "views/formvisning.h"

namespace {

QString g_strMappe;

void Vent(int nMs)
{
    QElapsedTimer ur;
    ur.start();
    while (ur.elapsed() < nMs) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The whole screen: the message stands over the form it speaks of.
void Fotografer(const QString& strNavn)
{
    Vent(400);
    QPixmap billede = QGuiApplication::primaryScreen()->grabWindow(0);
    const QString sti = g_strMappe + QLatin1Char('/') + strNavn + QStringLiteral(".png");
    std::printf("%s %s\n", qPrintable(sti), billede.save(sti) ? "gemt" : "FEJL");
}

// From inside the next modal dialog's loop: photograph, then close it.
void VedNaesteDialog(const QString& strNavn)
{
    auto* pUr = new QTimer;
    QObject::connect(pUr, &QTimer::timeout, [pUr, strNavn] {
        QWidget* p = QApplication::activeModalWidget();
        if (!p || !p->isVisible()) return;
        pUr->stop();
        pUr->deleteLater();
        Fotografer(strNavn);
        if (auto* d = qobject_cast<QDialog*>(p)) d->accept();
    });
    pUr->start(50);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    g_strMappe = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QTemporaryDir indst;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, indst.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, indst.path());
    CVeboApp kalvo(QStringLiteral("Kalvo Class skaermbilleder indtastning"));
    QTimer::singleShot(200, [] {
        if (QWidget* p = QApplication::activeModalWidget()) p->close();
    });
    if (!kalvo.Start()) return 1;
    CMainFrame* pHoved = kalvo.HovedVindue();
    pHoved->showMaximized();
    pHoved->activateWindow();
    QTest::qWaitForWindowActive(pHoved);
    Vent(300);
    CChildFrame* pVindue = kalvo.NytDokument(CVeboDoc::annuitet);
    auto* pForm = qobject_cast<CFormvisning*>(pVindue->Visning());
    Vent(300);

    // A number that is not one.
    auto* pBeloeb = pForm->Kontrol<QLineEdit>(ID_ANN_BELOEB);
    pBeloeb->setFocus(Qt::TabFocusReason);
    pBeloeb->selectAll();
    QTest::keyClicks(pBeloeb, QStringLiteral("2.5OO.OOO"));
    VedNaesteDialog(QStringLiteral("afvist_tal"));
    QTest::keyClick(pBeloeb, Qt::Key_Tab);
    Vent(200);

    // A date that does not exist; the message box took the activation.
    pHoved->activateWindow();
    QTest::qWaitForWindowActive(pHoved);
    pForm->Kontrol<QWidget>(ID_ANN_FORUD)->setFocus(Qt::TabFocusReason);
    auto* pDato = pForm->Kontrol<QDateEdit>(ID_ANN_START);
    pDato->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(pDato, QStringLiteral("31-02-2027"));
    VedNaesteDialog(QStringLiteral("afvist_dato"));
    QTest::keyClick(pDato, Qt::Key_Tab);
    Vent(200);

    // The window at 1024 x 768, first as it opens, then scrolled to the far corner.
    pHoved->activateWindow();
    QTest::qWaitForWindowActive(pHoved);
    Fotografer(QStringLiteral("lille_skaerm"));
    QMdiArea* pMdi = pHoved->MdiOmraade();
    pMdi->horizontalScrollBar()->setValue(pMdi->horizontalScrollBar()->maximum());
    pMdi->verticalScrollBar()->setValue(pMdi->verticalScrollBar()->maximum());
    Fotografer(QStringLiteral("lille_skaerm_rullet"));

    // The calendar of the date field.
    pMdi->horizontalScrollBar()->setValue(pMdi->horizontalScrollBar()->maximum());
    // The arrow is where a combo box has it; the date field asks the style the same way.
    QStyleOptionComboBox opt;
    opt.initFrom(pDato);
    opt.editable = true;
    opt.subControls = QStyle::SC_ComboBoxArrow;
    const QRect pil = pDato->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, pDato);
    QTest::mouseClick(pDato, Qt::LeftButton, {}, pil.center());
    Vent(300);
    if (!QApplication::activePopupWidget()) QTest::keyClick(pDato, Qt::Key_F4);
    Vent(300);
    if (!QApplication::activePopupWidget()) QTest::keyClick(pDato, Qt::Key_Down, Qt::AltModifier);
    Fotografer(QStringLiteral("kalender"));
    if (QWidget* p = QApplication::activePopupWidget()) p->close();
    Vent(100);
    pVindue->Visning()->Dokument().m_bAendret = false;
    return 0;
}
