#include "app/fortrydelse.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QThread>
#include <QUndoCommand>
#include <optional>
#include <vector>

#include "doc/dokumentfil.h"
#include "doc/vebodoc.h"

// The document as a step keeps it: the kind and the three models, copied
// whole, so that putting it back restores every value as it was, unsaved
// working values included.
struct SDokumentTilstand {
    int m_nType = CVeboDoc::ingen;
    CLeasing m_leasing;
    CAnn m_ann;
    CSer m_ser;
    // What the document knows of its schedule beside the file: undo puts
    // the edited rows back together with the question they need.
    bool m_bIkkeBeregnet = false;
    bool m_bRaekkerRettet = false;
    std::size_t m_nBytes = 0;
};

namespace {

// What a save of doc writes: the archive bytes, or the JSON text where the
// archive cannot hold a letter; nothing when neither can be written.
std::optional<std::string> SomFilen(const CVeboDoc& doc)
{
    std::string strBytes, strFejl;
    if (SkrivKv(doc, strBytes, strFejl) || SkrivJson(doc, strBytes, strFejl)) return strBytes;
    return std::nullopt;
}

std::size_t Stoerrelse(const CBeregning& m)
{
    std::size_t n = m.m_strBeskrivelse.capacity() + m.m_strAndreOplysninger.capacity()
        + m.m_arrRenter.capacity() * sizeof(CRente) + m.m_arrHaendelser.capacity() * sizeof(CHaendelse)
        + m.m_arrTerminer.capacity() * sizeof(CTermin);
    for (const CTermin& t : m.m_arrTerminer) n += t.m_strInformation.capacity();
    return n;
}

// A control's name as a person reads it: "&Beregn låneforløb..." is
// "Beregn låneforløb", "Be&løb:" is "Beløb".
QString RenTekst(QString str)
{
    str.replace(QLatin1String("&&"), QString(QChar(0xE000)));
    str.remove(QLatin1Char('&'));
    str.replace(QChar(0xE000), QLatin1Char('&'));
    str = str.section(QLatin1Char('\t'), 0, 0).trimmed();
    while (str.endsWith(QLatin1Char('.')) || str.endsWith(QLatin1Char(':'))) str.chop(1);
    return str.trimmed();
}

// The name of the control in focus: a button's text, a field's label.
QString FokusNavn()
{
    QWidget* pFokus = QApplication::focusWidget();
    if (!pFokus) return {};
    if (auto* pKnap = qobject_cast<QAbstractButton*>(pFokus)) return RenTekst(pKnap->text());
    for (QWidget* p = pFokus; p; p = p->parentWidget()) {
        for (QLabel* pEtiket : p->findChildren<QLabel*>())
            if (pEtiket->buddy() == pFokus) return RenTekst(pEtiket->text());
        if (p->isWindow()) break;
    }
    return RenTekst(pFokus->accessibleName());
}

} // namespace

// One step: the states before and after it, and the selected row at each.
class CFortrydTrin : public QUndoCommand {
public:
    CFortrydTrin(CFortrydelse& f, std::shared_ptr<const SDokumentTilstand> pFoer,
        std::shared_ptr<const SDokumentTilstand> pEfter, int nValgtFoer, int nValgtEfter, const QString& strNavn)
        : QUndoCommand(strNavn), m_f(f), m_pFoer(std::move(pFoer)), m_pEfter(std::move(pEfter)),
          m_nValgtFoer(nValgtFoer), m_nValgtEfter(nValgtEfter)
    {
    }
    // The step was made by the document's own change: the first redo,
    // which QUndoStack::push asks for, has nothing to do.
    void redo() override
    {
        if (m_bGjort) {
            m_bGjort = false;
            return;
        }
        m_f.Gendan(m_pEfter, m_nValgtEfter);
    }
    void undo() override { m_f.Gendan(m_pFoer, m_nValgtFoer); }

    CFortrydelse& m_f;
    std::shared_ptr<const SDokumentTilstand> m_pFoer, m_pEfter;
    int m_nValgtFoer, m_nValgtEfter;
    bool m_bGjort = true;
};

CFortrydelse::CFortrydelse(CVeboDoc& doc, QObject* pForaelder) : QObject(pForaelder), m_doc(doc)
{
    m_ur.setSingleShot(true);
    m_ur.setInterval(0);
    connect(&m_ur, &QTimer::timeout, this, [this] {
        // A dialog the change opened (the row editor's choice, a message)
        // runs an event loop of its own: the change is not done until it
        // has closed and the action that opened it has finished.
        if (QThread::currentThread()->loopLevel() > m_nLoekke) {
            m_ur.start(20);
            return;
        }
        Registrer();
    });
    connect(&m_stak, &QUndoStack::cleanChanged, this, &CFortrydelse::OpdaterMaerke);
    connect(&m_stak, &QUndoStack::indexChanged, this, &CFortrydelse::OpdaterMaerke);
    Begynd();
}

CFortrydelse::~CFortrydelse()
{
    // The steps go before the members they point to.
    m_bStille = true;
    m_stak.clear();
}

std::shared_ptr<const SDokumentTilstand> CFortrydelse::Tilstand() const
{
    auto p = std::make_shared<SDokumentTilstand>();
    p->m_nType = m_doc.m_nType;
    p->m_leasing = m_doc.m_leasing;
    p->m_ann = m_doc.m_ann;
    p->m_ser = m_doc.m_ser;
    p->m_bIkkeBeregnet = m_doc.m_bIkkeBeregnet;
    p->m_bRaekkerRettet = m_doc.m_bRaekkerRettet;
    p->m_nBytes = sizeof(SDokumentTilstand) + Stoerrelse(p->m_leasing) + Stoerrelse(p->m_ann) + Stoerrelse(p->m_ser);
    return p;
}

void CFortrydelse::Begynd()
{
    m_ur.stop();
    m_bVenter = false;
    m_strVentende.clear();
    const bool bAendret = m_doc.m_bAendret;
    m_bStille = true;
    m_stak.clear();
    if (bAendret) m_stak.resetClean();
    m_bStille = false;
    m_pSidst = Tilstand();
    m_strSidstFil = SomFilen(m_doc).value_or(std::string());
    m_nValgtFoer = m_valgtRaekke ? m_valgtRaekke() : -1;
    OpdaterMaerke();
}

void CFortrydelse::Aendret(const QString& strHandling)
{
    if (!m_bVenter) {
        m_bVenter = true;
        m_strVentende.clear();
        m_nLoekke = QThread::currentThread()->loopLevel();
        m_nValgtFoer = m_valgtRaekke ? m_valgtRaekke() : m_nValgtFoer;
    }
    if (!strHandling.isEmpty())
        m_strVentende = strHandling;
    else if (m_strVentende.isEmpty())
        m_strVentende = !m_strHandling.isEmpty() ? m_strHandling : FokusNavn();
    if (!m_ur.isActive()) m_ur.start(0);
}

void CFortrydelse::Registrer()
{
    m_ur.stop();
    const bool bVentede = m_bVenter;
    m_bVenter = false;
    const std::optional<std::string> strNu = SomFilen(m_doc);
    // A document no save can write is judged again at its next change.
    if (strNu && *strNu != m_strSidstFil) {
        auto pNu = Tilstand();
        const int nValgt = m_valgtRaekke ? m_valgtRaekke() : -1;
        const QString strNavn = m_strVentende.isEmpty() ? QStringLiteral("Ændring") : m_strVentende;
        m_stak.push(new CFortrydTrin(*this, m_pSidst, pNu, m_nValgtFoer, nValgt, strNavn));
        m_pSidst = std::move(pNu);
        m_strSidstFil = *strNu;
        Beskaer();
    }
    m_strVentende.clear();
    m_nValgtFoer = m_valgtRaekke ? m_valgtRaekke() : -1;
    if (bVentede) OpdaterMaerke();
}

CFortrydelse::CNavn::CNavn(CFortrydelse& f, QString strNavn) : m_f(f), m_strFoer(f.m_strHandling)
{
    m_f.m_strHandling = std::move(strNavn);
}

CFortrydelse::CNavn::~CNavn()
{
    m_f.m_strHandling = m_strFoer;
}

void CFortrydelse::Fortryd()
{
    Registrer();
    m_stak.undo();
}

void CFortrydelse::AnnullerFortryd()
{
    Registrer();
    m_stak.redo();
}

void CFortrydelse::Gemt(bool bNyFil)
{
    Registrer();
    if (bNyFil) {
        Begynd();
        return;
    }
    m_stak.setClean();
    OpdaterMaerke();
}

void CFortrydelse::Gendan(const std::shared_ptr<const SDokumentTilstand>& p, int nRaekke)
{
    // Assigned into the document's own models: the view holds references
    // to them.
    m_doc.m_nType = p->m_nType;
    m_doc.m_leasing = p->m_leasing;
    m_doc.m_ann = p->m_ann;
    m_doc.m_ser = p->m_ser;
    m_doc.m_bIkkeBeregnet = p->m_bIkkeBeregnet;
    m_doc.m_bRaekkerRettet = p->m_bRaekkerRettet;
    if (m_visIgen) m_visIgen(nRaekke);
    // Showing the document must not count as a change of it.
    m_ur.stop();
    m_bVenter = false;
    m_strVentende.clear();
    m_pSidst = p;
    m_strSidstFil = SomFilen(m_doc).value_or(std::string());
    m_nValgtFoer = nRaekke;
}

void CFortrydelse::OpdaterMaerke()
{
    if (m_bStille) return;
    m_doc.m_bAendret = !m_stak.isClean();
    emit HistorikAendret();
}

void CFortrydelse::SaetGraenser(int nTrin, std::size_t nBytes)
{
    m_nMaksTrin = std::max(1, nTrin);
    m_nMaksBytes = nBytes;
    Beskaer();
}

std::size_t CFortrydelse::Bytes() const
{
    std::size_t n = m_pSidst ? m_pSidst->m_nBytes : 0;
    for (int i = 0; i < m_stak.count(); ++i) {
        auto* p = static_cast<const CFortrydTrin*>(m_stak.command(i));
        // Each step's "before" is the step before's "after"; the first
        // step's is counted here, the last step's "after" is m_pSidst.
        if (i == 0) n += p->m_pFoer->m_nBytes;
        if (i + 1 < m_stak.count()) n += p->m_pEfter->m_nBytes;
    }
    return n;
}

void CFortrydelse::Beskaer()
{
    // Steps are dropped only right after a push, when no step waits to be
    // redone.
    const int nAntal = m_stak.count();
    if (nAntal == 0 || m_stak.index() != nAntal) return;
    std::vector<std::size_t> arrBytes;   // the "after" states of steps i..
    arrBytes.resize(static_cast<std::size_t>(nAntal) + 1, 0);
    for (int i = nAntal - 1; i >= 0; --i) {
        auto* p = static_cast<const CFortrydTrin*>(m_stak.command(i));
        arrBytes[static_cast<std::size_t>(i)] = arrBytes[static_cast<std::size_t>(i) + 1] + p->m_pEfter->m_nBytes;
    }
    // What the history holds from step k on: its "before" state and every "after".
    auto holder = [&](int k) {
        auto* p = static_cast<const CFortrydTrin*>(m_stak.command(k));
        return arrBytes[static_cast<std::size_t>(k)] + p->m_pFoer->m_nBytes;
    };
    // The last step is always kept: the latest change can be taken back.
    int k = 0;
    while (k < nAntal - 1 && (nAntal - k > m_nMaksTrin || holder(k) > m_nMaksBytes)) ++k;
    if (k == 0) return;

    struct STrin {
        std::shared_ptr<const SDokumentTilstand> m_pFoer, m_pEfter;
        int m_nFoer, m_nEfter;
        QString m_strNavn;
    };
    std::vector<STrin> arr;
    for (int i = k; i < nAntal; ++i) {
        auto* p = static_cast<const CFortrydTrin*>(m_stak.command(i));
        arr.push_back({p->m_pFoer, p->m_pEfter, p->m_nValgtFoer, p->m_nValgtEfter, p->text()});
    }
    const int nRen = m_stak.cleanIndex() < 0 ? -1 : m_stak.cleanIndex() - k;

    // QUndoStack drops no step of its own accord once it holds any: the
    // kept steps are pushed again, with the saved state where it was.
    m_bStille = true;
    m_stak.clear();
    if (nRen != 0) m_stak.resetClean();
    for (std::size_t j = 0; j < arr.size(); ++j) {
        if (static_cast<int>(j) == nRen) m_stak.setClean();
        const STrin& t = arr[j];
        m_stak.push(new CFortrydTrin(*this, t.m_pFoer, t.m_pEfter, t.m_nFoer, t.m_nEfter, t.m_strNavn));
    }
    if (nRen == static_cast<int>(arr.size())) m_stak.setClean();
    m_bStille = false;
    OpdaterMaerke();
}
