// The main window's saving commands: each hands over to the saving units.
#include "app/main_window/tmglowny.h"

#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/widgets/status_bar.h"
#include "shell/documents/document_caption.h"
#include "shell/documents/document_list.h"
#include "shell/documents/documents.h"
#include "shell/documents/tedytor.h"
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
#include "shell/services/file_name_part.h"
#include "platform/mail/mapi_send_mail.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>

namespace {

// Operation codes.
enum : int {
    KodUsunTemp = 10027,
    KodZapiszTemp = 10028,
    KodZapiszPlik = 10044,
    KodZapiszJako = 10061,
    KodZapiszWszystkie = 10062,
    KodEksportRTF = 10063,
    KodEksportHTML = 10064,
    KodWyslijMaila = 10150,
};

constexpr int SlotBezNazwy = 0;
constexpr int SlotBladZapisu = 3;
constexpr int SlotZapisywanie = 33;
constexpr int PanelStanu = 7;

}  // namespace

// ---- Preview copies

bool TMGlowny::ZapiszTemp(TEdytor *dokument, int lastLine, bool dropSlash)
{
    if (!dokument)
        return false;
    platform::OperationCode code(KodOperacji, KodZapiszTemp);
    return shell::zapiszTemp(*dokument, Komunikat(SlotBezNazwy), Konf_ZapiszKonwertuj, lastLine, dropSlash);
}

void TMGlowny::UsunTemp(TEdytor *dokument)
{
    if (!dokument)
        return;
    platform::OperationCode code(KodOperacji, KodUsunTemp);
    shell::usunKopiePodgladu(*dokument);
}

// ---- Saving

void TMGlowny::zbudujMenuZapisu()
{
    const shell::MenuZapisu m = shell::zbudujMenuZapisu(MPlik, OpcZamknij, PopupEkran, this);
    OpcZapisz = m.OpcZapisz;
    GMN68 = m.GMN68;
    GMN69 = m.GMN69;
    EksportRTF = m.EksportRTF;
    DokumentHTML1 = m.DokumentHTML1;
    Mail = new TMapiSendMail(this);
    Mail->setObjectName(QStringLiteral("Mail"));
    connect(OpcZapisz, &QAction::triggered, this, &TMGlowny::OpcZapiszExecute);
    connect(m.Zapiszplik1, &QAction::triggered, this, &TMGlowny::OpcZapiszExecute);
    connect(GMN68, &QAction::triggered, this, &TMGlowny::GMN68Click);
    connect(GMN69, &QAction::triggered, this, &TMGlowny::GMN69Click);
    connect(EksportRTF, &QAction::triggered, this, &TMGlowny::EksportRTFClick);
    connect(DokumentHTML1, &QAction::triggered, this, &TMGlowny::DokumentHTML1Click);
    for (QAction *wyslij : {m.WyslijTresc, m.WyslijZalacznik})
        connect(wyslij, &QAction::triggered, this, [this, wyslij] { WyslijMaila(wyslij); });
}

bool TMGlowny::Zapisz_plik(const QString &path)
{
    TEdytor *dokument = AktualnyDokument();
    return dokument && Zapisz_plik(*dokument, path);
}

bool TMGlowny::Zapisz_plik(TEdytor &dokument, const QString &path)
{
    shell::ZajeteOkno zajete(*this);
    platform::OperationCode code(KodOperacji, KodZapiszPlik);
    const auto otwarty = [&] { return m_dokumenty->lista().indeks(&dokument) >= 0; };

    shell::KontekstZapisu k;
    k.Konf_MaleLitery = Konf_MaleLitery;
    k.Konf_ZapiszKonwertuj = Konf_ZapiszKonwertuj;
    k.Konf_ZapiszDOSLinux = Konf_ZapiszDOSLinux;
    k.tekstBezNazwy = Komunikat(SlotBezNazwy);
    k.rodzic = this;
    k.pokazStatus = [this] {
        if (Status && PanelStanu < Status->panelCount()) {
            Status->setPanelText(PanelStanu, Komunikat(SlotZapisywanie));
            Status->panel(PanelStanu)->repaint();
        }
    };
    if (Konf_UaktualniacMETA && OdswiezMETA)
        k.odswiezMeta = OdswiezMETA;
    k.rejestruj = [this](const QString &sciezka) { Rejestruj(sciezka); };
    k.wyslijFTP = [this](TEdytor &d, const QString &kopia) {
        // The upload reports its own errors; none of them fails the save.
        if (!WyslijFTP)
            return;
        NazwaFTP = d.NazwaPliku;
        try {
            WyslijFTP(d, kopia);
        } catch (const std::exception &) {
        }
    };

    const QString cel = shell::nazwaZapisu(dokument, path, k);
    if (cel.isEmpty() || !otwarty())
        return false;
    const shell::WynikZapisu wynik = shell::zapiszDokument(dokument, cel, k);
    if (wynik == shell::WynikZapisu::Blad)
        platform::showError(this, Komunikat(SlotBladZapisu));
    if (!otwarty())
        return wynik == shell::WynikZapisu::Zapisany;
    ZapiszTemp(&dokument);
    if (wynik == shell::WynikZapisu::Zapisany) {
        m_dokumenty->UstawObrazek(dokument);
        const QString podpis = shell::podpisDokumentu(shell::NazwaZaUkosnikiem(dokument.NazwaPliku));
        if (Page && dokument.Zakladka)
            Page->setTabText(Page->indexOf(dokument.Zakladka), podpis);
        if (dokument.MenuOkna)
            dokument.MenuOkna->setText(podpis);
    }
    if (AktualnyDokument() == &dokument) {
        AktualizujElementy();
        UstawStatus();
    }
    emit dokumentyZmienione();
    return wynik == shell::WynikZapisu::Zapisany;
}

bool TMGlowny::zapiszDokument(TEdytor &dokument)
{
    const bool zapisany = Zapisz_plik(dokument, dokument.NazwaPliku);
    UstawFocus();
    return zapisany;
}

void TMGlowny::OpcZapiszExecute()
{
    if (TEdytor *dokument = AktualnyDokument())
        zapiszDokument(*dokument);
}

void TMGlowny::GMN68Click()
{
    shell::ZajeteOkno zajete(*this);
    platform::OperationCode code(KodOperacji, KodZapiszJako);
    if (auto *adres = findChild<QLineEdit *>(QStringLiteral("Adres")))
        adres->clear();
    TEdytor *dokument = AktualnyDokument();
    if (!dokument)
        return;
    const shell::WpisTypuZapisu wpis = shell::wpisTypuZapisu(dokument->TypPliku);
    shell::ZapytanieZapisu zapytanie;
    zapytanie.filtr = Komunikat(wpis.etykietaSlot) + QLatin1Char('|') + QString::fromLatin1(wpis.wzorce)
                      + QLatin1Char('|') + shell::filtrZapisu();
    zapytanie.rozszerzenie = QString::fromLatin1(wpis.rozszerzenie);
    zapytanie.nazwa = shell::bezNazwy(dokument->NazwaPliku, Komunikat(SlotBezNazwy)) ? QString() : dokument->NazwaPliku;
    zapytanie.maleLitery = Konf_MaleLitery;
    QString sciezka = shell::pokazDialogZapisu(this, zapytanie);
    if (sciezka.isEmpty() || m_dokumenty->lista().indeks(dokument) < 0)
        return;
    sciezka = shell::zRozszerzeniem(sciezka, zapytanie.rozszerzenie);
    Rejestruj(sciezka);
    Zapisz_plik(*dokument, sciezka);
    UstawFocus();
}

void TMGlowny::GMN69Click()
{
    shell::ZajeteOkno zajete(*this);
    platform::OperationCode code(KodOperacji, KodZapiszWszystkie);
    TEdytor *poprzedni = AktualnyDokument();
    QList<TEdytor *> dokumenty;
    for (int i = 0; i < IloscDokumentow(); ++i)
        dokumenty << Dokumenty(i);
    // Only documents with changes are written: the others keep their file times and are not
    // uploaded again.
    for (TEdytor *dokument : dokumenty) {
        const int indeks = m_dokumenty->lista().indeks(dokument);
        if (indeks < 0 || !dokument->Modyfikowany)
            continue;
        AktywneOkno(indeks);
        Zapisz_plik(*dokument, dokument->NazwaPliku);
    }
    if (const int indeks = m_dokumenty->lista().indeks(poprzedni); indeks >= 0 && AktualnyDokument() != poprzedni)
        AktywneOkno(indeks);
}

// ---- Exports

void TMGlowny::eksportuj(const QString &format)
{
    shell::ZajeteOkno zajete(*this);
    TEdytor *dokument = AktualnyDokument();
    if (!dokument || !dokument->Edytor)
        return;
    const bool rtf = format == QLatin1String("rtf");
    shell::ZapytanieZapisu zapytanie;
    zapytanie.filtr = rtf ? QStringLiteral("Rich Text Format|*.rtf") : QStringLiteral("HTML Document|*.htm;*.html");
    zapytanie.rozszerzenie = rtf ? QStringLiteral(".rtf") : QStringLiteral(".htm");
    const QString wybrana = shell::pokazDialogZapisu(this, zapytanie);
    if (wybrana.isEmpty() || m_dokumenty->lista().indeks(dokument) < 0)
        return;
    const QString sciezka = shell::zRozszerzeniem(wybrana, zapytanie.rozszerzenie);
    shell::ZrodloEksportu zrodlo;
    zrodlo.tekst = shell::tekstZeStylami(*dokument->Edytor);
    zrodlo.kodowanie = dokument->Kodowanie;
    zrodlo.utf8 = dokument->UTF8;
    zrodlo.tytul = QStringLiteral("[Vornik] - ") + shell::NazwaZaUkosnikiem(dokument->NazwaPliku);
    const QByteArray bajty = rtf ? shell::eksportRTF(zrodlo) : shell::eksportHTML(zrodlo);
    if (!shell::zapiszPlikDokumentu(sciezka, bajty))
        platform::showError(this, Komunikat(SlotBladZapisu));
}

void TMGlowny::EksportRTFClick()
{
    platform::OperationCode code(KodOperacji, KodEksportRTF);
    eksportuj(QStringLiteral("rtf"));
}

void TMGlowny::DokumentHTML1Click()
{
    platform::OperationCode code(KodOperacji, KodEksportHTML);
    eksportuj(QStringLiteral("htm"));
}

// ---- Mail

void TMGlowny::WyslijMaila(QObject *sender)
{
    platform::OperationCode code(KodOperacji, KodWyslijMaila);
    TEdytor *dokument = AktualnyDokument();
    if (!dokument)
        return;
    zapiszDokument(*dokument);
    if (m_dokumenty->lista().indeks(dokument) < 0 || dokument->Modyfikowany)
        return;
    const QString plik = dokument->zFTP() ? shell::kopiaFTP(*dokument) : dokument->NazwaPliku;
    shell::przygotujMail(*Mail, *dokument, shell::tag(sender), plik, Konf_AdresWWW);
    Mail->Send();
}
