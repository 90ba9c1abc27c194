#pragma once
// Only one copy of Kalvo runs per user. The first copy takes an exclusive
// lock on a file in the user's private runtime folder and holds it for its
// whole life, then listens on a local server named after the program
// ("Kalvo Class"). A later copy finds the lock taken, hands the files of its
// command line to the first copy over the server, and ends without a word.
// Taking the lock is the one check: two copies starting at the same moment
// cannot both pass it, and a killed copy's lock goes with its process.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

class CEnkeltInstans : public QObject {
    Q_OBJECT
public:
    explicit CEnkeltInstans(QString strNavn, QObject* pForaelder = nullptr);
    ~CEnkeltInstans() override;

    // True when this is the only copy (it holds the lock and listens); false
    // when another copy runs and was handed arrFiler (absolute paths, maybe
    // none) and asked to come forward, or did not answer in time.
    bool Start(const QStringList& arrFiler = {});

    // The server's address: a socket in the user's private runtime folder
    // on Unix, a pipe name carrying the user's name elsewhere.
    QString ServerNavn() const;
    // The file the lock is taken on.
    QString LaasNavn() const;

    // For tests: runs after the lock is taken and before the server listens,
    // the moment at which a second copy used to slip through.
    void SaetFoerLytning(std::function<void()> fn) { m_fnFoerLytning = std::move(fn); }
    // For tests: runs each time this copy found the lock taken and nobody
    // answering yet, before it tries again.
    void SaetEfterForgaevesForsoeg(std::function<void()> fn) { m_fnEfterForgaevesForsoeg = std::move(fn); }

signals:
    // Another copy asked this one to come forward and open these files.
    void KaldFrem(const QStringList& arrFiler);

private:
    bool TagLaas();
    bool Lyt();
    bool SendTilFoersteKopi(const QStringList& arrFiler);
    void Modtag();

    QString m_strNavn;
    QLocalServer* m_pServer = nullptr;
    std::function<void()> m_fnFoerLytning;
    std::function<void()> m_fnEfterForgaevesForsoeg;
#ifdef Q_OS_UNIX
    int m_nLaas = -1;
#else
    std::unique_ptr<QLockFile> m_pLaas;
#endif
};
