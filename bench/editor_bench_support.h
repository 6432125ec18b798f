// What the editor benchmarks share: an HTML page of a given size and the process's memory.
#pragma once

#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "platform/text/cp1250.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>

namespace bench {

// A field of /proc/self/status in kB ("VmRSS:", "VmHWM:").
inline long statusKb(const char *field)
{
    QFile file("/proc/self/status");
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLong();
    return 0;
}

// size bytes of a Windows-1250 HTML table with Polish letters, CR LF line ends.
inline QByteArray htmlText(qsizetype size)
{
    const QByteArray row = platform::cp1250::encode(
        QString::fromUtf8("  <tr><td class=\"nazwa\">Zażółć gęślą jaźń</td><td>ŁÓDŹ &amp; Kraków</td>"
                          "<td><a href=\"strona.html#kotwica\">odnośnik</a></td></tr>\r\n"));
    QByteArray text = "<html>\r\n<head><title>Test</title></head>\r\n<body>\r\n<table>\r\n";
    text.reserve(size + row.size());
    while (text.size() < size)
        text += row;
    text.truncate(size);
    return text;
}

// A page of about size bytes for the formatter and compressor: nested tables and lists,
// scripts, pre blocks and comments after htmlText's head.
inline QByteArray passPage(qsizetype size)
{
    const QByteArray block =
        "<table>\r\n<tr><td>\r\n  <ul>\r\n    <li>jeden   dwa</li>\r\n    <li><ol><li>trzy</li>"
        "<li>cztery</li></ol></li>\r\n  </ul>\r\n</td><td><table><tr><td>x</td></tr></table>"
        "</td></tr>\r\n</table>\r\n<script type=\"text/javascript\">\r\n  if (a < b && c > d)\r\n"
        "    s = \"</li> <b>\";\r\n</script>\r\n<pre>  wiersz   jeden\r\n  wiersz dwa\r\n</pre>\r\n"
        "<!-- komentarz -->\r\n<p>Tekst   akapitu\r\nw dwu wierszach.</p>\r\n";
    QByteArray text = htmlText(1024);
    text.truncate(text.indexOf("<table>"));
    text.reserve(size + block.size() + 64);
    while (text.size() < size)
        text += block;
    text += "</body>\r\n</html>\r\n";
    return text;
}

// Writes bytes as the whole of the file at path; false when that failed.
inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Runs a program (this one, for one way) with args: the blank-separated fields of the last line
// it printed, or nothing when it failed. Its error output goes to ours.
inline QList<QByteArray> childFields(const QString &program, const QStringList &args)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, args);
    child.waitForFinished(-1);
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return {};
    return child.readAllStandardOutput().trimmed().split('\n').last().split(' ');
}

// Opens path in the main window, shown at a working size, and waits for the editor's first
// paint. The document's editor, or null when it did not open.
inline TSynEdit *openShown(TMGlowny &window, const QString &path)
{
    window.resize(1200, 800);
    window.show();
    window.OtworzDokument(path);
    TSynEdit *editor = window.AktualnyEdytor();
    if (!editor)
        return nullptr;
    editor->repaint();
    QApplication::processEvents();
    return editor;
}

// A scratch folder that, unless VORNIK_HOME is set already, is the process's empty home:
// program folder, registry and XDG folders below it. Made before the application.
class ScratchHome {
public:
    ScratchHome()
    {
        if (!qEnvironmentVariableIsEmpty("VORNIK_HOME"))
            return;
        qputenv("VORNIK_HOME", (m_dir.path() + "/home").toUtf8());
        qputenv("VORNIK_REGISTRY", (m_dir.path() + "/registry").toUtf8());
        qputenv("XDG_DATA_HOME", (m_dir.path() + "/data").toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_dir.path() + "/config").toUtf8());
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

}  // namespace bench
