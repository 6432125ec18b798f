/*
 * Finds ActiveX controls by walking the class keys of the registry, and writes the HTML object
 * element for one of them. szukajKontrolek() filters the keys by their subkeys and name, cuts the
 * braces off the class ID and returns a sorted list. An entry of that list, put into an
 * OpisObiektu with the sizes, is what znacznikObiektu() turns into markup. Neither function keeps
 * state between calls.
 */
#include "authoring/activex_dialog/activex_controls.h"

#include "platform/registry/registry.h"
#include "platform/text/cp1250.h"

#include <algorithm>

namespace authoring {

namespace {

const QString kKlasy = QStringLiteral("SOFTWARE\\CLASSES\\CLSID\\");

// One pass collects three flags, and letter case does not matter: "ProgID" and "Control" without
// "TypeLib" still give false.
bool maPodklucze(const QStringList &nazwy)
{
    bool progid = false, control = false, typelib = false;
    for (const QString &n : nazwy) {
        progid |= n.compare(QLatin1String("progid"), Qt::CaseInsensitive) == 0;
        control |= n.compare(QLatin1String("control"), Qt::CaseInsensitive) == 0;
        typelib |= n.compare(QLatin1String("typelib"), Qt::CaseInsensitive) == 0;
    }
    return progid && control && typelib;
}

// The empty value name addresses the key's default value.
QString wartoscDomyslna(const platform::Registry &klucz)
{
    QString wartosc;
    klucz.tryReadString(QString(), wartosc);
    return wartosc;
}

}  // namespace

QVector<TypActive> szukajKontrolek()
{
    QVector<TypActive> wynik;
    platform::Registry rejestr(platform::RegRoot::LocalMachine);
    if (!rejestr.openKeyReadOnly(kKlasy))
        return wynik;
    const QStringList klasy = rejestr.keyNames();
    for (const QString &klasa : klasy) {
        // The limit counts accepted controls, not visited keys, and applies before the sorting:
        // past it, the result is the first ones in key order, not the first by name.
        if (wynik.size() >= NajwiecejKontrolek)
            break;
        platform::Registry klucz(platform::RegRoot::LocalMachine);
        if (!klucz.openKeyReadOnly(kKlasy + klasa + QLatin1Char('\\')) || !maPodklucze(klucz.keyNames()))
            continue;
        TypActive t;
        t.Nazwa = wartoscDomyslna(klucz);
        // An entry is shown by its name alone, so a class without one is left out.
        if (t.Nazwa.isEmpty())
            continue;
        platform::Registry progid(platform::RegRoot::LocalMachine);
        if (progid.openKeyReadOnly(kKlasy + klasa + QStringLiteral("\\ProgID\\")))
            t.ProgID = wartoscDomyslna(progid);
        t.ClassID = klasa;
        // The braces are cut one by one, "{12AB}" becoming "12AB", because the classid attribute
        // holds the bare ID after "CLSID:".
        if (t.ClassID.startsWith(QLatin1Char('{')))
            t.ClassID.remove(0, 1);
        if (t.ClassID.endsWith(QLatin1Char('}')))
            t.ClassID.chop(1);
        wynik << t;
    }
    // By the bytes of the names, as the program's code page holds them.
    QVector<QPair<QByteArray, int>> klucze;
    // Each name is encoded once and paired with its index, which spares the encoding in every
    // comparison.
    for (int i = 0; i < wynik.size(); ++i)
        klucze.append({platform::cp1250::encode(wynik[i].Nazwa), i});
    // Only the bytes are compared, so "Zoom" (Z is 0x5A) comes before "audio" (a is 0x61);
    // controls with equal names keep their key order.
    std::stable_sort(klucze.begin(), klucze.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QVector<TypActive> posortowane;
    posortowane.reserve(wynik.size());
    for (const auto &k : klucze)
        posortowane << wynik[k.second];
    return posortowane;
}

QString znacznikObiektu(const OpisObiektu &opis)
{
    const QString nl = QStringLiteral("\r\n   ");
    const QChar q = QLatin1Char('"');
    QString t = QStringLiteral("<object");
    t += nl + QStringLiteral("id=") + q + opis.kontrolka.Nazwa + q;
    if (opis.progID)
        t += nl + QStringLiteral("progid=\"PROGID:") + opis.kontrolka.ProgID + q;
    else
        t += nl + QStringLiteral("classid=\"CLSID:") + opis.kontrolka.ClassID + q;
    t += nl + QStringLiteral("width=") + q + opis.width + q;
    t += nl + QStringLiteral("height=") + q + opis.height + q;
    // Only codebase is left out when empty; width and height are written even without a value.
    if (!opis.codebase.isEmpty())
        t += nl + QStringLiteral("codebase=") + q + opis.codebase + q;
    t += QStringLiteral(">\r\n</object>");
    return t;
}

}  // namespace authoring
