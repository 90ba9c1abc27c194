// The .kv document file: one model record (the live kind) with its rate
// changes and schedule rows, in the archive encoding of arkiv.h.
// Longer than 500 lines on purpose: each record's writer and reader stand
// side by side in this one file, so a member added to one is seen beside
// the other; the byte order of a record is read in one place.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "doc/arkiv.h"
#include "doc/dokumentfil.h"
#include "doc/graenser.h"

namespace {

// Record versions this program writes; older ones are read with defaults
// for what they lack.
constexpr int LEASING_VERSION = 3;
constexpr int ANN_VERSION = 2;
constexpr int SER_VERSION = 2;
constexpr int RENTE_VERSION = 1;
constexpr int TERMIN_VERSION = 1;

const std::string KLASSE_RENTE = "CRente";
const std::string KLASSE_TERMIN = "CTermin";
// A loan's events are objects of their own class in the rate-change list,
// after the rate changes. A reader that knows only rate changes meets a
// class it does not know there and refuses the file instead of opening the
// loan without its events; a document without events has none and is
// written exactly as before.
const std::string KLASSE_HAENDELSE = "CHaendelse";
constexpr int HAENDELSE_VERSION = 1;
// A loan's price data (bond price, costs, proceeds asked for) are one object
// of their own class at the end of the same list, in the same manner: a
// loan without them is written exactly as before.
const std::string KLASSE_KURS = "CKurs";
constexpr int KURS_VERSION = 1;
// An annuity loan's chosen follow-up of a rate change is one object of its
// own class after those, in the same manner: a loan without the choice is
// written exactly as before.
const std::string KLASSE_RENTEVALG = "CRentevalg";
constexpr int RENTEVALG_VERSION = 1;

// The other serialisable classes: known names, but never an element of a list.
bool ErModelklasse(const std::string& s)
{
    return s == "CAnn" || s == "CSer" || s == "CLeasing" || s == KLASSE_HAENDELSE || s == KLASSE_KURS
           || s == KLASSE_RENTEVALG;
}

// Smallest elements in the file, so that a count is checked against the
// bytes left before anything is allocated. A back-reference is 2 bytes; a new
// object its 2-byte tag and its record.
constexpr size_t MINDSTE_HENVISNING = 2;
constexpr size_t MindsteNyeObjekt(const CRente*) { return 2 + 4 + 12 + 8; }
constexpr size_t MindsteNyeObjekt(const CHaendelse*) { return 2 + 4 + 4 + 12 + 12 + 8 + 1; }
constexpr size_t MindsteNyeObjekt(const CTermin*) { return 2 + 4 + 12 + 12 + 4 + 6 * 8 + 1; }

// ---------------------------------------------------------------- writing

void SkrivTal(CArkivSkriver& ar, double d, const std::string& strFelt)
{
    // A file with nan or inf would show them when opened; the model never
    // holds them, so one that does is a fault to report, not to store.
    if (!std::isfinite(d))
        throw CArkivFejl("Feltet \"" + strFelt + "\" indeholder et tal, der ikke kan gemmes.");
    ar.SkrivDouble(d);
}

void SkrivDato(CArkivSkriver& ar, const CDato& dt, const std::string& strFelt)
{
    if (!std::isfinite(dt.Dag()))
        throw CArkivFejl("Feltet \"" + strFelt + "\" indeholder en dato, der ikke kan gemmes.");
    ar.SkrivDato(dt);
}

void SkrivRente(CArkivSkriver& ar, const CRente& r, size_t nr)
{
    std::string strHvor = " (renteændring " + std::to_string(nr) + ")";
    ar.SkrivInt(RENTE_VERSION);
    SkrivDato(ar, r.m_dtGyldigFra, "Gyldig fra" + strHvor);
    SkrivTal(ar, r.m_dRentesats, "Rentesats" + strHvor);
}

void SkrivHaendelse(CArkivSkriver& ar, const CHaendelse& h, size_t nr)
{
    std::string strHvor = " (hændelse " + std::to_string(nr) + ")";
    ar.SkrivInt(HAENDELSE_VERSION);
    ar.SkrivInt(h.m_nType);
    SkrivDato(ar, h.m_dtFra, "Fra" + strHvor);
    // An extra repayment has one day: its "til" is its day.
    SkrivDato(ar, h.m_nType == HAENDELSE_AFDRAGSFRIHED ? h.m_dtTil : h.m_dtFra, "Til" + strHvor);
    SkrivTal(ar, h.m_dBeloeb, "Beløb" + strHvor);
    ar.SkrivBool(h.m_bBeholdYdelse);
}

void SkrivKurs(CArkivSkriver& ar, const CKurs& k)
{
    ar.SkrivInt(KURS_VERSION);
    SkrivTal(ar, k.m_dKurs, "Kurs");
    SkrivTal(ar, k.m_dKursskaering, "Kursskæring");
    SkrivTal(ar, k.m_dKurtage, "Kurtage i %");
    SkrivTal(ar, k.m_dEtableringsgebyr, "Etableringsgebyr");
    SkrivTal(ar, k.m_dTinglysning, "Tinglysning");
    SkrivTal(ar, k.m_dProvenu, "Ønsket provenu");
}

void SkrivTermin(CArkivSkriver& ar, const CTermin& t, size_t nr)
{
    std::string strHvor = " (termin " + std::to_string(nr) + ")";
    ar.SkrivInt(TERMIN_VERSION);
    SkrivDato(ar, t.m_dtFra, "Fra" + strHvor);
    SkrivDato(ar, t.m_dtTil, "Til" + strHvor);
    ar.SkrivBool(t.m_bSkaev);
    SkrivTal(ar, t.m_dAfdrag, "Afdrag" + strHvor);
    SkrivTal(ar, t.m_dRente, "Rente" + strHvor);
    SkrivTal(ar, t.m_dRestgaeld, "Restgæld" + strHvor);
    SkrivTal(ar, t.m_dBidrag, "Bidrag" + strHvor);
    SkrivTal(ar, t.m_dGebyr, "Gebyr" + strHvor);
    // The payment comes after the other amounts, not in member order.
    SkrivTal(ar, t.m_dYdelse, "Ydelse" + strHvor);
    ar.SkrivTekst(t.m_strInformation, "Information" + strHvor);
}

// Rate changes first, then rows; one index table for both, so the row class
// index depends on how many rate changes came before.
void SkrivLister(CArkivSkriver& ar, const CBeregning& m, const CKurs* pKurs = nullptr,
                 int nRentevalg = RENTEAENDRING_IKKE_VALGT)
{
    if (pKurs && !pKurs->ErAngivet()) pKurs = nullptr;
    const bool bRentevalg = nRentevalg == RENTEAENDRING_YDELSE || nRentevalg == RENTEAENDRING_LOEBETID;
    ar.SkrivAntal(static_cast<uint32_t>(m.m_arrRenter.size() + m.m_arrHaendelser.size() + (pKurs ? 1 : 0)
                                        + (bRentevalg ? 1 : 0)));
    for (size_t i = 0; i < m.m_arrRenter.size(); ++i) {
        ar.SkrivNytObjekt(KLASSE_RENTE);
        SkrivRente(ar, m.m_arrRenter[i], i + 1);
    }
    for (size_t i = 0; i < m.m_arrHaendelser.size(); ++i) {
        ar.SkrivNytObjekt(KLASSE_HAENDELSE);
        SkrivHaendelse(ar, m.m_arrHaendelser[i], i + 1);
    }
    if (pKurs) {
        ar.SkrivNytObjekt(KLASSE_KURS);
        SkrivKurs(ar, *pKurs);
    }
    if (bRentevalg) {
        ar.SkrivNytObjekt(KLASSE_RENTEVALG);
        ar.SkrivInt(RENTEVALG_VERSION);
        ar.SkrivInt(nRentevalg);
    }
    ar.SkrivAntal(static_cast<uint32_t>(m.m_arrTerminer.size()));
    for (size_t i = 0; i < m.m_arrTerminer.size(); ++i) {
        ar.SkrivNytObjekt(KLASSE_TERMIN);
        SkrivTermin(ar, m.m_arrTerminer[i], i + 1);
    }
}

// Fields 3..13 of the two loan records: the serial record has no payment.
void SkrivLaanHoved(CArkivSkriver& ar, const CAnn& m, bool bYdelse)
{
    ar.SkrivTekst(m.m_strBeskrivelse, "Beskrivelse af lån");
    SkrivTal(ar, m.m_dBeloeb, "Beløb");
    SkrivTal(ar, m.m_dRentesats, "Rentesats i %");
    if (bYdelse) SkrivTal(ar, m.m_dYdelse, "Terminsydelse");
    SkrivTal(ar, m.m_dGebyr, "Gebyr pr. termin");
    SkrivTal(ar, m.m_dStartgebyr, "Startgebyr");
    ar.SkrivInt(m.m_nRenteperiode);
    ar.SkrivInt(m.m_nTermin);
    ar.SkrivInt(m.m_nAntalTerminer);
    SkrivDato(ar, m.m_dtStart, "Lånets startdato");
    SkrivDato(ar, m.m_dtFoersteTermin, "Dato for første termin");
    ar.SkrivBool(m.m_bForud);
    ar.SkrivTekst(m.m_strKreditor, "Långiver");
    ar.SkrivTekst(m.m_strDebitor, "Låntager");
    ar.SkrivTekst(m.m_strAndreOplysninger, "Andre oplysninger");
    SkrivTal(ar, m.m_dBidragPromille, "Bidrag i promille af restgæld");
}

void SkrivAnn(CArkivSkriver& ar, const CAnn& m)
{
    ar.SkrivInt(CVeboDoc::annuitet);
    ar.SkrivInt(ANN_VERSION);
    SkrivLaanHoved(ar, m, true);
    SkrivLister(ar, m, &m.m_kurs, m.m_nRenteaendring);
    ar.SkrivInt(m.m_nRegnskabsAar);
    SkrivTal(ar, m.m_dKurstab, "Kurstab + omkostninger");
}

void SkrivSer(CArkivSkriver& ar, const CSer& m)
{
    ar.SkrivInt(CVeboDoc::serie);
    ar.SkrivInt(SER_VERSION);
    SkrivLaanHoved(ar, m, false);
    SkrivTal(ar, m.m_dTerminsafdrag, "Terminsafdrag");
    SkrivLister(ar, m, &m.m_kurs);
    // The serial model's own accounting year and price loss, not CAnn's.
    ar.SkrivInt(m.CSer::m_nRegnskabsAar);
    SkrivTal(ar, m.CSer::m_dKurstab, "Kurstab + omkostninger");
}

void SkrivLeasing(CArkivSkriver& ar, const CLeasing& m)
{
    ar.SkrivInt(CVeboDoc::leasing);
    ar.SkrivInt(LEASING_VERSION);
    ar.SkrivTekst(m.m_strBeskrivelse, "Betegnelse for det leasede");
    SkrivTal(ar, m.m_dBeloeb, "Beløb");
    SkrivTal(ar, m.m_dRentesats, "Rentesats i %");
    SkrivTal(ar, m.m_dYdelse, "Ydelse");
    SkrivTal(ar, m.m_dGebyr, "Gebyr pr. termin");
    SkrivTal(ar, m.m_dStartgebyr, "Startgebyr");
    ar.SkrivInt(m.m_nRenteperiode);
    ar.SkrivInt(m.m_nTermin);
    ar.SkrivInt(m.m_nAntalTerminer);
    SkrivDato(ar, m.m_dtStart, "Startdato");
    SkrivDato(ar, m.m_dtFoersteTermin, "Dato for første termin");
    ar.SkrivBool(m.m_bForud);
    ar.SkrivInt(m.m_nAfskrivningMaaneder);
    ar.SkrivTekst(m.m_strLessor, "Lessor (leasingselskabet)");
    ar.SkrivTekst(m.m_strLessee, "Lessee (lejeren)");
    ar.SkrivTekst(m.m_strFabrikat, "Fabrikat m.v.");
    ar.SkrivTekst(m.m_strAndreOplysninger, "Andre oplysninger");
    ar.SkrivInt(m.m_nRegnskabsAar);
    SkrivLister(ar, m);
    SkrivTal(ar, m.m_dRestvaerdi, "Restværdi");
    SkrivTal(ar, m.m_dUdbetaling, "Udbetaling");
    SkrivTal(ar, m.m_dAktivTilSlut, "Aktivets værdi til slut");
}

// ---------------------------------------------------------------- reading

double LaesTal(CArkivLaeser& ar)
{
    double d = ar.LaesDouble();
    if (!std::isfinite(d)) ar.Fejl("et tal, der ikke er endeligt");
    return d;
}

CDato LaesDato(CArkivLaeser& ar)
{
    CDato dt = ar.LaesDato();
    if (!std::isfinite(dt.Dag())) ar.Fejl("en dato, der ikke er endelig");
    return dt;
}

void LaesRecord(CArkivLaeser& ar, CRente& r)
{
    int nVersion = ar.LaesInt();
    // The bytes after a record of unknown length no longer line up.
    if (nVersion != RENTE_VERSION) ar.Fejl("en renteændring af ukendt version " + std::to_string(nVersion));
    r.m_dtGyldigFra = LaesDato(ar);
    r.m_dRentesats = LaesTal(ar);
}

void LaesRecord(CArkivLaeser& ar, CHaendelse& h)
{
    int nVersion = ar.LaesInt();
    if (nVersion != HAENDELSE_VERSION) ar.Fejl("en hændelse af ukendt version " + std::to_string(nVersion));
    h.m_nType = ar.LaesInt();
    if (h.m_nType != HAENDELSE_EKSTRA_AFDRAG && h.m_nType != HAENDELSE_AFDRAGSFRIHED)
        ar.Fejl("en hændelse af ukendt art " + std::to_string(h.m_nType));
    h.m_dtFra = LaesDato(ar);
    h.m_dtTil = LaesDato(ar);
    h.m_dBeloeb = LaesTal(ar);
    h.m_bBeholdYdelse = ar.LaesBool();
}

void LaesRecord(CArkivLaeser& ar, CKurs& k)
{
    int nVersion = ar.LaesInt();
    if (nVersion != KURS_VERSION) ar.Fejl("kursoplysninger af ukendt version " + std::to_string(nVersion));
    k.m_dKurs = LaesTal(ar);
    k.m_dKursskaering = LaesTal(ar);
    k.m_dKurtage = LaesTal(ar);
    k.m_dEtableringsgebyr = LaesTal(ar);
    k.m_dTinglysning = LaesTal(ar);
    k.m_dProvenu = LaesTal(ar);
}

void LaesRecord(CArkivLaeser& ar, CTermin& t)
{
    int nVersion = ar.LaesInt();
    if (nVersion != TERMIN_VERSION) ar.Fejl("en termin af ukendt version " + std::to_string(nVersion));
    t.m_dtFra = LaesDato(ar);
    t.m_dtTil = LaesDato(ar);
    t.m_bSkaev = ar.LaesBool();
    t.m_dAfdrag = LaesTal(ar);
    t.m_dRente = LaesTal(ar);
    t.m_dRestgaeld = LaesTal(ar);
    t.m_dBidrag = LaesTal(ar);
    t.m_dGebyr = LaesTal(ar);
    t.m_dYdelse = LaesTal(ar);
    t.m_strInformation = ar.LaesTekst();
}

size_t Fylde(const CRente&) { return sizeof(CRente); }
size_t Fylde(const CHaendelse&) { return sizeof(CHaendelse); }
size_t Fylde(const CTermin& t) { return sizeof(CTermin) + t.m_strInformation.size(); }

// Reads an owned list. Every element is a new object of strKlasse or a
// reference to one read before. A back-reference costs 2 bytes in the file
// but a whole copy here, so the copies share a budget of the input's size;
// without it a small file could ask for gigabytes.
// A list longer than a document may hold; the file is whole, just too big.
struct CGraenseFejl {
    std::string m_strBesked;
};

// The objects of a second class a list may hold beside its own (the events
// in a loan's rate-change list), with their own limit.
template <class U>
struct CAndenKlasse {
    const std::string* pKlasse = nullptr;
    std::vector<U>* pArr = nullptr;
    size_t nMaks = 0;
    const char* strListe = "";
};

// Element data of the second class are marked so that a back-reference
// finds its own vector.
constexpr uint64_t ANDEN_KLASSE_BIT = uint64_t{1} << 40;

// pKurs: the list may end with one object of the loan's price data;
// pRentevalg: and one of its rate-change follow-up.
template <class T, class U = CHaendelse>
void LaesListe(CArkivLaeser& ar, std::vector<T>& arr, const std::string& strKlasse, const char* strListe,
               size_t nMaks, size_t& nKopiBudget, CAndenKlasse<U> anden = {}, CKurs* pKurs = nullptr,
               int* pRentevalg = nullptr)
{
    uint32_t n = ar.LaesAntal(MINDSTE_HENVISNING);
    if (n > nMaks + anden.nMaks + (pKurs ? 1 : 0) + (pRentevalg ? 1 : 0))
        throw CGraenseFejl{ForMangeBesked(strListe, n, nMaks)};
    bool bKurs = false;
    bool bRentevalg = false;
    arr.clear();
    if (anden.pArr) anden.pArr->clear();
    // Exact for a file of new objects, the only kind a writer makes; room for
    // back-references beyond it grows as they come, within their budget.
    arr.reserve(std::min<size_t>(n, ar.Rest() / MindsteNyeObjekt(static_cast<T*>(nullptr))));
    for (uint32_t i = 0; i < n; ++i) {
        CArkivLaeser::CHenvisning h = ar.LaesHenvisning();
        if (h.art == CArkivLaeser::CHenvisning::nul)
            ar.Fejl(std::string("et tomt element i listen over ") + strListe);
        if (pKurs && h.strKlasse == KLASSE_KURS) {
            // One loan has one set of price data, never a copy.
            if (bKurs || h.art != CArkivLaeser::CHenvisning::nyt)
                ar.Fejl(std::string("mere end én gang kursoplysninger i listen over ") + strListe);
            bKurs = true;
            ar.SaetData(h.nIndeks, ANDEN_KLASSE_BIT);
            LaesRecord(ar, *pKurs);
            continue;
        }
        if (pRentevalg && h.strKlasse == KLASSE_RENTEVALG) {
            if (bRentevalg || h.art != CArkivLaeser::CHenvisning::nyt)
                ar.Fejl(std::string("mere end ét valg ved renteændringer i listen over ") + strListe);
            bRentevalg = true;
            ar.SaetData(h.nIndeks, ANDEN_KLASSE_BIT);
            const int nVersion = ar.LaesInt();
            if (nVersion != RENTEVALG_VERSION)
                ar.Fejl("et valg ved renteændringer af ukendt version " + std::to_string(nVersion));
            const int nValg = ar.LaesInt();
            if (nValg != RENTEAENDRING_YDELSE && nValg != RENTEAENDRING_LOEBETID)
                ar.Fejl("et ukendt valg ved renteændringer (" + std::to_string(nValg) + ")");
            *pRentevalg = nValg;
            continue;
        }
        if (anden.pKlasse && h.strKlasse == *anden.pKlasse) {
            std::vector<U>& arrAnden = *anden.pArr;
            if (arrAnden.size() >= anden.nMaks)
                throw CGraenseFejl{ForMangeBesked(anden.strListe, anden.nMaks + 1, anden.nMaks)};
            if (h.art == CArkivLaeser::CHenvisning::nyt) {
                ar.SaetData(h.nIndeks, ANDEN_KLASSE_BIT | arrAnden.size());
                U ny;
                LaesRecord(ar, ny);
                arrAnden.push_back(std::move(ny));
            } else {
                const uint64_t nData = ar.Data(h.nIndeks);
                if (!(nData & ANDEN_KLASSE_BIT)) ar.Fejl(std::string("en forkert henvisning i listen over ") + strListe);
                const U tidligere = arrAnden.at(nData & ~ANDEN_KLASSE_BIT);
                if (Fylde(tidligere) > nKopiBudget) ar.Fejl(std::string("for mange gentagelser i listen over ") + strListe);
                nKopiBudget -= Fylde(tidligere);
                arrAnden.push_back(tidligere);
            }
            continue;
        }
        if (h.strKlasse != strKlasse) {
            if (h.strKlasse == KLASSE_RENTE || h.strKlasse == KLASSE_TERMIN || ErModelklasse(h.strKlasse))
                ar.Fejl("et objekt af klassen " + h.strKlasse + " i listen over " + strListe);
            ar.Fejl("den ukendte klasse \"" + h.strKlasse + "\"");
        }
        if (h.art == CArkivLaeser::CHenvisning::nyt) {
            ar.SaetData(h.nIndeks, arr.size());
            T ny;
            LaesRecord(ar, ny);
            arr.push_back(std::move(ny));
        } else {
            // Objects of one class only ever sit in one list of the record.
            if (ar.Data(h.nIndeks) & ANDEN_KLASSE_BIT) ar.Fejl(std::string("en forkert henvisning i listen over ") + strListe);
            const T& tidligere = arr.at(ar.Data(h.nIndeks));
            size_t nFylde = Fylde(tidligere);
            if (nFylde > nKopiBudget) ar.Fejl(std::string("for mange gentagelser i listen over ") + strListe);
            nKopiBudget -= nFylde;
            arr.push_back(tidligere);
        }
    }
    // A list that may hold a second class counts its own elements apart.
    if (arr.size() > nMaks) throw CGraenseFejl{ForMangeBesked(strListe, arr.size(), nMaks)};
}

struct CLaesning {
    CArkivLaeser& ar;
    size_t nKopiBudget;

    // bHaendelser: a loan, whose rate-change list may hold its events;
    // pKurs: and its price data.
    // pRentevalg: and its rate-change follow-up.
    void Lister(CBeregning& m, bool bHaendelser, CKurs* pKurs = nullptr, int* pRentevalg = nullptr)
    {
        CAndenKlasse<CHaendelse> haendelser;
        if (bHaendelser) haendelser = {&KLASSE_HAENDELSE, &m.m_arrHaendelser, MAKS_HAENDELSER, "hændelser"};
        LaesListe(ar, m.m_arrRenter, KLASSE_RENTE, "renteændringer", MAKS_RENTEAENDRINGER, nKopiBudget, haendelser,
                  pKurs, pRentevalg);
        OrdnRenter(m.m_arrRenter);
        OrdnHaendelser(m.m_arrHaendelser);
        LaesListe(ar, m.m_arrTerminer, KLASSE_TERMIN, "terminer", MAKS_RAEKKER, nKopiBudget);
    }

    [[noreturn]] void UkendtVersion(const char* strArt, int nVersion)
    {
        ar.Fejl(std::string(strArt) + " af ukendt version " + std::to_string(nVersion));
    }

    void LaanHoved(CAnn& m, bool bYdelse)
    {
        m.m_strBeskrivelse = ar.LaesTekst();
        m.m_dBeloeb = LaesTal(ar);
        m.m_dRentesats = LaesTal(ar);
        if (bYdelse) m.m_dYdelse = LaesTal(ar);
        m.m_dGebyr = LaesTal(ar);
        m.m_dStartgebyr = LaesTal(ar);
        m.m_nRenteperiode = ar.LaesInt();
        m.m_nTermin = ar.LaesInt();
        m.m_nAntalTerminer = ar.LaesInt();
        m.m_dtStart = LaesDato(ar);
        m.m_dtFoersteTermin = LaesDato(ar);
        m.m_bForud = ar.LaesBool();
        m.m_strKreditor = ar.LaesTekst();
        m.m_strDebitor = ar.LaesTekst();
        m.m_strAndreOplysninger = ar.LaesTekst();
        m.m_dBidragPromille = LaesTal(ar);
    }

    // From field 2: the document has read the type code. A version this
    // program does not know is refused: opened as an empty document it
    // would be saved over the person's file.
    void Ann(CAnn& m)
    {
        int nVersion = ar.LaesInt();
        if (nVersion != 1 && nVersion != 2) UkendtVersion("et annuitetslån", nVersion);
        LaanHoved(m, true);
        Lister(m, true, &m.m_kurs, &m.m_nRenteaendring);
        if (nVersion >= 2) {
            m.m_nRegnskabsAar = ar.LaesInt();
            m.m_dKurstab = LaesTal(ar);
        }
    }

    void Ser(CSer& m)
    {
        int nVersion = ar.LaesInt();
        if (nVersion != 1 && nVersion != 2) UkendtVersion("et serielån", nVersion);
        LaanHoved(m, false);
        m.m_dTerminsafdrag = LaesTal(ar);
        Lister(m, true, &m.m_kurs);
        if (nVersion >= 2) {
            m.CSer::m_nRegnskabsAar = ar.LaesInt();
            m.CSer::m_dKurstab = LaesTal(ar);
        }
    }

    void Leasing(CLeasing& m)
    {
        int nVersion = ar.LaesInt();
        if (nVersion < 1 || nVersion > 3) UkendtVersion("en leasingaftale", nVersion);
        m.m_strBeskrivelse = ar.LaesTekst();
        m.m_dBeloeb = LaesTal(ar);
        m.m_dRentesats = LaesTal(ar);
        m.m_dYdelse = LaesTal(ar);
        m.m_dGebyr = LaesTal(ar);
        m.m_dStartgebyr = LaesTal(ar);
        m.m_nRenteperiode = ar.LaesInt();
        m.m_nTermin = ar.LaesInt();
        m.m_nAntalTerminer = ar.LaesInt();
        m.m_dtStart = LaesDato(ar);
        m.m_dtFoersteTermin = LaesDato(ar);
        m.m_bForud = ar.LaesBool();
        m.m_nAfskrivningMaaneder = ar.LaesInt();
        m.m_strLessor = ar.LaesTekst();
        m.m_strLessee = ar.LaesTekst();
        m.m_strFabrikat = ar.LaesTekst();
        m.m_strAndreOplysninger = ar.LaesTekst();
        m.m_nRegnskabsAar = ar.LaesInt();
        Lister(m, false);
        m.m_dRestvaerdi = nVersion >= 2 ? LaesTal(ar) : 0;
        if (nVersion >= 3) {
            m.m_dUdbetaling = LaesTal(ar);
            m.m_dAktivTilSlut = LaesTal(ar);
        } else {
            // Before down payment and asset value were stored, the asset
            // ended at the residual value.
            m.m_dUdbetaling = 0;
            m.m_dAktivTilSlut = m.m_dRestvaerdi;
        }
    }
};

const char* const UDEN_TYPE = "Dokumentet har ingen låntype og kan ikke gemmes.";

} // namespace

int KvDokumenttype(std::string_view strBytes)
{
    if (strBytes.size() < 4) return CVeboDoc::ingen;
    CArkivLaeser ar(strBytes);
    int nType = ar.LaesInt();
    return (nType == CVeboDoc::annuitet || nType == CVeboDoc::serie || nType == CVeboDoc::leasing) ? nType
                                                                                                  : CVeboDoc::ingen;
}

bool LaesKv(const std::string& strBytes, CVeboDoc& doc, std::string& strFejl)
{
    const std::string strIndledning = "Dokumentet kan ikke læses: ";
    const std::string strAfslutning = ". Filen er beskadiget eller ikke et Kalvo-dokument.";
    if (strBytes.size() > MAKS_DOKUMENT_BYTES) {
        strFejl = strIndledning + "filen er på " + std::to_string(strBytes.size() >> 20)
                  + " MB, langt mere end et dokument fylder" + strAfslutning;
        return false;
    }
    // Read into fresh models; the document changes only when all went well.
    CLeasing leasing;
    CAnn ann;
    CSer ser;
    int nType;
    try {
        CArkivLaeser ar(strBytes);
        CLaesning laes{ar, strBytes.size()};
        nType = ar.LaesInt();
        switch (nType) {
        case CVeboDoc::leasing: laes.Leasing(leasing); break;
        case CVeboDoc::annuitet: laes.Ann(ann); break;
        case CVeboDoc::serie: laes.Ser(ser); break;
        // Any other code is no Kalvo document (random bytes, a damaged
        // file): opened as a new leasing it would be saved over the file.
        default: ar.Fejl("den ukendte dokumenttype " + std::to_string(nType));
        }
    } catch (const CArkivFejl& e) {
        strFejl = strIndledning + e.what() + strAfslutning;
        return false;
    } catch (const CGraenseFejl& e) {
        strFejl = e.m_strBesked;
        return false;
    }
    doc.m_nType = nType;
    doc.m_leasing = std::move(leasing);
    doc.m_ann = std::move(ann);
    doc.m_ser = std::move(ser);
    return true;
}

bool SkrivKv(const CVeboDoc& doc, std::string& strBytes, std::string& strFejl)
{
    if (const CBeregning* m = doc.AktivModel(); m && !(strFejl = KontrollerGraenser(*m)).empty()) {
        strFejl += " Det kan ikke gemmes.";
        return false;
    }
    CArkivSkriver ar;
    try {
        switch (doc.m_nType) {
        case CVeboDoc::leasing: SkrivLeasing(ar, doc.m_leasing); break;
        case CVeboDoc::annuitet: SkrivAnn(ar, doc.m_ann); break;
        case CVeboDoc::serie: SkrivSer(ar, doc.m_ser); break;
        // An empty file would not open again; refuse rather than lose it.
        default: strFejl = UDEN_TYPE; return false;
        }
    } catch (const CArkivFejl& e) {
        strFejl = e.what();
        return false;
    }
    // A file the reader refuses for its size would lose the document.
    if (ar.Bytes().size() > MAKS_DOKUMENT_BYTES) {
        strFejl = "Dokumentet fylder " + std::to_string(ar.Bytes().size() >> 20)
                  + " MB og er for stort til at blive gemt som Kalvo-dokument.";
        return false;
    }
    strBytes = ar.TagBytes();
    return true;
}
