// SPDX-License-Identifier: GPL-3.0-or-later
// One copy of the program per data directory. The lock on the directory alone decides which
// copy runs: the first holds a lock file in it (or, where none can be made, a lock on the
// folder itself) and listens on a socket in the user's private runtime folder, through which
// a second copy asks it to come to the front and ends. A lock that no running copy holds
// (left by a crash, emptied by a power cut, damaged) is taken over; anything but a regular
// file in its place is refused, with what to remove.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace dialtaly {

class LocalListener;

inline const QString LockFileName = QStringLiteral("Dialtaly.lock");

// What a copy started from the command line may ask of the one running: to start, stop or
// toggle the call, or what the call is now. Nothing else a request says reaches the program.
enum class CallRequest { Start, Stop, Toggle, Show };

enum class CallAnswer {
    Started,
    Stopped,        // the call is stopped; the running copy asks whether to record it
    AlreadyRunning, // Start asked with a call running
    NotRunning,     // Stop asked with no call running
    Busy,           // a question or an editor is open in the running copy: nothing done
};

// The call in the running copy: its time and cost so far, when one runs.
struct RunningCall {
    bool running = false;
    qint64 seconds = 0;
    double cost = 0;
};

// The running copy's answer to a request, as its asker reads it.
struct CallReply {
    enum class Outcome {
        Answered,
        Absent,     // no copy runs on the folder
        Silent,     // a copy holds the lock but did not answer in time, or cannot be asked
        Unknown,    // a copy answered, but not in words this one knows (another version)
        Interrupted // a signal came first
    };
    Outcome outcome = Outcome::Absent;
    CallAnswer answer = CallAnswer::Busy; // for Start, Stop and Toggle
    RunningCall call;                     // for Show
};

class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString& dataDirPath, QObject* parent = nullptr);
    ~SingleInstance() override;

    enum class Claim {
        First,         // this copy runs; see listening() for whether a later one can raise it
        FirstUnlocked, // no lock at all can be made (the folder is not there): this copy runs,
                       // and its socket alone keeps a second one from running beside it
        OtherRaised,   // another copy runs on this directory and was asked to show itself
        OtherRunning,  // another copy holds the lock and has no socket to be asked on
        OtherSilent,   // another copy holds the lock, but its socket gave no answer in time
        Interrupted,   // a signal came while waiting for the other copy's answer
        Refused,       // the lock's name is taken by something else; see refusal()
    };
    // Blocks for at most waitMs when another copy holds the lock: one that has only just
    // taken it may not listen yet. The wait ends at once when stopFd (if not -1) becomes
    // readable, as the signal watcher's does.
    Claim claim(int waitMs = 3000, int stopFd = -1);

    // The socket a copy on this directory listens on, in the user's runtime folder: one per
    // user and directory. Empty, with why in problem, when there is no fit runtime folder.
    static QString serverName(const QString& dataDirPath, QString* problem = nullptr);

    // Whether a second copy can ask this one to the front; if not, why, fit to tell the user.
    bool listening() const { return m_server != nullptr; }
    const QString& socketProblem() const { return m_socketProblem; }

    // Why the claim was Refused, and what to remove, fit to tell the user.
    const QString& refusal() const { return m_refusal; }

    // Ends the claim now (the lock file goes); for an exit that skips destructors.
    void release();

    // How this copy answers the call requests of another; until set, they go unanswered.
    // act runs in the event loop and must not wait on the user.
    void answerCallRequests(std::function<CallAnswer(CallRequest)> act,
                            std::function<RunningCall()> call);

    // Asks the copy running on dataDirPath, as a copy started from the command line does:
    // no lock is taken and nothing is written. A copy that holds the lock but does not listen
    // yet is waited for up to waitMs.
    static CallReply ask(const QString& dataDirPath, CallRequest request, int waitMs = 3000,
                         int stopFd = -1);

signals:
    // A second copy asked this one to come to the front.
    void raiseRequested();

private:
    // Without the lock a socket found there may be a live copy's: it is replaced only when
    // nobody answered on it.
    bool listen(bool holdingLock);
    // Where no lock file can be made, a lock on the folder itself; false when another copy
    // holds it.
    bool lockFolder(bool* held);
    // Asks the copy listening on this directory's socket to come to the front; untilListening:
    // looks for the socket until waitMs is up, for a copy that holds the lock.
    Claim raiseOther(int waitMs, bool untilListening, int stopFd);
    // The reply to a call request line; nothing for any other line, or before
    // answerCallRequests.
    QByteArray answerCall(const QByteArray& line) const;

    QString m_dataDirPath;
    QString m_serverName;
    QString m_socketProblem;
    QString m_lockPath;
    QString m_refusal;
    QLockFile m_lock;
    int m_folderLock = -1;
    std::unique_ptr<LocalListener> m_server;
    std::function<CallAnswer(CallRequest)> m_act;
    std::function<RunningCall()> m_call;
};

} // namespace dialtaly
