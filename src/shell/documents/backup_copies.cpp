#include "shell/documents/backup_copies.h"

#include "platform/editor/synedit.h"
#include "platform/system/program_folder.h"
#include "platform/text/text_lines.h"
#include "platform/widgets/status_bar.h"
#include "shell/documents/backup_copy.h"
#include "shell/documents/document_list.h"
#include "shell/documents/pending_backups.h"

#include <QFile>
#include <QLabel>

namespace shell {

namespace {

constexpr int kInneNazwy = 100;  // marked names tried before a copy is given up

bool taSama(const QString &a, const QString &b) { return normalizujSciezke(a) == normalizujSciezke(b); }

// The entries without this instance's entry for `kopia`.
QList<PendingBackup> bez(QList<PendingBackup> wpisy, const QString &kopia)
{
    wpisy.removeIf([&](const PendingBackup &e) { return e.process == thisInstance() && taSama(e.copy, kopia); });
    return wpisy;
}

}  // namespace

QString BackupCopies::wolnaSciezka(const QString &nazwa, const QStringList &openFiles) const
{
    const QList<PendingBackup> wpisy = readPendingBackups();
    const auto zajeta = [&](const QString &sciezka) {
        for (const Kopia &k : m_kopie)
            if (taSama(k.sciezka, sciezka))
                return true;
        // Kept by another instance, or by a run whose copy was neither taken nor refused.
        for (const PendingBackup &e : wpisy)
            if (taSama(e.copy, sciezka))
                return true;
        // A file of "Kopia\" opened to recover it.
        for (const QString &open : openFiles)
            if (!open.isEmpty() && taSama(open, sciezka))
                return true;
        return false;
    };
    const QString zwykla = backupCopyPath(nazwa, openFiles);
    if (zwykla.isEmpty() || !zajeta(zwykla))
        return zwykla;
    for (int n = 1; n <= kInneNazwy; ++n) {
        const QString inna = markedBackupCopyPath(nazwa, n);
        if (!zajeta(inna))
            return inna;
    }
    return {};
}

bool BackupCopies::zapisz(const TEdytor &dokument, platform::TStatusBar *status, const QString &statusText,
                          const QStringList &openFiles, QString *niezapisany)
{
    const auto nieudany = [niezapisany](const QString &plik) {
        if (niezapisany)
            *niezapisany = plik;
        return false;
    };
    if (!dokument.Edytor)
        return false;
    if (status && kBackupStatusPanel < status->panelCount()) {
        status->setPanelText(kBackupStatusPanel, statusText);
        status->panel(kBackupStatusPanel)->repaint();
    }
    auto it = m_kopie.constFind(&dokument);
    if (it != m_kopie.cend() && it->nazwa != dokument.NazwaPliku) {
        updatePendingBackups(bez(readPendingBackups(), it->sciezka));
        m_kopie.remove(&dokument);
        it = m_kopie.cend();
    }
    const bool nowa = it == m_kopie.cend();
    const QString sciezka = nowa ? wolnaSciezka(dokument.NazwaPliku, openFiles) : it->sciezka;
    if (sciezka.isEmpty())
        return nieudany(backupCopyPath(dokument.NazwaPliku, openFiles));
    // The entry first, then the copy: whatever ends the run between the two, a copy that holds
    // the text is listed. A file left under that name by an earlier run goes first, so the
    // entry never lists older text.
    if (nowa) {
        QFile::remove(sciezka);
        QList<PendingBackup> wpisy = bez(readPendingBackups(), sciezka);
        wpisy.append({sciezka, dokument.NazwaPliku, thisInstance()});
        if (!writePendingBackups(wpisy))
            return nieudany(platform::writePath(pendingBackupsRelativePath()));
        m_kopie.insert(&dokument, {sciezka, dokument.NazwaPliku});
    }
    return platform::writeLines(sciezka, platform::splitLines(dokument.Edytor->text())) || nieudany(sciezka);
}

void BackupCopies::porzadkuj(const DocumentList &lista)
{
    QStringList puszczone;
    for (auto it = m_kopie.begin(); it != m_kopie.end();) {
        const TEdytor *dokument = it.key();
        // The record may be gone: its index is looked up before it is read.
        if (lista.indeks(dokument) >= 0 && dokument->Modyfikowany && dokument->NazwaPliku == it->nazwa) {
            ++it;
            continue;
        }
        puszczone << it->sciezka;
        it = m_kopie.erase(it);
    }
    if (puszczone.isEmpty())
        return;
    QList<PendingBackup> wpisy = readPendingBackups();
    for (const QString &sciezka : puszczone)
        wpisy = bez(wpisy, sciezka);
    updatePendingBackups(wpisy);
}

void BackupCopies::przyjmij(const TEdytor &dokument, const QString &kopia)
{
    m_kopie.insert(&dokument, {kopia, dokument.NazwaPliku});
    QList<PendingBackup> wpisy = readPendingBackups();
    wpisy.removeIf([&](const PendingBackup &e) { return taSama(e.copy, kopia); });
    wpisy.append({kopia, dokument.NazwaPliku, thisInstance()});
    updatePendingBackups(wpisy);
}

QString BackupCopies::kopia(const TEdytor &dokument) const { return m_kopie.value(&dokument).sciezka; }

}  // namespace shell
