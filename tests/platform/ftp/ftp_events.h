// Records what a TMFtp reports, as short texts in the order they came, and answers its
// overwrite question as told.
#pragma once

#include "platform/ftp/ftp_client.h"

#include <QMetaEnum>
#include <QStringList>
#include <QtTest>

#include <functional>

// Turns a client's signals into plain strings that a test can compare. The constructor connects
// every handler, each handler appends to the public lists, and waitFor runs the event loop until
// an expected entry is there. The handlers hold a pointer to this object, so it must stay alive
// and in place while the client can still emit.
class FtpEvents {
public:
    QStringList log;  // "busy Get", "ready Get", "error NotFound", "stored a.txt" ...
    QStringList texts;  // every text the client handed out (errors, infos)
    QStringList traceOut;  // commands sent
    QStringList questions;  // the transfer name asked about
    // Handed back for every overwrite question, so a test sets it before starting the transfer.
    QString answer = "Cancel";
    QStringList infos;  // "size 123", "trace 456"
    // Runs inside the client's signal, after the trace is recorded, which lets a test act in the
    // middle of a transfer. It may stay empty.
    std::function<void()> onDataTrace;

    explicit FtpEvents(TMFtp &ftp) : m_ftp(ftp)
    {
        auto op = [](TMFtp::Operation o) {
            return QString(QMetaEnum::fromType<TMFtp::Operation>().valueToKey(int(o)));
        };
        QObject::connect(&ftp, &TMFtp::ftpBusy, [this, op](TMFtp::Operation o) { log << "busy " + op(o); });
        QObject::connect(&ftp, &TMFtp::ftpReady, [this, op](TMFtp::Operation o) { log << "ready " + op(o); });
        QObject::connect(&ftp, &TMFtp::ftpError, [this](TMFtp::Error e, const QString &text) {
            // The log gets only the error's enum name, so tests can match it without depending on
            // the wording, which goes to texts.
            log << "error " + QString(QMetaEnum::fromType<TMFtp::Error>().valueToKey(int(e)));
            texts << text;
        });
        QObject::connect(&ftp, &TMFtp::ftpInfo, [this](TMFtp::Info info, const QString &text) {
            texts << text;
            if (info == TMFtp::ftpTraceOut)
                traceOut << text;
            else if (info == TMFtp::ftpFileSize)
                infos << "size " + text;
            else if (info == TMFtp::ftpDataTrace) {
                infos << "trace " + text;
                if (onDataTrace)
                    onDataTrace();
            }
        });
        QObject::connect(&ftp, &TMFtp::ftpNeedInfo, [this](TMFtp::NeedInfo need, QString &value) {
            // A failed comparison returns from the handler at once, leaving the question
            // unrecorded and the value as the client passed it.
            QCOMPARE(need, TMFtp::niOverwrite);
            questions << m_ftp.transferName();
            value = answer;
        });
        QObject::connect(&ftp, &TMFtp::ftpQuit, [this] { log << "quit"; });
        QObject::connect(&ftp, &TMFtp::loggedIn, [this] { log << "loggedIn"; });
        QObject::connect(&ftp, &TMFtp::directoryChanged, [this](const QString &f) { log << "changed " + f; });
        QObject::connect(&ftp, &TMFtp::directoryCreated, [this](const QString &n) { log << "created " + n; });
        QObject::connect(&ftp, &TMFtp::directoryDeleted, [this](const QString &n) { log << "removed " + n; });
        QObject::connect(&ftp, &TMFtp::fileDeleted, [this](const QString &n) { log << "deleted " + n; });
        QObject::connect(&ftp, &TMFtp::fileRenamed,
                         [this](const QString &a, const QString &b) { log << "renamed " + a + " " + b; });
        QObject::connect(&ftp, &TMFtp::fileStored, [this](const QString &n) { log << "stored " + n; });
        QObject::connect(&ftp, &TMFtp::fileTransferred,
                         [this](const QString &r, const QString &) { log << "transferred " + r; });
        QObject::connect(&ftp, &TMFtp::directoryListed, [this](const QString &f, const FtpEntries &entries) {
            QStringList names;
            for (const FtpEntry &e : entries)
                names << (e.folder ? e.name + "/" : e.name);
            // Sorting makes the result independent of the order in which entries were listed. The
            // slash is already attached, so a folder pub sorts as "pub/".
            names.sort();
            log << "listed " + f;
            listing = names;
        });
        QObject::connect(&ftp, &TMFtp::aborted, [this] { log << "aborted"; });
    }

    QStringList listing;  // names of the last listing, sorted, folders with "/"

    // Waits until the client has nothing to do and `last` was reported.
    bool waitFor(const QString &last, int ms = 30000)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            // The whole log is searched for an exact entry, so one left from an earlier operation
            // also counts; clear the log before waiting for a repeat. The busy check keeps a test
            // from going on while the client is still finishing.
            if (log.contains(last) && !m_ftp.busy())
                return true;
            // Processes events while waiting; the client's signals could not arrive in a plain
            // sleep.
            QTest::qWait(5);
        }
        // A timeout prints the log but fails no test by itself, so the caller has to check the
        // result.
        qWarning() << "waited for" << last << "got" << log;
        return false;
    }

private:
    TMFtp &m_ftp;
};
