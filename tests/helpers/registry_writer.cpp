// Second process for the registry tests: registry_writer ROOT KEY NAME VALUE [COUNT]
// writes NAME=VALUE below KEY ("dword:N" writes the integer N). With COUNT it writes
// NAME1 .. NAMECOUNT, each a write of its own.
#include "platform/registry/registry.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    bool rootOk = false;
    const platform::RegRoot root = args.isEmpty() ? platform::RegRoot::CurrentUser
                                                  : platform::rootFromName(args[0], &rootOk);
    bool countOk = true;
    const int count = args.size() > 4 ? args[4].toInt(&countOk) : 0;
    if (args.size() < 4 || !rootOk || !countOk) {
        std::fprintf(stderr, "usage: registry_writer ROOT KEY NAME VALUE [COUNT]\n");
        return 2;
    }
    const QString value = args[3];
    try {
        platform::Registry reg(root);
        if (!reg.openKey(args[1], true))
            return 1;
        const auto write = [&](const QString &name) {
            if (value.startsWith(QStringLiteral("dword:")))
                reg.writeInteger(name, value.mid(6).toInt());
            else
                reg.writeString(name, value);
        };
        if (count == 0)
            write(args[2]);
        for (int i = 1; i <= count; ++i)
            write(args[2] + QString::number(i));
    } catch (const platform::RegistryError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
