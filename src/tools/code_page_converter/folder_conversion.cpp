/*
 * Converts files on disk from one code page to another, one at a time, and walks folders to find
 * them. SzukajPRG hands each matching file to konwertujPlik and gathers counts and errors in one
 * result that the whole recursion shares.
 */
#include "tools/code_page_converter/folder_conversion.h"

#include "platform/system/file_mask.h"
#include "shell/code_pages/charset_declaration.h"
#include "shell/code_pages/code_page_conversion.h"
#include "shell/file_types/format_detection.h"
#include "shell/saving/document_file_write.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace cp = shell::codepages;

namespace tools {

WynikPliku konwertujPlik(const QString &sciezka, int zrodlo, int cel, QString *opis)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        if (opis)
            *opis = plik.errorString();
        return WynikPliku::Blad;
    }
    const QByteArray bajty = plik.readAll();
    // A read that fails midway returns a shortened text; writing that back would cut the file.
    if (plik.error() != QFileDevice::NoError) {
        if (opis)
            *opis = plik.errorString();
        return WynikPliku::Blad;
    }
    plik.close();
    if (bajty.contains('\0'))
        return WynikPliku::Binarny;
    if (shell::JestUtf8(bajty))
        return WynikPliku::Utf8;
    QByteArray nowe = cp::Konwertuj(zrodlo, cel, bajty);
    // The comparison comes before the declaration is changed, so a file whose letters need no
    // conversion keeps its declared charset too.
    if (nowe == bajty)
        return WynikPliku::BezZmian;
    // A converted page's declared charset follows it.
    if (cp::PoprawneKodowanie(cel))
        nowe = cp::ZDeklaracja(std::move(nowe), {cel, false});
    return shell::zapiszPlikDokumentu(sciezka, nowe, opis) ? WynikPliku::Zmieniony : WynikPliku::Blad;
}

void SzukajPRG(const QString &katalog, const QString &maska, const KonwersjaKatalogu &k, WynikKatalogu &wynik)
{
    // Asked once per folder: after a stop, the files of the folder under way are still handled,
    // but its subfolders return here at once.
    if (k.dzialaj && !k.dzialaj())
        return;
    const QDir dir(katalog);
    // The list is taken before any file is written, so files written during the walk do not alter
    // it.
    const QFileInfoList wpisy = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                  QDir::Name);
    for (const QFileInfo &wpis : wpisy) {
        if (wpis.isDir() || !wpis.fileName().contains(QLatin1Char('.'))
            || !platform::maskMatches(maska, wpis.fileName()))
            continue;
        if (k.naPlik)
            k.naPlik(wpis.fileName());
        // Counted before the outcome is known, so skipped and failed files are in the number too.
        ++wynik.licznik;
        QString opis;
        switch (konwertujPlik(wpis.filePath(), k.zrodlo, k.cel, &opis)) {
        case WynikPliku::Utf8:
            ++wynik.utf8;
            break;
        case WynikPliku::Blad:
            wynik.bledy << (opis.isEmpty() ? wpis.filePath() : wpis.filePath() + QStringLiteral(": ") + opis);
            break;
        default:
            break;
        }
    }
    for (const QFileInfo &wpis : wpisy) {
        // A link could lead back to a parent folder and make the recursion endless.
        if (!wpis.isDir() || wpis.isSymLink() || wpis.fileName().contains(QLatin1Char('.')))
            continue;
        SzukajPRG(wpis.filePath() + QLatin1Char('/'), maska, k, wynik);
    }
}

}  // namespace tools
