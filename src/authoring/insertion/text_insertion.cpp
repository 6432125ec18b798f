/*
 * Routes generated markup either into the text editor or, while it is visible, into the design
 * page. The functions that put text in first get an editor from edytorDoWstawiania and give up
 * without one, even when the text is bound for the design page. The page is handed Windows-1250
 * text, while the editor takes the document's own bytes, so each path converts only what is not
 * yet in the right form. Wrapping a selection changes the text first and then places the caret
 * from positions read before the change.
 */
#include "authoring/insertion/text_insertion.h"

#include "authoring/insertion/design_page.h"
#include "authoring/insertion/insertion_target.h"
#include "platform/editor/synedit.h"

namespace authoring {

namespace {

bool jednaLinia(const QByteArray &text) { return !text.contains('\r') && !text.contains('\n'); }

bool blokKolumnowy(TSynEdit &edytor)
{
    return edytor.selectionMode() == TSynEdit::SelectionMode::Column
           || edytor.SendScintilla(QsciScintillaBase::SCI_SELECTIONISRECTANGLE) != 0;
}

// Each line of the block between open and close (the document's bytes); the caret stays where
// the editor leaves it.
bool owinBlok(TSynEdit &edytor, const QByteArray &otwarcie, const QByteArray &zamkniecie)
{
    // Refused before anything is touched: a line break in either text would split each wrapped row
    // and break up the column.
    if (!jednaLinia(otwarcie) || !jednaLinia(zamkniecie))
        return false;
    const QByteArray blok = edytor.selText();
    QByteArray text;
    text.reserve(blok.size() + 64);
    qsizetype from = 0;
    // Runs at least once, so a block without CR LF is wrapped as one line. "a\r\nb" with "<b>" and
    // "</b>" becomes "<b>a</b>\r\n<b>b</b>".
    for (;;) {
        const qsizetype koniec = blok.indexOf("\r\n", from);
        text += otwarcie;
        text += blok.mid(from, koniec < 0 ? -1 : koniec - from);
        text += zamkniecie;
        if (koniec < 0)
            break;
        text += "\r\n";
        from = koniec + 2;
    }
    edytor.beginUndoBlock();
    edytor.setSelText(text);
    edytor.endUndoBlock();
    return true;
}

}  // namespace

QByteArray kodZnacznik(const TEdytor *dokument, const QByteArray &text, WielkoscLiter wielkosc)
{
    if (!edytorDoWstawiania(dokument))
        return {};
    return zastosujWielkosc(text, wielkosc);
}

bool wstawTresc(TEdytor *dokument, const QByteArray &text, StronaProjektu *projekt)
{
    TSynEdit *edytor = edytorDoWstawiania(dokument);
    if (!edytor || text.isEmpty())
        return false;
    if (projekt && projekt->widoczna()) {
        projekt->wklejHTML(text);
        return true;
    }
    edytor->setSelText(edytor->typedText(text));
    return true;
}

bool wstawBajty(TEdytor *dokument, const QByteArray &bajty, StronaProjektu *projekt)
{
    TSynEdit *edytor = edytorDoWstawiania(dokument);
    if (!edytor || bajty.isEmpty())
        return false;
    if (projekt && projekt->widoczna()) {
        projekt->wklejHTML(edytor->toWindows1250(bajty));
        return true;
    }
    edytor->setSelText(bajty);
    return true;
}

bool wstawPolecenie(TEdytor *dokument, const Polecenie &p, WielkoscLiter wielkosc, StronaProjektu *projekt)
{
    TSynEdit *edytor = edytorDoWstawiania(dokument);
    if (!edytor)
        return false;
    // Each text is cased separately, so a tag may start in one and end in the other: "<a href=\""
    // still becomes "<A HREF=\"" although its ">" is not there.
    const QByteArray open = zastosujWielkosc(p.otwarcie, wielkosc);
    const QByteArray close = zastosujWielkosc(p.zamkniecie, wielkosc);
    if (projekt && projekt->widoczna()) {
        if (p.bajtyDokumentu)
            projekt->wklejHTML(edytor->toWindows1250(open) + projekt->zaznaczonyHTML() + edytor->toWindows1250(close));
        else
            projekt->wklejHTML(open + projekt->zaznaczonyHTML() + close);
        return true;
    }
    // The document's bytes of open and close, and the columns they take.
    const QByteArray otwarcie = p.bajtyDokumentu ? open : edytor->typedText(open);
    const QByteArray zamkniecie = p.bajtyDokumentu ? close : edytor->typedText(close);
    // Takes open and close, not their converted forms: a Windows-1250 byte is one column, while
    // document bytes must be decoded first, as a UTF-8 Polish letter has two bytes but one column.
    const auto kolumny = [&](const QByteArray &tekst) {
        return p.bajtyDokumentu ? int(edytor->textOf(tekst).toUcs4().size()) : int(tekst.size());
    };
    if (edytor->selAvail() && blokKolumnowy(*edytor))
        return owinBlok(*edytor, otwarcie, zamkniecie);

    edytor->beginUndoBlock();
    // Read before setSelText, which moves the caret.
    const BufferCoord przed = edytor->caretXY();
    const auto wstecz = [&] {
        const BufferCoord po = edytor->caretXY();
        edytor->setCaretXY({po.line, std::max(1, po.column - p.cofnij)});
    };
    if (!edytor->selAvail()) {
        edytor->setSelText(otwarcie + zamkniecie);
        // With "<b>", "</b>" and kolumna 3, a caret at column 10 ends at 13, between the two tags.
        if (p.cofnij == 0)
            edytor->setCaretXY({std::max(1, przed.line + p.linia), std::max(1, przed.column + p.kolumna)});
        else
            wstecz();
    } else {
        // The caret may stand at either end of the selection, so the start is kept before the text
        // is replaced.
        const BufferCoord poczatek = edytor->selStart();
        edytor->setSelText(otwarcie + edytor->selText() + zamkniecie);
        if (close.isEmpty()) {
            // the caret stays where the insertion left it
        } else if (p.cofnij != 0) {
            wstecz();
        } else if (jednaLinia(open) && jednaLinia(close)) {
            // The column counts into open and then on past the selection, wherever the caret
            // stood in it and however many lines it spans.
            const int dlugoscOtwarcia = kolumny(open);
            // For "<a href=\"\">" (11 columns) and kolumna 9 the caret lands between the quotes,
            // counted from the selection's start. For "<b>", "</b>" and kolumna 3 the other branch
            // gives the end minus 4, just before "</b>".
            if (p.kolumna < dlugoscOtwarcia) {
                edytor->setCaretXY({poczatek.line, poczatek.column + std::max(0, p.kolumna)});
            } else {
                const BufferCoord po = edytor->caretXY();
                edytor->setCaretXY({po.line, po.column - kolumny(close) + p.kolumna - dlugoscOtwarcia});
            }
        } else {
            edytor->setCaretXY({przed.line, std::max(1, przed.column + p.kolumna)});
        }
    }
    edytor->endUndoBlock();
    return true;
}

}  // namespace authoring
