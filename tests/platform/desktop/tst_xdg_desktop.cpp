// The XDG backend in a home of its own: the autostart entry, the Exec line's quoting run for
// real, associations per MIME type with the previous default kept and put back, and what
// other programs (desktop-file-validate, xdg-mime, a second process's MIME database) read.
#include "platform/desktop/association_groups.h"
#include "platform/desktop/desktop_entry.h"
#include "platform/desktop/xdg_desktop.h"
#include "platform/services/errors.h"
#include "platform/system/write_signals.h"
#include "platform/text/ini_text.h"
#include "platform/text/text_lines.h"
#include "support/desktop_home.h"
#include "support/test_environment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <sys/resource.h>

using namespace platform::desktop;

namespace {

// A file that cannot be opened reads as empty, so ini(), defaultOf() and backupOf() treat a
// missing file as one without keys. Tests that care about the difference check for the file
// itself.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes the parent folders first, since a new home may not have them. The file is closed on
// return, so the bytes are on disk before the code under test reads them.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A copy parsed at the time of the call. Changing it does not touch the file until its lines are
// written back with writeLines(), and later changes to the file need a new call.
platform::IniText ini(const QString &path) { return platform::IniText(platform::splitLines(fileBytes(path))); }

// The default as the file's text has it, which may be a list such as "a.desktop;b.desktop;". No
// value means that the key is absent, which is not the same as an empty value.
std::optional<QByteArray> defaultOf(const QString &type)
{
    return ini(XdgDesktop::mimeappsFile()).value("Default Applications", type.toUtf8());
}

// The default that associate() put aside for the type. It is kept in a file of the backend's own,
// so mimeapps.list holds no trace of it.
std::optional<QByteArray> backupOf(const QString &type)
{
    return ini(XdgDesktop::backupFile()).value("Previous Defaults", type.toUtf8());
}

// desktop-file-validate's verdict: empty when the file passes.
QString validated(const QString &path)
{
    QProcess p;
    p.start("desktop-file-validate", {path});
    p.waitForFinished();
    // Both output streams are joined so that a failed comparison shows the validator's complaint,
    // whichever stream it used.
    return p.exitCode() == 0 ? QString() : QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

// The final line end is trimmed, so a query with no answer gives an empty string.
QString output(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The arguments of an Exec value as the freedesktop.org desktop-entry format reads them: the string
// escapes first, then the quoting, then "%%".
QStringList execArguments(const QByteArray &raw)
{
    const QString value = QString::fromUtf8(raw);
    QString s;
    // First pass, the string escapes. For a path with a quote in it the file holds a\\"b, which
    // this pass turns into a\"b and the next one into a"b. Doing both in one pass would read the
    // doubled backslashes wrongly.
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash that ends the value has nothing to escape and is kept as it is.
        if (value[i] != u'\\' || i + 1 == value.size()) {
            s += value[i];
            continue;
        }
        const QChar c = value[++i];
        s += c == u's'   ? QChar(u' ')
             : c == u'n' ? QChar(u'\n')
             : c == u't' ? QChar(u'\t')
             : c == u'r' ? QChar(u'\r')
                         : c;
    }
    QStringList arguments;
    QString current;
    bool quoted = false;
    // Set as soon as an argument begins, even by an opening quote. So "" counts as an empty
    // argument, while several blanks in a row add none.
    bool any = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (quoted) {
            // Inside quotes a backslash escapes only a quote, a backquote, a dollar or another
            // backslash. Before any other character it stands for itself.
            if (c == u'\\' && i + 1 < s.size() && QString("\"`$\\").contains(s[i + 1]))
                current += s[++i];
            else if (c == u'"')
                quoted = false;
            else
                current += c;
        } else if (c == u' ') {
            if (any)
                arguments << current;
            current.clear();
            any = false;
        } else {
            any = true;
            if (c == u'"')
                quoted = true;
            else
                current += c;
        }
    }
    // The last argument has no blank after it to close it.
    if (any)
        arguments << current;
    // Done after the splitting, on each whole argument: "100%%" becomes "100%". Field codes such
    // as %f are left as they are.
    for (QString &argument : arguments)
        argument.replace("%%", "%");
    return arguments;
}

// Filled by the log hook. It lives outside the tests because the hook outlasts init(), which
// installs it.
QStringList loggedMessages;

}  // namespace

class TestXdgDesktop : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Tests that expect an association to succeed also compare this list with an empty one, so
        // a failure that is logged and not thrown still shows.
        platform::setLogHook([](const QString &message) { loggedMessages << message; });
    }
    void cleanup()
    {
        // The hook goes first, then the list, so each test and each data row starts with no
        // messages.
        platform::setLogHook(nullptr);
        loggedMessages.clear();
    }

    void autostartIsOn_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("on");
        QTest::newRow("missing") << "missing" << false;
        QTest::newRow("on") << "on" << true;
        QTest::newRow("off") << "off" << false;
        QTest::newRow("another program's path") << "other" << false;
        QTest::newRow("hidden") << "hidden" << false;
        QTest::newRow("on again after off") << "off-on" << true;
    }
    void autostartIsOn()
    {
        QFETCH(QString, state);
        QFETCH(bool, on);
        vtest::TestEnvironment env;
        vtest::DesktopHome home;
        XdgDesktop ours("/opt/Vornik/vornik");
        if (state == "on" || state == "hidden")
            QVERIFY(ours.setAutostart(true));
        // "off-on" passes through this step and the next, so the entry written last has to win
        // over the one before it.
        if (state == "off" || state == "off-on")
            QVERIFY(ours.setAutostart(false));
        if (state == "off-on")
            QVERIFY(ours.setAutostart(true));
        // The autostart file is the same for every copy of the program. An entry that starts
        // another path is there and valid, but is not ours being on.
        if (state == "other")
            QVERIFY(XdgDesktop("/opt/Inny/vornik").setAutostart(true));
        if (state == "hidden") {
            // The entry still starts our program, and Hidden=true alone has to make it read as
            // off.
            platform::IniText entry = ini(XdgDesktop::autostartFile());
            entry.setValue("Desktop Entry", "Hidden", "true");
            QVERIFY(platform::writeLines(XdgDesktop::autostartFile(), entry.lines(), "\n"));
        }
        QCOMPARE(ours.autostartIsOn(), on);
        // Turning autostart off leaves the file in place, so it exists in every state but
        // "missing".
        QCOMPARE(QFile::exists(home.path(".config/autostart/vornik.desktop")), state != "missing");
        if (state == "missing")
            return;
        QCOMPARE(validated(XdgDesktop::autostartFile()), QString());
        // Off keeps an entry that starts the program with "/none", and desktops skip it.
        const platform::IniText entry = ini(XdgDesktop::autostartFile());
        if (state == "off") {
            QCOMPARE(entry.value("Desktop Entry", "Exec"), std::optional<QByteArray>("/opt/Vornik/vornik /none"));
            QCOMPARE(entry.value("Desktop Entry", "Hidden"), std::optional<QByteArray>("true"));
        }
    }

    // The expected text passes through two layers. A single backslash in the path is doubled by
    // the quoting and doubled again by the string escapes, so four stand in the file and eight in
    // the C++ literal. "%" becomes "%%". Blanks, an apostrophe or ";" call for quotes, while
    // Polish letters do not.
    void execLinesQuoteAwkwardPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/usr/bin/vornik"
                               << "/usr/bin/vornik /min";
        QTest::newRow("blank and %") << "/opt/a b/100%/vornik"
                                     << "\"/opt/a b/100%%/vornik\" /min";
        QTest::newRow("quote") << "/opt/a\"b/vornik"
                               << "\"/opt/a\\\\\"b/vornik\" /min";
        QTest::newRow("dollar and backquote") << "/opt/$HOME`x`/vornik"
                                              << "\"/opt/\\\\$HOME\\\\`x\\\\`/vornik\" /min";
        QTest::newRow("backslash") << "/opt/a\\b/vornik"
                                   << "\"/opt/a\\\\\\\\b/vornik\" /min";
        QTest::newRow("apostrophe and ;") << "/opt/it's;x/vornik"
                                          << "\"/opt/it's;x/vornik\" /min";
        QTest::newRow("Polish letters") << "/home/łódź/vornik"
                                        << "/home/łódź/vornik /min";
    }
    void execLinesQuoteAwkwardPaths()
    {
        QFETCH(QString, path);
        QFETCH(QString, exec);
        vtest::TestEnvironment env;
        vtest::DesktopHome home;
        XdgDesktop ours(path);
        QVERIFY(ours.setAutostart(true));
        const std::optional<QByteArray> written = ini(XdgDesktop::autostartFile()).value("Desktop Entry", "Exec");
        QVERIFY(written);
        QCOMPARE(QString::fromUtf8(*written), exec);
        // Two checks that complete each other: the text must be exactly as expected, and a reader
        // following the format must get the original path back from it.
        QCOMPARE(execArguments(*written), QStringList({path, "/min"}));
        QCOMPARE(validated(XdgDesktop::autostartFile()), QString());
        // The path is compared when the entry is read back, so an awkward one must still be
        // recognised as our own.
        QVERIFY(ours.autostartIsOn());
    }

    // The off entry of a copy of the program in a folder with blanks and "%": its Exec line,
    // read as the desktop-entry format says, starts that copy, which ends at once.
    void theOffEntryStartsTheProgramThatEndsAtOnce()
    {
        vtest::TestEnvironment env;
        vtest::DesktopHome home;
        const QString folder = env.root() + "/a b/100%";
        QVERIFY(QDir().mkpath(folder));
        // QFile::copy() keeps the permissions, so the copy can be executed.
        QVERIFY(QFile::copy(vtest::vornikBinary(), folder + "/vornik"));
        QVERIFY(XdgDesktop(folder + "/vornik").setAutostart(false));
        const QStringList arguments = execArguments(*ini(XdgDesktop::autostartFile()).value("Desktop Entry", "Exec"));
        QCOMPARE(arguments, QStringList({folder + "/vornik", "/none"}));
        QProcess run;
        QElapsedTimer clock;
        clock.start();
        // Started from the list of arguments with no shell between, so only the Exec line's own
        // quoting is tested.
        run.start(arguments[0], arguments.mid(1));
        // Waits longer than the 10 seconds allowed below, so a program that is merely slow fails
        // with its measured time in the message.
        QVERIFY(run.waitForFinished(20000));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!QFile::exists(home.path(".config/vornik")));  // it wrote nothing
    }

    void everyExtensionHasAType()
    {
        QSet<QString> seen;
        for (const AssociationGroup &group : associationGroups()) {
            QVERIFY(QString(group.caption).startsWith("Pliki "));
            for (const Extension &e : group.extensions) {
                const QString type = mimeTypeOf(e.name);
                // application/octet-stream is the general type for unknown data. Associating it
                // would claim files that have nothing to do with the extension.
                QVERIFY2(!type.isEmpty() && type != "application/octet-stream", e.name);
                // The letter case of the extension must not matter: callers here pass "CSS", "css"
                // and "HTM" alike.
                QCOMPARE(mimeTypeOf(QString(e.name).toLower()), type);
                seen.insert(type);
            }
        }
        QCOMPARE(mimeTypeOf("HTM"), mimeTypeOf("html"));
        QCOMPARE(mimeTypeOf("php4"), mimeTypeOf("php"));
        QCOMPARE(mimeTypeOf("txt"), QString("text/plain"));
        QCOMPARE(mimeTypeOf("me"), QString("text/x-troff-me"));
        QCOMPARE(mimeTypeOf("c"), QString("text/x-csrc"));
        QCOMPARE(mimeTypeOf("prj"), QString("text/x-vornik-prj"));
        // The reverse check: a type of our own that no extension in the groups leads to would be
        // declared for nothing.
        for (const QString &own : ownMimeTypes())
            QVERIFY2(seen.contains(own), qPrintable(own));
    }

    void anAssociationWithNoPreviousDefault()
    {
        vtest::TestEnvironment env;
        vtest::DesktopHome home;
        const QString program = home.program();
        // another editor that claims CSS in the desktop's cache, as any installed one does
        writeFile(home.path(".local/share/applications/mimeinfo.cache"), "[MIME Cache]\ntext/css=rival.desktop;\n");
        XdgDesktop ours(program);
        QVERIFY(!ours.isAssociated("css"));  // no mimeapps.list at all
        // Associated as "CSS" and asked for as "css": both must lead to text/css.
        ours.associate("CSS", 9);
        QCOMPARE(loggedMessages, QStringList());
        QVERIFY(ours.isAssociated("css"));
        QCOMPARE(defaultOf("text/css"), std::optional<QByteArray>("vornik-files.desktop"));
        // There was no default in mimeapps.list to put aside. The rival in the cache is not one,
        // so restore() has nothing to put back and removes the key.
        QCOMPARE(backupOf("text/css"), std::nullopt);
        QCOMPARE(output("xdg-mime", {"query", "default", "text/css"}), QString("vornik-files.desktop"));
        const platform::IniText entry = ini(XdgDesktop::entryFile());
        QCOMPARE(entry.value("Desktop Entry", "MimeType"), std::optional<QByteArray>("text/css;"));
        QCOMPARE(entry.value("Desktop Entry", "NoDisplay"), std::optional<QByteArray>("true"));
        // %f is where the desktop puts the file's path, so it stays a single "%", unlike a percent
        // sign in the program's own path.
        QCOMPARE(entry.value("Desktop Entry", "Exec"), std::optional<QByteArray>((program + " %f").toUtf8()));
        QCOMPARE(entry.value("Desktop Action Edytuj", "Name"), std::optional<QByteArray>("Otwórz w Vornik..."));
        QCOMPARE(validated(XdgDesktop::entryFile()), QString());

        ours.restore("css");
        QVERIFY(!ours.isAssociated("css"));
        QCOMPARE(defaultOf("text/css"), std::nullopt);
        QCOMPARE(backupOf("text/css"), std::nullopt);
        // The entry file stays with an empty MimeType key, and it must still pass the validator.
        QCOMPARE(ini(XdgDesktop::entryFile()).value("Desktop Entry", "MimeType"), std::optional<QByteArray>(""));
        QCOMPARE(validated(XdgDesktop::entryFile()), QString());
    }

    // On the machine's own system folders, where other editors installed may name themselves the
    // default in mimeinfo.cache, the user's choice of Vornik is what xdg-mime answers.
    void ourEntryWinsOverTheSystemsDefault()
    {
        vtest::TestEnvironment env;
        vtest::DesktopHome home(vtest::DesktopHome::SystemFolders::Real);
        // The answer depends on what the machine has installed, so it is read before the change
        // and compared afterwards, not written into the test.
        const QString before = output("xdg-mime", {"query", "default", "text/css"});
        XdgDesktop ours(home.program());
        ours.associate("css", 9);
        QCOMPARE(loggedMessages, QStringList());
        QCOMPARE(output("xdg-mime", {"query", "default", "text/css"}), QString("vornik-files.desktop"));
        ours.restore("css");
        QCOMPARE(output("xdg-mime", {"query", "default", "text/css"}), before);
    }

    void thePreviousDefaultComesBack()
    {
        vtest::TestEnvironment env;
        vtest::DesktopHome home;
        // Holds what a careless rewrite would lose: a comment, blank lines, other groups, another
        // type's default, and a default that is a list of two programs. text/css also stands in a
        // second group, which must not be touched.
        const QByteArray foreign = "# my own notes\n[Added Associations]\ntext/css=gedit.desktop;\n\n"
                                   "[Default Applications]\ntext/css=gedit.desktop;org.other.desktop;\n"
                                   "image/png=viewer.desktop\n\n[Removed Associations]\ntext/plain=x.desktop;\n";
        writeFile(XdgDesktop::mimeappsFile(), foreign);
        XdgDesktop ours("/opt/Vornik/vornik");
        // The second round starts from the state the first left, so a backup not removed by
        // restore() or a file not fully put back would show.
        for (int round = 0; round < 2; ++round) {
            ours.associate("css", 9);
            QVERIFY(ours.isAssociated("css"));
            QCOMPARE(backupOf("text/css"), std::optional<QByteArray>("gedit.desktop;org.other.desktop;"));
            ours.restore("css");
            QVERIFY(!ours.isAssociated("css"));
            QCOMPARE(fileBytes(XdgDesktop::mimeappsFile()), foreign);  // byte for byte, other groups and all
            QCOMPARE(backupOf("text/css"), std::nullopt);
        }
        QCOMPARE(loggedMessages, QStringList());

        // Another program took the type while our backup exists: the older backup stays.
        ours.associate("css", 9);
        platform::IniText apps = ini(XdgDesktop::mimeappsFile());
        apps.setValue("Default Applications", "text/css", "third.desktop");
        QVERIFY(platform::writeLines(XdgDesktop::mimeappsFile(), apps.lines(), "\n"));
        QVERIFY(!ours.isAssociated("css"));
        ours.associate("css", 9);
        QVERIFY(ours.isAssociated("css"));
        QCOMPARE(backupOf("text/css"), std::optional<QByteArray>("gedit.desktop;org.other.desktop;"));
        ours.restore("css");
        QCOMPARE(defaultOf("text/css"), std::optional<QByteArray>("gedit.desktop;org.other.desktop;"));
        // Removing what is not ours changes nothing.
        const QByteArray before = fileBytes(XdgDesktop::mimeappsFile());
        ours.restore("css");
        // image/png has a default that was never ours, and text/css is no longer ours, so neither
        // call may write anything.
        ours.restore("png");
        QCOMPARE(fileBytes(XdgDesktop::mimeappsFile()), before);
    }

    void aPartlyAssociatedGroupReadsUnchecked()
    {
        vtest::TestEnvironment env;
        vtest::DesktopHome home;
        // One type of the group already belongs to another program, while the others have no
        // default.
        writeFile(XdgDesktop::mimeappsFile(), "[Default Applications]\ntext/x-vornik-shtml=other.desktop\n");
        XdgDesktop ours("/opt/Vornik/vornik");
        const AssociationGroup &w1 = associationGroups()[0];
        QCOMPARE(QString(w1.box), QString("W1"));
        ours.associate("htm", 1);  // HTM and HTML are one type
        // True only when every extension of the group is ours, so one that belongs to another
        // program is enough to make it false.
        auto all = [&] {
            bool every = true;
            for (const Extension &e : w1.extensions)
                every = every && ours.isAssociated(e.name);
            return every;
        };
        QVERIFY(ours.isAssociated("HTML"));
        QVERIFY(!ours.isAssociated("SHTML"));
        QVERIFY(!all());
        // Unchecked, the group removes what is ours and leaves the rest alone.
        for (const Extension &e : w1.extensions)
            ours.restore(e.name);
        // text/html had no default before we took it, so its key is gone and not left empty.
        QCOMPARE(defaultOf("text/html"), std::nullopt);
        QCOMPARE(defaultOf("text/x-vornik-shtml"), std::optional<QByteArray>("other.desktop"));
        // Checked, every extension is ours.
        for (const Extension &e : w1.extensions)
            ours.associate(e.name, e.icon);
        QVERIFY(all());
        // HTM and HTML share a type, which is listed once although associate() was called for
        // both.
        QCOMPARE(ini(XdgDesktop::entryFile()).value("Desktop Entry", "MimeType"),
                 std::optional<QByteArray>("text/html;text/x-vornik-shtml;"));
        QCOMPARE(backupOf("text/x-vornik-shtml"), std::optional<QByteArray>("other.desktop"));
    }

    void ourTypesReachOtherProcesses()
    {
        vtest::TestEnvironment env;
        vtest::DesktopHome home;
        XdgDesktop ours(home.program());
        ours.associate("prj", 10);
        // A second type of our own with the same icon number. The number is part of the icon's
        // file name, here VornikFile_10.svg.
        ours.associate("thtm", 10);
        QVERIFY(QFile::exists(home.path(".local/share/mime/packages/vornik.xml")));
        QVERIFY(QFile::exists(home.path(".local/share/icons/hicolor/scalable/mimetypes/VornikFile_10.svg")));
        QVERIFY(QFile::exists(home.path(".local/share/icons/hicolor/scalable/apps/vornik.svg")));
        // Another process reads the MIME database from disk, so nothing cached in this one can
        // help. z.shtml is recognised though only prj and thtm were associated, which shows that
        // the package holds more than the associated types. "Y.THTM" shows that upper case matches
        // too.
        QCOMPARE(output(vtest::helperBinary("mime_type_probe"), {"x.prj", "Y.THTM", "z.shtml"}),
                 QString("text/x-vornik-prj\ntext/x-vornik-thtm\ntext/x-vornik-shtml"));
        QCOMPARE(output("xdg-mime", {"query", "default", "text/x-vornik-prj"}), QString("vornik-files.desktop"));
    }

    void unreadableAssociationsAreErrors()
    {
        vtest::TestEnvironment env;
        vtest::DesktopHome home;
        // A folder cannot be read as a file even by root, whom permission bits would not stop.
        QVERIFY(QDir().mkpath(XdgDesktop::mimeappsFile()));  // a folder where the file should be
        XdgDesktop ours("/opt/Vornik/vornik");
        // Gives the error's message, or an empty string when nothing was thrown. The startsWith()
        // checks then fail, so a missing error is noticed.
        auto thrown = [](const std::function<void()> &call) {
            try {
                call();
            } catch (const platform::Error &e) {
                return e.message();
            }
            return QString();
        };
        // Asking has a message of its own, while associate() and restore() share another.
        QVERIFY(thrown([&] { ours.isAssociated("css"); }).startsWith("Błąd! Wystąpił błąd wzwiązany z rejestrem!"));
        QVERIFY(thrown([&] { ours.restore("css"); }).startsWith("Błąd! Wystąpił błąd przy rejestracji plików!"));
        const QString associating = thrown([&] { ours.associate("css", 9); });
        QVERIFY2(associating.startsWith("Błąd! Wystąpił błąd przy rejestracji plików!"), qPrintable(associating));
        QVERIFY(associating.contains(XdgDesktop::mimeappsFile()));
        QVERIFY(QFileInfo(XdgDesktop::mimeappsFile()).isDir());
    }

    // Lines we do not own keep their bytes, CR and all, through associating and restoring.
    void otherLinesKeepTheirCarriageReturns_data()
    {
        QTest::addColumn<QByteArray>("foreign");
        QTest::newRow("CR LF") << QByteArray("[Default Applications]\r\ntext/html=web.desktop\r\n\r\n"
                                             "[Removed Associations]\r\ntext/plain=x.desktop;\r\n");
        // Only LF ends a line here. A CR in the middle belongs to the line's text and must not
        // split it or be dropped.
        QTest::newRow("a lone CR inside a line")
            << QByteArray("# a\rb\n[Default Applications]\ntext/html=web.desktop\rold\n[Removed Associations]\n"
                          "text/plain=x.desktop;\n");
        // Here the changed line itself ends in CR. The old value has to come back with it, or the
        // file would differ by one byte after restore().
        QTest::newRow("our type's default ends in CR")
            << QByteArray("[Default Applications]\r\ntext/css=gedit.desktop\r\n[Removed Associations]\r\n"
                          "text/plain=x.desktop;\r\n");
    }
    void otherLinesKeepTheirCarriageReturns()
    {
        QFETCH(QByteArray, foreign);
        vtest::TestEnvironment env;
        vtest::DesktopHome home;
        writeFile(XdgDesktop::mimeappsFile(), foreign);
        XdgDesktop ours("/opt/Vornik/vornik");
        ours.associate("css", 9);
        QVERIFY(ours.isAssociated("css"));
        const QByteArray associated = fileBytes(XdgDesktop::mimeappsFile());
        // Split at LF only, so each piece still has its CR and contains() compares that too. The
        // line for text/css is left out because it is the one associate() changes.
        for (const QByteArray &line : foreign.split('\n'))
            if (!line.startsWith("text/css="))
                QVERIFY2(associated.split('\n').contains(line), line.constData());
        ours.restore("css");
        QCOMPARE(fileBytes(XdgDesktop::mimeappsFile()), foreign);
    }

    // A file past what is read is never taken in part, nor written back.
    void aMimeappsListTooLongToReadIsLeftAlone()
    {
        vtest::TestEnvironment env;
        vtest::DesktopHome home;
        QByteArray foreign = "[Default Applications]\n";
        // Goes past 5 MiB. The group added after the loop stands at the very end, where it would
        // be the first thing lost if part of the file were read and written back.
        for (int i = 0; foreign.size() < 5 * 1024 * 1024; ++i)
            foreign += "application/x-other-" + QByteArray::number(i) + "=other.desktop\n";
        foreign += "[Removed Associations]\ntext/plain=x.desktop;\n";
        writeFile(XdgDesktop::mimeappsFile(), foreign);
        XdgDesktop ours("/opt/Vornik/vornik");
        auto fails = [](const std::function<void()> &call) {
            try {
                call();
            } catch (const platform::Error &e) {
                return e.message().contains(XdgDesktop::mimeappsFile());
            }
            return false;
        };
        // All three calls must fail and name the file. Reading only its beginning would let
        // isAssociated() answer false as if it knew.
        QVERIFY(fails([&] { ours.isAssociated("css"); }));
        QVERIFY(fails([&] { ours.associate("css", 9); }));
        QVERIFY(fails([&] { ours.restore("css"); }));
        QCOMPARE(fileBytes(XdgDesktop::mimeappsFile()), foreign);
    }

    // An association file that cannot be written (immutable, a full disk, past the file-size
    // limit) fails the association, naming the file, and stays as it was.
    void anAssociationThatCannotBeWrittenIsAnError()
    {
        vtest::TestEnvironment env;
        vtest::DesktopHome home;
        QByteArray foreign = "[Default Applications]\n";
        // Twice the 32 KiB limit set below, so the file cannot be written again in full while that
        // limit holds.
        for (int i = 0; foreign.size() < 64 * 1024; ++i)
            foreign += "application/x-other-" + QByteArray::number(i) + "=other.desktop\n";
        writeFile(XdgDesktop::mimeappsFile(), foreign);
        XdgDesktop ours("/opt/Vornik/vornik");
        // With these files written beforehand, the failure under the limit concerns the
        // association file. The copy of its bytes is taken after this call, so it includes thtm.
        ours.associate("thtm", 10);  // the entry, icons and MIME package in place
        const QByteArray before = fileBytes(XdgDesktop::mimeappsFile());
        // A write past the file-size limit raises SIGXFSZ, which ends the process by default. It
        // has to be ignored for the write to return an error instead.
        platform::ignoreWriteSignals();
        rlimit saved{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Only the soft limit is lowered. A process without privileges cannot raise its hard limit
        // again, so lowering that one would make the reset below fail.
        const rlimit small{32 * 1024, saved.rlim_max};
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        QString message;
        // No check stands between the call and the reset of the limit: one that failed would
        // return from the test and leave the small limit on for the rest of the process.
        try {
            ours.associate("css", 9);
        } catch (const platform::Error &e) {
            message = e.message();
        }
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &saved), 0);
        QVERIFY2(message.startsWith("Błąd! Wystąpił błąd przy rejestracji plików!"), qPrintable(message));
        QVERIFY(message.contains(XdgDesktop::mimeappsFile()));
        // The failed write may not leave a shortened file: the old content, longer than the limit,
        // must still be there whole.
        QCOMPARE(fileBytes(XdgDesktop::mimeappsFile()), before);
        QVERIFY(!ours.isAssociated("css"));
    }
};

// Q_OBJECT stands in a .cpp file here, so the moc output has to be included after the class it
// describes.
VORNIK_TEST_MAIN(TestXdgDesktop)
#include "tst_xdg_desktop.moc"
