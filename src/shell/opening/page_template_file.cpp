/*
 * Builds a page template's bytes in memory, a two-line head followed by the text with its line
 * endings turned into CR LF, and the filter string for the file dialog.
 */
#include "shell/opening/page_template_file.h"

#include "platform/text/cp1250.h"

namespace shell {

QByteArray TrescSzablonu(const QString &opis, int typPliku, const QByteArray &tekst)
{
    QByteArray wynik = platform::cp1250::encode(opis) + "\r\n" + QByteArray::number(typPliku) + "\r\n";
    wynik.reserve(wynik.size() + tekst.size() + 2);
    qsizetype p = 0;
    const qsizetype n = tekst.size();
    while (p < n) {
        qsizetype k = p;
        while (k < n && tekst[k] != '\r' && tekst[k] != '\n')
            ++k;
        wynik.append(tekst.constData() + p, k - p);
        wynik.append("\r\n", 2);
        // A CR LF pair counts as one ending, so "a\r\nb" gives two lines and not three.
        if (k < n && tekst[k] == '\r' && k + 1 < n && tekst[k + 1] == '\n')
            ++k;
        p = k + 1;
    }
    return wynik;
}

QString FiltrSzablonow(const QString &plikiSzablonu, const QString &wszystkiePliki)
{
    return plikiSzablonu + QStringLiteral(" (*.thtm);;") + wszystkiePliki + QStringLiteral(" (*)");
}

}  // namespace shell
