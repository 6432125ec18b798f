/*
 * Carries values between the settings record and the dialog's controls, in both directions. A
 * setting's row names the control and the kind of binding; wiaz finds the control and passes it to
 * pokaz or przyjmij, or handles check boxes and edit boxes itself. The two switches mirror each
 * other, so a kind changed in one must be changed in the other. What a control cannot show is
 * mostly left unselected, and an unselected list leaves its setting alone when taken back.
 */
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

// The caret names by code.
constexpr std::array<const char *, 4> kNazwyKursorow = {"Pełny", "Połówkowy", "Poziomy", "Pionowy"};

// The dynamic property that holds a colour button's number. A button that was never given one
// reads as 0.
constexpr char kKolor[] = "kolorUstawien";

template <class T>
T *kontrolka(QWidget *okno, const char *nazwa)
{
    return okno->findChild<T *>(QLatin1String(nazwa));
}

// The setting as a number: an integer, or a flag as 1 and 0.
int liczbaKontrolki(const OpisUstawienia &o, Ustawienia &u) { return o.flaga ? int(*o.flaga(u, 0)) : *o.liczba(u, 0); }

// The counterpart of liczbaKontrolki. For a flag any nonzero number means true, so 5 is stored as
// true and reads back as 1.
void ustawLiczbe(const OpisUstawienia &o, Ustawienia &u, int value)
{
    if (o.flaga)
        *o.flaga(u, 0) = value != 0;
    else
        *o.liczba(u, 0) = value;
}

// Checks the button whose value equals the setting. Every button the row names must exist in the
// dialog, as the pointers are used without a test.
void pokazRadio(QWidget *okno, const OpisUstawienia &o, int value)
{
    for (const PrzyciskRadia &p : o.radia) {
        auto *przycisk = kontrolka<QRadioButton>(okno, p.przycisk);
        // Auto-exclusive buttons cannot all be cleared otherwise: another value checks none.
        przycisk->setAutoExclusive(false);
        przycisk->setChecked(p.wartosc == value);
        przycisk->setAutoExclusive(true);
    }
}

// The combo box pointer is null for radio groups and colour buttons, whose cases do not use it.
// The other kinds use it untested, so a row of such a kind must name a combo box.
void pokaz(QWidget *okno, QWidget *k, const OpisUstawienia &o, Ustawienia &u)
{
    auto *lista = qobject_cast<QComboBox *>(k);
    switch (o.wiazanie) {
    case RodzajWiazania::Lista:
        // A number missing from the list gives index -1. Nothing is then selected, and przyjmij
        // keeps the stored number instead of replacing it with a listed one.
        lista->setCurrentIndex(lista->findText(QString::number(liczbaKontrolki(o, u)), Qt::MatchExactly));
        break;
    case RodzajWiazania::Cyfry:
        // Drops the selected item first, so that none stays current behind a number that may not
        // be in the list.
        lista->setCurrentIndex(-1);
        lista->setEditText(QString::number(liczbaKontrolki(o, u)));
        break;
    case RodzajWiazania::Kursor:
        // The search goes by the items' data, not their captions; przyjmij reads the same data
        // back.
        lista->setCurrentIndex(lista->findData(nazwaKursora(liczbaKontrolki(o, u))));
        break;
    case RodzajWiazania::Radio:
        pokazRadio(okno, o, liczbaKontrolki(o, u));
        break;
    case RodzajWiazania::NazwaKodowania: {
        // The list holds the code pages in their order, the first named in the language shown.
        const int kod = liczbaKontrolki(o, u);
        lista->setCurrentIndex(kod >= 0 && kod < codepages::IloscKodowan && kod < lista->count() ? kod : -1);
        break;
    }
    case RodzajWiazania::IndeksPlusJeden: {
        // The stored number is one less than the index: -1 selects item 0 and 2 selects item 3.
        // Taking it back subtracts the one again.
        const int indeks = liczbaKontrolki(o, u) + 1;
        lista->setCurrentIndex(indeks >= 0 && indeks < lista->count() ? indeks : -1);
        break;
    }
    case RodzajWiazania::TekstListy:
        // MatchFixedString ignores case, so a stored text differing only in case is found; taking
        // it back stores the list's spelling.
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
        ustawKolorPrzycisku(k, liczbaKontrolki(o, u));
        break;
    case RodzajWiazania::Klasa:
        break;
    }
}

void przyjmij(QWidget *okno, QWidget *k, const OpisUstawienia &o, Ustawienia &u)
{
    auto *lista = qobject_cast<QComboBox *>(k);
    switch (o.wiazanie) {
    case RodzajWiazania::Lista:
        if (lista->currentIndex() >= 0)
            if (const std::optional<int> n = liczbaCyfr(lista->currentText()))
                ustawLiczbe(o, u, *n);
        break;
    // Text without a number takes the row's fallback, or keeps the setting when that is
    // kBezZmiany. A number too large for an int counts as no number, so it takes the fallback and
    // not the upper limit.
    case RodzajWiazania::Cyfry:
        // A number typed past the setting's range takes the nearest end of it.
        if (const std::optional<int> n = liczbaCyfr(lista->currentText()))
            ustawLiczbe(o, u, std::clamp(*n, o.min, o.max));
        else if (o.zapas != kBezZmiany)
            ustawLiczbe(o, u, o.zapas);
        break;
    case RodzajWiazania::Kursor:
        if (const std::optional<int> kod = kodKursora(lista->currentData().toString()))
            ustawLiczbe(o, u, *kod);
        break;
    // With no button checked, as after showing a value none of them stands for, the setting stays
    // as it is.
    case RodzajWiazania::Radio:
        for (const PrzyciskRadia &p : o.radia)
            if (kontrolka<QRadioButton>(okno, p.przycisk)->isChecked())
                ustawLiczbe(o, u, p.wartosc);
        break;
    case RodzajWiazania::NazwaKodowania:
        if (lista->currentIndex() >= 0 && lista->currentIndex() < codepages::IloscKodowan)
            ustawLiczbe(o, u, lista->currentIndex());
        break;
    case RodzajWiazania::IndeksPlusJeden:
        if (lista->currentIndex() >= 0)
            ustawLiczbe(o, u, lista->currentIndex() - 1);
        break;
    case RodzajWiazania::TekstListy:
        if (lista->currentIndex() >= 0)
            *o.tekst(u, 0) = lista->currentText();
        break;
    // A positive dlugosc cuts the text to that many characters; zero means no limit. Edit boxes
    // follow the same rule in wiaz.
    case RodzajWiazania::Czcionka:
        *o.tekst(u, 0) = o.dlugosc > 0 ? lista->currentText().left(o.dlugosc) : lista->currentText();
        break;
    case RodzajWiazania::Kolor:
        ustawLiczbe(o, u, kolorPrzycisku(k));
        break;
    case RodzajWiazania::Klasa:
        break;
    }
}

}  // namespace

// The items are separated by "|", so "8|10|12" gives three. The empty text is tested first because
// splitting it would give one empty item instead of none.
QStringList pozycjeUstawienia(const OpisUstawienia &o)
{
    return *o.pozycje ? QString::fromUtf8(o.pozycje).split(u'|') : QStringList();
}

// The result is nullptr for an unknown setting name, for a row without a control and for a control
// not present in the dialog.
QObject *kontrolkaUstawienia(const QObject *okno, const char *ustawienie)
{
    const OpisUstawienia *o = opisUstawienia(QLatin1String(ustawienie));
    return o && o->kontrolka ? okno->findChild<QObject *>(QLatin1String(o->kontrolka)) : nullptr;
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

// Spaces around the number are ignored and a sign is accepted: " -5 " gives -5, while "12px" and
// an empty text give nothing.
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
    auto *pole = qobject_cast<QCheckBox *>(k);
    auto *edycja = qobject_cast<QLineEdit *>(k);
    // The row's kind comes first; only Klasa lets the control's class decide. A Klasa control that
    // is neither a check box nor an edit box is passed over.
    if (o.wiazanie != RodzajWiazania::Klasa)
        pokazac ? pokaz(okno, k, o, u) : przyjmij(okno, k, o, u);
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

// The number is kept as given, so a system colour is read back as that system colour; only the
// styling uses the colour it resolves to.
void ustawKolorPrzycisku(QWidget *przycisk, int kolor)
{
    przycisk->setProperty(kKolor, kolor);
    const QColor barwa = kolorUstawien(kolor);
    const QString nazwa = barwa.name();
    // The caption shows the colour; a face it would not stand out on takes the one it does.
    const QPalette paleta = przycisk->palette();
    const QColor lico = paleta.color(QPalette::Button);
    const QColor inne = platform::najbardziejKontrastowy(barwa, {lico, paleta.color(QPalette::ButtonText)});
    // The normal face stays when the contrast reaches 3.0, or when it is already the better of the
    // two. With 1.5 against the face and 9 against the button text colour, the latter becomes the
    // background.
    if (platform::kontrast(barwa, lico) >= kCzytelny || inne == lico)
        przycisk->setStyleSheet(QStringLiteral("color: %1").arg(nazwa));
    else
        przycisk->setStyleSheet(
            QStringLiteral("color: %1; background-color: %2; border: 1px solid %3; padding: 3px 6px")
                .arg(nazwa, inne.name(), paleta.color(QPalette::Mid).name()));
    // The shape is found by name in the button's window: "SpeedButton17" looks for
    // "SHSpeedButton17". A button without one is simply skipped.
    if (QWidget *ksztalt = przycisk->window()->findChild<QWidget *>(QStringLiteral("SH") + przycisk->objectName()))
        ksztalt->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray").arg(nazwa));
}

}  // namespace shell
