// What the program can tell about the computer it runs on: processors, memory, names, folders
// and the system's version. On Linux the Windows folders have stand-ins ("/usr/lib", "/etc").
#pragma once

#include <QString>

struct TSystemInfo {
    int NumberOfProcessors = 0;
    QString Architecture;
    QString ProcessorType;
    // In kilobytes.
    qint64 TotalPhysMemory = 0;
    qint64 AvailPhysMemory = 0;
    qint64 TotalSwapMemory = 0;
    qint64 AvailSwapMemory = 0;
    QString ComputerName;  // "Unknown" when it cannot be read
    QString NetworkUserName;  // "Unknown" when it cannot be read
    QString SystemDirectory;
    QString WindowsDirectory;
    QString TempDirectory;
    QString MajorVersion;  // of the kernel release, "6" of "6.1.0-18-amd64"
    QString MinorVersion;
    QString BuildNumber;  // the whole kernel release
    QString Platform;  // the system's pretty product name

    // Read now; the memory figures change from call to call.
    static TSystemInfo read();
};

namespace platform {

// "Intel Processor Architecture" and the like, by QSysInfo's CPU architecture name.
QString architectureName(const QString &cpuArchitecture);
// The "model name" of /proc/cpuinfo's text; "Unknown" without one.
QString processorModel(const QByteArray &cpuinfo);
// A value of /proc/meminfo's text in kilobytes ("MemAvailable"), or -1.
qint64 meminfoValue(const QByteArray &meminfo, const QByteArray &name);

}  // namespace platform
