// The loan and leasing reports, line by line, on the surface with fixed
// metrics (falskflade.h): every character 10 units wide, lines 22 apart,
// the printable width 1900 units from x = 100.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "falskflade.h"
#include "report/aarstabel.h"
#include "report/rapport.h"

namespace rapport_test {
namespace {

CTermin Raekke(bool bSkaev, CDato dtFra, CDato dtTil, double dRestgaeld, double dRente, double dAfdrag, double dGebyr,
               double dBidrag)
{
    CTermin t;
    t.m_bSkaev = bSkaev;
    t.m_dtFra = dtFra;
    t.m_dtTil = dtTil;
    t.m_dRestgaeld = dRestgaeld;
    t.m_dRente = dRente;
    t.m_dAfdrag = dAfdrag;
    t.m_dYdelse = dRente + dAfdrag;
    t.m_dGebyr = dGebyr;
    t.m_dBidrag = dBidrag;
    return t;
}

// A monthly annuity loan in arrears with an irregular first row, three rows
// in all, years from July to June.
CVeboDoc Annuitet()
{
    CVeboDoc doc;
    doc.m_nType = CVeboDoc::annuitet;
    doc.m_strSti = "/home/bo/Boliglån.kv";
    CAnn& a = doc.m_ann;
    a.m_strKreditor = "Nordbank";
    a.m_strDebitor = "Bo Ørsted";
    a.m_strBeskrivelse = "Boliglån";
    a.m_strAndreOplysninger = "Første linje\r\nAnden linje";
    a.m_bForud = false;
    a.m_dBeloeb = 100000;
    a.m_dRentesats = 6;
    a.m_nTermin = 1;
    a.m_nAntalTerminer = 2;
    a.m_dtStart = CDato(2007, 6, 15);
    a.m_dtFoersteTermin = CDato(2007, 7, 1);
    a.m_dBidragPromille = 0.5;
    a.m_nRegnskabsAar = 6;
    a.m_arrTerminer = {
        Raekke(true, CDato(2007, 6, 15), CDato(2007, 6, 30), 100000, 250, 0, 0, 25.5),
        Raekke(false, CDato(2007, 7, 1), CDato(2007, 7, 31), 50000, 500, 50000, 10, 50),
        Raekke(false, CDato(2007, 8, 1), CDato(2007, 8, 31), 0, 250.004, 50000, 10, 25),
    };
    return doc;
}

CRegnskabsAarArray AnnuitetsAar()
{
    CRegnskabsAar a1, a2;
    a1.m_dtFra = CDato(2006, 7, 1);
    a1.m_dtTil = CDato(2007, 6, 30);
    a1.m_dRente = 250;
    a1.m_dYdelse = 250;
    a1.m_dRestgaeld = 100000;
    a1.m_dEffektivRente = 260.4;
    a1.m_dBidrag = 25.5;
    a1.m_dAmortiseretKostpris = 100010.4;
    a1.m_dRenteOmk = 285.9;
    a2.m_dtFra = CDato(2007, 7, 1);
    a2.m_dtTil = CDato(2008, 6, 30);
    a2.m_dRente = 750.004;
    a2.m_dAfdrag = 100000;
    a2.m_dYdelse = 100750.004;
    a2.m_dEffektivRente = 739.6;
    a2.m_dBidrag = 75;
    a2.m_dRenteOmk = 814.6;
    return {a1, a2};
}

// Every page of a report as the fake surface saw it, pages separated.
std::string Sider(const std::function<void(CUdskrift&, int&, int)>& rapport, int& nSider, int nBreddeMm = 210)
{
    CFalskFlade f;
    f.m_nMmX = nBreddeMm;
    f.m_nOploesningX = 10 * nBreddeMm;
    {
        CUdskrift u(f, {});
        nSider = 1;
        rapport(u, nSider, -1);
    }
    std::string s;
    for (int k = 1; k <= nSider; ++k) {
        f.Glem();
        CUdskrift u(f, {});
        int nSide = 1;
        rapport(u, nSide, k);
        s += "side " + std::to_string(k) + "\n" + f.Side();
    }
    return s;
}

// A quarterly lease in arrears with a down payment and a residual value.
CVeboDoc Leasing()
{
    CVeboDoc doc;
    doc.m_nType = CVeboDoc::leasing;
    CLeasing& l = doc.m_leasing;
    l.m_strLessor = "Leasing A/S";
    l.m_strLessee = "Bo Ørsted";
    l.m_strBeskrivelse = "Varebil";
    l.m_strFabrikat = "Ford Transit";
    l.m_dBeloeb = 90000;
    l.m_dUdbetaling = 10000;
    l.m_dRestvaerdi = 20000;
    l.m_dRentesats = 5.5;
    l.m_nTermin = 2;
    l.m_nAntalTerminer = 3;
    l.m_bForud = false;
    l.m_nAfskrivningMaaneder = 30;
    l.m_nRegnskabsAar = 0;
    l.m_arrTerminer = {
        Raekke(false, CDato(2007, 10, 1), CDato(2007, 12, 31), 65000, 1250, 25000, 15, 0),
        Raekke(false, CDato(2008, 1, 1), CDato(2008, 3, 31), 40000, 900, 25000, 15, 0),
        Raekke(false, CDato(2008, 4, 1), CDato(2008, 6, 30), 20000, 550, 20000, 15, 0),
    };
    return doc;
}

CLeasingAarArray LeasingAar()
{
    CLeasingAar a1, a2;
    a1.m_dtFra = CDato(2007, 1, 1);
    a1.m_dtTil = CDato(2007, 12, 31);
    a1.m_dYdelse = 36250;       // the down payment and the first row
    a1.m_dAfskrivning = 8000.4;
    a1.m_dRente = 1250;
    a2.m_dtFra = CDato(2008, 1, 1);
    a2.m_dtTil = CDato(2008, 12, 31);
    a2.m_dYdelse = 46450;
    a2.m_dAfskrivning = 71999.6;
    a2.m_dRente = 1450;
    return {a1, a2};
}

// Figures checked by hand: the year table's edges are 70 + k × 228 (the
// width of "skabsår" and an eighth of the rest), the schedule's 50, 150, 250,
// then 536 + k × 286 and 110 apart for fee and contribution; each amount ends
// at its edge (x = 100 + edge − 10 × characters). Whole-krone cells round
// half up (25,50 gives 26); totals are sums of the unrounded values.
// The ÅOP: 275,50 paid 16 days after the start, 50 560,00 and 50 285,00 one
// and two months later, against 100 000 received, is 6,84 % a year.
const char* const ANNUITETSRAPPORT = R"(side 1
100: 100:Annuitetslån: Boliglån
136: 100:Gemt som: /home/bo/Boliglån.kv
169: —— 100..2000
180: 100:Långiver: 420:Nordbank
202: 100:Låntager: 420:Bo Ørsted
224: 100:Beskrivelse af annuitetslån: 420:Boliglån
246: 100:Andre oplysninger: 420:Første linje
268: 420:Anden linje
290: 100:Terminerne betales bagud.
312: 100:Lånebeløb: 100.000,00
334: 100:Løbetid: 2 terminer = 2 måneder (0 år og 2 måneder)
356: 100:Rentesats fra start: 6,00%
378: 100:Der betales i hver termin et bidrag på 0,50 promille af restgælden.
400: 100:Månedlig termin
422: 100:Effektiv rentesats: 6,17%
444: 100:ÅOP: 6,8 %
466: 100:Samlede kreditomkostninger: 1.120,50
488: 100:Samlet tilbagebetalingsbeløb: 101.120,50
510: 100:Regnskabsåret går fra 1. juli til 30. juni
554: 100:Regn- 794:Samlet 1230:Effektiv 1656:Amortiseret 1900:Rente omk.
576: 100:skabsår 348:Rente 566:Afdrag 794:ydelse 1002:Restgæld 1260:rente 1478:Bidrag 1686:kostpris 1950:i alt
603: —— 100..2000
609: 100:2006/07 368:250 616:0 824:250 1012:100.000 1280:260 1518:26 1696:100.010 1970:286
631: 100:2007/08 368:750 556:100.000 784:100.750 1072:0 1280:740 1518:75 1756:0 1970:815
658: —— 100..2000
664: 348:1.000 556:100.000 784:101.000 1260:1.000 1508:101 1950:1.101
730: 100:Låneforløb:
752: —— 100..210
763: 100:Ter- 1940:Samlet
785: 100:min 150:Fra 250:Til 556:Restgæld 872:Rente 1148:Afdrag 1434:Ydelse 1554:Gebyr 1654:Bidrag 1940:ydelse
812: —— 100..2000
818: 100:Skæv 150:15/06-07 250:30/06-07 536:100.000,00 862:250,00 1168:0,00 1434:250,00 1564:0,00 1664:25,50 1940:275,50
840: 100:1 150:01/07-07 250:31/07-07 546:50.000,00 862:500,00 1118:50.000,00 1404:50.500,00 1554:10,00 1664:50,00 1910:50.560,00
862: 100:2 150:01/08-07 250:31/08-07 596:0,00 862:250,00 1118:50.000,00 1404:50.250,00 1554:10,00 1664:25,00 1910:50.285,00
889: —— 100..2000
895: 842:1.000,00 1108:100.000,00 1394:101.000,00 1554:20,00 1654:100,50 1900:101.120,50
)";

// The loan report ends with the ÅOP proof: the 100 000 received on
// 15 June, the three payments 16 days and 1 and 2 months + 16 days later
// (the days end on 1 July 2007, whose year back has no 29 February), each
// discounted at 6,843876 %; 274,70 + 50 136,15 + 49 589,15 = 100 000,00.
const char* const AOPTABEL = R"(961: 100:ÅOP-beregning:
983: —— 100..240
994: 100:Udbetalt: lånebeløb 100.000,00
1038: 100:Dato 345:Modtaget 590:Ydelse 825:Gebyr 1000:Startgebyr 1265:Bidrag 1490:Betalt 1695:Tid i år 1830:Diskonteret værdi
1065: —— 100..2000
1071: 100:15/06-07 325:100.000,00 1765:0 1900:100.000,00
1093: 100:01/07-07 590:250,00 835:0,00 1275:25,50 1490:275,50 1715:16/365 1940:274,70
1115: 100:01/08-07 560:50.500,00 825:10,00 1275:50,00 1460:50.560,00 1645:1/12 + 16/365 1910:50.136,15
1137: 100:01/09-07 560:50.250,00 825:10,00 1275:25,00 1460:50.285,00 1645:2/12 + 16/365 1910:49.589,15
1164: —— 100..2000
1170: 100:Sum af de diskonterede betalinger: 100.000,00 = det udbetalte beløb 100.000,00
1192: 100:ÅOP: 6,8 % (regnet med 6,843876 % om året)
1236: 100:Tid i år: hele måneder talt tilbage fra betalingsdagen mod udbetalingsdagen, hver 1/12 år, og de dage,
1258: 100:der er tilbage, hver 1/365 år, eller 1/366, når året talt tilbage fra den sidste af dagene rummer 29. februar.
1280: 100:Diskonteret værdi = betalt × (1 + ÅOP)^(−tid i år). Hver værdi er vist afrundet til øre; summen er regnet
1302: 100:af de uafrundede værdier, så de viste værdier lagt sammen kan afvige fra den med et par øre.
)";

int LaanSider(const CVeboDoc& doc, const CRegnskabsAarArray& arr, std::optional<double> dRente, std::string& s)
{
    int n = 0;
    s = Sider([&](CUdskrift& u, int& nSide, int nAktuel) { SkrivLaanerapport(u, doc, arr, dRente, nSide, nAktuel); },
              n);
    return n;
}

std::string Erstat(std::string s, const std::string& strFra, const std::string& strTil)
{
    for (size_t i = s.find(strFra); i != std::string::npos; i = s.find(strFra, i + strTil.size()))
        s.replace(i, strFra.size(), strTil);
    return s;
}

TEST(Rapport, AnnuityLoanLineByLine)
{
    std::string s;
    EXPECT_EQ(LaanSider(Annuitet(), AnnuitetsAar(), 0.0617, s), 1);
    EXPECT_EQ(s, std::string(ANNUITETSRAPPORT) + AOPTABEL);
}

// The serial report differs only in its three texts (and the label column
// they set), and reads the serial loan's own accounting-year start.
TEST(Rapport, SerialLoanHasItsOwnTextsAndYearStart)
{
    CVeboDoc ann = Annuitet();
    CVeboDoc doc;
    doc.m_nType = CVeboDoc::serie;
    doc.m_strSti = ann.m_strSti;
    static_cast<CAnn&>(doc.m_ser) = ann.m_ann;
    doc.m_ser.CAnn::m_nRegnskabsAar = 0;
    doc.m_ser.m_nRegnskabsAar = 6;
    std::string s;
    LaanSider(doc, AnnuitetsAar(), 0.0617, s);
    std::string strForventet = Erstat(std::string(ANNUITETSRAPPORT) + AOPTABEL, "Annuitetslån: ", "Serielån: ");
    strForventet = Erstat(strForventet, "Beskrivelse af annuitetslån:", "Beskrivelse af serielån:");
    strForventet = Erstat(strForventet, " 420:", " 380:");   // four characters narrower
    EXPECT_EQ(s, strForventet);
}

// The events follow the rates, one line each; the rest of the report moves
// down by their lines and is otherwise the same.
TEST(Rapport, EventsAreListedUnderTheRates)
{
    CVeboDoc doc = Annuitet();
    CHaendelse fri;
    fri.m_nType = HAENDELSE_AFDRAGSFRIHED;
    fri.m_dtFra = CDato(2007, 7, 1);
    fri.m_dtTil = CDato(2007, 7, 31);
    CHaendelse ekstra;
    ekstra.m_dtFra = CDato(2007, 8, 10);
    ekstra.m_dBeloeb = 25000;
    ekstra.m_bBeholdYdelse = false;
    doc.m_ann.m_arrHaendelser = {fri, ekstra};
    std::string s;
    LaanSider(doc, AnnuitetsAar(), 0.0617, s);
    EXPECT_NE(s.find("400: 100:Månedlig termin\n422: 100:Hændelser:\n"
                     "444: 100:    01/07-07  afdragsfri til 31/07-07\n"
                     "466: 100:    10/08-07  ekstraordinært afdrag 25.000,00, behold løbetiden\n"
                     "488: 100:Effektiv rentesats: 6,17%\n"),
              std::string::npos)
        << s;
    // A serial loan names its own choice.
    doc.m_ann.m_arrHaendelser[1].m_bBeholdYdelse = true;
    CVeboDoc ser;
    ser.m_nType = CVeboDoc::serie;
    static_cast<CAnn&>(ser.m_ser) = doc.m_ann;
    LaanSider(ser, AnnuitetsAar(), 0.0617, s);
    EXPECT_NE(s.find("ekstraordinært afdrag 25.000,00, behold terminsafdraget\n"), std::string::npos) << s;
}

TEST(Rapport, LoanWithoutScheduleOrRateOrFile)
{
    CVeboDoc doc = Annuitet();
    doc.m_strSti.clear();
    doc.m_ann.m_dBidragPromille = 0;
    doc.m_ann.m_nTermin = 4;
    doc.m_ann.m_nAntalTerminer = 10;
    doc.m_ann.m_bForud = true;
    std::string s;
    LaanSider(doc, AnnuitetsAar(), std::nullopt, s);
    EXPECT_NE(s.find("100:Annuitetslån: Uden navn\n136: 100:Dokumentet er ikke gemt.\n"), std::string::npos) << s;
    EXPECT_NE(s.find("100:Terminerne betales forud.\n"), std::string::npos) << s;
    EXPECT_NE(s.find("100:Løbetid: 10 år\n"), std::string::npos) << s;
    EXPECT_NE(s.find("100:Effektiv rentesats: kunne ikke bestemmes\n"), std::string::npos) << s;
    EXPECT_EQ(s.find("bidrag på"), std::string::npos) << s;

    // No schedule: the report ends with the term frequency.
    doc.m_ann.m_arrTerminer.clear();
    LaanSider(doc, {}, std::nullopt, s);
    const std::string strSlut = "100:Årlig termin\n";
    EXPECT_EQ(s.substr(s.size() - strSlut.size()), strSlut) << s;
    EXPECT_EQ(s.find("Effektiv"), std::string::npos) << s;
}

TEST(Rapport, TermAndAccountingYearTexts)
{
    struct Tilfaelde {
        int nTermin, nAntal;
        const char* szForventet;
    };
    const Tilfaelde tabel[] = {
        {1, 18, "Løbetid: 18 terminer = 18 måneder (1 år og 6 måneder)"},
        {2, 8, "Løbetid: 8 terminer = 24 måneder (2 år)"},
        {3, 3, "Løbetid: 3 terminer = 18 måneder (1 år og 6 måneder)"},
        {4, 10, "Løbetid: 10 år"},
    };
    for (const Tilfaelde& t : tabel) {
        CVeboDoc doc = Annuitet();
        doc.m_ann.m_nTermin = t.nTermin;
        doc.m_ann.m_nAntalTerminer = t.nAntal;
        std::string s;
        LaanSider(doc, AnnuitetsAar(), 0.0617, s);
        EXPECT_NE(s.find(std::string("334: 100:") + t.szForventet + "\n"), std::string::npos) << t.szForventet;
    }
    struct Start {
        int nStart;
        const char* szTekst;
    };
    const Start arrStart[] = {{0, "1. januar til 31. december"},
                              {1, "1. februar til 31. januar"},
                              {2, "1. marts til 28. februar"},
                              {11, "1. december til 30. november"}};
    for (const Start& t : arrStart) {
        CVeboDoc doc = Annuitet();
        doc.m_ann.m_nRegnskabsAar = t.nStart;
        std::string s;
        LaanSider(doc, AnnuitetsAar(), 0.0617, s);
        EXPECT_NE(s.find(std::string("Regnskabsåret går fra ") + t.szTekst + "\n"), std::string::npos) << t.nStart;
        EXPECT_NE(s.find(t.nStart == 0 ? "100:2006 " : "100:2006/07 "), std::string::npos) << t.nStart;
    }
}

// Wide statement: edges 70 + k × 183. Year 2007: costs 8.000,4 + 1.250;
// asset 100.000 − 8.000,4; liability 100.000 − (36.250 − 1.250); deferred-tax
// basis 26.999,6, tax 22 % of it, regulation its negative. The first
// schedule row's payment holds the down payment of 10.000.
const char* const LEASINGRAPPORT = R"(side 1
100: 100:Leasing: Uden navn
136: 100:Dokumentet er ikke gemt.
169: —— 100..2000
180: 100:Lessor (leasingselskabet): 410:Leasing A/S
202: 100:Lessee (lejeren): 410:Bo Ørsted
224: 100:Betegnelse for det leasede: 410:Varebil
246: 100:Fabrikat m.v.: 410:Ford Transit
268: 100:Andre oplysninger:
290: 100:Leasingbeløb: 100.000,00
312: 100:Restværdi efter endt leasing: 20.000,00
334: 100:Løbetid: 3 terminer = 9 måneder (0 år og 9 måneder)
356: 100:Afskrivningsperiode: 2 år og 6 måneder
378: 100:Rentesats fra start: 5,50%
400: 100:Kvartalsvis termin. Terminerne betales bagud.
422: 100:Regnskabsåret går fra 1. januar til 31. december
466: 100:Regn- 273:Leasing- 782:Omkostninger 955:Forskel i om- 1188:Leasing- 1371:Leasing- 1514:Udskudt skat 1697:Udskudt skat 1910:Reguleret
488: 100:skabsår 293:ydelse 426:Afskrivning 669:Rente 852:i alt 985:kostninger 1218:aktiv 1411:gæld 1554:grundlag 1787:22% 1880:udskudt skat
515: —— 100..2000
521: 100:2007 293:36.250 486:8.000 669:1.250 852:9.250 1025:27.000 1208:92.000 1391:65.000 1574:27.000 1767:5.940 1940:-5.940
543: 100:2008 293:46.450 476:72.000 669:1.450 842:73.450 1015:-27.000 1208:20.000 1391:20.000 1624:0 1807:0 1950:5.940
570: —— 100..2000
576: 293:82.700 476:80.000 669:2.700 842:82.700 1075:0 1990:0
642: 100:Leasingforløb:
664: —— 100..240
675: 100:Ter- 1940:Samlet
697: 100:min 150:Fra 250:Til 553:Restgæld 866:Rente 1139:Afdrag 1422:Ydelse 1715:Gebyr 1940:ydelse
724: —— 100..2000
730: 100:1 150:01/10-07 250:31/12-07 543:65.000,00 836:1.250,00 1109:25.000,00 1392:36.250,00 1715:15,00 1910:36.265,00
752: 100:2 150:01/01-08 250:31/03-08 543:40.000,00 856:900,00 1109:25.000,00 1392:25.900,00 1715:15,00 1910:25.915,00
774: 100:3 150:01/04-08 250:30/06-08 543:20.000,00 856:550,00 1109:20.000,00 1392:20.550,00 1715:15,00 1910:20.565,00
801: —— 100..2000
807: 836:2.700,00 1109:70.000,00 1392:82.700,00 1715:45,00 1910:82.745,00
)";

// Narrow page (1100 units): the statement stops at the liability and the
// deferred tax gets a table of its own (edges 110 + k × 330).
const char* const SMAL_OPGOERELSE = R"(466: 100:Regn- 237:Leasing- 638:Omkostninger 775:Forskel i om- 972:Leasing- 1120:Leasing-
488: 100:skabsår 257:ydelse 354:Afskrivning 561:Rente 708:i alt 805:kostninger 1002:aktiv 1160:gæld
515: —— 100..1200
521: 100:2007 257:36.250 414:8.000 561:1.250 708:9.250 845:27.000 992:92.000 1140:65.000
543: 100:2008 257:46.450 404:72.000 561:1.450 698:73.450 835:-27.000 992:20.000 1140:20.000
570: —— 100..1200
576: 257:82.700 404:80.000 561:2.700 698:82.700 895:0
642: 420:Udskudt skat 750:Udskudt skat 1110:Reguleret
664: 100:Regnskabsår 460:grundlag 840:22% 1080:udskudt skat
691: —— 100..1200
697: 100:2007 480:27.000 820:5.940 1140:-5.940
719: 100:2008 530:0 860:0 1150:5.940
746: —— 100..1200
752: 1190:0
)";

std::string LeasingSider(const CVeboDoc& doc, const CLeasingAarArray& arr, int nBreddeMm = 210)
{
    int n = 0;
    return Sider([&](CUdskrift& u, int& nSide, int nAktuel) { SkrivLeasingrapport(u, doc, arr, STANDARD_SKATTESATS, nSide, nAktuel); }, n,
                 nBreddeMm);
}

TEST(Rapport, LeasingLineByLine)
{
    EXPECT_EQ(LeasingSider(Leasing(), LeasingAar()), LEASINGRAPPORT);
}

TEST(Rapport, NarrowPageSplitsOffTheDeferredTaxWithTheSameFigures)
{
    const std::string s = LeasingSider(Leasing(), LeasingAar(), 130);
    const size_t a = s.find("466: "), b = s.find("818: ");
    ASSERT_NE(b, std::string::npos) << s;
    EXPECT_EQ(s.substr(a, b - a), SMAL_OPGOERELSE);
    EXPECT_NE(s.find("818: 100:Leasingforløb:\n"), std::string::npos) << s;
}

TEST(Rapport, LeasingTermsAndNoSchedule)
{
    CVeboDoc doc = Leasing();
    CLeasing& l = doc.m_leasing;
    l.m_dRestvaerdi = 0;
    l.m_nAfskrivningMaaneder = 36;
    l.m_nTermin = 1;
    l.m_arrTerminer.clear();
    const std::string s = LeasingSider(doc, {});
    EXPECT_EQ(s.find("Restværdi"), std::string::npos) << s;
    EXPECT_NE(s.find("100:Afskrivningsperiode: 3 år\n"), std::string::npos) << s;
    const std::string strSlut = "100:Månedlig termin. Terminerne betales bagud.\n";
    EXPECT_EQ(s.substr(s.size() - strSlut.size()), strSlut) << s;
}

// A long schedule continues page after page: the heading and the column
// headers once, every page with text on it, none with a rule above its text.
TEST(Rapport, LongScheduleRunsOnWithoutRepeatedHeadings)
{
    CVeboDoc doc;
    doc.m_nType = CVeboDoc::annuitet;
    CAnn& a = doc.m_ann;
    a.m_dBeloeb = 1000000;
    a.m_dRentesats = 5;
    a.m_nTermin = 1;
    a.m_nRenteperiode = 4;
    a.m_nAntalTerminer = 1200;
    a.m_bForud = false;
    a.m_dtStart = CDato(2007, 1, 1);
    a.m_dtFoersteTermin = CDato(2007, 1, 1);
    ASSERT_EQ(a.BeregnAnnuitet(), Udfald::beregnet);
    ASSERT_EQ(a.m_arrTerminer.size(), 1200u);
    CRapport rapport(doc);
    CFalskFlade f;
    const int nSider = rapport.Tegn(f, {}, -1);
    EXPECT_GT(nSider, 10);
    EXPECT_TRUE(f.m_arrTekster.empty());
    int nOverskrifter = 0, nKolonner = 0, nSidsteRaekke = 0;
    for (int k = 1; k <= nSider; ++k) {
        f.Glem();
        EXPECT_EQ(rapport.Tegn(f, {}, k), nSider);
        EXPECT_FALSE(f.m_arrTekster.empty()) << "page " << k;
        int nTop = 1 << 30;
        for (const auto& t : f.m_arrTekster) {
            nTop = std::min(nTop, t.y);
            nOverskrifter += t.s == "Annuitetslån: Uden navn";
            nKolonner += t.s == "Ter-";
            nSidsteRaekke += t.s == "1200";
        }
        for (const auto& l : f.m_arrLinjer) EXPECT_GT(l.y1, nTop) << "a rule above all text on page " << k;
    }
    EXPECT_EQ(nOverskrifter, 1);
    EXPECT_EQ(nKolonner, 1);
    EXPECT_EQ(nSidsteRaekke, 1);
}

// Texts on one printed line that overlap or touch, as "y: a|b".
static std::vector<std::string> Sammenstoed(const CFalskFlade& f)
{
    std::map<int, std::vector<CFalskFlade::STekst>> linjer;
    for (const auto& t : f.m_arrTekster) linjer[t.y].push_back(t);
    std::vector<std::string> arr;
    for (auto& [y, arrT] : linjer) {
        std::sort(arrT.begin(), arrT.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
        for (size_t i = 1; i < arrT.size(); ++i)
            if (arrT[i - 1].x + 10 * CFalskFlade::Tegn(arrT[i - 1].s) >= arrT[i].x)
                arr.push_back(std::to_string(y) + ": " + arrT[i - 1].s + "|" + arrT[i].s);
    }
    return arr;
}

// Large amounts on a narrow page: the schedule's and the year tables'
// columns make room, so no two figures or header words run together.
TEST(Rapport, WideFiguresOnANarrowPageDoNotRunTogether)
{
    CVeboDoc laan;
    laan.m_nType = CVeboDoc::annuitet;
    CAnn& a = laan.m_ann;
    a.m_dBeloeb = 25000000;
    a.m_dRentesats = 7;
    a.m_nTermin = 1;
    a.m_nRenteperiode = 4;
    a.m_nAntalTerminer = 120;
    a.m_dGebyr = 125;
    a.m_dtStart = CDato(2007, 1, 1);
    a.m_dtFoersteTermin = CDato(2007, 1, 1);
    ASSERT_EQ(a.BeregnAnnuitet(), Udfald::beregnet);

    CVeboDoc leasing;
    leasing.m_nType = CVeboDoc::leasing;
    CLeasing& l = leasing.m_leasing;
    l.m_dBeloeb = 25000000;
    l.m_dUdbetaling = 2000000;
    l.m_dRestvaerdi = 5000000;
    l.m_dAktivTilSlut = 5000000;
    l.m_dRentesats = 7;
    l.m_nTermin = 1;
    l.m_nRenteperiode = 4;
    l.m_nAntalTerminer = 60;
    l.m_nAfskrivningMaaneder = 60;
    l.m_dtStart = CDato(2007, 1, 1);
    l.m_dtFoersteTermin = CDato(2007, 1, 1);
    ASSERT_EQ(l.BeregnLeasing([](double, double dForslag) { return dForslag; }), Udfald::beregnet);

    for (const CVeboDoc* pDoc : {&laan, &leasing}) {
        CRapport rapport(*pDoc);
        CFalskFlade f;
        f.m_nOploesningX = 1340;   // 134 mm: 114 characters between the margins
        f.m_nMmX = 134;
        const int nSider = rapport.Tegn(f, {}, -1);
        for (int k = 1; k <= nSider; ++k) {
            f.Glem();
            rapport.Tegn(f, {}, k);
            EXPECT_EQ(Sammenstoed(f), std::vector<std::string>{}) << "type " << pDoc->m_nType << ", page " << k;
        }
    }
}

// A loan of nRaekker monthly rows and nAar accounting years, its figures
// plain; only the lengths of the two tables matter here.
CVeboDoc LangtLaan(int nRaekker)
{
    CVeboDoc doc = Annuitet();
    CAnn& a = doc.m_ann;
    a.m_nAntalTerminer = nRaekker;
    a.m_arrTerminer.clear();
    CDato dt(2007, 1, 1);
    for (int i = 0; i < nRaekker; ++i) {
        CDato dtTil = dt;
        LaegMaanederTil(dtTil, 1);
        a.m_arrTerminer.push_back(Raekke(false, dt, dtTil - 1, 1000.0 * (nRaekker - i - 1), 10, 1000, 0, 0));
        dt = dtTil;
    }
    return doc;
}

CRegnskabsAarArray MangeAar(int nAar)
{
    CRegnskabsAarArray arr;
    for (int i = 0; i < nAar; ++i) {
        CRegnskabsAar a;
        a.m_dtFra = CDato(2007 + i, 1, 1);
        a.m_dtTil = CDato(2007 + i, 12, 31);
        a.m_dRente = 120;
        a.m_dYdelse = 12120;
        arr.push_back(a);
    }
    return arr;
}

// The first line of text on every page after the first: a totals row has
// nothing at the left margin.
std::vector<std::string> FoersteLinjer(const std::string& s)
{
    std::vector<std::string> arr;
    size_t i = s.find("side 2\n");
    while (i != std::string::npos) {
        size_t a = s.find('\n', i) + 1;
        while (a < s.size() && s.find("——", a) < s.find('\n', a)) a = s.find('\n', a) + 1;
        arr.push_back(s.substr(a, s.find('\n', a) - a));
        i = s.find("\nside ", a);
        if (i != std::string::npos) ++i;
    }
    return arr;
}

// The year table's totals row used to land alone on the next page, without
// the rows it adds up; so could the schedule's. Every length of both tables
// around a page end is tried.
TEST(Rapport, ATotalsRowNeverStandsAloneAtTheTopOfAPage)
{
    int nSiderMedTabel = 0;
    for (int nAar = 80; nAar <= 140; ++nAar) {
        std::string s;
        const int nSider = LaanSider(LangtLaan(3), MangeAar(nAar), 0.05, s);
        nSiderMedTabel += nSider > 1;
        for (const std::string& l : FoersteLinjer(s))
            EXPECT_NE(l.find(" 100:"), std::string::npos) << nAar << " years: a page begins with\n" << l;
    }
    for (int nRaekker = 90; nRaekker <= 150; ++nRaekker) {
        std::string s;
        LaanSider(LangtLaan(nRaekker), MangeAar(2), 0.05, s);
        for (const std::string& l : FoersteLinjer(s))
            EXPECT_NE(l.find(" 100:"), std::string::npos) << nRaekker << " rows: a page begins with\n" << l;
    }
    EXPECT_GT(nSiderMedTabel, 30);
}

// The schedule's heading and column names used to stay at the foot of a
// page with its rows on the next, the names even split between the pages.
// The heading goes with the names and the first row, wherever the year
// table before it ends.
TEST(Rapport, TheScheduleHeadingStaysWithItsFirstRow)
{
    for (int nAar = 40; nAar <= 140; ++nAar) {
        std::string s;
        const int nSider = LaanSider(LangtLaan(3), MangeAar(nAar), 0.05, s);
        for (int k = 1; k <= nSider; ++k) {
            const size_t a = s.find("side " + std::to_string(k) + "\n");
            const std::string side = s.substr(a, s.find("\nside ", a + 1) - a);
            if (side.find("Låneforløb:") == std::string::npos) continue;
            EXPECT_NE(side.find("Restgæld"), std::string::npos) << nAar << " years, page " << k;
            EXPECT_NE(side.find("01/01-07"), std::string::npos) << nAar << " years, page " << k;
        }
    }
}

// Amounts up to 999 999 999 999,99 need more room than a row has at the
// report's font size: the table is set in a smaller font, and no two texts
// of a line run into each other.
TEST(Rapport, FiguresTooWideForTheRowSetTheTableInASmallerFont)
{
    CVeboDoc doc = Annuitet();
    for (CTermin& t : doc.m_ann.m_arrTerminer) {
        t.m_dRestgaeld *= 9999999.9999999;
        t.m_dAfdrag *= 9999999.9999999;
        t.m_dRente *= 99999999;
        t.m_dYdelse = t.m_dAfdrag + t.m_dRente;
        t.m_dGebyr = 999999999999.99;
        t.m_dBidrag = 999999999999.99;
    }
    CRegnskabsAarArray arrAar = AnnuitetsAar();
    for (CRegnskabsAar& a : arrAar) {
        a.m_dRente = a.m_dAfdrag = a.m_dYdelse = a.m_dRestgaeld = a.m_dEffektivRente = a.m_dBidrag =
            a.m_dAmortiseretKostpris = a.m_dRenteOmk = 999999999999.99;
    }
    CFalskFlade f;
    f.m_nMmX = 130;     // a narrow page: 1100 units to write on
    f.m_nOploesningX = 1300;
    CUdskrift u(f, {});
    int nSide = 1;
    SkrivLaanerapport(u, doc, arrAar, 0.05, nSide, 1);
    u.AfslutUdskrift();
    bool bMindre = false;
    for (const std::string& e : f.m_arrSkrifter) bMindre = bMindre || (e.rfind("opret Arial ", 0) == 0 && e != "opret Arial 12");
    EXPECT_TRUE(bMindre);
    EXPECT_EQ(f.m_arrSkrifter.back(), "genskab");
    EXPECT_EQ(f.m_nPunkter, 12) << "the report's size is put back after each table";
    std::map<int, std::vector<const CFalskFlade::STekst*>> linjer;
    for (const auto& t : f.m_arrTekster) linjer[t.y].push_back(&t);
    for (auto& [y, arr] : linjer) {
        std::sort(arr.begin(), arr.end(), [](auto* a, auto* b) { return a->x < b->x; });
        for (size_t i = 1; i < arr.size(); ++i)
            EXPECT_LT(arr[i - 1]->x + arr[i - 1]->w, arr[i]->x)
                << "y " << y << ": \"" << arr[i - 1]->s << "\" runs into \"" << arr[i]->s << "\"";
    }
}

} // namespace
} // namespace rapport_test
