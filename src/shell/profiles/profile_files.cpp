/*
 * Loads and saves an export profile that is spread over several files: one .exp file with the
 * settings and one .exz colour file for each highlighter that has a suffix. Loading overlays the
 * files on a copy of the caller's current values, so a missing colour file or key keeps the
 * current colour. Saving merges the colours into the lines already on disk and writes the settings
 * last. Colour sets are matched to highlighters by their index in KolorowaniaZKolorami, which all
 * loops here share.
 */
#include "shell/profiles/profile_files.h"

#include "platform/system/program_folder.h"
#include "platform/text/cp1250.h"
#include "platform/text/ini_text.h"
#include "platform/text/text_lines.h"
#include "shell/highlighting/highlighter_registry.h"
#include "shell/profiles/profile_lines.h"

namespace shell {

namespace {

using highlighting::AtrybutKoloru;
using highlighting::KolorowaniaZKolorami;

constexpr qint64 kNajwiekszyPlikProfilu = 4 * 1024 * 1024;

QString plikProfilu(const QString &nazwa, const QString &koncowka)
{
    return QStringLiteral("Data\\Export\\") + nazwa + koncowka;
}

// The suffix must not be null; both callers skip such entries first. Profile "A" with suffix "B"
// gives Data\Export\AB.exz.
QString plikKolorow(const QString &nazwa, const highlighting::OpisKolorowania &o)
{
    return plikProfilu(nazwa, QLatin1String(o.sufiks) + QStringLiteral(".exz"));
}

// The lines of a program-folder file; an empty list when there is none. False when it is there
// but cannot be read.
bool czytaj(const QString &plik, QList<QByteArray> &linie, bool *jest = nullptr)
{
    linie.clear();
    const QString sciezka = platform::findInProgramFolder(plik);
    if (jest)
        *jest = !sciezka.isEmpty();
    // A missing file counts as success with no lines; callers that need the file must look at
    // jest.
    if (sciezka.isEmpty())
        return true;
    return platform::readLines(sciezka, linie, kNajwiekszyPlikProfilu);
}

QByteArray sekcja(const AtrybutKoloru &a) { return platform::cp1250::encode(a.Nazwa); }

}  // namespace

QString plikUstawienProfilu(const QString &nazwa) { return plikProfilu(nazwa, QStringLiteral(".exp")); }

// Cuts four characters, the length of ".exp", without checking what they are: "Druk.exp" gives
// "Druk". The lower bound matters because left() with a negative count returns the whole string.
QString nazwaProfiluPliku(const QString &plik) { return plik.left(qMax(0, plik.size() - 4)); }

bool nazwaProfiluPoprawna(const QString &nazwa)
{
    // These two are refused only as whole names; "a..b" passes.
    if (nazwa.isEmpty() || nazwa == u"." || nazwa == u"..")
        return false;
    for (QChar c : nazwa)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
    return true;
}

KoloryProfilu koloryZestawu(const highlighting::ZestawKolorow &kolory)
{
    KoloryProfilu wynik;
    for (int i = 0; i < highlighting::IloscKolorowanZKolorami; ++i)
        wynik[i] = kolory.atrybuty(KolorowaniaZKolorami[i].rodzaj);
    return wynik;
}

// Changes atrybuty in place and stops at the first value that is not a decimal integer, so after
// false the list may be half updated and has to be discarded. " 12 " is read as 12, while "12a" or
// an empty value fails.
bool wczytajKoloryProfilu(const QList<QByteArray> &linie, QList<AtrybutKoloru> &atrybuty)
{
    const platform::IniText ini(linie, Qt::CaseInsensitive);
    for (AtrybutKoloru &a : atrybuty) {
        for (int k = 0; k < highlighting::IloscLiczbAtrybutu; ++k) {
            const std::optional<QByteArray> tekst = ini.value(sekcja(a), highlighting::KluczeAtrybutu[k]);
            if (!tekst)
                continue;
            bool ok = false;
            const int liczba = tekst->trimmed().toInt(&ok, 10);
            if (!ok)
                return false;
            highlighting::UstawLiczbeAtrybutu(a, k, liczba);
        }
    }
    return true;
}

// Starts from the existing lines and sets just the keys of the given attributes, instead of
// building the file anew.
QList<QByteArray> scalKoloryProfilu(const QList<QByteArray> &linie, const QList<AtrybutKoloru> &atrybuty)
{
    platform::IniText ini(linie, Qt::CaseInsensitive);
    for (const AtrybutKoloru &a : atrybuty)
        for (int k = 0; k < highlighting::IloscLiczbAtrybutu; ++k)
            ini.setValue(sekcja(a), highlighting::KluczeAtrybutu[k],
                         QByteArray::number(highlighting::LiczbaAtrybutu(a, k)));
    return ini.lines();
}

std::optional<Profil> wczytajProfil(const QString &nazwa, const Ustawienia &obecne, const KoloryProfilu &kolory,
                                    QString *blad)
{
    // All reading goes into this copy, so a failure halfway leaves the caller's settings and
    // colours as they were.
    Profil profil{obecne, kolory};
    QList<QByteArray> linie;
    auto porazka = [&](const QString &powod) {
        if (blad)
            *blad = powod;
        return std::nullopt;
    };
    for (int i = 0; i < highlighting::IloscKolorowanZKolorami; ++i) {
        const highlighting::OpisKolorowania &o = KolorowaniaZKolorami[i];
        if (!o.sufiks)
            continue;
        if (!czytaj(plikKolorow(nazwa, o), linie) || !wczytajKoloryProfilu(linie, profil.kolory[i]))
            return porazka(plikKolorow(nazwa, o));
    }
    bool jest = false;
    // Unlike the colour files, the settings file has to exist.
    if (!czytaj(plikUstawienProfilu(nazwa), linie, &jest) || !jest)
        return porazka(plikUstawienProfilu(nazwa));
    QString linia;
    int przyjete = 0;
    if (!wczytajLinieProfilu(linie, profil.ustawienia, &linia, &przyjete))
        return porazka(linia);
    // A file that sets nothing is no profile: importing it would apply nothing.
    if (przyjete == 0)
        return porazka(plikUstawienProfilu(nazwa));
    return profil;
}

bool zapiszProfil(const QString &nazwa, const Ustawienia &u, const KoloryProfilu &kolory)
{
    // Settings and name are checked before the first write, so a refusal here touches no file. A
    // later failure does not undo colour files already written.
    const std::optional<QList<QByteArray>> ustawienia = zapiszLinieProfilu(u);
    if (!ustawienia || !nazwaProfiluPoprawna(nazwa))
        return false;
    QList<QByteArray> linie;
    for (int i = 0; i < highlighting::IloscKolorowanZKolorami; ++i) {
        const highlighting::OpisKolorowania &o = KolorowaniaZKolorami[i];
        if (!o.sufiks)
            continue;
        // A colour file that exists but cannot be read ends the save, since merging into an empty
        // list would drop its content.
        if (!czytaj(plikKolorow(nazwa, o), linie)
            || !platform::writeLines(platform::writePath(plikKolorow(nazwa, o)), scalKoloryProfilu(linie, kolory[i])))
            return false;
    }
    // Written last: wczytajProfil needs this file, so a new profile whose colours failed to save
    // cannot be loaded.
    return platform::writeLines(platform::writePath(plikUstawienProfilu(nazwa)), *ustawienia);
}

}  // namespace shell
