// The save-back of documents opened over FTP: the main window's client MFtp1 logs in with the
// document's own credentials, changes to its folder and puts the local copy there. Each upload
// works from a snapshot of the document's fields, so a tab switch or another document of the
// same name never changes what goes where.
#pragma once

#include "platform/ftp/ftp_client.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

struct TEdytor;

namespace shell {
class OknoGlowne;
}

namespace tools {

// What one upload sends, taken from the document when its save starts.
struct WysylkaFTP {
    QString serwer;
    int port = 21;
    QString uzytkownik;
    QString haslo;
    QString konto;
    QString folder;  // absolute, "/" ... "/"
    QString nazwa;  // remote file name
    QString kopia;  // the local copy written by the save
    QString nazwaDokumentu;  // the document's path field, for the question
};

class FtpSaveBack : public QObject {
    Q_OBJECT
public:
    enum class Wynik { Wyslany, Pominiety, Blad };

    FtpSaveBack(shell::OknoGlowne &okno, QObject *parent = nullptr);
    ~FtpSaveBack() override;

    // Starts the upload of a document just saved to `kopia`; false when it could not start
    // (the document is then marked as not uploaded).
    bool WyslijFTP(TEdytor &dokument, const QString &kopia);
    bool trwa() const { return m_wysylka.has_value(); }
    void rozlacz();  // FormClose: the client let go

    TMFtp MFtp1;
    QString NazwaFTP;  // the path field of the document whose upload is under way
    qint64 RozmiarFTP = 0;  // the size of the transfer under way

    void MFtp1LoggedIn();
    void MFtp1FtpInfo(TMFtp::Info info, const QString &text);
    void MFtp1FtpNeedInfo(TMFtp::NeedInfo need, QString &value);
    void Odswiez();
    void MFtp1Aborted();
    void MFtp1DirectoryChanged();
    void MFtp1FtpBusy();
    void MFtp1FtpReady(TMFtp::Operation operation);
    void MFtp1FileTransferred();

signals:
    void wyslano(const QString &nazwaDokumentu, tools::FtpSaveBack::Wynik wynik);

private:
    void MFtp1FtpError(TMFtp::Error error, const QString &text);
    void zakoncz(Wynik wynik, const QString &blad = {});

    shell::OknoGlowne &okno;
    std::optional<WysylkaFTP> m_wysylka;
    QPointer<QObject> m_strazDokumentu;
    TEdytor *m_dokument = nullptr;  // checked against the document list before use
    bool m_zapisany = false;  // fileStored came for the running upload
};

// The upload of a document: its fields as a snapshot; empty when the location is unusable.
std::optional<WysylkaFTP> wysylkaDokumentu(const TEdytor &dokument, const QString &kopia);

}  // namespace tools
