/*
 * Uploads a saved document back to its FTP server, one upload at a time, driven by the client's
 * signals. WyslijFTP takes the snapshot and starts the login; the logged-in handler queues the
 * folder change and the put; later signals report progress and the outcome. Whether m_wysylka
 * holds a value is the shared state that tells handlers if an upload is running. Each ending goes
 * through zakoncz, which clears that state, updates the document and announces the result.
 */
#include "tools/ftp/ftp_save_back.h"
#include "tools/ftp/forced_listing.h"

#include "platform/editor/synedit.h"
#include "platform/ftp/ftp_paths.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/widgets/status_bar.h"
#include "shell/documents/document_list.h"
#include "shell/documents/document_state.h"
#include "shell/documents/documents.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "shell/language/message_slots.h"
#include "shell/language/operation_codes.h"
#include "shell/language/own_messages.h"
#include "shell/main_window/main_window_core.h"
#include "shell/services/file_name_part.h"
#include "tools/ftp/ftp_login_record.h"
#include "tools/ftp/ftp_messages.h"

#include <QApplication>
#include <QUrl>
#include <cmath>

namespace tools {

namespace {

// A zero-based index, so the status bar needs at least 8 panels; each use checks the count first
// and skips the text on a shorter bar.
constexpr int PanelStanu = 7;

}  // namespace

std::optional<WysylkaFTP> wysylkaDokumentu(const TEdytor &dokument, const QString &kopia)
{
    const QUrl adres(dokument.FTPSciezka);
    WysylkaFTP w;
    // The server stored with the document wins; the host in the location is only the fallback.
    w.serwer = dokument.FTPSerwer.isEmpty() ? adres.host() : dokument.FTPSerwer;
    // A location with ":2121" after its host gives 2121, one without a port gives 21.
    w.port = adres.port(21);
    w.uzytkownik = dokument.FTPUzytkownik;
    w.haslo = dokument.FTPHaslo;
    w.konto = dokument.FTPKonto;
    w.folder = platform::ftp::folderFromLocation(dokument.FTPSciezka);
    w.nazwa = shell::NazwaZaUkosnikiem(dokument.NazwaPliku);
    w.kopia = kopia;
    w.nazwaDokumentu = dokument.NazwaPliku;
    // Tested once everything is filled in: an invalid location, an empty server or folder, or a
    // remote name that isSafeRemoteName refuses yields no upload at all.
    if (!adres.isValid() || w.serwer.isEmpty() || w.folder.isEmpty() || !platform::ftp::isSafeRemoteName(w.nazwa))
        return std::nullopt;
    return w;
}

FtpSaveBack::FtpSaveBack(shell::OknoGlowne &o, QObject *parent) : QObject(parent), okno(o)
{
    shell::nazwany(&MFtp1, "MFtp1");
    MFtp1.setRetries(0);
    connect(&MFtp1, &TMFtp::loggedIn, this, &FtpSaveBack::MFtp1LoggedIn);
    connect(&MFtp1, &TMFtp::ftpInfo, this, &FtpSaveBack::MFtp1FtpInfo);
    connect(&MFtp1, &TMFtp::ftpNeedInfo, this, &FtpSaveBack::MFtp1FtpNeedInfo);
    connect(&MFtp1, &TMFtp::directoryCreated, this, &FtpSaveBack::Odswiez);
    connect(&MFtp1, &TMFtp::directoryDeleted, this, &FtpSaveBack::Odswiez);
    connect(&MFtp1, &TMFtp::fileRenamed, this, &FtpSaveBack::Odswiez);
    // Remembers that the server took the file. The ready signal that ends the put reads this flag
    // to tell a sent file from a skipped one.
    connect(&MFtp1, &TMFtp::fileStored, this, [this](const QString &) {
        if (m_wysylka)
            m_zapisany = true;
        Odswiez();
    });
    connect(&MFtp1, &TMFtp::aborted, this, &FtpSaveBack::MFtp1Aborted);
    connect(&MFtp1, &TMFtp::directoryChanged, this, &FtpSaveBack::MFtp1DirectoryChanged);
    connect(&MFtp1, &TMFtp::ftpBusy, this, &FtpSaveBack::MFtp1FtpBusy);
    connect(&MFtp1, &TMFtp::ftpReady, this, &FtpSaveBack::MFtp1FtpReady);
    connect(&MFtp1, &TMFtp::fileTransferred, this, &FtpSaveBack::MFtp1FileTransferred);
    connect(&MFtp1, &TMFtp::ftpError, this, &FtpSaveBack::MFtp1FtpError);
    // A connection that ends while an upload is pending counts as a failure; without one the
    // signal is ignored.
    connect(&MFtp1, &TMFtp::ftpQuit, this, [this] {
        if (m_wysylka)
            zakoncz(Wynik::Blad, okno.komunikat(shell::SlotFtpRozlaczono));
    });
}

FtpSaveBack::~FtpSaveBack() = default;

bool FtpSaveBack::WyslijFTP(TEdytor &dokument, const QString &kopia)
{
    // A save while another upload runs ends that one: its document stays marked.
    if (m_wysylka)
        zakoncz(Wynik::Pominiety);
    // Done after the earlier upload has been closed, so signals caused by this disconnect find
    // m_wysylka empty and cannot report that upload a second time.
    if (MFtp1.connected() || MFtp1.busy())
        MFtp1.disconnectFromServer();
    NazwaFTP = dokument.NazwaPliku;
    m_dokument = &dokument;
    m_zapisany = false;
    m_wysylka = wysylkaDokumentu(dokument, kopia);
    if (!m_wysylka) {
        // zakoncz reads the snapshot without testing it, so an otherwise empty one carrying the
        // document's name stands in to get the failure reported.
        m_wysylka = WysylkaFTP{};
        m_wysylka->nazwaDokumentu = dokument.NazwaPliku;
        zakoncz(Wynik::Blad, okno.komunikat(shell::SlotFtpZlyAdres));
        return false;
    }
    MFtp1.setServer(m_wysylka->serwer);
    MFtp1.setPort(m_wysylka->port);
    MFtp1.setUsername(m_wysylka->uzytkownik);
    MFtp1.setPassword(m_wysylka->haslo);
    MFtp1.setAccount(m_wysylka->konto);
    MFtp1.setPassive(wczytajTrybPasywny());
    if (!MFtp1.logIn()) {
        // An error signal during logIn may already have ended the upload through MFtp1FtpError;
        // the test avoids a second report and a read of an empty snapshot.
        if (m_wysylka)
            zakoncz(Wynik::Blad, okno.komunikat(shell::SlotFtpLogowanie).arg(m_wysylka->serwer));
        return false;
    }
    return true;
}

void FtpSaveBack::rozlacz()
{
    // The upload is closed before the disconnect, so the quit signal does not report it again.
    if (m_wysylka)
        zakoncz(Wynik::Blad, okno.komunikat(shell::SlotFtpRozlaczono));
    MFtp1.disconnectFromServer();
}

void FtpSaveBack::MFtp1LoggedIn()
{
    platform::OperationCode code(okno.kodOperacji(), shell::KodMFtp1LoggedIn);
    // A login can complete after its upload has been ended; then there is nothing to send.
    if (!MFtp1.connected() || !m_wysylka)
        return;
    // Queued in order: the put starts only once the change of folder has ended, and a failed
    // change drops it (MFtp1FtpError aborts), so the file never lands in another folder.
    MFtp1.changeFolder(m_wysylka->folder);
    wymuszoneListowanie(MFtp1);
    if (platform::TStatusBar *status = okno.pasekStatusu(); status && PanelStanu < status->panelCount())
        status->setPanelText(PanelStanu, tr("Please wait"));
    MFtp1.put(m_wysylka->kopia, m_wysylka->nazwa);
}

void FtpSaveBack::MFtp1FtpInfo(TMFtp::Info info, const QString &text)
{
    platform::OperationCode code(okno.kodOperacji(), shell::KodMFtp1FtpInfo);
    if (!MFtp1.connected())
        return;
    platform::TStatusBar *status = okno.pasekStatusu();
    // The size is expected before the trace messages, which give the bytes moved so far. Text that
    // is not a number converts to 0, and size 0 shows the sending message without a percentage.
    if (info == TMFtp::ftpFileSize) {
        RozmiarFTP = text.toLongLong();
        if (RozmiarFTP == 0 && status && PanelStanu < status->panelCount())
            status->setPanelText(PanelStanu, okno.komunikat(shell::SlotWysylanie));
    } else if (info == TMFtp::ftpDataTrace && RozmiarFTP > 0) {
        const double ile = double(text.toLongLong()) / double(RozmiarFTP) * 100.0;
        // With size 200 and 25 bytes sent, ile is 12.5 and the panel shows 12%. The cap keeps a
        // count larger than the announced size at 100%.
        const int procent = qMin(100, int(std::nearbyint(ile)));  // half to even
        if (status && PanelStanu < status->panelCount())
            status->setPanelText(PanelStanu, okno.komunikat(shell::SlotWysylanie) + QLatin1Char(' ')
                                                 + QString::number(procent) + "%");
    }
}

void FtpSaveBack::MFtp1FtpNeedInfo(TMFtp::NeedInfo need, QString &value)
{
    // Other questions from the client leave value as it came.
    if (need != TMFtp::niOverwrite)
        return;
    const QString tekst = QLatin1Char('"') + NazwaFTP + QStringLiteral("\" ") + okno.komunikat(shell::SlotNadpisac);
    const platform::Answer odp = platform::dialogs().ask(okno.okno(), okno.komunikat(shell::SlotUwaga), tekst,
                                                         platform::Buttons::YesNoCancel,
                                                         platform::MessageKind::Warning);
    // "No" skips the file as Cancel does: resuming an edited file from the old size would
    // leave the server's copy half old, half new.
    value = odp == platform::Answer::Yes ? QStringLiteral("Overwrite") : QStringLiteral("Cancel");
}

void FtpSaveBack::Odswiez()
{
    platform::OperationCode code(okno.kodOperacji(), shell::KodOdswiezFTP);
    wymuszoneListowanie(MFtp1);
}

void FtpSaveBack::MFtp1Aborted()
{
    platform::OperationCode code(okno.kodOperacji(), shell::KodMFtp1Aborted);
    // Only an abort that arrives during an upload is a failure to report; the listing is refreshed
    // either way.
    if (m_wysylka)
        zakoncz(Wynik::Blad, okno.komunikat(shell::SlotFtpPrzerwano));
    wymuszoneListowanie(MFtp1);
}

void FtpSaveBack::MFtp1DirectoryChanged()
{
    if (MFtp1.connected())
        MFtp1.list();
}

void FtpSaveBack::MFtp1FtpBusy()
{
    if (QWidget *w = okno.okno())
        w->unsetCursor();
}

void FtpSaveBack::MFtp1FtpReady(TMFtp::Operation operation)
{
    if (QWidget *w = okno.okno())
        w->unsetCursor();
    // A put that ends without fileStored, as after a refused overwrite, is reported as skipped and
    // not as an error.
    if (operation == TMFtp::Operation::Put && m_wysylka)
        zakoncz(m_zapisany ? Wynik::Wyslany : Wynik::Pominiety);
}

void FtpSaveBack::MFtp1FileTransferred() {}

void FtpSaveBack::MFtp1FtpError(TMFtp::Error error, const QString &text)
{
    // Errors outside an upload are neither shown nor followed by an abort.
    if (!m_wysylka)
        return;
    MFtp1.abort();  // nothing queued behind the failure runs
    zakoncz(Wynik::Blad, opisBleduFtp(okno, error, text));
}

// Needs a running upload, since m_wysylka is dereferenced at once. The snapshot is copied and the
// members cleared before anything is announced, so a receiver of wyslano sees trwa() as false and
// may start another upload.
void FtpSaveBack::zakoncz(Wynik wynik, const QString &blad)
{
    const WysylkaFTP wysylka = *m_wysylka;
    m_wysylka.reset();
    TEdytor *dokument = m_dokument;
    m_dokument = nullptr;
    shell::Documents &dokumenty = okno.dokumenty();
    // The document may have been closed during the transfer. Its pointer is only looked up in the
    // list here, and its fields are touched only if it is found there.
    const bool otwarty = dokument && dokumenty.lista().indeks(dokument) >= 0;
    if (otwarty) {
        // Skipped and failed uploads both leave the mark; only Wyslany clears it.
        dokument->NieWyslany = wynik != Wynik::Wyslany;
        if (dokument->NieWyslany) {
            // The server does not hold what the editor shows: the changes still count.
            shell::oznaczZmieniony(*dokument);
            if (dokument->Edytor)
                dokument->Edytor->setModified(true);
        }
    }
    NazwaFTP.clear();
    emit wyslano(wysylka.nazwaDokumentu, wynik);
    // Skipped uploads end without a beep or a message box, as the user declined them or a newer
    // save replaced them.
    if (wynik == Wynik::Blad) {
        QApplication::beep();
        QString tekst = wysylka.nazwaDokumentu;
        if (!blad.isEmpty())
            tekst += QStringLiteral("\n") + blad;
        platform::dialogs().show(okno.okno(), okno.komunikat(shell::SlotBlad), tekst, platform::MessageKind::Error);
    }
}

}  // namespace tools
