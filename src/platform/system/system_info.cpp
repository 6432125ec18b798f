/*
 * Takes one snapshot of the machine from sysconf, sysinfo, /proc, the user database and Qt. read()
 * opens the /proc files and hands their text to the parsers, which touch no files themselves.
 * Sources that fail leave a fallback in the field: "Unknown", zero or a second source's figure.
 */
#include "platform/system/system_info.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QThread>

#include <pwd.h>
#include <sys/sysinfo.h>
#include <unistd.h>

namespace platform {

QString architectureName(const QString &cpuArchitecture)
{
    const QString a = cpuArchitecture.toLower();
    // "x86" is compared whole and the others by prefix; names outside these families, such as
    // "arm64", end as unknown.
    if (a.startsWith(QLatin1String("x86_64")) || a.startsWith(QLatin1String("i386")) || a == QLatin1String("x86"))
        return QStringLiteral("Intel Processor Architecture");
    if (a.startsWith(QLatin1String("mips")))
        return QStringLiteral("MIPS Processor Architecture");
    if (a.startsWith(QLatin1String("alpha")))
        return QStringLiteral("DEC ALPHA Processor Architecture");
    if (a.startsWith(QLatin1String("power")) || a.startsWith(QLatin1String("ppc")))
        return QStringLiteral("PPC Processor Architecture");
    return QStringLiteral("Unknown Processor Architecture");
}

QString processorModel(const QByteArray &cpuinfo)
{
    for (const QByteArray &line : cpuinfo.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        // The kernel pads the key with a tab before the colon, so it is trimmed. The first
        // processor with a non-empty model answers for all; later colons stay in the value.
        if (colon > 0 && line.left(colon).trimmed() == "model name") {
            const QString model = QString::fromUtf8(line.mid(colon + 1).trimmed());
            if (!model.isEmpty())
                return model;
        }
    }
    return QStringLiteral("Unknown");
}

qint64 meminfoValue(const QByteArray &meminfo, const QByteArray &name)
{
    for (const QByteArray &line : meminfo.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        // The key must match in full: "Cached" does not pick up "SwapCached".
        if (colon > 0 && line.left(colon) == name) {
            bool ok = false;
            // "MemAvailable:   8123456 kB" is trimmed to "8123456 kB" and its first field parsed.
            // Text that is no number lets the search go on.
            const qint64 kb = line.mid(colon + 1).trimmed().split(' ').value(0).toLongLong(&ok);
            if (ok)
                return kb;
        }
    }
    return -1;
}

}  // namespace platform

namespace {

QString userName()
{
    // The record lies in storage that later calls may overwrite, so the name is copied out at
    // once.
    const passwd *pw = getpwuid(geteuid());
    if (pw && pw->pw_name && *pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return QStringLiteral("Unknown");
}

}  // namespace

TSystemInfo TSystemInfo::read()
{
    TSystemInfo info;
    const long processors = sysconf(_SC_NPROCESSORS_ONLN);
    // sysconf gives -1 when it cannot tell.
    info.NumberOfProcessors = processors > 0 ? int(processors) : QThread::idealThreadCount();
    info.Architecture = platform::architectureName(QSysInfo::currentCpuArchitecture());
    QFile cpuinfo(QStringLiteral("/proc/cpuinfo"));
    // /proc files report size 0, so the read is bounded by a fixed limit, here 1 MiB.
    info.ProcessorType = cpuinfo.open(QIODevice::ReadOnly) ? platform::processorModel(cpuinfo.read(1 << 20))
                                                           : QStringLiteral("Unknown");
    struct sysinfo s {};
    if (sysinfo(&s) == 0) {
        // sysinfo counts in blocks of mem_unit bytes: 1000 blocks of 4096 make 4000 kB. Widening
        // to qint64 before multiplying keeps the product from overflowing where long has 32 bits.
        // A unit of 0 is taken as bytes.
        const qint64 unit = s.mem_unit ? s.mem_unit : 1;
        info.TotalPhysMemory = qint64(s.totalram) * unit / 1024;
        info.AvailPhysMemory = qint64(s.freeram + s.bufferram) * unit / 1024;
        info.TotalSwapMemory = qint64(s.totalswap) * unit / 1024;
        info.AvailSwapMemory = qint64(s.freeswap) * unit / 1024;
    }
    // The kernel's own estimate of what programs can still get counts the page cache too.
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    // Has to follow the sysinfo block, whose figure it replaces; without a MemAvailable line the
    // -1 leaves that figure standing.
    if (meminfo.open(QIODevice::ReadOnly))
        if (const qint64 available = platform::meminfoValue(meminfo.read(1 << 16), "MemAvailable"); available >= 0)
            info.AvailPhysMemory = available;
    info.ComputerName = QSysInfo::machineHostName();
    if (info.ComputerName.isEmpty())
        info.ComputerName = QStringLiteral("Unknown");
    info.NetworkUserName = userName();
    info.SystemDirectory = QStringLiteral("/usr/lib");
    info.WindowsDirectory = QStringLiteral("/etc");
    info.TempDirectory = QDir::tempPath();
    info.BuildNumber = QSysInfo::kernelVersion();
    // "6.1.0-18-amd64" gives "6" and "1"; value() yields an empty string for a part that is not
    // there.
    const QStringList parts = info.BuildNumber.split(QLatin1Char('.'));
    info.MajorVersion = parts.value(0);
    info.MinorVersion = parts.value(1);
    info.Platform = QSysInfo::prettyProductName();
    return info;
}
