/*
 * Connects the shared form to the document's serial loan. SerBeskrivelse supplies the template,
 * control ids, page data and columns. The constructor binds the fields and adds the events, chart
 * and price pages. Beregn commits the price-page fields first and then the series fields, runs the
 * calculation with the price, and either shows the refusal or writes back the solved fields and
 * refreshes the list. The equal-principal and payout commands act only when a schedule exists.
 */
#include "views/serview.h"

#include "doc/vebodoc.h"
#include "model/advarsel.h"
#include "res/serieleasingformer.h"
#include "model/serregler.h"
#include "views/haendelseseditor.h"
#include "views/grafside.h"
#include "views/kursside.h"
#include "res/kursogskat.h"

SFormBeskrivelse CSerView::SerBeskrivelse()
{
    // The columns include "bidrag", and their settings keys are prefixed "Ser".
    SFormBeskrivelse b{&DLG_SERIE, CVeboDoc::serie, "Ser", {}, {}, {}, Skemakolonner("Ser", true), {}};
    b.m_ider = {ID_SER_FANEBLAD, ID_SER_LISTE, ID_SER_BEREGN, ID_SER_VIS_UDSKRIFT, ID_SER_HINT,
        ID_SER_FORUD, ID_SER_BAGUD, ID_SER_RENTEPERIODE, ID_SER_TERMIN, ID_SER_START, ID_SER_FOERSTE,
        ID_SER_REGNSKABSAAR, ID_SER_NY, ID_SER_RENTESATS, ID_SER_GYLDIG, ID_SER_GEM, ID_SER_RENTELISTE, ID_SER_FJERN,
        ID_SER_KREDITOR};
    b.m_arrSideData.assign(std::begin(SER_SIDE_DATA), std::end(SER_SIDE_DATA));
    b.m_arrSideBeskrivelse.assign(std::begin(SER_SIDE_BESKRIVELSE), std::end(SER_SIDE_BESKRIVELSE));
    b.m_arrHjaelp = {ID_SER_FORUD, ID_SER_BAGUD, ID_SER_BELOEB, ID_SER_ANTAL, ID_SER_RENTE, ID_SER_RENTEPERIODE,
        ID_SER_AFDRAG, ID_SER_NY, ID_SER_RENTESATS, ID_SER_GYLDIG, ID_SER_GEM, ID_SER_RENTELISTE, ID_SER_FJERN,
        ID_SER_LISTE, ID_SER_FOERSTE, ID_SER_START, ID_SER_KURSTAB, ID_SER_TERMIN, ID_SER_BIDRAG, ID_SER_STARTGEBYR,
        ID_SER_GEBYR, ID_SER_BEREGN, ID_SER_VIS_UDSKRIFT,
        // The page "Beskrivelse".
        ID_SER_KREDITOR, ID_SER_DEBITOR, ID_SER_BESKRIVELSE, ID_SER_ANDRE, ID_SER_REGNSKABSAAR,
        // The pages of their own.
        ID_SIDE_HAENDELSER, ID_SIDE_GRAF, ID_SIDE_ADVARSEL, ID_SER_FANEBLAD,
        // The page "Kurs og skat".
        ID_KURS_KURS, ID_KURS_SKAERING, ID_KURS_KURTAGE, ID_KURS_ETABLERING, ID_KURS_TINGLYSNING, ID_KURS_PROVENU,
        ID_KURS_BIDRAGSSATS, ID_KURS_HOVEDSTOL, ID_KURS_UDBETALT, ID_KURS_FOER_SKAT, ID_KURS_EFTER_SKAT,
        ID_KURS_EFFEKTIV, ID_KURS_SKATTEVAERDI, ID_KURS_AAR};
    return b;
}

CSerView::CSerView(CVeboDoc& doc, QWidget* pForaelder)
    : CFormvisning(doc, SerBeskrivelse(), doc.m_ser, pForaelder), m_ser(doc.m_ser)
{
    BindFelter(m_ser, SerieFelter());
    // The contribution shows in two fields, per mille a term and a rate a
    // year; a change of either, or of the term length, shows in the other.
    connect(this, &CVisning::DokumentAendret, this, [this] {
        VisFelt(ID_SER_BIDRAG);
        VisFelt(ID_KURS_BIDRAGSSATS);
    });
    // A change of the events rebuilds a calculated schedule.
    m_pHaendelser = TilfoejHaendelsesside(*this, true, [this] {
        // An event change recalculates only when a schedule already exists; without one, the
        // events are just stored. The APR and the command states are refreshed either way.
        if (!m_ser.m_arrTerminer.empty()) Beregn();
        OpdaterAop();
        emit KommandoerAendret();
    });
    TilfoejGrafside(*this);
    // Last, so the pages before it keep their places.
    m_pKurs = TilfoejKursside(*this, m_ser, [this] { return m_ser.CSer::m_dKurstab; });
    // The price fields are bound only after the price page that holds them exists.
    BindFelter(m_ser, KursFelter<CSer>());
}

void CSerView::Udfyld()
{
    CFormvisning::Udfyld();
    // After the shared fill, the events page and the price page reload from the model.
    m_pHaendelser->Fyld();
    m_pKurs->Opdater();
}

void CSerView::Beregn()
{
    // The page "Kurs og skat" first: the amount's rules read its price data.
    for (int nId : KursFelter<CSer>().m_arrBeregnOrden)
        if (!GemFelt(nId)) return;
    if (!GemBeregnFelter(m_ser, SerieFelter())) return;
    // nLoest starts as "nothing solved"; BeregnMedKurs marks the fields it solved, and SkrivLoeste
    // writes back only those.
    unsigned nLoest = LOEST_INTET;
    const Udfald u = BeregnMedKurs(m_ser, &nLoest);
    if (u != Udfald::beregnet) {
        const CUdfaldsbesked b = CSer::Besked(u);
        // An event is refused by name.
        std::string strTekst = u == Udfald::ugyldigHaendelse ? m_ser.m_strHaendelsesFejl : b.m_strTekst;
        // The bound on the term count is named.
        if (u == Udfald::ugyldigtResultat)
            if (std::optional<std::string> s = TerminGraense(m_ser)) strTekst = *s;
        VisBesked(strTekst.c_str(), b.m_strOverskrift);
        return;
    }
    SkrivLoeste(SerieFelter(), nLoest);
    // With price data the calculation sets the price loss.
    if (m_ser.m_kurs.ErAngivet()) VisFelt(ID_SER_KURSTAB);
    // Beregnet runs before the list is rebuilt from the new terms.
    Beregnet();
    OpdaterListe();
}

void CSerView::Dobbeltklik(int k)
{
    RetTerminSerie(*this, m_ser, k);
    OpdaterAop();
}

void CSerView::GenberegnFraDato(CDato dtFra)
{
    // The list is refreshed, keeping its selection, only when the recalculation reports a change.
    if (GenberegnSerieFraDato(m_ser, dtFra)) OpdaterListeBevarValg();
}

int CSerView::RegnskabsAar() const
{
    return m_ser.m_nRegnskabsAar;
}

bool CSerView::SaetRegnskabsAar(int nIndeks)
{
    // Setting the same year reports no change.
    if (m_ser.m_nRegnskabsAar == nIndeks) return false;
    m_ser.m_nRegnskabsAar = nIndeks;
    return true;
}

std::optional<CAop> CSerView::Aop() const
{
    return BeregnAop(m_ser);
}

bool CSerView::OpdaterKommando(int nId, CKommandoTilstand& tilstand)
{
    switch (nId) {
    case KMD_ENS_YDELSER:
        // Both commands are enabled only when there is a schedule. UdfoerKommando checks again
        // and, with no terms, returns true (handled) without doing anything.
        tilstand.m_bAktiv = !m_ser.m_arrTerminer.empty();
        tilstand.m_strTekst = QStringLiteral("&Ens afdrag");
        return true;
    case KMD_UDBETAL_LAAN:
        tilstand.m_bAktiv = !m_ser.m_arrTerminer.empty();
        tilstand.m_strTekst = QStringLiteral("&Udbetal lån");
        return true;
    default:
        return CFormvisning::OpdaterKommando(nId, tilstand);
    }
}

bool CSerView::UdfoerKommando(int nId)
{
    switch (nId) {
    case KMD_ENS_YDELSER:
        if (m_ser.m_arrTerminer.empty()) return true;
        RetRaekker([this] { EnsAfdragSerie(*this, m_ser); });
        OpdaterAop();
        return true;
    case KMD_UDBETAL_LAAN:
        if (m_ser.m_arrTerminer.empty()) return true;
        UdbetalLaan(this, m_ser, true);
        return true;
    default:
        return CFormvisning::UdfoerKommando(nId);
    }
}

std::vector<std::string> CSerView::Advarsler() const
{
    // The global qualifier calls the free function rather than recursing into this member.
    return ::Advarsler(m_ser);
}
