#include "views/leasingview.h"

#include <QApplication>
#include <QLabel>
#include <QStatusTipEvent>
#include <QTabWidget>

#include "core/talformat.h"
#include "doc/vebodoc.h"
#include "model/advarsel.h"
#include "res/serieleasingformer.h"
#include "views/fokustab.h"
#include "views/foersteydelsedlg.h"
#include "model/leasingregler.h"
#include "views/valgdlg.h"
#include "views/grafside.h"

SFormBeskrivelse CLeasingView::LeasingBeskrivelse()
{
    SFormBeskrivelse b{&DLG_LEASING, CVeboDoc::leasing, "Lease", {}, {}, {}, Skemakolonner("Lease", false), {}};
    b.m_ider = {ID_LEA_FANEBLAD, ID_LEA_LISTE, ID_LEA_BEREGN, ID_LEA_VIS_FORDELING, ID_LEA_HINT,
        ID_LEA_FORUD, ID_LEA_BAGUD, ID_LEA_RENTEPERIODE, ID_LEA_TERMIN, ID_LEA_START, ID_LEA_FOERSTE,
        ID_LEA_REGNSKABSAAR, ID_LEA_NY, ID_LEA_RENTESATS, ID_LEA_GYLDIG, ID_LEA_GEM, ID_LEA_RENTELISTE, ID_LEA_FJERN,
        ID_LEA_LESSOR};
    b.m_arrSideData.assign(std::begin(LEA_SIDE_DATA), std::end(LEA_SIDE_DATA));
    b.m_arrSideBeskrivelse.assign(std::begin(LEA_SIDE_BESKRIVELSE), std::end(LEA_SIDE_BESKRIVELSE));
    b.m_arrHjaelp = {ID_LEA_FORUD, ID_LEA_BAGUD, ID_LEA_BELOEB, ID_LEA_ANTAL, ID_LEA_RENTE, ID_LEA_RENTEPERIODE,
        ID_LEA_START, ID_LEA_FOERSTE, ID_LEA_RENTESATS, ID_LEA_GYLDIG, ID_LEA_NY, ID_LEA_GEM, ID_LEA_RENTELISTE,
        ID_LEA_FJERN, ID_LEA_LISTE, ID_LEA_YDELSE, ID_LEA_UDBETALING, ID_LEA_RESTVAERDI, ID_LEA_TERMIN, ID_LEA_AKTIV,
        ID_LEA_AFSKRIVNING, ID_LEA_STARTGEBYR, ID_LEA_GEBYR, ID_LEA_BEREGN, ID_LEA_VIS_FORDELING,
        // The page "Beskrivelse".
        ID_LEA_LESSOR, ID_LEA_LESSEE, ID_LEA_BESKRIVELSE, ID_LEA_FABRIKAT, ID_LEA_ANDRE, ID_LEA_REGNSKABSAAR,
        // The page of its own.
        ID_SIDE_GRAF, ID_SIDE_ADVARSEL, ID_LEA_FANEBLAD};
    return b;
}

CLeasingView::CLeasingView(CVeboDoc& doc, QWidget* pForaelder)
    : CFormvisning(doc, LeasingBeskrivelse(), doc.m_leasing, pForaelder), m_lea(doc.m_leasing)
{
    // A watcher installed first runs last: the residual value is stored by
    // its field's own watcher before the asset value it may have moved is
    // shown again.
    m_pRestvaerdiVagt = CFokusTab::Ved(Kontrol<QWidget>(ID_LEA_RESTVAERDI), [this] { VisFelt(ID_LEA_AKTIV); });
    BindFelter(m_lea, LeasingFelter());
    TilfoejGrafside(*this);
    m_pBortfald = new QLabel(this);
    m_pBortfald->setObjectName(QStringLiteral("bortfald"));
    m_pBortfald->setTextFormat(Qt::PlainText);
    m_pBortfald->setWordWrap(true);
    const QRect tekst = Kontrol<QWidget>(ID_LEA_UDBETALING_TEKST)->geometry();
    const QRect felt = Kontrol<QWidget>(ID_LEA_UDBETALING)->geometry();
    m_pBortfald->setGeometry(tekst.x(), felt.y() - felt.height() / 2, felt.right() - tekst.x() + 1, 2 * felt.height());
    m_pBortfald->hide();
}

CLeasingView::~CLeasingView()
{
    delete m_pRestvaerdiVagt;
}

void CLeasingView::VisSide(int nSide)
{
    m_nSide = nSide;
    CFormvisning::VisSide(nSide);
    VisUdbetaling();
}

void CLeasingView::Udfyld()
{
    CFormvisning::Udfyld();
    // Undo may bring a down payment back with "bagudbetalt".
    VisUdbetaling();
}

void CLeasingView::VisUdbetaling()
{
    const bool bVis = m_nSide == 0 && !m_lea.m_bForud;
    if (!m_lea.m_bForud && m_pBortfald) m_pBortfald->clear();
    if (m_pBortfald) {
        m_pBortfald->setVisible(m_nSide == 0 && m_lea.m_bForud && !m_pBortfald->text().isEmpty());
        Kontrol<QWidget>(ID_LEA_FORUD)->setAccessibleDescription(m_pBortfald->text());
    }
    for (int nId : {ID_LEA_UDBETALING_TEKST, ID_LEA_UDBETALING}) {
        if (QWidget* p = Kontrol<QWidget>(nId)) {
            p->setVisible(bVis);
            p->setEnabled(bVis);
        }
    }
}

bool CLeasingView::SaetForud(bool bForud)
{
    bool bAendret = false;
    if (bForud) {
        const double dUdbetaling = m_lea.m_dUdbetaling;
        bAendret = m_lea.VaelgForudbetalt();
        if (dUdbetaling > 0) {
            // The rule stays (a prepaid lease has no down payment), but not
            // without a word: beside the choice and in the status line.
            const QString strTekst = QStringLiteral("Udbetalingen på %1 bortfalder ved forudbetaling")
                                         .arg(QString::fromStdString(FormatBeloeb(dUdbetaling)));
            m_pBortfald->setText(strTekst);
            QStatusTipEvent tip(strTekst);
            if (QWidget* pVindue = window()) QApplication::sendEvent(pVindue, &tip);
        }
        VisUdbetaling();
        VisFelt(ID_LEA_UDBETALING);
        // Without a down payment the whole leasing amount the field shows is
        // financed; otherwise the model would hold less than the form shows
        // until the field is next committed.
        GemFelt(ID_LEA_BELOEB);
    } else {
        bAendret = m_lea.VaelgBagudbetalt();
        VisUdbetaling();
        GemFelt(ID_LEA_UDBETALING);
    }
    return bAendret;
}

void CLeasingView::Beregn()
{
    // A file written elsewhere may hold a down payment on a prepaid lease or
    // negative depreciation months; the form, like the command line, holds
    // neither when it calculates.
    if (m_lea.m_bForud && m_lea.m_dUdbetaling != 0) {
        m_lea.VaelgForudbetalt();
        VisFelt(ID_LEA_UDBETALING);
    }
    if (m_lea.SaetAfskrivningMaaneder(m_lea.m_nAfskrivningMaaneder)) VisFelt(ID_LEA_AFSKRIVNING);
    if (!GemBeregnFelter(m_lea, LeasingFelter())) return;
    unsigned nLoest = LOEST_INTET;
    const Udfald u = m_lea.BeregnLeasing(FoersteYdelseDialog(this), &nLoest);
    if (u != Udfald::beregnet) {
        // The term count the calculation may have cleared shows as it is held.
        VisFelt(ID_LEA_ANTAL);
        const CUdfaldsbesked b = CLeasing::Besked(u);
        // The bound on the term count is named.
        const std::optional<std::string> strGraense =
            u == Udfald::ugyldigtResultat ? TerminGraense(m_lea) : std::nullopt;
        VisBesked(strGraense ? strGraense->c_str() : b.m_strTekst, b.m_strOverskrift);
        return;
    }
    SkrivLoeste(LeasingFelter(), nLoest);
    Beregnet();
    OpdaterListe();
}

void CLeasingView::Dobbeltklik(int k)
{
    RetTerminLeasing(*this, m_lea, k);
}

void CLeasingView::GenberegnFraDato(CDato dtFra)
{
    const int b = GenberegnLeasingFraDato(
        m_lea, dtFra, [this] { return SpoergFremover(CVeboDoc::leasing, this); }, JaNejDialog(this));
    if (b >= 0) OpdaterListeBevarValg();
}

int CLeasingView::RegnskabsAar() const
{
    return m_lea.m_nRegnskabsAar;
}

bool CLeasingView::SaetRegnskabsAar(int nIndeks)
{
    return m_lea.SaetRegnskabsAar(nIndeks);
}

QString CLeasingView::Celletekst(int nRaekke, int nKolonne) const
{
    const auto& arr = m_lea.m_arrTerminer;
    if (nRaekke != 0 || arr.empty()) return CFormvisning::Celletekst(nRaekke, nKolonne);
    // The down payment is paid with row 0 but is not part of its payment.
    const CTermin& t = arr.front();
    switch (Beskrivelse().m_arrKolonner[static_cast<std::size_t>(nKolonne)].m_indhold) {
    case Kolonneindhold::ydelse:
        return QString::fromStdString(FormatBeloeb(t.m_dYdelse + m_lea.m_dUdbetaling));
    case Kolonneindhold::samlet:
        return QString::fromStdString(FormatBeloeb(t.m_dGebyr + t.m_dYdelse + m_lea.m_dUdbetaling));
    default:
        return CFormvisning::Celletekst(nRaekke, nKolonne);
    }
}

bool CLeasingView::OpdaterKommando(int nId, CKommandoTilstand& tilstand)
{
    switch (nId) {
    case KMD_ENS_YDELSER:
    case KMD_UDBETAL_LEASING:
        tilstand.m_bAktiv = !m_lea.m_arrTerminer.empty();
        return true;
    case KMD_EKSPORT_FORLOEB:
        // A lease's schedule is no loan's.
        tilstand.m_bAktiv = KanUdskrive();
        tilstand.m_strTekst = QStringLiteral("&Eksportér leasingforløb...");
        return true;
    default:
        return CFormvisning::OpdaterKommando(nId, tilstand);
    }
}

bool CLeasingView::UdfoerKommando(int nId)
{
    switch (nId) {
    case KMD_ENS_YDELSER:
        if (!m_lea.m_arrTerminer.empty()) RetRaekker([this] { EnsYdelserLeasing(*this, m_lea); });
        return true;
    case KMD_UDBETAL_LEASING:
        if (!m_lea.m_arrTerminer.empty()) UdbetalLeasing(this, m_lea);
        return true;
    default:
        return CFormvisning::UdfoerKommando(nId);
    }
}

std::vector<std::string> CLeasingView::Advarsler() const
{
    return ::Advarsler(m_lea);
}
