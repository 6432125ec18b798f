#include "shell/saving/preview_copy_list.h"

#include "platform/services/errors.h"
#include "platform/system/program_folder.h"
#include "platform/system/whole_save.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QLockFile>
#include <cerrno>
#include <csignal>
#include <functional>

namespace shell {

namespace {

struct Wpis {
    qint64 pid = 0;
    QByteArray start;  // the process's start time, so a reused number is not taken for it
    QString sciezka;
};

// Field 22 of /proc/<pid>/stat, the start time in clock ticks after boot; empty when unknown.
QByteArray czasStartu(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray tekst = stat.readAll();
    const qsizetype koniecNazwy = tekst.lastIndexOf(')');
    if (koniecNazwy < 0)
        return {};
    const QList<QByteArray> pola = tekst.mid(koniecNazwy + 2).split(' ');
    return pola.size() > 19 ? pola.at(19) : QByteArray();  // fields from 3 on
}

bool trwa(const Wpis &wpis)
{
    if (wpis.pid <= 0 || (::kill(pid_t(wpis.pid), 0) != 0 && errno != EPERM))
        return false;
    const QByteArray start = czasStartu(wpis.pid);
    return start.isEmpty() || wpis.start == "-" || start == wpis.start;
}

// Only files named as copies are ever removed on the list's word.
bool nazwaKopii(const QString &sciezka)
{
    const QString nazwa = QFileInfo(sciezka).fileName();
    // "VrnTmp<n>-name" and "Vrn<n>.htm", and the runners' result pages "TEMP-TKW[-<n>].HTM"
    return nazwa.startsWith(QLatin1String("Vrn")) || nazwa.startsWith(QLatin1String("TEMP-TKW"));
}

QList<Wpis> wczytajListeKopii(const QString &plik)
{
    QList<Wpis> wpisy;
    QFile lista(plik);
    if (!lista.open(QIODevice::ReadOnly))
        return wpisy;
    while (!lista.atEnd()) {
        const QList<QByteArray> pola = lista.readLine().trimmed().split(' ');
        if (pola.size() != 3)
            continue;
        Wpis wpis;
        wpis.pid = pola.at(0).toLongLong();
        wpis.start = pola.at(1);
        wpis.sciezka = QFile::decodeName(QByteArray::fromPercentEncoding(pola.at(2)));
        if (wpis.pid > 0 && !wpis.sciezka.isEmpty())
            wpisy << wpis;
    }
    return wpisy;
}

void zapisz(const QString &plik, const QList<Wpis> &wpisy)
{
    if (wpisy.isEmpty()) {
        QFile::remove(plik);
        return;
    }
    QByteArray tekst;
    for (const Wpis &wpis : wpisy) {
        tekst += QByteArray::number(wpis.pid) + ' ' + (wpis.start.isEmpty() ? QByteArray("-") : wpis.start) + ' '
                 + QFile::encodeName(wpis.sciezka).toPercentEncoding() + '\n';
    }
    QString powod;
    // The list stays as it was: a copy it misses is left behind, one it keeps is removed later.
    if (!platform::saveWhole(plik, tekst, false, &powod))
        platform::logFailure(plik + QStringLiteral(": ") + powod);
}

// Changes the list under a lock shared by the instances; failures leave it as it was.
void zmien(const std::function<void(QList<Wpis> &)> &zmiana)
{
    const QString plik = listaKopiiPodgladu();
    QLockFile blokada(plik + QStringLiteral(".lock"));
    if (!blokada.tryLock(2000))
        return;
    QList<Wpis> wpisy = wczytajListeKopii(plik);
    zmiana(wpisy);
    zapisz(plik, wpisy);
}

Wpis tenProces(const QString &sciezka)
{
    const qint64 pid = QCoreApplication::applicationPid();
    return {pid, czasStartu(pid), sciezka};
}

}  // namespace

QString listaKopiiPodgladu() { return platform::writePath(QStringLiteral("Temp\\kopie_podgladu.lst")); }

void zapamietajKopie(const QString &sciezka)
{
    if (sciezka.isEmpty())
        return;
    zmien([&](QList<Wpis> &wpisy) { wpisy << tenProces(sciezka); });
}

void zapomnijKopie(const QString &sciezka)
{
    if (sciezka.isEmpty())
        return;
    const qint64 pid = QCoreApplication::applicationPid();
    zmien([&](QList<Wpis> &wpisy) {
        wpisy.removeIf([&](const Wpis &wpis) { return wpis.pid == pid && wpis.sciezka == sciezka; });
    });
}

void usunPozostawioneKopie()
{
    zmien([](QList<Wpis> &wpisy) {
        wpisy.removeIf([](const Wpis &wpis) {
            if (trwa(wpis))
                return false;
            if (nazwaKopii(wpis.sciezka))
                QFile::remove(wpis.sciezka);
            return true;
        });
    });
}

}  // namespace shell
