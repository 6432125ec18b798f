// Numbered page templates "Szablony\1.htm" to "5.htm": line 1 the file type, then the page with
// its placeholders and the caret line "#|#".
#pragma once

#include "authoring/insertion/tag_case.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace authoring {

struct WypelnienieSzablonu {
    QByteArray kodowanie;  // "#VornikISO#": the code page's name, blanks removed
    QByteArray tytul;  // "#TITLE#"
    QByteArray autor;  // "#AUTHOR#"
    QByteArray opis;  // "#DESCRIPTION#"
    QByteArray slowa;  // "#KEYWORDS#"
    QByteArray sufiksXHTML;  // put before the ">" of META lines
    WielkoscLiter wielkosc = WielkoscLiter::Bez;
};

struct RozwinietySzablon {
    int typPliku = 0;
    QList<QByteArray> linie;  // the page's lines, placeholders filled
    int liniaKursora = 0;  // 1-based line of "#|#", 0 when there is none
};

// "Szablony\" + n + ".htm".
QString SciezkaSzablonu(int numer);

// The code-page name as the placeholder takes it: code page 1 is "ISO-8859-2", the others
// lose their blanks ("IBM (CP852)" gives "IBM(CP852)").
QByteArray NazwaKodowaniaSzablonu(int kodowanie);

// Types whose templates hold markup: the tag case applies to them only.
bool SzablonZeZnacznikami(int typPliku);

// Expands the template file's bytes. The tag case is applied once to the whole page, so
// blocks of server script over several lines keep their case.
RozwinietySzablon RozwinSzablon(const QByteArray &plik, const WypelnienieSzablonu &w);

}  // namespace authoring
