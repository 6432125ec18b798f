// TMFtp: the asynchronous FTP client. Every operation returns at once and ends in events, which
// come on the client's (the GUI) thread; the talking is done on a worker thread by libcurl over
// one control connection. Operations asked while one runs wait their turn, in order, so "change
// folder, list, put" may be asked in one go. Credentials never go into an address, a trace line
// or an error text.
#pragma once

#include "platform/ftp/ftp_entry.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

class QThread;

namespace platform::ftp {
class FtpWorker;
struct FtpRequest;
struct FtpResult;
}  // namespace platform::ftp

class TMFtp : public QObject {
    Q_OBJECT

public:
    enum Info {
        ftpFileSize,  // text: the size in bytes of the transfer that starts
        ftpDataTrace,  // text: the bytes moved so far (bytesTransferred())
        ftpTraceOut,  // text: a command sent (a password shows as "********")
        ftpTraceIn,  // text: a reply line of the server
    };
    Q_ENUM(Info)
    enum NeedInfo { niOverwrite };  // value: "Overwrite", "Resume" or "Cancel" (the default)
    Q_ENUM(NeedInfo)
    enum ServerType { ftpstAutoDetect, ftpstUnix, ftpstDos, ftpstMlsd };
    Q_ENUM(ServerType)
    enum TransferMode { BinaryTransfer, AsciiTransfer };
    Q_ENUM(TransferMode)
    enum class Operation {
        LogIn,
        ChangeFolder,
        Up,
        MakeFolder,
        RemoveFolder,
        Delete,
        Rename,
        Get,
        Put,
        PutList,
        List,
        Noop
    };
    Q_ENUM(Operation)
    enum class Error {
        NotConnected,  // the operation needs a connection
        ConnectFailed,  // the server could not be reached
        LoginFailed,  // user name, password or account refused
        BadName,  // empty, or holding CR, LF or NUL
        BadArguments,  // put list with lists of different lengths, no server name ...
        NotFound,  // the remote file or folder is not there
        CommandFailed,  // the server refused a command
        TransferFailed,  // a download or upload failed or was cut off
        DataConnection,  // the data connection of a listing or transfer never opened
        LocalFile,  // the local file cannot be read or written
    };
    Q_ENUM(Error)

    explicit TMFtp(QObject *parent = nullptr);
    ~TMFtp() override;

    // Connection settings, read at log in.
    QString server() const { return m_server; }
    void setServer(const QString &server) { m_server = server.trimmed(); }
    int port() const { return m_port; }
    void setPort(int port) { m_port = port; }
    QString username() const { return m_username; }
    void setUsername(const QString &user) { m_username = user; }
    QString password() const { return m_password; }
    void setPassword(const QString &password) { m_password = password; }
    QString account() const { return m_account; }
    void setAccount(const QString &account) { m_account = account; }
    int timeOut() const { return m_timeOut; }  // seconds for a connect, a reply, a stalled transfer
    void setTimeOut(int seconds) { m_timeOut = qMax(1, seconds); }
    int retries() const { return m_retries; }  // further connect attempts when the server cannot be reached
    void setRetries(int retries) { m_retries = qMax(0, retries); }
    int retryInterval() const { return m_retryInterval; }  // seconds between them
    void setRetryInterval(int seconds) { m_retryInterval = qMax(0, seconds); }
    int noopInterval() const { return m_noopInterval; }  // seconds of idleness before a NOOP; 0 never
    void setNoopInterval(int seconds);
    ServerType serverType() const { return m_serverType; }
    void setServerType(ServerType type) { m_serverType = type; }
    TransferMode transferMode() const { return m_transferMode; }
    void setTransferMode(TransferMode mode) { m_transferMode = mode; }
    bool passive() const { return m_passive; }
    void setPassive(bool passive) { m_passive = passive; }
    QString fileMask() const { return m_fileMask; }  // options of LIST
    void setFileMask(const QString &mask) { m_fileMask = mask; }
    // Listings from the cache while younger than cacheExpire() days. A list() takes the value
    // at the time it is asked, so turning it off around one call forces that listing.
    bool cache() const { return m_cache; }
    void setCache(bool on) { m_cache = on; }
    int cacheExpire() const { return m_cacheExpire; }
    void setCacheExpire(int days) { m_cacheExpire = days; }

    bool connected() const;
    bool busy() const;  // an operation runs or waits
    QString currentFolder() const { return m_folder; }  // absolute, "/" ... "/"
    QString location() const;
    FtpEntries entries() const { return m_entries; }  // of the last listing
    qint64 bytesTransferred() const { return m_bytes; }
    QString transferName() const { return m_transferName; }  // remote name of the last transfer

    // Each returns false (and reports an error event) when the call is refused at once.
    bool logIn();
    void disconnectFromServer();  // closed at once; no further event of what ran
    // A folder relative to the current one, or absolute ("/pub/"); empty stays.
    bool changeFolder(const QString &folder);
    bool up();
    bool makeFolder(const QString &name);
    bool removeFolder(const QString &name);
    bool deleteFile(const QString &name);
    bool rename(const QString &from, const QString &to);
    bool get(const QString &remoteName, const QString &localPath);
    // An empty remote name takes the local file's name.
    bool put(const QString &localPath, const QString &remoteName);
    bool putList(const QStringList &localPaths, const QStringList &remoteNames);
    bool list();
    void abort();  // stops the running operation and drops the waiting ones
    int purge(int days = 7);  // deletes cached listings older than `days` days

signals:
    void ftpBusy(TMFtp::Operation operation);
    // An operation ended. A failed or cut-off upload (put, put list) never reports ready: it
    // ends in ftpError (or aborted) alone.
    void ftpReady(TMFtp::Operation operation);
    void ftpInfo(TMFtp::Info info, const QString &text);
    void ftpNeedInfo(TMFtp::NeedInfo need, QString &value);
    void ftpError(TMFtp::Error error, const QString &text);
    void ftpQuit();
    void loggedIn();
    void directoryChanged(const QString &folder);
    void directoryCreated(const QString &name);
    void directoryDeleted(const QString &name);
    void fileDeleted(const QString &name);
    void fileRenamed(const QString &from, const QString &to);
    void fileStored(const QString &remoteName);
    void fileTransferred(const QString &remoteName, const QString &localPath);
    void directoryListed(const QString &folder, const FtpEntries &entries);
    void aborted();

private:
    struct Op {
        Operation kind = Operation::Noop;
        QStringList names;  // remote names (or the folder)
        QStringList locals;  // local paths
        bool cache = true;  // list: the cache setting when asked
        int index = 0;  // put list: the file under way
        int attempts = 0;  // log in: connect attempts made
        bool mlsdTried = false;
    };
    using Continuation = std::function<void(const platform::ftp::FtpResult &)>;

    static Op makeOp(Operation kind, const QStringList &names = {}, const QStringList &locals = {});
    bool enqueue(Op op, bool needsConnection = true);
    void refuse(Error error, const QString &text);
    void scheduleNext();
    void startNext();
    void finish(bool ready);
    void fail(Error error, const QString &text, bool ready);
    void submit(const platform::ftp::FtpRequest &request, Continuation done);
    platform::ftp::FtpRequest request(int kind) const;
    void onResult(quint64 id, const platform::ftp::FtpResult &result);
    void onTrace(quint64 id, bool outgoing, const QByteArray &line);
    void onProgress(quint64 id, qint64 moved);
    bool lostConnection(const platform::ftp::FtpResult &result);
    void dropSession();
    bool stopIfAborted(bool uploading);
    QString ask(const QString &remoteName);

    void runLogIn();
    void runChangeFolder(const QString &target);
    void runCommand(const QList<QByteArray> &commands);
    void runGet();
    void runPut();
    void runUpload(const QString &local, const QString &remote, qint64 offset, qint64 total);
    void runList();
    void listFrom(const QByteArray &text, bool mlsd, bool fromServer);

    QByteArray encodeName(const QString &name) const;
    QList<QByteArray> encodedPath(const QString &absolutePath) const;
    QByteArray folderUrl(const QString &folder) const;
    QByteArray fileUrl(const QString &path) const;
    QString replyText(const platform::ftp::FtpResult &result) const;
    void dropCache(const QString &folder) const;

    QString m_server;
    int m_port = 21;
    QString m_username;
    QString m_password;
    QString m_account;
    int m_timeOut = 20;
    int m_retries = 3;
    int m_retryInterval = 15;
    int m_noopInterval = 30;
    ServerType m_serverType = ftpstAutoDetect;
    TransferMode m_transferMode = BinaryTransfer;
    bool m_passive = false;
    QString m_fileMask = QStringLiteral("-a");
    bool m_cache = true;
    int m_cacheExpire = 7;

    enum class Session { Offline, LoggingIn, Online };
    Session m_session = Session::Offline;
    QString m_host;  // the server name of the session
    QString m_user;  // the user name of the session
    QString m_folder = QStringLiteral("/");
    FtpEntries m_entries;
    QHash<QString, QByteArray> m_rawNames;
    bool m_noMlsd = false;
    qint64 m_bytes = 0;
    QString m_transferName;

    QList<Op> m_queue;
    std::optional<Op> m_current;
    bool m_scheduled = false;
    bool m_abortPending = false;
    quint64 m_generation = 0;
    quint64 m_requestId = 0;
    quint64 m_inflight = 0;
    Continuation m_continuation;

    QThread *m_thread = nullptr;
    platform::ftp::FtpWorker *m_worker = nullptr;
    QTimer m_retryTimer;
    QTimer m_noopTimer;
};
