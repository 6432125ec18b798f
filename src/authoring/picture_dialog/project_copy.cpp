/*
 * Offers to copy a picture into the project's picture folder and works out the address to use
 * afterwards. The checks that need no answer come first, then the question, then the search for a
 * free name, and the disk is written last. Each way out before a finished copy returns the address
 * as it came, so a caller can use the result without testing it.
 */
#include "authoring/picture_dialog/project_copy.h"

#include "authoring/dialogs/insertion_dialog.h"
#include "platform/services/dialogs.h"
#include "shell/language/message_slots.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace authoring {

namespace {

// Below the folder (or the folder itself), as the file system compares names.
bool wKatalogu(const QString &plik, const QString &katalog)
{
    // The added slash keeps a sibling folder out: "C:/img2/a.gif" does not start with "C:/img/".
    // Cleaning both paths first resolves "..".
    const QString k = QDir::cleanPath(katalog) + QLatin1Char('/');
    return QDir::cleanPath(plik).startsWith(k);
}

// A typed name must stay inside the folder, so separators and the two dot names are refused.
bool zwyklaNazwa(const QString &nazwa)
{
    return !nazwa.isEmpty() && !nazwa.contains(QLatin1Char('/')) && !nazwa.contains(QLatin1Char('\\'))
           && nazwa != QLatin1String(".") && nazwa != QLatin1String("..");
}

}  // namespace

QString wolnaNazwa(const QString &katalog, const QString &nazwa)
{
    const QDir k(katalog);
    for (int n = 1;; ++n) {
        // For "a.gif" with "1_a.gif" taken, the second round gives "2_a.gif".
        const QString kandydat = QString::number(n) + QLatin1Char('_') + nazwa;
        if (!k.exists(kandydat))
            return kandydat;
    }
}

QString kopiaDoProjektu(QWidget *parent, const KontekstWstawiania &k, const QString &adres)
{
    if (k.katalogObrazkow.isEmpty() || !QFileInfo(adres).isAbsolute() || wKatalogu(adres, k.katalogObrazkow))
        return adres;
    QString pytanie = k.tekst(shell::SlotKopiowac);
    // The message text spells its line break as the characters "#13#10".
    pytanie.replace(QStringLiteral("#13#10"), QStringLiteral("\n"));
    if (platform::dialogs().ask(parent, k.tekst(shell::SlotUwaga), pytanie, platform::Buttons::YesNo,
                                platform::MessageKind::Warning)
        != platform::Answer::Yes)
        return adres;
    const QDir katalog(k.katalogObrazkow);
    QString nazwa = QFileInfo(adres).fileName();
    while (katalog.exists(nazwa)) {
        bool ok = false;
        const QString nowa = platform::dialogs().input(parent, QStringLiteral("Plik już istnieje"),
                                                       k.tekst(shell::SlotNowaNazwa),
                                                       wolnaNazwa(k.katalogObrazkow, nazwa), &ok);
        if (!ok)
            return adres;
        // A refused name leaves nazwa as it was, which is still taken, so the loop asks again
        // until a free name or a cancel.
        if (zwyklaNazwa(nowa.trimmed()))
            nazwa = nowa.trimmed();
    }
    const QString cel = katalog.filePath(nazwa);
    // QFile::copy does not overwrite, so a file that appeared under this name in the meantime
    // makes the copy fail and is kept.
    if (!QDir().mkpath(k.katalogObrazkow) || !QFile::copy(adres, cel))
        return adres;
    return k.sciezka ? k.sciezka(cel) : cel;
}

}  // namespace authoring
