/*
 * Keeps secrets in the desktop's keychain under one service name. Each call builds a job on its
 * stack, runs it to the end in a local event loop and then judges the job's error code, so callers
 * see plain blocking calls.
 */
#include "platform/secrets/keychain_store.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace platform {

namespace {

const QString kService = QStringLiteral("Vornik");

// Runs a job to its end; the loop leaves out user input, so nothing else starts meanwhile.
void wykonaj(QKeychain::Job &job)
{
    // The jobs live on the caller's stack and are read after they finish, so they must not delete
    // themselves.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

bool KeychainStore::available()
{
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(QStringLiteral("probe"));
    wykonaj(job);
    // A missing entry also proves that the service answered.
    return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
}

std::optional<QString> KeychainStore::read(const QString &key)
{
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(key);
    wykonaj(job);
    // Every error gives nullopt, so a missing entry looks the same as a failed read.
    if (job.error() != QKeychain::NoError)
        return std::nullopt;
    return job.textData();
}

bool KeychainStore::write(const QString &key, const QString &secret)
{
    QKeychain::WritePasswordJob job(kService);
    job.setKey(key);
    job.setTextData(secret);
    wykonaj(job);
    return job.error() == QKeychain::NoError;
}

bool KeychainStore::remove(const QString &key)
{
    QKeychain::DeletePasswordJob job(kService);
    job.setKey(key);
    wykonaj(job);
    // A key that was not there counts as removed.
    return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
}

}  // namespace platform
