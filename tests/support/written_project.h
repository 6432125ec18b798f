// A project file (".prj") written by hand into a test's folder: its author lines, the folder it
// names (with public_html and public_html/img beneath), and the files it lists with their flags.
#pragma once

#include "platform/text/text_lines.h"
#include "support/test_environment.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QString>

namespace vtest {

inline QString writeProject(const TestEnvironment &env, const QString &relative, const QString &folder,
                            const QList<QPair<QString, QByteArray>> &files)
{
    QList<QByteArray> lines{"Wczytany",
                            "Ala",
                            "ala@example.org",
                            folder.toUtf8(),
                            (folder + "/public_html").toUtf8(),
                            (folder + "/public_html/img").toUtf8(),
                            "",
                            "",
                            "",
                            "2026-12-01",
                            "1",
                            QByteArray::number(files.size())};
    for (const auto &f : files)
        lines << f.first.toUtf8() << f.second << "";
    lines << "";
    const QString path = env.file(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!platform::writeLines(path, lines))
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

}  // namespace vtest
