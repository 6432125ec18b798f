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

QString doKropki(const QString &tekst)
{
    const qsizetype kropka = tekst.lastIndexOf(u'.');
    return kropka < 0 ? QString() : tekst.left(kropka);
}

}  // namespace

QString zastapZnaczniki(const QString &linia)
{
    enum { Poza, WCudzyslowie, WApostrofie } stan = Poza;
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
                if (!zmienna.isEmpty()) {
                    const QString odwolanie = QStringLiteral("${") + zmienna + u'}';
                    wynik += stan == Poza           ? u'"' + odwolanie + u'"'
                             : stan == WCudzyslowie ? odwolanie
                                                    : QStringLiteral("'\"") + odwolanie + QStringLiteral("\"'");
                }
                i += tekst.size() - 1;
                zastapiony = true;
                break;
            }
            if (zastapiony)
                continue;
        }
        wynik += c;
        if (c == u'\\' && stan != WApostrofie && i + 1 < linia.size()) {
            wynik += linia[++i];
            continue;
        }
        if (c == u'"' && stan != WApostrofie)
            stan = stan == Poza ? WCudzyslowie : Poza;
        else if (c == u'\'' && stan != WCudzyslowie)
            stan = stan == Poza ? WApostrofie : Poza;
    }
    return wynik;
}

QStringList zmienneSzablonu(const QString &sciezka)
{
    const QFileInfo plik(sciezka);
    const QString folder = plik.absolutePath();
    const QString nazwa = plik.fileName();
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
