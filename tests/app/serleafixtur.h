#pragma once
// What the serial-loan and leasing form tests share: a program with its own
// settings, a new document of a kind, typing into a field by id as a person
// does (click, type, Tab away), the list as it is shown, and the same
// document calculated by kalvo-cli.

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTableView>
#include <QtTest>
#include <memory>

#include "app/childframe.h"
#include "ui/dialogbygger.h"
#include "app/mainframe.h"
#include "app/veboapp.h"
#include "ui/visning.h"
#include "doc/dokumentfil.h"
#include "doc/vebodoc.h"
#include "hjaelper.h"

class CFormProgram {
public:
    CFormProgram()
    {
        CDialogVagt vagt(Afvis);    // the File New chooser at start
        m_pApp = std::make_unique<CVeboApp>(UnikInstans());
        m_bStartet = m_pApp->Start();
    }

    bool m_bStartet = false;
    CTestIndstillinger m_indst;
    std::unique_ptr<CVeboApp> m_pApp;

    CChildFrame* Ny(int nType)
    {
        CChildFrame* p = m_pApp->NytDokument(nType);
        m_pApp->HovedVindue()->activateWindow();
        QApplication::processEvents();
        return p;
    }
};

template <class T = QWidget>
T* Kontrol(CChildFrame* p, int nId)
{
    return KontrolMedId<T>(*p->Visning(), nId);
}

// Types into the field as a person does and leaves it with Tab.
inline void Skriv(CChildFrame* p, int nId, const QString& strTekst)
{
    QWidget* w = Kontrol(p, nId);
    QVERIFY2(w, qPrintable(QString::number(nId)));
    w->setFocus(Qt::TabFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) e->selectAll();
    if (strTekst.isEmpty()) QTest::keyClick(w, Qt::Key_Delete);
    QTest::keyClicks(w, strTekst);
    QTest::keyClick(w, Qt::Key_Tab);
    QApplication::processEvents();
}

inline QString Tekst(CChildFrame* p, int nId)
{
    if (auto* e = Kontrol<QLineEdit>(p, nId)) return e->text();
    if (auto* c = Kontrol<QComboBox>(p, nId)) return c->currentText();
    return {};
}

// A choice made in a drop-down list as a person makes it.
inline void Vaelg(CChildFrame* p, int nId, int nIndeks)
{
    auto* c = Kontrol<QComboBox>(p, nId);
    QVERIFY(c);
    c->setFocus();
    c->setCurrentIndex(nIndeks);
    emit c->activated(nIndeks);
    QApplication::processEvents();
}

inline void Klik(CChildFrame* p, int nId)
{
    QWidget* w = Kontrol(p, nId);
    QVERIFY2(w, qPrintable(QString::number(nId)));
    QTest::mouseClick(w, Qt::LeftButton);
    QApplication::processEvents();
}

// The list's cells, one ';'-joined line per row, as kalvo-cli's csv.
inline QStringList Listen(CChildFrame* p, int nId)
{
    QStringList arr;
    auto* v = Kontrol<QTableView>(p, nId);
    if (!v || !v->model()) return arr;
    const QAbstractItemModel* m = v->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList celler;
        for (int k = 0; k < m->columnCount(); ++k) celler << m->index(r, k).data().toString();
        arr << celler.join(QLatin1Char(';'));
    }
    return arr;
}

// A person's double-click on list row r: the click that selects it, then
// the double-click.
inline void DobbeltklikRaekke(CChildFrame* p, int nId, int r)
{
    auto* v = Kontrol<QTableView>(p, nId);
    QVERIFY(v && v->model());
    const QPoint punkt = v->visualRect(v->model()->index(r, 0)).center();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, punkt);
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, punkt);
    QApplication::processEvents();
}

inline QString ListeCelle(CChildFrame* p, int nId, int r, int k)
{
    auto* v = Kontrol<QTableView>(p, nId);
    return v && v->model() ? v->model()->index(r, k).data().toString() : QString();
}

// The document as it stands, calculated by kalvo-cli; the schedule lines of
// its csv (header dropped).
inline QStringList CliRaekker(const CVeboDoc& doc, const QString& strMappe, const QStringList& arrEkstra = {})
{
#ifdef KALVO_CLI
    const QString strSti = strMappe + QStringLiteral("/cli.kv");
    std::string strFejl;
    if (!GemDokument(strSti.toStdString(), doc, strFejl)) return {QString::fromStdString(strFejl)};
    QProcess cli;
    cli.start(QStringLiteral(KALVO_CLI),
              QStringList{QStringLiteral("calc"), strSti, QStringLiteral("--format"), QStringLiteral("csv")} + arrEkstra);
    if (!cli.waitForFinished(20000)) return {QStringLiteral("kalvo-cli svarede ikke")};
    QStringList arr = QString::fromUtf8(cli.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (!arr.isEmpty()) arr.removeFirst();
    return arr;
#else
    Q_UNUSED(doc);
    Q_UNUSED(strMappe);
    Q_UNUSED(arrEkstra);
    return {QStringLiteral("kalvo-cli er ikke bygget")};
#endif
}
