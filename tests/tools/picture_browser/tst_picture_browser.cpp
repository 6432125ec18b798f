// The picture browser through the main window: its menu item (modal), pictures opened as files
// (the one modeless browser), opening, transforms, saving in each format, inserting, the
// project copy, the size lock and the choices kept in the machine scope.
#include "app/main_window/tmglowny.h"
#include "authoring/window_commands/window_registry.h"
#include "platform/editor/synedit.h"
#include "platform/registry/registry.h"
#include "platform/system/program_folder.h"
#include "platform/text/text_lines.h"
#include "shell/documents/tedytor.h"
#include "shell/language/component_roles.h"
#include "shell/language/language_file.h"
#include "shell/language/language_loader.h"
#include "shell/language/message_slots.h"
#include "shell/language/own_messages.h"
#include "shell/settings/settings_record.h"
#include "support/dialog_script.h"
#include "support/main_window_text.h"
#include "support/modal_dialog.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"
#include "support/written_project.h"
#include "tools/picture_browser/picture_files.h"
#include "tools/picture_browser/picture_view.h"
#include "tools/picture_browser/tprzegladarka.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <functional>

using tools::FormatRysunku;
Q_DECLARE_METATYPE(tools::FormatRysunku)

namespace {

// A w x h picture of distinct colours (at most 256 of them) saved as PNG.
QString picture(const vtest::TestEnvironment &env, const QString &name, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 16 + 1) % 256, (y * 16 + 2) % 256, (x * 5 + y * 9) % 256));
    const QString path = env.file(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "PNG"))
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

QAction *item(TMGlowny &window, const char *name) { return window.findChild<QAction *>(QLatin1String(name)); }

// Chooses "Przeglądarka grafiki" in the shown window: work runs on the modal browser, closed
// afterwards unless work closed it. Answers whether it opened.
bool inBrowser(TMGlowny &window, const std::function<void(TPrzegladarka &)> &work)
{
    const vtest::OnDialog<TPrzegladarka> browser([&](TPrzegladarka *b) { work(*b); });
    if (!vtest::choose(item(window, "MPol3026")))
        return false;
    return browser.shown();
}

// A click on the file list's row, as a user picks a picture there.
bool clickRow(QListWidget *list, int row)
{
    const QRect place = list->visualItemRect(list->item(row));
    return !place.isEmpty() && vtest::click(list->viewport(), place.center());
}

TPrzegladarka *keptBrowser()
{
    return qobject_cast<TPrzegladarka *>(authoring::instancjaOkna(QStringLiteral("TPrzegladarka")).data());
}

}  // namespace

class TestPictureBrowser : public QObject {
    Q_OBJECT
private slots:
    // Open a PNG, flip it, save it as GIF: the browser shows the GIF, which holds the flipped
    // pixels exactly.
    void openFlipAndSaveAsGif()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.resize(1000, 700);
        QVERIFY(vtest::showStarted(window));
        const QString png = picture(env, "a.png", 16, 16);
        const QString gif = env.file("a.gif");
        dialogs->openResults << QStringList{png};
        dialogs->saveResults << gif;
        QVERIFY(inBrowser(window, [&](TPrzegladarka &b) {
            QCOMPARE(b.windowTitle(), QString("Przeglądarka grafiki"));
            QVERIFY(b.minimumWidth() >= 450 && b.minimumHeight() >= 360);
            for (QAction *a : {b.Z1, b.Z2, b.O1, b.O2, b.O3})
                QVERIFY(!a->isEnabled());
            QVERIFY(!b.SpeedButton1->isEnabled());  // no document open
            QCOMPARE(b.Otwrz1->shortcut(), QKeySequence(Qt::Key_F3));
            QCOMPARE(b.Z1->shortcut(), QKeySequence(Qt::Key_F2));
            QVERIFY(vtest::choose(b.Otwrz1));
            QVERIFY(dialogs->openRequests.last().filter.contains("Pliki WBMP (*.wbmp)"));
            QCOMPARE(b.BiezacyPlik, png);
            QCOMPARE(b.Edit1->text(), QString("16"));
            QCOMPARE(b.Edit2->text(), QString("16"));
            QCOMPARE(b.Edit3->text(), tools::tekstWielkosci(QFileInfo(png).size()));
            QCOMPARE(b.Edit4->text(), QString("PNG"));
            for (QAction *a : {b.Z1, b.Z2, b.O1, b.O2, b.O3})
                QVERIFY(a->isEnabled());
            QVERIFY(vtest::choose(b.O1));
            QVERIFY(vtest::choose(b.Z2));
            QCOMPARE(dialogs->saveRequests.last().defaultSuffix, QString("jpg"));
            QVERIFY(dialogs->saveRequests.last().filter.startsWith("Pliki JPEG (*.jpg *.jpeg)"));
            QCOMPARE(b.BiezacyPlik, gif);
            QCOMPARE(b.Edit4->text(), QString("GIF"));
        }));
        QImage before(png);
        QImage after(gif);
        QCOMPARE(after.size(), before.size());
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                QCOMPARE(after.pixelColor(x, y).rgb(), before.pixelColor(x, 15 - y).rgb());
        QCOMPARE(dialogs->count("message"), 0);
    }

    // The file's own suffix decides, not a folder's name; the picture on show becomes the
    // saved file, except for a WBMP, which is written beside it.
    void savesEachFormatBySuffix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<tools::FormatRysunku>("format");
        QTest::newRow("jpg") << "x.jpg" << FormatRysunku::JPG;
        QTest::newRow("JPEG") << "x.JPEG" << FormatRysunku::JPG;
        QTest::newRow("bmp") << "x.bmp" << FormatRysunku::BMP;
        QTest::newRow("wbmp") << "x.wbmp" << FormatRysunku::WBMP;
        QTest::newRow("png in a gifs folder") << "gifs/x.png" << FormatRysunku::PNG;
        QTest::newRow("gif in a jpg folder") << "jpg/x.gif" << FormatRysunku::GIF;
    }
    void savesEachFormatBySuffix()
    {
        QFETCH(QString, name);
        QFETCH(tools::FormatRysunku, format);
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.resize(1000, 700);
        QVERIFY(vtest::showStarted(window));
        const QString png = picture(env, "a.png", 6, 4);
        const QString target = env.file(name);
        QDir().mkpath(QFileInfo(target).absolutePath());
        dialogs->openResults << QStringList{png};
        dialogs->saveResults << target;
        QVERIFY(inBrowser(window, [&](TPrzegladarka &b) {
            QVERIFY(vtest::choose(b.Otwrz1));
            QVERIFY(vtest::choose(b.O3));  // a quarter turn: 4 x 6
            QCOMPARE(b.Edit1->text(), QString("4"));
            QVERIFY(vtest::choose(b.Z2));
            const bool reopened = format != FormatRysunku::WBMP;
            QCOMPARE(b.BiezacyPlik, reopened ? target : png);
            QCOMPARE(b.Edit4->text(), reopened ? tools::nazwaFormatu(format) : QString("PNG"));
        }));
        const tools::WczytanyRysunek saved = tools::wczytajPlikRysunku(target);
        QCOMPARE(saved.format, format);
        QCOMPARE(saved.obraz.size(), QSize(4, 6));
        QCOMPARE(dialogs->count("message"), 0);
        QCOMPARE(QDir(env.root()).entryList({"*.TMP", "*.tmp", "VornTEMP*"}, QDir::Files), QStringList());
    }

    // "Zapisz" writes over the picture's own file, in its own format.
    void saveWritesTheFileOnShow()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.resize(1000, 700);
        QVERIFY(vtest::showStarted(window));
        const QString png = picture(env, "a.png", 3, 2);
        QImage original(png);
        QVERIFY(inBrowser(window, [&](TPrzegladarka &b) {
            b.pokazPlik(png);
            QVERIFY(vtest::choose(b.O2));  // left to right
            QVERIFY(vtest::choose(b.Z1));
        }));
        const QImage saved(png);
        QCOMPARE(saved.pixelColor(0, 0).rgb(), original.pixelColor(2, 0).rgb());
        QCOMPARE(tools::wczytajPlikRysunku(png).format, FormatRysunku::PNG);
    }

    // A name without a picture suffix is refused and nothing is written; a write that fails is
    // told and leaves no file; the picture stays on show.
    void refusedAndFailedSaves()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.resize(1000, 700);
        QVERIFY(vtest::showStarted(window));
        const QString png = picture(env, "a.png", 3, 2);
        env.write("plik", "zwykły plik");
        const QString bak = env.file("x.jpeg.bak");
        const QString below = env.file("plik/x.png");
        dialogs->saveResults << bak << below;
        QVERIFY(inBrowser(window, [&](TPrzegladarka &b) {
            b.pokazPlik(png);
            QVERIFY(vtest::choose(b.Z2));
            QCOMPARE(dialogs->calls.last().kind, QString("message"));
            QCOMPARE(dialogs->calls.last().text, window.Komunikat(shell::SlotTylkoRysunki));
            QCOMPARE(dialogs->calls.last().caption, window.Komunikat(shell::SlotUwaga));
            QVERIFY(vtest::choose(b.Z2));
            QCOMPARE(dialogs->calls.last().kind, QString("message"));
            QVERIFY(dialogs->calls.last().text.startsWith(window.Komunikat(shell::SlotBladZapisu)));
            QVERIFY(dialogs->calls.last().text.contains(below));
            QCOMPARE(b.BiezacyPlik, png);
            QVERIFY(b.Z1->isEnabled());
        }));
        QVERIFY(!QFileInfo::exists(bak));
        QVERIFY(!QFileInfo::exists(below));
        QCOMPARE(QFileInfo(env.file("plik")).size(), qint64(QByteArray("zwykły plik").size()));
    }

    // A missing file gives slot 2; a damaged one, clicked in the file list, is told and leaves
    // nothing of the last picture to save or insert.
    void missingAndDamagedFiles()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.resize(1000, 700);
        QVERIFY(vtest::showStarted(window));
        vtest::editorWith(window, "x");
        const QString png = picture(env, "obrazy/a.png", 3, 2);
        const QString bad = env.write("obrazy/zly.png", "to nie jest rysunek");
        env.write("obrazy/w.wbmp", QByteArray("\0\0\1\1\x80", 5));
        QVERIFY(inBrowser(window, [&](TPrzegladarka &b) {
            b.OtworzPlik(env.file("obrazy/brak.png"));
            QCOMPARE(dialogs->calls.last().text, window.Komunikat(shell::SlotNieIstnieje));
            QCOMPARE(dialogs->calls.last().caption, window.Komunikat(shell::SlotUwaga));
            b.pokazPlik(png);
            QVERIFY(b.SpeedButton1->isEnabled());
            QStringList listed;
            for (int i = 0; i < b.FileList->count(); ++i)
                listed << b.FileList->item(i)->text();
            QCOMPARE(listed, QStringList({"a.png", "zly.png"}));  // the WBMP is not listed
            QCOMPARE(b.FileList->currentItem()->text(), QString("a.png"));
            QVERIFY(clickRow(b.FileList, 1));
            QVERIFY(dialogs->calls.last().text.contains(bad));
            QVERIFY(b.BiezacyPlik.isEmpty());
            QVERIFY(b.Edit1->text().isEmpty());
            QVERIFY(b.Rysunek->obraz().isNull());
            QVERIFY(!b.SpeedButton1->isEnabled());
            QVERIFY(!b.Z1->isEnabled() && !b.O3->isEnabled());
            QVERIFY(clickRow(b.FileList, 0));
            QCOMPARE(b.BiezacyPlik, png);
        }));
        QCOMPARE(dialogs->count("message"), 2);
    }

    // "&WSTAW" puts the img tag into the document, relative to it, in the tag case and with
    // the XHTML suffix, a quote in the name written as &quot;, and closes the browser.
    void insertIntoTheDocument()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        const QString page = env.write("strona/index.htm", "<p>x</p>");
        const QString png = picture(env, "strona/img/a\"b.png", 3, 2);
        TMGlowny window({});
        window.resize(1000, 700);
        QVERIFY(vtest::showStarted(window));
        window.PrzejdzDoDokumentu(page, true);
        window.ustawienia().Konf_ZNC_Wielkie = 1;
        window.SufiksXHTML = QStringLiteral(" /");
        TSynEdit *editor = window.AktualnyEdytor();
        editor->setCaretXY({1, 9});
        bool visible = true;
        QVERIFY(inBrowser(window, [&](TPrzegladarka &b) {
            b.pokazPlik(png);
            QVERIFY(b.SpeedButton1->isEnabled());
            QVERIFY(vtest::click(b.SpeedButton1));
            visible = b.isVisible();
        }));
        QVERIFY(!visible);
        QCOMPARE(editor->text(),
                 QByteArray("<p>x</p><IMG SRC=\"img/a&quot;b.png\" ALT=\"\" WIDTH=\"3\" HEIGHT=\"2\" BORDER=\"0\" />"));
        QVERIFY(window.AktualnyDokument()->Modyfikowany);
    }

    // With a project open, a picture from outside is copied into its picture folder on a yes
    // and linked there.
    void insertCopiesIntoTheProject()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        const QString folder = env.file("p");
        QDir().mkpath(folder + "/public_html/img");
        vtest::writeProject(env, QStringLiteral("p/strona.prj"), folder, {});
        const QString page = env.write("p/public_html/index.htm", "");
        const QString png = picture(env, "gdzies/obraz.png", 5, 4);
        TMGlowny window({});
        window.resize(1000, 700);
        QVERIFY(vtest::showStarted(window));
        window.Wczytaj_plik(folder + "/strona.prj");
        QVERIFY(window.ProjektOtwarty());
        window.PrzejdzDoDokumentu(page, true);
        window.ustawienia().Konf_ZNC_Wielkie = 2;
        dialogs->answers << platform::Answer::Yes;
        QVERIFY(inBrowser(window, [&](TPrzegladarka &b) {
            b.pokazPlik(png);
            QVERIFY(vtest::click(b.SpeedButton1));
        }));
        QVERIFY(QFileInfo::exists(folder + "/public_html/img/obraz.png"));
        QVERIFY2(window.AktualnyEdytor()->text().startsWith("<img src=\"img/obraz.png\" alt=\"\" width=\"5\""),
                 window.AktualnyEdytor()->text().constData());
    }

    // A picture opened as a file shows in the one modeless browser and opens no document; the
    // next picture reuses it; the menu item then runs that browser modally and frees it.
    void picturesOpenedAsFilesGoToTheBrowser()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.resize(1000, 700);
        QVERIFY(vtest::showStarted(window));
        vtest::editorWith(window, "x");
        const int documents = window.IloscDokumentow();
        const QString a = picture(env, "a.png", 3, 2);
        const QString b = picture(env, "b.PNG", 4, 4);
        dialogs->openResults << QStringList{a};
        QVERIFY(vtest::choose(item(window, "OpcOtworz")));
        QCOMPARE(window.IloscDokumentow(), documents);
        QPointer<TPrzegladarka> kept = keptBrowser();
        QVERIFY(kept && kept->isVisible());
        QVERIFY(!kept->isModal());
        QCOMPARE(kept->BiezacyPlik, a);
        QCOMPARE(kept->FileList->currentItem()->text(), QString("a.png"));
        dialogs->openResults << QStringList{b};
        QVERIFY(vtest::choose(item(window, "OpcOtworz")));
        QCOMPARE(keptBrowser(), kept.data());
        QCOMPARE(kept->BiezacyPlik, b);
        QCOMPARE(window.IloscDokumentow(), documents);
        QCOMPARE(dialogs->count("message"), 0);

        QVERIFY(inBrowser(window, [&](TPrzegladarka &modal) {
            QCOMPARE(&modal, kept.data());
            QCOMPARE(modal.BiezacyPlik, b);
        }));
        QVERIFY(!kept);
        QVERIFY(!keptBrowser());
        // The next picture makes a new one, which frees itself when closed.
        QVERIFY(window.OtworzDokument(a) == TMGlowny::Otwarcie::Przejety);
        kept = keptBrowser();
        QVERIFY(kept && kept->isVisible());
        vtest::pressKey(kept->FileList, Qt::Key_Escape);
        QTRY_VERIFY(!kept);
    }

    // "Zablokuj wielkość" keeps the window's size; without it the window fits the picture.
    // The three choices are kept in the machine scope for the next browser.
    void sizeLockAndKeptChoices()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.resize(1000, 700);
        QVERIFY(vtest::showStarted(window));
        const QString small = picture(env, "small.png", 10, 10);
        const QString large = picture(env, "large.png", 500, 400);
        QVERIFY(window.OtworzDokument(small) == TMGlowny::Otwarcie::Przejety);
        QPointer<TPrzegladarka> b = keptBrowser();
        QVERIFY(b);
        QVERIFY(b->CheckBox1->isChecked() && !b->CheckBox2->isChecked() && b->CheckBox3->isChecked());
        const QSize first = b->size();
        b->pokazPlik(large);
        QCOMPARE(b->size(), first);
        QVERIFY(vtest::click(b->CheckBox3));
        b->pokazPlik(large);
        QTRY_COMPARE(b->size(), QSize(660, 450));
        QVERIFY(vtest::click(b->CheckBox2));  // scaling also keeps the size
        b->pokazPlik(small);
        QCOMPARE(b->size(), QSize(660, 450));
        QVERIFY(b->Rysunek->skalowanie());
        QVERIFY(vtest::click(b->CheckBox1));
        QVERIFY(!b->Rysunek->srodek());
        b->close();
        QTRY_VERIFY(!b);

        platform::Registry machine(platform::RegRoot::LocalMachine);
        QVERIFY(machine.openKeyReadOnly(TPrzegladarka::kluczRejestru()));
        QCOMPARE(machine.readBool("Srodek"), false);
        QCOMPARE(machine.readBool("Skaluj"), true);
        QCOMPARE(machine.readBool("Blokuj"), false);
        QVERIFY(inBrowser(window, [&](TPrzegladarka &next) {
            QVERIFY(!next.CheckBox1->isChecked() && next.CheckBox2->isChecked() && !next.CheckBox3->isChecked());
            QVERIFY(next.Rysunek->skalowanie() && !next.Rysunek->srodek());
        }));
    }

    // In English, with flat icons set: the window's own section, a flat "&WSTAW", and an entry
    // for every component that shows a caption.
    void englishAndFlat()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        QVERIFY(shell::zapiszJezyk(platform::RegRoot::CurrentUser, QStringLiteral("Data\\English.lng")));
        TMGlowny window({QStringLiteral("vornik")});
        window.resize(1000, 700);
        QVERIFY(vtest::showStarted(window));
        window.ustawienia().Konf_PlaskieIkony = true;
        vtest::editorWith(window, "x");
        QList<QByteArray> lines;
        QVERIFY(platform::readLines(platform::readPath(QStringLiteral("Data\\English.lng")), lines, 1 << 24));
        QSet<QString> names;
        for (const shell::TElement &entry : shell::czytajSekcje(lines, QStringLiteral("przegladarka")))
            names.insert(entry.Nazwa);
        QVERIFY(inBrowser(window, [&](TPrzegladarka &b) {
            QCOMPARE(b.windowTitle(), QString("Picture browser"));
            QCOMPARE(b.SpeedButton1->text(), QString("&INSERT"));
            QCOMPARE(b.O3->text(), QString("Rotate"));
            QVERIFY(b.SpeedButton1->isFlat());
            QStringList missing;
            for (const QObject *component : shell::skladnikiOkna(&b))
                if (!component->objectName().isEmpty() && !shell::podpisSkladnika(component).isEmpty()
                    && !names.contains(component->objectName().toLower()))
                    missing << component->objectName();
            QCOMPARE(missing, QStringList());
            vtest::pressKey(b.WyborKatalogow, Qt::Key_Escape);
            QVERIFY(!b.isVisible());
        }));
    }
};

VORNIK_TEST_MAIN(TestPictureBrowser)
#include "tst_picture_browser.moc"
