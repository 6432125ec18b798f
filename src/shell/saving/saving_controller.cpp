/*
 * Connects the saving, exporting and mailing commands of the main window to the functions that do
 * the work. The central path is Zapisz_plik: it gathers settings and callbacks, gets a name,
 * writes the document, renews its preview copy and refreshes the window. The menu commands and
 * mailing all reach it, while exports write a separate file and leave the document's name and
 * state alone. Dialogs and messages can let the user close a document, so pointers are checked
 * against the document list before they are used again.
 */
#include "shell/saving/saving_controller.h"

#include "platform/editor/synedit.h"
#include "platform/mail/mapi_send_mail.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/system/file_name_bytes.h"
#include "platform/widgets/status_bar.h"
#include "shell/documents/document_list.h"
#include "shell/documents/documents.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "shell/language/message_slots.h"
#include "shell/language/operation_codes.h"
#include "shell/language/own_messages.h"
#include "shell/main_window/main_window_core.h"
#include "shell/main_window/tag.h"
#include "shell/saving/document_file_write.h"
#include "shell/saving/export_text.h"
#include "shell/saving/html_export.h"
#include "shell/saving/mail_document.h"
#include "shell/saving/preview_copy.h"
#include "shell/saving/rtf_export.h"
#include "shell/saving/save_dialog.h"
#include "shell/saving/save_document.h"
#include "shell/saving/save_menu.h"
#include "shell/saving/saving_host.h"
#include "shell/services/file_name_part.h"
#include "shell/settings/settings_record.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>

namespace shell {

namespace {

constexpr int PanelStanu = 7;

// What a failed write of the file tells: a name that lost its bytes is said as such.
QString bladZapisu(const OknoGlowne &okno, const QString &sciezka)
{
    if (platform::nameLostItsBytes(sciezka))
        return okno.komunikat(SlotNazwaNieUtf8).arg(sciezka);
    return okno.komunikat(SlotBladZapisu);
}

}  // namespace

SavingController::SavingController(OknoGlowne &okno, std::unique_ptr<SavingHost> host, QObject *parent)
        : QObject(parent), okno(okno), m_host(std::move(host))
{
}

// Defined here, where saving_host.h is included, because deleting the host through its unique_ptr
// needs the complete type.
SavingController::~SavingController() = default;

// ---- Preview copies

bool SavingController::ZapiszTemp(TEdytor *dokument, int lastLine, bool dropSlash)
{
    if (!dokument)
        return false;
    platform::OperationCode code(okno.kodOperacji(), KodZapiszTemp);
    // An optional callback, run before the text is taken for the copy; unset, it is skipped.
    if (OddajProjekt)
        OddajProjekt();
    return zapiszTemp(*dokument, okno.komunikat(SlotBezNazwy), okno.ustawienia().Konf_ZapiszKonwertuj, lastLine,
                      dropSlash);
}

void SavingController::UsunTemp(TEdytor *dokument)
{
    if (!dokument)
        return;
    platform::OperationCode code(okno.kodOperacji(), KodUsunTemp);
    usunKopiePodgladu(*dokument);
}

// ---- Saving

void SavingController::zbudujMenuZapisu(QMenu *plik, QAction *przed, QMenu *ekran)
{
    QWidget *wlasciciel = okno.okno();
    // The shell:: prefix is needed, as the method of the same name hides the free function.
    const MenuZapisu m = shell::zbudujMenuZapisu(plik, przed, ekran, wlasciciel);
    OpcZapisz = m.OpcZapisz;
    GMN68 = m.GMN68;
    GMN69 = m.GMN69;
    EksportRTF = m.EksportRTF;
    DokumentHTML1 = m.DokumentHTML1;
    // WyslijMaila uses this object without a check, so the menu must be built before anything is
    // mailed.
    Mail = shell::nazwany(new TMapiSendMail(wlasciciel), "Mail");
    connect(OpcZapisz, &QAction::triggered, this, &SavingController::OpcZapiszExecute);
    connect(m.Zapiszplik1, &QAction::triggered, this, &SavingController::OpcZapiszExecute);
    connect(GMN68, &QAction::triggered, this, &SavingController::GMN68Click);
    connect(GMN69, &QAction::triggered, this, &SavingController::GMN69Click);
    connect(EksportRTF, &QAction::triggered, this, &SavingController::EksportRTFClick);
    connect(DokumentHTML1, &QAction::triggered, this, &SavingController::DokumentHTML1Click);
    // Each connection captures its own action, because WyslijMaila reads the tag, 1 or 2, from the
    // object it is given.
    for (QAction *wyslij : {m.WyslijTresc, m.WyslijZalacznik})
        connect(wyslij, &QAction::triggered, this, [this, wyslij] { WyslijMaila(wyslij); });
}

bool SavingController::Zapisz_plik(const QString &path)
{
    TEdytor *dokument = okno.aktualnyDokument();
    // Without a current document this is false and nothing is written.
    return dokument && Zapisz_plik(*dokument, path);
}

bool SavingController::Zapisz_plik(TEdytor &dokument, const QString &path)
{
    ZajeteOkno zajete(okno);
    platform::OperationCode code(okno.kodOperacji(), KodZapisz_plik);
    if (OddajProjekt)
        OddajProjekt();
    Documents &dokumenty = okno.dokumenty();
    const Ustawienia &ust = okno.ustawienia();
    // Looks the document up by its address alone, so it can be asked when the document may already
    // be gone. After a false answer dokument must not be touched.
    const auto otwarty = [&] { return dokumenty.lista().indeks(&dokument) >= 0; };

    KontekstZapisu k;
    k.Konf_MaleLitery = ust.Konf_MaleLitery;
    k.Konf_ZapiszKonwertuj = ust.Konf_ZapiszKonwertuj;
    k.Konf_ZapiszDOSLinux = ust.Konf_ZapiszDOSLinux;
    k.tekstBezNazwy = okno.komunikat(SlotBezNazwy);
    k.rodzic = okno.okno();
    k.folderStartowy = m_host->folderProjektu();
    // Called just before the write. repaint() draws at once, where update() would wait for the
    // event loop, which does not run while the file is being written.
    k.pokazStatus = [this] {
        platform::TStatusBar *status = okno.pasekStatusu();
        if (status && PanelStanu < status->panelCount()) {
            status->setPanelText(PanelStanu, okno.komunikat(SlotZapisywanie));
            status->panel(PanelStanu)->repaint();
        }
    };
    // With the setting off or no handler set, the callback stays empty and zapiszDokument leaves
    // the META section as it is.
    if (ust.Konf_UaktualniacMETA && OdswiezMETA)
        k.odswiezMeta = OdswiezMETA;
    k.rejestruj = [this](const QString &sciezka) { m_host->rejestruj(sciezka); };
    k.wyslijFTP = [this](TEdytor &d, const QString &kopia) {
        // The upload reports its own errors; none of them fails the save.
        if (!WyslijFTP)
            return;
        // zapiszDokument has renamed the document by now, so this is the name it was saved under.
        NazwaFTP = d.NazwaPliku;
        try {
            WyslijFTP(d, kopia);
        } catch (const std::exception &) {
            // the upload has shown its own message; the file itself is saved
        }
    };

    const QString cel = nazwaZapisu(dokument, path, k);
    // Covers a cancelled dialog and a document closed while the dialog was open. Nothing has been
    // written yet in either case.
    if (cel.isEmpty() || !otwarty())
        return false;
    const WynikZapisu wynik = shell::zapiszDokument(dokument, cel, k);
    // Only a failed write is reported; a cancelled save stays silent.
    if (wynik == WynikZapisu::Blad)
        platform::showError(okno.okno(), bladZapisu(okno, cel));
    // The upload or the error message may have let the document be closed. The result of the write
    // still holds, but everything below needs the document itself.
    if (!otwarty())
        return wynik == WynikZapisu::Zapisany;
    // Done after a failed write too: the copy is made from the editor's text, not from the saved
    // file, so the preview still shows the current state.
    ZapiszTemp(&dokument);
    // The window's elements and status describe the current document, so saving another one must
    // not refresh them.
    if (okno.aktualnyDokument() == &dokument) {
        dokumenty.AktualizujElementy();
        dokumenty.UstawStatus();
    }
    m_host->dokumentyZmienione();
    return wynik == WynikZapisu::Zapisany;
}

bool SavingController::zapiszDokument(TEdytor &dokument)
{
    // An untitled document needs no special case here, since nazwaZapisu recognises its name and
    // asks for a real one.
    const bool zapisany = Zapisz_plik(dokument, dokument.NazwaPliku);
    okno.ustawFocus();
    return zapisany;
}

void SavingController::OpcZapiszExecute()
{
    if (TEdytor *dokument = okno.aktualnyDokument())
        zapiszDokument(*dokument);
}

void SavingController::GMN68Click()
{
    ZajeteOkno zajete(okno);
    platform::OperationCode code(okno.kodOperacji(), KodGMN68Click);
    // Happens before the document is looked for, so the field is emptied even when there is none
    // or the dialog is cancelled.
    if (QLineEdit *adres = m_host->adres())
        adres->clear();
    TEdytor *dokument = okno.aktualnyDokument();
    if (!dokument)
        return;
    const WpisTypuZapisu wpis = wpisTypuZapisu(dokument->TypPliku);
    ZapytanieZapisu zapytanie;
    // The document's own type comes first, then the general entries. Type 1 gives the label from
    // slot 93, then "|*.htm;*.html;|" and the text of filtrZapisu.
    zapytanie.filtr = okno.komunikat(wpis.etykietaSlot) + QLatin1Char('|') + QString::fromLatin1(wpis.wzorce)
                      + QLatin1Char('|') + filtrZapisu();
    zapytanie.rozszerzenie = QString::fromLatin1(wpis.rozszerzenie);
    // The placeholder of an untitled document is not offered as a file name; the field starts
    // empty.
    zapytanie.nazwa = bezNazwy(dokument->NazwaPliku, okno.komunikat(SlotBezNazwy)) ? QString() : dokument->NazwaPliku;
    zapytanie.maleLitery = okno.ustawienia().Konf_MaleLitery;
    QString sciezka = pokazDialogZapisu(okno.okno(), zapytanie);
    if (sciezka.isEmpty() || okno.dokumenty().lista().indeks(dokument) < 0)
        return;
    // Completes the name before the save, so the file, the document and the recent files all get
    // the same path. "strona" for type 1 is saved as "strona.htm".
    sciezka = zRozszerzeniem(sciezka, zapytanie.rozszerzenie);
    if (Zapisz_plik(*dokument, sciezka))
        m_host->rejestruj(sciezka);
    okno.ustawFocus();
}

void SavingController::GMN69Click()
{
    ZajeteOkno zajete(okno);
    platform::OperationCode code(okno.kodOperacji(), KodGMN69Click);
    Documents &lista = okno.dokumenty();
    TEdytor *poprzedni = okno.aktualnyDokument();
    // The pointers are copied first because a save can show dialogs, during which the list may
    // change and its indexes shift.
    QList<TEdytor *> dokumenty;
    for (int i = 0; i < lista.lista().IloscDokumentow(); ++i)
        dokumenty << lista.lista().Dokument(i);
    // Only documents with changes are written: the others keep their file times and are not
    // uploaded again.
    for (TEdytor *dokument : dokumenty) {
        // The index is looked up anew for each document, and a closed one is skipped before its
        // Modyfikowany is read. The order of the two tests below matters for that.
        const int indeks = lista.lista().indeks(dokument);
        if (indeks < 0 || !dokument->Modyfikowany)
            continue;
        // Made current first, so that a name dialog appears over the document it asks about and
        // Zapisz_plik refreshes the window for it.
        lista.AktywneOkno(indeks);
        // The result is not used: one failed or cancelled document does not keep the others from
        // being saved.
        Zapisz_plik(*dokument, dokument->NazwaPliku);
    }
    // Goes back to the document that was current at the start, if it is still open and another has
    // taken its place.
    if (const int indeks = lista.lista().indeks(poprzedni); indeks >= 0 && okno.aktualnyDokument() != poprzedni)
        lista.AktywneOkno(indeks);
}

// ---- Exports

void SavingController::eksportuj(const QString &format)
{
    ZajeteOkno zajete(okno);
    TEdytor *dokument = okno.aktualnyDokument();
    if (!dokument || !dokument->Edytor)
        return;
    // Only "rtf" selects the RTF exporter; any other value gives HTML.
    const bool rtf = format == QLatin1String("rtf");
    // maleLitery is left off, so an exported file keeps the capitals the user typed, whatever the
    // setting says.
    ZapytanieZapisu zapytanie;
    zapytanie.filtr = rtf ? QStringLiteral("Rich Text Format|*.rtf") : QStringLiteral("HTML Document|*.htm;*.html");
    zapytanie.rozszerzenie = rtf ? QStringLiteral(".rtf") : QStringLiteral(".htm");
    const QString wybrana = pokazDialogZapisu(okno.okno(), zapytanie);
    if (wybrana.isEmpty() || okno.dokumenty().lista().indeks(dokument) < 0)
        return;
    const QString sciezka = zRozszerzeniem(wybrana, zapytanie.rozszerzenie);
    ZrodloEksportu zrodlo;
    // Read from the editor, so changes not yet saved are exported too.
    zrodlo.tekst = tekstZeStylami(*dokument->Edytor);
    zrodlo.kodowanie = dokument->Kodowanie;
    zrodlo.utf8 = dokument->UTF8;
    zrodlo.tytul = QStringLiteral("[Vornik] - ") + NazwaZaUkosnikiem(dokument->NazwaPliku);
    // Both exporters take the same source and return finished bytes, so the writing and the error
    // message are shared.
    const QByteArray bajty = rtf ? eksportRTF(zrodlo) : eksportHTML(zrodlo);
    if (!zapiszPlikDokumentu(sciezka, bajty))
        platform::showError(okno.okno(), bladZapisu(okno, sciezka));
}

void SavingController::EksportRTFClick()
{
    platform::OperationCode code(okno.kodOperacji(), KodEksportRTFClick);
    eksportuj(QStringLiteral("rtf"));
}

void SavingController::DokumentHTML1Click()
{
    platform::OperationCode code(okno.kodOperacji(), KodDokumentHTML1Click);
    eksportuj(QStringLiteral("htm"));
}

// ---- Mail

void SavingController::WyslijMaila(QObject *sender)
{
    platform::OperationCode code(okno.kodOperacji(), KodWyslijMaila);
    TEdytor *dokument = okno.aktualnyDokument();
    if (!dokument)
        return;
    // Saved first, because the mail is prepared from the file. The result is not needed, as the
    // check below looks at the document itself.
    zapiszDokument(*dokument);
    // A document still marked as modified was not saved, by a failure or by a cancelled dialog,
    // and is not mailed in an outdated form. The open check stands first because a closed document
    // must not be read.
    if (okno.dokumenty().lista().indeks(dokument) < 0 || dokument->Modyfikowany)
        return;
    // An FTP document's name is not the local file, so the path is rebuilt with the same rule
    // zapiszDokument used for the copy it has just written.
    const QString plik = dokument->zFTP() ? kopiaFTP(*dokument) : dokument->NazwaPliku;
    // The tag of the menu item, 1 for content and 2 for attachment, tells how the document goes
    // into the mail.
    przygotujMail(*Mail, *dokument, tag(sender), plik, okno.ustawienia().Konf_AdresWWW);
    Mail->Send();
}

}  // namespace shell
