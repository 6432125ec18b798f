/*
 * Converts between the bytes of a .reg file and a tree of keys. Reading decodes the bytes to text,
 * splits it into lines and walks them with one current key, set by "[path]" lines and filled by
 * the value lines after it; lines that cannot be understood are skipped. Writing goes through the
 * tree depth first and gives UTF-8 text with CR LF ends, choosing for each value a form that the
 * reader turns back into the same type. parseRegistryText() does not check the header, so
 * isRegistryText() has to be asked first.
 */
#include "platform/registry/registry_text.h"

#include "platform/registry/registry_tree.h"
#include "platform/text/cp1250.h"
#include "platform/text/line_ends.h"

#include <QStringList>

namespace platform {

namespace {

const QString kHeader = QStringLiteral("Windows Registry Editor Version 5.00");
// Counted in characters, without the backslash that ends a continued line.
constexpr int kLineWidth = 78;

// Length of the well-formed UTF-8 sequence at p (at most n bytes), 0 when there is none.
int utf8Sequence(const unsigned char *p, qsizetype n)
{
    // The first byte is read unchecked, so n must be at least 1.
    const unsigned char b = p[0];
    int length = 0;
    // The smallest code that needs this many bytes; anything below it is an overlong form.
    char32_t least = 0;
    if (b < 0x80)
        return 1;
    if ((b & 0xE0) == 0xC0) {
        length = 2;
        least = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        length = 3;
        least = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        length = 4;
        least = 0x10000;
    } else {
        return 0;
    }
    if (n < length)
        return 0;
    // Keeps the payload bits of the first byte: the mask is 0x1F, 0x0F or 0x07 for lengths 2, 3
    // and 4. C3 B3 gives (3 << 6) | 0x33 = 0xF3.
    char32_t code = b & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (p[i] & 0x3F);
    }
    // Overlong forms (C0 80 gives 0, below 0x80), codes past the end of Unicode and surrogates are
    // refused, so fromUtf8() later meets only sequences it can decode without replacement
    // characters.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

// UTF-8, with every byte that is not part of a well-formed sequence read as Windows-1250, so a
// file written by another program in the interface's code page keeps its letters.
QString decodeUtf8Lossless(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype run = 0;  // start of the well-formed run being collected
    qsizetype i = 0;
    while (i < n) {
        const int length = utf8Sequence(p + i, n - i);
        if (length > 0) {
            i += length;
            continue;
        }
        // Flushes the good run before the stray byte, then starts a new run after it. For 61 B3 62
        // this adds "a", then B3 as the Windows-1250 letter "ł", and the "b" is added after the
        // loop.
        out += QString::fromUtf8(bytes.constData() + run, i - run);
        out += cp1250::toUnicode(p[i]);
        run = ++i;
    }
    out += QString::fromUtf8(bytes.constData() + run, n - run);
    return out;
}

QString decodeFile(const QByteArray &text)
{
    // The mark of little-endian UTF-16. The units are taken in the machine's own byte order, and
    // an odd last byte is dropped by the division.
    if (text.startsWith("\xFF\xFE")) {
        const QByteArray body = text.mid(2);
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(body.constData()), body.size() / 2);
    }
    // The UTF-8 mark is cut off, since otherwise it would stand before the header and
    // isRegistryText() would not recognise the line.
    return decodeUtf8Lossless(text.startsWith("\xEF\xBB\xBF") ? text.mid(3) : text);
}

QStringList splitAnyLineEnd(const QString &text)
{
    QStringList lines;
    forEachLine(text, [&](qsizetype start, qsizetype length) { lines.append(text.mid(start, length)); });
    return lines;
}

// Reads a quoted text starting at text[pos] == '"'; pos ends after the closing quote.
bool readQuoted(const QString &text, qsizetype &pos, QString &out)
{
    out.clear();
    for (++pos; pos < text.size(); ++pos) {
        const QChar c = text[pos];
        if (c == u'"') {
            ++pos;
            return true;
        }
        if (c == u'\\' && pos + 1 < text.size() && (text[pos + 1] == u'\\' || text[pos + 1] == u'"'))
            ++pos;
        out += text[pos];
    }
    // The closing quote is missing; out then holds a partial text that callers must not use.
    return false;
}

// The inverse of readQuoted(). It does not handle line breaks or NULs; appendEntry() sends such
// texts to the hex form.
QString quoted(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (const QChar c : text) {
        if (c == u'\\' || c == u'"')
            out += u'\\';
        out += c;
    }
    out += u'"';
    return out;
}

QString fromUtf16Le(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size() / 2);
    // Put together byte by byte, so the result does not depend on the machine's byte order; an odd
    // last byte is ignored.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        out += QChar(static_cast<char16_t>(static_cast<unsigned char>(bytes[i])
                                           | (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    // Removes just the one terminator that toUtf16Le() adds, so a text that itself ends in NUL
    // survives saving and loading.
    if (out.endsWith(QChar(0)))
        out.chop(1);
    return out;
}

QByteArray toUtf16Le(const QString &text)
{
    QByteArray out;
    out.reserve((text.size() + 1) * 2);
    for (const QChar c : text) {
        out += static_cast<char>(c.unicode() & 0xFF);
        out += static_cast<char>(c.unicode() >> 8);
    }
    // The terminating NUL: "A" becomes 41 00 00 00.
    out += QByteArray(2, '\0');
    return out;
}

bool parseHexBytes(QStringView list, QByteArray &out)
{
    out.clear();
    for (const QStringView part : list.split(u',')) {
        const QStringView item = part.trimmed();
        // Empty items are allowed, so "hex:" gives an empty value and a comma at the end does no
        // harm.
        if (item.isEmpty())
            continue;
        bool ok = false;
        const uint byte = item.toUInt(&ok, 16);
        if (!ok || byte > 0xFF)
            return false;
        out += static_cast<char>(byte);
    }
    return true;
}

// "hex:..." or "hex(N):..." -> kind (-1 for plain hex) and bytes.
bool parseHexValue(QStringView text, int &kind, QByteArray &bytes)
{
    if (!text.startsWith(u"hex", Qt::CaseInsensitive))
        return false;
    text = text.mid(3);
    kind = -1;
    if (text.startsWith(u'(')) {
        const qsizetype close = text.indexOf(u')');
        if (close < 0)
            return false;
        bool ok = false;
        // The kind is hexadecimal, as appendEntry() writes it: "hex(b):" gives 11.
        kind = text.mid(1, close - 1).toInt(&ok, 16);
        if (!ok)
            return false;
        text = text.mid(close + 1);
    }
    if (!text.startsWith(u':'))
        return false;
    return parseHexBytes(text.mid(1), bytes);
}

bool isHexValue(QStringView value) { return value.startsWith(u"hex", Qt::CaseInsensitive); }

void readValueLine(const QString &line, RegKeyNode &key)
{
    qsizetype pos = 0;
    QString name;
    // "@" stands for the default value, whose name is empty.
    if (line.startsWith(u'@'))
        pos = 1;
    else if (!readQuoted(line, pos, name))
        return;
    const QStringView rest = QStringView(line).mid(pos).trimmed();
    if (!rest.startsWith(u'='))
        return;
    const QString data = rest.mid(1).trimmed().toString();

    RegValue v;
    int rawKind = -1;
    // "name"=- deletes the value instead of setting it.
    if (data == u"-") {
        key.removeEntry(name);
        return;
    }
    if (data.startsWith(u'"')) {
        qsizetype p = 0;
        if (!readQuoted(data, p, v.text))
            return;
        v.type = RegType::String;
    } else if (data.startsWith(u"dword:", Qt::CaseInsensitive)) {
        bool ok = false;
        v.dword = data.mid(6).trimmed().toUInt(&ok, 16);
        // Fails on anything but hex digits and on numbers past 32 bits; the line is then skipped
        // and an earlier value of that name stays.
        if (!ok)
            return;
        v.type = RegType::DWord;
    } else {
        int kind = -1;
        QByteArray bytes;
        if (!parseHexValue(data, kind, bytes))
            return;
        if (kind == 1 || kind == 2) {
            v.type = kind == 1 ? RegType::String : RegType::ExpandString;
            v.text = fromUtf16Le(bytes);
        } else if (kind == 4 && bytes.size() == 4) {
            v.type = RegType::DWord;
            // The bytes are little-endian, so the loop starts from the highest: 2A 00 00 00 gives
            // 42.
            for (int i = 3; i >= 0; --i)
                v.dword = (v.dword << 8) | static_cast<unsigned char>(bytes[i]);
        } else {
            // Other kinds, and kind 4 with a length other than four bytes, are kept as bytes.
            // rawKind remembers the number so that saving writes the same "hex(N):" again; kind 3
            // is plain binary and needs none.
            v.type = RegType::Binary;
            v.data = bytes;
            rawKind = kind == 3 ? -1 : kind;
        }
    }
    key.setEntry(name, v, rawKind);
}

// "xx," pieces after `line`, a line ending in "\" before a piece that would pass kLineWidth;
// continuation lines start with two blanks. Written straight into the buffer: values can be large.
void appendHexLines(QString &out, const QString &line, const QByteArray &bytes)
{
    static constexpr char16_t kDigits[] = u"0123456789abcdef";
    const qsizetype start = out.size();
    // Every piece takes at most 3 characters, every break 5 (backslash, CR, LF, two blanks).
    out.resize(start + line.size() + bytes.size() * 3 + (bytes.size() / 20 + 1) * 5 + 2);
    char16_t *at = reinterpret_cast<char16_t *>(out.data()) + start;
    for (const QChar c : line)
        *at++ = c.unicode();
    qsizetype width = line.size();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const bool last = i + 1 == bytes.size();
        const qsizetype piece = last ? 2 : 3;
        // The first byte never breaks, so a long name still has data on its own line. After
        // "@=hex:" (6 characters) 24 pieces of 3 fill exactly 78, and the next one starts a new
        // line.
        if (i > 0 && width + piece > kLineWidth) {
            for (char16_t c : {u'\\', u'\r', u'\n', u' ', u' '})
                *at++ = c;
            // The two blanks. A continuation line then takes 25 pieces, more than the 20 assumed
            // by the buffer size above; a smaller kLineWidth would need that bound recalculated,
            // as the writes through the pointer are unchecked.
            width = 2;
        }
        const auto byte = static_cast<unsigned char>(bytes[i]);
        *at++ = kDigits[byte >> 4];
        *at++ = kDigits[byte & 15];
        if (!last)
            *at++ = u',';
        width += piece;
    }
    *at++ = u'\r';
    *at++ = u'\n';
    // The buffer was sized for the worst case; this cuts it to what was written.
    out.truncate(at - reinterpret_cast<const char16_t *>(out.constData()));
}

// The file is read line by line, so these characters cannot stand inside a quoted text.
bool needsHexString(const QString &text)
{
    for (const QChar c : text)
        if (c == u'\r' || c == u'\n' || c.unicode() == 0)
            return true;
    return false;
}

void appendEntry(QString &out, const RegEntry &e)
{
    const QString name = e.name.isEmpty() ? QStringLiteral("@") : quoted(e.name);
    const RegValue &v = e.value;
    switch (v.type) {
    case RegType::DWord:
        // Always eight digits: 42 is written as dword:0000002a.
        out += name + QStringLiteral("=dword:") + QString::number(v.dword, 16).rightJustified(8, u'0')
               + QStringLiteral("\r\n");
        break;
    case RegType::String:
        if (needsHexString(v.text))
            appendHexLines(out, name + QStringLiteral("=hex(1):"), toUtf16Le(v.text));
        else
            out += name + u'=' + quoted(v.text) + QStringLiteral("\r\n");
        break;
    case RegType::ExpandString:
        // Hex even for plain text, because a quoted value would be read back as String and lose
        // its type.
        appendHexLines(out, name + QStringLiteral("=hex(2):"), toUtf16Le(v.text));
        break;
    case RegType::Binary:
        appendHexLines(
            out, name + (e.rawKind < 0 ? QStringLiteral("=hex:") : QStringLiteral("=hex(%1):").arg(e.rawKind, 0, 16)),
            v.data);
        break;
    case RegType::None:
        break;
    }
}

void appendKey(QString &out, const RegKeyNode &node, const QString &path, bool isRoot)
{
    // The root gets a section only when it has values of its own. Other keys get one even when
    // empty, as the section line is the only trace of such a key in the file.
    if (!isRoot || !node.entries().isEmpty()) {
        out += u'[' + path + QStringLiteral("]\r\n");
        for (const RegEntry &e : node.entries())
            appendEntry(out, e);
        out += QStringLiteral("\r\n");
    }
    for (const RegKeyNode *child : node.children())
        appendKey(out, *child, path + u'\\' + child->name(), false);
}

}  // namespace

bool isRegistryText(const QByteArray &text)
{
    const QString decoded = decodeFile(text);
    // An empty or blank file counts as a store without settings, not as a foreign file.
    if (decoded.trimmed().isEmpty())
        return true;
    for (const QString &line : splitAnyLineEnd(decoded)) {
        const QString first = line.trimmed();
        if (first.isEmpty())
            continue;
        // The first line that is not blank decides; either header is accepted, but only the newer
        // one is written.
        return first == kHeader || first == QLatin1String("REGEDIT4");
    }
    return true;
}

void parseRegistryText(const QByteArray &text, RegKeyNode &root)
{
    const QStringList lines = splitAnyLineEnd(decodeFile(text));
    // Null while no section applies: before the first one, after a broken one and after a deleted
    // one. Value lines met then are ignored.
    RegKeyNode *key = nullptr;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i].trimmed();
        if (line.startsWith(u'[')) {
            // The last bracket is taken because a key name may itself contain "]".
            const qsizetype close = line.lastIndexOf(u']');
            if (close < 0) {
                key = nullptr;
                continue;
            }
            QString inner = line.mid(1, close - 1);
            const bool remove = inner.startsWith(u'-');
            if (remove)
                inner.remove(0, 1);
            const qsizetype slash = inner.indexOf(u'\\');
            // The root's name is dropped without being compared: "HKEY_CURRENT_USER\A\B" gives
            // "A\B", and a name with no backslash gives the empty path, the root itself.
            const QString path = slash < 0 ? QString() : inner.mid(slash + 1);
            if (remove) {
                removeKey(root, path);
                // The current key may lie in the removed branch, so the pointer must not outlive
                // the removal.
                key = nullptr;
            } else {
                key = &ensureKey(root, path);
            }
            continue;
        }
        if (!line.startsWith(u'"') && !line.startsWith(u'@'))
            continue;
        // Hex lists go on over lines ending in "\".
        const qsizetype eq = line.indexOf(QStringLiteral("=hex"), 0, Qt::CaseInsensitive);
        if (eq > 0 && isHexValue(QStringView(line).mid(eq + 1))) {
            while (line.endsWith(u'\\') && i + 1 < lines.size()) {
                // The backslash goes and the next line is joined without its blanks: "01,02,\" and
                // "  03" give "01,02,03". Advancing i keeps the outer loop from seeing the joined
                // lines again.
                line.chop(1);
                line += lines[++i].trimmed();
            }
        }
        if (key)
            readValueLine(line, *key);
    }
}

QByteArray formatRegistryText(const RegKeyNode &root, const QString &rootName)
{
    QString out = kHeader + QStringLiteral("\r\n\r\n");
    // The root's name starts each section path; parseRegistryText() strips it again.
    appendKey(out, root, rootName, true);
    return out.toUtf8();
}

}  // namespace platform
