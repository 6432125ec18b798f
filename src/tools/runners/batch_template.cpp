/*
 * Turns the placeholders of a shell template line into text. One scanner, zastap, follows the
 * quoting of the line and asks a callback for each replacement: one caller makes quoted references
 * to environment variables for the script, the other puts the values in for display.
 * zmienneSzablonu builds the NAME=value entries both rest on, so the names in kZnaczniki and in
 * its list must agree.
 */
#include "tools/runners/batch_template.h"

#include <QFileInfo>

namespace tools {

namespace {

struct Znacznik {
    const char16_t *tekst;
    const char16_t *zmienna;  // empty: replaced by nothing
};

// Longer ones first: "%xs" is not "%x" and "s".
constexpr Znacznik kZnaczniki[] = {
    {u"%xs", u"VORNIK_XS"}, {u"%xp", u"VORNIK_XP"}, {u"%s", u"VORNIK_S"}, {u"%p", u"VORNIK_P"},
    {u"%d", u"VORNIK_D"},   {u"%e", u"VORNIK_E"},   {u"%h", u""},
};

// The text before the last dot, empty when there is none: "b.tar.gz" gives "b.tar", "Makefile"
// gives an empty string.
QString doKropki(const QString &tekst)
{
    const qsizetype kropka = tekst.lastIndexOf(u'.');
    return kropka < 0 ? QString() : tekst.left(kropka);
}

// One pass over the line: each placeholder becomes what zamiana gives for it and for the quotes
// it stands in ("%h" always nothing).
enum class Cudzyslow { Poza, Podwojny, Pojedynczy };

template <typename Zamiana>
QString zastap(const QString &linia, Zamiana zamiana)
{
    Cudzyslow stan = Cudzyslow::Poza;
    QString wynik;
    for (qsizetype i = 0; i < linia.size(); ++i) {
        const QChar c = linia[i];
        if (c == u'%') {
            bool zastapiony = false;
            for (const Znacznik &z : kZnaczniki) {
                const QString tekst = QString::fromUtf16(z.tekst);
                if (QStringView(linia).mid(i, tekst.size()) != tekst)
                    continue;
                const QString zmienna = QString::fromUtf16(z.zmienna);
                if (!zmienna.isEmpty())
                    wynik += zamiana(zmienna, stan);
                // The loop adds one more: "%xs" found at 4 moves i to 6 here and to 7 for the next
                // turn. What zamiana gave is not scanned, so a quote or "%" in it changes nothing.
                i += tekst.size() - 1;
                zastapiony = true;
                break;
            }
            if (zastapiony)
                continue;
        }
        wynik += c;
        // Outside single quotes a backslash protects the next character, so an escaped quote does
        // not change stan; inside them the shell takes it literally.
        if (c == u'\\' && stan != Cudzyslow::Pojedynczy && i + 1 < linia.size()) {
            wynik += linia[++i];
            continue;
        }
        if (c == u'"' && stan != Cudzyslow::Pojedynczy)
            stan = stan == Cudzyslow::Poza ? Cudzyslow::Podwojny : Cudzyslow::Poza;
        else if (c == u'\'' && stan != Cudzyslow::Podwojny)
            stan = stan == Cudzyslow::Poza ? Cudzyslow::Pojedynczy : Cudzyslow::Poza;
    }
    return wynik;
}

}  // namespace

QString zastapZnaczniki(const QString &linia)
{
    return zastap(linia, [](const QString &zmienna, Cudzyslow stan) {
        const QString odwolanie = QStringLiteral("${") + zmienna + u'}';
        // Single quotes stop the shell from expanding anything, so they are closed, the reference
        // is put in double quotes, and they are opened again.
        return stan == Cudzyslow::Poza       ? u'"' + odwolanie + u'"'
               : stan == Cudzyslow::Podwojny ? odwolanie
                                             : QStringLiteral("'\"") + odwolanie + QStringLiteral("\"'");
    });
}

QString pokazZnaczniki(const QString &linia, const QStringList &zmienne)
{
    return zastap(linia, [&zmienne](const QString &zmienna, Cudzyslow) {
        const QString przedrostek = zmienna + u'=';
        for (const QString &wpis : zmienne)
            if (wpis.startsWith(przedrostek))
                return wpis.mid(przedrostek.size());
        return QString();
    });
}

QStringList zmienneSzablonu(const QString &sciezka)
{
    const QFileInfo plik(sciezka);
    const QString folder = plik.absolutePath();
    const QString nazwa = plik.fileName();
    // "/a/b.txt" gives ".txt", "/a/b." a lone dot, "/a/b" nothing.
    const QString rozszerzenie = plik.suffix().isEmpty() && !nazwa.endsWith(u'.') ? QString() : u'.' + plik.suffix();
    return {
        QStringLiteral("VORNIK_S=") + sciezka,
        QStringLiteral("VORNIK_XS=") + doKropki(sciezka),
        QStringLiteral("VORNIK_P=") + nazwa,
        QStringLiteral("VORNIK_XP=") + doKropki(nazwa),
        QStringLiteral("VORNIK_D=") + (folder.endsWith(u'/') ? folder : folder + u'/'),
        QStringLiteral("VORNIK_E=") + rozszerzenie,
    };
}

}  // namespace tools
