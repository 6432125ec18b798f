// Opening through the real main window: the open dialog, the command line, drops on the editor
// and on the window, the recent files, conversion on load, UTF-8, templates, taken-over files,
// the hard wrap, "Zapisz jako szablon" and the "Utwórz:" item.
#include "app/main_window/tmglowny.h"
#include "authoring/window_commands/window_registry.h"
#include "platform/editor/synedit.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_store.h"
#include "shell/code_pages/code_page_conversion.h"
#include "shell/documents/tedytor.h"
#include "shell/language/message_slots.h"
#include "shell/language/own_messages.h"
#include "shell/opening/opening_controller.h"
#include "shell/settings/settings_key.h"
#include "shell/settings/settings_record.h"
#include "shell/settings/settings_store.h"
#include "support/dialog_script.h"
#include "support/main_window_item.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/user_choice.h"
#include "tools/picture_browser/tprzegladarka.h"
#include "tools/side_panel/folder_panel.h"
#include "tools/side_panel/side_panel_controller.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace {

// Gives an empty array for a file that cannot be opened as well as for an empty one, so compare
// with real content when the file's existence matters.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The length counts bytes, one for each letter and blank, and has to be changed together with the
// text. A hex escape runs on over every following hex digit, so a letter from a to f or a digit
// directly after one would be swallowed by it.
const QByteArray Cp1250("za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1", 17);

// A drop of local files at the widget's centre, as the desktop sends it.
void drop(QWidget *target, const QStringList &files, bool withText)
{
    // The events only point to the data and do not own it. sendEvent returns after the handler has
    // run, so the data can be deleted at the end, once both events are done.
    auto *mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString &f : files)
        urls << QUrl::fromLocalFile(f);
    mime->setUrls(urls);
    // The text form carries plain paths, one a line, beside the URLs. An editor also accepts text,
    // so this variant shows whether a drop is handled as files or pasted as their names.
    if (withText)
        mime->setText(files.join('\n'));
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    // A real drag enters a widget before it drops, and a widget that refuses the enter gets no
    // drop. The helper keeps that order and requires both events to be accepted.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent event(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
    QVERIFY(event.isAccepted());
    delete mime;
}

QStringList historia()
{
    // Opens the settings afresh on each call, so the tests see what the window has stored and not
    // the list it holds in memory. Without a settings key the list is empty; with one, unused
    // places come back as empty strings.
    platform::Registry r(platform::RegRoot::CurrentUser);
    if (!r.openKeyReadOnly(shell::settingsKey()))
        return {};
    return shell::wczytajHistorie(r);
}

QString png(const vtest::TestEnvironment &env, const QString &name, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = env.file(name);
    // QImage::save does not create folders, so a name such as "strona/img/Logo.png" needs its
    // folder made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    image.save(path, "PNG");
    return path;
}

}  // namespace

// Each test writes its files into a TestEnvironment, builds a TMGlowny and drives it through its
// actions, its drop events or direct calls such as OtworzDokument. Dialogs do not wait for a user:
// the test queues results and answers in the script before it chooses an action, and afterwards
// reads from the recorded calls what was asked or told. Results are checked in three places, the
// documents and their editors, the stored recent files, and the files on disk. The environment is
// declared before the window, so it is destroyed after it.
class TestMainWindowOpening : public QObject {
    Q_OBJECT
private:
    std::optional<vtest::DialogScript> m_dialogs;
    // Valid only between init and cleanup, where the optional holds a script. A fresh one for each
    // test keeps queued results and recorded calls from leaking into the next.
    vtest::DialogScript &dialogs() { return *m_dialogs; }

private slots:
    void init() { m_dialogs.emplace(); }
    void cleanup() { m_dialogs.reset(); }

    void openDialogOpensEachFileAndRecordsIt()
    {
        vtest::TestEnvironment env;
        const QString a = env.write("Strony/Index.html", "<html><p>a</p></html>\r\n");
        const QString b = env.write("Strony/styl.css", "p { color: red; }\r\n");
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        // Queued before the action is chosen, because the open dialog takes its result from the
        // script while the action runs.
        dialogs()->openResults << QStringList{a, b};
        QVERIFY(vtest::choose(window.findChild<QAction *>("OpcOtworz")));
        QCOMPARE(window.IloscDokumentow(), 2);
        QCOMPARE(window.Dokumenty(0)->NazwaPliku, a);
        QCOMPARE(window.Dokumenty(1)->Edytor->text(), readAll(b));
        QCOMPARE(window.Dokumenty(0)->TypPliku, 1);
        QCOMPARE(window.Dokumenty(1)->TypPliku, 4);
        QVERIFY(!window.Dokumenty(1)->Modyfikowany);
        QCOMPARE(window.Page->tabText(0), QString("Index.html"));
        QCOMPARE(dialogs()->calls.value(0).kind, QString("open"));
        QCOMPARE(historia().mid(0, 3), (QStringList{b, a, ""}));  // paths keep their case
        // The menu items are brought up to date by this call. Both sets, HIS and HISA, are indexed
        // from 0 with the newest file first, while the object names count from 1, so HIS[0] is
        // called "HIS1". Two files are recorded, so the third item is hidden.
        window.HistoriaUpdate();
        QCOMPARE(window.otwieranie().HISA[0]->text(), b);
        QVERIFY(window.otwieranie().HISA[1]->isVisible() && !window.otwieranie().HISA[2]->isVisible());
        QCOMPARE(window.otwieranie().HIS[0]->objectName(), QString("HIS1"));
        QCOMPARE(window.otwieranie().HIS[1]->text(), a);
        QVERIFY(window.findChild<QMenu *>("PopupOtworz"));
        QCOMPARE(window.otwieranie().PopupOtworz->actions().size(), 5);
        auto *button = window.findChild<QToolButton *>("ToolButton2");
        QVERIFY(button);
        QCOMPARE(button->menu(), window.otwieranie().PopupOtworz);
    }

    // The tab shows the first 13 characters, "bardzo-dluga-", and three dots. A short name such as
    // "Index.html" is shown whole, as the test above checks.
    void longTitleIsShortened()
    {
        vtest::TestEnvironment env;
        const QString a = env.write("bardzo-dluga-nazwa.html", "x");
        TMGlowny window({});
        window.OtworzDokument(a);
        QCOMPARE(window.Page->tabText(0), QString("bardzo-dluga-..."));
    }

    // Four files are picked and one document results. The first is opened, the picture goes to the
    // picture browser, and the two pages after it are not opened.
    void fourFilesWithAPictureSecond()
    {
        vtest::TestEnvironment env;
        const QString a = env.write("a.htm", "a");
        const QString p = png(env, "b.png", 4, 4);
        const QString c = env.write("c.htm", "c");
        const QString d = env.write("d.htm", "d");
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        dialogs()->openResults << QStringList{a, p, c, d};
        QVERIFY(vtest::choose(window.findChild<QAction *>("OpcOtworz")));
        QCOMPARE(window.IloscDokumentow(), 1);
        QCOMPARE(window.Dokumenty(0)->NazwaPliku, a);
        // The picture is not opened as text: the picture browser shows it.
        QCOMPARE(dialogs()->count("message"), 0);
        // If no browser window exists the cast gives null, and the check below ends the test
        // before BiezacyPlik is read.
        auto *browser = qobject_cast<TPrzegladarka *>(authoring::instancjaOkna("TPrzegladarka").data());
        QVERIFY(browser && browser->isVisible());
        QCOMPARE(browser->BiezacyPlik, p);
    }

    // Przejety means that the opening was dealt with without a document. The user still gets
    // exactly this reason in a message, so the refusal is not silent.
    void binaryFileWithoutProjectIsRefused()
    {
        vtest::TestEnvironment env;
        const QString z = env.write("archiwum.zip", "PK");
        TMGlowny window({});
        QCOMPARE(window.OtworzDokument(z), TMGlowny::Otwarcie::Przejety);
        QCOMPARE(window.IloscDokumentow(), 0);
        QCOMPARE(dialogs()->calls.last().text, window.Komunikat(shell::SlotNieobslugiwany));
    }

    // An entry of the list is taken relative to the list's own folder, so "Utwor.mp3" becomes the
    // full path in M. The line starting with # is left out, and the file is taken without opening
    // a document.
    void soundFileFillsThePlaylist()
    {
        vtest::TestEnvironment env;
        const QString mp3 = env.write("M/Utwor.mp3", "ID3");
        const QString list = env.write("M/lista.m3u", "Utwor.mp3\n#x\n");
        TMGlowny window({});
        QVERIFY(window.TestujPlik(list));
        QCOMPARE(window.Muzyka, list);
        QCOMPARE(window.otwieranie().ListaOdtwarzania, QStringList{mp3});
        QCOMPARE(window.IloscDokumentow(), 0);
    }

    // The file is opened within the constructor: the checks follow directly, with neither show()
    // nor the event loop in between. The blank in the name must not split it.
    void commandLineOpensTheFileHighlighted()
    {
        vtest::TestEnvironment env;
        const QString a = env.write("z linii.php", "<?php echo 1; ?>\r\n");
        TMGlowny window({a});
        QCOMPARE(window.IloscDokumentow(), 1);
        QCOMPARE(window.AktualnyDokument()->NazwaPliku, a);
        QCOMPARE(window.AktualnyDokument()->TypPliku, 6);
        QVERIFY(window.AktualnyEdytor()->highlighter());
        QCOMPARE(historia().value(0), a);
    }

    // A box the opening shows during the start-up waits for the window and shows on it.
    void commandLineFileThatIsGoneIsToldOnTheShownWindow()
    {
        vtest::TestEnvironment env;
        const QString gone = env.file("gone.html");
        TMGlowny window({gone});
        // Directly after the constructor the box must still be held back. QTRY_VERIFY then runs
        // the event loop, in which the window shows itself, and only after that does the message
        // arrive.
        QCOMPARE(dialogs()->count("message"), 0);
        QTRY_VERIFY(window.isVisible());
        QTRY_COMPARE(dialogs()->count("message"), 1);
        QVERIFY(dialogs()->calls.last().parentShown);
        QCOMPARE(dialogs()->calls.last().text, window.Komunikat(shell::SlotNieIstnieje));
        QCOMPARE(window.IloscDokumentow(), 1);  // the new file's document stays
        QCOMPARE(window.AktualnyDokument()->NazwaPliku, gone);
    }

    // A name whose bytes are not UTF-8 reaches the program with replacement characters: it is
    // refused in words, on the shown window, and never opened empty to be saved as another file.
    void commandLineNameThatIsNotUtf8()
    {
        vtest::TestEnvironment env;
        const QByteArray raw = QFile::encodeName(env.root()) + "/strona\xB1.html";
        // The POSIX call takes the name as raw bytes, while QFile takes a QString, which cannot
        // carry the lone byte B1. O_EXCL makes the call fail if the file is already there.
        const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "<p>tekst", 8), ssize_t(8));
        ::close(fd);
        // Its destructor also runs when a check below ends the test early. Declared after env, it
        // is destroyed first, so the file is gone before the environment clears its folder.
        struct Unlink {
            QByteArray path;
            ~Unlink() { ::unlink(path.constData()); }  // the temporary folder cannot remove it
        } unlink{raw};
        const QString shown = QString::fromLocal8Bit(raw);  // as the command line hands it over
        QVERIFY(shown.contains(QChar::ReplacementCharacter));
        TMGlowny window({shown});
        QCOMPARE(dialogs()->count("message"), 0);  // the box waits for the window
        QTRY_VERIFY(window.isVisible());
        QTRY_COMPARE(dialogs()->count("message"), 1);
        QVERIFY(dialogs()->calls.last().parentShown);
        QCOMPARE(dialogs()->calls.last().text, window.Komunikat(shell::SlotNazwaNieUtf8).arg(shown));
        QCOMPARE(window.IloscDokumentow(), 0);
        // The name with replacement characters is a different file from the one on disk. Neither
        // may suffer: no file appears under the changed name, and the real one is still there.
        QVERIFY(!QFileInfo::exists(shown));
        QCOMPARE(::access(raw.constData(), F_OK), 0);
    }

    void alreadyOpenFileIsMadeCurrent()
    {
        vtest::TestEnvironment env;
        const QString a = env.write("a.htm", "a");
        const QString b = env.write("b.htm", "b");
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        window.OtworzDokument(a);
        window.OtworzDokument(b);
        // The extra "/./" spells the same file differently, so comparing the plain strings would
        // open it twice. The result is Otwarty although no document was added.
        QCOMPARE(window.OtworzDokument(env.root() + "/./a.htm"), TMGlowny::Otwarcie::Otwarty);
        QCOMPARE(window.IloscDokumentow(), 2);
        QCOMPARE(window.AktualnyIndeks(), 0);

        // "Wczytaj plik" of a file open in another tab shows that tab.
        QVERIFY(vtest::chooseDocument(window, 1));
        dialogs()->openResults << QStringList{env.root() + "/./a.htm"};
        // This action normally loads into the current document, here b. As the chosen file is
        // already open in tab 0, that tab is shown and b keeps its name and text; otherwise two
        // tabs would hold one file.
        QVERIFY(vtest::chooseInWindow(window, window.otwieranie().WczytajPlik2));
        QCOMPARE(window.IloscDokumentow(), 2);
        QCOMPARE(window.AktualnyIndeks(), 0);
        QCOMPARE(window.Dokumenty(1)->NazwaPliku, b);
        QCOMPARE(window.Dokumenty(1)->Edytor->text(), QByteArray("b"));
        // The current document's own file is loaded again.
        window.AktualnyEdytor()->setText("zmiana");
        // Answers the question about the changed text: No discards "zmiana", and the file's "a" is
        // loaded again.
        dialogs()->answers << platform::Answer::No;
        dialogs()->openResults << QStringList{a};
        QVERIFY(vtest::chooseInWindow(window, window.otwieranie().WczytajPlik2));
        QCOMPARE(window.AktualnyEdytor()->text(), QByteArray("a"));
        QVERIFY(!window.AktualnyDokument()->Modyfikowany);
    }

    void recentFiles()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        QStringList files;
        for (int i = 1; i <= 11; ++i)
            files << env.write(QStringLiteral("p%1.htm").arg(i), "x");
        for (const QString &f : files)
            window.OtworzDokument(f);
        QCOMPARE(historia().size(), 10);
        QCOMPARE(historia().first(), files.last());
        // Eleven files were opened and the list holds ten, so the oldest, p1.htm, has dropped out
        // and files[1], p2.htm, is last. p11.htm is first.
        QCOMPARE(historia().last(), files[1]);
        const QStringList before = historia();
        QVERIFY(vtest::choose(window.OpcZamknijWszystkie));
        QCOMPARE(window.IloscDokumentow(), 0);
        window.HistoriaUpdate();
        QVERIFY(vtest::choose(window.otwieranie().HIS[4]));  // an entry further down: opened, the list keeps its order
        QCOMPARE(window.IloscDokumentow(), 1);
        QCOMPARE(window.AktualnyDokument()->NazwaPliku, before[4]);
        QCOMPARE(historia(), before);

        // The entry is removed from disk only, so the menu still offers it. The messages are
        // counted relative to the number before, since the checks care about this one choice.
        QFile::remove(before[2]);
        const int messages = dialogs()->count("message");
        QVERIFY(vtest::choose(window.otwieranie().HIS[2]));
        QCOMPARE(dialogs()->count("message"), messages + 1);  // reported once
        QCOMPARE(dialogs()->calls.last().text, window.Komunikat(shell::SlotNieIstnieje));
        QCOMPARE(window.IloscDokumentow(), 1);

        // A new window reads the list back.
        TMGlowny again({});
        QVERIFY(vtest::showStarted(again));
        again.HistoriaUpdate();
        QCOMPARE(again.otwieranie().HISA[0]->text(), before[0]);
    }

    // The type goes first: WML switches XHTML mode on, so even the first load is lower case.
    void wmlPageGetsItsTypeBeforeTheTagCase()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(!window.ustawienia().XHTMLEnabled);
        const QByteArray page = "<HTML>\r\n<P>x</P>\r\n</HTML>\r\n";
        const QByteArray lower = "<html>\r\n<p>x</p>\r\n</html>\r\n";
        // The first load is the telling one. XHTML mode is still off when it starts, so changing
        // the tag case before setting the type would use the old mode; the second load already
        // finds the mode on.
        window.OtworzDokument(env.write("first.wml", page));
        QCOMPARE(window.AktualnyDokument()->TypPliku, 2);
        QCOMPARE(window.AktualnyEdytor()->text(), lower);
        window.OtworzDokument(env.write("second.wml", page));
        QCOMPARE(window.AktualnyEdytor()->text(), lower);
    }

    // Opening a file in a subfolder moves the side panel to that folder, with no further action by
    // the user.
    void folderPanelFollowsTheOpenedFile()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        const QString file = env.write("strony/moje/a.html", "<p>");
        window.OtworzDokument(file);
        QCOMPARE(window.panelBoczny().PanelKatalogu->katalog(), QFileInfo(file).absolutePath());
    }

    // Each change of the list is one write of the settings file, not one a list entry.
    void recentFilesWrittenOnceAChange()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        const QString a = env.write("a.html", "a");
        const QString b = env.write("b.html", "b");
        // Opened before the counter is read, so that the next opening has an entry to move down.
        // Two places of the list then change, and the counter may still rise by one only.
        window.OtworzDokument(a);
        const quint64 before = platform::registry_store::saves();
        window.OtworzDokument(b);
        QCOMPARE(platform::registry_store::saves() - before, quint64(1));
        QCOMPARE(historia().mid(0, 2), (QStringList{b, a}));
    }

    void cp852ConvertedOnLoad()
    {
        vtest::TestEnvironment env;
        // Turns the Windows-1250 sample into the bytes a DOS file would hold: 2 is the source code
        // page and 3 the target. The load has to go the opposite way and remember both, 2 as the
        // present code page and 3 as the file's original.
        const QByteArray cp852 = shell::codepages::Konwertuj(2, 3, Cp1250);
        const QString f = env.write("dos.txt", cp852 + "\r\n" + cp852 + "\r\n");
        TMGlowny window({});
        window.ustawienia().Konf_CzytajKonwertuj = 2;
        window.OtworzDokument(f);
        TEdytor *d = window.AktualnyDokument();
        QCOMPARE(d->Edytor->text(), Cp1250 + "\r\n" + Cp1250 + "\r\n");
        QCOMPARE(d->Kodowanie, 2);
        QCOMPARE(d->OryginalneKodowanie, 3);
        // The text now differs from the file on disk, yet neither the document nor the editor may
        // count as changed, or merely opening the file would lead to a question about saving.
        QVERIFY(!d->Modyfikowany);
        QVERIFY(!d->Edytor->modified());
    }

    void codePageOfALongFileFromItsSample()
    {
        vtest::TestEnvironment env;
        const QByteArray cp852 = shell::codepages::Konwertuj(2, 3, Cp1250);
        // Polish letters only at the start; a long plain middle.
        const QByteArray text = cp852 + "\r\n" + QByteArray(300000, 'a') + "\r\n";
        const QString f = env.write("dlugi.txt", text);
        TMGlowny window({});
        window.ustawienia().Konf_RozpoznajKod = true;
        // With -1 nothing is converted on load, so recognition is checked alone: code page 3 is
        // recorded and the text stays byte for byte the same.
        window.ustawienia().Konf_CzytajKonwertuj = -1;
        window.OtworzDokument(f);
        QCOMPARE(window.AktualnyDokument()->Kodowanie, 3);
        QCOMPARE(window.AktualnyDokument()->Edytor->text(), text);
    }

    // Conversion to code page 2 is on, but a file recognised as UTF-8 is exempt from it. Treating
    // its multi-byte letters as single-byte ones would spoil the text.
    void utf8FileLeftAsItIs()
    {
        vtest::TestEnvironment env;
        const QByteArray utf8 = QString::fromUtf8("zażółć gęślą jaźń\r\n").toUtf8();
        const QString f = env.write("utf.txt", utf8);
        TMGlowny window({});
        window.ustawienia().Konf_CzytajKonwertuj = 2;
        window.OtworzDokument(f);
        QVERIFY(window.AktualnyDokument()->UTF8);
        QCOMPARE(window.AktualnyDokument()->Edytor->text(), utf8);
        QVERIFY(!window.AktualnyDokument()->Modyfikowany);
    }

    // A template starts with two lines that are not part of the page: its name and the file type,
    // here 6. The rest becomes the text of an untitled document, so saving it cannot overwrite the
    // template by accident.
    void templateOpensUntitled()
    {
        vtest::TestEnvironment env;
        const QString t = env.write("Szablony/Strona.thtm", "Strona PHP\r\n6\r\n<?php\r\n?>\r\n");
        TMGlowny window({});
        window.OtworzDokument(t);
        TEdytor *d = window.AktualnyDokument();
        QCOMPARE(d->Edytor->text(), QByteArray("<?php\r\n?>\r\n"));
        QCOMPARE(d->TypPliku, 6);
        QVERIFY(!QFileInfo(d->NazwaPliku).isAbsolute());
        QCOMPARE(window.Page->tabText(0), window.Komunikat(shell::SlotBezNazwy));
        QVERIFY(historia().value(0).isEmpty());  // no recent entry
    }

    void hardWrapOnLoad()
    {
        vtest::TestEnvironment env;
        const QByteArray word(200, 'w');
        const QString f = env.write("zawijanie.txt", word + "\r\nabc def\r\n");
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        window.ustawienia().KonfZawijacW = true;
        window.ustawienia().KonfPMargSize = 80;
        window.OtworzDokument(f);
        // Lines are broken at blanks only. The 200-letter word exceeds the margin of 80 and stays
        // whole, and "abc def" with its 7 characters fits.
        QCOMPARE(window.AktualnyEdytor()->text(), word + "\r\nabc def\r\n");
        // The document has to be closed first: opening a file that is already open would only show
        // its tab, and the new margin would not be applied. With margin 3 the blank between "abc"
        // and "def" turns into a line break.
        QVERIFY(vtest::choose(window.findChild<QAction *>("OpcZamknij")));
        window.ustawienia().KonfPMargSize = 3;
        window.OtworzDokument(f);
        QCOMPARE(window.AktualnyEdytor()->text(), word + "\r\nabc\r\ndef\r\n");
        QVERIFY(!window.AktualnyDokument()->Modyfikowany);
    }

    void dropOnTheEditor_data()
    {
        QTest::addColumn<bool>("withText");
        QTest::newRow("uri-list") << false;
        QTest::newRow("uri-list and text") << true;
    }
    void dropOnTheEditor()
    {
        QFETCH(bool, withText);
        vtest::TestEnvironment env;
        const QString page = env.write("strona/index.htm", "<html>\r\n");
        const QString picture = png(env, "strona/img/Logo.png", 3, 2);
        const QString other = env.write("strona/inny.htm", "inny");
        TMGlowny window({});
        window.show();
        window.OtworzDokument(page);
        TSynEdit *editor = window.AktualnyEdytor();
        window.ustawienia().Konf_PrzeciagnijWklej = true;
        // The position is given as line, then column. The tag is expected on the second line, so
        // the caret decides where the markup goes.
        editor->setCaretXY({2, 1});  // the line after "<html>"
        drop(editor->viewport(), {picture}, withText);
        QCOMPARE(window.IloscDokumentow(), 1);
        // In the default tag case (upper), the loaded page's and the markup's.
        const QByteArray text = editor->text();
        QCOMPARE(text,
                 QByteArray("<HTML>\r\n<IMG SRC=\"img/Logo.png\" WIDTH=\"3\" HEIGHT=\"2\" BORDER=\"0\" ALT=\"\">\r\n"));
        QVERIFY(!text.contains("file:"));
        drop(editor->viewport(), {other}, withText);  // not markup: opened as a document
        QCOMPARE(window.IloscDokumentow(), 2);
        QCOMPARE(window.AktualnyDokument()->NazwaPliku, other);

        window.ustawienia().Konf_PrzeciagnijWklej = false;
        const QString third = env.write("strona/trzeci.htm", "3");
        // With the setting off nothing is inserted. The page opens as the third document, and the
        // picture adds none.
        drop(window.AktualnyEdytor()->viewport(), {third, picture}, withText);
        QCOMPARE(window.IloscDokumentow(), 3);
        QVERIFY(!window.AktualnyEdytor()->text().contains("<img"));
    }

    void dropOnTheWindow()
    {
        vtest::TestEnvironment env;
        const QString a = env.write("a.htm", "a");
        const QString sound = env.write("Dzwiek.WAV", "RIFF");
        TMGlowny window({});
        window.show();
        window.ustawienia().Konf_PrzeciagnijWklej = true;
        // The setting asks for markup, but there is no document to put it into, so the page is
        // opened instead.
        drop(&window, {env.root(), a}, false);  // the folder is skipped; no document yet: opened
        QCOMPARE(window.IloscDokumentow(), 1);
        drop(&window, {sound}, false);
        const QByteArray text = window.AktualnyEdytor()->text();
        // The tag goes in front of the page's "a", at the caret of the freshly opened document.
        // The upper-case extension .WAV is recognised, and the sound keeps its full path.
        QCOMPARE(text, "<EMBED SRC=\"" + sound.toUtf8()
                           + "\" LOOP=\"true\" AUTOSTART=\"true\" HIDDEN=\"true\" WIDTH=\"1\" HEIGHT=\"1\">\r\na");
        window.ustawienia().Konf_PrzeciagnijWklej = false;
        const QString b = env.write("b.htm", "b");
        drop(&window, {b}, false);
        QCOMPARE(window.IloscDokumentow(), 2);
    }

    void dropWbmpAndFlashMovie()
    {
        vtest::TestEnvironment env;
        const QString wbmp = env.write("Obrazy/Znak.WBMP", QByteArray("\x00\x00\x0A\x03\xFF\xC0", 6));
        const QString swf = env.write("Filmy/Intro Film.swf",
                                      QByteArray::fromHex("465753061c00000080000157c00000fa00000c1e004302ffffff0000"));
        const QString page = env.write("strona.htm", "");
        TMGlowny window({});
        window.show();
        window.OtworzDokument(page);
        window.ustawienia().Konf_PrzeciagnijWklej = true;
        TSynEdit *editor = window.AktualnyEdytor();
        drop(editor->viewport(), {wbmp}, false);
        // A picture read short of its rows still has the size its header gives.
        QCOMPARE(editor->text(),
                 QByteArray("<IMG SRC=\"Obrazy/Znak.WBMP\" WIDTH=\"10\" HEIGHT=\"3\" BORDER=\"0\" ALT=\"\">\r\n"));
        // Cleared so that the film's markup stands alone and its beginning and end can be checked.
        editor->setText("");
        drop(editor->viewport(), {swf}, false);
        const QByteArray film = editor->text();
        QVERIFY2(film.startsWith("<OBJECT CLASSID=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\""), film.constData());
        // The ID is the file name without its extension and with the blank turned into an
        // underscore, as an ID may not contain blanks. The paths below keep the blank.
        QVERIFY(film.contains(" ID=\"Intro_Film\" WIDTH=\"550\" HEIGHT=\"400\">\r\n"));
        QVERIFY(film.contains("<PARAM NAME=\"movie\" VALUE=\"" + swf.toUtf8() + "\">"));
        QVERIFY(film.contains(" SRC=\"" + swf.toUtf8() + "\""));
        QVERIFY(film.contains("<PARAM NAME=\"bgcolor\" VALUE=\"#FFFFFF\">"));
        QVERIFY(film.contains(" BGCOLOR=\"#FFFFFF\""));
        QVERIFY(film.endsWith("</EMBED>\r\n</OBJECT>\r\n"));
        window.ustawienia().Konf_PrzeciagnijWklej = false;
    }

    void reloadIntoTheCurrentDocument()
    {
        vtest::TestEnvironment env;
        const QString a = env.write("a.htm", "a");
        const QString b = env.write("b.css", "b {}");
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        window.OtworzDokument(a);
        // An edit that marks the document as changed, so the load has to ask first. The queued No
        // drops the edit, and the last check shows that a.htm was not written.
        window.AktualnyEdytor()->setSelText("zmiana");
        QVERIFY(window.AktualnyDokument()->Modyfikowany);
        dialogs()->answers << platform::Answer::No;
        dialogs()->openResults << QStringList{b};
        QVERIFY(vtest::chooseInWindow(window, window.otwieranie().WczytajPlik2));
        QCOMPARE(window.IloscDokumentow(), 1);
        QCOMPARE(window.AktualnyDokument()->NazwaPliku, b);
        QCOMPARE(window.AktualnyEdytor()->text(), QByteArray("b {}"));
        // The type follows the newly loaded file: the document began as an .htm page and now has
        // type 4, the one for .css.
        QCOMPARE(window.AktualnyDokument()->TypPliku, 4);
        QVERIFY(!window.AktualnyDokument()->Modyfikowany);
        QCOMPARE(readAll(a), QByteArray("a"));
    }

    void relativePathIsTakenFromTheCurrentFolder()
    {
        vtest::TestEnvironment env;
        const QString a = env.write("wzgledny/x.htm", "<p>x</p>");
        const QString relative = QDir::current().relativeFilePath(a);
        // Guards the test itself: if no relative path could be formed, the checks below would pass
        // without showing anything.
        QVERIFY(QDir::isRelativePath(relative));
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        // Wczytaj_plik loads into the current document, so one has to exist.
        QVERIFY(vtest::choose(window.OpcNowy));
        window.Wczytaj_plik(relative);
        const QString name = window.AktualnyDokument()->NazwaPliku;
        QVERIFY(QFileInfo(name).isAbsolute());
        // The current folder and the temporary folder may be reached through symbolic links, so
        // the two names are compared only after these are resolved.
        QCOMPARE(QFileInfo(name).canonicalFilePath(), QFileInfo(a).canonicalFilePath());
        QCOMPARE(window.AktualnyEdytor()->text().toLower(), QByteArray("<p>x</p>"));
        QCOMPARE(historia().value(0), name);
    }

    void mixedCodePagesAreToldOnEveryLoad()
    {
        vtest::TestEnvironment env;
        // The same letter in ISO 8859-2 and in Windows-1250.
        const QString mixed = env.write("mieszany.txt", "a \xB1 \xB9 b\r\n");
        const QString plain = env.write("zwykly.txt", "abc\r\n");
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        window.ustawienia().Konf_CzytajKonwertuj = 2;
        window.OtworzDokument(mixed);
        QCOMPARE(dialogs()->count("message"), 1);
        QCOMPARE(dialogs()->calls.last().text, window.Komunikat(shell::SlotKilkaKodowan));
        QCOMPARE(window.AktualnyEdytor()->text(), QByteArray("a \xB1 \xB9 b\r\n"));  // not converted
        // Loaded into the current document: told again.
        QVERIFY(vtest::choose(window.OpcZamknijWszystkie));
        // A harmless file gives the next action a current document to load into. The mixed file
        // was closed before, as otherwise its open tab would only be shown again.
        window.OtworzDokument(plain);
        dialogs()->openResults << QStringList{mixed};
        QVERIFY(vtest::chooseInWindow(window, window.otwieranie().WczytajPlik2));
        QCOMPARE(window.AktualnyDokument()->NazwaPliku, mixed);
        QCOMPARE(dialogs()->count("message"), 2);
        QCOMPARE(dialogs()->calls.last().text, window.Komunikat(shell::SlotKilkaKodowan));
        // Without the conversion on load there is nothing to tell.
        QVERIFY(vtest::choose(window.OpcZamknijWszystkie));
        window.ustawienia().Konf_CzytajKonwertuj = -1;
        window.OtworzDokument(mixed);
        QCOMPARE(dialogs()->count("message"), 2);
    }

    void saveAsTemplateAndOpenIt()
    {
        vtest::TestEnvironment env;
        const QString a = env.write("a.css", "p {}\r\nb {}");
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        window.OtworzDokument(a);
        dialogs()->inputs << "Arkusz";
        const QString target = env.file("moj");
        // The chosen name has no extension, and .thtm is added to it. The text queued in inputs,
        // "Arkusz", becomes the template's name in its first line.
        dialogs()->saveResults << target;
        QVERIFY(vtest::chooseInWindow(window, window.findChild<QAction *>("GMN83")));
        QCOMPARE(dialogs()->saveRequests.value(0).folder, env.userFolder() + "/Szablony");
        // The layout is the one a template is read from: name, type, then the text. The last line
        // had no line end in a.css and gets one here, so the reopened text is longer by CR LF.
        QCOMPARE(readAll(target + ".thtm"), QByteArray("Arkusz\r\n4\r\np {}\r\nb {}\r\n"));
        QVERIFY(vtest::choose(window.findChild<QAction *>("OpcZamknij")));
        window.OtworzDokument(target + ".thtm");
        QCOMPARE(window.AktualnyEdytor()->text(), QByteArray("p {}\r\nb {}\r\n"));
        QCOMPARE(window.AktualnyDokument()->TypPliku, 4);

        // A write that fails (below a regular file) is told.
        dialogs()->inputs << "Zły";
        // a is a regular file, so nothing can be created below it and the write is bound to fail.
        // The file itself has to survive the attempt.
        dialogs()->saveResults << a + "/zly.thtm";
        QVERIFY(vtest::chooseInWindow(window, window.findChild<QAction *>("GMN83")));
        QCOMPARE(dialogs()->calls.last().text, window.Komunikat(shell::SlotBladZapisu));
        QVERIFY(QFileInfo(a).isFile());
    }

    void tagCaseOnLoadIsTheFilesText()
    {
        vtest::TestEnvironment env;
        const QString a = env.write("Strona.htm", "<Html>\r\n<Body Class=x>Tekst</Body>\r\n");
        TMGlowny window({});
        window.ustawienia().Konf_ZNC_Wielkie = 1;
        // Opened before the spy is attached, so the spy counts only the page's load. One signal is
        // expected for it even though the load also changes the tag case.
        window.OtworzDokument(env.write("pierwszy.txt", "x"));
        QSignalSpy loaded(&window, &TMGlowny::dokumentWczytany);
        window.OtworzDokument(a);
        TSynEdit *editor = window.AktualnyEdytor();
        // Tag and attribute names change case, and the bare value x gains quotes. The value itself
        // and the text between the tags keep their letters.
        QCOMPARE(editor->text(), QByteArray("<HTML>\r\n<BODY CLASS=\"x\">Tekst</BODY>\r\n"));
        QVERIFY(!window.AktualnyDokument()->Modyfikowany);
        QVERIFY(!editor->isUndoAvailable());  // no undo step holding the page twice
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(loaded.at(0).at(0).value<TEdytor *>(), window.AktualnyDokument());
        // Lower case, and types that keep their case.
        window.ustawienia().Konf_ZNC_Wielkie = 2;
        const QString b = env.write("b.htm", "<HTML><P ALIGN=left>A</P>");
        window.OtworzDokument(b);
        QCOMPARE(window.AktualnyEdytor()->text(), QByteArray("<html><p align=\"left\">A</p>"));
        // Both "<B" and '<P>' look like tags, and changing them would alter the program, so a
        // script's text has to stay untouched.
        const QString js = env.write("c.js", "if (a <B) x = '<P>';");
        window.OtworzDokument(js);
        QCOMPARE(window.AktualnyEdytor()->text(), QByteArray("if (a <B) x = '<P>';"));
    }

    void tabMenuPopsAtTheWindowsOffsets()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        window.OtworzDokument(env.write("a.htm", "a"));
        // Made visible by hand, so that finding it hidden afterwards shows that opening the menu
        // over a tab hides it.
        window.otwieranie().MNWSK->setVisible(true);
        QVERIFY(vtest::rightClickOpens(window.Page->tabBar(), window.PopupEkran, QPoint(30, 4)));
        QVERIFY(!window.otwieranie().MNWSK->isVisible());
        const QPoint corner = window.frameGeometry().topLeft();
        // The menu's x is the window frame's left edge plus the click's 30 plus 10. For y only a
        // lower limit is checked, the frame's top plus 4 plus 60.
        QCOMPARE(window.PopupEkran->pos().x(), corner.x() + 30 + 10);
        QVERIFY(window.PopupEkran->pos().y() >= corner.y() + 4 + 60);
        window.PopupEkran->hide();
        QVERIFY(vtest::click(window.Page->tabBar(), QPoint(30, 4)));
        QVERIFY(!window.PopupEkran->isVisible());
    }

    void createItemMakesTheFileBesideTheDocument()
    {
        vtest::TestEnvironment env;
        const QString a = env.write("strona/a.htm", "<a href=\"b.htm\">");
        const QString b = env.write("strona/jest.htm", "zostaje");
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        window.OtworzDokument(a);
        // A right click on the link's word offers the item.
        const auto createFor = [&window](const QByteArray &link) {
            TSynEdit *editor = window.AktualnyEdytor();
            editor->setText("<a href=\"" + link + "\">");
            // In <a href="nowy.htm"> the link begins at column 10, behind nine characters, so
            // column 11 is inside it for any link of two letters or more. The editor is fetched on
            // each call, because creating a file changes the current document.
            editor->setCaretXY({1, 11});
            return vtest::chooseInWindow(window, window.otwieranie().MNWSK);
        };
        QVERIFY(createFor("nowy.htm"));
        QVERIFY(QFileInfo(env.file("strona/nowy.htm")).isFile());
        QCOMPARE(window.AktualnyDokument()->NazwaPliku, env.file("strona/nowy.htm"));
        // The new file has become the current document. Going back to document 0 makes the next
        // link resolve beside a.htm again.
        QVERIFY(vtest::chooseDocument(window, 0));
        // The link names a file that already exists: it is opened, and its content must not be
        // replaced by an empty page.
        QVERIFY(createFor("jest.htm"));
        QCOMPARE(readAll(b), QByteArray("zostaje"));
        QCOMPARE(window.AktualnyDokument()->NazwaPliku, b);
    }
};

// The include below has to stay after the class. A Q_OBJECT class declared in a .cpp file gets its
// meta-object code from the matching .moc, and QtTest finds the private slots through it.
VORNIK_TEST_MAIN(TestMainWindowOpening)
#include "tst_main_window_opening.moc"
