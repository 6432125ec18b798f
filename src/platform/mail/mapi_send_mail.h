// Sending a message through the desktop's mail client: the client shows the message, with its
// recipients, subject, body and attachments, for the user to send. On Linux the hand-over is
// xdg-email, started with an argument list; its exit code says whether the client took it.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class TMapiSendMail : public QObject {
    Q_OBJECT
public:
    explicit TMapiSendMail(QObject *parent = nullptr) : QObject(parent) {}

    QStringList Too;  // recipient addresses
    QString Subject;
    QStringList Text;  // body lines, joined with CR LF
    QStringList Attachments;  // file paths

    // 0 when the mail client took the message, -1 otherwise (no xdg-email, a refused hand-over,
    // an attachment missing); nothing is shown either way.
    int Send();

    // The body goes as an attachment instead when it is longer than this many bytes of UTF-8:
    // one program argument holds at most 128 KiB.
    static constexpr qsizetype NajwiekszaTresc = 96 * 1024;
    // How long the hand-over may take.
    static constexpr int LimitCzasu = 60000;
};
