/*
 * Converts text between an editor's document bytes and the form a slot stores. The three mark
 * bytes at a slot's start are the only sign of its form. So tekstDoSchowka never returns
 * Windows-1250 text that begins with them, and the readers test for the mark first and cut it off
 * before decoding.
 */
#include "shell/clipboard_slots/slot_form.h"

#include "platform/editor/synedit.h"
#include "platform/text/cp1250.h"
#include "platform/text/cp1250_utf8.h"

namespace shell {

namespace {

constexpr char kZnacznik[] = "\xEF\xBB\xBF";
constexpr qsizetype kDlugoscZnacznika = 3;

QByteArray bezZnacznika(const QByteArray &utf8)
{
    return utf8.startsWith(kZnacznik) ? utf8.sliced(kDlugoscZnacznika) : utf8;
}

}  // namespace

bool schowekUtf8(const QByteArray &slot) { return slot.startsWith(kZnacznik); }

QByteArray tekstDoSchowka(const TSynEdit &edytor, const QByteArray &bajty)
{
    if (edytor.byteForm() != TSynEdit::ByteForm::Utf8) {
        // Windows-1250 text that begins like the mark is kept as UTF-8, so it reads back as it was.
        return schowekUtf8(bajty) ? kZnacznik + platform::cp1250::toUtf8(bajty) : bajty;
    }
    const QByteArray utf8 = bezZnacznika(bajty);
    bool ok = true;
    const QByteArray znaki = platform::cp1250::encode(QString::fromUtf8(utf8), &ok);
    // Encoded text may itself begin with the bytes EF BB BF. It then stays UTF-8 behind the mark,
    // because a reader would otherwise take it for UTF-8.
    return ok && !schowekUtf8(znaki) ? znaki : kZnacznik + utf8;
}

QByteArray tekstZeSchowka(const TSynEdit &edytor, const QByteArray &slot)
{
    if (!schowekUtf8(slot))
        return edytor.fromWindows1250(slot);
    const QByteArray utf8 = slot.sliced(kDlugoscZnacznika);
    return edytor.byteForm() == TSynEdit::ByteForm::Utf8 ? utf8 : platform::cp1250::fromUtf8(utf8);
}

QByteArray schowekWindows1250(const QByteArray &slot)
{
    return schowekUtf8(slot) ? platform::cp1250::fromUtf8(slot.sliced(kDlugoscZnacznika)) : slot;
}

QString znakiSchowka(const QByteArray &slot)
{
    return schowekUtf8(slot) ? QString::fromUtf8(slot.sliced(kDlugoscZnacznika)) : platform::cp1250::decode(slot);
}

}  // namespace shell
