#include "app/enkeltinstans.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#ifdef Q_OS_LINUX
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

constexpr int VENTETID_MS = 1000;
const QByteArray BESKED_KOM_FREM = "vis\n";

#ifdef Q_OS_LINUX
// The socket lives in a folder only its user can enter; this also refuses a
// peer of another user should the folder's permissions ever be loosened.
bool SammeBruger(qintptr fd)
{
    ucred cred {};
    socklen_t n = sizeof cred;
    if (::getsockopt(static_cast<int>(fd), SOL_SOCKET, SO_PEERCRED, &cred, &n) != 0) return false;
    return cred.uid == ::getuid();
}
#endif

} // namespace

CEnkeltInstans::CEnkeltInstans(QString strNavn, QObject* pForaelder)
    : QObject(pForaelder), m_strNavn(std::move(strNavn))
{
}

QString CEnkeltInstans::ServerNavn() const
{
#ifdef Q_OS_UNIX
    QString mappe = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!mappe.isEmpty() && QDir().mkpath(mappe)) return mappe + QLatin1Char('/') + m_strNavn;
#endif
    QString bruger = qEnvironmentVariable("USERNAME", qEnvironmentVariable("USER"));
    return m_strNavn + QLatin1Char('-') + bruger;
}

bool CEnkeltInstans::SpoergFoersteKopi()
{
    QLocalSocket sokkel;
    sokkel.connectToServer(ServerNavn());
    if (!sokkel.waitForConnected(VENTETID_MS)) return false;
    sokkel.write(BESKED_KOM_FREM);
    sokkel.waitForBytesWritten(VENTETID_MS);
    sokkel.disconnectFromServer();
    return true;
}

bool CEnkeltInstans::Start()
{
    if (SpoergFoersteKopi()) return false;

    m_pServer = new QLocalServer(this);
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_pServer, &QLocalServer::newConnection, this, &CEnkeltInstans::Modtag);
    if (m_pServer->listen(ServerNavn())) return true;

    // Nobody answered, so a socket that is still there was left by a copy
    // that crashed; it must not block this start.
    QLocalServer::removeServer(ServerNavn());
    if (m_pServer->listen(ServerNavn())) return true;

    // Two copies starting at the same moment: the other one won.
    if (SpoergFoersteKopi()) return false;
    // No server at all is better than no program.
    return true;
}

void CEnkeltInstans::Modtag()
{
    while (QLocalSocket* pSokkel = m_pServer->nextPendingConnection()) {
        connect(pSokkel, &QLocalSocket::disconnected, pSokkel, &QObject::deleteLater);
#ifdef Q_OS_LINUX
        if (!SammeBruger(pSokkel->socketDescriptor())) {
            pSokkel->abort();
            continue;
        }
#endif
        // Whatever a copy of the same user sends means "come forward".
        connect(pSokkel, &QLocalSocket::readyRead, this, [this, pSokkel] {
            pSokkel->readAll();
            emit KaldFrem();
        });
    }
}
