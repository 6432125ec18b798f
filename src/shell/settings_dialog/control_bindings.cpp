#include "shell/settings_dialog/control_bindings.h"

#include "platform/widgets/readable_colour.h"
#include "shell/code_pages/code_pages.h"
#include "shell/settings/setting_colour.h"
#include "shell/settings/settings_record.h"
#include "shell/settings/settings_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QVariant>
#include <algorithm>
#include <array>

namespace shell {

namespace {

constexpr double kCzytelny = 3.0;  // the least contrast a caption reads at

constexpr PrzyciskRadia kWielkosc[] = {{"RadioButton5", 0}, {"RadioButton3", 1}, {"RadioButton4", 2}};
constexpr PrzyciskRadia kKonceLinii[] = {{"RadioButton1", 1}, {"RadioButton2", 0}};

constexpr const char *kKursory = "Poziomy|Połówkowy|Pełny|Pionowy";
// The caret names by code.
constexpr std::array<const char *, 4> kNazwyKursorow = {"Pełny", "Połówkowy", "Poziomy", "Pionowy"};

const WiazanieKontrolki kWiazania[] = {
    {"ComboBox7", RodzajWiazania::Lista, "200|400|600|800|1000|1200|1400|1600|1800|2000|3000|4000"},
    {"ComboBox9", RodzajWiazania::Lista, "100|200|300|400|500|600|800|1000|1300|1600|2000|2500"},
    {"ComboBox6", RodzajWiazania::Cyfry, "1|2|3|4|5|6|7|8|9|10", 4},
    {"ComboBox20", RodzajWiazania::Cyfry, "6|7|8|9|10|12|14|16|20|24", kBezZmiany},
    {"ComboBox5", RodzajWiazania::Cyfry, "10|20|30|40|50|60|70|80|90|100|110|120|130", 80},
    {"ComboBox4", RodzajWiazania::Cyfry, "1|2|3|4|5|6|7|8|9|10", 1},
    {"ComboBox8", RodzajWiazania::Cyfry, "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16", 8},
    {"ComboBox15", RodzajWiazania::Cyfry, "6|7|8|9|10|11|12|13|14|15|16|17", 10},
    {"ComboBox18", RodzajWiazania::Cyfry, "5|6|7|8|9|10|11|12|13|14|15", 10},
    {"ComboBox19", RodzajWiazania::Cyfry, "0|5|10|15|20|30|60|120|180|270|360|600", 360},
    {"ComboBox2", RodzajWiazania::Kursor, kKursory},
    {"ComboBox1", RodzajWiazania::Kursor, kKursory},
    {"RadioButton5", RodzajWiazania::Radio, "", kBezZmiany, kWielkosc},
    {"RadioButton1", RodzajWiazania::Radio, "", kBezZmiany, kKonceLinii},
    {"ComboBox3", RodzajWiazania::NazwaKodowania},
    {"ComboBox16", RodzajWiazania::IndeksPlusJeden},
    {"ComboBox17", RodzajWiazania::IndeksPlusJeden},
    {"ComboBox11", RodzajWiazania::TekstListy},
    {"ComboBox12", RodzajWiazania::Czcionka},
    {"SpeedButton3", RodzajWiazania::Kolor},
    {"SpeedButton4", RodzajWiazania::Kolor},
    {"SpeedButton5", RodzajWiazania::Kolor},
    {"SpeedButton6", RodzajWiazania::Kolor},
    {"SpeedButton7", RodzajWiazania::Kolor},
    {"SpeedButton8", RodzajWiazania::Kolor},
    {"SpeedButton19", RodzajWiazania::Kolor},
};

constexpr char kKolor[] = "kolorUstawien";

template <class T>
T *kontrolka(QWidget *okno, const char *nazwa)
{
    return okno->findChild<T *>(QLatin1String(nazwa));
}

// The setting as a number: an integer, or a flag as 1 and 0.
int liczba(const OpisUstawienia &o, Ustawienia &u) { return o.flaga ? int(*o.flaga(u, 0)) : *o.liczba(u, 0); }

void ustawLiczbe(const OpisUstawienia &o, Ustawienia &u, int value)
{
    if (o.flaga)
        *o.flaga(u, 0) = value != 0;
    else
        *o.liczba(u, 0) = value;
}

void pokazRadio(QWidget *okno, const WiazanieKontrolki &w, int value)
{
    for (const PrzyciskRadia &p : w.radio) {
        auto *przycisk = kontrolka<QRadioButton>(okno, p.przycisk);
        // Auto-exclusive buttons cannot all be cleared otherwise: another value checks none.
        przycisk->setAutoExclusive(false);
        przycisk->setChecked(p.wartosc == value);
        przycisk->setAutoExclusive(true);
    }
}

void pokaz(QWidget *okno, const WiazanieKontrolki &w, QWidget *k, const OpisUstawienia &o, Ustawienia &u)
{
    auto *lista = qobject_cast<QComboBox *>(k);
    switch (w.rodzaj) {
    case RodzajWiazania::Lista:
        lista->setCurrentIndex(lista->findText(QString::number(liczba(o, u)), Qt::MatchExactly));
        break;
    case RodzajWiazania::Cyfry:
        lista->setCurrentIndex(-1);
        lista->setEditText(QString::number(liczba(o, u)));
        break;
    case RodzajWiazania::Kursor:
        lista->setCurrentIndex(lista->findText(nazwaKursora(liczba(o, u)), Qt::MatchExactly));
        break;
    case RodzajWiazania::Radio:
        pokazRadio(okno, w, liczba(o, u));
        break;
    case RodzajWiazania::NazwaKodowania: {
        const int kod = liczba(o, u);
        lista->setCurrentIndex(kod >= 0 && kod < codepages::IloscKodowan ? lista->findText(
                                   QLatin1String(codepages::NazwyKodowan[size_t(kod)]), Qt::MatchExactly)
                                                                         : -1);
        break;
    }
    case RodzajWiazania::IndeksPlusJeden: {
        const int indeks = liczba(o, u) + 1;
        lista->setCurrentIndex(indeks >= 0 && indeks < lista->count() ? indeks : -1);
        break;
    }
    case RodzajWiazania::TekstListy:
        lista->setCurrentIndex(lista->findText(*o.tekst(u, 0), Qt::MatchFixedString));
        break;
    case RodzajWiazania::Czcionka: {
        // The name as it is stored, also for a font that is not installed.
        const QString &nazwa = *o.tekst(u, 0);
        lista->setCurrentIndex(lista->findText(nazwa, Qt::MatchExactly));
        lista->setEditText(nazwa);
        break;
    }
    case RodzajWiazania::Kolor:
        ustawKolorPrzycisku(k, liczba(o, u));
        break;
    }
}

void przyjmij(QWidget *okno, const WiazanieKontrolki &w, QWidget *k, const OpisUstawienia &o, Ustawienia &u)
{
    auto *lista = qobject_cast<QComboBox *>(k);
    switch (w.rodzaj) {
    case RodzajWiazania::Lista:
        if (lista->currentIndex() >= 0)
            if (const std::optional<int> n = liczbaCyfr(lista->currentText()))
                ustawLiczbe(o, u, *n);
        break;
    case RodzajWiazania::Cyfry:
        // A number typed past the setting's range takes the nearest end of it.
        if (const std::optional<int> n = liczbaCyfr(lista->currentText()))
            ustawLiczbe(o, u, std::clamp(*n, o.min, o.max));
        else if (w.zapas != kBezZmiany)
            ustawLiczbe(o, u, w.zapas);
        break;
    case RodzajWiazania::Kursor:
        if (const std::optional<int> kod = kodKursora(lista->currentText()))
            ustawLiczbe(o, u, *kod);
        break;
    case RodzajWiazania::Radio:
        for (const PrzyciskRadia &p : w.radio)
            if (kontrolka<QRadioButton>(okno, p.przycisk)->isChecked())
                ustawLiczbe(o, u, p.wartosc);
        break;
    case RodzajWiazania::NazwaKodowania:
        for (int kod = 0; kod < codepages::IloscKodowan; ++kod)
            if (lista->currentText() == QLatin1String(codepages::NazwyKodowan[size_t(kod)]))
                ustawLiczbe(o, u, kod);
        break;
    case RodzajWiazania::IndeksPlusJeden:
        if (lista->currentIndex() >= 0)
            ustawLiczbe(o, u, lista->currentIndex() - 1);
        break;
    case RodzajWiazania::TekstListy:
        if (lista->currentIndex() >= 0)
            *o.tekst(u, 0) = lista->currentText();
        break;
    case RodzajWiazania::Czcionka:
        *o.tekst(u, 0) = o.dlugosc > 0 ? lista->currentText().left(o.dlugosc) : lista->currentText();
        break;
    case RodzajWiazania::Kolor:
        ustawLiczbe(o, u, kolorPrzycisku(k));
        break;
    }
}

}  // namespace

std::span<const WiazanieKontrolki> wiazaniaKontrolek() { return kWiazania; }

const WiazanieKontrolki *wiazanieKontrolki(const QString &nazwa)
{
    for (const WiazanieKontrolki &w : kWiazania)
        if (nazwa == QLatin1String(w.kontrolka))
            return &w;
    return nullptr;
}

QStringList pozycjeWiazania(const WiazanieKontrolki &w)
{
    return *w.pozycje ? QString::fromUtf8(w.pozycje).split(u'|') : QStringList();
}

QString nazwaKursora(int kod)
{
    return kod >= 0 && kod < int(kNazwyKursorow.size()) ? QString::fromUtf8(kNazwyKursorow[size_t(kod)]) : QString();
}

std::optional<int> kodKursora(const QString &nazwa)
{
    for (size_t kod = 0; kod < kNazwyKursorow.size(); ++kod)
        if (nazwa == QString::fromUtf8(kNazwyKursorow[kod]))
            return int(kod);
    return std::nullopt;
}

std::optional<int> liczbaCyfr(const QString &tekst)
{
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

namespace {

// Shows the setting in its control (pokazac) or takes it back.
void wiaz(QWidget *okno, const OpisUstawienia &o, Ustawienia &u, bool pokazac)
{
    QWidget *k = okno->findChild<QWidget *>(QLatin1String(o.kontrolka));
    if (!k)
        return;
    const WiazanieKontrolki *w = wiazanieKontrolki(k->objectName());
    auto *pole = qobject_cast<QCheckBox *>(k);
    auto *edycja = qobject_cast<QLineEdit *>(k);
    if (w)
        pokazac ? pokaz(okno, *w, k, o, u) : przyjmij(okno, *w, k, o, u);
    else if (pole && pokazac)
        pole->setChecked(*o.flaga(u, 0));
    else if (pole)
        *o.flaga(u, 0) = pole->isChecked();
    else if (edycja && pokazac)
        edycja->setText(*o.tekst(u, 0));
    else if (edycja)
        *o.tekst(u, 0) = o.dlugosc > 0 ? edycja->text().left(o.dlugosc) : edycja->text();
}

}  // namespace

void pokazUstawienie(QWidget *okno, const OpisUstawienia &o, Ustawienia &u) { wiaz(okno, o, u, true); }

void przyjmijUstawienie(QWidget *okno, const OpisUstawienia &o, Ustawienia &u) { wiaz(okno, o, u, false); }

int kolorPrzycisku(const QWidget *przycisk) { return przycisk->property(kKolor).toInt(); }

void ustawKolorPrzycisku(QWidget *przycisk, int kolor)
{
    przycisk->setProperty(kKolor, kolor);
    const QColor barwa = kolorUstawien(kolor);
    const QString nazwa = barwa.name();
    // The caption shows the colour; a face it would not stand out on takes the one it does.
    const QPalette paleta = przycisk->palette();
    const QColor lico = paleta.color(QPalette::Button);
    const QColor inne = platform::najbardziejKontrastowy(barwa, {lico, paleta.color(QPalette::ButtonText)});
    if (platform::kontrast(barwa, lico) >= kCzytelny || inne == lico)
        przycisk->setStyleSheet(QStringLiteral("color: %1").arg(nazwa));
    else
        przycisk->setStyleSheet(
            QStringLiteral("color: %1; background-color: %2; border: 1px solid %3; padding: 3px 6px")
                .arg(nazwa, inne.name(), paleta.color(QPalette::Mid).name()));
    if (QWidget *ksztalt = przycisk->window()->findChild<QWidget *>(QStringLiteral("SH") + przycisk->objectName()))
        ksztalt->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray").arg(nazwa));
}

}  // namespace shell
