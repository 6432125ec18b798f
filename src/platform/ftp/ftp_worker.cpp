/*
 * Runs one FTP request at a time through a single libcurl handle that m_curl keeps between calls.
 * perform() opens the local file if there is one, sets the handle's options, blocks in
 * curl_easy_perform and then gathers the outcome into an FtpResult. While it blocks, libcurl calls
 * onDebug, onWrite, onRead and onProgress, which share one Transfer on perform()'s stack. They
 * record there what the CURLcode alone cannot tell, such as a failed local write or a data
 * connection that never opened. After errors that leave the control connection in doubt the handle
 * is closed, and the next request makes a new one.
 */
#include "platform/ftp/ftp_worker.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>

#include <curl/curl.h>

#include <memory>

namespace platform::ftp {

namespace {

// Limits only what is held in memory: onWrite stops once the body would pass 67108864 bytes, while
// a download to a file has no such limit.
constexpr qint64 kMaxListing = 64 * 1024 * 1024;
constexpr qint64 kProgressStepMs = 100;

// State of one request, handed to every callback as its user pointer. The pointers are borrowed
// from perform()'s arguments and locals; nothing here is freed by this struct.
struct Transfer {
    const FtpRequest *request = nullptr;
    FtpWorker *worker = nullptr;
    quint64 id = 0;
    const FtpWorker::Trace *trace = nullptr;
    const FtpWorker::Progress *progress = nullptr;
    QIODevice *file = nullptr;
    QByteArray body;
    bool tooLarge = false;
    bool writeFailed = false;
    QByteArray lastReply;
    bool dataAsked = false;  // a passive or active data connection was asked for ...
    bool dataOpened = false;  // ... and data came through it
    QElapsedTimer sinceProgress;
    // Starts at -1, which no real count equals, so that even a transfer still at 0 bytes is
    // reported once.
    qint64 reported = -1;
};

// The server's words, without what would reveal a credential.
QByteArray masked(const QByteArray &line)
{
    // Five characters cover the command and its space, in either case: "pass abc" becomes "pass
    // ********".
    const QByteArray upper = line.left(5).toUpper();
    if (upper.startsWith("PASS ") || upper.startsWith("ACCT "))
        return line.left(5) + "********";
    return line;
}

// Receives the control dialogue, which gives the last reply and shows when a data connection is
// asked for. The data is not NUL-terminated and may hold several lines, hence the explicit size
// and the split.
int onDebug(CURL *, curl_infotype type, char *data, size_t size, void *user)
{
    auto *t = static_cast<Transfer *>(user);
    if (type != CURLINFO_HEADER_IN && type != CURLINFO_HEADER_OUT)
        return 0;
    for (QByteArray line : QByteArray(data, qsizetype(size)).split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        if (type == CURLINFO_HEADER_IN) {
            // Kept unmasked here; perform() masks it when it fills replyText.
            t->lastReply = line;
        } else {
            const QByteArray command = line.left(4).toUpper();
            // Each new request for a data connection starts the wait again, so when EPSV fails and
            // PASV follows, only the last attempt counts.
            if (command == "PASV" || command == "EPSV" || command == "PORT" || command == "EPRT") {
                t->dataAsked = true;
                t->dataOpened = false;
            }
        }
        if (*t->trace)
            (*t->trace)(type == CURLINFO_HEADER_OUT, masked(line));
    }
    return 0;
}

// Takes downloaded or listed bytes: to the local file when there is one, else into the body.
// Returning fewer bytes than were offered makes libcurl end the transfer with a write error; the
// flag set beforehand lets perform() put a clearer text on it.
size_t onWrite(char *data, size_t size, size_t count, void *user)
{
    auto *t = static_cast<Transfer *>(user);
    const qint64 bytes = qint64(size * count);
    if (bytes > 0)
        t->dataOpened = true;
    if (t->file) {
        if (t->file->write(data, bytes) != bytes) {
            t->writeFailed = true;
            return 0;
        }
        return size_t(bytes);
    }
    if (t->body.size() + bytes > kMaxListing) {
        t->tooLarge = true;
        return 0;
    }
    t->body.append(data, bytes);
    return size_t(bytes);
}

// Feeds an upload. It uses the file unchecked, which holds because perform() installs it only for
// uploads, after the file was opened.
size_t onRead(char *buffer, size_t size, size_t count, void *user)
{
    auto *t = static_cast<Transfer *>(user);
    const qint64 got = t->file->read(buffer, qint64(size * count));
    if (got > 0)
        t->dataOpened = true;
    // A negative result must not be cast to size_t, where it would turn into a huge count; 0 tells
    // libcurl that the file has ended.
    return got < 0 ? CURL_READFUNC_ABORT : size_t(got);
}

int onProgress(void *user, curl_off_t, curl_off_t dlnow, curl_off_t, curl_off_t ulnow)
{
    auto *t = static_cast<Transfer *>(user);
    // Checked before the kind, so probes, commands and listings can be stopped too. A nonzero
    // return ends the request with CURLE_ABORTED_BY_CALLBACK.
    if (t->worker->abortRequested(t->id))
        return 1;
    const auto kind = t->request->kind;
    if (kind != FtpRequest::Kind::Download && kind != FtpRequest::Kind::Upload)
        return 0;
    // Counts from the start of the whole file: resuming at 1000 with 500 bytes received since
    // reports 1500.
    const qint64 moved = t->request->offset + (kind == FtpRequest::Kind::Download ? dlnow : ulnow);
    if (moved != t->reported && t->sinceProgress.elapsed() >= kProgressStepMs) {
        t->reported = moved;
        t->sinceProgress.restart();
        if (*t->progress)
            (*t->progress)(moved);
    }
    return 0;
}

// Failures that, after a data connection was asked for and before any data came through it, mean
// that it never opened: refused, timed out, or a server that never answered the transfer.
bool dataConnectionFault(CURLcode code)
{
    // The first two codes also arise when the control connection fails, so perform() consults
    // dataAsked and dataOpened as well.
    return code == CURLE_COULDNT_CONNECT || code == CURLE_OPERATION_TIMEDOUT || code == CURLE_FTP_ACCEPT_FAILED
           || code == CURLE_FTP_ACCEPT_TIMEOUT || code == CURLE_FTP_CANT_GET_HOST;
}

// Frees the command list when perform() returns. libcurl does not copy the list, so it has to
// outlive curl_easy_perform.
struct SList {
    curl_slist *list = nullptr;
    ~SList() { curl_slist_free_all(list); }
};

}  // namespace

bool FtpResult::aborted() const { return code == CURLE_ABORTED_BY_CALLBACK; }

bool FtpResult::connectionFailed() const
{
    // A data connection can fail with the same codes as the control connection, but then the
    // server was reached.
    if (dataConnectionFailed)
        return false;
    return code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_CONNECT || code == CURLE_OPERATION_TIMEDOUT;
}

bool FtpResult::loginDenied() const { return code == CURLE_LOGIN_DENIED; }

FtpWorker::FtpWorker() = default;

FtpWorker::~FtpWorker() { close(); }

// Cleaning up the handle also drops its kept connection. The null pointer makes a second call
// harmless and tells perform() to create a new handle.
void FtpWorker::close()
{
    if (m_curl)
        curl_easy_cleanup(static_cast<CURL *>(m_curl));
    m_curl = nullptr;
}

// Blocks until the request ends and reports failures in the result. The local file is opened
// before the server is contacted, so a bad local path costs no connection.
FtpResult FtpWorker::perform(const FtpRequest &request, quint64 id, const Trace &trace, const Progress &progress)
{
    FtpResult result;
    if (request.freshConnection)
        close();
    if (!m_curl)
        m_curl = curl_easy_init();
    CURL *curl = static_cast<CURL *>(m_curl);
    if (!curl) {
        result.code = CURLE_FAILED_INIT;
        result.error = QStringLiteral("libcurl could not start");
        return result;
    }
    // Clears the options of the previous request, such as NOBODY or UPLOAD, but keeps the live
    // connection for reuse.
    curl_easy_reset(curl);

    Transfer t;
    t.request = &request;
    t.worker = this;
    t.id = id;
    t.trace = &trace;
    t.progress = &progress;
    t.sinceProgress.start();

    std::unique_ptr<QIODevice> file;
    if (request.kind == FtpRequest::Kind::Download) {
        // A resumed download appends straight to the existing file, so what arrived stays there
        // even if this attempt fails. From offset 0 a QSaveFile leaves the existing file alone
        // until commit().
        if (request.offset > 0) {
            auto *f = new QFile(request.localPath);
            file.reset(f);
            if (!f->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
                file.reset();
        } else {
            // Unbuffered: a write the disk cuts short fails the download, so no part is committed.
            auto *f = new QSaveFile(request.localPath);
            file.reset(f);
            if (!f->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                file.reset();
        }
    } else if (request.kind == FtpRequest::Kind::Upload) {
        auto *f = new QFile(request.localPath);
        file.reset(f);
        // The seek skips the part the server already has; if it fails, the upload is refused like
        // a file that did not open.
        if (!f->open(QIODevice::ReadOnly) || !f->seek(request.offset))
            file.reset();
    }
    if ((request.kind == FtpRequest::Kind::Download || request.kind == FtpRequest::Kind::Upload) && !file) {
        result.code = CURLE_WRITE_ERROR;
        if (request.kind == FtpRequest::Kind::Upload)
            result.code = CURLE_READ_ERROR;
        result.error = QStringLiteral("Cannot open the local file %1").arg(request.localPath);
        return result;
    }
    // Null for probes, commands and listings, which sends their data into the body in onWrite.
    t.file = file.get();

    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_URL, request.url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    // Keeps libcurl from using signals for timeouts, which is unsuitable off the main thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Without a user name libcurl logs in as "anonymous".
    if (!request.user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, request.user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, request.password.constData());
    }
    if (!request.account.isEmpty())
        curl_easy_setopt(curl, CURLOPT_FTP_ACCOUNT, request.account.constData());
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    // Null selects passive mode; "-" selects active mode with the address libcurl picks by itself.
    curl_easy_setopt(curl, CURLOPT_FTPPORT, request.passive ? nullptr : "-");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(request.timeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(request.timeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_ACCEPTTIMEOUT_MS, long(request.timeoutSeconds) * 1000L);
    // There is no limit on the whole duration. A transfer slower than 1 byte per second for
    // timeoutSeconds fails, so a large file may take hours as long as it moves.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(request.timeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_TCP_KEEPALIVE, 1L);
    if (request.freshConnection)
        curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
    // onDebug is called only in verbose mode. It is needed even without a trace, since replyText
    // and the data connection check depend on it.
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, onDebug);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &t);
    // Without this onProgress would not be called and an abort would go unnoticed.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onWrite);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);

    SList commands;
    for (const QByteArray &command : request.commands)
        commands.list = curl_slist_append(commands.list, command.constData());

    switch (request.kind) {
    case FtpRequest::Kind::Probe:
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
        break;
    case FtpRequest::Kind::Command:
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
        // The commands run after libcurl has changed to the folder of the url; NOBODY leaves out
        // any transfer.
        curl_easy_setopt(curl, CURLOPT_POSTQUOTE, commands.list);
        break;
    case FtpRequest::Kind::Listing:
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.listCommand.constData());
        break;
    case FtpRequest::Kind::Download:
        if (request.ascii)
            curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 1L);
        if (request.offset > 0)
            curl_easy_setopt(curl, CURLOPT_RESUME_FROM_LARGE, curl_off_t(request.offset));
        break;
    case FtpRequest::Kind::Upload:
        if (request.ascii)
            curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 1L);
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        // Appends to the remote file when resuming, otherwise replaces it.
        curl_easy_setopt(curl, CURLOPT_APPEND, request.offset > 0 ? 1L : 0L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, onRead);
        curl_easy_setopt(curl, CURLOPT_READDATA, &t);
        // Only the rest is sent: a total of 1000 with offset 400 announces 600 bytes.
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(request.total - request.offset));
        curl_easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_NONE));
        break;
    }

    const CURLcode code = curl_easy_perform(curl);
    result.code = code;
    result.error = QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(code)).trimmed();
    if (t.writeFailed)
        result.error = QStringLiteral("Cannot write the local file %1").arg(request.localPath);
    if (t.tooLarge)
        result.error = QStringLiteral("The listing is too large");
    // All three conditions matter: a timeout before any data connection was asked for belongs to
    // the control connection, and one after data came is a stalled transfer.
    if (code != CURLE_OK && dataConnectionFault(code) && t.dataAsked && !t.dataOpened) {
        result.dataConnectionFailed = true;
        result.error = QStringLiteral("The data connection did not open or brought nothing");
    }
    long reply = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply);
    result.reply = int(reply);
    result.replyText = masked(t.lastReply);
    result.body = t.body;
    curl_off_t length = -1;
    if (request.kind == FtpRequest::Kind::Probe
        && curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
        result.size = length;
    curl_off_t moved = 0;
    if (request.kind == FtpRequest::Kind::Download)
        curl_easy_getinfo(curl, CURLINFO_SIZE_DOWNLOAD_T, &moved);
    else if (request.kind == FtpRequest::Kind::Upload)
        curl_easy_getinfo(curl, CURLINFO_SIZE_UPLOAD_T, &moved);
    // Bytes of this attempt alone, without the offset.
    result.moved = moved;
    const char *entry = nullptr;
    // The text belongs to the handle, so it is copied before close() can free it.
    if (curl_easy_getinfo(curl, CURLINFO_FTP_ENTRY_PATH, &entry) == CURLE_OK && entry)
        result.entryPath = entry;

    if (request.kind == FtpRequest::Kind::Download) {
        // Gives null for the plain QFile of a resumed download, which has nothing to commit.
        if (auto *save = qobject_cast<QSaveFile *>(file.get())) {
            // A failed download leaves the earlier file as it was.
            if (code == CURLE_OK && !save->commit()) {
                result.code = CURLE_WRITE_ERROR;
                result.error = QStringLiteral("Cannot write the local file %1").arg(request.localPath);
            } else if (code != CURLE_OK) {
                save->cancelWriting();
            }
        }
    }
    // A last report that skips the 100 ms limit, so the receiver ends on the exact count, after a
    // failure too.
    if (progress && (request.kind == FtpRequest::Kind::Download || request.kind == FtpRequest::Kind::Upload))
        progress(request.offset + result.moved);
    // A connection that failed in the middle is not kept for the next request.
    if (code != CURLE_OK && code != CURLE_QUOTE_ERROR && code != CURLE_REMOTE_FILE_NOT_FOUND
        && code != CURLE_REMOTE_ACCESS_DENIED && code != CURLE_FTP_COULDNT_RETR_FILE && code != CURLE_UPLOAD_FAILED)
        close();
    return result;
}

}  // namespace platform::ftp
