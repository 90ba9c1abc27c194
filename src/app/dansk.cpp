#include "app/dansk.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstring>

namespace {

// Words Debian's Danish translation of Qt does not have: the file dialog's
// type column said "Folder" and "File".
class CManglendeOrd : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* szKontekst, const char* szKilde, const char*, int) const override
    {
        if (!szKontekst || !szKilde || std::strcmp(szKontekst, "QAbstractFileIconProvider") != 0) return {};
        if (std::strcmp(szKilde, "Folder") == 0) return QStringLiteral("Mappe");
        if (std::strcmp(szKilde, "File") == 0) return QStringLiteral("Fil");
        if (std::strcmp(szKilde, "Drive") == 0) return QStringLiteral("Drev");
        return {};
    }
};

} // namespace

void TalDansk(QCoreApplication& app)
{
    const QLocale dansk(QLocale::Danish, QLocale::Denmark);
    QLocale::setDefault(dansk);
    auto* pQt = new QTranslator(&app);
    if (pQt->load(dansk, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(pQt);
    // Installed last, asked first; it answers only what the other lacks.
    QCoreApplication::installTranslator(new CManglendeOrd(&app));
}
