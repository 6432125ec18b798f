// The insertion dialogs made for the main window's current document.
#include "app/dialogs/insertion_context.h"
#include "app/main_window/tmglowny.h"

#include "authoring/activex_dialog/tactivex.h"
#include "authoring/dialogs/insertion_dialog.h"
#include "authoring/filter_dialog/tfiltry.h"
#include "authoring/flash_dialog/tflash.h"
#include "authoring/font_dialog/twstawczcionke.h"
#include "authoring/frames_dialog/tramki.h"
#include "authoring/image_map/tmaparysunku.h"
#include "authoring/insertion/insertion_controller.h"
#include "authoring/link_dialog/todnosnik.h"
#include "authoring/page_sections/tsekcjabody.h"
#include "authoring/page_sections/tsekcjameta.h"
#include "authoring/page_sections/tszybkistart.h"
#include "authoring/php_dialogs/tfphpdolacz.h"
#include "authoring/php_dialogs/tfphppliki.h"
#include "authoring/picture_dialog/twstawrysunek.h"
#include "authoring/references/tkreatorklas.h"
#include "authoring/references/tskrypt.h"
#include "authoring/rule_dialog/tpoziomalinia.h"
#include "authoring/sound_dialog/tdzwiek.h"
#include "authoring/style_editor/tstyle.h"
#include "authoring/table_dialog/ttabelao.h"
#include "authoring/window_commands/window_registry.h"
#include "shell/documents/document_list.h"
#include "shell/documents/documents.h"
#include "shell/documents/tedytor.h"
#include "shell/language/message_slots.h"
#include "shell/services/link_path.h"
#include "shell/settings/settings_record.h"
#include "tools/analyser/analyser_controller.h"
#include "tools/projects/projects_controller.h"

// Collects what the insertion dialogs need from the main window into one context, and makes each
// dialog with a fresh one. Settings, folders and the file name are taken when the dialog is made,
// while messages, the palette colour and link paths are fetched through callbacks when the dialog
// asks. The parser and colours are pointers into the window, so a dialog must not outlive it. The
// document wizard also gets two callbacks that open a page and drop it again, sharing the memory
// of the document that was current before.
authoring::KontekstWstawiania kontekstGlownego(const authoring::WywolanieOkna &w)
{
    authoring::KontekstWstawiania k;
    k.dokument = w.dokument;
    auto *glowny = qobject_cast<TMGlowny *>(w.wlasciciel);
    // Under any other owner only the document is filled in; the remaining fields, callbacks
    // included, keep their defaults, so a dialog may not count on them.
    if (!glowny)
        return k;
    k.projekt = glowny->wstawianie().StronaProjektu;
    // The folders stay at their defaults without an open project.
    if (glowny->ProjektOtwarty()) {
        k.katalogObrazkow = glowny->projekty().Projekt.KatalogObrazkow;
        k.katalogStron = glowny->projekty().Projekt.KatalogStron;
    }
    k.wielkosc = authoring::wielkoscZnacznikow(glowny->ustawienia().Konf_ZNC_Wielkie,
                                               glowny->ustawienia().XHTMLEnabled);
    k.sufiks = glowny->SufiksXHTML;
    k.plaskie = glowny->ustawienia().Konf_PlaskieIkony;
    k.wciecia = glowny->ustawienia().Konf_WcieciaR;
    k.wciecie = glowny->Wciecie;
    k.cssFormatuj = glowny->ustawienia().Konf_CSS_Formatuj;
    k.cssKomentarz = glowny->ustawienia().Konf_CSS_Komentarz;
    k.parser = &glowny->parserHTML();
    k.kolory = &glowny->koloryKolorowania();
    k.komunikat = [glowny](int slot) { return glowny->Komunikat(slot); };
    // SprawdzKolor has to run first: WybranyKolorTekst is read after it, at the moment of the
    // dialog's call.
    k.paleta = [glowny] {
        glowny->SprawdzKolor(true);
        return glowny->WybranyKolorTekst;
    };
    // Captured by value below, so a link path is worked out against the name the document had when
    // the dialog was made, even if the document is closed or renamed meanwhile.
    const QString nazwa = w.dokument ? w.dokument->NazwaPliku : QString();
    const bool jest = w.dokument != nullptr;
    k.sciezka = [glowny, nazwa, jest](const QString &plik) {
        return shell::Sciezka(glowny, plik,
                              {jest, nazwa, glowny->Komunikat(shell::SlotBezNazwy),
                               glowny->Komunikat(shell::SlotPozaKatalogiem),
                               glowny->Komunikat(shell::SlotNiezapisany)});
    };
    return k;
}

QWidget *oknoStylu(const authoring::WywolanieOkna &w) { return new TStyle(kontekstGlownego(w), 0, {}, w.wlasciciel); }

QWidget *oknoTabeli(const authoring::WywolanieOkna &w) { return new TTabelaO(kontekstGlownego(w), w.wlasciciel); }

QWidget *oknoRysunku(const authoring::WywolanieOkna &w) { return new TWstawRysunek(kontekstGlownego(w), w.wlasciciel); }

QWidget *oknoMapyRysunku(const authoring::WywolanieOkna &w)
{
    return new TMapaRysunku(kontekstGlownego(w), w.wlasciciel);
}

QWidget *oknoFlash(const authoring::WywolanieOkna &w) { return new TFlash(kontekstGlownego(w), w.wlasciciel); }

QWidget *oknoOdnosnika(const authoring::WywolanieOkna &w) { return new TOdnosnik(kontekstGlownego(w), w.wlasciciel); }

QWidget *oknoRamek(const authoring::WywolanieOkna &w) { return new TRamki(kontekstGlownego(w), w.wlasciciel); }

QWidget *oknoCzcionki(const authoring::WywolanieOkna &w)
{
    return new TWstawCzcionka(kontekstGlownego(w), w.wlasciciel);
}

QWidget *oknoLinii(const authoring::WywolanieOkna &w) { return new TPoziomaLinia(kontekstGlownego(w), w.wlasciciel); }

QWidget *oknoDzwieku(const authoring::WywolanieOkna &w) { return new TDzwiek(kontekstGlownego(w), w.wlasciciel); }

QWidget *oknoFiltrow(const authoring::WywolanieOkna &w) { return new TFiltry(kontekstGlownego(w), w.wlasciciel); }

QWidget *oknoActiveX(const authoring::WywolanieOkna &w) { return new TActiveX(kontekstGlownego(w), w.wlasciciel); }

QWidget *oknoDolaczeniaPHP(const authoring::WywolanieOkna &w)
{
    return new TFPHPDolacz(kontekstGlownego(w), w.wlasciciel);
}

QWidget *oknoPlikuPHP(const authoring::WywolanieOkna &w) { return new TFPHPPliki(kontekstGlownego(w), w.wlasciciel); }

QWidget *oknoSekcjiBODY(const authoring::WywolanieOkna &w)
{
    return new TSekcjaBODY(kontekstGlownego(w), w.wlasciciel);
}

QWidget *oknoSekcjiMETA(const authoring::WywolanieOkna &w)
{
    return new TSekcjaMETA(kontekstGlownego(w), w.wlasciciel);
}

QWidget *oknoKreatoraDokumentu(const authoring::WywolanieOkna &w)
{
    auto *glowny = qobject_cast<TMGlowny *>(w.wlasciciel);
    // Shared because both callbacks are copied into the wizard and outlive this function: nowy
    // writes the pointer and porzuc reads it.
    auto poprzedni = std::make_shared<TEdytor *>(nullptr);  // current before the wizard's page
    auto nowy = [glowny, poprzedni]() -> TEdytor * {
        if (!glowny)
            return nullptr;
        *poprzedni = glowny->AktualnyDokument();
        // Mode and name are references into the document list and must be set before
        // OpcNowyExecute, which makes the page.
        glowny->TrybNowego() = shell::TrybNowyBezPytania;
        glowny->NazwaNowego() = glowny->Komunikat(shell::SlotBezNazwy);
        glowny->OpcNowyExecute();
        TEdytor *dokument = glowny->AktualnyDokument();
        // An unchanged current document means that no page was made, and returning it would let
        // the wizard write into the user's earlier document.
        return dokument != *poprzedni ? dokument : nullptr;  // none when the list was full
    };
    auto porzuc = [glowny, poprzedni](TEdytor *dokument) {
        if (!glowny)
            return;
        const shell::DocumentList &lista = glowny->dokumenty().lista();
        // Looked up by pointer before anything is read from it: a page closed in the meantime
        // gives a negative index, and the test below then stops before touching dokument. A page
        // that has been modified is kept.
        const int indeks = lista.indeks(dokument);
        if (indeks < 0 || dokument->Modyfikowany)
            return;
        // OpcZamknijExecute takes no document and closes the current one, so the wizard's page
        // must be made current first.
        glowny->AktywneOkno(indeks);
        glowny->OpcZamknijExecute();
        // The index is searched for only after the close, because removing the page can shift it.
        // An earlier document that is no longer in the list is left alone.
        if (const int wczesniejszy = lista.indeks(*poprzedni); wczesniejszy >= 0)
            glowny->AktywneOkno(wczesniejszy);
    };
    return new TSzybkiStart(kontekstGlownego(w), nowy, porzuc, w.wlasciciel);
}

QWidget *oknoKreatoraKlas(const authoring::WywolanieOkna &w)
{
    auto *glowny = qobject_cast<TMGlowny *>(w.wlasciciel);
    // A copy of the analyser's list as it stands now; the class wizard does not follow later
    // analyses. Under another owner the list is empty.
    const QStringList klasy = glowny ? glowny->analizator().ListaFunkcji : QStringList();
    return new authoring::TKreatorKlas(kontekstGlownego(w), klasy, w.wlasciciel);
}

QWidget *oknoSkryptow(const authoring::WywolanieOkna &w)
{
    return new authoring::TSkrypt(kontekstGlownego(w), w.wlasciciel);
}
