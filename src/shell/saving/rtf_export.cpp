/*
 * Builds a whole RTF document as bytes from the editor's text, which comes as runs that each have
 * a style. The body is made first, because the colour table that RTF wants ahead of it is only
 * complete once each run has asked for its colours. The header, font table, colours and title are
 * then written, and the finished body is appended. Text from the document, the font name and the
 * title pass through the same escaping.
 */
#include "shell/saving/rtf_export.h"

#include "platform/text/cp1250.h"
#include "shell/saving/export_text.h"

#include <QList>

namespace shell {

namespace {

void dopiszZnak(QByteArray &rtf, QChar znak)
{
    const ushort kod = znak.unicode();
    if (kod == '\\' || kod == '{' || kod == '}') {
        rtf += '\\';
        rtf += char(kod);
    } else if (kod == '\t') {
        rtf += "\\tab ";
    } else if (kod >= 0x20 && kod < 0x80) {
        rtf += char(kod);
    } else if (kod < 0x20) {
        rtf += "\\'" + QByteArray::number(kod, 16).rightJustified(2, '0');
    } else {
        bool ok = false;
        const unsigned char bajt = platform::cp1250::fromUnicode(znak, &ok);
        rtf += "\\u" + QByteArray::number(qint16(kod)) + "\\'";
        rtf += ok ? QByteArray::number(bajt, 16).rightJustified(2, '0') : QByteArray("3f");
    }
}

void dopiszTekst(QByteArray &rtf, const QString &tekst)
{
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar znak = tekst[i];
        if (znak == QLatin1Char('\r') || znak == QLatin1Char('\n')) {
            // CR LF is one line end, so its LF is skipped; a lone CR or LF also gives one
            // paragraph.
            if (znak == QLatin1Char('\r') && i + 1 < tekst.size() && tekst[i + 1] == QLatin1Char('\n'))
                ++i;
            rtf += "\\par\n";
        } else {
            dopiszZnak(rtf, znak);
        }
    }
}

QByteArray kolorRTF(const QColor &kolor)
{
    return "\\red" + QByteArray::number(kolor.red()) + "\\green" + QByteArray::number(kolor.green()) + "\\blue"
           + QByteArray::number(kolor.blue()) + ';';
}

}  // namespace

QByteArray eksportRTF(const ZrodloEksportu &z)
{
    QList<QColor> kolory;
    const auto indeks = [&](const QColor &kolor) {
        qsizetype i = kolory.indexOf(kolor);
        if (i < 0) {
            kolory.append(kolor);
            i = kolory.size() - 1;
        }
        // Numbers start at 1, since the bare ";" opening the colour table below takes entry 0.
        return int(i) + 1;
    };
    const int tloStrony = indeks(z.tekst.tlo);

    QByteArray tresc;
    for (const OdcinekTekstu &odcinek : z.tekst.odcinki) {
        const WygladStylu w = z.tekst.style.value(odcinek.styl);
        tresc += "{\\cf" + QByteArray::number(indeks(w.kolor));
        if (w.tlo.isValid() && w.tlo != z.tekst.tlo)
            tresc += "\\highlight" + QByteArray::number(indeks(w.tlo));
        if (w.pogrubiony)
            tresc += "\\b";
        if (w.kursywa)
            tresc += "\\i";
        if (w.podkreslony)
            tresc += "\\ul";
        tresc += ' ';
        dopiszTekst(tresc, tekstOdcinka(odcinek.tekst, z.kodowanie, z.utf8));
        tresc += '}';
    }

    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1\n{\\fonttbl{\\f0\\fmodern\\fcharset238 ";
    dopiszTekst(rtf, z.tekst.czcionka.family());
    rtf += ";}}\n{\\colortbl;";
    for (const QColor &kolor : kolory)
        rtf += kolorRTF(kolor);
    rtf += "}\n{\\info{\\title ";
    dopiszTekst(rtf, z.tytul);
    rtf += "}}\n";
    // A font sized in pixels reports -1 points and falls back to 10; \fs counts half points, so 10
    // is written as 20.
    const int rozmiar = z.tekst.czcionka.pointSize() > 0 ? z.tekst.czcionka.pointSize() : 10;
    rtf += "\\viewkind4\\pard\\plain\\f0\\fs" + QByteArray::number(rozmiar * 2) + "\\cb" + QByteArray::number(tloStrony)
           + '\n';
    rtf += tresc;
    rtf += "\n}\n";
    return rtf;
}

}  // namespace shell
