// The help window's keywords and the local pages they stand for: the fixed topics, tag help
// ("<table>", "<e/b>", "<a/href>") and PHP functions, below the program folder's "VornPomoc".
#pragma once

#include <QString>

namespace shell {

// Where a keyword leads.
struct StronaPomocy {
    QString plik;  // the page below the program folder ("VornPomoc/..."), empty for none
    QString adres;  // an "http://" or "https://" keyword: the address itself
    bool online = false;  // the browser may reach the network
    bool brak() const { return plik.isEmpty() && adres.isEmpty(); }
};

// The keyword a tag help candidate becomes: "<table>" -> "<e/table>" (and "<s/table>" as the
// second one); a keyword whose third character is "/" stays as it is.
QString kandydatZnacznika(const QString &slowo, QChar folder);

// The page of a keyword. polski: the interface language is the built-in Polish. istnieje tells
// whether a page below the program folder exists (a test may give its own). Tag help leads to
// the last candidate that exists, or nowhere; a PHP function to its Polish page when that
// exists and the language is Polish, else to the English one, existing or not. A tag or
// function name becomes part of a path only when it holds letters, digits, "_" and "-".
StronaPomocy stronaPomocy(const QString &slowo, bool polski, bool (*istnieje)(const QString &) = nullptr);

// A PHP function's page name: "function." + name, every "_" made "-".
QString stronaFunkcjiPHP(const QString &funkcja);

}  // namespace shell
