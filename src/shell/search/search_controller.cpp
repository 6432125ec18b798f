/*
 * Runs find, replace, go to line and bookmarks on the current document's editor. The dialog fills
 * Szukanie, and DoSearchReplaceText hands that state to the editor, so find next and find previous
 * repeat the last search without asking again. During a replace the editor can call back into
 * SynEditorReplaceText, which asks about a match in a dialog created at the first question and
 * deleted when the run ends. The bookmark items carry their number as a Tag, which the handlers
 * pass to the functions of bookmark_commands.
 */
#include "shell/search/search_controller.h"

#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/text/cp1250.h"
#include "shell/documents/documents.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "shell/language/message_slots.h"
#include "shell/language/operation_codes.h"
#include "shell/main_window/main_window_core.h"
#include "shell/main_window/tag.h"
#include "shell/search/bookmark_commands.h"
#include "shell/search/confirm_replace_dialog.h"
#include "shell/search/search_host.h"
#include "shell/search/search_options.h"
#include "shell/search/text_search_dialog.h"

#include <QApplication>
#include <QMenu>

namespace shell {

namespace {

// The design page's command for find.
constexpr int DecmdFindText = 5008;

}  // namespace

SearchController::SearchController(OknoGlowne &okno, std::unique_ptr<SearchHost> host, QObject *parent)
        : QObject(parent), m_okno(okno), m_host(std::move(host))
{
}

// Defined here, where SearchHost is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
SearchController::~SearchController() = default;

// Null when no document is open; looked up at each use, since the current document can change
// between commands.
TSynEdit *SearchController::aktualnyEdytor() const
{
    TEdytor *dokument = m_okno.aktualnyDokument();
    return dokument ? dokument->Edytor : nullptr;
}

void SearchController::zbudujMenuSzukania(QMenu *menuEdycji)
{
    QWidget *okno = m_okno.okno();
    OpcZnajdz = nazwanaAkcja(okno, "OpcZnajdz", "Znajdź", QKeySequence(Qt::CTRL | Qt::Key_F));
    OpcZastap = nazwanaAkcja(okno, "OpcZastap", "Zastąp", QKeySequence(Qt::CTRL | Qt::Key_R));
    GMN64 = nazwanaAkcja(okno, "GMN64", "Znajdź następny", QKeySequence(Qt::Key_F3));
    GMN100 = nazwanaAkcja(okno, "GMN100", "Znajdź poprzedni", QKeySequence(Qt::CTRL | Qt::Key_F3));
    GMN66 = nazwanaAkcja(okno, "GMN66", "Skocz do linii", QKeySequence(Qt::CTRL | Qt::Key_J));
    // Disabled until a document opens.
    for (QAction *item : {OpcZnajdz, OpcZastap, GMN64, GMN100, GMN66})
        item->setEnabled(false);
    menuEdycji->addSeparator();
    menuEdycji->addActions({OpcZnajdz, OpcZastap, GMN64, GMN100});
    menuEdycji->addSeparator();
    menuEdycji->addAction(GMN66);
    GMN60 = zbudujMenuZakladek(menuEdycji, QStringLiteral("GMN60"));
    connect(OpcZnajdz, &QAction::triggered, this, &SearchController::OpcZnajdzExecute);
    connect(OpcZastap, &QAction::triggered, this, &SearchController::OpcZastapExecute);
    connect(GMN64, &QAction::triggered, this, &SearchController::GMN64Click);
    connect(GMN100, &QAction::triggered, this, &SearchController::GMN100Click);
    connect(GMN66, &QAction::triggered, this, &SearchController::GMN66Click);
}

void SearchController::zbudujMenuEkranu(QMenu *menuEkranu)
{
    MN_Zakladka1 = zbudujMenuZakladek(menuEkranu, QStringLiteral("MN_Zakladka1"));
}

// Called once for each of the two menus. name is the prefix of the submenus' names, which keeps
// the two sets of items apart.
QMenu *SearchController::zbudujMenuZakladek(QMenu *menu, const QString &name)
{
    QMenu *zakladki = nazwaneMenu(menu, name, QStringLiteral("Zakładki"));
    struct Podmenu {
        const char *nazwa;
        const char *podpis;
        void (SearchController::*polecenie)(QObject *);
    };
    const Podmenu podmenu[] = {
        {"Ustaw", "Ustaw zakładkę", &SearchController::UstawZakladke},
        {"Skocz", "Skocz do zakładki", &SearchController::SkoczDoZakladki},
        {"Usun", "Usuń zakładkę", &SearchController::UsunZakladke},
    };
    for (const Podmenu &p : podmenu) {
        QMenu *sub = nazwaneMenu(zakladki, name + QLatin1String(p.nazwa), QString::fromUtf8(p.podpis));
        for (int n = 1; n <= kIloscZakladek; ++n) {
            QAction *item = nazwanaAkcja(sub, sub->objectName() + QString::number(n), QString::number(n));
            setTag(item, n);
            sub->addAction(item);
            // f copies the member pointer, because p is gone once the loop ends. The item itself
            // is passed on, so that the handler can read its Tag.
            connect(item, &QAction::triggered, this, [this, item, f = p.polecenie] { (this->*f)(item); });
        }
        zakladki->addMenu(sub);
    }
    // Disabling the parent menu puts all three submenus out of reach at once.
    zakladki->setEnabled(false);
    menu->addMenu(zakladki);
    return zakladki;
}

void SearchController::OpcZnajdzExecute()
{
    // The host is asked first; when it returns true the search dialog is not shown.
    if (m_host->naStronieProjektu(DecmdFindText))
        return;
    ShowSearchReplaceDialog(false);
}

void SearchController::OpcZastapExecute() { ShowSearchReplaceDialog(true); }

void SearchController::GMN64Click() { DoSearchReplaceText(false, false); }

void SearchController::GMN100Click() { DoSearchReplaceText(false, true); }

// Copies Szukanie into the dialog and, only after it is accepted, back again; cancelling leaves
// the remembered search as it was. An accepted empty text is stored too, but starts no search.
void SearchController::ShowSearchReplaceDialog(bool zamiana)
{
    if (!m_okno.aktualnyDokument())
        return;
    ZajeteOkno zajete(m_okno);
    std::unique_ptr<TTextSearchDialog> okno;
    // A second, non-owning pointer to the same dialog, set only for a replace; the code below
    // tests it to handle the replacement fields.
    TTextReplaceDialog *oknoZamiany = nullptr;
    if (zamiana)
        okno.reset(oknoZamiany = new TTextReplaceDialog(m_host->komunikaty(), m_okno.okno()));
    else
        okno = std::make_unique<TTextSearchDialog>(m_host->komunikaty(), m_okno.okno());
    okno->setSearchBackwards(Szukanie.SzukajWstecz);
    okno->setSearchCaseSensitive(Szukanie.SzukajWielkoscLiter);
    okno->setSearchFromCursor(Szukanie.SzukajOdKursora);
    okno->setSearchInSelectionOnly(Szukanie.SzukajWZaznaczeniu);
    okno->setSearchWholeWords(Szukanie.SzukajCaleWyrazy);
    okno->setSearchText(Szukanie.TekstSzukany);
    okno->setSearchTextHistory(Szukanie.HistoriaSzukania);
    if (oknoZamiany) {
        oknoZamiany->setReplaceText(Szukanie.TekstZamiany);
        oknoZamiany->setReplaceTextHistory(Szukanie.HistoriaZamiany);
    }
    if (okno->exec() != QDialog::Accepted)
        return;
    Szukanie.SzukajWstecz = okno->SearchBackwards();
    Szukanie.SzukajWielkoscLiter = okno->SearchCaseSensitive();
    Szukanie.SzukajOdKursora = okno->SearchFromCursor();
    Szukanie.SzukajWZaznaczeniu = okno->SearchInSelectionOnly();
    Szukanie.SzukajCaleWyrazy = okno->SearchWholeWords();
    Szukanie.TekstSzukany = okno->SearchText();
    Szukanie.HistoriaSzukania = okno->SearchTextHistory();
    if (oknoZamiany) {
        Szukanie.TekstZamiany = oknoZamiany->ReplaceText();
        Szukanie.HistoriaZamiany = oknoZamiany->ReplaceTextHistory();
    }
    // Destroyed before the search, which may open dialogs of its own. oknoZamiany dangles from
    // here on.
    okno.reset();
    // The first run follows the from-cursor choice. Once it has run the flag is true, so find next
    // and find previous go on instead of starting over by that choice.
    Szukanie.SzukajDalej = Szukanie.SzukajOdKursora;
    if (!Szukanie.TekstSzukany.isEmpty()) {
        DoSearchReplaceText(zamiana, Szukanie.SzukajWstecz);
        Szukanie.SzukajDalej = true;
    }
}

// Takes the direction as a parameter, so find previous can go backwards without changing the
// remembered SzukajWstecz. The editor's result is a count above zero, ReplaceRefused, or otherwise
// nothing found.
void SearchController::DoSearchReplaceText(bool zamiana, bool wstecz)
{
    TEdytor *dokument = m_okno.aktualnyDokument();
    if (!dokument)
        return;
    TSynEdit *edytor = dokument->Edytor;
    ZajeteOkno zajete(m_okno);
    const int wynik = edytor->searchReplace(platform::cp1250::encode(Szukanie.TekstSzukany),
                                            platform::cp1250::encode(Szukanie.TekstZamiany),
                                            OpcjeSzukania(Szukanie, zamiana, wstecz));
    // Ends the life of the dialog SynEditorReplaceText may have made, before any message is shown.
    // Without the reset to null the next run would use a deleted dialog.
    delete PotwierdzenieZamiany;
    PotwierdzenieZamiany = nullptr;
    if (wynik == TSynEdit::ReplaceRefused) {
        platform::showError(m_okno.okno(), QStringLiteral("Tekst po zamianie byłby za długi, by edytor go "
                                                          "pomieścił. Niczego nie zamieniono."));
        return;
    }
    if (wynik > 0)
        return;
    QApplication::beep();
    platform::showInfo(m_okno.okno(), m_okno.komunikat(SlotNicNieZnaleziono));
    // Leaves the caret at the edge of the selection that lies in the direction of the search: its
    // start when going backwards, its end when going forwards.
    edytor->setCaretXY(wstecz ? edytor->selStart() : edytor->selEnd());
}

// Called for a match while searchReplace is running; the answer goes back through action.
void SearchController::SynEditorReplaceText(TSynEdit &edytor, const QByteArray &found, const QByteArray &replacement,
                                            int line, int column, int &action)
{
    // Replacing a text by itself would change nothing, so the user is not asked.
    if (found == replacement) {
        action = int(TSynEdit::ReplaceAction::Skip);
        return;
    }
    QWidget *okno = m_okno.okno();
    QWidget *widok = edytor.viewport();
    const QPoint miejsce = widok->mapToGlobal(edytor.pixelPosOf({line, column}));
    const QRect obszar(okno->mapToGlobal(QPoint(0, 0)), okno->size());
    // Created at the first question and kept for the following ones; DoSearchReplaceText deletes
    // it after the run.
    if (!PotwierdzenieZamiany)
        PotwierdzenieZamiany = new TConfirmReplaceDialog(m_host->komunikaty(), okno);
    // The value 2 needs no conversion before the CP1250 decoding below, and it also stands when no
    // listed document owns this editor. Any other Kodowanie is converted to 2 first.
    int kodowanie = 2;
    const DocumentList &lista = m_okno.dokumenty().lista();
    for (int i = 0; i < lista.IloscDokumentow(); ++i)
        if (lista.Dokument(i)->Edytor == &edytor)
            kodowanie = lista.Dokument(i)->Kodowanie;
    const QByteArray tekst = kodowanie == 2 ? found : m_host->konwertuj(kodowanie, 2, found);
    // The line's bottom is its top plus one line height: y 300 with a height of 16 gives 316.
    PotwierdzenieZamiany->PrepareShow(obszar, miejsce.x(), miejsce.y(), miejsce.y() + edytor.lineHeight(),
                                      platform::cp1250::decode(tekst));
    PotwierdzenieZamiany->exec();
    action = int(PotwierdzenieZamiany->action());
}

void SearchController::GMN66Click()
{
    platform::OperationCode code(m_okno.kodOperacji(), KodGMN66Click);
    if (!m_okno.aktualnyDokument())
        return;
    bool ok = false;
    // An answer that is no number, an empty one included, turns into 0, which SkoczDoLinii
    // refuses; the focus is then left alone.
    const QString odpowiedz = platform::dialogs().input(m_okno.okno(), m_okno.komunikat(SlotSkoczDoLinii),
                                                        m_okno.komunikat(SlotNumerLinii), QString(), &ok);
    // The dialog ran the event loop: the document to go to is the one current now.
    if (TSynEdit *edytor = aktualnyEdytor(); edytor && SkoczDoLinii(*edytor, odpowiedz.trimmed().toInt()))
        m_okno.ustawFocus();
}

void SearchController::UstawZakladke(QObject *sender)
{
    platform::OperationCode code(m_okno.kodOperacji(), KodUstawZakladke);
    if (TSynEdit *edytor = aktualnyEdytor()) {
        // The shell:: prefix is needed: inside the class the plain name finds the member function,
        // which hides the free one. A Tag outside 1 to 10 sets no bookmark, yet the focus call
        // still follows.
        shell::UstawZakladke(*edytor, tag(sender));
        m_okno.ustawFocus();
    }
}

void SearchController::SkoczDoZakladki(QObject *sender)
{
    platform::OperationCode code(m_okno.kodOperacji(), KodSkoczDoZakladki);
    if (TSynEdit *edytor = aktualnyEdytor()) {
        shell::SkoczDoZakladki(*edytor, tag(sender));
        m_okno.ustawFocus();
    }
}

void SearchController::UsunZakladke(QObject *sender)
{
    platform::OperationCode code(m_okno.kodOperacji(), KodUsunZakladke);
    if (TSynEdit *edytor = aktualnyEdytor()) {
        shell::UsunZakladke(*edytor, tag(sender));
        m_okno.ustawFocus();
    }
}

}  // namespace shell
