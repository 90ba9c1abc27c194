#include "views/annview.h"

#include "doc/vebodoc.h"
#include "model/advarsel.h"
#include "model/annuitetsregler.h"
#include "res/annuitetsform.h"
#include "views/haendelseseditor.h"
#include "views/kursside.h"
#include "res/kursogskat.h"
#include "views/valgdlg.h"
#include "views/grafside.h"

SFormBeskrivelse CAnnView::AnnBeskrivelse()
{
    SFormBeskrivelse b{&DLG_ANNUITET, CVeboDoc::annuitet, "Ann", {}, {}, {}, Skemakolonner("Ann", true), {}};
    b.m_ider = {ID_ANN_FANEBLAD, ID_ANN_LISTE, ID_ANN_BEREGN, ID_ANN_VIS_UDSKRIFT, ID_ANN_HINT,
        ID_ANN_FORUD, ID_ANN_BAGUD, ID_ANN_RENTEPERIODE, ID_ANN_TERMIN, ID_ANN_START, ID_ANN_FOERSTE,
        ID_ANN_REGNSKABSAAR, ID_ANN_NY, ID_ANN_RENTESATS, ID_ANN_GYLDIG, ID_ANN_GEM, ID_ANN_RENTELISTE, ID_ANN_FJERN,
        ID_ANN_KREDITOR};
    b.m_arrSideData.assign(std::begin(ANN_SIDE_DATA), std::end(ANN_SIDE_DATA));
    b.m_arrSideBeskrivelse.assign(std::begin(ANN_SIDE_BESKRIVELSE), std::end(ANN_SIDE_BESKRIVELSE));
    b.m_arrHjaelp = {ID_ANN_FORUD, ID_ANN_BAGUD, ID_ANN_BELOEB, ID_ANN_ANTAL, ID_ANN_RENTE, ID_ANN_RENTEPERIODE,
        ID_ANN_YDELSE, ID_ANN_NY, ID_ANN_RENTESATS, ID_ANN_GYLDIG, ID_ANN_GEM, ID_ANN_RENTELISTE, ID_ANN_FJERN,
        ID_ANN_LISTE, ID_ANN_START, ID_ANN_FOERSTE, ID_ANN_KURSTAB, ID_ANN_TERMIN, ID_ANN_BIDRAG, ID_ANN_STARTGEBYR,
        ID_ANN_GEBYR, ID_ANN_BEREGN, ID_ANN_VIS_UDSKRIFT,
        // The page "Beskrivelse".
        ID_ANN_KREDITOR, ID_ANN_DEBITOR, ID_ANN_BESKRIVELSE, ID_ANN_ANDRE, ID_ANN_REGNSKABSAAR,
        // The pages of their own.
        ID_SIDE_HAENDELSER, ID_SIDE_GRAF, ID_SIDE_ADVARSEL, ID_ANN_FANEBLAD,
        // The page "Kurs og skat".
        ID_KURS_KURS, ID_KURS_SKAERING, ID_KURS_KURTAGE, ID_KURS_ETABLERING, ID_KURS_TINGLYSNING, ID_KURS_PROVENU,
        ID_KURS_BIDRAGSSATS, ID_KURS_HOVEDSTOL, ID_KURS_UDBETALT, ID_KURS_FOER_SKAT, ID_KURS_EFTER_SKAT,
        ID_KURS_EFFEKTIV, ID_KURS_SKATTEVAERDI, ID_KURS_AAR};
    return b;
}

CAnnView::CAnnView(CVeboDoc& doc, QWidget* pForaelder)
    : CFormvisning(doc, AnnBeskrivelse(), doc.m_ann, pForaelder), m_ann(doc.m_ann)
{
    BindFelter(m_ann, AnnuitetsFelter());
    // The contribution shows in two fields, per mille a term and a rate a
    // year; a change of either, or of the term length, shows in the other.
    connect(this, &CVisning::DokumentAendret, this, [this] {
        VisFelt(ID_ANN_BIDRAG);
        VisFelt(ID_KURS_BIDRAGSSATS);
    });
    // A change of the events rebuilds a calculated schedule.
    m_pHaendelser = TilfoejHaendelsesside(*this, false, [this] {
        if (!m_ann.m_arrTerminer.empty()) Beregn();
        OpdaterAop();
        emit KommandoerAendret();
    });
    TilfoejGrafside(*this);
    // Last, so the pages before it keep their places.
    m_pKurs = TilfoejKursside(*this, m_ann, [this] { return m_ann.m_dKurstab; });
    BindFelter(m_ann, KursFelter<CAnn>());
}

void CAnnView::Udfyld()
{
    CFormvisning::Udfyld();
    m_pHaendelser->Fyld();
    m_pKurs->Opdater();
}

void CAnnView::Beregn()
{
    // The page "Kurs og skat" first: the amount's rules read its price data.
    for (int nId : KursFelter<CAnn>().m_arrBeregnOrden)
        if (!GemFelt(nId)) return;
    if (!GemBeregnFelter(m_ann, AnnuitetsFelter())) return;
    unsigned nLoest = LOEST_INTET;
    const Udfald u = BeregnMedKurs(m_ann, &nLoest);
    if (u != Udfald::beregnet) {
        // The term count the calculation may have cleared shows as it is held.
        VisFelt(ID_ANN_ANTAL);
        const CUdfaldsbesked b = BeskedForUdfald(u);
        // An event is refused by name.
        std::string strTekst = u == Udfald::ugyldigHaendelse ? m_ann.m_strHaendelsesFejl : b.m_strTekst;
        // The bound on the term count is named.
        if (u == Udfald::ugyldigtResultat)
            if (std::optional<std::string> s = TerminGraense(m_ann)) strTekst = *s;
        VisBesked(strTekst.c_str(), b.m_strOverskrift);
        return;
    }
    SkrivLoeste(AnnuitetsFelter(), nLoest);
    // A rate change followed by the length moves the term count.
    VisFelt(ID_ANN_ANTAL);
    // With price data the calculation sets the price loss.
    if (m_ann.m_kurs.ErAngivet()) VisFelt(ID_ANN_KURSTAB);
    Beregnet();
    OpdaterListe();
}

void CAnnView::Dobbeltklik(int k)
{
    RetTerminAnnuitet(*this, m_ann, k);
    OpdaterAop();
}

void CAnnView::GenberegnFraDato(CDato dtFra)
{
    // The answer is kept with the document: the next calculation gives the
    // rate changes the same follow-up.
    const int b = GenberegnAnnuitetFraDato(m_ann, dtFra, [this] {
        const bool bFremover = SpoergFremover(CVeboDoc::annuitet, this);
        m_ann.m_nRenteaendring = bFremover ? RENTEAENDRING_YDELSE : RENTEAENDRING_LOEBETID;
        return bFremover;
    });
    if (b >= 0) OpdaterListeBevarValg();
}

int CAnnView::RegnskabsAar() const
{
    return m_ann.m_nRegnskabsAar;
}

bool CAnnView::SaetRegnskabsAar(int nIndeks)
{
    if (m_ann.m_nRegnskabsAar == nIndeks) return false;
    m_ann.m_nRegnskabsAar = nIndeks;
    return true;
}

std::optional<CAop> CAnnView::Aop() const
{
    return BeregnAop(m_ann);
}

bool CAnnView::OpdaterKommando(int nId, CKommandoTilstand& tilstand)
{
    switch (nId) {
    case KMD_ENS_YDELSER:
        tilstand.m_bAktiv = !m_ann.m_arrTerminer.empty();
        return true;
    case KMD_UDBETAL_LAAN:
        tilstand.m_bAktiv = !m_ann.m_arrTerminer.empty();
        tilstand.m_strTekst = QStringLiteral("&Udbetal lån");
        return true;
    default:
        return CFormvisning::OpdaterKommando(nId, tilstand);
    }
}

bool CAnnView::UdfoerKommando(int nId)
{
    switch (nId) {
    case KMD_ENS_YDELSER:
        if (m_ann.m_arrTerminer.empty()) return true;
        RetRaekker([this] { EnsYdelserAnnuitet(*this, m_ann); });
        OpdaterAop();
        return true;
    case KMD_UDBETAL_LAAN:
        if (m_ann.m_arrTerminer.empty()) return true;
        UdbetalLaan(this, m_ann, false);
        return true;
    default:
        return CFormvisning::UdfoerKommando(nId);
    }
}

std::vector<std::string> CAnnView::Advarsler() const
{
    return ::Advarsler(m_ann);
}
