// Projects through the real main window and its items, with scripted dialogs and real files:
// both kinds of new project, the cancelled choices, adding files, closing, the ".prj" opened
// from the recent files, the open dialog and a drop, a file that does not read whole, a moved
// project, the end on SIGTERM, the project window, and each place that uses the open project.
#include "app/main_window/tmglowny.h"
#include "authoring/picture_dialog/twstawrysunek.h"
#include "authoring/window_commands/window_registry.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/system/program_folder.h"
#include "platform/system/write_signals.h"
#include "platform/text/text_lines.h"
#include "shell/documents/document_list.h"
#include "shell/documents/tedytor.h"
#include "shell/language/component_roles.h"
#include "shell/language/language_file.h"
#include "shell/language/language_loader.h"
#include "shell/language/message_slots.h"
#include "shell/language/own_messages.h"
#include "shell/opening/opening_controller.h"
#include "support/dialog_item.h"
#include "support/main_window_item.h"
#include "support/modal_dialog.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"
#include "support/user_input_check.h"
#include "support/written_project.h"
#include "tools/projects/new_project_folders.h"
#include "tools/projects/project_file.h"
#include "tools/projects/project_notes.h"
#include "tools/projects/projects_controller.h"
#include "tools/projects/tmprojekt.h"
#include "tools/projects/tnowyprojekt.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

#include <cerrno>
#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

using platform::Answer;

// The scripted dialogs, keeping each open dialog's request too.
class Dialogs : public platform::ScriptedDialogs {
public:
    QList<platform::FileDialogRequest> openRequests;
    bool realFolderChooser = false;  // the folder dialog is Qt's own, driven by the test
    QStringList openFiles(QWidget *parent, platform::FileDialogRequest &request) override
    {
        openRequests.append(request);
        return ScriptedDialogs::openFiles(parent, request);
    }
    QString folder(QWidget *parent, const QString &caption, const QString &start) override
    {
        if (!realFolderChooser)
            return ScriptedDialogs::folder(parent, caption, start);
        calls.append({QStringLiteral("folder"), caption, start});
        return platform::QtDialogs().folder(parent, caption, start);
    }
};
using DialogsPtr = std::shared_ptr<Dialogs>;

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QAction *item(TMGlowny &w, const char *name)
{
    auto *a = w.findChild<QAction *>(QLatin1String(name));
    if (!a)
        qWarning("no item %s", name);
    return a;
}

// Chooses the main window's item where a user finds it.
bool press(TMGlowny &w, const char *name) { return vtest::chooseInWindow(w, item(w, name)); }

// Chooses action from the list's own menu, opened by a right click on row.
bool chooseForRow(QTreeWidget *list, QTreeWidgetItem *row, QAction *action)
{
    bool chosen = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        watch.stop();
        chosen = vtest::chooseFrom(menu, action);
        if (menu->isVisible())
            menu->close();
    });
    watch.start();
    QWidget *window = list->window();
    const QPoint at = list->viewport()->mapTo(window, list->visualItemRect(row).center());
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, at);
    return chosen;
}

// Presses "Nowy projekt": the kind picked in its window with OK, then the folder, the three
// boxes and the wizard question from the script.
void pressNewProject(TMGlowny &w, const DialogsPtr &d, bool templates, const QString &folder, const QString &name,
                     Answer wizard = Answer::No, const QString &author = QStringLiteral("Jan Autor"))
{
    if (!folder.isEmpty())
        d->folderResults << folder;
    d->inputs << name << author << QStringLiteral("jan@example.org");
    d->answers << wizard;
    const vtest::OnDialog<tools::TMNowyProjekt> kind([templates](tools::TMNowyProjekt *okno) {
        QVERIFY(vtest::click(templates ? okno->W2 : okno->W1));
        QVERIFY(vtest::click(okno->BitBtn2));
    });
    QVERIFY(press(w, "PR1"));
    QVERIFY(kind.shown());
}

// "Generuj HTML" pressed while no file may grow past 4 KB (as a full disk would stop it).
bool generateUnderFileSizeLimit(TMGlowny &window)
{
    platform::ignoreWriteSignals();
    rlimit before{};
    if (::getrlimit(RLIMIT_FSIZE, &before) != 0)
        return false;
    const rlimit limit{4096, before.rlim_max};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return false;
    const bool pressed = press(window, "PR6");
    return ::setrlimit(RLIMIT_FSIZE, &before) == 0 && pressed;
}

using vtest::writeProject;

void drop(QWidget *target, const QStringList &files)
{
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString &f : files)
        urls << QUrl::fromLocalFile(f);
    mime.setUrls(urls);
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent event(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

QStringList paths(const tools::TProjekt &p)
{
    QStringList out;
    for (const tools::TPNazwaPliku &f : p.Pliki)
        out << f.Sciezka;
    return out;
}

// The wizard of command 3012 as a window that makes the new page and closes at once.
QWidget *wizardStub(const authoring::WywolanieOkna &w)
{
    MGlowny->TrybNowego() = shell::TrybNowyBezPytania;
    MGlowny->NazwaNowego() = MGlowny->Komunikat(shell::SlotBezNazwy);
    MGlowny->OpcNowyExecute();
    MGlowny->AktualnyEdytor()->loadText("<html><body>start</body></html>");
    auto *okno = new QDialog(w.wlasciciel);
    QTimer::singleShot(0, okno, &QDialog::accept);
    return okno;
}

// The component names of a section of the shipped English file, lower-cased.
QSet<QString> englishSection(const QString &section)
{
    QList<QByteArray> lines;
    platform::readLines(platform::readPath(QStringLiteral("Data\\English.lng")), lines, 1 << 24);
    QSet<QString> names;
    for (const shell::TElement &entry : shell::czytajSekcje(lines, section))
        names.insert(entry.Nazwa);
    return names;
}

// Every named component with a caption that the section leaves out (fields hold values).
QStringList untranslated(QWidget *window)
{
    const QSet<QString> names = englishSection(window->objectName().toLower());
    QStringList missing;
    if (!names.contains(window->objectName().toLower()))
        missing << window->objectName();
    for (const QObject *c : shell::skladnikiOkna(window))
        if (!c->objectName().isEmpty() && shell::kodKlasy(c) != u'E' && !shell::podpisSkladnika(c).isEmpty()
            && !names.contains(c->objectName().toLower()))
            missing << c->objectName();
    return missing;
}

}  // namespace

class TestMainWindowProjects : public QObject {
    Q_OBJECT
private:
    DialogsPtr m_dialogs;
    const DialogsPtr &dialogs() const { return m_dialogs; }

private slots:
    void init()
    {
        m_dialogs = std::make_shared<Dialogs>();
        platform::setDialogs(m_dialogs);
    }
    void cleanup()
    {
        platform::setDialogs(nullptr);
        m_dialogs.reset();
    }

    void newSimpleProjectThenClose()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        tools::ProjectsController &p = window.projekty();
        QVERIFY(!item(window, "PR2")->isEnabled() && !item(window, "PR3")->isEnabled());
        QVERIFY(!item(window, "ZAMPRJ2")->isEnabled() && !item(window, "ZAMPRJ")->isVisible());
        const QString folder = env.file("Strona");
        QDir().mkpath(folder);
        pressNewProject(window, dialogs(), false, folder, QStringLiteral("Moja strona!"));
        QCOMPARE(dialogs()->calls.value(0).kind, QString("folder"));
        QCOMPARE(dialogs()->calls.value(0).text, platform::writePath(QStringLiteral("Projects")));
        QCOMPARE(dialogs()->calls.value(1).text, window.Komunikat(shell::SlotPodajNazwe));
        QVERIFY(window.ProjektOtwarty());
        QCOMPARE(p.Projekt.Nazwa, QString("Moja strona!"));
        QCOMPARE(p.Projekt.Autor, QString("Jan Autor"));
        QCOMPARE(p.Projekt.Email, QString("jan@example.org"));
        QCOMPARE(p.Projekt.Typ, 1);
        QCOMPARE(p.Projekt.KatalogStron, folder + "/public_html");
        QVERIFY(QFileInfo(folder + "/public_html/zip").isDir());
        QVERIFY(!p.Projekt.DataUtworzenia.isEmpty());
        QCOMPARE(window.windowTitle(), QString("Vornik v5.0 [Moja strona!]"));
        QCOMPARE(dialogs()->calls.last().text, window.Komunikat(shell::SlotProjektUtworzony));
        QVERIFY(item(window, "PR2")->isEnabled() && item(window, "PR3")->isEnabled());
        QVERIFY(item(window, "ZAMPRJ")->isVisible() && !item(window, "PR6")->isEnabled());

        // Closing saves it under its sanitised name and clears the whole record.
        QVERIFY(press(window, "ZAMPRJ"));
        const QString prj = folder + "/Moja_strona_.prj";
        QVERIFY(QFileInfo::exists(prj));
        QCOMPARE(platform::splitLines(readAll(prj)).value(0), QByteArray("Moja strona!"));
        QVERIFY(!window.ProjektOtwarty());
        QVERIFY(p.Projekt.KatalogStron.isEmpty() && p.Projekt.Katalog.isEmpty());
        QCOMPARE(window.windowTitle(), QString("Vornik v5.0"));
        QVERIFY(!item(window, "PR2")->isEnabled() && !item(window, "ZAMPRJ")->isVisible());
    }

    // A template site with the wizard: its page is saved as the project's index.html and listed.
    void newTemplateProjectSavesTheWizardsPage()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        const authoring::FabrykaOkna before = authoring::zarejestrujOkno(3012, &wizardStub);
        const QString folder = env.file("Szablony");
        QDir().mkpath(folder);
        // The wizard goes on to the META dialog; cancelling it ends the wizard, and the confirmed
        // page is the project's all the same.
        QStringList sekcje;
        QTimer zamykanie;
        connect(&zamykanie, &QTimer::timeout, [&sekcje] {
            auto *okno = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            const QString klasa = okno ? QString::fromLatin1(okno->metaObject()->className()) : QString();
            if (klasa.endsWith(QLatin1String("TSekcjaMETA")) || klasa.endsWith(QLatin1String("TSekcjaBODY"))) {
                sekcje << klasa.section(QLatin1String("::"), -1);
                okno->reject();
            }
        });
        zamykanie.start(10);
        pressNewProject(window, dialogs(), true, folder, QStringLiteral("Serwis"), Answer::Yes);
        zamykanie.stop();
        authoring::zarejestrujOkno(3012, before);
        QCOMPARE(sekcje, QStringList({"TSekcjaMETA"}));
        const tools::TProjekt &p = window.projekty().Projekt;
        QCOMPARE(p.Typ, 2);
        QCOMPARE(p.KatalogWWW, folder + "/public_html");
        const QString index = folder + "/html/index.html";
        QCOMPARE(readAll(index), QByteArray("<html><body>start</body></html>\r\n"));
        QCOMPARE(paths(p), QStringList{index});
        QCOMPARE(window.AktualnyDokument()->NazwaPliku, index);
        QVERIFY(item(window, "PR6")->isEnabled());
    }

    void cancelledNewProjectLeavesTheOpenOne()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        const QString folder = env.file("Pierwszy");
        QDir().mkpath(folder);
        pressNewProject(window, dialogs(), false, folder, QStringLiteral("Pierwszy"));
        dialogs()->calls.clear();
        dialogs()->inputs.clear();
        dialogs()->answers.clear();
        // "Anuluj" in the kind window: no folder dialog.
        {
            const vtest::OnDialog<tools::TMNowyProjekt> kind(
                [](tools::TMNowyProjekt *okno) { QVERIFY(vtest::click(okno->BitBtn1)); });
            QVERIFY(press(window, "Nowyprojekt1"));
            QVERIFY(kind.shown());
        }
        QCOMPARE(dialogs()->count("folder"), 0);
        // The folder dialog cancelled: no message, the project as it was, already saved.
        {
            const vtest::OnDialog<tools::TMNowyProjekt> kind(
                [](tools::TMNowyProjekt *okno) { QVERIFY(vtest::click(okno->BitBtn2)); });
            QVERIFY(press(window, "PR1"));
            QVERIFY(kind.shown());
        }
        QCOMPARE(dialogs()->count("folder"), 1);
        QCOMPARE(dialogs()->count("message"), 0);
        QCOMPARE(dialogs()->count("input"), 0);
        QCOMPARE(window.projekty().Projekt.Nazwa, QString("Pierwszy"));
        QVERIFY(QFileInfo::exists(folder + "/Pierwszy.prj"));
    }

    void addingFiles()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        const QString folder = env.file("P");
        QDir().mkpath(folder);
        pressNewProject(window, dialogs(), false, folder, QStringLiteral("P"));
        tools::TProjekt &p = window.projekty().Projekt;
        // An untitled document answered No is not added.
        dialogs()->answers << Answer::No;  // the new document's project question
        QVERIFY(press(window, "OpcNowy"));
        dialogs()->answers << Answer::No;
        QVERIFY(press(window, "PR2"));
        QCOMPARE(dialogs()->calls.last().text, window.Komunikat(shell::SlotZapiszDlaProjektu));
        QCOMPARE(p.IloscPlikow(), 0);
        // Answered Yes: saved through the save dialog, then added.
        const QString saved = folder + "/public_html/nowa.htm";
        dialogs()->answers << Answer::Yes;
        dialogs()->saveResults << saved;
        QVERIFY(press(window, "PR2"));
        QCOMPARE(paths(p), QStringList{saved});
        // The same file in another case of letters is listed once.
        p.Pliki.first().Sciezka = saved.toUpper();
        QVERIFY(press(window, "PR2"));
        QCOMPARE(p.IloscPlikow(), 1);
        // With 200 files listed a 201st is refused.
        p.Pliki.clear();
        for (int i = 0; i < tools::MaksPlikowProjektu; ++i)
            p.Pliki.append({QStringLiteral("/x/%1.htm").arg(i), false, QString()});
        QVERIFY(press(window, "PR2"));
        QCOMPARE(p.IloscPlikow(), 200);
        QVERIFY(!paths(p).contains(saved));
        // A new document answered Yes to the project question joins it once saved.
        p.Pliki.clear();
        const QString other = env.write("P/public_html/inny.htm", "<p>x</p>");
        dialogs()->answers << Answer::Yes;
        window.OtworzDokument(other);
        QCOMPARE(paths(p), QStringList{other});
    }

    void closingWithoutProjectWritesNothing()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        // With no project its close items are out of reach; closing the documents writes none.
        QVERIFY(!item(window, "ZAMPRJ")->isVisible() && !item(window, "ZAMPRJ2")->isEnabled());
        QVERIFY(vtest::choose(window.OpcZamknijWszystkie));
        window.projekty().ZapiszProjekt();
        QCOMPARE(window.windowTitle(), QString("Vornik v5.0"));
        QStringList found;
        for (const QString &root : {env.root(), env.userFolder()})
            for (const QFileInfo &f : QDir(root).entryInfoList({"*.prj"}, QDir::Files))
                found << f.filePath();
        QVERIFY(found.isEmpty());
        QVERIFY(!item(window, "ZAMPRJ2")->isEnabled());
    }

    // From the recent files: no empty document, the flagged files opened, the others not; the
    // project saved where it was read, not in the folder of its line 4.
    void recentProjectOpensItsFlaggedFilesAndSavesWhereRead()
    {
        vtest::TestEnvironment env;
        const QString a = env.write("moved/public_html/a.htm", "<p>a</p>");
        const QString b = env.write("moved/public_html/b.htm", "<p>b</p>");
        const QString old = env.file("old");
        const QString prj = writeProject(env, "moved/m.prj", old, {{a, "true"}, {b, "FALSE"}});
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        window.Rejestruj(prj);
        window.HistoriaUpdate();
        QVERIFY(vtest::choose(window.otwieranie().HIS[0]));
        QVERIFY(window.ProjektOtwarty());
        QCOMPARE(window.windowTitle(), QString("Vornik v5.0 [Wczytany]"));
        QCOMPARE(window.IloscDokumentow(), 1);
        QCOMPARE(window.Dokumenty(0)->NazwaPliku, a);
        QCOMPARE(dialogs()->count("question"), 0);  // opened without the project question
        const QString c = env.write("moved/public_html/c.htm", "<p>c</p>");
        window.OtworzDokument(c);  // the project question: Cancel
        QVERIFY(press(window, "PR2"));
        QVERIFY(press(window, "ZAMPRJ2"));
        QVERIFY(!QFileInfo::exists(old));
        const tools::OdczytProjektu r = tools::czytajPlikProjektu(prj);
        QVERIFY(r.kompletny);
        QCOMPARE(paths(r.projekt), (QStringList{a, b, c}));
    }

    void droppedProjectLeavesNoEmptyDocument()
    {
        vtest::TestEnvironment env;
        const QString a = env.write("d/a.htm", "<p>a</p>");
        const QString prj = writeProject(env, "d/d.prj", env.file("d"), {{a, "FALSE"}});
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        drop(&window, {prj});
        QVERIFY(window.ProjektOtwarty());
        QCOMPARE(window.IloscDokumentow(), 0);
        // The open dialog too.
        QVERIFY(press(window, "ZAMPRJ2"));
        dialogs()->openResults << QStringList{prj};
        QVERIFY(press(window, "OpcOtworz"));
        QVERIFY(window.ProjektOtwarty());
        QCOMPARE(window.IloscDokumentow(), 0);
    }

    // A file that does not read whole (a broken line, or past the most that is read) is
    // reported and never written over, at close or at exit.
    void unreadableProjectIsNeverWrittenOver_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("open");
        QTest::newRow("broken") << QByteArray(
            "Zly\r\nA\r\nE\r\n/k\r\ns\r\no\r\nw\r\now\r\nz\r\nd\r\n1\r\n5\r\n/a.htm\r\nTRUE\r\n")
                                << true;
        QByteArray tooLong = "Dlugi\r\nA\r\nE\r\n/k\r\ns\r\no\r\nw\r\now\r\nz\r\nd\r\n1\r\n0\r\n";
        while (tooLong.size() <= 16 * 1024 * 1024)
            tooLong += QByteArray(1000, 'r') + "\r\n";
        QTest::newRow("past the read limit") << tooLong << false;
    }
    void unreadableProjectIsNeverWrittenOver()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, open);
        vtest::TestEnvironment env;
        const QString prj = env.write("z/zly.prj", bytes);
        {
            TMGlowny window({});
            QVERIFY(vtest::showStarted(window));
            dialogs()->openResults << QStringList{prj};
            QVERIFY(press(window, "PR5"));
            QCOMPARE(dialogs()->openRequests.last().filter, QString("Pliki projektu (*.prj)"));
            QVERIFY(!dialogs()->openRequests.last().multiple);
            QCOMPARE(window.ProjektOtwarty(), open);
            QVERIFY(dialogs()->calls.last().text.startsWith(
                window.Komunikat(shell::SlotProjektNiepelny).section(QLatin1Char('%'), 0, 0)));
            // A project that did not open has nothing to close.
            QCOMPARE(item(window, "ZAMPRJ2")->isEnabled(), open);
            if (open)
                QVERIFY(press(window, "ZAMPRJ2"));
            QVERIFY(readAll(prj) == bytes);
            dialogs()->openResults << QStringList{prj};
            QVERIFY(press(window, "PR5"));
            window.close();
            QVERIFY(window.Zakonczony());
        }
        QVERIFY(readAll(prj) == bytes);
    }

    // Notes past what is read are shown as unreadable, read-only, and never written over.
    void notesTooLongToReadAreNeverWrittenOver()
    {
        vtest::TestEnvironment env;
        const QString a = env.write("n/public_html/a.htm", "<p>a</p>");
        const QString prj = writeProject(env, "n/n.prj", env.file("n"), {{a, "FALSE"}});
        const QByteArray notes = "moje notatki\r\n" + QByteArray(5 * 1024 * 1024, 'n');
        const QString kom = env.write("n/Wczytany.kom", notes);
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        window.Wczytaj_plik(prj);
        QVERIFY(press(window, "PR3"));
        tools::TMProjekt *okno = window.projekty().MProjekt;
        QVERIFY(okno && okno->isVisible());
        QVERIFY(okno->Notatki->toPlainText().isEmpty());
        QVERIFY(okno->Notatki->isReadOnly());
        QVERIFY(okno->Notatki->placeholderText().contains(kom));
        // A row change and OK leave the file alone.
        QTest::mouseClick(okno->Lista->viewport(), Qt::LeftButton, {},
                          okno->Lista->visualItemRect(okno->Lista->topLevelItem(0)).center());
        QVERIFY(!okno->Notatki->isReadOnly());  // the file's own notes can be read
        QVERIFY(vtest::click(okno->SpeedButton3));
        QTRY_VERIFY(!window.projekty().MProjekt);
        QCOMPARE(readAll(kom), notes);
    }

    void sigtermWritesTheProject()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        const QString folder = env.file("Sygnal");
        QDir().mkpath(folder);
        pressNewProject(window, dialogs(), false, folder, QStringLiteral("Sygnal"));
        QVERIFY(QFile::remove(folder + "/Sygnal.prj"));  // written at creation
        std::raise(SIGTERM);
        QTRY_VERIFY(window.Zakonczony());
        QVERIFY(tools::czytajPlikProjektu(folder + "/Sygnal.prj").kompletny);
    }

    // Each place that waits for a project uses it.
    void placesThatUseTheProject()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        const QString folder = env.file("W");
        QDir().mkpath(folder);
        pressNewProject(window, dialogs(), false, folder, QStringLiteral("Tytul projektu"));
        const tools::TProjekt &p = window.projekty().Projekt;
        dialogs()->calls.clear();

        // A template takes the project's name and author and is saved into the project: the save
        // dialog starts in the page folder.
        dialogs()->answers << Answer::No;  // the project question of the new document
        QVERIFY(press(window, "NowySzablon1"));
        const QByteArray text = window.AktualnyEdytor()->text();
        QVERIFY(text.contains("Tytul projektu"));
        QVERIFY(text.contains("Jan Autor"));
        QCOMPARE(dialogs()->saveRequests.last().folder, p.KatalogStron);
        // The open dialog starts there too.
        QVERIFY(press(window, "OpcOtworz"));
        QCOMPARE(dialogs()->openRequests.last().folder, p.KatalogStron);

        // PR22 shows for a saved document the project does not list.
        const QString page = env.write("W/strona.htm", "<p>s</p>");
        dialogs()->answers << Answer::No;
        window.OtworzDokument(page);
        // Whether the editor's menu, opened by a right click at the caret, shows PR22.
        const auto offered = [&window] {
            TSynEdit *editor = window.AktualnyEdytor();
            const QPoint caret = editor->viewport()->mapTo(editor, editor->caretPixelPos() + QPoint(1, 2));
            if (!vtest::rightClickOpens(editor, window.PopupEkran, caret))
                return false;
            const bool shown = item(window, "PR22")->isVisible();
            window.PopupEkran->close();
            return shown;
        };
        QVERIFY(offered());
        QVERIFY(press(window, "PR22"));
        QVERIFY(!offered());
        QVERIFY(press(window, "OpcNowy"));  // the project question: Cancel
        QVERIFY(!offered());
        QVERIFY(press(window, "OpcZamknij"));

        // A binary file: copied into the project folder and linked.
        QVERIFY(vtest::chooseDocument(window, window.OtwarteDokumenty().indexOf(page)));
        const QString zip = env.write("gdzies/dane.zip", "PK\x03\x04");
        dialogs()->answers << Answer::Yes;
        dialogs()->openResults << QStringList{zip};
        QVERIFY(press(window, "OpcOtworz"));
        QCOMPARE(readAll(folder + "/dane.zip"), readAll(zip));
        QVERIFY(window.AktualnyEdytor()->text().startsWith("<A HREF=\"dane.zip\">dane.zip</A>\r\n"));
        // Once more: the copy there is replaced only after a yes.
        dialogs()->answers << Answer::Yes << Answer::No;
        dialogs()->openResults << QStringList{zip};
        QVERIFY(press(window, "OpcOtworz"));
        QVERIFY(dialogs()->calls.last().text.endsWith(window.Komunikat(shell::SlotNadpisac)));
        QVERIFY(!window.AktualnyEdytor()->text().startsWith("<A HREF=\"dane.zip\">dane.zip</A>\r\n<A"));
        // A copy that fails is told, and no link is made.
        QDir().mkpath(folder + "/zajete.zip/w");
        const QString blocked = env.write("gdzies/zajete.zip", "PK\x03\x04");
        dialogs()->answers << Answer::Yes << Answer::Yes;
        dialogs()->openResults << QStringList{blocked};
        const QByteArray before = window.AktualnyEdytor()->text();
        QVERIFY(press(window, "OpcOtworz"));
        QCOMPARE(dialogs()->calls.last().kind, QString("message"));
        QVERIFY(dialogs()->calls.last().text.contains(blocked));
        QCOMPARE(window.AktualnyEdytor()->text(), before);

        // The picture dialog starts in the picture folder and offers the copy.
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString png = env.file("gdzies/obraz.png");
        QVERIFY(image.save(png, "PNG"));
        dialogs()->openResults << QStringList{png};
        dialogs()->answers << Answer::Yes;
        QString start;
        vtest::wOknie<TWstawRysunek>(window, "MPol3022", [&](TWstawRysunek *okno) {
            QVERIFY(vtest::click(okno->SpeedButton4));
            start = dialogs()->openRequests.last().folder;
        });
        QCOMPARE(start, p.KatalogObrazkow);
        QVERIFY(QFileInfo::exists(p.KatalogObrazkow + "/obraz.png"));
    }

    // "Nowy projekt" through Qt's own folder chooser: a new empty folder typed in it gets the
    // project's folders and its file at once, and nothing goes anywhere else.
    void newProjectLandsInTheFolderChosenInTheRealChooser()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        dialogs()->realFolderChooser = true;
        const QString start = platform::writePath(QStringLiteral("Projects"));
        QDir().mkpath(start + "/Nowy serwis");
        // The name typed into the chooser's field, then its accept button pressed; a chooser
        // that refuses it, or stays, is closed and the test fails.
        int step = 0;
        int ticks = 0;
        bool refused = false;
        QTimer chooser;
        connect(&chooser, &QTimer::timeout, [&step, &ticks, &refused] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                refused = true;
                box->reject();
                return;
            }
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (dialog && (refused || ++ticks > 200)) {
                dialog->reject();
                return;
            }
            auto *name = dialog ? dialog->findChild<QLineEdit *>("fileNameEdit") : nullptr;
            auto *buttons = dialog ? dialog->findChild<QDialogButtonBox *>("buttonBox") : nullptr;
            if (!name || !buttons || !name->isVisible())
                return;
            if (step++ == 0) {
                dialog->activateWindow();
                name->setFocus();
                if (QApplication::focusWidget() != name) {
                    step = 0;  // not yet: the next tick
                    return;
                }
                vtest::typeKeys(name, "Nowy serwis");
                // The name's completion list closes as a user closes it.
                if (QApplication::activePopupWidget())
                    vtest::pressWhereKeysGo(Qt::Key_Escape);
                return;
            }
            QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);
        });
        chooser.start(20);
        pressNewProject(window, dialogs(), true, QString(), QStringLiteral("Serwis"));
        chooser.stop();
        QVERIFY(!refused && step >= 2);
        const QString folder = start + "/Nowy serwis";
        const tools::TProjekt &p = window.projekty().Projekt;
        QCOMPARE(p.Katalog, folder);
        for (const char *sub : {"html/img", "html/zip", "public_html/img"})
            QVERIFY2(QFileInfo(folder + "/" + sub).isDir(), sub);
        QVERIFY(tools::czytajPlikProjektu(folder + "/Serwis.prj").kompletny);
        QCOMPARE(dialogs()->calls.last().text, window.Komunikat(shell::SlotProjektUtworzony));
        QVERIFY(press(window, "PR3"));
        QCOMPARE(window.projekty().MProjekt->Edit1->text(), folder);
        window.projekty().MProjekt->close();
    }

    // What the chooser answers decides the folder: a relative answer leads from the folder it
    // started in (never from the working folder), the file-system root is refused, and a folder
    // or a project file that cannot be made is told instead of the success.
    void newProjectFolderAnswers()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        const QString start = platform::writePath(QStringLiteral("Projects"));
        const QString saved = QDir::currentPath();
        QDir().mkpath(env.file("praca"));
        QVERIFY(QDir::setCurrent(env.file("praca")));
        pressNewProject(window, dialogs(), false, QStringLiteral("Wzgledny"), QStringLiteral("Wzgledny"));
        QDir::setCurrent(saved);
        QCOMPARE(window.projekty().Projekt.Katalog, start + "/Wzgledny");
        QVERIFY(QFileInfo(start + "/Wzgledny/public_html/zip").isDir());
        QVERIFY(QFileInfo::exists(start + "/Wzgledny/Wzgledny.prj"));
        QVERIFY(QDir(env.file("praca")).isEmpty());

        const auto reset = [this] {
            dialogs()->calls.clear();
            dialogs()->inputs.clear();
            dialogs()->answers.clear();
        };
        // The root: refused before anything is made or asked; the open project stays.
        reset();
        pressNewProject(window, dialogs(), true, QStringLiteral("/"), QStringLiteral("Korzen"));
        QCOMPARE(dialogs()->count("input"), 0);
        QCOMPARE(dialogs()->calls.last().text, window.Komunikat(shell::SlotProjektWKataloguGlownym));
        QCOMPARE(window.projekty().Projekt.Nazwa, QString("Wzgledny"));

        // A folder below a regular file cannot be made: told with its cause, no project.
        const QString blocker = env.write("plik", "a regular file");
        reset();
        pressNewProject(window, dialogs(), false, blocker + "/Nowy", QStringLiteral("Nowy"));
        QCOMPARE(dialogs()->count("input"), 0);
        QCOMPARE(dialogs()->calls.last().kind, QString("message"));
        QVERIFY2(
            dialogs()->calls.last().text.startsWith(
                window.Komunikat(shell::SlotProjektKatalogNieUtworzony).section("%2", 0, 0).arg(blocker + "/Nowy")),
            qPrintable(dialogs()->calls.last().text));
        QCOMPARE(window.projekty().Projekt.Nazwa, QString("Wzgledny"));

        // The project file cannot be written (a folder holds its name): told, never the success.
        const QString folder = env.file("Zajety");
        QDir().mkpath(folder + "/Zajety.prj");
        reset();
        pressNewProject(window, dialogs(), false, folder, QStringLiteral("Zajety"));
        QCOMPARE(window.projekty().Projekt.Katalog, folder);
        QCOMPARE(dialogs()->count("message"), 1);
        QVERIFY(dialogs()->calls.last().text.startsWith(
            window.Komunikat(shell::SlotProjektNieZapisany).arg(folder + "/Zajety.prj", QString())));
    }

    // Relative entries lead from the project file's folder, not from the working folder.
    void relativeEntriesLeadFromTheProjectFile()
    {
        vtest::TestEnvironment env;
        const QString right = env.write("strona/inne/a.htm", "<p>beside the project</p>");
        env.write("praca/inne/a.htm", "<p>beside the working folder</p>");
        const QString prj = writeProject(env, "strona/p/p.prj", env.file("strona/p"), {{"../inne/a.htm", "TRUE"}});
        QDir().mkpath(env.file("praca/p"));
        const QString saved = QDir::currentPath();
        QVERIFY(QDir::setCurrent(env.file("praca/p")));
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        dialogs()->openResults << QStringList{prj};
        QVERIFY(press(window, "PR5"));
        QDir::setCurrent(saved);
        QCOMPARE(window.IloscDokumentow(), 1);
        QCOMPARE(window.Dokumenty(0)->NazwaPliku, right);
        // The project window finds it there too, and the entry is written back as it was.
        QVERIFY(press(window, "PR3"));
        tools::TMProjekt *okno = window.projekty().MProjekt;
        QVERIFY(!okno->Lista->topLevelItem(0)->text(3).isEmpty());
        okno->close();
        QVERIFY(press(window, "PR2"));  // the open document is that entry: not added again
        QCOMPARE(window.projekty().Projekt.IloscPlikow(), 1);
        QVERIFY(press(window, "ZAMPRJ2"));
        QCOMPARE(paths(tools::czytajPlikProjektu(prj).projekt), QStringList{"../inne/a.htm"});
    }

    // A file listing more than 200 entries: the first 200 are used, the user is told, and the
    // others are written back after them.
    void entriesPastTwoHundredAreKept()
    {
        vtest::TestEnvironment env;
        QList<QPair<QString, QByteArray>> files;
        for (int i = 0; i < 205; ++i)
            files.append({QStringLiteral("/strony/%1.htm").arg(i), "FALSE"});
        const QString prj = writeProject(env, "duzy/d.prj", env.file("duzy"), files);
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        dialogs()->openResults << QStringList{prj};
        QVERIFY(press(window, "PR5"));
        QCOMPARE(window.projekty().Projekt.IloscPlikow(), 200);
        QCOMPARE(dialogs()->count("message"), 1);
        QCOMPARE(dialogs()->calls.last().text, window.Komunikat(shell::SlotProjektPonadLimit).arg(prj).arg(205));
        QVERIFY(press(window, "ZAMPRJ2"));
        const QList<QByteArray> lines = platform::splitLines(readAll(prj));
        QCOMPARE(lines.value(11), QByteArray("205"));
        QCOMPARE(lines.value(12 + 3 * 204), QByteArray("/strony/204.htm"));
        QCOMPARE(lines.size(), 12 + 3 * 205 + 1);
    }

    // The project window opens centred over the main window, not at 0,0 over its menus.
    void projectWindowOpensOverTheMainWindow()
    {
        vtest::TestEnvironment env;
        const QString prj = writeProject(env, "m/m.prj", env.file("m"), {});
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setGeometry(100, 50, 600, 500);
        window.Wczytaj_plik(prj);
        QVERIFY(press(window, "PR3"));
        tools::TMProjekt *okno = window.projekty().MProjekt;
        QVERIFY(okno && okno->isVisible());
        QVERIFY(okno->pos() != QPoint(0, 0));
        const QPoint offset = okno->frameGeometry().center() - window.frameGeometry().center();
        // A few pixels for the frame the window gets once shown.
        QVERIFY2(offset.manhattanLength() <= 8, qPrintable(QString("%1,%2").arg(offset.x()).arg(offset.y())));
        okno->close();
    }

    // "Generuj HTML" says what it wrote, or why nothing: a page folder without pages (the pages
    // having been added from elsewhere) writes nothing and says so.
    void generationWithoutPagesSaysSo()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        const QString folder = env.file("Pusty");
        QDir().mkpath(folder);
        pressNewProject(window, dialogs(), true, folder, QStringLiteral("Pusty"));
        const QString elsewhere = env.write("gdzie indziej/a.htm", "<p>#TITLE#</p>");
        QVERIFY(press(window, "PR3"));
        dialogs()->openResults << QStringList{elsewhere};
        QVERIFY(vtest::click(window.projekty().MProjekt->SpeedButton1));
        window.projekty().MProjekt->close();
        dialogs()->calls.clear();
        QVERIFY(press(window, "PR6"));
        QCOMPARE(dialogs()->count("message"), 1);
        QCOMPARE(dialogs()->calls.last().text,
                 window.Komunikat(shell::SlotBrakStronDoGenerowania).arg(folder + "/html"));
        QVERIFY(QDir(folder + "/public_html").entryList(QDir::Files).isEmpty());
    }

    // A Polish author typed at "Nowy projekt" goes into each generated page in that page's own
    // code page: UTF-8 letters in a UTF-8 page, Windows-1250 ones in a Windows-1250 page.
    void generatedPagesKeepTheirCodePage()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        const QString folder = env.file("Kod");
        QDir().mkpath(folder);
        const QString author = QStringLiteral("\u0141ukasz \u017B\u00F3\u0142w");  // Łukasz Żółw
        pressNewProject(window, dialogs(), true, folder, QStringLiteral("Kod"), Answer::No, author);
        env.write("Kod/html/utf8.htm", "<p>za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 #AUTHOR#</p>\n");
        env.write("Kod/html/cp.htm", "<p>\xB9\xE6 #AUTHOR#</p>\n");  // ąć in Windows-1250
        dialogs()->calls.clear();
        QVERIFY(press(window, "PR6"));
        QCOMPARE(dialogs()->count("message"), 1);
        const QByteArray utf8 = readAll(folder + "/public_html/utf8.htm");
        QVERIFY2(utf8.contains(" " + author.toUtf8() + "</p>"), utf8.constData());
        QVERIFY(QString::fromUtf8(utf8).toUtf8() == utf8);
        QVERIFY(readAll(folder + "/public_html/cp.htm").contains("\xB9\xE6 \xA3ukasz \xAF\xF3\xB3w</p>"));
    }

    // A page that meets the file-size limit (as a full disk would stop it) is reported with
    // the system's cause, not as an unknown error.
    void generationNamesTheCauseOfAFailedWrite()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        const QString folder = env.file("Limit");
        QDir().mkpath(folder);
        pressNewProject(window, dialogs(), true, folder, QStringLiteral("Limit"));
        env.write("Limit/html/duza.htm", QByteArray(64 * 1024, 'x') + "#AUTHOR#\n");
        QStringList reported;
        platform::setErrorHook([&reported](const QString &message) { reported << message; });
        QVERIFY(generateUnderFileSizeLimit(window));
        platform::setErrorHook(nullptr);
        QCOMPARE(reported.size(), 1);
        const QString page = folder + "/public_html/duza.htm";
        QCOMPARE(reported.first(), window.Komunikat(shell::SlotGenerowanieZapis).arg(page, qt_error_string(EFBIG)));
        QVERIFY(!QFileInfo::exists(page));
    }

    // A picture that meets the file-size limit is named with the system's cause.
    void generationNamesTheCauseOfAFailedCopy()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        const QString folder = env.file("Obrazy");
        QDir().mkpath(folder);
        pressNewProject(window, dialogs(), true, folder, QStringLiteral("Obrazy"));
        env.write("Obrazy/html/img/duzy.gif", "GIF89a" + QByteArray(64 * 1024, 'x'));
        dialogs()->calls.clear();
        QVERIFY(generateUnderFileSizeLimit(window));
        QCOMPARE(dialogs()->count("message"), 1);
        const QString copies =
            window.Komunikat(shell::SlotKopieNieudane).arg("duzy.gif (" + qt_error_string(EFBIG) + ")");
        QVERIFY2(dialogs()->calls.last().text.endsWith(copies), qPrintable(dialogs()->calls.last().text));
        QVERIFY(!QFileInfo::exists(folder + "/public_html/img/duzy.gif"));
    }

    void bothWindowsHaveTheirEnglishSections()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        tools::TMNowyProjekt nowy(false, &window);
        QCOMPARE(untranslated(&nowy), QStringList());
        const QString prj = writeProject(env, "e/e.prj", env.file("e"), {});
        window.Wczytaj_plik(prj);
        QVERIFY(press(window, "PR3"));
        QVERIFY(window.projekty().MProjekt);
        QCOMPARE(untranslated(window.projekty().MProjekt), QStringList());
    }

    // "Generuj HTML" of an open template site, from PR6 and from the project window's button:
    // the open page is saved first, every page is written, the pictures copied, and a second run
    // over unchanged sources writes the same bytes.
    void generateHtmlOfATemplateSite()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        tools::ProjectsController &p = window.projekty();
        tools::TProjekt site;
        site.Typ = tools::SerwisSzablonow;
        site.Nazwa = QStringLiteral("Serwis");
        site.Autor = QStringLiteral("Ala");
        tools::utworzKatalogiProjektu(site, env.file("s"));
        p.Projekt = site;
        p.Locale = QLocale::c();
        window.AktualizujMySQL();
        QVERIFY(item(window, "PR6")->isEnabled());
        env.write("s/html/stopka.inc", "<p>#AUTHOR#, #FILENAME#</p>");
        env.write("s/html/index.html", "<h1>#TITLE#</h1>#FILE_stopka.inc#");
        env.write("s/html/o-nas.htm", "x");
        env.write("s/html/TempKopia.htm", "preview copy");
        env.write("s/html/img/logo.gif", "GIF89a");
        QCOMPARE(window.OtworzDokument(env.file("s/html/o-nas.htm")), TMGlowny::Otwarcie::Otwarty);
        window.AktualnyEdytor()->setText("<p>o nas #FILE_stopka.inc#</p>");  // an edit, as a paste is
        dialogs()->calls.clear();

        QVERIFY(press(window, "PR6"));
        QCOMPARE(readAll(env.file("s/html/o-nas.htm")), QByteArray("<p>o nas #FILE_stopka.inc#</p>\r\n"));
        const QByteArray index = readAll(env.file("s/public_html/index.html"));
        QCOMPARE(index, QByteArray("<h1>Serwis</h1><p>Ala, stopka.inc</p>\r\n\r\n"));
        QCOMPARE(readAll(env.file("s/public_html/o-nas.htm")),
                 QByteArray("<p>o nas <p>Ala, stopka.inc</p>\r\n</p>\r\n"));
        QVERIFY(!QFileInfo::exists(env.file("s/public_html/TempKopia.htm")));
        // The preview copy of the open page is no page of the site.
        QCOMPARE(QDir(env.file("s/public_html")).entryList({"VrnTmp*"}), QStringList());
        QVERIFY(!QFileInfo::exists(env.file("s/public_html/stopka.inc")));
        QCOMPARE(readAll(env.file("s/public_html/img/logo.gif")), QByteArray("GIF89a"));
        QCOMPARE(dialogs()->calls.size(), 1);
        QCOMPARE(dialogs()->calls[0].text,
                 window.Komunikat(shell::SlotHTMLWygenerowane) + ".\n"
                     + window.Komunikat(shell::SlotStronyZapisane).arg(2).arg(env.file("s/public_html")));

        QVERIFY(press(window, "PR3"));
        QVERIFY(p.MProjekt && p.MProjekt->SpeedButton2->isEnabled());
        QVERIFY(vtest::click(p.MProjekt->SpeedButton2));
        QCOMPARE(dialogs()->calls.size(), 2);
        QCOMPARE(readAll(env.file("s/public_html/index.html")), index);
        p.MProjekt->close();
        QVERIFY(vtest::choose(window.OpcZamknijWszystkie));
    }

    void projectWindow()
    {
        vtest::TestEnvironment env;
        const QString a = env.write("o/public_html/a.htm", "<p>a</p>");
        const QString b = env.write("o/public_html/b.htm", "<p>b</p>");
        const QString prj = writeProject(env, "o/o.prj", env.file("o"), {{a, "FALSE"}, {b, "FALSE"}});
        env.write("o/Wczytany.kom", "notatki projektu");
        env.write("o/b.htm.kom", "o pliku b");
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        window.Wczytaj_plik(prj);
        QVERIFY(press(window, "PR3"));
        tools::TMProjekt *okno = window.projekty().MProjekt;
        QVERIFY(okno && okno->isVisible());
        QCOMPARE(okno->windowTitle(), window.Komunikat(shell::SlotProjekt) + " Wczytany");
        QCOMPARE(okno->Edit1->text(), env.file("o"));
        QCOMPARE(okno->Lista->topLevelItemCount(), 2);
        QCOMPARE(okno->Lista->topLevelItem(1)->text(1), QString("b.htm"));
        QVERIFY(QRegularExpression("^\\d{4}\\.\\d\\d\\.\\d\\d  \\d\\d:\\d\\d:\\d\\d$")
                    .match(okno->Lista->topLevelItem(0)->text(3))
                    .hasMatch());
        QCOMPARE(okno->Notatki->toPlainText(), QString("notatki projektu"));
        QCOMPARE(okno->Edit2->text(), QString("Ala"));
        // From the first tick on the fields write through.
        QTRY_VERIFY(!okno->Edit2->isReadOnly());
        vtest::typeKeys(okno->Edit2, "!");
        QCOMPARE(window.projekty().Projekt.Autor, QString("Ala!"));
        // A row change saves the notes shown and shows the row's.
        okno->Notatki->setPlainText("nowe notatki");
        okno->Lista->setCurrentItem(okno->Lista->topLevelItem(1));
        QCOMPARE(readAll(env.file("o/Wczytany.kom")), QByteArray("nowe notatki"));
        QCOMPARE(okno->Notatki->toPlainText(), QString("o pliku b"));
        okno->Lista->topLevelItem(1)->setCheckState(0, Qt::Checked);
        QVERIFY(window.projekty().Projekt.Pliki[1].Otwarty);
        // "Otwórz plik" opens the selected file.
        QVERIFY(chooseForRow(okno->Lista, okno->Lista->currentItem(), okno->Otworzplik1));
        QCOMPARE(window.AktualnyDokument()->NazwaPliku, b);
        // "Usuń z projektu" drops the selected row.
        QVERIFY(chooseForRow(okno->Lista, okno->Lista->currentItem(), okno->Usunzprojektu1));
        QCOMPARE(paths(window.projekty().Projekt), QStringList{a});
        // "Dołącz pliki" starts in the page folder and adds what is not listed.
        const QString c = env.write("o/public_html/c.htm", "<p>c</p>");
        dialogs()->openResults << QStringList{c, a.toUpper()};
        QVERIFY(vtest::click(okno->SpeedButton1));
        QCOMPARE(dialogs()->openRequests.last().folder, env.file("o/public_html"));
        QCOMPARE(paths(window.projekty().Projekt), (QStringList{a, c}));
        QCOMPARE(okno->Lista->topLevelItemCount(), 2);
        QVERIFY(!okno->SpeedButton2->isEnabled());  // a simple site
        // OK closes it and saves the notes shown.
        okno->Lista->setCurrentItem(okno->Lista->topLevelItem(0));
        okno->Notatki->setPlainText("o pliku a");
        QVERIFY(vtest::click(okno->SpeedButton3));
        QTRY_VERIFY(!window.projekty().MProjekt);
        QCOMPARE(readAll(env.file("o/a.htm.kom")), QByteArray("o pliku a"));
    }
};

VORNIK_TEST_MAIN(TestMainWindowProjects)
#include "tst_main_window_projects.moc"
