/*
 * Converts text between Unicode and the scripts' one-byte form. Writers decode UTF-16 or UTF-8 to
 * code points and hand each to appendCode; readers go through readScript, which takes escapes
 * apart with escapeAt and passes code points to a callback that encodes them. Both directions must
 * agree on the escape's shape. scriptSource uses the same path to bring a UTF-8 script file into
 * this form.
 */
#include "platform/pascal/text_form.h"

#include "platform/text/cp1250.h"
#include "platform/text/utf8_char.h"

namespace platform::pascal {

namespace {

constexpr char kOpen = '\x81';
constexpr char kClose = '\x83';
constexpr int kMaxDigits = 7;  // U+10FFFF is 1114111

void appendCode(char32_t code, QByteArray &out)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
        return;
    }
    // U+0081 is kept out so that it is escaped; its bare byte would read back as the start of an
    // escape. Codes above U+FFFF do not fit a QChar and are escaped too: U+1F600 becomes 0x81,
    // "128512", 0x83.
    if (code < 0x10000 && code != 0x81) {
        bool ok = false;
        const unsigned char b = cp1250::fromUnicode(QChar(static_cast<char16_t>(code)), &ok);
        if (ok) {
            out += static_cast<char>(b);
            return;
        }
    }
    out += kOpen;
    out += QByteArray::number(static_cast<uint>(code));
    out += kClose;
}

// The code of an escape at script[i] (an opening byte), with its length; 0 when none starts there.
char32_t escapeAt(QByteArrayView script, qsizetype i, qsizetype &length)
{
    qsizetype j = i + 1;
    char32_t code = 0;
    // Seven digits at most keep `code` below 10000000, so it cannot overflow.
    while (j < script.size() && j - i <= kMaxDigits && script[j] >= '0' && script[j] <= '9')
        code = code * 10 + static_cast<char32_t>(script[j++] - '0');
    // Anything short of a whole escape counts as plain bytes: no digits, no closing byte, a code
    // past Unicode or a surrogate.
    if (j == i + 1 || j >= script.size() || script[j] != kClose || code > 0x10FFFF
        || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    length = j + 1 - i;
    return code;
}

template <typename Append>
void readScript(QByteArrayView script, Append append)
{
    for (qsizetype i = 0; i < script.size();) {
        const char c = script[i];
        qsizetype length = 1;
        char32_t code = 0;
        if (c == kOpen)
            code = escapeAt(script, i, length);
        if (code == 0) {
            // Set again because the escape with code "0" returns 0 after changing length; only the
            // opening byte is then consumed.
            length = 1;
            code = cp1250::toUnicode(static_cast<unsigned char>(c)).unicode();
        }
        append(code);
        i += length;
    }
}

}  // namespace

QByteArray scriptFromText(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t code = text[i].unicode();
        // A pair is joined into one code point, so it makes one escape, not two.
        if (QChar::isHighSurrogate(code) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        appendCode(code, out);
    }
    return out;
}

QString textFromScript(QByteArrayView script)
{
    QString out;
    out.reserve(script.size());
    readScript(script, [&out](char32_t code) {
        if (QChar::requiresSurrogates(code)) {
            out += QChar(QChar::highSurrogate(code));
            out += QChar(QChar::lowSurrogate(code));
        } else {
            out += QChar(static_cast<char16_t>(code));
        }
    });
    return out;
}

QByteArray scriptFromUtf8(QByteArrayView utf8)
{
    QByteArray out;
    out.reserve(utf8.size());
    for (qsizetype i = 0; i < utf8.size();) {
        const Utf8Char ch = utf8CharAt(utf8, i);
        // A malformed sequence becomes U+FFFD, so conversion goes on instead of failing.
        appendCode(ch.valid ? ch.code : char32_t(0xFFFD), out);
        i += ch.length;
    }
    return out;
}

QByteArray utf8FromScript(QByteArrayView script)
{
    QByteArray out;
    out.reserve(script.size() + script.size() / 4);
    readScript(script, [&out](char32_t code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            // The euro sign, U+20AC, gives E2 82 AC.
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    });
    return out;
}

QByteArray scriptSource(const QByteArray &file)
{
    // The mark settles the encoding, so bad sequences after it are replaced, not taken as a sign
    // of Windows-1250.
    if (file.startsWith("\xEF\xBB\xBF"))
        return scriptFromUtf8(QByteArrayView(file).sliced(3));
    bool beyondAscii = false;
    for (qsizetype i = 0; i < file.size();) {
        const Utf8Char ch = utf8CharAt(file, i);
        if (!ch.valid)
            return file;
        beyondAscii = beyondAscii || ch.code >= 0x80;
        i += ch.length;
    }
    // Pure ASCII reads the same in both encodings and needs no conversion.
    return beyondAscii ? scriptFromUtf8(file) : file;
}

}  // namespace platform::pascal
