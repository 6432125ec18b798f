// The link dialog: its prefill, its markup, link files and the document's anchors, and the
// dialog itself through its menu item and the WML bar's button on the real main window.
#include "authoring/inspector/document_anchors.h"
#include "authoring/link_dialog/link_markup.h"
#include "authoring/link_dialog/todnosnik.h"
#include "authoring/style_editor/tstyle.h"
#include "authoring/tokenizer/html_parser.h"
#include "platform/editor/synedit.h"
#include "platform/registry/registry.h"
#include "platform/system/program_folder.h"
#include "support/active_window.h"
#include "support/dialog_item.h"
#include "support/main_window_item.h"
#include "support/main_window_text.h"
#include "support/modal_dialog.h"
#include "support/shown_main_window.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

// Chooses the item and runs f on the link dialog it opens; a dialog f left open is cancelled.
void wDialogu(TMGlowny &window, const char *pozycja, const std::function<void(TOdnosnik &)> &f)
{
    // The lambda holds f by reference, so the dialog's run has to be over before this function
    // returns. The second function names the button that ends a dialog still open after f.
    vtest::wOknie<TOdnosnik>(
        window, pozycja, [&f](TOdnosnik *okno) { f(*okno); },
        [](TOdnosnik *okno) -> QWidget * { return okno->PrzyciskAnuluj; });
}

}  // namespace

// Lets the test table store the struct in a QVariant, which addColumn and QFETCH need. The macro
// has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(authoring::OpisOdnosnika)

class TestLinkDialog : public QObject {
    Q_OBJECT
private slots:
    void prefill_data()
    {
        QTest::addColumn<QString>("zaznaczenie");
        QTest::addColumn<QString>("adres");
        QTest::addColumn<QString>("tekst");
        // True for links that stay in the page or open a mail program, the anchor and e-mail rows;
        // the rows with a web, file or ftp address and plain text expect false.
        QTest::addColumn<bool>("bezCelu");
        QTest::newRow("anchor") << "#top"
                                << "#top"
                                << "" << true;
        // The address gains "mailto:" while the text stays as selected. The next row goes the
        // other way: the scheme is already there and is taken off the text.
        QTest::newRow("e-mail") << "jan@x.pl"
                                << "mailto:jan@x.pl"
                                << "jan@x.pl" << true;
        QTest::newRow("mailto") << "mailto:a@b.pl"
                                << "mailto:a@b.pl"
                                << "a@b.pl" << true;
        QTest::newRow("www") << "www.x.pl"
                             << "http://www.x.pl"
                             << "www.x.pl" << false;
        QTest::newRow("https") << "https://www.x.pl"
                               << "https://www.x.pl"
                               << "https://www.x.pl" << false;
        // The "@" alone would make this an e-mail address, so the test for a scheme has to come
        // before the one for "@".
        QTest::newRow("scheme wins over @") << "http://host/@user"
                                            << "http://host/@user"
                                            << "http://host/@user" << false;
        QTest::newRow("file scheme") << "file:///tmp/a.htm"
                                     << "file:///tmp/a.htm"
                                     << "file:///tmp/a.htm" << false;
        QTest::newRow("ftp host alone") << "ftp.x.pl"
                                        << ""
                                        << "ftp.x.pl" << false;
        QTest::newRow("web host holding ftp.") << "www.ftp.x.pl"
                                               << "http://www.ftp.x.pl"
                                               << "www.ftp.x.pl" << false;
        QTest::newRow("web file named ftp.") << "www.x.pl/pliki/ftp.zip"
                                             << "http://www.x.pl/pliki/ftp.zip"
                                             << "www.x.pl/pliki/ftp.zip" << false;
        QTest::newRow("ftp host holding www.") << "ftp.www.x.pl"
                                               << "ftp://ftp.www.x.pl"
                                               << "ftp.www.x.pl" << false;
        // A scheme is found anywhere in the text, and then the whole selection becomes the
        // address, the word in front of it included.
        QTest::newRow("scheme inside the text") << "Zobacz ftp://www.x.pl"
                                                << "Zobacz ftp://www.x.pl"
                                                << "Zobacz ftp://www.x.pl" << false;
        QTest::newRow("plain text") << "Strona"
                                    << ""
                                    << "Strona" << false;
    }
    void prefill()
    {
        QFETCH(QString, zaznaczenie);
        const authoring::WypelnienieOdnosnika w = authoring::wypelnijOdnosnik(zaznaczenie);
        QTEST(w.adres, "adres");
        QTEST(w.tekst, "tekst");
        QTEST(w.bezCelu, "bezCelu");
    }

    void markup_data()
    {
        QTest::addColumn<authoring::OpisOdnosnika>("opis");
        QTest::addColumn<QString>("sufiks");
        QTest::addColumn<QString>("kod");
        // The values go in by position: address, text, name, target, title, status, access key,
        // style, class, id and the button flag. The markup has its own order, with name in front
        // of href, so a field moved in the struct changes what this row means.
        authoring::OpisOdnosnika pelny{"a.htm", "Tekst", "n", "_top", "t", "s", "K", "color: red", "k", "i", false};
        QTest::newRow("every attribute in order")
            << pelny << ""
            << "<a name=\"n\" href=\"a.htm\" target=\"_top\" title=\"t\" OnMouseOver=\"self.status='s';\" "
               "accesskey=\"K\" style=\"color: red\" class=\"k\" id=\"i\">Tekst</a>";
        // Attributes with an empty value are left out. With no text there is also no closing tag,
        // so the caller gets just the opening one.
        authoring::OpisOdnosnika otwarty;
        otwarty.adres = QStringLiteral("#top");
        QTest::newRow("no text: the opening tag") << otwarty << ""
                                                  << "<a href=\"#top\">";
        // The suffix goes in front of the ">" of the input element, the one without a closing tag.
        // The link text becomes the button's value.
        authoring::OpisOdnosnika przycisk{"x.htm", "Idź", "", "", "", "", "", "", "", "", true};
        QTest::newRow("button in XHTML") << przycisk << " /"
                                         << "<form><input type=\"button\" value=\"Idź\" "
                                            "onClick=\"parent.location.href='x.htm'\" /></form>";
        // Both strings end up inside a script string in single quotes, so a quote gets a backslash
        // and a backslash is doubled: it's\x.htm becomes it\'s\\x.htm. The empty text leaves out
        // the value attribute.
        authoring::OpisOdnosnika cudzyslow;
        cudzyslow.adres = QStringLiteral("it's\\x.htm");
        cudzyslow.status = QStringLiteral("it's");
        cudzyslow.przycisk = true;
        QTest::newRow("quote in the status and address")
            << cudzyslow << ""
            << "<form><input type=\"button\" onClick=\"parent.location.href='it\\'s\\\\x.htm'\" "
               "OnMouseOver=\"self.status='it\\'s';\"></form>";
        // Both quotes in the status are escaped, so the whole text stays one script string instead
        // of ending at its first character. There is no address, hence no href.
        authoring::OpisOdnosnika status;
        status.tekst = QStringLiteral("a");
        status.status = QStringLiteral("'); alert('x");
        QTest::newRow("quote in the a element's status") << status << ""
                                                         << "<a OnMouseOver=\"self.status='\\'); alert(\\'x';\">a</a>";
    }
    void markup()
    {
        QFETCH(authoring::OpisOdnosnika, opis);
        QFETCH(QString, sufiks);
        QTEST(authoring::kodOdnosnika(opis, sufiks), "kod");
    }

    void listItemCountsAsEmpty()
    {
        const QStringList lista{"http://", "ftp://", "mailto:", "", "#top"};
        QCOMPARE(authoring::adresOdnosnika(QStringLiteral("http://"), lista), QString());
        QCOMPARE(authoring::adresOdnosnika(QStringLiteral("#top"), lista), QStringLiteral("#top"));
        QCOMPARE(authoring::adresOdnosnika(QStringLiteral("http://x"), lista), QStringLiteral("http://x"));
    }

    void linkFiles_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QByteArray>("tresc");
        QTest::addColumn<bool>("skrot");
        QTest::addColumn<QString>("adres");
        // The key is found in any case and the first one wins, so the later "URL=no" has no
        // effect.
        QTest::newRow("url") << "a.url" << QByteArray("[InternetShortcut]\r\nurl=http://x.pl/\r\nURL=no\r\n") << true
                             << "http://x.pl/";
        // The extension alone, here in capitals, makes it a link file; a missing address does not
        // change the answer to false.
        QTest::newRow("url without URL=") << "b.URL" << QByteArray("[InternetShortcut]\r\n") << true << "";
        // The address holds a letter outside ASCII, so the file's bytes have to be read as UTF-8
        // to match.
        QTest::newRow("desktop link") << "c.desktop" << QByteArray("[Desktop Entry]\nURL=https://y.pl/ż\nType=Link\n")
                                      << true << "https://y.pl/ż";
        // A desktop file can also start a program. Without a link in it the answer is false,
        // unlike the .url file without an address.
        QTest::newRow("desktop application")
            << "d.desktop" << QByteArray("[Desktop Entry]\nType=Application\n") << false << "";
        QTest::newRow("page") << "e.htm" << QByteArray("URL=x") << false << "";
    }
    void linkFiles()
    {
        QFETCH(QString, nazwa);
        QFETCH(QByteArray, tresc);
        vtest::TestEnvironment env;
        // A start value that no row expects shows whether adresSkrotu wrote an address; the
        // address is compared only if it did.
        QString adres = QStringLiteral("stary");
        QTEST(authoring::adresSkrotu(env.write(nazwa, tresc), adres), "skrot");
        if (adres != QLatin1String("stary"))
            QTEST(adres, "adres");
    }

    void anchors_data()
    {
        QTest::addColumn<QByteArray>("tekst");
        QTest::addColumn<QStringList>("kotwice");
        // Names and ids are collected together in page order. The name "#top" already has its
        // number sign and gets no second one, so it equals the first anchor and is listed once.
        QTest::newRow("page") << QByteArray("<html><body><a name=\"top\"></a><p id=x>a</p><a name=\"#top\">"
                                            "</a></body></html>")
                              << QStringList{"#top", "#x"};
        // A piece of a page without html or body, and with a div left open, still gives its
        // anchors.
        QTest::newRow("fragment") << QByteArray("<a name=dol>x</a><div id=\"d\">") << QStringList{"#dol", "#d"};
        QTest::newRow("WML card") << QByteArray("<wml><card id=\"c1\"><p>x</p></card></wml>") << QStringList{"#c1"};
    }
    void anchors()
    {
        QFETCH(QByteArray, tekst);
        authoring::THTMLParser parser;
        QStringList nazwy;
        // The parser's names are bytes, so they are turned into strings before the comparison with
        // the expected list.
        for (const QByteArray &n : authoring::czytajNazwyStrony(parser, tekst).kotwice)
            nazwy << QString::fromLatin1(n);
        QTEST(nazwy, "kotwice");
    }

    // The menu item: the selection is the link text, an anchor of the page is offered and
    // chosen, Enter runs OK.
    void menuItemInsertsALinkToAnAnchor()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        TSynEdit *editor = vtest::editorWith(window, "<a name=\"gora\"></a><p id=\"tresc\">Dalej</p>", "Dalej");
        // Values are carried out of the dialog and compared afterwards, because a failing QCOMPARE
        // inside the lambda leaves only the lambda, not the test.
        QStringList kotwice;
        QString tekst;
        wDialogu(window, "MPol3015", [&](TOdnosnik &okno) {
            kotwice = okno.kotwice();
            tekst = okno.Edit1->text();
            QCOMPARE(okno.ComboBox1->currentText(), QStringLiteral("http://"));
            QCOMPARE(okno.ComboBox2->currentText(), QStringLiteral("_top"));
            okno.ComboBox1->setCurrentIndex(okno.ComboBox1->findText(QStringLiteral("#tresc")));
            // The target starts as "_top"; clearing it keeps TARGET out of the expected markup.
            okno.ComboBox2->setEditText({});
            vtest::pressKey(okno.Edit1, Qt::Key_Return);
        });
        QCOMPARE(kotwice, (QStringList{"#gora", "#tresc"}));
        QCOMPARE(tekst, QStringLiteral("Dalej"));
        // kodOdnosnika writes its tags in small letters, yet the editor gets capitals: the case of
        // tags and attributes is set on the way into the document, and the values keep theirs.
        QCOMPARE(editor->text(), QByteArray("<a name=\"gora\"></a><p id=\"tresc\"><A HREF=\"#tresc\">Dalej</A></p>"));
    }

    void untouchedAddressGivesNoHref()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        TSynEdit *editor = vtest::editorWith(window, "");
        wDialogu(window, "MPol3015", [](TOdnosnik &okno) {
            okno.Edit1->setText(QStringLiteral("Tu"));
            QTest::mouseClick(okno.PrzyciskOK, Qt::LeftButton);
        });
        QCOMPARE(editor->text(), QByteArray("<A TARGET=\"_top\">Tu</A>"));
    }

    // Keys typed where a user's go: the label's access key focuses the field, the keys then
    // reach the focused combo box.
    void accessKeyTakesLettersOnly()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        TSynEdit *editor = vtest::editorWith(window, "");
        QStringList klucze;
        wDialogu(window, "MPol3015", [&](TOdnosnik &okno) {
            // Without an active window there is no focus widget, and the key presses below would
            // have no receiver.
            QVERIFY(vtest::activate(&okno));
            vtest::pressKey(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
            QWidget *pole = QApplication::focusWidget();
            QCOMPARE(pole, okno.ComboBox3);
            for (const char *tekst : {"b", "5", "#", "Q"}) {
                // The focus widget is asked for anew for each key, so the keys go where a user's
                // would even if the focus has moved.
                QTest::keyClicks(QApplication::focusWidget(), QLatin1String(tekst));
                klucze << okno.ComboBox3->currentText();
            }
            okno.Edit1->setText(QStringLiteral("Tu"));
            vtest::pressKey(QApplication::focusWidget(), Qt::Key_Return);
        });
        // "b" is made a capital, "5" and "#" leave the field as it was, and "Q" replaces the "B"
        // instead of following it, so the field holds one letter at most.
        QCOMPARE(klucze, (QStringList{"B", "B", "B", "Q"}));
        QCOMPARE(editor->text(), QByteArray("<A TARGET=\"_top\" ACCESSKEY=\"Q\">Tu</A>"));

        // The second run checks that Escape pressed in the combo box closes the dialog and is not
        // used up by the field.
        wDialogu(window, "MPol3015", [&](TOdnosnik &okno) {
            QVERIFY(vtest::activate(&okno));
            vtest::pressKey(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
            vtest::pressKey(QApplication::focusWidget(), Qt::Key_Escape);
            klucze << (okno.isVisible() ? "open" : "closed");
        });
        QCOMPARE(klucze.last(), QStringLiteral("closed"));
    }

    void buttonFormDisablesItsFields()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        TSynEdit *editor = vtest::editorWith(window, "");
        QList<bool> wlaczone;
        wDialogu(window, "MPol3015", [&](TOdnosnik &okno) {
            vtest::click(okno.CheckBox1);
            // Edit3 is put last because it is the one field of this list that stays enabled for a
            // button.
            for (QWidget *w : std::initializer_list<QWidget *>{okno.Edit2, okno.ComboBox2, okno.Edit4, okno.ComboBox3,
                                                               okno.Edit5, okno.Edit6, okno.Edit7, okno.Edit3})
                wlaczone << w->isEnabled();
            vtest::click(okno.CheckBox1);
            wlaczone << okno.Edit7->isEnabled();
            // The third click makes it a button again, since the second one had gone back to the
            // plain link to check that Edit7 is released.
            vtest::click(okno.CheckBox1);
            okno.ComboBox1->setEditText(QStringLiteral("x.htm"));
            okno.Edit1->setText(QStringLiteral("Idź"));
            QTest::mouseClick(okno.PrzyciskOK, Qt::LeftButton);
        });
        QCOMPARE(wlaczone, (QList<bool>{false, false, false, false, false, false, false, true, true}));
        // The letter ź is the single byte 0xBC, its code in ISO 8859-2, so the editor's text is
        // not UTF-8 here. Attribute names turn into capitals, while the script inside the quotes
        // keeps its case.
        QCOMPARE(editor->text(),
                 QByteArray("<FORM><INPUT TYPE=\"button\" VALUE=\"Id\xBC\" ONCLICK=\"parent.location.href='x.htm'\">"
                            "</FORM>"));
    }

    void wmlButtonOpensTheReducedDialog()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        vtest::editorWith(window, "");
        QList<bool> wlaczone;
        // The handler has to be in place before the button is chosen, because it runs while the
        // dialog is open.
        const vtest::OnDialog<TOdnosnik> dialog([&](TOdnosnik *okno) {
            for (const char *nazwa : {"CheckBox1", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "ComboBox3",
                                      "SpeedButton3", "SpeedButton5", "ComboBox1"})
                wlaczone << okno->findChild<QWidget *>(QLatin1String(nazwa))->isEnabled();
        });
        QAction *przycisk = window.findChild<QAction *>(QStringLiteral("OPCJA93"));
        QVERIFY(przycisk->isEnabled());
        // The button sits on a toolbar that may be hidden, so its bar is brought up before the
        // button is chosen.
        vtest::showToolbarOf(window, przycisk);
        QVERIFY(vtest::choose(przycisk));
        QVERIFY(dialog.shown());
        // Nine fields are off. The address, asked last, is the only one of those listed that
        // remains enabled.
        QCOMPARE(wlaczone, (QList<bool>{false, false, false, false, false, false, false, false, false, true}));
    }

    void browseReadsLinkFilesAndStyleButtonFillsTheStyle()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        const QString skrot = shown.env().write(QStringLiteral("x.url"), "[InternetShortcut]\r\nURL=http://x.pl/\r\n");
        // The answer for the file dialog is queued before the link dialog opens; the browse
        // button's click then takes it without showing anything to a user.
        shown.dialogs()->openResults << QStringList{skrot};
        TSynEdit *editor = vtest::editorWith(window, "");
        QString adres, styl;
        wDialogu(window, "MPol3015", [&](TOdnosnik &okno) {
            QTest::mouseClick(okno.SpeedButton4, Qt::LeftButton);
            adres = okno.ComboBox1->currentText();
            // The click on SpeedButton3 does not return until the style editor is closed, so the
            // work in that editor is queued first and runs from the editor's own event loop.
            QTimer::singleShot(0, [] {
                auto *edytor = qobject_cast<TStyle *>(QApplication::activeModalWidget());
                QVERIFY(edytor);
                edytor->ComboBox(30)->setEditText(QStringLiteral("2"));
                QTest::mouseClick(edytor->PrzyciskOK, Qt::LeftButton);
            });
            QTest::mouseClick(okno.SpeedButton3, Qt::LeftButton);
            styl = okno.Edit5->text();
            okno.Edit1->setText(QStringLiteral("x"));
            QTest::mouseClick(okno.PrzyciskOK, Qt::LeftButton);
        });
        QCOMPARE(adres, QStringLiteral("http://x.pl/"));
        QCOMPARE(styl, QStringLiteral("border-width: 2; "));
        // The style goes in exactly as the style editor returned it, with the blank after its last
        // semicolon.
        QCOMPARE(editor->text(),
                 QByteArray("<A HREF=\"http://x.pl/\" TARGET=\"_top\" STYLE=\"border-width: 2; \">x</A>"));
    }

    void favouritesStartInTheUserFolder()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        vtest::editorWith(window, "");
        wDialogu(window, "MPol3015", [](TOdnosnik &okno) { QTest::mouseClick(okno.SpeedButton6, Qt::LeftButton); });
        const QString folder = authoring::folderUlubionych();
        // The folder has to exist by now, as the file dialog was asked to start in it.
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(shown.dialogs()->count(QStringLiteral("open")), 1);
        QCOMPARE(shown.dialogs()->openRequests.first().folder, folder);
    }

    // The favourites button starts in the stored favourites folder and puts the browse
    // dialog's folder back; a link file gives its address, a file of the program folder its
    // path below it, any other file its full path.
    void favouritesGiveAddressesAndPaths()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        const QString ulubione = shown.env().file(QStringLiteral("ulubione"));
        {
            // The block ends the registry object's life before the dialog is opened. The true lets
            // openKey create the key, which a fresh test environment need not have.
            platform::Registry rejestr(platform::RegRoot::CurrentUser);
            QVERIFY(rejestr.openKey(
                QStringLiteral("\\Software\\MicroSoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"), true));
            rejestr.writeString(QStringLiteral("Favorites"), ulubione);
        }
        const QString skrot = shown.env().write(QStringLiteral("ulubione/x.desktop"),
                                                "[Desktop Entry]\nType=Link\nName=X\nURL=https://x.pl/a?b=1\n");
        // The separators are made forward slashes first, so that the path has the same form as the
        // one expected below the program folder.
        const QString wProgramie = QDir::fromNativeSeparators(platform::shippedFolder()) + "/Data/English.lng";
        const QString poza = shown.env().write(QStringLiteral("inne/strona.htm"), "");
        // Three answers for the three clicks of the loop. The fourth request finds the queue
        // empty, which counts as cancelled.
        shown.dialogs()->openResults << QStringList{skrot} << QStringList{wProgramie} << QStringList{poza};
        vtest::editorWith(window, "");
        QStringList adresy;
        wDialogu(window, "MPol3015", [&](TOdnosnik &okno) {
            for (int i = 0; i < 3; ++i) {
                QTest::mouseClick(okno.SpeedButton6, Qt::LeftButton);
                adresy << okno.ComboBox1->currentText();
            }
            QTest::mouseClick(okno.SpeedButton4, Qt::LeftButton);  // cancelled: browse starts where it did
        });
        QCOMPARE(adresy, (QStringList{"https://x.pl/a?b=1", "Data/English.lng", poza}));
        const QList<platform::FileDialogRequest> &zadania = shown.dialogs()->openRequests;
        QCOMPARE(zadania.size(), 4);
        // Each click on the favourites button has to start in the stored folder again, wherever
        // the file chosen before it was.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(zadania[i].folder, ulubione);
        // The browse button opens the fourth dialog. A different folder here shows that the
        // favourites button put the old one back after use.
        QVERIFY(zadania[3].folder != ulubione);
    }

    // A style editor that cannot be made shows message slot 4 and leaves the field alone.
    void failingStyleEditorShowsSlotFour()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        vtest::editorWith(window, "");
        const authoring::FabrykaEdytoraStylu prawdziwa = authoring::fabrykaEdytoraStylu();
        authoring::fabrykaEdytoraStylu() = [](const authoring::KontekstWstawiania &, QWidget *, const QString &, int) {
            return std::unique_ptr<TStyle>();
        };
        // The factory is shared by the whole program, so it has to be put back even when a check
        // fails and leaves the test early. The guard keeps its own copy of the real one.
        const auto przywroc = qScopeGuard([prawdziwa] { authoring::fabrykaEdytoraStylu() = prawdziwa; });
        QStringList pola;
        wDialogu(window, "MPol3015", [&](TOdnosnik &okno) {
            // Both fields get a value beforehand, so that a field emptied by the failed call would
            // show.
            okno.Edit5->setText(QStringLiteral("color: red"));
            okno.Edit6->setText(QStringLiteral("k"));
            QTest::mouseClick(okno.SpeedButton3, Qt::LeftButton);
            QTest::mouseClick(okno.SpeedButton5, Qt::LeftButton);
            pola << okno.Edit5->text() << okno.Edit6->text();
        });
        QCOMPARE(pola, (QStringList{"color: red", "k"}));
        // The style button and the class button both go through the replaced factory, and each of
        // them reports its own failure.
        QCOMPARE(shown.dialogs()->count(QStringLiteral("message")), 2);
        QCOMPARE(shown.dialogs()->calls.last().text, window.Komunikat(4));
        QCOMPARE(window.Komunikat(4), QStringLiteral("Za mało pamięci na otwarcie okna."));
    }
};

VORNIK_TEST_MAIN(TestLinkDialog)
#include "tst_link_dialog.moc"
