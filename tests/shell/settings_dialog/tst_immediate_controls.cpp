// The settings dialog's controls that act on the window at once: the colouring page on its
// sample and on an open document, the auto-close switches with the "</" completion, and the
// program buttons with the open dialog.
#include "platform/editor/synedit.h"
#include "platform/registry/registry.h"
#include "platform/system/program_folder.h"
#include "shell/documents/tedytor.h"
#include "shell/highlighting/editor_highlighter.h"
#include "shell/highlighting/highlighter_colours.h"
#include "shell/highlighting/highlighter_registry.h"
#include "shell/language/message_slots.h"
#include "shell/settings/settings_key.h"
#include "shell/settings/settings_record.h"
#include "shell/settings_dialog/tmustawienia.h"
#include "support/settings_dialog_item.h"
#include "support/shown_main_window.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"

#include <Qsci/qscilexer.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using shell::TMUstawienia;
using shell::highlighting::AtrybutKoloru;
using shell::highlighting::Kolorowanie;
using vtest::kontrolka;

namespace {

// Opened without the Text flag, so the bytes come back as stored, line ends included. A sample
// that cannot be opened gives an empty array, which would equal an empty editor, so a comparison
// with it needs a check for content beside it.
QByteArray probka(const char *nazwa)
{
    QFile plik(platform::readPath(QStringLiteral("data\\demos\\") + QLatin1String(nazwa)));
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

// A failed check in here returns from this helper alone, so the calling test goes on with the list
// at its old row. The text must match whole and in case, and setCurrentIndex signals a change only
// when the row differs from the current one.
void wybierz(QComboBox *lista, const QString &tekst)
{
    const int i = lista->findText(tekst);
    QVERIFY2(i >= 0, qPrintable(tekst));
    lista->setCurrentIndex(i);
}

// The palette answers with the colour as its cell click leaves it in the main window.
void paletaWybierze(TMGlowny &okno, const QString &kolor)
{
    // Call this before the click that opens the palette: that click does not return until the
    // palette closes, so the answer has to wait in the event queue and run inside the palette's
    // own loop. The colour is captured by value because this function has returned by then; the
    // window is captured by reference and must outlive the timer.
    QTimer::singleShot(0, &okno, [&okno, kolor] {
        okno.WybranyKolorTekst = kolor;
        okno.WybranyKolor = shell::highlighting::KolorDoLiczby(QColor(kolor));
        if (auto *paleta = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            paleta->accept();
    });
}

// setPermissions replaces the whole set, so with false the file keeps read and write for its owner
// and nothing else, whatever mode it was created with.
QString plikWykonywalny(vtest::TestEnvironment &env, const QString &nazwa, bool wykonywalny = true)
{
    const QString plik = env.write(nazwa, "#!/bin/sh\n");
    QFile::setPermissions(plik, wykonywalny ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                            : QFile::ReadOwner | QFile::WriteOwner);
    return plik;
}

}  // namespace

// Each test opens its own main window and gives wUstawieniach a lambda that works on the open
// dialog. A failed check inside a lambda leaves only the lambda, and the dialog is gone
// afterwards, so what a later check needs is kept in variables outside or read from the window.
class TestImmediateControls : public QObject {
    Q_OBJECT
private slots:
    // "(żaden)" heads the languages, sorted, each once; the batch highlighter is among them.
    void theListOffersTheHighlighters()
    {
        vtest::ShownMainWindow shown;
        QVERIFY(vtest::wUstawieniach(shown.window(), "Kolorowanieskadki1", [&](TMUstawienia *okno) {
            QStringList pozycje;
            for (int i = 0; i < okno->ComboBox13->count(); ++i)
                pozycje << okno->ComboBox13->itemText(i);
            QCOMPARE(pozycje.first(), QString("(żaden)"));
            QCOMPARE(okno->ComboBox13->currentIndex(), 0);
            const QStringList oczekiwane = {"Batch",
                                            "C++",
                                            "Cascading Stylesheets",
                                            "HTML Document",
                                            "INI",
                                            "Java",
                                            "Javascript",
                                            "ObjectPascal",
                                            "Perl",
                                            "PHP",
                                            "SQL",
                                            "VBScript",
                                            "Visual Basic",
                                            "x86 Assembly Language",
                                            "XML"};
            // The whole list is compared, so an extra, doubled or misplaced name fails. The order
            // ignores case: "Perl" stands before "PHP" and "x86 Assembly Language" before "XML",
            // where a plain comparison of character codes would turn both pairs round.
            QCOMPARE(pozycje.mid(1), oczekiwane);
            // Nothing is shown yet: the attribute controls wait for a highlighter.
            for (QWidget *k : std::initializer_list<QWidget *>{okno->ComboBox14, okno->DemoEdit, okno->SpeedButton17,
                                                               okno->SpeedButton18, okno->Label24, okno->Label25})
                QVERIFY2(!k->isEnabled(), qPrintable(k->objectName()));
            QVERIFY(!okno->DemoEdit->highlighter());
            QVERIFY(okno->DemoEdit->isReadOnly());
        }));
    }

    // "PHP" shows its sample with a lexer of DemoEdit's own; bold and a colour on an attribute
    // reach DemoEdit and the open PHP document at once, stay after Cancel and are saved by the
    // next OK. The buttons and their shapes show the attribute chosen.
    void anAttributeChangeActsAtOnce()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        window.PrzejdzDoDokumentu(shown.env().write("a.php", "<?php echo 1; ?>"), true);
        TSynEdit *dokument = window.AktualnyEdytor();
        // The styles checked later are numbers of the PHP lexer, so they mean something in this
        // document only while it has that colouring.
        QCOMPARE(shell::highlighting::KolorowanieEdytora(*dokument), Kolorowanie::PHP);
        shell::highlighting::ZestawKolorow &kolory = window.koloryKolorowania();
        // A copy taken before any edit. It goes on describing the initial attributes, while the
        // changed ones have to be looked up again through kolory.
        const QList<AtrybutKoloru> atrybuty = kolory.atrybuty(Kolorowanie::PHP);
        // An attribute that is neither bold nor the first.
        AtrybutKoloru cel;
        // Not bold, so that one click on the box turns bold on; not the first, so that picking it
        // moves the list off row 0 and going back to row 0 shows a different attribute.
        for (const AtrybutKoloru &a : atrybuty)
            if (a.Styl != atrybuty.first().Styl && !(a.Wyglad & shell::highlighting::Pogrubiony)) {
                cel = a;
                break;
            }
        // With no such attribute cel would still be default-made, with an empty name and a style
        // that proves nothing.
        QVERIFY(!cel.Nazwa.isEmpty());
        QVERIFY(!dokument->highlighter()->font(cel.Styl).bold());

        QVERIFY(vtest::wUstawieniach(window, "Kolorowanieskadki1", [&](TMUstawienia *okno) {
            wybierz(okno->ComboBox13, "PHP");
            QCOMPARE(okno->DemoEdit->text(), probka("php.dat"));
            QVERIFY(!okno->DemoEdit->text().isEmpty());
            QCOMPARE(shell::highlighting::KolorowanieEdytora(*okno->DemoEdit), Kolorowanie::PHP);
            // With one lexer shared by both editors, the paired checks below would pass even if a
            // change reached only one of them.
            QVERIFY(okno->DemoEdit->highlighter() != dokument->highlighter());
            QCOMPARE(okno->ComboBox14->count(), int(atrybuty.size()));
            QCOMPARE(okno->ComboBox14->itemText(0), atrybuty.first().Nazwa);
            QCOMPARE(okno->ComboBox14->currentIndex(), 0);
            for (QWidget *k : std::initializer_list<QWidget *>{okno->ComboBox14, okno->DemoEdit, okno->CheckBox40,
                                                               okno->SpeedButton17, okno->SpeedButton18})
                QVERIFY2(k->isEnabled(), qPrintable(k->objectName()));

            wybierz(okno->ComboBox14, cel.Nazwa);
            QVERIFY(!okno->CheckBox40->isChecked());
            QVERIFY(vtest::click(okno->CheckBox40));
            // Looked up by name again after each edit, since cel is a copy from before it. The bit
            // is masked out because the attribute may carry other styles too.
            QVERIFY(kolory.atrybut(Kolorowanie::PHP, cel.Nazwa)->Wyglad & shell::highlighting::Pogrubiony);
            QVERIFY(okno->DemoEdit->highlighter()->font(cel.Styl).bold());
            QVERIFY(dokument->highlighter()->font(cel.Styl).bold());

            paletaWybierze(window, "#102030");
            QVERIFY(vtest::click(okno->SpeedButton17));
            QCOMPARE(kolory.atrybut(Kolorowanie::PHP, cel.Nazwa)->Przod, QColor("#102030"));
            QCOMPARE(okno->DemoEdit->highlighter()->color(cel.Styl), QColor("#102030"));
            QCOMPARE(dokument->highlighter()->color(cel.Styl), QColor("#102030"));
            QVERIFY(okno->SpeedButton17->styleSheet().contains("#102030"));
            QVERIFY(okno->findChild<QWidget *>("SHSpeedButton17")->styleSheet().contains("#102030"));
            paletaWybierze(window, "#405060");
            QVERIFY(vtest::click(okno->SpeedButton18));
            QCOMPARE(dokument->highlighter()->paper(cel.Styl), QColor("#405060"));
            QVERIFY(okno->findChild<QWidget *>("SHSpeedButton18")->styleSheet().contains("#405060"));

            // Another attribute shows its own; coming back shows the change.
            okno->ComboBox14->setCurrentIndex(0);
            // Row 0 must bring its own colour and style to the buttons and boxes, not leave those
            // of the attribute just edited.
            QVERIFY(!okno->SpeedButton17->styleSheet().contains("#102030"));
            QCOMPARE(okno->CheckBox40->isChecked(), bool(atrybuty.first().Wyglad & shell::highlighting::Pogrubiony));
            wybierz(okno->ComboBox14, cel.Nazwa);
            QVERIFY(okno->CheckBox40->isChecked());
            QVERIFY(okno->findChild<QWidget *>("SHSpeedButton17")->styleSheet().contains("#102030"));
            QVERIFY(vtest::click(okno->CheckBox46));  // italic as well: the style is exactly the boxes checked
            // Equality, not a mask: bold and italic are set and no other bit came along.
            QCOMPARE(kolory.atrybut(Kolorowanie::PHP, cel.Nazwa)->Wyglad,
                     shell::highlighting::Pogrubiony | shell::highlighting::Kursywa);
            QVERIFY(vtest::click(okno->SpeedButton2));  // Cancel
        }));
        QCOMPARE(kolory.atrybut(Kolorowanie::PHP, cel.Nazwa)->Przod, QColor("#102030"));
        QVERIFY(dokument->highlighter()->font(cel.Styl).italic());

        // This second visit edits nothing. OK saves the colours as the main window holds them,
        // including those changed before the Cancel.
        QVERIFY(vtest::wUstawieniach(window, "Vornik1",
                                     [&](TMUstawienia *okno) { QVERIFY(vtest::click(okno->SpeedButton1)); }));
        platform::Registry r;
        QVERIFY(r.openKeyReadOnly(shell::settingsKey() + "PHP\\" + cel.Nazwa));
        QCOMPARE(r.readInteger("Style"), shell::highlighting::Pogrubiony | shell::highlighting::Kursywa);
        // The number has red in its lowest byte: "#102030" is red 0x10, green 0x20 and blue 0x30,
        // which gives 0x302010. In the same way "#405060" is stored as 0x605040.
        QCOMPARE(r.readInteger("Foreground"), 0x302010);
        QCOMPARE(r.readInteger("Background"), 0x605040);
    }

    // A language without a sample keeps the text shown; the batch highlighter colours it for
    // the run, and "(żaden)" takes the highlighter away.
    void aLanguageWithoutASampleKeepsTheText()
    {
        vtest::ShownMainWindow shown;
        QVERIFY(vtest::wUstawieniach(shown.window(), "Kolorowanieskadki1", [&](TMUstawienia *okno) {
            wybierz(okno->ComboBox13, "Perl");
            QCOMPARE(okno->DemoEdit->text(), probka("perl.dat"));
            wybierz(okno->ComboBox13, "INI");
            // Perl was shown first so that there is a known text to keep; a cleared editor or
            // another sample would fail here, while the next check shows that the lexer did
            // change.
            QCOMPARE(okno->DemoEdit->text(), probka("perl.dat"));
            QCOMPARE(shell::highlighting::KolorowanieEdytora(*okno->DemoEdit), Kolorowanie::INI);
            wybierz(okno->ComboBox13, "Batch");
            QCOMPARE(shell::highlighting::KolorowanieEdytora(*okno->DemoEdit), Kolorowanie::BAT);
            // The attribute is looked up below by the text of the current row, and the result is
            // dereferenced at once, so the list must have a row.
            QVERIFY(okno->ComboBox14->count() > 0);
            QVERIFY(vtest::click(okno->CheckBox47));
            QVERIFY(
                shown.window().koloryKolorowania().atrybut(Kolorowanie::BAT, okno->ComboBox14->currentText())->Wyglad
                & shell::highlighting::Przekreslony);
            okno->ComboBox13->setCurrentIndex(0);
            QVERIFY(!okno->DemoEdit->highlighter());
            QCOMPARE(okno->ComboBox14->count(), 0);
            QVERIFY(!okno->SpeedButton17->isEnabled());
            // Closed with OK, so the check for the batch key runs after a real save and not merely
            // after a Cancel.
            QVERIFY(vtest::click(okno->SpeedButton1));
        }));
        // Batch colours are kept nowhere.
        platform::Registry r;
        QVERIFY(!r.openKeyReadOnly(shell::settingsKey() + "BAT"));
    }

    // The font and size reach the current document and DemoEdit at once, and the document's
    // highlighter keeps its styles.
    void theFontActsAtOnce()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        window.PrzejdzDoDokumentu(shown.env().write("b.php", "<?php echo 1; ?>"), true);
        TSynEdit *dokument = window.AktualnyEdytor();
        AtrybutKoloru gruby = window.koloryKolorowania().atrybuty(Kolorowanie::PHP).last();
        gruby.Wyglad = shell::highlighting::Pogrubiony;
        // Set straight in the window's colours, without the dialog, so the document's lexer has a
        // bold style before the font changes.
        window.koloryKolorowania().ustaw(Kolorowanie::PHP, gruby);
        const int pogrubiony = gruby.Styl;
        QVERIFY(dokument->highlighter()->font(pogrubiony).bold());
        QString rodzina;
        QVERIFY(vtest::wUstawieniach(window, "Kolorowanieskadki1", [&](TMUstawienia *okno) {
            for (int i = 0; i < okno->ComboBox12->count() && rodzina.isEmpty(); ++i) {
                const QString r = okno->ComboBox12->itemText(i);
                // Takes the first row that is an installed family other than the document's;
                // choosing the current one would prove nothing. The name goes through QFont
                // because that is the form the editor's font is compared in at the end.
                if (QFontDatabase::hasFamily(r) && QFont(r).family() != dokument->editorFont().family()) {
                    rodzina = r;
                    okno->ComboBox12->setCurrentIndex(i);
                }
            }
            QVERIFY(!rodzina.isEmpty());
            okno->ComboBox15->setEditText("17");
            QCOMPARE(dokument->editorFont().pointSize(), 17);
            QCOMPARE(okno->DemoEdit->editorFont().pointSize(), 17);
            // Giving a lexer one font for all its styles also overwrites their bold and italic, so
            // the styles have to be put back after each change of font or size.
            QVERIFY(dokument->highlighter()->font(pogrubiony).bold());
        }));
        QCOMPARE(dokument->editorFont().family(), QFont(rodzina).family());
    }

    // The switch of the tag chosen changes at once, Cancel keeps it, and "</" follows it.
    void closingSwitchesActAtOnce()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        // A reference to the live settings, so the checks inside the dialog see a switch change
        // before any OK.
        shell::Ustawienia &u = window.ustawienia();
        QVERIFY(!u.Konf_POM[4]);  // li
        QVERIFY(u.Konf_POM[0]);  // html
        QVERIFY(vtest::wUstawieniach(window, "Opcjeuatwie1", [&](TMUstawienia *okno) {
            QCOMPARE(okno->ComboBox10->currentText(), QString("HTML"));
            QVERIFY(okno->CheckBox26->isChecked());
            // The two tags start with opposite switches, so the box has to change with the row. A
            // box that kept its state would write HTML's value into LI's switch.
            wybierz(okno->ComboBox10, "LI");
            QVERIFY(!okno->CheckBox26->isChecked());
            QVERIFY(vtest::click(okno->CheckBox26));
            QVERIFY(u.Konf_POM[4]);
            wybierz(okno->ComboBox10, "HTML");
            QVERIFY(okno->CheckBox26->isChecked());
            QVERIFY(vtest::click(okno->CheckBox26));
            QVERIFY(!u.Konf_POM[0]);
            wybierz(okno->ComboBox10, "LI");
            QVERIFY(okno->CheckBox26->isChecked());
            QVERIFY(vtest::click(okno->SpeedButton2));
        }));
        QVERIFY(u.Konf_POM[4]);
        QVERIFY(!u.Konf_POM[0]);
        QVERIFY(vtest::choose(window.OpcNowy));
        window.AktualnyDokument()->TypPliku = 0;  // no tag case
        TSynEdit *e = window.AktualnyEdytor();
        e->setText("<ul>\r\n<li>one\r\n");
        e->setCaretXY({3, 1});
        // Two open tags stand above the caret. The nearer one, li, is closed, and its switch is on
        // only because of the click in the dialog.
        vtest::typeKeys(e, "</");
        QCOMPARE(e->text(), QByteArray("<ul>\r\n<li>one\r\n</li>"));
    }

    // A program chosen in a folder without it is told with the name looked for; the setting
    // takes the folder at once, and OK then stores the edit box's text. A file that cannot be
    // executed is refused; the own programs keep the file itself.
    void programButtonsTakeTheChosenFile()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        shell::Ustawienia &u = window.ustawienia();
        u.Konf_PathPHP = "/stary/";
        vtest::TestEnvironment &env = shown.env();
        // "php8.2" can be run but is not the name looked for, so its folder counts as one without
        // PHP. The other files are a folder with the right name, a file without the execute bit,
        // and a program for an own slot.
        const QString bezPhp = plikWykonywalny(env, "inne/php8.2");
        const QString php = plikWykonywalny(env, "php/bin/php");
        const QString tekst = plikWykonywalny(env, "php/bin/notatka.txt", false);
        const QString wlasny = plikWykonywalny(env, "moje/narzedzie");
        platform::ScriptedDialogs &d = *shown.dialogs().operator->();
        QVERIFY(vtest::wUstawieniach(window, "Programy1", [&](TMUstawienia *okno) {
            d.calls.clear();
            d.openResults = {{bezPhp}};
            QVERIFY(vtest::click(okno->SpeedButton9));
            QCOMPARE(d.count("open"), 1);
            QCOMPARE(d.openRequests.last().filter, QString("Wszystkie pliki (*)"));
            QCOMPARE(d.calls.last().kind, QString("message"));
            QCOMPARE(d.calls.last().caption, window.Komunikat(shell::SlotBlad));
            QCOMPARE(d.calls.last().text, window.Komunikat(shell::SlotNieZnalezionoPliku) + ": php.");
            // From here the edit box and the setting differ: the box still has "/stary/" while the
            // setting has "inne/". OK writes the box's text over the setting, which is why
            // "/stary/" is back after the dialog.
            QCOMPARE(okno->Edit1->text(), QString("/stary/"));
            QCOMPARE(u.Konf_PathPHP, env.file("inne/"));

            d.openResults = {{tekst}};
            QVERIFY(vtest::click(okno->SpeedButton9));
            QVERIFY(d.calls.last().text.contains(tekst));
            QCOMPARE(u.Konf_PathPHP, env.file("inne/"));  // refused: nothing changes

            d.openResults = {{wlasny}};
            QVERIFY(vtest::click(okno->SpeedButton15));
            QCOMPARE(u.Konf_Wlasne1Path, wlasny);
            QCOMPARE(okno->Edit5->text(), wlasny);
            d.openResults.clear();  // cancelled
            QVERIFY(vtest::click(okno->SpeedButton16));
            QCOMPARE(okno->Edit6->text(), QString());
            QVERIFY(vtest::click(okno->SpeedButton1));
        }));
        QCOMPARE(u.Konf_PathPHP, QString("/stary/"));
        QCOMPARE(u.Konf_Wlasne1Path, wlasny);

        QVERIFY(vtest::wUstawieniach(window, "Programy1", [&](TMUstawienia *okno) {
            d.calls.clear();
            d.openResults = {{php}};
            QVERIFY(vtest::click(okno->SpeedButton9));
            QCOMPARE(d.count("message"), 0);
            QCOMPARE(okno->Edit1->text(), env.file("php/bin/"));
            // The file dialog starts in the folder the edit box held, given without its closing
            // slash.
            QCOMPARE(d.openRequests.last().folder, QString("/stary"));
            QVERIFY(vtest::click(okno->SpeedButton1));
        }));
        QCOMPARE(u.Konf_PathPHP, env.file("php/bin/"));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so moc's output for it has to be included
// here, after the class.
VORNIK_TEST_MAIN(TestImmediateControls)
#include "tst_immediate_controls.moc"
