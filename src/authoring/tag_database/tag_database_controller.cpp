/*
 * Connects the loaded tag database to the window: it fills the tags tree, hands the tag words to
 * the highlighters, loads the function hints for a document type and turns double clicks and the
 * pop-up menu into insertions and help. The tab must be set through zbuduj before WczytajTAGI can
 * create the tree; the double click and help handlers then work from the tree's current item. What
 * lies outside the tree, such as the hint pane, the design page and link paths, is reached through
 * m_host, while the current document and the settings come from m_okno.
 */
#include "authoring/tag_database/tag_database_controller.h"

#include "authoring/insertion/tag_case.h"
#include "authoring/insertion/text_insertion.h"
#include "authoring/tag_database/tag_database.h"
#include "authoring/tag_database/tag_database_host.h"
#include "authoring/tag_database/tags_tree.h"
#include "authoring/tag_database/tree_insertion.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "platform/system/program_folder.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "shell/help/help_window.h"
#include "shell/highlighting/editor_highlighter.h"
#include "shell/highlighting/html_words.h"
#include "shell/main_window/main_window_core.h"
#include "shell/services/dialog_filter.h"
#include "shell/settings/settings_record.h"

#include <QAction>
#include <QMenu>
#include <QTreeWidget>

namespace authoring {

namespace {

// The picture open dialog's filter list.
const char *const kFiltrRysunkow =
    "Grafika na stronę|*.gif;*.jpg;*.jpeg;*.png;*.webp;*.svg;*.bmp|GIF|*.gif|JPEG|*.jpg;*.jpeg|PNG|*.png|"
    "WebP|*.webp|SVG|*.svg|Wszystkie pliki|*.*";

}  // namespace

TagDatabaseController::TagDatabaseController(shell::OknoGlowne &okno, std::unique_ptr<TagDatabaseHost> host,
                                             QObject *parent)
        : QObject(parent), m_okno(okno), m_host(std::move(host))
{
}

TagDatabaseController::~TagDatabaseController() = default;

void TagDatabaseController::zbuduj(QWidget *zakladkaTagi) { m_zakladka = zakladkaTagi; }

void TagDatabaseController::WczytajTAGI()
{
    const BazaTagow baza = wczytajBazeTagow();
    Znaczniki = baza.Znaczniki;
    // The highlighters made from now on know the database's tags and attributes.
    shell::highlighting::UstawSlowaHTML(slowaZnacznikow(baza.Znaczniki));
    // Tree, menu and connections are made once, so calling this again only refills the tree and no
    // signal is connected twice. Without a tab the tags and the highlighter words are still
    // loaded, but no tree appears.
    if (!Tree) {
        if (!m_zakladka)
            return;
        Tree = utworzDrzewoTagow(m_zakladka);
        connect(Tree, &QTreeWidget::itemDoubleClicked, this, [this] { TreeDblClick(Tree); });
        PopupTAG = shell::nazwaneMenu(Tree, QStringLiteral("PopupTAG"));
        PomocTAG = shell::pozycjaMenu(PopupTAG, "PomocTAG", QStringLiteral("Pomoc"));
        connect(PomocTAG, &QAction::triggered, this, [this] { PomocTAGClick(PomocTAG); });
        Tree->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(Tree, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
            // The clicked node becomes current before the menu opens, because both menu handlers
            // read currentItem. A right click on empty space keeps the earlier selection.
            if (QTreeWidgetItem *item = Tree->itemAt(p))
                Tree->setCurrentItem(item);
            PopupTAGPopup(PopupTAG);
            PopupTAG->popup(Tree->viewport()->mapToGlobal(p));
        });
    }
    wypelnijDrzewoTagow(Tree, baza);
}

void TagDatabaseController::ZaladujHintPomoc(int typPliku)
{
    // The one-line hint pane takes the table's highlighter; a type without a table leaves it.
    const QString kolorowanie = zrodloHintow(typPliku).kolorowanie;
    TSynEdit *Podpowiedz = m_host->podpowiedz();
    // Looks for the colouring whose component name equals the one the hint source gives; when none
    // matches, the pane keeps its highlighter.
    if (Podpowiedz && !kolorowanie.isEmpty())
        for (const shell::highlighting::OpisKolorowania &opis : shell::highlighting::KolorowaniaZKolorami)
            if (kolorowanie == QLatin1String(opis.komponent))
                shell::highlighting::UstawKolorowanie(*Podpowiedz, opis.rodzaj, false, false,
                                                      m_host->koloryKolorowania());
    zaladujHintPomoc(typPliku, m_okno.ustawienia().Konf_Podpowiedzi, HintPomoc, FunkcjeJS);
}

void TagDatabaseController::TreeDblClick(QObject *)
{
    // The document is taken once and captured by the lambdas below, which is what ties the
    // insertion to it.
    TEdytor *dokument = m_okno.aktualnyDokument();
    if (!dokument || !Tree)
        return;
    const shell::Ustawienia &u = m_okno.ustawienia();
    // Gathers what the insertion needs as callbacks, so wstawZDrzewa itself depends on neither the
    // window nor the settings.
    UslugiDrzewa uslugi;
    uslugi.okno = m_okno.okno();
    uslugi.plaskieIkony = u.Konf_PlaskieIkony;
    const auto wielkosc = wielkoscZnacznikow(u.Konf_ZNC_Wielkie, u.XHTMLEnabled);
    uslugi.kodZnacznik = [dokument, wielkosc](const QByteArray &znacznik) {
        return kodZnacznik(dokument, znacznik, wielkosc);
    };
    // Into this document (or its design page), even when a dialog in between made another current.
    uslugi.wstaw = [this, dokument](const QString &tekst) {
        // The editor is looked up again when the text arrives, and its bytesOf turns the text into
        // the document's own bytes.
        if (dokument->Edytor)
            wstawBajty(dokument, dokument->Edytor->bytesOf(tekst), m_host->stronaProjektu());
    };
    uslugi.wybierzRysunek = [this] {
        platform::FileDialogRequest okno;  // OknoRys
        okno.filter = shell::filtrQt(QString::fromUtf8(kFiltrRysunkow));
        const QStringList pliki = platform::dialogs().openFiles(m_okno.okno(), okno);
        // Only the first picked file counts; a cancelled dialog gives an empty string, which
        // inserts nothing.
        return pliki.isEmpty() ? QString() : pliki.first();
    };
    uslugi.sciezka = [this](const QString &plik) { return m_host->sciezka(plik); };
    // Focus returns to the window only when the node was acted on; a double click on a root node
    // just expands it or folds it.
    if (wstawZDrzewa(Tree->currentItem(), dokument->Edytor, dokument->TylkoDoOdczytu, uslugi))
        m_okno.ustawFocus();
}

void TagDatabaseController::PopupTAGPopup(QObject *)
{
    if (!PomocTAG)
        return;
    const QTreeWidgetItem *wezel = Tree ? Tree->currentItem() : nullptr;
    const QString nazwa = wezel ? wezel->text(0) : QString();
    // The item is enabled only when a help page exists in one of the two folders: for the node
    // TABLE that is "e\TABLE.htm" or "s\TABLE.htm" below "VornPomoc\html".
    PomocTAG->setEnabled(
        wezel
        && (platform::programFileExists(QStringLiteral("VornPomoc\\html\\e\\") + nazwa + QStringLiteral(".htm"))
            || platform::programFileExists(QStringLiteral("VornPomoc\\html\\s\\") + nazwa + QStringLiteral(".htm"))));
}

void TagDatabaseController::PomocTAGClick(QObject *)
{
    // The help is asked for by tag text, so the node TABLE asks for "<TABLE>".
    if (const QTreeWidgetItem *wezel = Tree ? Tree->currentItem() : nullptr)
        shell::pokazPomoc(u'<' + wezel->text(0) + u'>');
}

}  // namespace authoring
