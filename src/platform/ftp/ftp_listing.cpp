/*
 * Turns the raw text of a folder listing into entries. parseListing() cuts the text into lines and
 * hands each to the MLSD parser or to parseListLine(), which tries the Unix form and then the DOS
 * form. A line parser fills in what its line tells, then passes the bytes of the name to named(),
 * which checks and decodes them. Lines do not influence each other, and one that fits no form is
 * dropped without an error.
 */
#include "platform/ftp/ftp_listing.h"

#include "platform/text/cp1250.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimeZone>

namespace platform::ftp {

namespace {

bool usableName(const QByteArray &name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\0');
}

// Last step of the three line parsers. The name is tested as bytes, before decoding, and the entry
// is given up as a whole when the test fails.
std::optional<FtpEntry> named(FtpEntry entry, const QByteArray &raw)
{
    if (!usableName(raw))
        return std::nullopt;
    entry.rawName = raw;
    entry.name = decodeRemoteName(raw);
    return entry;
}

int monthNumber(const QString &name)
{
    static const QStringList months = {"jan", "feb", "mar", "apr", "may", "jun",
                                       "jul", "aug", "sep", "oct", "nov", "dec"};
    // indexOf() gives -1 for an unknown name, so the result is 0 for "no month" and 1 to 12
    // otherwise: "Mar" is found at 2 and gives 3.
    return months.indexOf(name.left(3).toLower()) + 1;
}

}  // namespace

QString decodeRemoteName(const QByteArray &bytes)
{
    // Stateless makes a sequence cut off at the end count as an error instead of being held back
    // for more input. The conversion to QString below runs the decoder, so hasError() has to be
    // asked after it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return cp1250::decode(bytes);
}

std::optional<FtpEntry> parseMlsdLine(const QByteArray &line)
{
    // "fact=value;fact=value; name": the name follows the first blank.
    const int blank = line.indexOf(' ');
    if (blank < 0)
        return std::nullopt;
    FtpEntry entry;
    bool typed = false;
    for (const QByteArray &fact : line.left(blank).split(';')) {
        const int eq = fact.indexOf('=');
        // Skips the empty piece behind the last ";" as well as facts without a key or without "=".
        if (eq <= 0)
            continue;
        const QByteArray key = fact.left(eq).toLower();
        const QByteArray value = fact.mid(eq + 1);
        if (key == "type") {
            const QByteArray type = value.toLower();
            // The listed folder itself and its parent are known by type here, because their lines
            // may carry a name other than "." or "..".
            if (type == "cdir" || type == "pdir")
                return std::nullopt;
            typed = true;
            entry.folder = type == "dir";
            // The value was cut at the first "=" only, so "OS.unix=slink:/pub/New" arrives whole.
            // The type is compared in lower case, but the target is taken from the untouched value
            // and stays "/pub/New".
            entry.link = type.startsWith("os.unix=slink") || type.startsWith("os.unix=symlink");
            const int colon = value.indexOf(':');
            if (entry.link && colon >= 0)
                entry.linkTarget = decodeRemoteName(value.mid(colon + 1));
        } else if (key == "size" || key == "sizd") {
            bool ok = false;
            const qint64 size = value.toLongLong(&ok);
            // "size" wins over "sizd" in whichever order they come: "sizd" is taken only while no
            // size is set, and "size" overwrites it.
            if (ok && (key == "size" || entry.size < 0))
                entry.size = size;
        } else if (key == "modify") {
            // 14 characters are the date and time to the second; a fraction such as ".123" behind
            // them is cut off, as the format would not match with it.
            QDateTime when = QDateTime::fromString(QString::fromLatin1(value.left(14)), "yyyyMMddHHmmss");
            if (when.isValid()) {
                // MLSD times are UTC. This relabels the clock reading without shifting it: 15:04
                // stays 15:04, now UTC.
                when.setTimeZone(QTimeZone::utc());
                entry.modified = when;
            }
        } else if (key == "perm") {
            entry.attributes = QString::fromLatin1(value);
        } else if (key == "unix.owner" || key == "unix.ownername") {
            entry.owner = QString::fromLatin1(value);
        } else if (key == "unix.group" || key == "unix.groupname") {
            entry.group = QString::fromLatin1(value);
        }
    }
    // Without a type fact the line is taken for some other text that happens to hold a blank.
    if (!typed)
        return std::nullopt;
    return named(entry, line.mid(blank + 1));
}

std::optional<FtpEntry> parseUnixLine(const QByteArray &line, const QDate &today)
{
    // type and permissions, links, owner, [group], size (or "major, minor"), date, name
    static const QRegularExpression re(
        QStringLiteral("^([-dlcbpsDL])([-rwxsStTlL]{9})[+@.]?\\s+(?:\\d+\\s+)?(\\S+)\\s+(?:(\\S+)\\s+)?"
                       "(\\d+|\\d+,\\s*\\d+)\\s+"
                       "(?:([A-Za-z]{3})\\s+(\\d{1,2})\\s+(\\d{1,2}:\\d{2}|\\d{4})"
                       "|(\\d{4})-(\\d{2})-(\\d{2})\\s+(\\d{2}:\\d{2}))"
                       " (.+)$"));
    // Latin-1 gives one character per byte, so positions found in the text are valid in the raw
    // line too. UTF-8 decoding would shift them and cut the name in the wrong place.
    const QString text = QString::fromLatin1(line);
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    FtpEntry entry;
    const QChar type = m.captured(1).at(0).toLower();
    entry.folder = type == 'd';
    entry.link = type == 'l';
    entry.attributes = m.captured(1) + m.captured(2);
    entry.owner = m.captured(3);
    entry.group = m.captured(4);
    // Device files show "major, minor", such as "8, 0", in place of a size; theirs stays -1.
    if (!m.captured(5).contains(','))
        entry.size = m.captured(5).toLongLong();
    QDate date;
    QTime time(0, 0);
    if (!m.captured(6).isEmpty()) {
        const int month = monthNumber(m.captured(6));
        if (month == 0)
            return std::nullopt;
        const int day = m.captured(7).toInt();
        const QString yearOrTime = m.captured(8);
        if (yearOrTime.contains(':')) {
            // "9:05" is padded to "09:05", since HH wants two digits.
            time = QTime::fromString(yearOrTime.rightJustified(5, '0'), "HH:mm");
            // No year: the latest such date that is not more than a day ahead of today.
            date = QDate(today.year(), month, day);
            // With today 2021-01-10, "Dec 28" first becomes 2021-12-28, lies ahead and turns into
            // 2020-12-28, while "Jan 11" stays in 2021. The spare day allows for a server whose
            // clock or time zone is ahead.
            if (date.isValid() && date > today.addDays(1))
                date = QDate(today.year() - 1, month, day);
        } else {
            date = QDate(yearOrTime.toInt(), month, day);
        }
    } else {
        date = QDate(m.captured(9).toInt(), m.captured(10).toInt(), m.captured(11).toInt());
        time = QTime::fromString(m.captured(12), "HH:mm");
    }
    // An impossible date leaves the time unset but keeps the entry; an impossible time counts as
    // midnight.
    if (date.isValid())
        entry.modified = QDateTime(date, time.isValid() ? time : QTime(0, 0));
    QByteArray raw = line.mid(m.capturedStart(13));
    // Only links are split, so a plain file called "a -> b" keeps its full name.
    if (entry.link) {
        const int arrow = raw.indexOf(" -> ");
        if (arrow >= 0) {
            entry.linkTarget = decodeRemoteName(raw.mid(arrow + 4));
            raw.truncate(arrow);
        }
    }
    return named(entry, raw);
}

std::optional<FtpEntry> parseDosLine(const QByteArray &line)
{
    // "01-15-21  03:04PM       <DIR>          name" or "...   1,234 name"
    static const QRegularExpression re(
        QStringLiteral("^(\\d{1,2})-(\\d{1,2})-(\\d{2}|\\d{4})\\s+(\\d{1,2}):(\\d{2})\\s*([AaPp][Mm])?\\s+"
                       "(<DIR>|<dir>|[\\d,.]+)\\s+(.+)$"));
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(line));
    if (!m.hasMatch())
        return std::nullopt;
    FtpEntry entry;
    int year = m.captured(3).toInt();
    // Two-digit years run from 1970 to 2069: 70 gives 1970, 69 gives 2069.
    if (m.captured(3).size() == 2)
        year += year < 70 ? 2000 : 1900;
    int hour = m.captured(4).toInt();
    const QString half = m.captured(6).toUpper();
    // 12 PM stays 12, 12 AM becomes 0 and 3 PM becomes 15. Without AM or PM the hour is taken as a
    // 24-hour one.
    if (half == "PM" && hour < 12)
        hour += 12;
    else if (half == "AM" && hour == 12)
        hour = 0;
    const QDate date(year, m.captured(1).toInt(), m.captured(2).toInt());
    const QTime time(hour, m.captured(5).toInt());
    if (date.isValid() && time.isValid())
        entry.modified = QDateTime(date, time);
    const QString size = m.captured(7);
    if (size.toUpper() == "<DIR>") {
        entry.folder = true;
        entry.attributes = "<DIR>";
    } else {
        // Both signs count as thousands separators, so "1,234" and "1.234" are each 1234 bytes.
        entry.size = QString(size).remove(',').remove('.').toLongLong();
    }
    return named(entry, line.mid(m.capturedStart(8)));
}

std::optional<FtpEntry> parseListLine(const QByteArray &line, const QDate &today)
{
    // A line cannot fit both forms: the Unix one starts with a letter or "-", the DOS one with a
    // digit.
    if (auto entry = parseUnixLine(line, today))
        return entry;
    return parseDosLine(line);
}

FtpEntries parseListing(const QByteArray &text, ListingKind kind, const QDate &today)
{
    FtpEntries entries;
    for (QByteArray line : text.split('\n')) {
        // Lines may end in CR LF or LF alone. A CR left on would become part of the name.
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const std::optional<FtpEntry> entry = kind == ListingKind::Mlsd ? parseMlsdLine(line)
                                                                        : parseListLine(line, today);
        if (entry)
            entries.append(*entry);
    }
    return entries;
}

}  // namespace platform::ftp
