// The main window's file-type methods: detection on loading, applying a type, the type menu.
#include "app/main_window/tmglowny.h"

#include "platform/editor/synedit.h"
#include "platform/services/errors.h"
#include "shell/documents/documents.h"
#include "shell/documents/tedytor.h"
#include "shell/file_types/apply_file_type.h"
#include "shell/file_types/file_type_menu.h"
#include "shell/file_types/format_detection.h"
#include "shell/highlighting/highlighter_colours.h"
#include "shell/main_window/tag.h"

#include <QMenu>

namespace {

// Operation codes.
enum : int {
    KodZmienTyp = 10017,
    KodZamianaTypu = 10019,
    KodRozpoznajFormat = 10020,
};

}  // namespace

namespace shell {

// The completion lists the window has read, kept for its lifetime.
class ListyUzupelnienOkna : public QObject, public ListyUzupelnien {
public:
    using QObject::QObject;
};

}  // namespace shell

shell::UstawieniaTypowPlikow TMGlowny::ustawieniaTypow() const
{
    shell::UstawieniaTypowPlikow u;
    u.Konf_KolorujI = Konf_KolorujI;
    u.Konf_ZaznBledy = Konf_ZaznBledy;
    u.Konf_Kolorowac = Konf_Kolorowac;
    u.Konf_ZmianaTypuPliku = Konf_ZmianaTypuPliku;
    return u;
}

shell::highlighting::ZestawKolorow &TMGlowny::koloryKolorowania()
{
    if (!KoloryKolorowania)
        KoloryKolorowania = new shell::highlighting::ZestawKolorow(this);
    return *KoloryKolorowania;
}

void TMGlowny::zbudujMenuTypow()
{
    GMN58 = shell::ZbudujMenuTypow(MDokument, [this](QAction *item) { ZamianaTypuPliku(item); });
}

bool TMGlowny::Rozpoznaj_format()
{
    TEdytor *dokument = AktualnyDokument();
    if (!dokument || !dokument->Edytor)
        return false;
    platform::OperationCode code(KodOperacji, KodRozpoznajFormat);
    const QByteArray tekst = dokument->Edytor->text();
    const shell::WynikRozpoznania wynik = shell::RozpoznajFormat(dokument->NazwaPliku, tekst, Konf_Kodowanie);
    dokument->TypPliku = wynik.TypPliku;
    dokument->UTF8 = wynik.UTF8;
    dokument->KilkaKodowan = wynik.KilkaKodowan;
    // Without detection a file keeps the code page of new documents; UTF-8 is never a code page.
    if (Konf_RozpoznajKod || wynik.UTF8) {
        dokument->Kodowanie = wynik.Kodowanie;
        Zmien_Kodowanie(dokument->Kodowanie);
    }
    if (Konf_ZmianaTypuPliku)
        Zmien_TypPliku(dokument->TypPliku);
    return wynik.KilkaKodowan;
}

void TMGlowny::Zmien_TypPliku(int typ)
{
    TEdytor *dokument = AktualnyDokument();
    if (!dokument)
        return;
    platform::OperationCode code(KodOperacji, KodZmienTyp);
    if (!m_listyUzupelnien)
        m_listyUzupelnien = new shell::ListyUzupelnienOkna(this);
    shell::KontekstTypu k;
    k.okno = this;
    k.status = Status;
    k.menuTypow = GMN58;
    k.autouzupelnianie = Autouzupelnianie;
    k.trybXHTML = &XHTMLEnabled;
    k.sufiksXHTML = &SufiksXHTML;
    k.ustawienia = ustawieniaTypow();
    k.kolory = &koloryKolorowania();
    k.listy = m_listyUzupelnien;
    shell::ZmienTypPliku(*dokument, typ, k);
    ZaladujHintPomoc(dokument->TypPliku);  // the type's function-hint table, once
}

void TMGlowny::ZamianaTypuPliku(QObject *sender)
{
    if (!AktualnyDokument())
        return;
    platform::OperationCode code(KodOperacji, KodZamianaTypu);
    Zmien_TypPliku(shell::tag(sender));
    UstawFocus();
}

void TMGlowny::ZastosujTypyDokumentow()
{
    // Each document in tab order gets the editor settings, then becomes current for the moment
    // and gets its type anew; the current one comes last, so the menus and status follow it.
    const int aktualny = AktualnyIndeks();
    for (int i = 0; i < IloscDokumentow(); ++i) {
        UstawieniaOkna(i);
        dokumenty().lista().ustawAktualny(i);
        Zmien_TypPliku(Dokumenty(i)->TypPliku);
    }
    if (aktualny >= 0) {
        dokumenty().lista().ustawAktualny(aktualny);
        Zmien_TypPliku(Dokumenty(aktualny)->TypPliku);
    }
}
