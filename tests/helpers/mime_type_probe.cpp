// Prints the MIME type this process's database gives each file name argument, one a line.
#include <QCoreApplication>
#include <QMimeDatabase>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList names = app.arguments().mid(1);
    for (const QString &name : names)
        std::printf("%s\n", qPrintable(QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension).name()));
    return 0;
}
