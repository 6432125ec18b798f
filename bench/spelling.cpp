// The spelling checker on 1 MB of Polish text made from wpolish's words by a seeded generator
// (one word in twenty misspelt): words checked per second through Sprawdz and through a whole
// run over a real editor, next to `hunspell -d pl_PL -l` on the same text (its dictionary load
// timed apart and taken off); the load time and memory of the word table; the suggestions for
// one unknown word.
//
//     bench_spelling [WORD_FILE]   (the program tree's Data/polski.dic by default)
#include "platform/editor/synedit.h"
#include "platform/text/iso8859_2.h"
#include "shell/code_pages/code_pages.h"
#include "tools/spelling/dictionary_files.h"
#include "tools/spelling/spelling_dictionary.h"
#include "tools/spelling/spelling_run.h"
#include "tools/spelling/word_check.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <random>
#include <unistd.h>

namespace {

long rssKiB()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pola = f.readAll().split(' ');
    return pola.size() > 1 ? pola[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// About 1 MB of UTF-8 text: words of the list in sentences, one in twenty with two letters
// swapped or one changed.
QString tekstProby(const QList<QByteArray> &slowa, int *wyrazow)
{
    std::mt19937 los(20261216);
    QString t;
    int ile = 0;
    int wZdaniu = 0;
    qsizetype bajty = 0;
    while (bajty < 1000000 - 64 || ile % 1000 != 0) {
        QString w = QString::fromUtf8(slowa[los() % slowa.size()]);
        if (w.size() < 2)
            continue;
        if (los() % 20 == 0) {
            const int i = int(los() % (w.size() - 1));
            if (los() % 2)
                std::swap(w[i], w[i + 1]);
            else
                w[i] = QChar(char16_t(u'a' + los() % 26));
        }
        t += w;
        bajty += w.toUtf8().size() + 1;
        ++ile;
        if (++wZdaniu == 12) {
            t += QStringLiteral(".\n");
            wZdaniu = 0;
        } else {
            t += los() % 8 == 0 ? QStringLiteral(", ") : QStringLiteral(" ");
        }
    }
    *wyrazow = ile;
    return t;
}

double sekundy(const QElapsedTimer &z) { return z.nsecsElapsed() / 1e9; }

// This process's processor time: the machine may be shared, and the wall clock then says more
// of the others than of the code.
double czasProcesora()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString plik = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QCoreApplication::applicationDirPath() + QStringLiteral("/Data/polski.dic");
    QFile dic(plik);
    if (!dic.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bench_spelling: no word file %s (give it as the argument)\n", qPrintable(plik));
        return 1;
    }
    // The word list of the text: the system's list itself.
    QFile lista(QStringLiteral("/usr/share/dict/polish"));
    if (!lista.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bench_spelling: /usr/share/dict/polish is missing (wpolish)\n");
        return 1;
    }
    const QList<QByteArray> slowa = lista.readAll().split('\n');

    const long przed = rssKiB();
    QElapsedTimer z;
    z.start();
    const double cpu0 = czasProcesora();
    tools::SlownikPisowni slownik;
    slownik.wczytajRekordy(dic.readAll());
    const double ladowanie = sekundy(z);
    const double ladowanieCpu = czasProcesora() - cpu0;
    const long po = rssKiB();
    std::printf("word table: %d words loaded in %.3f s (%.3f s of processor time); %.1f MB held, resident set grew "
                "by %.1f MB\n",
                slownik.IloscSlow, ladowanie, ladowanieCpu, slownik.pamiec() / 1048576.0, (po - przed) / 1024.0);

    int wyrazow = 0;
    const QString tekst = tekstProby(slowa, &wyrazow);
    const QByteArray utf8 = tekst.toUtf8();
    const QByteArray iso = platform::iso8859_2::encode(tekst).value_or(QByteArray());
    std::printf("text: %d words, %.2f MB (UTF-8)\n", wyrazow, utf8.size() / 1e6);

    // Sprawdz for every word of the text, as an ISO 8859-2 document.
    tools::ZasadySprawdzania zasady;
    zasady.kod = {shell::codepages::Iso88592, false};
    zasady.slownik = &slownik;
    int nieznane = 0;
    int sprawdzone = 0;
    z.start();
    qsizetype i = 0;
    while (i < iso.size()) {
        qsizetype j = i;
        while (j < iso.size() && iso[j] != ' ' && iso[j] != '\n' && iso[j] != ',')
            ++j;
        if (j > i) {
            ++sprawdzone;
            if (tools::Sprawdz(QByteArrayView(iso).sliced(i, j - i), zasady).rodzaj == tools::WynikSlowa::Nieznane)
                ++nieznane;
        }
        i = j + 1;
    }
    const double sprawdz = sekundy(z);
    std::printf("Sprawdz: %d words in %.3f s = %.0f words/s, %d unknown\n", sprawdzone, sprawdz, sprawdzone / sprawdz,
                nieznane);

    // A whole run over a real editor holding the text (UTF-8), every unknown word left.
    {
        TSynEdit edytor;
        edytor.setByteForm(TSynEdit::ByteForm::Utf8);
        edytor.loadText(utf8);
        tools::OpcjePrzebiegu o;
        o.kod = {0, true};
        o.znakiSlowa = shell::codepages::ZnakiSlowa(shell::codepages::Windows1250);
        tools::ZasadySprawdzania zu = zasady;
        zu.kod = o.kod;
        tools::PrzebiegSprawdzania przebieg(edytor, o, [&](QByteArrayView s) { return tools::Sprawdz(s, zu); });
        int pytania = 0;
        z.start();
        for (;;) {
            const auto stan = przebieg.dalej();
            if (stan == tools::PrzebiegSprawdzania::Stan::Koniec)
                break;
            if (stan == tools::PrzebiegSprawdzania::Stan::Pytanie) {
                ++pytania;
                przebieg.odpowiedz(std::nullopt);
            }
        }
        const double run = sekundy(z);
        std::printf("run over the editor: %d words in %.3f s = %.0f words/s, %d asked\n", wyrazow, run, wyrazow / run,
                    pytania);
    }

    // hunspell on the same text.
    const QString hunspell = QStandardPaths::findExecutable(QStringLiteral("hunspell"));
    if (hunspell.isEmpty()) {
        std::printf("hunspell: not installed\n");
    } else {
        QTemporaryDir dir;
        QFile t(dir.filePath(QStringLiteral("tekst.txt")));
        t.open(QIODevice::WriteOnly);
        t.write(utf8);
        t.close();
        QFile pusty(dir.filePath(QStringLiteral("pusty.txt")));
        pusty.open(QIODevice::WriteOnly);
        pusty.close();
        const auto uruchom = [&](const QString &wejscie, QByteArray *wyjscie) {
            QProcess p;
            p.setProcessChannelMode(QProcess::SeparateChannels);
            QElapsedTimer c;
            c.start();
            p.start(hunspell, {QStringLiteral("-d"), QStringLiteral("pl_PL"), QStringLiteral("-i"),
                               QStringLiteral("UTF-8"), QStringLiteral("-l"), wejscie});
            p.waitForFinished(-1);
            if (wyjscie)
                *wyjscie = p.readAllStandardOutput();
            return sekundy(c);
        };
        const double start = uruchom(pusty.fileName(), nullptr);
        QByteArray lista;
        const double cala = uruchom(t.fileName(), &lista);
        const double sprawdzanie = cala - start;
        std::printf(
            "hunspell -l: %.3f s in all, %.3f s of it loading; %d words in %.3f s = %.0f words/s, %lld unknown\n", cala,
            start, wyrazow, sprawdzanie, wyrazow / sprawdzanie, static_cast<long long>(lista.count('\n')));
    }

    // Suggestions for one unknown word, as the window and as the context menu ask them.
    for (const char *slowo : {"ksiązka", "przedsiembiorstwo"}) {
        const QByteArray s = platform::iso8859_2::encode(QString::fromUtf8(slowo)).value_or(QByteArray());
        z.start();
        const QList<tools::TSlowo> okno = slownik.sugestie(s, tools::ProgOkna);
        const double t1 = sekundy(z);
        z.start();
        const QList<tools::TSlowo> menu = slownik.sugestie(s, tools::ProgMenu);
        const double t2 = sekundy(z);
        std::printf("suggestions for \"%s\": %lld in %.1f ms (0.79), %lld in %.1f ms (0.77), best \"%s\"\n", slowo,
                    static_cast<long long>(okno.size()), t1 * 1000, static_cast<long long>(menu.size()), t2 * 1000,
                    okno.isEmpty() ? "" : platform::iso8859_2::decode(okno[0].Slowo).toUtf8().constData());
    }
    return 0;
}
