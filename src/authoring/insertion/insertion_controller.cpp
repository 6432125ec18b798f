/*
 * Connects the insertion functions to the main window. Each call takes the current document, the
 * tag-case settings and the design page as they are at that moment and passes them to free
 * functions that do the editing. Commands by Tag go through WstawElement, which wraps the window
 * and the host in a KontekstOkna for that one call and hands it to the dispatcher. The ASCII table
 * and the file command skip the dispatcher and insert directly.
 */
#include "authoring/insertion/insertion_controller.h"

#include "authoring/insertion/ascii_table.h"
#include "authoring/insertion/design_page.h"
#include "authoring/insertion/dispatcher.h"
#include "authoring/insertion/file_contents.h"
#include "authoring/insertion/head_line.h"
#include "authoring/insertion/insertion_menus.h"
#include "authoring/insertion/text_insertion.h"
#include "authoring/insertion/tool_buttons.h"
#include "authoring/insertion/whole_document_case.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/widgets/status_bar.h"
#include "shell/documents/tedytor.h"
#include "shell/language/message_slots.h"
#include "shell/language/operation_codes.h"
#include "shell/main_window/main_window_core.h"
#include "shell/main_window/tag.h"
#include "shell/opening/open_dialog_filter.h"
#include "shell/services/dialog_filter.h"
#include "shell/settings/settings_record.h"

#include <QTreeWidget>

namespace authoring {

namespace {

// The settings are read at each call, so a changed option applies from the next command on.
WielkoscLiter wielkoscOkna(shell::OknoGlowne &okno)
{
    const shell::Ustawienia &u = okno.ustawienia();
    return wielkoscZnacznikow(u.Konf_ZNC_Wielkie, u.XHTMLEnabled);
}

// The dispatcher's view of the window for one command.
class KontekstOkna : public KontekstPolecen {
public:
    // zNadawca is true when a component sent the command and false when the Tag came from
    // TagPolecenia; it is only passed on to the host's window commands. The references are
    // borrowed, so the object must not outlive the call that made it.
    KontekstOkna(InsertionController &wstawianie, shell::OknoGlowne &okno, InsertionHost &host, bool zNadawca)
            : m_wstawianie(wstawianie), m_okno(okno), m_host(host), m_zNadawca(zNadawca)
    {
    }
    // The window is asked each time and nothing is cached. That is how okienko notices that the
    // document changed while its input box was open.
    TEdytor *dokument() override { return m_okno.aktualnyDokument(); }
    WielkoscLiter wielkosc() const override { return wielkoscOkna(m_okno); }
    QByteArray sufiks() const override { return m_host.sufiksXHTML().toLatin1(); }
    bool zamykajElementyListy() const override
    {
        // XHTML requires closing tags, so that mode turns them on whatever the option says.
        const shell::Ustawienia &u = m_okno.ustawienia();
        return u.Konf_POM[4] || u.XHTMLEnabled;
    }
    StronaProjektu *stronaProjektu() override { return m_wstawianie.StronaProjektu; }
    bool projektWidoczny() override
    {
        // The pointer is tested before the call, as it stays null until there is a design page. A
        // page showing without a current document does not count.
        return m_wstawianie.StronaProjektu && m_wstawianie.StronaProjektu->widoczna() && dokument();
    }
    // Only for use after projektWidoczny has returned true: the pointer is not tested here.
    void polecenieProjektu(int numer) override { m_wstawianie.StronaProjektu->polecenie(numer); }
    shell::TekstySchowkow &schowki() override { return m_host.schowki(); }
    bool polecenieOkna(int tag) override { return m_host.polecenieOkna(tag, m_zNadawca); }
    void paleta() override { m_host.paleta(); }
    QWidget *rodzic() override { return m_okno.okno(); }

private:
    InsertionController &m_wstawianie;
    shell::OknoGlowne &m_okno;
    InsertionHost &m_host;
    bool m_zNadawca;
};

// Codes run from 0, so a missing item is reported as -1 and callers test for a negative value.
int kodPozycji(const QTreeWidgetItem *pozycja) { return pozycja ? pozycja->data(0, Qt::UserRole).toInt() : -1; }

}  // namespace

InsertionController::InsertionController(shell::OknoGlowne &okno, std::unique_ptr<InsertionHost> host, QObject *parent)
        : QObject(parent), m_okno(okno), m_host(std::move(host))
{
}

InsertionController::~InsertionController() = default;

// The date menu is kept because the toolbars need it for their date button; zbudujPaski run before
// this would pass on a null menu.
void InsertionController::zbudujMenu(QWidget *rodzic, QMenuBar *pasek)
{
    m_menuDaty = zbudujMenuWstawiania(*this, rodzic, pasek);
}

void InsertionController::zbudujPaski(QMainWindow &okno) { zbudujPaskiWstawiania(*this, okno, m_menuDaty); }

void InsertionController::podlaczTabeleAscii(QTreeWidget *tabela)
{
    // The pointer is set before the signals are connected, since the handlers look up the selected
    // entry through it.
    Tree3 = tabela;
    // The qualifier selects the free function; the bare name would find this method, which takes
    // one argument.
    authoring::podlaczTabeleAscii(*this, tabela);
}

QByteArray InsertionController::KodZnacznik(const QByteArray &text)
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodKodZnacznik);
    return kodZnacznik(m_okno.aktualnyDokument(), text, wielkoscOkna(m_okno));
}

void InsertionController::WstawTresc(const QByteArray &text)
{
    // The text goes in without the configured tag case, unlike in WstawPolecenie.
    wstawTresc(m_okno.aktualnyDokument(), text, StronaProjektu);
}

void InsertionController::WstawPolecenie(const QByteArray &open, const QByteArray &close, int column, int back,
                                         int line)
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodWstawPolecenie);
    wstawPolecenie(m_okno.aktualnyDokument(), {open, close, column, back, line}, wielkoscOkna(m_okno), StronaProjektu);
}

void InsertionController::WstawHead(const QByteArray &text)
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodWstawHead);
    wstawHead(m_okno.aktualnyDokument(), text);
}

void InsertionController::WielkoscTAGOW(bool upperTags, bool quotes, bool upperParams)
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodWielkoscTAGOW);
    TEdytor *dokument = m_okno.aktualnyDokument();
    if (!dokument)
        return;
    // The case change runs as the first part of the condition, so it happens even without a status
    // bar; only the message for a failed analysis depends on one.
    if (wielkoscTagow(*dokument, m_host->parserHTML(), {upperTags, quotes, upperParams}) == WynikWielkosci::BladAnalizy
        && m_okno.pasekStatusu())
        m_okno.pasekStatusu()->setPanelText(7, m_okno.komunikat(shell::SlotBladAnalizy));
}

void InsertionController::wielkoscTagowPoWczytaniu(QByteArray &tekst, int typPliku)
{
    // Works on the caller's text in place and needs no current document. It takes the case from
    // the settings, where WielkoscTAGOW takes it from its arguments.
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodWielkoscTAGOW);
    const shell::Ustawienia &u = m_okno.ustawienia();
    if (wielkoscTagowTekstu(tekst, typPliku, u.Konf_ZNC_Wielkie, u.XHTMLEnabled) == WynikWielkosci::BladAnalizy
        && m_okno.pasekStatusu())
        m_okno.pasekStatusu()->setPanelText(7, m_okno.komunikat(shell::SlotBladAnalizy));
}

void InsertionController::UstawDown(int tag, bool value)
{
    ustawPrzyciski(m_okno.okno(), StanPrzycisku::Wcisniety, tag, value);
}

void InsertionController::UstawEnabled(int tag, bool value)
{
    ustawPrzyciski(m_okno.okno(), StanPrzycisku::Dostepny, tag, value);
}

void InsertionController::WstawElement(QObject *sender)
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodWstawElement);
    // TagPolecenia counts only for a null sender, so a caller without one sets it first, for
    // example to 1101 for the alert box. A sender that is neither an action nor a button gives 0,
    // not TagPolecenia.
    const int tag = sender ? tagNadawcy(sender) : TagPolecenia;
    KontekstOkna kontekst(*this, m_okno, *m_host, sender != nullptr);
    // A false result leaves the focus where it is, for example after a command run by the design
    // page.
    if (wykonajPolecenie(kontekst, tag, sender))
        m_okno.ustawFocus();
}

void InsertionController::GMN14Click()
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodGMN14Click);
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Otwórz");
    request.filter = shell::filtrQt(shell::FiltrOtwierania());  // the main window's open dialog's
    const QStringList pliki = platform::dialogs().openFiles(m_okno.okno(), request);
    TEdytor *dokument = m_okno.aktualnyDokument();  // the dialog ran the event loop
    // An empty list means the dialog was cancelled. When several files are chosen, only the first
    // one is inserted.
    if (pliki.isEmpty() || !dokument)
        return;
    // The form of the editor's bytes decides between UTF-8 and the code page in Kodowanie; a
    // document without an editor is treated as not UTF-8.
    const bool utf8 = dokument->Edytor && dokument->Edytor->byteForm() == TSynEdit::ByteForm::Utf8;
    wstawBajty(dokument, zawartoscPliku(pliki.first(), dokument->Kodowanie, utf8), StronaProjektu);
}

void InsertionController::Tree3DblClick(QTreeWidgetItem *item)
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodTree3DblClick);
    // The clicked item comes first, then the table's selected one; with neither the code is -1 and
    // nothing happens.
    const int kod = kodPozycji(item ? item : (Tree3 ? Tree3->currentItem() : nullptr));
    if (kod < 0 || !m_okno.aktualnyDokument())
        return;
    // Built from a count and a byte, so code 0 gives one zero byte instead of an empty text; code
    // 200 gives the single byte C8.
    wstawTresc(m_okno.aktualnyDokument(), QByteArray(1, char(kod)), StronaProjektu);
    m_okno.ustawFocus();
}

void InsertionController::HEX1Click(QObject *sender)
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodHEX1Click);
    const int kod = kodPozycji(Tree3 ? Tree3->currentItem() : nullptr);
    if (kod < 0 || !m_okno.aktualnyDokument())
        return;
    // The menu item's Tag is the choice of form: for code 65 a Tag of 3 inserts "41". The focus is
    // not moved to the editor here, unlike after a double click.
    wstawTresc(m_okno.aktualnyDokument(), shell::asciiCodeText(kod, shell::tag(sender)), StronaProjektu);
}

// Enter and exit report true and false to the host, so both have to stay connected for its focus
// state to follow the table.
void InsertionController::Tree3Enter() { m_host->fokusInspektora(true); }

void InsertionController::Tree3Exit() { m_host->fokusInspektora(false); }

}  // namespace authoring
