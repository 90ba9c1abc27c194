#pragma once
// Only one copy of Kalvo runs per user. The first copy listens on a local
// server named after the program ("Kalvo Class"); a later copy connects,
// asks the first to come forward and ends without a word.

#include <QObject>
#include <QString>

class QLocalServer;

class CEnkeltInstans : public QObject {
    Q_OBJECT
public:
    explicit CEnkeltInstans(QString strNavn, QObject* pForaelder = nullptr);

    // True when this is the only copy (the server now listens); false when
    // another copy answered and was asked to come forward.
    bool Start();

    // The server's address: a socket in the user's private runtime folder
    // on Unix, a pipe name carrying the user's name elsewhere.
    QString ServerNavn() const;

signals:
    // Another copy asked this one to come forward.
    void KaldFrem();

private:
    bool SpoergFoersteKopi();
    void Modtag();

    QString m_strNavn;
    QLocalServer* m_pServer = nullptr;
};
