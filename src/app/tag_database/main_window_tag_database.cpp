// The main window's tag database: loading it with the tags tree, the hint tables, and
// inserting from the tree.
#include "app/main_window/tmglowny.h"

#include "authoring/insertion/insertion_controller.h"
#include "authoring/insertion/tag_case.h"
#include "authoring/insertion/text_insertion.h"
#include "authoring/tag_database/tag_database.h"
#include "authoring/tag_database/tags_tree.h"
#include "authoring/tag_database/tree_insertion.h"
#include "platform/services/dialogs.h"
#include "shell/documents/tedytor.h"
#include "shell/highlighting/editor_highlighter.h"
#include "shell/services/dialog_filter.h"

#include <QTreeWidget>

namespace {

// The picture open dialog's filter list.
const char *const kFiltrRysunkow =
    "Grafika na stronę|*.gif;*.jpg;*.jpeg;*.png;*.webp;*.svg;*.bmp|GIF|*.gif|JPEG|*.jpg;*.jpeg|PNG|*.png|"
    "WebP|*.webp|SVG|*.svg|Wszystkie pliki|*.*";

}  // namespace

void TMGlowny::WczytajTAGI()
{
    const authoring::BazaTagow baza = authoring::wczytajBazeTagow();
    Znaczniki = baza.Znaczniki;
    if (!Tree) {
        auto *zakladka = findChild<QWidget *>(QStringLiteral("ZakladkaTagi"));
        if (!zakladka)
            return;
        Tree = authoring::utworzDrzewoTagow(zakladka);
        connect(Tree, &QTreeWidget::itemDoubleClicked, this, [this] { TreeDblClick(Tree); });
    }
    authoring::wypelnijDrzewoTagow(Tree, baza);
}

void TMGlowny::ZaladujHintPomoc(int typPliku)
{
    // The one-line hint pane takes the table's highlighter; a type without a table leaves it.
    const QString kolorowanie = authoring::zrodloHintow(typPliku).kolorowanie;
    if (Podpowiedz && !kolorowanie.isEmpty())
        for (const shell::highlighting::OpisKolorowania &opis : shell::highlighting::KolorowaniaZKolorami)
            if (kolorowanie == QLatin1String(opis.komponent))
                shell::highlighting::UstawKolorowanie(*Podpowiedz, opis.rodzaj, false, false, koloryKolorowania());
    authoring::zaladujHintPomoc(typPliku, Konf_Podpowiedzi, HintPomoc, FunkcjeJS);
}

void TMGlowny::TreeDblClick(QObject *)
{
    TEdytor *dokument = AktualnyDokument();
    if (!dokument || !Tree)
        return;
    authoring::UslugiDrzewa uslugi;
    uslugi.okno = this;
    uslugi.plaskieIkony = Konf_PlaskieIkony;
    const auto wielkosc = authoring::wielkoscZnacznikow(Konf_ZNC_Wielkie, XHTMLEnabled);
    uslugi.kodZnacznik = [dokument, wielkosc](const QByteArray &znacznik) {
        return authoring::kodZnacznik(dokument, znacznik, wielkosc);
    };
    // Into this document (or its design page), even when a dialog in between made another current.
    uslugi.wstaw = [this, dokument](const QByteArray &tekst) {
        authoring::wstawTresc(dokument, tekst, wstawianie().StronaProjektu);
    };
    uslugi.wybierzRysunek = [this] {
        platform::FileDialogRequest okno;  // OknoRys
        okno.filter = shell::filtrQt(QString::fromUtf8(kFiltrRysunkow));
        const QStringList pliki = platform::dialogs().openFiles(this, okno);
        return pliki.isEmpty() ? QString() : pliki.first();
    };
    uslugi.sciezka = [this](const QString &plik) { return Sciezka(plik); };
    if (authoring::wstawZDrzewa(Tree->currentItem(), dokument->Edytor, dokument->TylkoDoOdczytu, uslugi))
        UstawFocus();
}
