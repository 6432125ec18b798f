/*
 * Turns a settings record into the lines of a profile file and back, led by the settings table
 * instead of code for each setting. Writing walks kLinie, so that array fixes the order of the
 * file; reading walks the lines it is given, so their order matters only when a name repeats. Both
 * directions look a setting up in niesione() and use whichever accessor its row has: flag, number
 * or text. Bytes are Windows-1250 outside and QString inside.
 */
#include "shell/profiles/profile_lines.h"

#include "platform/text/cp1250.h"
#include "shell/settings/settings_record.h"
#include "shell/settings/settings_store.h"
#include "shell/settings/settings_table.h"

#include <QHash>

namespace shell {

namespace {

// Each name must match a row that niesione() keeps, because zapiszLinieProfilu asserts this and
// then uses the row. Reading does not consult this array, so a setting added to the table alone
// would be read from a profile but not written to one.
const char *const kLinie[] = {
    "KonfOdsLinie",
    "KonfCzcionka",
    "KonfCzcionkaS",
    "KonfMargMKolor",
    "KonfMargCyfr",
    "KonfMargMarg",
    "KonfMargVis",
    "KonfMargNumer",
    "KonfMargOdZera",
    "KonfMargZeraW",
    "KonfMargCzci",
    "KonfMargKolor",
    "KonfMargKursor1",
    "KonfMargKursor2",
    "KonfPMargSize",
    "KonfPMargKolor",
    "KonfPMargVis",
    "KonfPasHint",
    "KonfPrzeciagnij",
    "KonfZawijacW",
    "KonfSelTlo",
    "KonfSelKolor",
    "KonfTab",
    "KonfKolor",
    "KonfMargSize",
    "Konf_Otwieranie",
    "Konf_NaWierzchu",
    "Konf_NaSrodku",
    "Konf_Minimize",
    "Konf_Wyrownanie",
    "Konf_PrawyPanel",
    "Konf_PasekStatus",
    "Konf_Menu",
    "Konf_Kodowanie",
    "Konf_RozpoznajKod",
    "Konf_SzybkiPodglad",
    "Konf_SzybkiPodgladT",
    "Konf_Kolorowac",
    "Konf_PrzeciagnijWklej",
    "Konf_ZmianaTypuPliku",
    "Konf_AutoNawiasy",
    "Konf_AutoNawiasyHTML",
    "Konf_AutoCudzyslowa",
    "Konf_AutoZamykanie",
    "Konf_AutoLITD",
    "Konf_UaktualniacMETA",
    "Konf_AutoAnaliza",
    "Konf_AutoAnalizaGl",
    "Konf_Podpowiedzi",
    "Konf_PodpowiedziPHP",
    "Konf_PodpowiedziJS",
    "Konf_PodpowiedziHTML",
    "Konf_PodpowiedziReak",
    "Konf_Slownik",
    "Konf_AutoKorekta",
    "Konf_UsunPodwojneSpc",
    "Konf_IgnorujWyrazyW",
    "Konf_PathPHP",
    "Konf_PathPERL",
    "Konf_PathAPACHE",
    "Konf_PathMYSQL",
    "Konf_WywolaniePodglad",
    "Konf_PoAnalizeIE",
    "Konf_PoAnalizieWew",
    "Konf_PoAnalizieCookie",
    "Konf_PokazDodatki",
    "Konf_Wlasne1Path",
    "Konf_Wlasne2Path",
    "Konf_ZapiszDOSLinux",
    "Konf_ZapiszKonwertuj",
    "Konf_CzytajKonwertuj",
    "Konf_NoweWersje",
    "Konf_JednoUruchom",
    "Konf_ZapamietajWDok",
    "Konf_Wizytowka",
    "Konf_CSS_Komentarz",
    "Konf_CSS_Formatuj",
    "Konf_ZNC_Wielkie",
    "Konf_WcieciaR",
    "Konf_DynPod",
    "Konf_DynPodStart",
    "Konf_PokazywacTAG",
    "Konf_AutoENTER",
    "Konf_Srednik",
    "PasekCUT",
    "Konf_MaleLitery",
    "Konf_KursorKoniec",
    "Konf_ZaznBledy",
    "Konf_CzasPrzerwij",
    "Konf_CzasKopia",
    "PasekCUT",
    "Konf_Zamykanie",
    "Konf_XPStyle",
    "Konf_XPStyleEx",
    "XHTMLEnabled",
    "Konf_KontNawias",
    "KonfKolorAktL",
    "Konf_PlaskieIkony",
    "Konf_PaskiNarzedzi",
    "Konf_StyleXP",
    "Konf_StyleXPFade",
    "XKonf_PoleHint_Ctl3D",
    "XKonf_PoleHint_Sorted",
    "XKonf_PoleHint_Color",
    "XKonf_PoleHint_FontColor",
    "XKonf_PoleHint_FontSize",
    "XKonf_Status_Color",
    "XKonf_Status_FontColor",
    "XKonf_sPasek2_Color",
    "XKonf_sPasek1_Color",
    "XKonf_sPasek3_Color",
    "XKonf_PoleHint_FontFace",
    "XKonf_Color",
    "Konf_KolorujI",
    "XKonf_Popup_End",
    "XKonf_Popup_Start",
    "XKonf_Hint_ColorArrow",
    "XKonf_Hint_ColorArrowBG",
    "XKonf_Hint_ColorBorder",
    "XKonf_Hint_BG",
    "XKonf_sPasek3_ArrowColor",
    "XKonf_sPasek2_ArrowColor",
    "XKonf_sPasek1_ArrowColor",
};

QString poRowna(const QString &linia)
{
    // Only the first "=" divides, so a value may hold more of them: "Konf_PathPHP=a=b" gives
    // "a=b", and "Konf_PathPHP=" gives an empty string.
    const qsizetype rowna = linia.indexOf(u'=');
    return rowna < 0 ? linia : linia.mid(rowna + 1);
}

// The rows a profile carries, by their name.
const QHash<QString, const OpisUstawienia *> &niesione()
{
    // Built on the first call and kept. The map holds the addresses of the table's own rows, so
    // the loop must bind them by reference and the table must live as long as the map.
    static const QHash<QString, const OpisUstawienia *> rows = [] {
        QHash<QString, const OpisUstawienia *> all;
        // Rows marked BezProfilu stay out, and so do rows whose ile is not 1: a line has no place
        // for an index, and the accessors are called with 0.
        for (const OpisUstawienia &o : opisyUstawien())
            if (!(o.cechy & BezProfilu) && o.ile == 1)
                all.insert(QString::fromLatin1(o.nazwa), &o);
        return all;
    }();
    return rows;
}

}  // namespace

std::optional<int> LiczbaPoRowna(const QString &linia)
{
    bool ok = false;
    // The whole value must be a decimal number that fits an int: "12" gives 12, while "", "12px"
    // and "99999999999" clear ok and so give nullopt, not 0.
    const int liczba = poRowna(linia).toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return liczba;
}

QString TekstPoRowna(const QString &linia) { return poRowna(linia); }

// Whatever is not "true" reads as false, "1" and an empty value included, so a flag's line is
// never refused on import.
bool LogikaPoRowna(const QString &linia) { return poRowna(linia).compare(u"true", Qt::CaseInsensitive) == 0; }

std::span<const char *const> nazwyLiniiProfilu() { return kLinie; }

std::optional<QList<QByteArray>> zapiszLinieProfilu(const Ustawienia &u)
{
    Ustawienia &values = const_cast<Ustawienia &>(u);  // the accessors only read here
    QList<QByteArray> linie;
    for (const char *nazwa : kLinie) {
        const OpisUstawienia *o = niesione().value(QLatin1String(nazwa));
        Q_ASSERT(o);
        QString wartosc;
        // A row with neither flaga nor liczba is taken as text, so a carried row needs one of the
        // three accessors.
        if (o->flaga)
            wartosc = *o->flaga(values, 0) ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        else if (o->liczba)
            wartosc = QString::number(*o->liczba(values, 0));
        else
            wartosc = *o->tekst(values, 0);
        // A line end inside a value would split it on reading, and the second part would have lost
        // its name. One such value gives up the whole list.
        if (wartosc.contains(u'\r') || wartosc.contains(u'\n'))
            return std::nullopt;
        bool ok = false;
        const QByteArray linia = platform::cp1250::encode(QLatin1String(nazwa) + u'=' + wartosc, &ok);
        if (!ok)
            return std::nullopt;
        linie << linia;
    }
    return linie;
}

bool wczytajLinieProfilu(const QList<QByteArray> &linie, Ustawienia &u, QString *blad, int *przyjete)
{
    // Set before the loop so that the count holds on each return; after a failure it tells how
    // many lines were taken before the bad one.
    if (przyjete)
        *przyjete = 0;
    for (const QByteArray &bajty : linie) {
        const QString linia = platform::cp1250::decode(bajty);
        const qsizetype rowna = linia.indexOf(u'=');
        if (rowna < 0)
            continue;
        // The name must match exactly, in case and spaces: "Konf_Menu =1" is ignored because its
        // name ends in a space.
        const OpisUstawienia *o = niesione().value(linia.left(rowna));
        if (!o)
            continue;
        if (o->flaga) {
            *o->flaga(u, 0) = LogikaPoRowna(linia);
        } else if (o->liczba) {
            const std::optional<int> liczba = LiczbaPoRowna(linia);
            // The 0 is only a filler, since a missing number is refused before przyjmijLiczbe is
            // asked. The setting is assigned from wartosc after both tests, so a refused number
            // does not reach u.
            qint32 wartosc = liczba.value_or(0);
            if (!liczba || !przyjmijLiczbe(*o, wartosc)) {
                if (blad)
                    *blad = linia;
                return false;
            }
            *o->liczba(u, 0) = wartosc;
        } else {
            QString tekst = TekstPoRowna(linia);
            // Text that is too long is cut, not refused: with dlugosc 5, "abcdefg" is stored as
            // "abcde". A dlugosc of 0 sets no limit.
            if (o->dlugosc > 0)
                tekst.truncate(o->dlugosc);
            *o->tekst(u, 0) = tekst;
        }
        // Counts lines, not settings: the two "PasekCUT" lines of an exported file add 2.
        if (przyjete)
            ++*przyjete;
    }
    return true;
}

}  // namespace shell
