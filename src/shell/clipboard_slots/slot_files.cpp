/*
 * Names, reads and writes the file behind each slot through the program-folder helpers.
 */
#include "shell/clipboard_slots/slot_files.h"

#include "platform/services/errors.h"
#include "platform/system/program_folder.h"
#include "platform/text/text_lines.h"
#include "shell/documents/document_file.h"

namespace shell {

// File numbers start at 0, so slot 1 is in Schowek0.txt and slot 10 in Schowek9.txt.
QString plikSchowka(int k) { return QStringLiteral("Data\\Schowek%1.txt").arg(k - 1); }

void XWczytaj(QByteArray &slot, const QString &plik)
{
    const QString path = platform::findInProgramFolder(plik);
    if (path.isEmpty())
        return;
    // Reading into a separate buffer keeps a failed read from damaging the slot.
    QByteArray bytes;
    // A slot holds what a document could: no more is read.
    if (platform::readBytes(path, bytes, MaksRozmiarDokumentu))
        slot = bytes;
}

bool XZapisz(const QByteArray &text, const QString &plik)
{
    try {
        return platform::writeBytes(platform::writePath(plik), text);
    } catch (const std::exception &) {
        // A standard exception is logged and becomes the same false as a failed write, so the
        // caller has one result to test.
        platform::logIgnoredException();
        return false;
    }
}

}  // namespace shell
