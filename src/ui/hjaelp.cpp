#include "ui/hjaelp.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

std::function<void(const QString&)>& Meddeler()
{
    static std::function<void(const QString&)> meddeler;
    return meddeler;
}

std::uint32_t g_nSidsteKontekst = 0;

void Meld(const QString& strTekst)
{
    if (Meddeler()) Meddeler()(strTekst);
}

} // namespace

void CHjaelp::SaetMeddeler(std::function<void(const QString&)> meddeler)
{
    Meddeler() = std::move(meddeler);
}

QString CHjaelp::HjaelpeFil()
{
    const QString mappe = QCoreApplication::applicationDirPath();
    for (const char* szNavn : {"kalvo-hjaelp/index.html", "../share/kalvo/hjaelp/index.html"}) {
        QFileInfo fil(mappe + QLatin1Char('/') + QLatin1String(szNavn));
        if (fil.isFile()) return fil.absoluteFilePath();
    }
    return {};
}

std::uint32_t CHjaelp::SidsteKontekst()
{
    return g_nSidsteKontekst;
}

void CHjaelp::Vis(std::uint32_t nKontekst)
{
    g_nSidsteKontekst = nKontekst;
    const QString fil = HjaelpeFil();
    if (fil.isEmpty()) {
        Meld(QStringLiteral("Der er ingen hjælpefil installeret (hjælpeemne %1).").arg(nKontekst));
        return;
    }
    QUrl adresse = QUrl::fromLocalFile(fil);
    adresse.setFragment(QString::number(nKontekst));
    if (!QDesktopServices::openUrl(adresse))
        Meld(QStringLiteral("Hjælpefilen kunne ikke åbnes (hjælpeemne %1).").arg(nKontekst));
}
