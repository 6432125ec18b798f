#include "authoring/insertion/tag_case.h"

namespace authoring {

namespace {

bool literaZnacznika(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool znakNazwyZnacznika(char c)
{
    return literaZnacznika(c) || (c >= '0' && c <= '9') || c == '-' || c == ':' || c == '_' || c == '.';
}

// Offset of the first occurrence of pattern at or after from, ASCII letters in any case; -1 none.
qsizetype znajdz(const QByteArray &text, qsizetype from, QByteArrayView pattern)
{
    const qsizetype last = text.size() - pattern.size();
    for (qsizetype i = from; i <= last; ++i) {
        qsizetype k = 0;
        while (k < pattern.size() && NaMalaLitere(text[i + k]) == pattern[k])
            ++k;
        if (k == pattern.size())
            return i;
    }
    return -1;
}

// The ">" that ends the markup opened before from, quoted runs skipped; the letters outside
// them take the case on the way. -1 when there is no end.
qsizetype koniecZnacznika(QByteArray &text, qsizetype from, WielkoscLiter wielkosc)
{
    char cudzyslow = 0;
    for (qsizetype i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (cudzyslow) {
            if (c == cudzyslow)
                cudzyslow = 0;
        } else if (c == '"' || c == '\'') {
            cudzyslow = c;
        } else if (c == '>') {
            return i;
        } else if (wielkosc != WielkoscLiter::Bez) {
            text[i] = zmienLitere(c, wielkosc);
        }
    }
    return -1;
}

}  // namespace

WielkoscLiter wielkoscZnacznikow(int konfZncWielkie, bool xhtml)
{
    if (xhtml)
        return WielkoscLiter::Male;
    switch (konfZncWielkie) {
    case 1:
        return WielkoscLiter::Wielkie;
    case 2:
        return WielkoscLiter::Male;
    default:
        return WielkoscLiter::Bez;
    }
}

char NaMalaLitere(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

char NaWielkaLitere(char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; }

char zmienLitere(char c, WielkoscLiter wielkosc)
{
    switch (wielkosc) {
    case WielkoscLiter::Wielkie:
        return NaWielkaLitere(c);
    case WielkoscLiter::Male:
        return NaMalaLitere(c);
    case WielkoscLiter::Bez:
        break;
    }
    return c;
}

QByteArray zastosujWielkosc(const QByteArray &text, WielkoscLiter wielkosc)
{
    if (wielkosc == WielkoscLiter::Bez)
        return text;
    QByteArray out = text;
    const qsizetype n = out.size();
    qsizetype i = 0;
    while (i < n) {
        if (out[i] != '<' || i + 1 >= n) {
            ++i;
            continue;
        }
        const char next = out[i + 1];
        qsizetype koniec = -1;
        if (next == '?' || next == '%') {
            koniec = znajdz(out, i + 2, next == '?' ? "?>" : "%>");
            if (koniec < 0)
                break;
            i = koniec + 2;
            continue;
        }
        if (next == '!') {
            // comments to their "-->", declarations (DOCTYPE, CDATA) to their ">"
            if (out.mid(i, 4) == "<!--") {
                koniec = znajdz(out, i + 4, "-->");
                koniec = koniec < 0 ? -1 : koniec + 2;
            } else {
                koniec = koniecZnacznika(out, i + 2, WielkoscLiter::Bez);
            }
            if (koniec < 0)
                break;
            i = koniec + 1;
            continue;
        }
        const bool zamykajacy = next == '/';
        const qsizetype nazwa = i + (zamykajacy ? 2 : 1);
        if (nazwa >= n || !literaZnacznika(out[nazwa])) {
            ++i;  // a "<" that opens no tag
            continue;
        }
        // A tag: everything outside its quoted values up to its ">".
        qsizetype koniecNazwy = nazwa;
        while (koniecNazwy < n && znakNazwyZnacznika(out[koniecNazwy]))
            ++koniecNazwy;
        const QByteArray nazwaMala = out.mid(nazwa, koniecNazwy - nazwa).toLower();
        const qsizetype j = koniecZnacznika(out, i + 1, wielkosc);
        if (j < 0)
            break;
        i = j + 1;
        // The contents of script and style elements are not markup.
        const bool pusty = out[j - 1] == '/';
        if (!zamykajacy && !pusty && (nazwaMala == "script" || nazwaMala == "style")) {
            const qsizetype zamkniecie = znajdz(out, i, nazwaMala == "script" ? "</script" : "</style");
            if (zamkniecie < 0)
                break;
            i = zamkniecie;
        }
    }
    return out;
}

}  // namespace authoring
