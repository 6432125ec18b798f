/*
 * Rewrites the case of tag and parameter names and the quoting of values across a whole page. The
 * tokenizer yields items that point into the source text; Przepisywacz walks the tags in order,
 * copies what lies between the edits and writes the changed pieces. The result reaches an open
 * document as one replacement of the differing stretch, or replaces a byte array before it is
 * loaded. An incomplete parse ends the work before the document or array is touched.
 */
#include "authoring/insertion/whole_document_case.h"

#include "authoring/insertion/insertion_target.h"
#include "authoring/insertion/tag_case.h"
#include "authoring/tokenizer/html_parser.h"
#include "authoring/tokenizer/html_search.h"
#include "platform/editor/synedit.h"
#include "shell/documents/document_state.h"
#include "shell/documents/tedytor.h"

#include <array>

namespace authoring {

namespace {

bool literaAscii(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool cyfraDokumentu(char c) { return c >= '0' && c <= '9'; }

// a, /a, br/, h1, o:p, my-widget
bool nazwaZnacznika(QByteArrayView name)
{
    // One slash at either end is set aside before the check. The trailing one goes only if a
    // character remains before it, so "br/" is tested as "br", while "/" alone fails.
    qsizetype i = 0;
    qsizetype n = name.size();
    if (n > 0 && name[0] == '/')
        ++i;
    if (n > i + 1 && name[n - 1] == '/')
        --n;
    if (i >= n || !literaAscii(name[i]))
        return false;
    for (++i; i < n; ++i) {
        const char c = name[i];
        if (!literaAscii(c) && !cyfraDokumentu(c) && c != '-' && c != ':' && c != '_' && c != '.')
            return false;
    }
    return true;
}

bool nazwaParametru(QByteArrayView name)
{
    // The slash of "<br />" can arrive as a parameter of its own; refusing it would leave the
    // whole tag unchanged.
    if (name == "/")
        return true;
    if (name.isEmpty() || !(literaAscii(name[0]) || name[0] == '_' || name[0] == ':' || name[0] == '@'))
        return false;
    for (const char c : name.sliced(1)) {
        if (!literaAscii(c) && !cyfraDokumentu(c) && c != '-' && c != ':' && c != '_' && c != '.' && c != '@')
            return false;
    }
    return true;
}

// A value that may stand without quotes.
bool bezpiecznyBezCudzyslowow(QByteArrayView value)
{
    // Bytes outside ASCII pass. An empty value fails, since without quotes nothing would be left
    // to mark it.
    for (const char c : value) {
        if (isHtmlBlank(c) || c == '"' || c == '\'' || c == '=' || c == '<' || c == '>' || c == '`')
            return false;
    }
    return !value.isEmpty();
}

// Builds the output in one forward pass: m_pos is the source offset up to which everything is
// already in m_out. Tags and their slices must therefore come in ascending order. The text and the
// options are held by reference and must outlive the object.
class Przepisywacz {
public:
    Przepisywacz(const QByteArray &text, const OpcjeWielkosci &opcje) : m_text(text), m_opcje(opcje)
    {
        m_out.reserve(text.size() + text.size() / 16 + 16);
    }

    void znacznik(const THTMLTag &tag)
    {
        const THTMLSlice nazwa = tag.Name();
        if (tag.NameIs("!DOCTYPE") || !nazwaZnacznika(sliceView(m_text, nazwa)))
            return;
        // All parameter names are checked before the first write, so a tag is never left with its
        // name changed and its parameters not.
        if (const THTMLParamList *params = tag.Params()) {
            for (const THTMLParam &param : *params) {
                if (!nazwaParametru(sliceView(m_text, param.Name())))
                    return;
            }
        }
        litery(nazwa, m_opcje.wielkieTagi);
        if (const THTMLParamList *params = tag.Params()) {
            // The end of the tag's text bounds the search for a closing quote, so a byte beyond
            // the tag is not taken for one.
            const qsizetype koniecWnetrza = tag.Text() + tag.Len();
            for (const THTMLParam &param : *params) {
                litery(param.Name(), m_opcje.wielkieParametry);
                if (!param.IsBare())
                    wartosc(param.Value(), koniecWnetrza);
            }
        }
    }

    // Appends the untouched rest of the source and gives the output away, so it is called once,
    // last.
    QByteArray koniec()
    {
        kopiujDo(m_text.size());
        return std::move(m_out);
    }

private:
    // An offset at or before m_pos copies nothing and does not move the position back, so no
    // source text is written twice.
    void kopiujDo(qsizetype offset)
    {
        if (offset > m_pos)
            m_out.append(m_text.constData() + m_pos, offset - m_pos);
        m_pos = std::max(m_pos, offset);
    }

    void litery(THTMLSlice slice, bool wielkie)
    {
        kopiujDo(slice.Text);
        const WielkoscLiter wielkosc = wielkie ? WielkoscLiter::Wielkie : WielkoscLiter::Male;
        for (qsizetype i = slice.Text; i < slice.Text + slice.Len; ++i)
            m_out.append(zmienLitere(m_text[i], wielkosc));
        m_pos = slice.Text + slice.Len;
    }

    // Replaces the source range from..to with the value, in quotes unless cudzyslow is 0, followed
    // by suffix. The range has to include the old quotes, or they would be copied again by the
    // next kopiujDo.
    void zapisz(qsizetype from, qsizetype to, char cudzyslow, QByteArrayView value, QByteArrayView suffix)
    {
        kopiujDo(from);
        if (cudzyslow)
            m_out.append(cudzyslow);
        m_out.append(value);
        if (cudzyslow)
            m_out.append(cudzyslow);
        m_out.append(suffix);
        m_pos = to;
    }

    // The value slice holds what the tokenizer took for the value, its quotes stripped; the
    // quotes are read from the text around it.
    void wartosc(THTMLSlice slice, qsizetype koniecWnetrza)
    {
        const qsizetype vs = slice.Text;
        qsizetype ve = vs + slice.Len;
        const char q = vs > 0 && isHtmlQuote(m_text[vs - 1]) ? m_text[vs - 1] : 0;
        const qsizetype from = q ? vs - 1 : vs;
        qsizetype to = ve;
        QByteArrayView suffix;
        if (q) {
            // With src="a.gif"/ the slice can be a.gif"/ including the quote and slash. The value
            // is then cut by two bytes, while to keeps the old end, so the quote and slash are
            // replaced and suffix puts the slash back.
            if (ve < koniecWnetrza && m_text[ve] == q) {
                to = ve + 1;
            } else if (ve - vs >= 2 && m_text[ve - 2] == q && m_text[ve - 1] == '/') {
                ve -= 2;  // src="a.gif"/
                suffix = "/";
            } else {
                return;  // unterminated or mismatched quotes
            }
        }
        const QByteArrayView value(m_text.constData() + vs, ve - vs);
        if (value.isEmpty())
            return;  // alt="" stays as written
        // Double-quoted values need no work. 'x' becomes "x", but a value that contains a double
        // quote keeps its single quotes, because the new ones would end it early.
        if (m_opcje.cudzyslowy) {
            if (q == '"')
                return;
            // A bare value that could not stand bare is a misread of broken markup: left alone.
            if (q ? !value.contains('"') : bezpiecznyBezCudzyslowow(value))
                zapisz(from, to, '"', value, suffix);
        } else if (q && suffix.isEmpty() && bezpiecznyBezCudzyslowow(value)) {
            // Reached only without a suffix: taking the quotes off src="a.gif"/ would make the
            // slash read as part of the value.
            zapisz(from, to, 0, value, {});
        }
    }

    const QByteArray &m_text;
    const OpcjeWielkosci &m_opcje;
    QByteArray m_out;
    qsizetype m_pos = 0;
};

// The place of a byte offset of the text: lines end at CR LF, LF or CR; one byte is one
// character of the editor, or in UTF-8 each byte that starts a character.
BufferCoord miejsce(QByteArrayView text, qsizetype offset, qsizetype &from, BufferCoord &at, bool utf8)
{
    // from and at carry over between calls, so a second, larger offset continues where the first
    // stopped instead of counting from the top; offsets must not decrease. The CR of a CR LF pair
    // counts for nothing, and the LF moves to the next line.
    for (; from < offset; ++from) {
        const char c = text[from];
        if (c == '\n' || (c == '\r' && (from + 1 >= text.size() || text[from + 1] != '\n'))) {
            ++at.line;
            at.column = 1;
        } else if (c != '\r' && (!utf8 || (static_cast<unsigned char>(c) & 0xC0) != 0x80)) {
            ++at.column;
        }
    }
    return at;
}

// Replaces the stretch between the texts' common start and common end with one change, so the
// editor sees one modification however many tags changed.
void zamienRoznice(TSynEdit &edytor, QByteArrayView stary, QByteArrayView nowy)
{
    const bool utf8 = edytor.byteForm() == TSynEdit::ByteForm::Utf8;
    // A byte-order mark is no character of the editor, and the rewrite leaves it as it is.
    constexpr QByteArrayView znacznik("\xEF\xBB\xBF");
    // The mark is taken off both texts or neither, so their offsets stay comparable.
    if (utf8 && edytor.byteOrderMark() && stary.startsWith(znacznik) && nowy.startsWith(znacznik)) {
        stary = stary.sliced(znacznik.size());
        nowy = nowy.sliced(znacznik.size());
    }
    // "<b>x</b>" against "<B>x</B>" shares one byte at each end, so "b>x</b" is replaced.
    const qsizetype krotszy = std::min(stary.size(), nowy.size());
    qsizetype poczatek = 0;
    while (poczatek < krotszy && stary[poczatek] == nowy[poczatek])
        ++poczatek;
    qsizetype koniec = 0;
    // The common end is limited to what the common start left over, so the two cannot overlap. For
    // "aa" against "aaa" the start takes 2, the end 0, and one "a" is inserted.
    while (koniec < krotszy - poczatek && stary[stary.size() - 1 - koniec] == nowy[nowy.size() - 1 - koniec])
        ++koniec;
    qsizetype from = 0;
    BufferCoord at;
    // The start must be located before the end, because both calls share from and at.
    const BufferCoord od = miejsce(stary, poczatek, from, at, utf8);
    const BufferCoord doMiejsca = miejsce(stary, stary.size() - koniec, from, at, utf8);
    const TSynEdit::SelectionMode tryb = edytor.selectionMode();
    // In column mode the two places would span a rectangle instead of the running text between
    // them; the former mode returns after the replacement.
    edytor.setSelectionMode(TSynEdit::SelectionMode::Normal);
    edytor.setSelection(od, doMiejsca);
    edytor.setSelText(nowy.sliced(poczatek, nowy.size() - koniec - poczatek).toByteArray());
    edytor.setSelectionMode(tryb);
}

}  // namespace

std::optional<QByteArray> przepiszZnaczniki(THTMLParser &parser, const QByteArray &text, const OpcjeWielkosci &opcje)
{
    parser.LoadFromData(text);
    parser.Parse();
    if (!parser.Complete())
        return std::nullopt;
    // The rewriter reads the parser's own stream, so the item slices and the copied bytes refer to
    // the same text.
    const QByteArray &zrodlo = parser.Stream();
    Przepisywacz przepisywacz(zrodlo, opcje);
    for (const THTMLItem *item : parser.Items()) {
        if (item->kind() == THTMLItem::Kind::Tag)
            przepisywacz.znacznik(static_cast<const THTMLTag &>(*item));
    }
    QByteArray wynik = przepisywacz.koniec();
    // The result is a separate array by now, so the items can be released.
    parser.ClearItems();
    return wynik;
}

std::optional<QByteArray> przepiszZnacznikiWKawalkach(const QByteArray &text, const OpcjeWielkosci &opcje,
                                                      qsizetype kawalek)
{
    THTMLParser parser;
    // The test looks at the whole text once. Text that fails it is parsed in one go, and otherwise
    // the pieces are parsed with setPieceOfMarkup on.
    if (!IsHTMLText(text.constData(), text.size()))
        return przepiszZnaczniki(parser, text, opcje);
    parser.setPieceOfMarkup(true);
    const qsizetype n = text.size();
    // The end of a piece: just past the first line end at or after from, or the text's end.
    const auto koniecLinii = [&](qsizetype from) {
        if (from >= n)
            return n;
        const qsizetype lf = text.indexOf('\n', from);
        return lf < 0 ? n : lf + 1;
    };
    QByteArray wynik;
    wynik.reserve(n + n / 16 + 16);
    qsizetype od = 0;
    // At least 1, because a size of 0 would stay 0 when doubled and the loop could stop advancing.
    qsizetype rozmiar = std::max<qsizetype>(kawalek, 1);
    while (od < n) {
        const qsizetype doKonca = koniecLinii(od + rozmiar);
        const QByteArray kawalekTekstu = text.mid(od, doKonca - od);
        parser.LoadFromData(kawalekTekstu);
        parser.Parse();
        // od is not moved, so the longer piece starts at the same place and nothing is written
        // twice. The default size grows from 1 MiB to 2, then 4, until the parse completes.
        // Failure is final only when the piece already reaches the end of the text.
        if (!parser.Complete()) {
            parser.ClearItems();
            if (doKonca >= n)
                return std::nullopt;
            rozmiar *= 2;  // the piece ends inside markup: try a longer one
            continue;
        }
        Przepisywacz przepisywacz(kawalekTekstu, opcje);
        for (const THTMLItem *item : parser.Items()) {
            if (item->kind() == THTMLItem::Kind::Tag)
                przepisywacz.znacznik(static_cast<const THTMLTag &>(*item));
        }
        wynik += przepisywacz.koniec();
        parser.ClearItems();
        od = doKonca;
        // A long comment or script enlarges only its own piece; the next one starts at the normal
        // size again.
        rozmiar = std::max<qsizetype>(kawalek, 1);
    }
    return wynik;
}

WynikWielkosci wielkoscTagow(TEdytor &dokument, THTMLParser &parser, const OpcjeWielkosci &opcje)
{
    TSynEdit *edytor = edytorDoWstawiania(&dokument);
    // The document type is tested before the text is fetched, so other types cost no copy of the
    // page.
    if (!edytor || dokument.TypPliku < 1 || dokument.TypPliku > 4)
        return WynikWielkosci::Pominiety;
    const QByteArray stary = edytor->text();
    if (stary.isEmpty())
        return WynikWielkosci::Pominiety;
    const std::optional<QByteArray> nowy = przepiszZnaczniki(parser, stary, opcje);
    if (!nowy)
        return WynikWielkosci::BladAnalizy;
    // An equal result leaves the editor alone, so no empty undo step appears.
    if (*nowy == stary)
        return WynikWielkosci::BezZmian;
    // The line ends stand as they stood, so every place keeps its line.
    const BufferCoord kursor = edytor->caretXY();
    const int gora = edytor->topLine();
    // Bookmarks are saved because the replaced stretch can cover nearly the whole page, and with
    // it the lines they stand on.
    std::array<std::optional<BufferCoord>, TSynEdit::BookmarkCount> zakladki;
    for (int n = 0; n < TSynEdit::BookmarkCount; ++n) {
        BufferCoord miejsceZakladki;
        if (edytor->getBookmark(n, miejsceZakladki))
            zakladki[n] = miejsceZakladki;
    }
    edytor->beginUpdate();
    edytor->beginUndoBlock();
    zamienRoznice(*edytor, stary, *nowy);
    edytor->endUndoBlock();
    for (int n = 0; n < TSynEdit::BookmarkCount; ++n) {
        if (zakladki[n])
            edytor->setBookmark(n, *zakladki[n]);
    }
    // Caret first, top line second: moving the caret may scroll the view, and setTopLine then puts
    // it back.
    edytor->setCaretXY(kursor);
    edytor->setTopLine(gora);
    edytor->endUpdate();
    return WynikWielkosci::Zmieniony;
}

WynikWielkosci wielkoscTagowTekstu(QByteArray &tekst, int typPliku, int konfZncWielkie, bool xhtml)
{
    const WielkoscLiter wielkosc = wielkoscZnacznikow(konfZncWielkie, xhtml);
    if (wielkosc == WielkoscLiter::Bez || typPliku < 1 || typPliku > 4 || tekst.isEmpty())
        return WynikWielkosci::Pominiety;
    const bool wielkie = wielkosc == WielkoscLiter::Wielkie;
    // Tag and parameter names share one case, and values are put in double quotes whichever case
    // is configured.
    std::optional<QByteArray> nowy = przepiszZnacznikiWKawalkach(tekst, {wielkie, true, wielkie});
    if (!nowy)
        return WynikWielkosci::BladAnalizy;
    if (*nowy == tekst)
        return WynikWielkosci::BezZmian;
    // Assigned only here, so a failed or needless rewrite leaves the caller's bytes as they were.
    tekst = std::move(*nowy);
    return WynikWielkosci::Zmieniony;
}

WynikWielkosci wielkoscTagowPoWczytaniu(TEdytor &dokument, THTMLParser &parser, int konfZncWielkie, bool xhtml)
{
    const WielkoscLiter wielkosc = wielkoscZnacznikow(konfZncWielkie, xhtml);
    if (wielkosc == WielkoscLiter::Bez)
        return WynikWielkosci::Pominiety;
    const bool wielkie = wielkosc == WielkoscLiter::Wielkie;
    const WynikWielkosci wynik = wielkoscTagow(dokument, parser, {wielkie, true, wielkie});
    // Only a real change clears the modified mark; after the other results the document's state is
    // not touched.
    if (wynik == WynikWielkosci::Zmieniony) {
        dokument.Edytor->setModified(false);
        shell::oznaczZapisany(dokument);
    }
    return wynik;
}

}  // namespace authoring
