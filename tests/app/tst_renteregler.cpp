// What the serial and leasing forms recalculate after a change of the rate
// timeline. The rules run on the model; the questions are answered here.

#include <QtTest>
#include <cmath>

#include "terminfixtur.h"
#include "views/leasingregler.h"
#include "views/serregler.h"

namespace {

// Adds a rate change to the model as the editor does, before any existing
// change of the same date.
void NyRente(CBeregning& m, CDato dt, double dSats)
{
    auto it = m.m_arrRenter.begin();
    while (it != m.m_arrRenter.end() && it->m_dtGyldigFra < dt) ++it;
    CRente r;
    r.m_dtGyldigFra = dt;
    r.m_dRentesats = dSats;
    m.m_arrRenter.insert(it, r);
}

// Counts the questions and answers them as told.
struct SSpoergsmaal {
    bool m_bFremover = true;
    bool m_bJa = true;
    int m_nFremover = 0;
    int m_nJaNej = 0;

    FremoverSpoergsmaal Fremover()
    {
        return [this] {
            ++m_nFremover;
            return m_bFremover;
        };
    }
    JaNejSpoergsmaal JaNej()
    {
        return [this](const std::string&, const std::string&) {
            ++m_nJaNej;
            return m_bJa;
        };
    }
};

// A lease whose fit to the residual value is visible: 36 monthly terms in
// arrears, 300000 kr. with 20000 kr. down, 6 % a year, residual 100000.
CLeasing Leasing36()
{
    CLeasing m;
    SaetReferencelaan(m, false);
    m.m_nAntalTerminer = 36;
    m.SaetLeasingbeloeb(300000);
    m.VaelgBagudbetalt();
    m.SaetUdbetaling(20000, 300000);
    m.m_dRestvaerdi = 100000;
    m.m_dYdelse = 0;
    m.BeregnLeasing({});
    return m;
}

} // namespace

class TestRenteregler : public QObject {
    Q_OBJECT
private slots:
    // The serial rule recalculates the rows that start on or after the
    // change, keeps every principal, and asks nothing.
    void serie_data()
    {
        QTest::addColumn<int>("nAar");
        QTest::addColumn<int>("nMaaned");
        QTest::addColumn<int>("nDag");
        QTest::addColumn<int>("nFoersteAendrede");     // −1: nothing recalculated

        QTest::newRow("before the loan") << 2006 << 12 << 31 << -1;
        QTest::newRow("on the first day") << 2007 << 1 << 1 << 0;
        QTest::newRow("inside row 3") << 2007 << 4 << 15 << 4;
        QTest::newRow("on the start of row 6") << 2007 << 7 << 1 << 6;
        QTest::newRow("inside the last row") << 2007 << 12 << 10 << -1;
        QTest::newRow("after the loan") << 2008 << 3 << 1 << -1;
    }
    void serie()
    {
        QFETCH(int, nAar);
        QFETCH(int, nMaaned);
        QFETCH(int, nDag);
        QFETCH(int, nFoersteAendrede);
        CSer m = Serielaan();
        const std::vector<CTermin> arrFoer = m.m_arrTerminer;
        const CDato dt(nAar, nMaaned, nDag);
        NyRente(m, dt, 12);

        QCOMPARE(GenberegnSerieFraDato(m, dt), nFoersteAendrede >= 0);
        QCOMPARE(m.m_arrTerminer.size(), arrFoer.size());
        for (std::size_t i = 0; i < arrFoer.size(); ++i) {
            const CTermin& t = m.m_arrTerminer[i];
            QCOMPARE(t.m_dAfdrag, arrFoer[i].m_dAfdrag);
            const bool bAendret = nFoersteAendrede >= 0 && static_cast<int>(i) >= nFoersteAendrede;
            // Twice the rate on the same debt: twice the interest.
            if (bAendret) QVERIFY2(std::fabs(t.m_dRente - 2 * arrFoer[i].m_dRente) < 1e-6, qPrintable(QString::number(i)));
            else QCOMPARE(t.m_dRente, arrFoer[i].m_dRente);
        }
    }

    void serie_tom()
    {
        CSer m;
        QVERIFY(!GenberegnSerieFraDato(m, CDato(2007, 1, 1)));
    }

    // The leasing rule: the payments from then on, or the length, and the
    // residual value met again either way.
    void leasing_fremover()
    {
        CLeasing m = Leasing36();
        QVERIFY(std::fabs(m.m_arrTerminer.back().m_dRestgaeld - 100000) < 1);
        const double dYdelse = m.m_dYdelse;
        NyRente(m, CDato(2008, 1, 1), 9);
        SSpoergsmaal s;
        const int b = GenberegnLeasingFraDato(m, CDato(2008, 1, 1), s.Fremover(), s.JaNej());
        QCOMPARE(b, 12);    // the row ending on 31 January 2008
        QCOMPARE(s.m_nFremover, 1);
        QCOMPARE(s.m_nJaNej, 0);    // the fit meets the residual value: no question
        QCOMPARE(m.m_arrTerminer.size(), std::size_t(36));
        QCOMPARE(m.m_arrTerminer[11].m_dYdelse, dYdelse);
        QVERIFY(m.m_arrTerminer[13].m_dYdelse > dYdelse + 1);
        QVERIFY(std::fabs(m.m_arrTerminer.back().m_dRestgaeld - 100000) < 1);
    }

    void leasing_loebetid()
    {
        CLeasing m = Leasing36();
        const double dYdelse = m.m_dYdelse;
        NyRente(m, CDato(2008, 1, 1), 9);
        SSpoergsmaal s;
        s.m_bFremover = false;
        s.m_bJa = false;
        const int b = GenberegnLeasingFraDato(m, CDato(2008, 1, 1), s.Fremover(), s.JaNej());
        QCOMPARE(b, 12);
        // The payments stay; a higher rate needs more rows.
        QVERIFY(m.m_arrTerminer.size() > std::size_t(36));
        QCOMPARE(m.m_arrTerminer[20].m_dYdelse, dYdelse);
        // A whole number of rows seldom lands on the residual value: the
        // question comes and No leaves the rows as the re-fit left them.
        const double dRest = m.m_arrTerminer.back().m_dRestgaeld;
        QCOMPARE(s.m_nJaNej, std::fabs(dRest - 100000) > 1 ? 1 : 0);
    }

    void leasing_loebetid_ja()
    {
        CLeasing m = Leasing36();
        NyRente(m, CDato(2008, 1, 1), 9);
        SSpoergsmaal s;
        s.m_bFremover = false;
        GenberegnLeasingFraDato(m, CDato(2008, 1, 1), s.Fremover(), s.JaNej());
        QVERIFY(std::fabs(m.m_arrTerminer.back().m_dRestgaeld - 100000) < 1);
    }

    // Before the lease, after it, or with no schedule: nothing moves and
    // nothing is asked.
    void leasing_udenfor_data()
    {
        QTest::addColumn<bool>("bTom");
        QTest::addColumn<int>("nAar");
        QTest::addColumn<int>("nMaaned");
        QTest::addColumn<int>("nDag");
        QTest::newRow("before the first row") << false << 2006 << 12 << 31;
        QTest::newRow("after the last row") << false << 2010 << 1 << 1;
        QTest::newRow("no schedule") << true << 2007 << 6 << 1;
    }
    void leasing_udenfor()
    {
        QFETCH(bool, bTom);
        QFETCH(int, nAar);
        QFETCH(int, nMaaned);
        QFETCH(int, nDag);
        CLeasing m = Leasing36();
        if (bTom) m.m_arrTerminer.clear();
        const std::vector<CTermin> arrFoer = m.m_arrTerminer;
        NyRente(m, CDato(nAar, nMaaned, nDag), 9);
        SSpoergsmaal s;
        QCOMPARE(GenberegnLeasingFraDato(m, CDato(nAar, nMaaned, nDag), s.Fremover(), s.JaNej()), -1);
        QCOMPARE(s.m_nFremover + s.m_nJaNej, 0);
        QVERIFY(m.m_arrTerminer == arrFoer);
    }
};

QTEST_MAIN(TestRenteregler)
#include "tst_renteregler.moc"
