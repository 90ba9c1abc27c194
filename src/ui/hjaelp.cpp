/*
 * Turns a numeric help context into a page of the installed HTML guide and opens it there. Vis
 * records the context and finds index.html through HjaelpeFil. It then looks the context up in
 * kontekster.txt beside that file through SideFor and SideIKort, falls back to index.html, and
 * hands the guide's folder and the page to CHjaelpVindue::Vis. The message sink, the override
 * folder and the last context are process-wide statics shared by every call. SaetMeddeler and
 * SaetMappe affect only the calls made after them.
 */
#include "ui/hjaelp.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

#include "ui/hjaelpvindue.h"

namespace {

// The sink is a function-local static, made on first use; while it is empty, Meld drops every
// message.
std::function<void(const QString&)>& Meddeler()
{
    static std::function<void(const QString&)> meddeler;
    return meddeler;
}

QString& Mappe()
{
    static QString strMappe;
    return strMappe;
}

// Vis writes this before anything else, so it holds the context even when no guide is found.
std::uint32_t g_nSidsteKontekst = 0;

void Meld(const QString& strTekst)
{
    if (Meddeler()) Meddeler()(strTekst);
}

// The map's words for a context: "kommando 57600", "ressource 105",
// "kontrol 109 1055" or "emne 0".
struct SNoegle {
    QString m_strArt;
    std::uint32_t m_nA = 0, m_nB = 0;
};

// Contexts are split by range, highest base first. HjaelpKontekstKontrol(109, 1055) gives
// HID_KONTROL + 109 × 65536 + 1055, and the rest comes back as 109 and 1055. HID_KOMMANDO + 57600
// gives "kommando" and 57600.
SNoegle Noegle(std::uint32_t n)
{
    if (n >= HID_KONTROL) {
        const std::uint32_t nRest = n - HID_KONTROL;
        return {QStringLiteral("kontrol"), nRest / 65536u, nRest % 65536u};
    }
    if (n >= HID_RESSOURCE) return {QStringLiteral("ressource"), n - HID_RESSOURCE, 0};
    if (n >= HID_KOMMANDO) return {QStringLiteral("kommando"), n - HID_KOMMANDO, 0};
    return {QStringLiteral("emne"), n, 0};
}

// "57616-57631" holds n; "57600" is n.
bool Rummer(const QString& strOmraade, std::uint32_t n)
{
    // A text with more than one hyphen, a part that is not a number, or a range whose end is below
    // its start holds nothing.
    const QStringList arr = strOmraade.split(QLatin1Char('-'));
    bool bOk1 = false, bOk2 = true;
    const std::uint32_t nFra = arr[0].toUInt(&bOk1);
    const std::uint32_t nTil = arr.size() > 1 ? arr[1].toUInt(&bOk2) : nFra;
    return bOk1 && bOk2 && arr.size() <= 2 && nFra <= n && n <= nTil;
}

} // namespace

void CHjaelp::SaetMeddeler(std::function<void(const QString&)> meddeler)
{
    Meddeler() = std::move(meddeler);
}

void CHjaelp::SaetMappe(const QString& strMappe)
{
    Mappe() = strMappe;
}

QString CHjaelp::HjaelpeFil()
{
    QStringList arrSteder;
    // With a folder set, only that folder is searched. Otherwise the two usual places beside the
    // program are tried in order, and the first that exists as a file wins, as an absolute path.
    if (!Mappe().isEmpty()) {
        arrSteder << Mappe() + QStringLiteral("/index.html");
    } else {
        const QString mappe = QCoreApplication::applicationDirPath();
        for (const char* szNavn : {"kalvo-hjaelp/index.html", "../share/kalvo/hjaelp/index.html"})
            arrSteder << mappe + QLatin1Char('/') + QLatin1String(szNavn);
    }
    for (const QString& strSti : arrSteder) {
        QFileInfo fil(strSti);
        if (fil.isFile()) return fil.absoluteFilePath();
    }
    return {};
}

std::uint32_t CHjaelp::SidsteKontekst()
{
    return g_nSidsteKontekst;
}

QString CHjaelp::SideIKort(const QString& strKort, std::uint32_t nKontekst)
{
    const SNoegle noegle = Noegle(nKontekst);
    // Each line is trimmed, and blank lines and lines starting with "#" are skipped. The first
    // line that matches wins. For "kommando 57600-57615 menu.html#filer" and context HID_KOMMANDO
    // + 57603, the kind matches, 57603 lies in the range, and "menu.html#filer" is returned.
    for (QString strLinje : strKort.split(QLatin1Char('\n'))) {
        strLinje = strLinje.trimmed();
        if (strLinje.isEmpty() || strLinje.startsWith(QLatin1Char('#'))) continue;
        const QStringList ord = strLinje.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (ord.size() < 3 || ord[0] != noegle.m_strArt) continue;
        if (noegle.m_strArt == QLatin1String("kontrol")) {
            // A control line has four words: the template number must match exactly, and only the
            // control number may be a range, as in "kontrol 109 1055-1060 dialoger.html#termin".
            if (ord.size() == 4 && ord[1].toUInt() == noegle.m_nA && Rummer(ord[2], noegle.m_nB)) return ord[3];
        } else if (ord.size() == 3 && Rummer(ord[1], noegle.m_nA)) {
            return ord[2];
        }
    }
    return {};
}

QString CHjaelp::SideFor(std::uint32_t nKontekst)
{
    const QString strIndex = HjaelpeFil();
    if (strIndex.isEmpty()) return {};
    // The map is read afresh on each call from the folder that holds index.html; a map that cannot
    // be opened gives no page.
    QFile kort(QFileInfo(strIndex).absolutePath() + QStringLiteral("/kontekster.txt"));
    if (!kort.open(QIODevice::ReadOnly)) return {};
    return SideIKort(QString::fromUtf8(kort.readAll()), nKontekst);
}

void CHjaelp::Vis(std::uint32_t nKontekst)
{
    g_nSidsteKontekst = nKontekst;
    const QString fil = HjaelpeFil();
    if (fil.isEmpty()) {
        Meld(QStringLiteral("Der er ingen hjælpefil installeret (hjælpeemne %1).").arg(nKontekst));
        return;
    }
    QString strSide = SideFor(nKontekst);
    // A context the guide has no page for opens its contents, and says so.
    if (strSide.isEmpty()) {
        Meld(QStringLiteral("Hjælpen har intet emne for dette sted (hjælpeemne %1); indholdet vises.").arg(nKontekst));
        strSide = QStringLiteral("index.html");
    }
    // The page is a name relative to the guide's folder, optionally with "#sted".
    CHjaelpVindue::Vis(QFileInfo(fil).absolutePath(), strSide);
}
