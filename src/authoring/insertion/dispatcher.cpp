/*
 * Maps a command Tag to one action, trying the groups in a fixed order: the design page's own
 * commands, the snippet table, the special cases of the switch, the clipboard slots and last the
 * window commands. The first match wins, so a Tag in an earlier group hides the same Tag in a
 * later one. What the commands need of the window comes through KontekstPolecen. The result says
 * whether the focus returns to the editor, not whether text went in.
 */
#include "authoring/insertion/dispatcher.h"

#include "authoring/insertion/clipboard_slot_commands.h"
#include "authoring/insertion/html_lists.h"
#include "authoring/insertion/snippet_table.h"
#include "authoring/insertion/text_insertion.h"
#include "platform/editor/synedit.h"
#include "platform/services/clock.h"
#include "platform/services/dialogs.h"
#include "platform/text/cp1250.h"
#include "shell/documents/tedytor.h"
#include "shell/main_window/tag.h"

#include <QAbstractButton>
#include <QAction>
#include <QLocale>
#include <QRegularExpression>

namespace authoring {

namespace {

struct PolecenieProjektu {
    int tag;
    int numer;
};

// Tags 2000 and 2001 also have cases in wykonajPolecenie: the visible design page makes the list
// itself, otherwise wstawListe does.
constexpr PolecenieProjektu kPoleceniaProjektu[] = {
    {1003, 5025}, {1004, 5024}, {1005, 5026}, {1008, 5000}, {1009, 5048}, {1010, 5023}, {2000, 5051}, {2001, 5030},
};

constexpr int Paleta = 1054;
constexpr int ZmiennaPHP = 1065;
constexpr int OkienkoAlert = 1101;
constexpr int OkienkoInput = 1103;
constexpr int DataIGodzina = 1128;
constexpr int WysylanieMaila = 1171;
constexpr int Punktowanie = 2000;
constexpr int Numerowanie = 2001;

bool polecenieOkna(int tag) { return (tag >= 3000 && tag <= 3044) || tag == 30151 || tag == 30221 || tag == 30330; }

void wstaw(KontekstPolecen &k, const QByteArray &text, int kolumna = 0)
{
    wstawPolecenie(k.dokument(), {text, {}, kolumna, 0, 0}, k.wielkosc(), k.stronaProjektu());
}

// The message box code for the text the user types, in the document's own letters.
void okienko(KontekstPolecen &k, int tag)
{
    // The pointer is kept to be compared after the input box closes; it must not be used before
    // that check.
    TEdytor *dokument = k.dokument();
    if (!dokument)
        return;
    bool ok = false;
    const QString text = platform::dialogs().input(k.rodzic(), QStringLiteral("Wprowadź dane"),
                                                   QStringLiteral("Komunikat:"), QString(), &ok);
    if (k.dokument() != dokument)
        return;  // the document went while the question was open
    // Cancelling does not stop the insertion: the code goes in with an empty string, as in
    // window.alert("");
    const QString komunikat = QLatin1Char('"') + (ok ? text : QString()) + QLatin1Char('"');
    QString kod;
    switch (tag) {
    case OkienkoAlert:
        kod = QStringLiteral("window.alert(%1);").arg(komunikat);
        break;
    case OkienkoAlert + 1:
        kod = QStringLiteral("x=window.confirm(%1);").arg(komunikat);
        break;
    default:
        kod = QStringLiteral("x=window.prompt(%1,\"\");").arg(komunikat);
        break;
    }
    // bytesOf turns the typed text into the bytes of this document's editor, so this command does
    // not go through the Windows-1250 encoding the date uses.
    wstawPolecenie(dokument, {dokument->Edytor->bytesOf(kod), {}, 0, 0, 0, true}, k.wielkosc(), k.stronaProjektu());
}

QByteArray mail()
{
    return "$mailto='adresat@example.com';\r\n"
           "$mailsubject='Temat wiadomosci';\r\n"
           "$mailbody = \"tresc maila \\n\";\r\n"
           "$mailheaders = \"From: od_kogo_imie <nadawca@example.com>\";\r\n"
           "if (mail($mailto, $mailsubject, $mailbody, $mailheaders)) { echo 'mail zostal wyslany'; }";
}

}  // namespace

// A null sender also gives 0, since qobject_cast passes null through.
int tagNadawcy(const QObject *nadawca)
{
    if (qobject_cast<const QAction *>(nadawca) || qobject_cast<const QAbstractButton *>(nadawca))
        return shell::tag(nadawca);
    return 0;
}

// 0 means "no such command", so the table cannot hold an entry whose number is 0.
int polecenieStronyProjektu(int tag)
{
    for (const PolecenieProjektu &p : kPoleceniaProjektu)
        if (p.tag == tag)
            return p.numer;
    return 0;
}

QByteArray dataIGodzina()
{
    const QLocale locale = QLocale::system();
    const QDateTime teraz = platform::clock().now();
    // The long format can end in a zone mark: "HH:mm:ss t" becomes "HH:mm:ss" once the blanks and
    // the letters t are removed.
    QString czas = locale.timeFormat(QLocale::LongFormat);
    czas.remove(QRegularExpression(QStringLiteral("\\s*t+")));  // no time-zone name
    return platform::cp1250::encode(locale.toString(teraz.date(), QLocale::ShortFormat) + ' '
                                    + teraz.time().toString(czas.trimmed()));
}

bool wykonajPolecenie(KontekstPolecen &k, int tag, const QObject *nadawca)
{
    // This must come before the snippets and the list cases, or a Tag such as 2000 would edit the
    // code behind the visible page. The false keeps the focus from moving to the code editor.
    if (const int numer = polecenieStronyProjektu(tag); numer && k.projektWidoczny()) {
        k.polecenieProjektu(numer);
        return false;
    }
    if (auto polecenie = wstawka(tag, k.sufiks())) {
        wstawPolecenie(k.dokument(), *polecenie, k.wielkosc(), k.stronaProjektu());
        return true;
    }
    switch (tag) {
    case Paleta:
        k.paleta();
        return true;
    // Only a menu action carries a variable name; called by a button or without a sender, the
    // command inserts nothing but still returns the focus.
    case ZmiennaPHP:
        // The variable's name is the item's data: a translated caption would change the code.
        if (const auto *akcja = qobject_cast<const QAction *>(nadawca)) {
            const QByteArray zmienna = platform::cp1250::encode(akcja->data().toString());
            wstaw(k, zmienna, int(zmienna.size()));
        }
        return true;
    case OkienkoAlert:
    case OkienkoAlert + 1:
    case OkienkoInput:
        okienko(k, tag);
        return true;
    case DataIGodzina: {
        const QByteArray teraz = dataIGodzina();
        // The column equals the text's length, as for the PHP variable above; the mail code leaves
        // it at 0.
        wstaw(k, teraz, int(teraz.size()));
        return true;
    }
    case WysylanieMaila:
        wstaw(k, mail());
        return true;
    case Punktowanie:
    case Numerowanie:
        if (k.dokument())
            wstawListe(k.dokument(), {tag == Numerowanie, k.zamykajElementyListy(), k.wielkosc()}, k.stronaProjektu());
        return false;
    default:
        break;
    }
    // The document is tested first because polecenieSchowka takes a reference. Without a document
    // the result is false and the focus stays.
    if (tag >= PierwszySlot && tag <= OstatniSlot)
        return k.dokument() && polecenieSchowka(tag, *k.dokument(), k.schowki(), k.stronaProjektu());
    if (polecenieOkna(tag))
        return k.polecenieOkna(tag);
    return true;  // a Tag no command uses
}

}  // namespace authoring
