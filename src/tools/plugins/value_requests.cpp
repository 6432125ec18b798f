// The script interface's table: name, arguments it needs, handler. Every text, a document's
// too, crosses in the scripts' own form (platform/pascal/text_form.h).
#include "tools/plugins/value_requests.h"

#include "platform/editor/synedit.h"
#include "platform/pascal/text_form.h"
#include "platform/services/dialogs.h"
#include "platform/widgets/status_bar.h"
#include "shell/code_pages/code_pages.h"
#include "shell/documents/document_state.h"
#include "shell/documents/documents.h"
#include "shell/file_types/file_type_names.h"
#include "shell/language/message_slots.h"
#include "shell/main_window/main_window_core.h"
#include "tools/plugins/plugins_host.h"

#include <QAction>
#include <QApplication>

namespace tools {

using platform::pascal::Value;
using platform::pascal::VKind;

namespace {

// Longest path, in QString characters, that Set_NazwaPliku and Set_NazwaTemp keep; anything beyond
// is cut off.
constexpr int MaksDlugoscSciezki = 250;
// Highest file type number accepted from a script. The range checks include it, so 0 to 16 pass
// and 17 is ignored.
constexpr int OstatniTypPliku = 16;
constexpr int PanelStanuWtyczek = 7;

// One call in progress: references to the caller's context, arguments and result, so it must not
// outlive PluginGetValue. The readers below index the arguments without a bounds check and rely on
// the count tested there before the handler runs.
struct Zapytanie {
    KontekstZapytan &k;
    const std::vector<Value> &a;
    Value &wynik;

    shell::DocumentList &lista() const { return k.okno.dokumenty().lista(); }
    // Reads argument i as a whole number whatever its kind. A Real loses its fraction towards zero
    // (2.9 gives 2, -2.9 gives -2), a text is trimmed and parsed (" 12 " gives 12), and a text
    // that is no number, or a value of another non-ordinal kind, counts as 0.
    std::int64_t liczba(int i) const
    {
        const Value &v = a[i].deref();
        if (v.kind() == VKind::Real)
            return static_cast<std::int64_t>(v.real());
        if (v.isText())
            return v.text().trimmed().toLongLong();
        return v.isOrdinal() ? v.integer() : 0;
    }
    int calkowita(int i) const
    {
        const std::int64_t n = liczba(i);
        // Clamped, not wrapped: 4294967297 becomes INT_MAX, where a bare cast would give 1 and
        // could pass for a real index.
        return n < INT_MIN ? INT_MIN : n > INT_MAX ? INT_MAX : static_cast<int>(n);
    }
    bool logiczna(int i) const
    {
        const Value &v = a[i].deref();
        // For a text only the word "true", in any letter case, is true, so "1" as a text is false
        // while the number 1 is true.
        return v.isText() ? v.text().compare("true", Qt::CaseInsensitive) == 0 : v.integer() != 0;
    }
    // Argument i as script bytes. Numbers are written out in decimal; a Real gets the default six
    // significant digits of QByteArray::number, so 3.14159265 becomes "3.14159".
    QByteArray tekst(int i) const
    {
        const Value &v = a[i].deref();
        if (v.kind() == VKind::Int)
            return QByteArray::number(static_cast<qlonglong>(v.integer()));
        if (v.kind() == VKind::Real)
            return QByteArray::number(v.real());
        return v.text();
    }
    QString napis(int i) const { return platform::pascal::textFromScript(tekst(i)); }
    QString sciezka(int i) const { return napis(i); }
    // Argument i as bytes of E's document: UTF-8, or an 8-bit page's own code page.
    QByteArray tekstE(int i) const
    {
        // E() is used unchecked here and in ustawE, so both belong only in table entries whose
        // edytor flag is true.
        const QByteArray s = tekst(i);
        if (E()->byteForm() == TSynEdit::ByteForm::Utf8)
            return platform::pascal::utf8FromScript(s);
        return E()->bytesOf(platform::pascal::textFromScript(s));
    }
    // Document i of the list, nullptr when there is none.
    TEdytor *dokument(int i) const
    {
        // Compared as 64 bits before the cast: 4294967296 would turn into 0 as an int and pick the
        // first document.
        const std::int64_t n = liczba(i);
        return n >= 0 && n < lista().IloscDokumentow() ? lista().Dokument(static_cast<int>(n)) : nullptr;
    }
    // The editor of DokumentSkryptu.
    TSynEdit *E() const
    {
        // Looked up again on each call, so an ED_Aktualny or a closed document takes effect at the
        // next use. The result is nullptr for an index outside the list and also for a document
        // that has no editor.
        const int n = k.DokumentSkryptu;
        TEdytor *d = n >= 0 && n < lista().IloscDokumentow() ? lista().Dokument(n) : nullptr;
        return d ? d->Edytor : nullptr;
    }
    // Both ends are included. The test runs on the unclamped number, so a handler that passes it
    // can use calkowita for the same argument without getting a clamped value.
    bool wZakresie(int i, int od, int doWlacznie) const
    {
        const std::int64_t n = liczba(i);
        return n >= od && n <= doWlacznie;
    }
    // Bytes are taken to be in the scripts' form already and are stored as they are; the QString
    // overload converts first. Passing bytes in another encoding here would hand the script wrong
    // text.
    void ustaw(const QByteArray &s) const { wynik = Value::fromString(s); }
    void ustaw(const QString &s) const { wynik = Value::fromString(platform::pascal::scriptFromText(s)); }
    // Bytes of E's document as script text.
    void ustawE(const QByteArray &bajty) const
    {
        // The reverse of tekstE, chosen by the same byteForm test; the two must stay in step, or
        // text read from a document and written back would change.
        if (E()->byteForm() == TSynEdit::ByteForm::Utf8)
            ustaw(platform::pascal::scriptFromUtf8(bajty));
        else
            ustaw(E()->textOf(bajty));
    }
    void ustaw(std::int64_t n) const { wynik = Value::fromInt(n); }
    // Has a name of its own because a bool given to ustaw would select the int64_t overload and
    // reach the script as a number.
    void ustawB(bool b) const { wynik = Value::fromBool(b); }
};

using Obsluga = void (*)(const Zapytanie &z);

// One row of the table. argumenty is a minimum, not an exact count: further arguments are accepted
// and not looked at.
struct Nazwa {
    const char *nazwa;
    int argumenty;
    bool edytor;  // works on E: answered Null while DokumentSkryptu names no open document
    Obsluga obsluga;
};

// Turns a dialog answer into the number a script tests: Yes is 3, No is 2 and any other answer,
// Cancel included, is 1.
int odpowiedz(platform::Answer odp)
{
    switch (odp) {
    case platform::Answer::Yes:
        return 3;
    case platform::Answer::No:
        return 2;
    default:
        return 1;
    }
}

// The table: names in the interface's order.
const Nazwa Nazwy[] = {
    {"_FindComponent", 1, false,
     [](const Zapytanie &z) {
         const QString nazwa = z.sciezka(0);
         // Editors of open documents are tried before the host's components, so an editor wins
         // when both have the same name. The comparison ignores letter case.
         const shell::DocumentList &l = z.lista();
         for (int i = 0; i < l.IloscDokumentow(); ++i)
             if (TSynEdit *e = l.Dokument(i)->Edytor; e && e->objectName().compare(nazwa, Qt::CaseInsensitive) == 0) {
                 z.wynik = Value::fromObject(e);
                 return;
             }
         z.wynik = Value::fromObject(z.k.host.komponent(nazwa));
     }},
    {"ED_BeginUndo", 0, true, [](const Zapytanie &z) { z.E()->beginUndoBlock(); }},
    {"ED_EndUndo", 0, true, [](const Zapytanie &z) { z.E()->endUndoBlock(); }},
    {"Get_LinesCount", 0, true, [](const Zapytanie &z) { z.ustaw(z.E()->lineCount()); }},
    {"ED_Get_SelText", 0, true, [](const Zapytanie &z) { z.ustawE(z.E()->selText()); }},
    {"ED_Get_Text", 0, true, [](const Zapytanie &z) { z.ustawE(z.E()->text()); }},
    {"ED_Set_Text", 1, true, [](const Zapytanie &z) { z.E()->setText(z.tekstE(0)); }},
    {"ED_Set_LinesText", 2, true,
     [](const Zapytanie &z) {
         // Scripts count lines from 0 here, the editor's line list from 1. In a document of three
         // lines, index 2 becomes setLine(3) and index 3 is ignored.
         if (z.wZakresie(0, 0, z.E()->lineCount() - 1))
             z.E()->lines().setLine(z.calkowita(0) + 1, z.tekstE(1));
     }},
    {"ED_Set_Delete", 1, true,
     [](const Zapytanie &z) {
         if (z.wZakresie(0, 0, z.E()->lineCount() - 1))
             z.E()->lines().remove(z.calkowita(0) + 1);
     }},
    {"ED_Set_Add", 1, true, [](const Zapytanie &z) { z.E()->lines().add(z.tekstE(0)); }},
    {"ED_Set_SelText", 1, true, [](const Zapytanie &z) { z.E()->setSelText(z.tekstE(0)); }},
    {"ED_Set_Insert", 2, true,
     [](const Zapytanie &z) {
         // The upper end is lineCount itself, one more than for replacing or deleting, so that a
         // script can append: with three lines, index 3 becomes insert(4).
         if (z.wZakresie(0, 0, z.E()->lineCount()))
             z.E()->lines().insert(z.calkowita(0) + 1, z.tekstE(1));
     }},
    {"Get_NazwaKodowania", 1, false,
     [](const Zapytanie &z) {
         // A number outside the code page list writes no result, so the script gets Null and the
         // host is not asked.
         if (z.wZakresie(0, 0, shell::codepages::IloscKodowan - 1))
             z.ustaw(z.k.host.nazwaKodowania(z.calkowita(0)));
     }},
    {"Get_TypPliku", 1, false,
     [](const Zapytanie &z) {
         if (z.wZakresie(0, 0, OstatniTypPliku))
             z.ustaw(shell::NazwaTypuPliku(z.calkowita(0), false));
     }},
    {"Serwis", 1, false, [](const Zapytanie &z) { z.k.host.serwis(z.calkowita(0)); }},
    {"ZmienKodowanie", 1, false,
     [](const Zapytanie &z) {
         // Works on the main window's current document, which need not be the one ED_Aktualny
         // chose; without a current document the host is not called.
         if (z.wZakresie(0, 0, shell::codepages::IloscKodowan - 1) && z.k.okno.aktualnyDokument())
             z.k.host.zmienKodowanie(z.calkowita(0));
     }},
    {"Konwertuj", 3, false,
     [](const Zapytanie &z) {
         // Both code page numbers must be in range before the host sees either. The text goes over
         // as script bytes through tekst, with no conversion to QString on the way.
         if (z.wZakresie(0, 0, shell::codepages::IloscKodowan - 1)
             && z.wZakresie(1, 0, shell::codepages::IloscKodowan - 1))
             z.ustaw(z.k.host.konwertuj(z.calkowita(0), z.calkowita(1), z.tekst(2)));
     }},
    {"WstawPolecenie", 5, false,
     [](const Zapytanie &z) {
         if (z.k.okno.aktualnyDokument())
             z.k.host.wstawPolecenie(z.tekst(0), z.tekst(1), z.calkowita(2), z.calkowita(3), z.calkowita(4));
     }},
    {"NowyPlik", 0, false, [](const Zapytanie &z) { z.k.host.nowyPlik(); }},
    {"ZmienTypPliku", 1, false,
     [](const Zapytanie &z) {
         if (z.wZakresie(0, 0, OstatniTypPliku) && z.k.okno.aktualnyDokument())
             z.k.host.zmienTypPliku(z.calkowita(0));
     }},
    {"AktywneOkno", 1, false,
     [](const Zapytanie &z) {
         // The document is looked up only to validate the index; the host receives the number, not
         // the pointer.
         if (z.dokument(0))
             z.k.host.aktywneOkno(z.calkowita(0));
     }},
    {"UstawieniaOkna", 1, false,
     [](const Zapytanie &z) {
         if (z.dokument(0))
             z.k.host.ustawieniaOkna(z.calkowita(0));
     }},
    {"ZamknijOkno", 0, false, [](const Zapytanie &z) { z.k.host.zamknijOkno(); }},
    {"ZapiszPlik", 1, false,
     [](const Zapytanie &z) {
         if (z.k.okno.aktualnyDokument())
             z.k.host.zapiszPlik(z.sciezka(0));
     }},
    {"ZapiszTemp", 0, false,
     [](const Zapytanie &z) {
         if (z.k.okno.aktualnyDokument())
             z.k.host.zapiszTemp();
     }},
    {"WczytajPlik", 1, false, [](const Zapytanie &z) { z.k.host.wczytajPlik(z.sciezka(0)); }},
    {"ZamknijProgram", 0, false, [](const Zapytanie &z) { z.k.host.zamknijProgram(); }},
    {"ZamknijWszystkie", 0, false, [](const Zapytanie &z) { z.k.host.zamknijWszystkie(); }},
    {"ZamknijOknoNatychmiast", 0, false,
     [](const Zapytanie &z) {
         // The current document of the main window is closed here, whatever DokumentSkryptu says.
         TEdytor *d = z.k.okno.aktualnyDokument();
         if (!d)
             return;
         // Unmodified, the close asks nothing.
         shell::oznaczZapisany(*d);
         z.k.okno.dokumenty().OpcZamknijExecute();
     }},
    {"KodZnacznik", 1, false, [](const Zapytanie &z) { z.ustaw(z.k.host.kodZnacznik(z.tekst(0))); }},
    {"Plugin_Sciezka", 1, false, [](const Zapytanie &z) { z.ustaw(z.k.host.sciezka(z.sciezka(0))); }},
    {"RozpoznajKodowanie", 1, false, [](const Zapytanie &z) { z.ustaw(z.k.host.rozpoznajKodowanie(z.tekst(0))); }},
    {"Get_Aktualny", 0, false, [](const Zapytanie &z) { z.ustaw(z.lista().AktualnyIndeks()); }},
    {"Get_Ilosc", 0, false, [](const Zapytanie &z) { z.ustaw(z.lista().IloscDokumentow()); }},
    {"Get_NazwaPliku", 1, false,
     [](const Zapytanie &z) {
         // This getter and those after it share one pattern: an index that names no document
         // writes nothing, so the script receives Null and not an empty text or 0.
         if (TEdytor *d = z.dokument(0))
             z.ustaw(d->NazwaPliku);
     }},
    {"Get_NazwaTemp", 1, false,
     [](const Zapytanie &z) {
         if (TEdytor *d = z.dokument(0))
             z.ustaw(d->NazwaTemp);
     }},
    {"Get_Modyfikowany", 1, false,
     [](const Zapytanie &z) {
         if (TEdytor *d = z.dokument(0))
             z.ustawB(d->Modyfikowany);
     }},
    {"Get_TylkoDoOdczytu", 1, false,
     [](const Zapytanie &z) {
         if (TEdytor *d = z.dokument(0))
             z.ustawB(d->TylkoDoOdczytu);
     }},
    {"Get_Czas", 1, false,
     [](const Zapytanie &z) {
         if (TEdytor *d = z.dokument(0))
             z.ustaw(d->Czas);
     }},
    {"Get_OryginalneKodowanie", 1, false,
     [](const Zapytanie &z) {
         if (TEdytor *d = z.dokument(0))
             z.ustaw(d->OryginalneKodowanie);
     }},
    {"Get_Kodowanie", 1, false,
     [](const Zapytanie &z) {
         if (TEdytor *d = z.dokument(0))
             z.ustaw(d->Kodowanie);
     }},
    {"Get_IloscZnakow", 1, false,
     [](const Zapytanie &z) {
         if (TEdytor *d = z.dokument(0))
             z.ustaw(d->IloscZnakow);
     }},
    {"Set_NazwaPliku", 2, false,
     [](const Zapytanie &z) {
         // The name is changed through przemianuj, while Set_NazwaTemp below assigns its field
         // directly.
         if (TEdytor *d = z.dokument(0))
             shell::przemianuj(*d, z.sciezka(1).left(MaksDlugoscSciezki));
     }},
    {"Set_NazwaTemp", 2, false,
     [](const Zapytanie &z) {
         if (TEdytor *d = z.dokument(0))
             d->NazwaTemp = z.sciezka(1).left(MaksDlugoscSciezki);
     }},
    {"Set_TylkoDoOdczytu", 2, false,
     [](const Zapytanie &z) {
         TEdytor *d = z.dokument(0);
         if (!d)
             return;
         // The document's flag is written first and the editor then copies it, so the two agree. A
         // document without an editor keeps just the flag.
         d->TylkoDoOdczytu = z.logiczna(1);
         if (d->Edytor)
             d->Edytor->setReadOnly(d->TylkoDoOdczytu);
         if (QAction *akcja = z.k.host.tylkoDoOdczytu())
             akcja->setChecked(d->TylkoDoOdczytu);
     }},
    {"Set_Modyfikowany", 2, false,
     [](const Zapytanie &z) {
         TEdytor *d = z.dokument(0);
         if (!d)
             return;
         if (z.logiczna(1))
             shell::oznaczZmieniony(*d);
         else
             shell::oznaczZapisany(*d);
         // Copies the flag from the document after the helper has run, not from the argument, so
         // the editor follows whatever state the document ended up in.
         if (d->Edytor)
             d->Edytor->setModified(d->Modyfikowany);
     }},
    {"Set_TypPliku", 2, false,
     [](const Zapytanie &z) {
         // Only the stored field changes here; ZmienTypPliku is the request that goes through the
         // host.
         if (TEdytor *d = z.dokument(0); d && z.wZakresie(1, 0, OstatniTypPliku))
             d->TypPliku = z.calkowita(1);
     }},
    {"OryginalneKodowanie", 2, false,
     [](const Zapytanie &z) {
         if (TEdytor *d = z.dokument(0))
             d->OryginalneKodowanie = z.calkowita(1);
     }},
    {"Set_Kodowanie", 2, false,
     [](const Zapytanie &z) {
         // Sets only the document's code page number and leaves the text alone; ZmienKodowanie
         // goes through the host instead.
         if (TEdytor *d = z.dokument(0); d && z.wZakresie(1, 0, shell::codepages::IloscKodowan - 1))
             d->Kodowanie = z.calkowita(1);
     }},
    {"Set_Czas", 2, false,
     [](const Zapytanie &z) {
         if (TEdytor *d = z.dokument(0))
             d->Czas = z.calkowita(1);
     }},
    {"Set_IloscZnakow", 2, false,
     [](const Zapytanie &z) {
         if (TEdytor *d = z.dokument(0))
             d->IloscZnakow = z.calkowita(1);
     }},
    {"ED_Set_Y", 1, true,
     [](const Zapytanie &z) {
         // Caret lines count from 1, unlike the line index of ED_Set_LinesText: the first line is
         // 1 here and 0 there. A value outside the document leaves the caret where it is.
         if (z.wZakresie(0, 1, z.E()->lineCount()))
             z.E()->setCaretY(z.calkowita(0));
     }},
    {"ED_Set_X", 1, true,
     [](const Zapytanie &z) {
         // The line's length plays no part in this check; the column only has to lie between 1 and
         // INT_MAX / 2, and the editor decides what to do with one past the end of the text.
         if (z.wZakresie(0, 1, INT_MAX / 2))
             z.E()->setCaretX(z.calkowita(0));
     }},
    {"ED_Get_Y", 0, true, [](const Zapytanie &z) { z.ustaw(z.E()->caretY()); }},
    {"ED_Get_X", 0, true, [](const Zapytanie &z) { z.ustaw(z.E()->caretX()); }},
    {"Get_XHTMLEnabled", 0, false, [](const Zapytanie &z) { z.ustawB(z.k.host.XHTML()); }},
    {"Set_XHTMLEnabled", 1, false, [](const Zapytanie &z) { z.k.host.ustawXHTML(z.logiczna(0)); }},
    {"ED_Aktualny", 1, false, [](const Zapytanie &z) { z.k.DokumentSkryptu = z.calkowita(0); }},
    {"BeginUndo", 0, true, [](const Zapytanie &z) { z.E()->beginUndoBlock(); }},
    {"EndUndo", 0, true, [](const Zapytanie &z) { z.E()->endUndoBlock(); }},
    {"Set_Status", 1, false,
     [](const Zapytanie &z) {
         if (platform::TStatusBar *pasek = z.k.okno.pasekStatusu()) {
             pasek->setPanelText(PanelStanuWtyczek, z.napis(0));
             // repaint draws at once. A plain update would wait for the event loop, and a busy
             // script could finish before its progress text was seen.
             pasek->repaint();
         }
     }},
    {"KomunikatYNC", 2, false,
     [](const Zapytanie &z) {
         z.ustaw(odpowiedz(platform::dialogs().ask(z.k.okno.okno(), z.napis(0), z.napis(1),
                                                   platform::Buttons::YesNoCancel, platform::MessageKind::Warning)));
     }},
    {"KomunikatYN", 2, false,
     [](const Zapytanie &z) {
         z.ustaw(odpowiedz(platform::dialogs().ask(z.k.okno.okno(), z.napis(0), z.napis(1), platform::Buttons::YesNo,
                                                   platform::MessageKind::Warning)));
     }},
    {"Wprowadz", 3, false,
     [](const Zapytanie &z) {
         bool ok = false;
         // Read before the dialog because it serves twice, as the text offered and as the answer
         // when the user cancels. A script therefore cannot tell a cancel from an accepted
         // default.
         const QString domyslny = z.napis(2);
         const QString tekst = platform::dialogs().input(z.k.okno.okno(), z.napis(0), z.napis(1), domyslny, &ok);
         z.ustaw(ok ? tekst : domyslny);
     }},
    {"ED_Get_BlockBX", 0, true, [](const Zapytanie &z) { z.ustaw(z.E()->selStart().column); }},
    {"ED_Get_BlockBY", 0, true, [](const Zapytanie &z) { z.ustaw(z.E()->selStart().line); }},
    {"ED_Get_BlockEX", 0, true, [](const Zapytanie &z) { z.ustaw(z.E()->selEnd().column); }},
    {"ED_Get_BlockEY", 0, true, [](const Zapytanie &z) { z.ustaw(z.E()->selEnd().line); }},
    {"ED_Set_BlockB", 2, true,
     [](const Zapytanie &z) {
         // Both coordinates are checked before anything is set, so a bad line with a good column
         // leaves the selection untouched.
         if (!z.wZakresie(0, 1, INT_MAX / 2) || !z.wZakresie(1, 1, z.E()->lineCount()))
             return;
         TSynEdit *e = z.E();
         e->beginUpdate();
         e->setSelStart({z.calkowita(1), z.calkowita(0)});
         e->endUpdate();
     }},
    {"ED_Set_BlockE", 2, true,
     [](const Zapytanie &z) {
         // Same limits and the same swap of arguments as for the start of the block.
         if (z.wZakresie(0, 1, INT_MAX / 2) && z.wZakresie(1, 1, z.E()->lineCount()))
             z.E()->setSelEnd({z.calkowita(1), z.calkowita(0)});
     }},
    {"ShowMessage", 1, false, [](const Zapytanie &z) { platform::showInfo(z.k.okno.okno(), z.napis(0)); }},
    {"PI", 0, false, [](const Zapytanie &z) { z.wynik = Value::fromReal(3.1415926535897932383); }},
};

}  // namespace

// Scans the table for the name and runs its handler on a Zapytanie built over the caller's own
// objects. True means that the name belongs to this interface, even when a check stopped the
// handler; false means that the caller has to resolve the name elsewhere.
bool PluginGetValue(KontekstZapytan &kontekst, const QByteArray &nazwa, const std::vector<Value> &argumenty,
                    Value &wynik)
{
    for (const Nazwa &n : Nazwy) {
        if (nazwa.compare(n.nazwa, Qt::CaseInsensitive) != 0)
            continue;
        // ShowMessage on anything but the main window object is the interpreter's own.
        if (qstrcmp(n.nazwa, "ShowMessage") == 0 && !kontekst.naOknieGlownym)
            return false;
        // Cleared before the checks, so the early returns below and the handlers that write
        // nothing leave Null and not a value from an earlier call.
        wynik = Value::null();
        const Zapytanie z{kontekst, argumenty, wynik};
        // Must come before the handler, whose argument readers do not check the bounds of the
        // vector.
        if (static_cast<int>(argumenty.size()) < n.argumenty)
            return true;
        // Handlers marked edytor use E() without testing it, so a new entry that touches the
        // editor needs the flag set to true.
        if (n.edytor && !z.E())
            return true;
        n.obsluga(z);
        return true;
    }
    return false;
}

std::vector<QByteArray> nazwyZapytan()
{
    // Taken from the same table that answers the calls, so a row added there is listed here with
    // no second place to change.
    std::vector<QByteArray> nazwy;
    for (const Nazwa &n : Nazwy)
        nazwy.emplace_back(n.nazwa);
    return nazwy;
}

}  // namespace tools
