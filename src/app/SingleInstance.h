// One copy of the program per data directory. The first copy holds a lock file in the
// directory and listens on a local socket in the user's private runtime folder; a second
// copy asks it to come to the front and ends. A lock that no running copy holds (left by a
// crash, emptied by a power cut, damaged) is taken over; anything but a regular file in its
// place is refused, with what to remove.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

namespace dialtaly {

class LocalListener;

inline const QString LockFileName = QStringLiteral("Dialtaly.lock");

class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString& dataDirPath, QObject* parent = nullptr);
    ~SingleInstance() override;

    enum class Claim {
        First,            // this copy runs; a later one will ask it to come to the front
        FirstUnlocked,    // no lock can be made (a read-only folder): this copy runs, and its
                          // socket alone keeps a second one from running a meter beside it
        OtherRaised,      // another copy runs on this directory and was asked to show itself
        OtherUnreachable, // another copy holds the lock but did not answer
        Refused,          // the lock's name is taken by something else; see refusal()
    };
    // Blocks for at most waitMs when another copy holds the lock: one that has only just
    // taken it may not listen yet.
    Claim claim(int waitMs = 3000);

    // The socket a copy on this directory listens on: one per user and directory.
    static QString serverName(const QString& dataDirPath);

    // Why the claim was Refused, and what to remove, fit to tell the user.
    const QString& refusal() const { return m_refusal; }

    // Ends the claim now (the lock file goes); for an exit that skips destructors.
    void release();

signals:
    // A second copy asked this one to come to the front.
    void raiseRequested();

private:
    // Without the lock a socket found there may be a live copy's: it is replaced only when
    // nobody answered on it.
    bool listen(bool holdingLock);
    // Asks the copy listening on this directory's socket to come to the front; untilListening:
    // looks for the socket until waitMs is up, for a copy that holds the lock.
    Claim RaiseOther(int waitMs, bool untilListening);

    QString m_serverName;
    QString m_lockPath;
    QString m_refusal;
    QLockFile m_lock;
    std::unique_ptr<LocalListener> m_server;
};

} // namespace dialtaly
