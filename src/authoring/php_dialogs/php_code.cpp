/*
 * Builds PHP source as plain strings from the dialogs' options. Text meant for a string literal is
 * quoted by cudzyslowPhp, and names are reduced to permitted characters by nazwaPHP. obslugaPliku
 * puts the failure branch together first, because having one forces the condition, which in turn
 * changes the indent and the @ marks of the rest.
 */
#include "authoring/php_dialogs/php_code.h"

namespace authoring {

namespace {

bool znakNazwyPhp(QChar c)
{
    const char16_t u = c.unicode();
    // Only ASCII letters pass, so "żaba" becomes "_aba".
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' || u == '$';
}

QString nazwaPHP(QString tekst)
{
    for (QChar &c : tekst)
        if (!znakNazwyPhp(c))
            c = QLatin1Char('_');
    return tekst;
}

QString cudzyslowPhp(const QString &tekst) { return QLatin1Char('"') + wCudzyslowie(tekst) + QLatin1Char('"'); }

// The error function's call, empty without one.
QString funkcjaBledu(const QString &tekst)
{
    QString f = tekst;
    // Blanks and semicolons at the end are cut before the name is formed: "blad; " gives
    // "blad();", and ";" alone gives no call.
    while (!f.isEmpty() && (f.endsWith(QLatin1Char(' ')) || f.endsWith(QLatin1Char(';'))))
        f.chop(1);
    return f.isEmpty() ? QString() : nazwaPHP(f) + QStringLiteral("();");
}

}  // namespace

QString wCudzyslowie(const QString &tekst)
{
    QString wynik;
    wynik.reserve(tekst.size() + 8);
    int i = 0;
    while (i < tekst.size()) {
        if (tekst[i] == QLatin1Char('\\')) {
            int koniec = i;
            while (koniec < tekst.size() && tekst[koniec] == QLatin1Char('\\'))
                ++koniec;
            const bool doKonca = koniec == tekst.size() || tekst[koniec] == QLatin1Char('"');
            wynik += QString(doKonca ? 2 * (koniec - i) : koniec - i, QLatin1Char('\\'));
            i = koniec;
            continue;
        }
        if (tekst[i] == QLatin1Char('"'))
            wynik += QLatin1Char('\\');
        wynik += tekst[i];
        ++i;
    }
    return wynik;
}

QString dolaczeniePHP(const QString &sciezka, bool require)
{
    return (require ? QStringLiteral("require(") : QStringLiteral("include(")) + cudzyslowPhp(sciezka)
           + QStringLiteral(");");
}

QString zmiennaPliku(const QString &tekst)
{
    // "plik" becomes "$plik" and "$moj plik" becomes "$moj_plik".
    QString v = tekst.isEmpty() ? QStringLiteral("$plik") : tekst;
    if (!v.startsWith(QLatin1Char('$')))
        v.prepend(QLatin1Char('$'));
    return nazwaPHP(v);
}

bool galazBledu(const OpcjePliku &o)
{
    // The function name is tested after trimming, so a lone ";" asks for no branch, in line with
    // what obslugaPliku writes.
    return !funkcjaBledu(o.funkcja).isEmpty() || !o.komunikat.isEmpty() || o.zatrzymaj;
}

QString obslugaPliku(const OpcjePliku &o)
{
    const QString nl = QStringLiteral("\r\n");
    const QString v = zmiennaPliku(o.zmienna);
    const QString f = funkcjaBledu(o.funkcja);
    bool warunek = o.warunek;
    QString e;
    if (galazBledu(o)) {
        e = QStringLiteral(" else {") + nl;
        if (!o.komunikat.isEmpty())
            e += QStringLiteral(" echo ") + cudzyslowPhp(o.komunikat) + QLatin1Char(';') + nl;
        e += QLatin1Char(' ') + f + nl;
        if (o.zatrzymaj)
            e += QStringLiteral(" exit;") + nl;
        e += QLatin1Char('}');
        // The branch is an else and needs an if before it, even when the condition option is off.
        warunek = true;
    }
    const QString wciecie = warunek ? QStringLiteral(" ") : QString();
    const QString a = o.ukryjBledy ? QStringLiteral("@") : QString();
    // Inside the condition fopen gets its @ even with ukryjBledy off; flock and fclose follow that
    // option alone.
    const QString przedFopen = warunek ? QStringLiteral("@") : a;
    static const char *const kTryby[] = {"r", "w", "a", "r+", "w+", "a+"};
    // An index outside 0 to 5 falls back to "r" and keeps the array access in range.
    const int tryb = o.tryb >= 0 && o.tryb < 6 ? o.tryb : 0;
    QString mode = QLatin1String(kTryby[tryb]);
    if (o.binarny)
        mode += QLatin1Char('b');
    // PHP's flock takes 1 for a shared lock, 2 for an exclusive one and 3 to unlock. Plain "r"
    // shares the file, while the other modes can write and need it alone.
    const QString blokada = tryb == 0 ? QStringLiteral("1") : QStringLiteral("2");

    QString t;
    if (warunek)
        t += QStringLiteral("if (");
    // With path a.txt, mode 0, binarny on and otherwise default options this gives $plik =
    // @fopen("a.txt","rb"); with no condition around it.
    t += v + QStringLiteral(" = ") + przedFopen + QStringLiteral("fopen(") + cudzyslowPhp(o.sciezka) + QLatin1Char(',')
         + QLatin1Char('"') + mode + QLatin1Char('"') + QLatin1Char(')');
    t += warunek ? QStringLiteral(") {") : QStringLiteral(";");
    if (o.blokuj)
        t += nl + wciecie + a + QStringLiteral("flock(") + v + QLatin1Char(',') + blokada + QStringLiteral(");");
    t += nl + wciecie + QStringLiteral("// operacje na pliku") + nl;
    if (o.blokuj)
        t += nl + wciecie + a + QStringLiteral("flock(") + v + QStringLiteral(",3);");
    t += nl + wciecie + a + QStringLiteral("fclose(") + v + QStringLiteral(");") + nl;
    if (warunek)
        t += QLatin1Char('}') + e + nl;
    return t;
}

}  // namespace authoring
