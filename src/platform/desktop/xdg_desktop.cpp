/*
 * Implements the desktop service through small ini-like files under the user's XDG config and data
 * folders. The association calls read a file into an IniText, change single keys and write it
 * back, so that other programs' lines in mimeapps.list stay. associate installs the program's
 * files, saves the former default, claims the type and lists it in the entry; restore puts the
 * default back, then clears the backup, then unlists the type. isOurs decides in both whether the
 * program holds the type. Only the program path is kept in memory, so each call goes by the files
 * as they are.
 */
#include "platform/desktop/xdg_desktop.h"

#include "platform/desktop/association_groups.h"
#include "platform/desktop/desktop_entry.h"
#include "platform/desktop/xdg_folders.h"
#include "platform/services/errors.h"
#include "platform/services/launcher.h"
#include "platform/system/program_folder.h"
#include "platform/text/ini_text.h"
#include "platform/text/text_lines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform::desktop {

namespace {

constexpr qint64 kLargestFile = 4 * 1024 * 1024;
const QByteArray kEntryGroup = "Desktop Entry";
const QByteArray kActionGroup = "Desktop Action Edytuj";
const QByteArray kDefaults = "Default Applications";
const QByteArray kBackups = "Previous Defaults";

// Lines end at LF alone in these files: a CR stays in its line, so a line we do not change is
// written back byte for byte.
QList<QByteArray> linesAtLineFeeds(const QByteArray &bytes)
{
    // A final LF leaves an empty last piece: "a\nb\n" splits into "a", "b" and "". Only that one
    // is dropped, so real blank lines at the end survive.
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The file's lines, none when it is missing. False when it is there but cannot be read whole.
bool readIni(const QString &path, IniText &ini)
{
    const QFileInfo info(path);
    // exists() follows links and is false for a dangling one; the isSymLink test keeps such a link
    // from passing as a missing file.
    if (!info.exists() && !info.isSymLink()) {
        ini = IniText();
        return true;
    }
    QByteArray bytes;
    if (!readBytes(path, bytes, kLargestFile))
        return false;
    ini = IniText(linesAtLineFeeds(bytes));
    return true;
}

bool writeIni(const QString &path, const IniText &ini)
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) && writeLines(path, ini.lines(), "\n");
}

// Writes the file when its bytes differ; answers whether it wrote. Throws when it cannot.
bool writeIfChanged(const QString &path, const QByteArray &bytes)
{
    QByteArray present;
    // A file that cannot be read counts as different and is written anew. The answer matters to
    // installMimePackage, which rebuilds the database after a write.
    if (readBytes(path, present, kLargestFile) && present == bytes)
        return false;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !writeBytes(path, bytes))
        throw Error(desktopTexts().registrationError + QStringLiteral(" (") + path + u')');
    return true;
}

QByteArray shipped(const QString &relative)
{
    QByteArray bytes;
    if (!readBytes(readPath(relative), bytes, kLargestFile))
        throw Error(desktopTexts().registrationError + QStringLiteral(" (") + readPath(relative) + u')');
    return bytes;
}

void installIcons()
{
    const QString icons = dataHome() + QStringLiteral("/icons/hicolor/scalable/");
    writeIfChanged(icons + QStringLiteral("apps/vornik.svg"), shipped(QStringLiteral("Desktop\\icons\\vornik.svg")));
    // The association tables use the icon numbers 1 to 13; a new number there needs a higher bound
    // here and a shipped file of that name.
    for (int n = 1; n <= 13; ++n) {
        const QString name = QStringLiteral("VornikFile_%1.svg").arg(n);
        writeIfChanged(icons + QStringLiteral("mimetypes/") + name, shipped(QStringLiteral("Desktop\\icons\\") + name));
    }
}

void installMimePackage()
{
    const QString mime = dataHome() + QStringLiteral("/mime");
    const bool changed = writeIfChanged(mime + QStringLiteral("/packages/vornik.xml"),
                                        shipped(QStringLiteral("Desktop\\vornik-mime.xml")));
    // Without mime.cache the tool runs even for an unchanged package, so a first run that failed
    // after the package was written is tried again.
    if (!changed && QFileInfo::exists(mime + QStringLiteral("/mime.cache")))
        return;
    const RunResult run = launcher().run(QStringLiteral("update-mime-database"), {mime}, QString(), {}, 60000);
    // A tool that did not start, did not finish or returned non-zero all count as failure; its own
    // output goes into the message.
    if (!run.started || !run.finished || run.exitCode != 0)
        throw Error(desktopTexts().registrationError + QStringLiteral(" (update-mime-database: ")
                    + QString::fromLocal8Bit(run.output).trimmed() + u')');
}

QString firstId(const QByteArray &value)
{
    // The value may be a list: "a.desktop;b.desktop;" gives "a.desktop", and ";b.desktop" gives
    // "b.desktop" because blank pieces are skipped.
    for (const QByteArray &id : value.split(';'))
        if (!id.trimmed().isEmpty())
            return QString::fromUtf8(id.trimmed());
    return {};
}

bool isOurs(const IniText &apps, const QString &type)
{
    const std::optional<QByteArray> value = apps.value(kDefaults, type.toUtf8());
    // Only the first id decides. With our entry second in the list, another program is the default
    // and the type is not ours.
    return value && firstId(*value) == XdgDesktop::entryId();
}

Error failure(const QString &text, const QString &path) { return Error(text + QStringLiteral(" (") + path + u')'); }

}  // namespace

// The default path comes from QCoreApplication, so an application object must exist before this is
// built without a program.
XdgDesktop::XdgDesktop(QString program)
        : m_program(program.isEmpty() ? QCoreApplication::applicationFilePath() : std::move(program))
{
}

QString XdgDesktop::autostartFile() { return configHome() + QStringLiteral("/autostart/vornik.desktop"); }
QString XdgDesktop::mimeappsFile() { return configHome() + QStringLiteral("/mimeapps.list"); }
QString XdgDesktop::backupFile() { return configHome() + QStringLiteral("/vornik/mimeapps-backup.list"); }
// This id is both the file name under "applications" and the value written to mimeapps.list; the
// desktop finds the entry only while the two agree.
QString XdgDesktop::entryId() { return QStringLiteral("vornik-files.desktop"); }
QString XdgDesktop::entryFile() { return dataHome() + QStringLiteral("/applications/") + entryId(); }

// The result has the Exec quoting only; a caller still has to pass it through escapeValue or
// entryLine before it goes into a file.
QString XdgDesktop::autostartCommand(bool on) const
{
    return execCommand(m_program, {on ? QStringLiteral("/min") : QStringLiteral("/none")});
}

bool XdgDesktop::autostartIsOn() const
{
    IniText entry;
    // An unreadable file reads as off here, whereas isAssociated throws in that case.
    if (!readIni(autostartFile(), entry))
        return false;
    const std::optional<QByteArray> exec = entry.value(kEntryGroup, "Exec");
    const std::optional<QByteArray> hidden = entry.value(kEntryGroup, "Hidden");
    // The stored bytes are compared with the command in the escaped form that entryLine writes, so
    // an entry for another program path, or one with "/none", reads as off.
    return exec && *exec == escapeValue(autostartCommand(true)).toUtf8() && !(hidden && hidden->trimmed() == "true");
}

bool XdgDesktop::setAutostart(bool on)
{
    QString icon;
    try {
        icon = programIcon();
    } catch (...) {
        logIgnoredException();  // the entry works without its icon
    }
    // The entry is built from scratch rather than edited, so keys added to it by hand do not
    // survive a change of the setting.
    QList<QByteArray> lines = {"[Desktop Entry]", "Type=Application", "Name=Vornik",
                               "Comment=Vornik w zasobniku systemowym po zalogowaniu"};
    if (!icon.isEmpty())
        lines << entryLine(QStringLiteral("Icon"), icon);
    lines << entryLine(QStringLiteral("Exec"), autostartCommand(on)) << "Terminal=false";
    if (!on)
        lines << "Hidden=true";
    return writeIni(autostartFile(), IniText(lines));
}

QString XdgDesktop::programIcon()
{
    installIcons();
    // A bare theme name without path or suffix; desktops look it up in the hicolor folders that
    // installIcons fills.
    return QStringLiteral("vornik");
}

void XdgDesktop::install()
{
    installIcons();
    installMimePackage();
    // The shipped entry is the base each time, so a key that is not set below follows the shipped
    // copy and not the installed one.
    IniText entry(linesAtLineFeeds(shipped(QStringLiteral("Desktop\\vornik-files.desktop"))));
    // "%f" is added after the quoting: passed as an argument it would become "%%f", plain text
    // instead of the field code for the opened file.
    const QByteArray exec = escapeValue(execCommand(m_program) + QStringLiteral(" %f")).toUtf8();
    entry.setValue(kEntryGroup, "Exec", exec);
    entry.setValue(kEntryGroup, "TryExec", escapeValue(m_program).toUtf8());
    entry.setValue(kActionGroup, "Exec", exec);
    IniText present;
    // The types listed so far stand only in the installed entry. Without this copy, associating a
    // second type would drop the first from the list.
    if (readIni(entryFile(), present))
        if (const std::optional<QByteArray> types = present.value(kEntryGroup, "MimeType"))
            entry.setValue(kEntryGroup, "MimeType", *types);
    writeIfChanged(entryFile(), joinLines(entry.lines(), "\n"));
}

void XdgDesktop::listType(const QString &type, bool listed)
{
    IniText entry;
    if (!readIni(entryFile(), entry))
        throw failure(desktopTexts().registrationError, entryFile());
    QList<QByteArray> types;
    // The type is taken out first and added back at most once, so it cannot be listed twice. From
    // "a;b;", listing b gives "a;b;" again and unlisting it gives "a;".
    for (const QByteArray &t : entry.value(kEntryGroup, "MimeType").value_or(QByteArray()).split(';'))
        if (!t.trimmed().isEmpty() && t.trimmed() != type.toUtf8())
            types << t.trimmed();
    if (listed)
        types << type.toUtf8();
    QByteArray value = types.join(';');
    // An empty list stays empty instead of becoming a lone ";".
    if (!value.isEmpty())
        value += ';';
    if (entry.setValue(kEntryGroup, "MimeType", value) && !writeIni(entryFile(), entry))
        throw failure(desktopTexts().registrationError, entryFile());
}

bool XdgDesktop::isAssociated(const QString &extension) const
{
    IniText apps;
    if (!readIni(mimeappsFile(), apps))
        throw failure(desktopTexts().readError, mimeappsFile());
    return isOurs(apps, mimeTypeOf(extension));
}

void XdgDesktop::associate(const QString &extension, int)
{
    const QString type = mimeTypeOf(extension);
    const QString &error = desktopTexts().registrationError;
    // Installing comes first: if it throws, the user's defaults are still untouched, and listType
    // at the end needs the entry file in place.
    install();
    IniText apps;
    if (!readIni(mimeappsFile(), apps))
        throw failure(error, mimeappsFile());
    // Without this test a second associate could save our own id as the former default, and
    // restore would then put it back.
    if (!isOurs(apps, type)) {
        // The default before ours is kept once: a later one never replaces it.
        if (const std::optional<QByteArray> previous = apps.value(kDefaults, type.toUtf8())) {
            IniText backup;
            if (!readIni(backupFile(), backup))
                throw failure(error, backupFile());
            if (!backup.value(kBackups, type.toUtf8())) {
                // The copy has to be on disk before the default is overwritten below; when this
                // write fails, the user's choice still stands in mimeapps.list.
                backup.setValue(kBackups, type.toUtf8(), *previous);
                if (!writeIni(backupFile(), backup))
                    throw failure(error, backupFile());
            }
        }
    }
    // The whole value is replaced, even a list such as "a.desktop;b.desktop"; that is why the
    // backup takes the full value and not just its first id.
    if (apps.setValue(kDefaults, type.toUtf8(), entryId().toUtf8()) && !writeIni(mimeappsFile(), apps))
        throw failure(error, mimeappsFile());
    listType(type, true);
}

void XdgDesktop::restore(const QString &extension)
{
    const QString type = mimeTypeOf(extension);
    const QString &error = desktopTexts().registrationError;
    IniText apps;
    if (!readIni(mimeappsFile(), apps))
        throw failure(error, mimeappsFile());
    // When another program holds the type by now, its default and our backup are both left as they
    // are.
    if (!isOurs(apps, type))
        return;
    IniText backup;
    if (!readIni(backupFile(), backup))
        throw failure(error, backupFile());
    // The previous default back on our line, where it stood; without one the line goes.
    const std::optional<QByteArray> previous = backup.value(kBackups, type.toUtf8());
    if (previous)
        apps.setValue(kDefaults, type.toUtf8(), *previous);
    else
        apps.remove(kDefaults, type.toUtf8());
    if (!writeIni(mimeappsFile(), apps))
        throw failure(error, mimeappsFile());
    // The backup goes only once the default is back on disk, since the other order could lose it.
    // Clearing it also lets the next associate save the default of that time.
    if (previous && (!backup.remove(kBackups, type.toUtf8()) || !writeIni(backupFile(), backup)))
        throw failure(error, backupFile());
    try {
        listType(type, false);
    } catch (...) {
        logIgnoredException();  // the default is gone already; the entry only lists it
    }
}

QString XdgDesktop::shortcutFolder(ShortcutFolder folder) const
{
    switch (folder) {
    case ShortcutFolder::Desktop: {
        const QString path = userDir(QStringLiteral("DESKTOP"), QStringLiteral("Desktop"));
        // An empty answer keeps TLink::CreateLink, which creates the folders it is given, from
        // making a desktop folder where there is none.
        return QFileInfo(path).isDir() ? path : QString();
    }
    case ShortcutFolder::Programs:
    case ShortcutFolder::StartMenu:
        // This folder may not exist yet; unlike the desktop folder it is returned all the same,
        // and the caller creates it.
        return dataHome() + QStringLiteral("/applications");
    case ShortcutFolder::StartUp:
        return configHome() + QStringLiteral("/autostart");
    case ShortcutFolder::SendTo:
    case ShortcutFolder::Favorites:
        break;
    }
    return {};
}

}  // namespace platform::desktop
