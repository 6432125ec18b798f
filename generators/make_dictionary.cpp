// Makes the spelling checker's ".dic" word file from a word list of one UTF-8 word a line:
// every word that ISO 8859-2 holds and that has 1 to 50 letters becomes one record, its key
// byte drawn from a fixed seed so that the same list always gives the same file. The file is
// written beside its final name and renamed, so a broken run leaves no file that looks made.
//
//     make_dictionary WORD_LIST OUTPUT
#include "platform/text/iso8859_2.h"
#include "tools/spelling/dictionary_records.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: make_dictionary WORD_LIST OUTPUT\n");
        return 2;
    }
    QFile lista(args[1]);
    if (!lista.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_dictionary: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    const QByteArray tekst = lista.readAll();
    QDir().mkpath(QFileInfo(args[2]).absolutePath());
    QSaveFile wynik(args[2]);
    if (!wynik.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "make_dictionary: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    QByteArray rekordy;
    rekordy.reserve(tekst.size());
    std::uint32_t ziarno = 0x5EED1234u;
    qsizetype slow = 0;
    qsizetype pominiete = 0;
    qsizetype poczatek = 0;
    while (poczatek < tekst.size()) {
        qsizetype koniec = tekst.indexOf('\n', poczatek);
        if (koniec < 0)
            koniec = tekst.size();
        QByteArrayView linia(tekst.constData() + poczatek, koniec - poczatek);
        poczatek = koniec + 1;
        if (linia.endsWith('\r'))
            linia.chop(1);
        if (linia.isEmpty())
            continue;
        const auto iso = platform::iso8859_2::encode(QString::fromUtf8(linia));
        if (!iso || iso->size() > tools::MaksLiterSlowa) {
            ++pominiete;
            continue;
        }
        ziarno = ziarno * 1664525u + 1013904223u;
        rekordy += tools::rekordSlowa(*iso, static_cast<unsigned char>(ziarno >> 24));
        ++slow;
    }
    if (wynik.write(rekordy) != rekordy.size() || !wynik.commit()) {
        std::fprintf(stderr, "make_dictionary: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    std::printf("make_dictionary: %lld words, %lld left out\n", static_cast<long long>(slow),
                static_cast<long long>(pominiete));
    return 0;
}
