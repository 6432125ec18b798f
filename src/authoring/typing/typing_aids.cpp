/*
 * Turns one typed key into its final effect on the editor: the closing tag is tried first, then
 * the letter is converted, then the pairs are tried on the converted key. An aid that inserts text
 * itself sets the key to 0, so that the character is not typed a second time. The decisions come
 * from pure functions fed with copies of the lines; the insertions are made here, inside undo
 * blocks.
 */
#include "authoring/typing/typing_aids.h"

#include "authoring/insertion/tag_case.h"
#include "authoring/typing/closing_tag.h"
#include "authoring/typing/pairs.h"
#include "authoring/typing/typed_letters.h"
#include "authoring/typing/typing_settings.h"
#include "platform/editor/editor_guards.h"
#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"

#include <QApplication>

namespace authoring {

namespace {

// Markup types whose completed name takes the tag case (1 to 7 and XML).
bool typZWielkoscia(int typ) { return (typ >= 1 && typ <= 7) || typ == 11; }

char znakPo(const QByteArray &linia, int kolumna)
{
    return kolumna >= 1 && kolumna <= linia.size() ? linia[kolumna - 1] : '\0';
}

// After "();" typed at column 10 the caret stands at 13, and 13 - 3 + 1 = 11 puts it between the
// brackets. False means that nothing was inserted and the key still has to be typed.
bool wstawPare(TSynEdit &e, const std::optional<Para> &para)
{
    if (!para)
        return false;
    {
        platform::BlokCofania blok(e);
        e.setSelText(para->tekst);
    }
    // The caret ends after the inserted text (which holds no line end): step back into it.
    e.setCaretX(e.caretX() - int(para->tekst.size()) + para->kursor);
    return true;
}

MiejscePisania miejscePisania(const TSynEdit &e, const QByteArray &linia, const QByteArray &powyzej, int typ)
{
    return MiejscePisania{linia, e.caretX(), powyzej, typ};
}

}  // namespace

bool zamknijElement(TEdytor &dokument, const UstawieniaPisania &u)
{
    TSynEdit &e = *dokument.Edytor;
    std::optional<QByteArray> nazwa = elementDoZamkniecia(e, u);
    if (!nazwa)
        return false;
    if (typZWielkoscia(dokument.TypPliku)) {
        const WielkoscLiter wielkosc = wielkoscZnacznikow(u.wielkoscZnacznikow, u.xhtml);
        for (char &c : *nazwa)
            c = zmienLitere(c, wielkosc);
    }
    const QByteArray linia = e.lineCharacters(e.caretY());
    const int c = e.caretX();
    QByteArray wstawka = "/" + *nazwa;
    // The '>' is added when another character follows or the caret is right at the line's end.
    // When a '>' already stands at the caret only "/name" goes in, and the step after the
    // insertion moves the caret over that existing '>'.
    if ((c <= linia.size() && linia[c - 1] != '>') || c == linia.size() + 1)
        wstawka += '>';
    {
        platform::BlokCofania blok(e);
        e.setSelText(wstawka);
    }
    QApplication::beep();
    if (znakPo(e.lineCharacters(e.caretY()), e.caretX()) == '>')
        e.setCaretX(e.caretX() + 1);
    return true;
}

void pomocePisania(TEdytor &dokument, char &key, const UstawieniaPisania &u)
{
    if (!dokument.Edytor)
        return;
    TSynEdit &e = *dokument.Edytor;
    if (key == '/' && u.autoZamykanie && zamknijElement(dokument, u))
        key = 0;
    // UTF-8 text takes the Windows-1250 letter, which the editor writes as UTF-8.
    if (e.byteForm() != TSynEdit::ByteForm::Utf8)
        key = literaWKodowaniu(key, dokument.Kodowanie);
    if (key != '<' && key != '(' && key != '{' && key != '[' && key != '"' && key != '\'')
        return;
    // Both lines are kept in locals because MiejscePisania holds only views into them; they have
    // to live until the last use of m.
    const QByteArray linia = e.lineCharacters(e.caretY());
    const QByteArray powyzej = e.caretY() > 1 ? e.lineCharacters(e.caretY() - 1) : QByteArray();
    const MiejscePisania m = miejscePisania(e, linia, powyzej, dokument.TypPliku);
    // At most one of the two insertions happens: paraNawiasu refuses quotes, and paraCudzyslowu
    // refuses brackets as well as the 0 left by a pair just inserted. So m, taken before any pair
    // went in, is not used stale.
    if (u.autoNawiasy && wstawPare(e, paraNawiasu(key, m, u)))
        key = 0;
    if (u.autoCudzyslowa && wstawPare(e, paraCudzyslowu(key, m)))
        key = 0;
}

}  // namespace authoring
