/*
 * Runs FTP operations one at a time on a worker thread and tells their outcome through signals.
 * Public calls check their arguments and append an Op to m_queue; startNext takes the first, and a
 * run method builds a request and hands it to submit. The result returns through the event loop to
 * onResult, which runs the stored continuation; that submits a further request or ends the
 * operation, after which the next is scheduled. Signal handlers may call back into the client, so
 * state is checked again after signals that can change it. logIn has to come first, since other
 * operations are refused while offline.
 */
#include "platform/ftp/ftp_client.h"

#include "platform/ftp/ftp_cache.h"
#include "platform/ftp/ftp_listing.h"
#include "platform/ftp/ftp_paths.h"
#include "platform/ftp/ftp_worker.h"
#include "platform/services/clock.h"

#include <QFileInfo>
#include <QThread>

#include <curl/curl.h>

#include <mutex>

using namespace platform::ftp;

namespace {

// The kind of a failed listing or transfer: a data connection that never opened is told as such.
TMFtp::Error failureKind(const FtpResult &result, TMFtp::Error otherwise)
{
    return result.dataConnectionFailed ? TMFtp::Error::DataConnection : otherwise;
}

void initCurl()
{
    // libcurl's global setup must run before its other calls, and several clients may exist, so
    // the first one does it for the whole process.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool needsLocalName(TMFtp::Operation kind)
{
    return kind == TMFtp::Operation::Get || kind == TMFtp::Operation::Put || kind == TMFtp::Operation::PutList;
}

}  // namespace

TMFtp::TMFtp(QObject *parent) : QObject(parent)
{
    initCurl();
    // Queued signal connections can carry FtpEntries only when the type is registered under this
    // name.
    qRegisterMetaType<FtpEntries>("FtpEntries");
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("ftp"));
    // The worker gets no parent, because Qt does not move an object with a parent to another
    // thread; the destructor deletes it instead.
    m_worker = new FtpWorker;
    m_worker->moveToThread(m_thread);
    m_thread->start();
    m_retryTimer.setSingleShot(true);
    m_noopTimer.setSingleShot(true);
    // finish starts this timer when the queue runs dry, and enqueue stops it. The check covers a
    // timeout that arrives when the session or the queue has changed.
    connect(&m_noopTimer, &QTimer::timeout, this, [this] {
        if (m_session == Session::Online && !busy())
            enqueue(makeOp(Operation::Noop));
    });
}

// The abort comes first so that a long transfer does not hold up the wait. Until the thread has
// ended, a running request may still post trace lines and results to this client, so the client
// must outlive it; only then can the worker be deleted with none of its code running.
TMFtp::~TMFtp()
{
    if (m_inflight)
        m_worker->requestAbort(m_inflight);
    FtpWorker *worker = m_worker;
    QMetaObject::invokeMethod(
        worker, [worker] { worker->close(); }, Qt::QueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_worker;
    delete m_thread;
}

void TMFtp::setNoopInterval(int seconds)
{
    // A negative interval counts as 0, which turns the idle NOOP off. A new positive value takes
    // effect the next time finish starts the timer.
    m_noopInterval = qMax(0, seconds);
    if (m_noopInterval == 0)
        m_noopTimer.stop();
}

bool TMFtp::connected() const { return m_session == Session::Online; }

// An operation counts as current from its start until finish or dropSession, so a login waiting
// for its retry timer is busy too.
bool TMFtp::busy() const { return m_current.has_value() || !m_queue.isEmpty(); }

QString TMFtp::location() const
{
    // Offline, this shows the server set for the next login; otherwise the host that logIn fixed
    // for the session.
    return platform::ftp::location(m_session == Session::Offline ? cleanServerName(m_server) : m_host, m_port,
                                   m_folder);
}

// ---- Calls ---------------------------------------------------------------------------------

TMFtp::Op TMFtp::makeOp(Operation kind, const QStringList &names, const QStringList &locals)
{
    Op op;
    op.kind = kind;
    op.names = names;
    op.locals = locals;
    return op;
}

// The error is emitted from the event loop, after the refused call has returned false, so a
// handler never runs inside the caller's own call.
void TMFtp::refuse(Error error, const QString &text)
{
    QTimer::singleShot(0, this, [this, error, text] { emit ftpError(error, text); });
}

// Returns true when the operation is queued or an equal listing already waits at the end of the
// queue. On false, refuse has already posted the reason and nothing was queued.
bool TMFtp::enqueue(Op op, bool needsConnection)
{
    if (needsConnection && m_session == Session::Offline) {
        refuse(Error::NotConnected, tr("Not connected"));
        return false;
    }
    for (const QString &name : std::as_const(op.names)) {
        // An empty name is let through for a change of folder alone; resolveFolder deals with it.
        if (!isSafeRemoteName(name) && !(op.kind == Operation::ChangeFolder && name.isEmpty())) {
            refuse(Error::BadName, tr("Unusable remote name"));
            return false;
        }
    }
    if (needsLocalName(op.kind)) {
        for (const QString &local : std::as_const(op.locals)) {
            if (local.isEmpty()) {
                refuse(Error::LocalFile, tr("No local file given"));
                return false;
            }
        }
    }
    // The same listing asked twice in a row is fetched once.
    if (op.kind == Operation::List && !m_queue.isEmpty() && m_queue.last().kind == Operation::List
        && m_queue.last().cache == op.cache)
        return true;
    // The connection is about to be used, so no NOOP is needed; finish starts the timer again once
    // the queue is empty.
    m_noopTimer.stop();
    m_queue.append(op);
    scheduleNext();
    return true;
}

// Starting through the event loop lets the public call return before ftpBusy is emitted.
// m_scheduled keeps a second start from being posted while one is pending.
void TMFtp::scheduleNext()
{
    if (m_scheduled || m_current || m_queue.isEmpty())
        return;
    m_scheduled = true;
    const quint64 generation = m_generation;
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            // dropSession raised the generation and cleared m_scheduled. A stale call must leave
            // the flag alone, as it may now belong to a start posted for the new session.
            if (generation != m_generation)
                return;
            m_scheduled = false;
            startNext();
        },
        Qt::QueuedConnection);
}

void TMFtp::startNext()
{
    if (m_current || m_queue.isEmpty())
        return;
    m_current = m_queue.takeFirst();
    m_abortPending = false;
    // The kind is copied because a handler of ftpBusy may drop the session and with it m_current.
    const Operation kind = m_current->kind;
    if (kind != Operation::Noop)
        emit ftpBusy(kind);
    if (!m_current)
        return;  // a handler disconnected
    switch (kind) {
    case Operation::LogIn:
        runLogIn();
        break;
    case Operation::ChangeFolder:
        runChangeFolder(resolveFolder(m_folder, m_current->names.value(0)));
        break;
    case Operation::Up:
        runChangeFolder(parentFolder(m_folder));
        break;
    case Operation::MakeFolder:
        runCommand({"MKD " + encodeName(m_current->names[0])});
        break;
    case Operation::RemoveFolder:
        runCommand({"RMD " + encodeName(m_current->names[0])});
        break;
    case Operation::Delete:
        runCommand({"DELE " + encodeName(m_current->names[0])});
        break;
    case Operation::Rename:
        // The server takes RNTO only right after RNFR, so both go in one request.
        runCommand({"RNFR " + encodeName(m_current->names[0]), "RNTO " + encodeName(m_current->names[1])});
        break;
    case Operation::Get:
        runGet();
        break;
    case Operation::Put:
    case Operation::PutList:
        runPut();
        break;
    case Operation::List:
        runList();
        break;
    case Operation::Noop:
        runCommand({"NOOP"});
        break;
    }
}

// Ends the current operation and makes way for the next. It does nothing when a handler has
// already dropped the session, so callers may emit a signal and then call it. With `ready` false
// the operation ends without ftpReady.
void TMFtp::finish(bool ready)
{
    if (!m_current)
        return;
    const Operation kind = m_current->kind;
    // Cleared before ftpReady, so that a handler finds this operation over and can queue another.
    m_current.reset();
    m_abortPending = false;
    if (ready && kind != Operation::Noop)
        emit ftpReady(kind);
    // Looked at after ftpReady, because a handler may have queued work or disconnected. An
    // interval of 30 gives a delay of 30000 ms.
    if (m_queue.isEmpty() && m_session == Session::Online && m_noopInterval > 0)
        m_noopTimer.start(m_noopInterval * 1000);
    scheduleNext();
}

// The error is told before ftpReady. If its handler disconnects, m_current is empty and finish
// returns at once.
void TMFtp::fail(Error error, const QString &text, bool ready)
{
    emit ftpError(error, text);
    finish(ready);
}

bool TMFtp::logIn()
{
    const QString host = cleanServerName(m_server);
    // Valid ports are 1 to 65535.
    if (host.isEmpty() || m_port <= 0 || m_port > 65535) {
        refuse(Error::BadArguments, tr("No usable server name"));
        return false;
    }
    // An empty user name is allowed, so a harmless "x" stands in for it in the check. FTP commands
    // end at a line break, so a break inside any of these fields would cut the command and start
    // another.
    if (!isSafeRemoteName(m_username.isEmpty() ? QStringLiteral("x") : m_username) || m_password.contains('\r')
        || m_password.contains('\n') || m_password.contains(QChar(0)) || m_account.contains('\r')
        || m_account.contains('\n') || m_account.contains(QChar(0))) {
        refuse(Error::BadName, tr("The user name, password or account holds a line break"));
        return false;
    }
    // Read before dropSession, which sets the session to Offline.
    const bool replacing = m_session != Session::Offline;
    if (replacing || busy())
        dropSession();
    if (replacing)
        emit ftpQuit();
    // From here on enqueue accepts other operations, so calls made right after logIn wait in the
    // queue behind it.
    m_session = Session::LoggingIn;
    // Host and user are copied, so that changing the server or user name later does not alter the
    // URLs and cache keys of this session.
    m_host = host;
    m_user = m_username;
    m_folder = QStringLiteral("/");
    m_entries.clear();
    // Raw names belong to the server that listed them and must not be sent to another.
    m_rawNames.clear();
    // Another server may know MLSD, so each login lets it be tried again.
    m_noMlsd = false;
    return enqueue(makeOp(Operation::LogIn), false);
}

void TMFtp::disconnectFromServer()
{
    const bool was = m_session != Session::Offline;
    dropSession();
    if (was)
        emit ftpQuit();
}

// Returns to Offline without a signal; callers emit what fits their case. It forgets the queue,
// the current operation and the continuation, so code that calls it must not touch m_current
// afterwards.
void TMFtp::dropSession()
{
    // Makes starts, retries and overwrite questions from before this point recognisable as stale.
    ++m_generation;
    m_scheduled = false;
    m_queue.clear();
    m_current.reset();
    m_continuation = nullptr;
    m_retryTimer.stop();
    // Takes away the handler that runLogIn connected for its next attempt.
    m_retryTimer.disconnect();
    m_noopTimer.stop();
    if (m_inflight)
        m_worker->requestAbort(m_inflight);
    // No request is awaited now, so a late result, trace line or progress count of the aborted one
    // no longer matches and is ignored.
    m_inflight = 0;
    FtpWorker *worker = m_worker;
    QMetaObject::invokeMethod(
        worker, [worker] { worker->close(); }, Qt::QueuedConnection);
    m_session = Session::Offline;
}

bool TMFtp::changeFolder(const QString &folder) { return enqueue(makeOp(Operation::ChangeFolder, {folder})); }
bool TMFtp::up() { return enqueue(makeOp(Operation::Up)); }
bool TMFtp::makeFolder(const QString &name) { return enqueue(makeOp(Operation::MakeFolder, {name})); }
bool TMFtp::removeFolder(const QString &name) { return enqueue(makeOp(Operation::RemoveFolder, {name})); }
bool TMFtp::deleteFile(const QString &name) { return enqueue(makeOp(Operation::Delete, {name})); }
bool TMFtp::rename(const QString &from, const QString &to) { return enqueue(makeOp(Operation::Rename, {from, to})); }

bool TMFtp::get(const QString &remoteName, const QString &localPath)
{
    return enqueue(makeOp(Operation::Get, {remoteName}, {localPath}));
}

bool TMFtp::put(const QString &localPath, const QString &remoteName)
{
    // Without a remote name, "/tmp/a.txt" is stored as "a.txt".
    const QString remote = remoteName.isEmpty() ? QFileInfo(localPath).fileName() : remoteName;
    return enqueue(makeOp(Operation::Put, {remote}, {localPath}));
}

bool TMFtp::putList(const QStringList &localPaths, const QStringList &remoteNames)
{
    // The lists are paired by position: runPut sends localPaths[i] as remoteNames[i], so their
    // sizes must agree.
    if (localPaths.size() != remoteNames.size() || localPaths.isEmpty()) {
        refuse(Error::BadArguments, tr("Put list needs as many remote names as local files"));
        return false;
    }
    return enqueue(makeOp(Operation::PutList, remoteNames, localPaths));
}

bool TMFtp::list()
{
    Op op = makeOp(Operation::List);
    op.cache = m_cache;
    return enqueue(op);
}

// Waiting operations vanish without a signal; the current one ends with aborted(). A request in
// flight ends when its result comes back, and a login between attempts ends here. In other
// moments, such as inside a handler of ftpNeedInfo, the flag stays set and the code after the
// question sees it.
void TMFtp::abort()
{
    m_queue.clear();
    if (!m_current)
        return;
    m_abortPending = true;
    if (m_inflight) {
        m_worker->requestAbort(m_inflight);
    } else if (m_retryTimer.isActive()) {
        m_retryTimer.stop();
        stopIfAborted(false);
    }
}

// Uses the same clock that stamps the cache files, so ages agree.
int TMFtp::purge(int days) { return purgeCachedListings(days, platform::clock().now()); }

// ---- Requests ------------------------------------------------------------------------------

FtpRequest TMFtp::request(int kind) const
{
    // Settings are read when a request is built, so a change applies from the next request on,
    // even within one operation.
    FtpRequest r;
    r.kind = FtpRequest::Kind(kind);
    r.user = m_user.toUtf8();
    r.password = m_password.toUtf8();
    r.account = m_account.toUtf8();
    r.passive = m_passive;
    r.ascii = m_transferMode == AsciiTransfer;
    r.timeoutSeconds = m_timeOut;
    return r;
}

// There is one slot for the request id and one for the continuation, so a new request may be
// submitted only when the last has been answered or dropped.
void TMFtp::submit(const FtpRequest &request, Continuation done)
{
    const quint64 id = ++m_requestId;
    m_inflight = id;
    m_continuation = std::move(done);
    FtpWorker *worker = m_worker;
    TMFtp *client = this;
    // The outer function runs on the worker thread and uses the client only as the target of
    // posted calls; the inner ones run on the client's thread. The request is captured by value,
    // so both threads have their own copy.
    QMetaObject::invokeMethod(
        worker,
        [worker, client, request, id] {
            const FtpWorker::Trace trace = [client, id](bool outgoing, const QByteArray &line) {
                QMetaObject::invokeMethod(
                    client, [client, id, outgoing, line] { client->onTrace(id, outgoing, line); },
                    Qt::QueuedConnection);
            };
            const FtpWorker::Progress progress = [client, id](qint64 moved) {
                QMetaObject::invokeMethod(
                    client, [client, id, moved] { client->onProgress(id, moved); }, Qt::QueuedConnection);
            };
            // The result is posted after perform returns, so trace lines and progress posted
            // during it arrive first, while the id still matches.
            const FtpResult result = worker->perform(request, id, trace, progress);
            QMetaObject::invokeMethod(
                client, [client, id, result] { client->onResult(id, result); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void TMFtp::onResult(quint64 id, const FtpResult &result)
{
    // The session was dropped or a newer request was submitted since; the answer has no one
    // waiting for it.
    if (id != m_inflight)
        return;
    m_inflight = 0;
    // The slot is emptied before the call, because the continuation may submit the next request
    // and store its own continuation there.
    Continuation done = std::move(m_continuation);
    m_continuation = nullptr;
    if (done)
        done(result);
}

void TMFtp::onTrace(quint64 id, bool outgoing, const QByteArray &line)
{
    if (id == m_inflight)
        emit ftpInfo(outgoing ? ftpTraceOut : ftpTraceIn, decodeRemoteName(line));
}

void TMFtp::onProgress(quint64 id, qint64 moved)
{
    // A count equal to the last one told is skipped, which keeps repeated reports from flooding
    // the handlers.
    if (id != m_inflight || moved == m_bytes)
        return;
    m_bytes = moved;
    emit ftpInfo(ftpDataTrace, QString::number(moved));
}

QString TMFtp::replyText(const FtpResult &result) const
{
    const QString reply = decodeRemoteName(result.replyText);
    // FTP replies from 400 up are refusals, whose text explains the failure: a 550 reply is
    // appended to the error, a 226 is not.
    if (result.reply >= 400 && !reply.isEmpty())
        return result.error + ": " + reply;
    return result.error;
}

// On true the session is gone and m_current with it, so the caller must return at once.
bool TMFtp::lostConnection(const FtpResult &result)
{
    if (!result.connectionFailed())
        return false;
    const QString text = replyText(result);
    dropSession();
    emit ftpError(Error::ConnectFailed, text);
    emit ftpQuit();
    return true;
}

// Ends the current operation if abort was called for it; on true the caller must return at once.
// Uploads pass true and so end without ftpReady, other operations with it.
bool TMFtp::stopIfAborted(bool uploading)
{
    if (!m_abortPending || !m_current)
        return false;
    const bool loggingIn = m_current->kind == Operation::LogIn;
    // An aborted login leaves no session, so later operations are refused until the next logIn.
    if (loggingIn)
        m_session = Session::Offline;
    m_abortPending = false;
    emit aborted();
    finish(!uploading);
    return true;
}

// A name seen in a listing goes back in the exact bytes the server sent, which may not be UTF-8; a
// name never listed is sent as UTF-8.
QByteArray TMFtp::encodeName(const QString &name) const
{
    const auto raw = m_rawNames.constFind(name);
    return raw != m_rawNames.constEnd() ? *raw : name.toUtf8();
}

QList<QByteArray> TMFtp::encodedPath(const QString &absolutePath) const
{
    QList<QByteArray> parts;
    // Each part is encoded alone, since raw names are kept by single name: "/pub//a" gives "pub"
    // and "a".
    for (const QString &part : absolutePath.split('/', Qt::SkipEmptyParts))
        parts.append(encodeName(part));
    return parts;
}

QByteArray TMFtp::folderUrl(const QString &folder) const { return curlUrl(m_host, m_port, encodedPath(folder), true); }

QByteArray TMFtp::fileUrl(const QString &path) const { return curlUrl(m_host, m_port, encodedPath(path), false); }

void TMFtp::dropCache(const QString &folder) const { dropCachedListing({m_host, m_port, m_user, folder}); }

// The handler answers by changing `answer` during the emit; with no handler it stays "Cancel". The
// handler may also abort or disconnect, so callers compare the generation and call stopIfAborted
// before they use the answer.
QString TMFtp::ask(const QString &remoteName)
{
    m_transferName = remoteName;
    QString answer = QStringLiteral("Cancel");
    emit ftpNeedInfo(niOverwrite, answer);
    return answer;
}

// ---- Operations ----------------------------------------------------------------------------

void TMFtp::runLogIn()
{
    FtpRequest r = request(int(FtpRequest::Kind::Probe));
    r.url = curlUrl(m_host, m_port, {}, true);
    r.url.chop(4);  // the bare server address "ftp://host:port/": no change of folder
    r.freshConnection = true;
    // Counted on the operation itself, so the count survives the retry timer and starts afresh
    // with each login.
    ++m_current->attempts;
    const quint64 generation = m_generation;
    submit(r, [this, generation](const FtpResult &result) {
        if (stopIfAborted(false))
            return;
        if (result.ok()) {
            m_session = Session::Online;
            // The session starts in the folder the server reported on entry, not necessarily in
            // "/".
            m_folder = resolveFolder("/", QString::fromUtf8(result.entryPath));
            emit loggedIn();
            finish(true);
            return;
        }
        // With m_retries at 2, failures 1 and 2 start the timer and failure 3 is reported, so
        // there are three attempts in all.
        if (result.connectionFailed() && m_current->attempts <= m_retries) {
            // Handlers of earlier attempts must go first, or one timeout would start several
            // logins.
            m_retryTimer.disconnect();
            connect(&m_retryTimer, &QTimer::timeout, this, [this, generation] {
                if (generation == m_generation && m_current && m_current->kind == Operation::LogIn)
                    runLogIn();
            });
            m_retryTimer.start(m_retryInterval * 1000);
            return;
        }
        // Set before fail, so that handlers find the client offline and finish does not start the
        // NOOP timer.
        m_session = Session::Offline;
        // Operations queued behind the login cannot run without a session.
        m_queue.clear();
        if (result.loginDenied())
            fail(Error::LoginFailed, tr("Login refused by %1: %2").arg(m_host, decodeRemoteName(result.replyText)),
                 true);
        else
            fail(Error::ConnectFailed, replyText(result), true);
    });
}

// The folder is tried with a probe, and m_folder changes only when the server accepts it; after a
// failure the old folder stays current.
void TMFtp::runChangeFolder(const QString &target)
{
    FtpRequest r = request(int(FtpRequest::Kind::Probe));
    r.url = folderUrl(target);
    submit(r, [this, target](const FtpResult &result) {
        // The abort check goes first, so that a request cut short on demand is told as aborted and
        // not as an error.
        if (stopIfAborted(false) || lostConnection(result))
            return;
        if (!result.ok()) {
            fail(Error::NotFound, tr("Cannot change to %1: %2").arg(target, replyText(result)), true);
            return;
        }
        m_folder = target;
        emit directoryChanged(m_folder);
        finish(true);
    });
}

void TMFtp::runCommand(const QList<QByteArray> &commands)
{
    FtpRequest r = request(int(FtpRequest::Kind::Command));
    r.url = folderUrl(m_folder);
    r.commands = commands;
    // Kept with the request, so that the cache entry dropped later is that of the folder the
    // commands ran in.
    const QString folder = m_folder;
    submit(r, [this, folder](const FtpResult &result) {
        if (stopIfAborted(false) || lostConnection(result))
            return;
        // A copy, because handlers of the signals below may disconnect and clear m_current while
        // the names are still in use.
        const Op op = *m_current;
        if (!result.ok()) {
            fail(Error::CommandFailed, replyText(result), op.kind != Operation::Noop);
            return;
        }
        // The folder's content has changed, so its cached listing goes before the signals: a
        // handler that asks for a list then gets a fresh one. A NOOP changes nothing.
        if (op.kind != Operation::Noop)
            dropCache(folder);
        switch (op.kind) {
        case Operation::MakeFolder:
            emit directoryCreated(op.names[0]);
            break;
        case Operation::RemoveFolder:
            emit directoryDeleted(op.names[0]);
            break;
        case Operation::Delete:
            emit fileDeleted(op.names[0]);
            break;
        case Operation::Rename:
            emit fileRenamed(op.names[0], op.names[1]);
            break;
        default:
            break;
        }
        finish(true);
    });
}

// Works in two requests: a probe finds out whether the remote file exists and how large it is,
// then the download starts at an offset settled in between.
void TMFtp::runGet()
{
    const QString remote = m_current->names[0];
    const QString local = m_current->locals[0];
    const QString path = resolveFile(m_folder, remote);
    m_transferName = remote;
    m_bytes = 0;
    FtpRequest probe = request(int(FtpRequest::Kind::Probe));
    probe.url = fileUrl(path);
    submit(probe, [this, remote, local, path](const FtpResult &result) {
        if (stopIfAborted(false) || lostConnection(result))
            return;
        if (!result.ok()) {
            fail(Error::NotFound, tr("Cannot get %1: %2").arg(remote, replyText(result)), true);
            return;
        }
        const qint64 size = result.size;
        qint64 offset = 0;
        const QFileInfo target(local);
        if (target.exists()) {
            const quint64 generation = m_generation;
            const QString answer = ask(remote);
            // The handler may have disconnected or aborted while it was asked; going on would act
            // for a session or operation that is over.
            if (generation != m_generation || stopIfAborted(false))
                return;
            if (answer.compare("Resume", Qt::CaseInsensitive) == 0) {
                // Resuming takes the local file as the beginning of the remote one and fetches
                // what follows it.
                offset = target.size();
            } else if (answer.compare("Overwrite", Qt::CaseInsensitive) != 0) {
                // Any other answer leaves the local file as it is and ends the operation without
                // an error.
                finish(true);
                return;
            }
        }
        if (size >= 0)
            emit ftpInfo(ftpFileSize, QString::number(size));
        // A negative size means it is not known, and the comparison is skipped. A local file of
        // 500 bytes cannot be the start of a remote one of 300.
        if (size >= 0 && offset > size) {
            fail(Error::TransferFailed, tr("The local file %1 is larger than %2 on the server").arg(local, remote),
                 true);
            return;
        }
        if (size >= 0 && offset == size) {
            m_bytes = size;
            emit fileTransferred(remote, local);
            finish(true);
            return;
        }
        FtpRequest r = request(int(FtpRequest::Kind::Download));
        r.url = fileUrl(path);
        r.localPath = local;
        r.offset = offset;
        r.total = size;
        m_bytes = offset;
        submit(r, [this, remote, local](const FtpResult &result) {
            if (stopIfAborted(false) || lostConnection(result))
                return;
            if (!result.ok()) {
                // libcurl gives this code when received data could not be written, so the fault
                // lies with the local file.
                const bool localFault = result.code == CURLE_WRITE_ERROR;
                fail(failureKind(result, localFault ? Error::LocalFile : Error::TransferFailed),
                     tr("Cannot get %1: %2").arg(remote, replyText(result)), true);
                return;
            }
            emit fileTransferred(remote, local);
            finish(true);
        });
    });
}

// Sends the one file at m_current->index. A plain put has a single pair; for a list, runUpload
// calls this again after each stored file. A failure ends the whole operation, with the rest of
// the list unsent.
void TMFtp::runPut()
{
    const int index = m_current->index;
    if (index >= m_current->locals.size()) {
        finish(true);
        return;
    }
    const QString local = m_current->locals[index];
    const QString remote = m_current->names[index];
    const QFileInfo source(local);
    if (!source.isFile()) {
        fail(Error::LocalFile, tr("Cannot read %1").arg(local), false);
        return;
    }
    // The size is fixed here and later compared with what was sent.
    const qint64 total = source.size();
    m_transferName = remote;
    m_bytes = 0;
    FtpRequest probe = request(int(FtpRequest::Kind::Probe));
    probe.url = fileUrl(resolveFile(m_folder, remote));
    submit(probe, [this, local, remote, total](const FtpResult &result) {
        if (stopIfAborted(true) || lostConnection(result))
            return;
        qint64 offset = 0;
        // A successful probe means the remote file exists, so the user is asked. An answer other
        // than Resume or Overwrite also ends the rest of a list.
        if (result.ok()) {
            const quint64 generation = m_generation;
            const QString answer = ask(remote);
            if (generation != m_generation || stopIfAborted(true))
                return;
            if (answer.compare("Resume", Qt::CaseInsensitive) == 0) {
                // An unknown size (negative) becomes 0, so the file is sent from its start.
                offset = qMax<qint64>(0, result.size);
            } else if (answer.compare("Overwrite", Qt::CaseInsensitive) != 0) {
                finish(true);  // nothing sent, the remote file stays as it was
                return;
            }
        } else if (result.code != CURLE_REMOTE_FILE_NOT_FOUND) {
            // A missing remote file is the normal case for a new upload; any other failed probe
            // stops here.
            fail(Error::TransferFailed, tr("Cannot put %1: %2").arg(remote, replyText(result)), false);
            return;
        }
        // An equal size passes: with 300 of 300 bytes present the upload has 0 left to move.
        if (offset > total) {
            fail(Error::TransferFailed, tr("%1 on the server is larger than %2").arg(remote, local), false);
            return;
        }
        runUpload(local, remote, offset, total);
    });
}

void TMFtp::runUpload(const QString &local, const QString &remote, qint64 offset, qint64 total)
{
    emit ftpInfo(ftpFileSize, QString::number(total));
    FtpRequest r = request(int(FtpRequest::Kind::Upload));
    const QString folder = m_folder;
    r.url = fileUrl(resolveFile(folder, remote));
    r.localPath = local;
    r.offset = offset;
    r.total = total;
    m_bytes = offset;
    submit(r, [this, remote, folder, offset, total](const FtpResult &result) {
        if (stopIfAborted(true))
            return;
        // Dropped before the result is judged, since a failed upload may have changed the folder
        // as well.
        dropCache(folder);
        // With a total of 1000 and an offset of 400, exactly 600 bytes must have moved; success
        // with another count is treated as a failure.
        if (result.ok() && result.moved != total - offset) {
            fail(Error::TransferFailed, tr("Cannot put %1: the upload was cut off").arg(remote), false);
            return;
        }
        if (!result.ok()) {
            const QString text = tr("Cannot put %1: %2").arg(remote, replyText(result));
            // Handled here and not by lostConnection, so that the loss is told as a failed
            // transfer naming the file.
            if (result.connectionFailed()) {
                dropSession();
                emit ftpError(Error::TransferFailed, text);
                emit ftpQuit();
                return;
            }
            fail(failureKind(result, result.code == CURLE_READ_ERROR ? Error::LocalFile : Error::TransferFailed), text,
                 false);
            return;
        }
        emit fileStored(remote);
        // A handler of fileStored may have disconnected, which leaves no operation to go on with.
        if (!m_current)
            return;
        ++m_current->index;
        // The next file runs under the same operation, so ftpBusy and ftpReady come once for the
        // whole list.
        if (m_current->kind == Operation::PutList && m_current->index < m_current->locals.size())
            runPut();
        else
            finish(true);
    });
}

void TMFtp::runList()
{
    const ListingCacheKey key{m_host, m_port, m_user, m_folder};
    if (m_current->cache) {
        // A fresh cached listing answers without any request to the server; a missing or old one
        // falls through to the fetch.
        if (const auto cached = readCachedListing(key, m_cacheExpire, platform::clock().now())) {
            listFrom(cached->text, cached->kind == ListingKind::Mlsd, false);
            return;
        }
    }
    const bool mlsd = (m_serverType == ftpstMlsd || m_serverType == ftpstAutoDetect) && !m_noMlsd;
    FtpRequest r = request(int(FtpRequest::Kind::Listing));
    r.url = folderUrl(m_folder);
    // The mask goes with LIST only; when it is empty, trimming turns "LIST " into "LIST".
    r.listCommand = mlsd ? QByteArray("MLSD") : ("LIST " + m_fileMask.toUtf8()).trimmed();
    submit(r, [this, mlsd](const FtpResult &result) {
        if (stopIfAborted(false) || lostConnection(result))
            return;
        // Replies 500 to 504 mean the command is unknown or not supported. The flag set here makes
        // the repeated call use LIST, so this branch is not taken twice.
        if (!result.ok() && mlsd && result.reply >= 500 && result.reply <= 504) {
            m_noMlsd = true;  // the server does not know MLSD: LIST from now on
            runList();
            return;
        }
        if (!result.ok()) {
            fail(failureKind(result, Error::CommandFailed), tr("Cannot list %1: %2").arg(m_folder, replyText(result)),
                 true);
            return;
        }
        listFrom(result.body, mlsd, true);
    });
}

void TMFtp::listFrom(const QByteArray &text, bool mlsd, bool fromServer)
{
    const ListingKind kind = mlsd ? ListingKind::Mlsd : ListingKind::List;
    // Text read from the cache is not written back, as that would stamp the file anew and keep an
    // old listing from ever expiring.
    if (fromServer)
        writeCachedListing({m_host, m_port, m_user, m_folder}, {kind, text});
    m_entries = parseListing(text, kind, platform::clock().now().date());
    // Names are added to those of folders listed before, because encodedPath needs the raw bytes
    // of every folder along a path, not just of the last one.
    for (const FtpEntry &entry : std::as_const(m_entries))
        m_rawNames.insert(entry.name, entry.rawName);
    emit directoryListed(m_folder, m_entries);
    finish(true);
}
