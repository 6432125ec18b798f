/*
 * Connects file types to the main window: it detects the type and code page of the current
 * document, applies a type picked in the menu, and reapplies types to all open documents. These
 * paths meet in Zmien_TypPliku, which gathers the window's widgets and settings into a context and
 * hands it to ZmienTypPliku. It works on the current document, so a caller must make the intended
 * one current first. The colours and completion lists are created on first use and shared by later
 * calls.
 */
#include "shell/file_types/file_types_controller.h"

#include "platform/editor/synedit.h"
#include "platform/services/errors.h"
#include "shell/documents/documents.h"
#include "shell/documents/tedytor.h"
#include "shell/file_types/apply_file_type.h"
#include "shell/file_types/file_type_menu.h"
#include "shell/file_types/format_detection.h"
#include "shell/highlighting/highlighter_colours.h"
#include "shell/language/operation_codes.h"
#include "shell/main_window/main_window_core.h"
#include "shell/main_window/tag.h"
#include "shell/settings/settings_record.h"

#include <QMenu>

namespace {

// The completion lists the window has read, kept for its lifetime.
class ListyUzupelnienOkna : public QObject, public shell::ListyUzupelnien {
public:
    using QObject::QObject;
};

}  // namespace

namespace shell {

FileTypesController::FileTypesController(OknoGlowne &okno, std::unique_ptr<FileTypesHost> host, QObject *parent)
        : QObject(parent), m_okno(okno), m_host(std::move(host))
{
}

FileTypesController::~FileTypesController() = default;

// Copies the four settings by value, so the context keeps the state read at this moment.
UstawieniaTypowPlikow FileTypesController::ustawieniaTypow() const
{
    const Ustawienia &s = m_okno.ustawienia();
    UstawieniaTypowPlikow u;
    u.Konf_KolorujI = s.Konf_KolorujI;
    u.Konf_ZaznBledy = s.Konf_ZaznBledy;
    u.Konf_Kolorowac = s.Konf_Kolorowac;
    u.Konf_ZmianaTypuPliku = s.Konf_ZmianaTypuPliku;
    return u;
}

highlighting::ZestawKolorow &FileTypesController::koloryKolorowania()
{
    if (!KoloryKolorowania)
        KoloryKolorowania = new highlighting::ZestawKolorow(m_okno.okno());
    return *KoloryKolorowania;
}

void FileTypesController::zbudujMenuTypow(QMenu *dokument)
{
    // Until this runs the pointer is null, which ZaznaczTypWMenu accepts. The callback receives
    // the clicked item, whose tag carries the type.
    GMN58 = ZbudujMenuTypow(dokument, [this](QAction *item) { ZamianaTypuPliku(item); });
    dokument->addMenu(GMN58);
}

bool FileTypesController::Rozpoznaj_format()
{
    TEdytor *dokument = m_okno.aktualnyDokument();
    if (!dokument || !dokument->Edytor)
        return false;
    platform::OperationCode code(m_okno.kodOperacji(), KodRozpoznaj_format);
    const Ustawienia &s = m_okno.ustawienia();
    const QByteArray tekst = dokument->Edytor->text();
    const WynikRozpoznania wynik = RozpoznajFormat(dokument->NazwaPliku, tekst, s.Konf_Kodowanie);
    // The findings are stored whatever the settings say. With Konf_ZmianaTypuPliku off, the
    // document knows its detected type but the menu, status and highlighter are not updated here.
    dokument->TypPliku = wynik.TypPliku;
    dokument->UTF8 = wynik.UTF8;
    dokument->KilkaKodowan = wynik.KilkaKodowan;
    // Without detection a file keeps the code page of new documents; UTF-8 is never a code page.
    if (s.Konf_RozpoznajKod || wynik.UTF8) {
        dokument->Kodowanie = wynik.Kodowanie;
        m_host->zmienKodowanie(dokument->Kodowanie);
    }
    if (s.Konf_ZmianaTypuPliku)
        Zmien_TypPliku(dokument->TypPliku);
    return wynik.KilkaKodowan;
}

void FileTypesController::Zmien_TypPliku(int typ)
{
    TEdytor *dokument = m_okno.aktualnyDokument();
    if (!dokument)
        return;
    platform::OperationCode code(m_okno.kodOperacji(), KodZmien_TypPliku);
    // The controller is the parent, so the lists stay cached between type changes and are freed
    // with it.
    if (!m_listyUzupelnien)
        m_listyUzupelnien = new ListyUzupelnienOkna(this);
    KontekstTypu k;
    k.przelacznikXHTML = m_host->przelacznikXHTML();
    k.poleRodzaju = m_host->poleRodzaju();
    k.status = m_okno.pasekStatusu();
    k.menuTypow = GMN58;
    k.autouzupelnianie = m_host->autouzupelnianie();
    // The address of the live setting: a type that forces XHTML changes the window's settings
    // directly, not a copy.
    k.trybXHTML = &m_okno.ustawienia().XHTMLEnabled;
    k.sufiksXHTML = &m_host->sufiksXHTML();
    k.ustawienia = ustawieniaTypow();
    k.kolory = &koloryKolorowania();
    k.listy = m_listyUzupelnien;
    ZmienTypPliku(*dokument, typ, k);
    // Reads the stored type rather than the argument, because ZmienTypPliku may have replaced it:
    // 20 becomes 0. The context's own hint callback was left empty, so hints are requested only
    // here.
    m_host->zaladujHintPomoc(dokument->TypPliku);  // the type's function-hint table, once
}

void FileTypesController::ZamianaTypuPliku(QObject *sender)
{
    // Without a document the click changes nothing, and the menu marks stay as they were.
    if (!m_okno.aktualnyDokument())
        return;
    platform::OperationCode code(m_okno.kodOperacji(), KodZamianaTypuPliku);
    Zmien_TypPliku(tag(sender));
    m_okno.ustawFocus();
}

void FileTypesController::ZastosujTypyDokumentow()
{
    // Each document in tab order gets the editor settings, then becomes current for the moment
    // and gets its type anew; the current one comes last, so the menus and status follow it.
    DocumentList &lista = m_okno.dokumenty().lista();
    // Remembered because the loop moves the current index. With three documents and index 1, types
    // are applied to 0, 1, 2 and then 1 again; without the last pass the menu would show the type
    // of document 2.
    const int aktualny = lista.AktualnyIndeks();
    for (int i = 0; i < lista.IloscDokumentow(); ++i) {
        m_host->ustawieniaOkna(i);
        lista.ustawAktualny(i);
        Zmien_TypPliku(lista.Dokument(i)->TypPliku);
    }
    if (aktualny >= 0) {
        lista.ustawAktualny(aktualny);
        Zmien_TypPliku(lista.Dokument(aktualny)->TypPliku);
    }
}

}  // namespace shell
