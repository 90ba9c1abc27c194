#include "app/enkeltinstans.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/socket.h>
#endif

namespace {

constexpr int VENTETID_MS = 1000;
// How long a later copy waits for the copy holding the lock to listen; it
// takes the lock before anything else, so this is far more than it needs.
constexpr int MAKS_VENT_MS = 10000;
constexpr int PAUSE_MS = 20;
// A message names a few files; anything larger is not from a copy of ours.
constexpr qint64 MAKS_BESKED = 1 << 20;
constexpr quint32 BESKED_VERSION = 1;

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

QByteArray Besked(const QStringList& arrFiler)
{
    QByteArray b;
    QDataStream ud(&b, QIODevice::WriteOnly);
    ud << BESKED_VERSION << arrFiler;
    return b;
}

// The files of a message; none when it cannot be read, which still means
// "come forward".
QStringList FilerIBesked(const QByteArray& b)
{
    QDataStream ind(b);
    quint32 nVersion = 0;
    QStringList arr;
    ind >> nVersion;
    if (nVersion != BESKED_VERSION) return {};
    ind >> arr;
    return ind.status() == QDataStream::Ok ? arr : QStringList();
}

} // namespace

CEnkeltInstans::CEnkeltInstans(QString strNavn, QObject* pForaelder)
    : QObject(pForaelder), m_strNavn(std::move(strNavn))
{
}

CEnkeltInstans::~CEnkeltInstans()
{
    if (m_pServer) m_pServer->close();
#ifdef Q_OS_UNIX
    if (m_nLaas >= 0) ::close(m_nLaas);
#endif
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

QString CEnkeltInstans::LaasNavn() const
{
#ifdef Q_OS_UNIX
    return ServerNavn() + QStringLiteral(".lock");
#else
    return QDir::tempPath() + QLatin1Char('/') + ServerNavn() + QStringLiteral(".lock");
#endif
}

bool CEnkeltInstans::TagLaas()
{
#ifdef Q_OS_UNIX
    if (m_nLaas < 0) {
        m_nLaas = ::open(QFile::encodeName(LaasNavn()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        // Without a lock file there is no check to make; run rather than not at all.
        if (m_nLaas < 0) return true;
    }
    // The kernel lets go of the lock when its process ends, however it ends.
    return ::flock(m_nLaas, LOCK_EX | LOCK_NB) == 0;
#else
    if (!m_pLaas) {
        m_pLaas = std::make_unique<QLockFile>(LaasNavn());
        m_pLaas->setStaleLockTime(0);   // stale only when its process is gone
    }
    return m_pLaas->tryLock(0);
#endif
}

bool CEnkeltInstans::Lyt()
{
    m_pServer = new QLocalServer(this);
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_pServer, &QLocalServer::newConnection, this, &CEnkeltInstans::Modtag);
    // Whoever holds the lock owns the address: a socket still there was left
    // by a copy that ended without removing it.
    QLocalServer::removeServer(ServerNavn());
    m_pServer->listen(ServerNavn());
    // Not listening leaves later copies without an answer, but this one runs.
    return true;
}

bool CEnkeltInstans::SendTilFoersteKopi(const QStringList& arrFiler)
{
    QLocalSocket sokkel;
    sokkel.connectToServer(ServerNavn());
    if (!sokkel.waitForConnected(VENTETID_MS)) return false;
    sokkel.write(Besked(arrFiler));
    sokkel.waitForBytesWritten(VENTETID_MS);
    sokkel.disconnectFromServer();
    if (sokkel.state() != QLocalSocket::UnconnectedState) sokkel.waitForDisconnected(VENTETID_MS);
    return true;
}

bool CEnkeltInstans::Start(const QStringList& arrFiler)
{
    QElapsedTimer ur;
    ur.start();
    for (;;) {
        if (TagLaas()) {
            if (m_fnFoerLytning) m_fnFoerLytning();
            return Lyt();
        }
        // The copy holding the lock may still be on its way to listening;
        // should it end meanwhile, the lock comes free and this copy runs.
        if (SendTilFoersteKopi(arrFiler)) return false;
        if (m_fnEfterForgaevesForsoeg) m_fnEfterForgaevesForsoeg();
        if (ur.elapsed() > MAKS_VENT_MS) return false;
        QThread::msleep(PAUSE_MS);
    }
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
        // The sender writes its message and disconnects; the whole message
        // is there when the socket closes.
        auto pBesked = std::make_shared<QByteArray>();
        connect(pSokkel, &QLocalSocket::readyRead, this, [pSokkel, pBesked] {
            pBesked->append(pSokkel->readAll());
            if (pBesked->size() > MAKS_BESKED) pSokkel->abort();
        });
        connect(pSokkel, &QLocalSocket::disconnected, this, [this, pSokkel, pBesked] {
            pBesked->append(pSokkel->readAll());
            emit KaldFrem(pBesked->size() > MAKS_BESKED ? QStringList() : FilerIBesked(*pBesked));
        });
    }
}
