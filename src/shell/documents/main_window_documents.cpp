// The main window's document commands: each hands over to the documents controller, which
// keeps the list, the tabs, the editors and the "Dokument" menu.
#include "shell/main_window/tmglowny.h"

#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/editor/synedit.h"
#include "platform/editor/synautocomplete.h"
#include "shell/code_pages/document_code_page.h"
#include "shell/documents/document_list.h"
#include "shell/documents/document_load.h"
#include "shell/documents/document_save.h"
#include "shell/documents/documents.h"
#include "shell/file_types/file_type_names.h"

#include <QLabel>
#include <QStackedWidget>

namespace {

constexpr int SlotBladZapisu = 3;

}  // namespace

int TMGlowny::IloscDokumentow() const { return m_dokumenty->lista().IloscDokumentow(); }
int TMGlowny::AktualnyIndeks() const { return m_dokumenty->lista().AktualnyIndeks(); }
TEdytor *TMGlowny::AktualnyDokument() const { return m_dokumenty->AktualnyDokument(); }
TEdytor *TMGlowny::Dokumenty(int index) const { return m_dokumenty->lista().Dokument(index); }
int TMGlowny::LicznikDokumentow() const { return m_dokumenty->lista().LicznikDokumentow(); }
// Handed out by reference: a caller writes the mode and the name straight into the document list,
// and has to do so before OpcNowyExecute, which works from them.
int &TMGlowny::TrybNowego() { return m_dokumenty->lista().TrybNowego; }
QString &TMGlowny::NazwaNowego() { return m_dokumenty->lista().NazwaNowego; }

// Null when no document is current, so callers must test the result.
TSynEdit *TMGlowny::AktualnyEdytor() const
{
    TEdytor *dokument = AktualnyDokument();
    return dokument ? dokument->Edytor : nullptr;
}

QString TMGlowny::nazwaTypu(int typPliku) const { return shell::NazwaTypuPliku(typPliku, XHTMLEnabled); }

bool TMGlowny::TestujPlik(const QString &)
{
    // Pictures, sounds and binary files are taken over here once their viewers exist.
    return false;
}

void TMGlowny::OpcNowyExecute(QObject *sender)
{
    // The null test keeps a call without a sender from counting as the action, even if OpcNowy
    // itself were null.
    m_dokumenty->OpcNowyExecute(sender != nullptr && sender == OpcNowy);
    ZglosZmianeDokumentow();
}

void TMGlowny::Wczytaj_plik(const QString &path)
{
    // The file goes into the document that is current now, so one has to be made ready beforehand.
    // Without one nothing is loaded, but the change is still reported below.
    if (TEdytor *dokument = AktualnyDokument()) {
        shell::wczytajDokument(*dokument, path);
        Rozpoznaj_format();
        // Copied after loading and Rozpoznaj_format, so it holds the encoding they left in the
        // document, and before Zmien_Kodowanie is called with it.
        dokument->OryginalneKodowanie = dokument->Kodowanie;
        wielkoscTagowPoWczytaniu(*dokument);
        m_dokumenty->UstawObrazek(*dokument);
        UstawStatus();
        Zmien_Kodowanie(dokument->Kodowanie);
    }
    ZglosZmianeDokumentow();
}

bool TMGlowny::Zapisz_plik(const QString &path)
{
    TEdytor *dokument = AktualnyDokument();
    if (!dokument)
        return false;
    const shell::WynikZapisu wynik = shell::zapiszDokument(*dokument, path, Komunikat(0), this, Page);
    // Only Blad brings a message here. Any other result except Zapisany ends silently with false,
    // and the tab image and status bar stay untouched.
    if (wynik == shell::WynikZapisu::Blad)
        platform::showError(this, Komunikat(SlotBladZapisu));
    if (wynik != shell::WynikZapisu::Zapisany)
        return false;
    m_dokumenty->UstawObrazek(*dokument);
    UstawStatus();
    ZglosZmianeDokumentow();
    return true;
}

bool TMGlowny::zapiszAktualny()
{
    TEdytor *dokument = AktualnyDokument();
    // Saves under the document's present NazwaPliku; false when there is no document or the save
    // didn't go through.
    return dokument && Zapisz_plik(dokument->NazwaPliku);
}

void TMGlowny::OpcOtworzExecute()
{
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Otwórz");
    request.multiple = true;
    for (const QString &file : platform::dialogs().openFiles(this, request)) {
        if (!OtworzDokument(file))
            break;  // the first file taken over ends the command
    }
    // Runs once after the loop, also when the loop was left early or had no file to open.
    AktualizujElementy();
}

void TMGlowny::OpcZamknijExecute()
{
    // The controller's answer is not used, so the change is reported even when the document stayed
    // open.
    m_dokumenty->OpcZamknijExecute();
    ZglosZmianeDokumentow();
}

void TMGlowny::OpcZamknijWszystkieExecute(QObject *sender)
{
    // Only the presence of a sender counts, not which one it is: a call with null leaves out the
    // question about the project.
    m_dokumenty->OpcZamknijWszystkieExecute(sender != nullptr);
    ZglosZmianeDokumentow();
}

void TMGlowny::PrzejdzDoDokumentu(const QString &path, bool bezPytania)
{
    m_dokumenty->PrzejdzDoDokumentu(path, bezPytania);
}

void TMGlowny::AktywneOkno(int index) { m_dokumenty->AktywneOkno(index); }

void TMGlowny::UstawStatus() { m_dokumenty->UstawStatus(); }

void TMGlowny::AktualizujElementy() { m_dokumenty->AktualizujElementy(); }

void TMGlowny::UaktualnijMENU() { m_dokumenty->UaktualnijMENU(); }

void TMGlowny::OpcEdycjaUpdate() { m_dokumenty->OpcEdycjaUpdate(); }

void TMGlowny::UstawieniaOkna(int index) { m_dokumenty->UstawieniaOkna(index); }

void TMGlowny::OpcTylkoDoOdczytuExecute() { m_dokumenty->OpcTylkoDoOdczytuExecute(); }

bool TMGlowny::ProjektOtwarty() const { return false; }

QStringList TMGlowny::OtwarteDokumenty() const
{
    QStringList names;
    for (int i = 0; i < IloscDokumentow(); ++i) {
        const TEdytor *dokument = Dokumenty(i);
        // A document on FTP gives an empty string instead of being left out, so position i in the
        // result still matches Dokumenty(i). With a local, an FTP and a local document the list
        // has three entries, the second one empty.
        names << (dokument->zFTP() ? QString() : dokument->NazwaPliku);
    }
    return names;
}

// ---- What the controller asks of the window

void TMGlowny::ustawFocus() { UstawFocus(); }

// Connects a new editor to the window. The handlers hold the document by reference, so it must
// stay alive as long as its editor can send signals. They must be connected once per editor, or
// each change would be handled twice.
void TMGlowny::edytorUtworzony(TEdytor &dokument)
{
    // A change marks the document changed and restarts the timer's delays; the caret's moves
    // refresh the status bar.
    TSynEdit *edytor = dokument.Edytor;
    connect(edytor, &TSynEdit::keyDown, this, [this] { StanCzasu.keyPressed(); });
    connect(edytor, &TSynEdit::changed, this, [this, &dokument] {
        StanCzasu.textChanged();
        StanCzasu.hint.textChanged();
        // Only the first change after the flag was cleared sets the tab image; further typing
        // restarts the delays but doesn't touch the tab.
        if (!dokument.Modyfikowany) {
            dokument.Modyfikowany = true;
            m_dokumenty->UstawObrazek(dokument);
        }
    });
    connect(edytor, &TSynEdit::statusChanged, this, [this, &dokument] {
        // An editor in the background may send this too, and the status bar belongs to the current
        // document alone.
        if (AktualnyDokument() == &dokument)
            UstawStatus();
    });
}

void TMGlowny::dokumentAktywny(TEdytor &dokument)
{
    // There is one completion object for the window, so it has to be moved to the editor of
    // whichever document becomes active; it may be absent.
    if (Autouzupelnianie)
        Autouzupelnianie->setEditor(dokument.Edytor);
    Zmien_Kodowanie(dokument.Kodowanie);
    Zmien_TypPliku(dokument.TypPliku);
    StanCzasu.documentActivated(Konf_SzybkiPodgladT);
}

void TMGlowny::dokumentUtworzony()
{
    StanCzasu.newDocument();
    StanCzasu.relayoutSoon();
    pokazObszarDokumentow(true);
    UstawEnabled(-1, true);
}

void TMGlowny::brakDokumentow()
{
    pokazObszarDokumentow(false);
    UstawEnabled(-1, false);
}

// Switches between the tabs and Panel1, which must share one QStackedWidget as pages; if Panel1's
// parent is of another kind, nothing happens. The cast gives both branches of the conditional a
// common pointer type.
void TMGlowny::pokazObszarDokumentow(bool dokumenty)
{
    if (auto *area = qobject_cast<QStackedWidget *>(Panel1->parentWidget()))
        area->setCurrentWidget(dokumenty ? static_cast<QWidget *>(Page) : Panel1);
}
