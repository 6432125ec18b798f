// The thread that talks to the server: one libcurl handle (one control connection, kept
// between requests), running one request at a time. Results, server dialogue and progress
// reach the client's thread through queued calls; nothing here blocks the GUI thread.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

class QThread;

namespace platform::ftp {

struct FtpRequest {
    enum class Kind { Probe, Command, Listing, Download, Upload };
    Kind kind = Kind::Probe;
    QByteArray url;  // never holds credentials
    QByteArray user;
    QByteArray password;
    QByteArray account;
    QList<QByteArray> commands;  // sent after changing to the address's folder
    QByteArray listCommand;  // "MLSD", "LIST -a"
    QString localPath;  // Download: written through a temporary file unless appending
    qint64 offset = 0;  // Download: append from here; Upload: append from here
    qint64 total = 0;  // the whole size the progress reports against
    bool freshConnection = false;  // log in anew
    bool passive = false;
    bool ascii = false;
    int timeoutSeconds = 20;
};

struct FtpResult {
    int code = 0;  // CURLcode; 0 is success
    QString error;  // libcurl's text for the code
    int reply = 0;  // the server's last reply code
    QByteArray replyText;  // the server's last reply line
    QByteArray body;  // Listing
    qint64 size = -1;  // Probe: the file's size when the server gave one
    qint64 moved = 0;  // bytes moved by the transfer
    QByteArray entryPath;  // the folder the server put us in at log in
    bool dataConnectionFailed = false;  // the control connection stood, the data connection never opened
    bool aborted() const;
    bool ok() const { return code == 0; }
    bool connectionFailed() const;  // the server could not be reached or logged into (not a data connection)
    bool loginDenied() const;
};

class FtpWorker : public QObject {
    Q_OBJECT
public:
    using Trace = std::function<void(bool outgoing, const QByteArray &line)>;
    using Progress = std::function<void(qint64 moved)>;

    FtpWorker();
    ~FtpWorker() override;

    // Called on the worker's thread.
    FtpResult perform(const FtpRequest &request, quint64 id, const Trace &trace, const Progress &progress);
    // Drops the connection (sending QUIT when it still stands).
    void close();

    // Any thread: makes request `id` stop at its next progress call (at least once a second).
    void requestAbort(quint64 id) { m_abortId = id; }
    bool abortRequested(quint64 id) const { return m_abortId == id; }

private:
    void *m_curl = nullptr;
    std::atomic<quint64> m_abortId{0};
};

}  // namespace platform::ftp
