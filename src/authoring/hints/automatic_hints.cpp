/*
 * Finds what to offer for the word before the caret, using plain lookups in lists the caller
 * passes in. For prototypes, kluczPrototypu turns the word into a key and the two search functions
 * compare it with table entries or the document's own function heads. For members, metodyObiektu
 * goes from object to class to methods, and czlonkowieJS filters lines by the object's name. Keys
 * and names keep their "(", so a word without one finds no prototype. No state is shared between
 * the functions.
 */
#include "authoring/hints/automatic_hints.h"

namespace authoring {

namespace {

bool znakNazwy(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

int tabelaHintow(int typPliku, bool podpowiedziPHP)
{
    switch (typPliku) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 6:
        return podpowiedziPHP ? 5 : 1;
    default:
        return typPliku >= 3 && typPliku <= 15 ? typPliku : 0;
    }
}

QByteArray kluczPrototypu(const QByteArray &slowo)
{
    QByteArray k = slowo.toLower();
    // The arrow goes before the "@" is looked for, so "$db->@Query(" and "@$db->query(" both give
    // "query(".
    if (const qsizetype strzalka = k.indexOf("->"); strzalka >= 0)
        k.remove(0, strzalka + 2);
    if (k.startsWith('@'))
        k.remove(0, 1);
    return k;
}

QByteArray nazwaPrototypu(const QByteArray &wpis)
{
    const qsizetype nawias = wpis.indexOf('(');
    if (nawias < 0)
        return {};
    // Starts just past the bracket and walks back over the name: "int strlen(string s)" gives
    // "strlen(", without the return type.
    qsizetype od = nawias + 1;
    while (od > 0 && (znakNazwy(wpis.at(od - 1)) || wpis.at(od - 1) == '('))
        --od;
    return wpis.mid(od, nawias + 1 - od).toLower();
}

int znajdzPrototyp(const QList<QByteArray> &tabela, const QByteArray &klucz)
{
    // Entries without "(" have an empty name, so an empty key would match the first of them.
    if (klucz.isEmpty())
        return -1;
    for (int i = 0; i < tabela.size(); ++i)
        if (nazwaPrototypu(tabela.at(i)) == klucz)
            return i;
    return -1;
}

int znajdzWlasnaFunkcje(const QStringList &glowy, const QByteArray &klucz)
{
    if (klucz.isEmpty())
        return -1;
    const QString k = QString::fromLatin1(klucz);
    for (int i = 0; i < glowy.size(); ++i) {
        const QString &g = glowy.at(i);
        const qsizetype nawias = g.indexOf(QLatin1Char('('));
        // The key is expected in lower case, as kluczPrototypu gives it. The head is not reduced
        // to its last word as table entries are, so it has to begin with the function's name.
        if (nawias >= 0 && g.left(nawias + 1).toLower() == k)
            return i;
    }
    return -1;
}

QStringList metodyObiektu(const QByteArray &slowo, const QStringList &obiekty, const QStringList &klasy)
{
    const qsizetype strzalka = slowo.indexOf("->");
    // At least one character must stand before the arrow, because the first one, normally "$", is
    // dropped.
    if (strzalka < 1)
        return {};
    // The colon closes the name: "$db->" looks for "db:", which does not match an object
    // "dbase:Baza".
    const QString obiekt = QString::fromLatin1(slowo.mid(1, strzalka - 1)).toLower() + QLatin1Char(':');
    QString klasa;
    bool znaleziony = false;
    for (const QString &o : obiekty)
        if (o.toLower().startsWith(obiekt)) {
            klasa = o.mid(obiekt.size());
            znaleziony = true;
            break;
        }
    if (!znaleziony)
        return {};
    // The analyser keeps the object's class lower-cased and the class as written.
    QStringList metody;
    qsizetype i = 0;
    while (i < klasy.size() && klasy.at(i).compare(klasa, Qt::CaseInsensitive) != 0)
        ++i;
    if (i == klasy.size())
        return {};
    // A class's methods follow its name directly, so the first entry without "@" ends them. With
    // "Baza", "@polacz()", "Inna" the result is "polacz()".
    for (qsizetype j = i + 1; j < klasy.size() && klasy.at(j).startsWith(QLatin1Char('@')); ++j)
        metody << klasy.at(j).mid(1);
    return metody;
}

bool zmiennaPHP(const QByteArray &slowo)
{
    // The "$" may stand anywhere in the word, and a lone "$" is enough to count as a variable.
    if (!slowo.contains('$'))
        return false;
    for (char c : slowo)
        if (c != '$' && !znakNazwy(c))
            return false;
    return true;
}

QStringList zmiennePHP(const QStringList &obiekty)
{
    QStringList lista = {
        QStringLiteral("_COOKIE"),
        QStringLiteral("_ENV"),
        QStringLiteral("_FILES"),
        QStringLiteral("_GET"),
        QStringLiteral("_POST"),
        QStringLiteral("_REQUEST"),
        QStringLiteral("_SERVER"),
        QStringLiteral("_SESSION"),
        QStringLiteral("GLOBALS"),
        QStringLiteral("HTTP_COOKIE_VARS"),
        QStringLiteral("HTTP_ENV_VARS"),
        QStringLiteral("HTTP_GET_VARS"),
        QStringLiteral("HTTP_POST_FILES"),
        QStringLiteral("HTTP_POST_VARS"),
        QStringLiteral("HTTP_SERVER_VARS"),
        QStringLiteral("HTTP_USER_AGENT"),
        QStringLiteral("HTTP_REFERER"),
        QStringLiteral("HTTP_HOST"),
        QStringLiteral("REMOTE_ADDR"),
        QStringLiteral("REMOTE_HOST"),
        QStringLiteral("QUERY_STRING"),
        QStringLiteral("PHP_SELF"),
    };
    for (const QString &o : obiekty)
        if (!o.isEmpty())
            lista << o;
    lista << QStringLiteral("this");
    return lista;
}

CzlonkowieJS czlonkowieJS(const QByteArray &slowo, const QList<QByteArray> &funkcjeJS)
{
    CzlonkowieJS wynik;
    QByteArray w = slowo.toLower();
    // Scans back from the end to the last "."; a bracket or "=" met on the way means the member is
    // already complete.
    for (qsizetype i = w.size() - 1; i >= 0; --i) {
        const char c = w.at(i);
        if (c == '.')
            break;
        if (c == '(' || c == '=') {
            wynik.zamknij = true;
            return wynik;
        }
    }
    if (const qsizetype kropka = w.lastIndexOf('.'); kropka >= 0)
        w.truncate(kropka);
    // The object: the last segment of what is left.
    const qsizetype ostatnia = w.size() > 1 ? w.lastIndexOf('.', w.size() - 2) : -1;
    // "window.document.wr" is first cut to "window.document" and then reduced to "document.". The
    // added dot keeps a longer object name with the same beginning from matching.
    const QByteArray obiekt = w.mid(ostatnia + 1) + '.';
    if (obiekt.size() < 2)
        return wynik;
    for (const QByteArray &linia : funkcjeJS) {
        if (!linia.toLower().startsWith(obiekt))
            continue;
        QByteArray czlonek = linia.mid(obiekt.size(), 300);
        // Deeper members are cut to their first step, so "document.location.href" offers
        // "location", and the check for duplicates below lists it once.
        if (const qsizetype kropka = czlonek.indexOf('.'); kropka >= 0)
            czlonek.truncate(kropka);
        // A method gets a closing semicolon: "write()" is offered as "write();".
        if (czlonek.contains('('))
            czlonek.append(';');
        if (!czlonek.isEmpty() && !wynik.wpisy.contains(czlonek))
            wynik.wpisy.append(czlonek);
    }
    return wynik;
}

}  // namespace authoring
