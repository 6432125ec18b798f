/*
 * Turns the bytes of a language file into the entries of one window's section. czytajPlikJezyka
 * yields the raw lines, czytajSekcje finds the section, decodes it and converts its line-break
 * marks, and parsujWpis splits a line into code, name and text. Lines that do not parse are
 * dropped without notice.
 */
#include "shell/language/language_file.h"

#include "platform/services/errors.h"
#include "platform/text/cp1250.h"
#include "platform/text/text_lines.h"

#include <QFile>
#include <QFileInfo>

namespace shell {

namespace {

const QString kZnakNowejLinii = QStringLiteral("#13#10");

bool odstepJezyka(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

qsizetype pominOdstepy(const QString &text, qsizetype i)
{
    while (i < text.size() && odstepJezyka(text[i]))
        ++i;
    return i;
}

}  // namespace

QString KonwertujTlumaczenie(const QString &text)
{
    QString out = text;
    return out.replace(kZnakNowejLinii, QStringLiteral("\r\n"));
}

std::optional<TElement> parsujWpis(const QString &line)
{
    if (line.isEmpty() || line[0] == QLatin1Char('#') || line[0] == QLatin1Char(';'))
        return std::nullopt;
    qsizetype start = 0;
    while (start < line.size() && line[start].unicode() <= 32)
        ++start;
    const QString rest = line.mid(start);
    if (rest.size() <= 3 || rest[2] != QLatin1Char(':'))
        return std::nullopt;
    // In bc:Button1 = OK the name starts at 3 and ends at the blank at 10; what follows that blank
    // is "= OK", where the text starts at 2. The entry is BC, button1, OK.
    const qsizetype nameStart = pominOdstepy(rest, 3);
    // The name ends at a control character, a blank or "="; the scan stops before the last
    // character, so a line that ends inside the name holds no text.
    const qsizetype last = rest.size() - 1;
    qsizetype end = nameStart;
    while (end < last && rest[end].unicode() > 32 && rest[end] != QLatin1Char('='))
        ++end;
    if (end >= last)
        return std::nullopt;
    const QString after = rest.mid(end + 1);
    // Blanks alone after the name make no entry. A lone "=" that follows a blank does make one,
    // with an empty Tekst.
    if (pominOdstepy(after, 0) == after.size())
        return std::nullopt;
    qsizetype i = pominOdstepy(after, 0);
    if (i < after.size() && after[i] == QLatin1Char('='))
        i = pominOdstepy(after, i + 1);
    TElement element;
    element.Kod = rest.left(2).toUpper();
    element.Nazwa = rest.mid(nameStart, end - nameStart).toLower();
    element.Tekst = after.mid(i);
    return element;
}

QList<TElement> czytajSekcje(const QList<QByteArray> &lines, const QString &window)
{
    const QString header = QLatin1Char('[') + window.toLower() + QLatin1Char(']');
    QList<TElement> entries;
    qsizetype i = 0;
    // The header must fill the whole line, and the first match is taken. Without a match i stops
    // at the size, the loop below does not run and the list stays empty.
    while (i < lines.size() && platform::cp1250::decode(lines[i]).toLower() != header)
        ++i;
    for (++i; i < lines.size(); ++i) {
        const QString line = KonwertujTlumaczenie(platform::cp1250::decode(lines[i]));
        if (line.startsWith(QLatin1Char('[')))
            break;
        if (entries.size() >= kMaksWpisow)
            continue;
        if (std::optional<TElement> entry = parsujWpis(line))
            entries.append(std::move(*entry));
    }
    return entries;
}

std::optional<QList<QByteArray>> czytajPlikJezyka(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // readAll returns what it could read without reporting a failure, so the error is checked
    // before a shortened file is taken for a whole one.
    if (file.error() != QFileDevice::NoError)
        throw platform::Error(QStringLiteral("Błąd odczytu pliku %1: %2").arg(path, file.errorString()));
    return platform::splitLines(bytes);
}

}  // namespace shell
