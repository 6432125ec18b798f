/*
 * Builds one tab per entry of the filter table and turns the active tab back into a division's
 * start tag. The constructor walks stronyFiltrow() and keeps the widgets of each page in m_strony,
 * in the same order as the tabs and the table, so one index serves all three. Colours are the
 * exception: they live in KoloryCienia, which Kolorek updates and opis() reads. On confirmation
 * zatwierdz passes the result of opis() to poczatekFiltru and inserts the tag.
 */
#include "authoring/filter_dialog/tfiltry.h"

#include "shell/forms/form_builder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int DlugoscPolaFiltru = 5;
constexpr int SlotPrzykladu = 122;

}  // namespace

TFiltry::TFiltry(const authoring::KontekstWstawiania &kontekst, QWidget *parent)
        : OknoWstawiania(kontekst, QStringLiteral("Filtry"), QStringLiteral("Filtry"),
                         {QStringLiteral("SpeedButton1"), QStringLiteral("SpeedButton2"), 'S'}, parent)
{
    // Filled before the pages are made, because the colour samples below take their first
    // background from it.
    for (size_t i = 0; i < KoloryCienia.size(); ++i)
        KoloryCienia[i] = QLatin1String(authoring::KoloryStartowe[i]);
    const shell::Formularz f = formularz();
    PageControl2 = f.nowy<QTabWidget>("PageControl2");
    // Every filter's tab in sight: the window is as wide as the row of tabs needs.
    PageControl2->setUsesScrollButtons(false);
    PageControl2->setElideMode(Qt::ElideNone);
    // The labels are numbered in the order they are made, over all pages.
    int etykiety = 0;
    // A check box carries its own text and a colour its button, so neither uses up a number. The
    // first page takes Label1 and Label2 for the sizes, Label3 to Label6 for its four digit fields
    // and Label7 for the description; the second page goes on from Label8.
    const auto nazwaEtykiety = [&etykiety] { return "Label" + QByteArray::number(++etykiety); };
    int numer = 0;
    for (const authoring::StronaFiltru &s : authoring::stronyFiltrow()) {
        const QByteArray n = QByteArray::number(++numer);
        QWidget *karta = f.zakladka(PageControl2, "TabSheet" + n, QLatin1String(s.podpis));
        const shell::Formularz k = f.w(karta);
        const auto cyfry = [&](const char *nazwa, const char *start) {
            QLineEdit *e = f.enterEsc(k.cyfry(nazwa, DlugoscPolaFiltru));
            e->setText(QString::fromUtf8(start));
            return e;
        };
        auto *siatka = new QGridLayout;
        Strona strona;
        // The two size fields are kept apart from strona.pola, so that the indices in pola stay
        // those of the table's field list.
        strona.wysokosc = cyfry("Wysokosc" + n, authoring::StartRozmiaru);
        strona.szerokosc = cyfry("Szerokosc" + n, authoring::StartRozmiaru);
        int wiersz = shell::paryEtykiet(
            siatka, {{k.etykieta(nazwaEtykiety(), QStringLiteral("&Wysokość:"), strona.wysokosc), strona.wysokosc},
                     {k.etykieta(nazwaEtykiety(), QStringLiteral("&Szerokość:"), strona.szerokosc), strona.szerokosc}});
        for (const authoring::PoleFiltru &p : s.pola) {
            // Colour fields have null here, and the texts must be valid strings before the kind is
            // looked at.
            const char *nazwa = p.nazwa ? p.nazwa : "";
            const QString podpis = QString::fromUtf8(p.podpis ? p.podpis : "");
            switch (p.rodzaj) {
            case 'E': {
                QLineEdit *e = cyfry(nazwa, p.start);
                shell::paryEtykiet(siatka, {{k.etykieta(nazwaEtykiety(), podpis, e), e}}, 1, wiersz);
                strona.pola << e;
                break;
            }
            case 'Y': {
                QCheckBox *c = k.pole(nazwa, podpis);
                c->setChecked(QLatin1String(p.start) == QLatin1String("1"));
                siatka->addWidget(c, wiersz, 0, 1, 2);
                strona.pola << c;
                break;
            }
            case 'Z': {
                QComboBox *c = k.lista(nazwa, authoring::ksztaltyGradientu());
                c->setCurrentIndex(QString::fromUtf8(p.start).toInt());
                shell::paryEtykiet(siatka, {{k.etykieta(nazwaEtykiety(), podpis, c), c}}, 1, wiersz);
                strona.pola << c;
                break;
            }
            default: {  // 'K'
                const int tag = p.tag;
                // Shadow, the second page, gets SpeedButton5, Glow SpeedButton6 and Dropshadow,
                // the ninth, SpeedButton12. SpeedButton1 and SpeedButton2 are taken by the
                // dialog's own buttons.
                const QByteArray przycisk = "SpeedButton" + QByteArray::number(3 + numer);
                strona.kolor = k.narzedzie(przycisk, QStringLiteral("&KOLOR CIENIA"));
                strona.kolor->setAutoRaise(true);
                strona.kolor->setProperty("Tag", tag);
                // Kolorek finds the sample by this name, "SH" and the button's, so the two names
                // must change together.
                strona.ksztalt = k.nowy<QFrame>(("SH" + przycisk).constData());
                strona.ksztalt->setFixedSize(40, 20);
                strona.ksztalt->setStyleSheet(QStringLiteral("border: 1px solid gray; background: ")
                                              + KoloryCienia[size_t(tag)]);
                siatka->addWidget(strona.kolor, wiersz, 0);
                siatka->addWidget(strona.ksztalt, wiersz, 1);
                // Holds the colour's place in the list. Without it the fields after the colour
                // would move up by one, and "offx" of Dropshadow would read the wrong edit.
                strona.pola << nullptr;
                // The lambda needs a copy of the pointer, as strona is a local of this turn of the
                // loop.
                QToolButton *kolor = strona.kolor;
                connect(kolor, &QToolButton::clicked, this, [this, kolor] { Kolorek(kolor); });
                break;
            }
            }
            ++wiersz;
        }
        QGroupBox *opisGrupa = k.grupa("GroupBox" + n, QStringLiteral(" Opis: "));
        QLabel *tekst = k.w(opisGrupa).etykieta(nazwaEtykiety(), QString::fromUtf8(s.opis));
        tekst->setWordWrap(true);
        shell::doGrupy(opisGrupa, {tekst});
        auto *uklad = new QVBoxLayout(karta);
        uklad->addLayout(siatka);
        uklad->addStretch(1);
        uklad->addWidget(opisGrupa);
        m_strony << strona;
    }
    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(PageControl2, 1);
    uklad->addLayout(wierszPrzyciskow());
    // The minimum size wins where the row of tabs or the fields need more than 440 by 400.
    resize(QSize(440, 400).expandedTo(minimumSizeHint()));
}

// Asks for a colour through the context's paleta. With no such function, or an empty answer, the
// old colour stays.
void TFiltry::Kolorek(QToolButton *przycisk)
{
    const QString kolor = kontekst().paleta ? kontekst().paleta() : QString();
    if (kolor.isEmpty())
        return;
    const int tag = przycisk->property("Tag").toInt();
    przycisk->setStyleSheet(QStringLiteral("color: ") + kolor);
    if (auto *ksztalt = przycisk->parentWidget()->findChild<QFrame *>(QStringLiteral("SH") + przycisk->objectName()))
        ksztalt->setStyleSheet(QStringLiteral("border: 1px solid gray; background: ") + kolor);
    // This is the value that gets written; the button and the sample only show it. The tag picks
    // the entry, so each of the three colour pages keeps its own colour.
    KoloryCienia[size_t(tag)] = kolor;
}

// Reads the active page's widgets into the same form that opisStartowy makes from the table, so a
// page left untouched gives its starting values. For Glow these are Color=YELLOW and strength=3.
authoring::OpisFiltru TFiltry::opis() const
{
    const int numer = PageControl2->currentIndex();
    const authoring::StronaFiltru &s = authoring::stronyFiltrow().at(numer);
    const Strona &strona = m_strony.at(numer);
    authoring::OpisFiltru o{strona.szerokosc->text(), strona.wysokosc->text(), QLatin1String(s.filtr), {}};
    for (const authoring::ParametrFiltru &p : s.parametry) {
        // Field and widget are fetched with the same index: the widget gives the state, the table
        // the text to write for it. A ticked "Add" box gives "1", a ticked "positive" box "TRUE".
        const authoring::PoleFiltru &f = s.pola.at(p.pole);
        QWidget *w = strona.pola.at(p.pole);
        QString wartosc;
        // The widget's class decides how it is read. For a colour the pointer is null, each
        // qobject_cast then gives null too, and the last branch takes the colour by the button's
        // Tag.
        if (auto *e = qobject_cast<QLineEdit *>(w))
            wartosc = e->text();
        else if (auto *c = qobject_cast<QCheckBox *>(w))
            wartosc = QLatin1String(c->isChecked() ? f.tak : f.nie);
        else if (auto *z = qobject_cast<QComboBox *>(w))
            wartosc = QString::number(z->currentIndex());
        else
            wartosc = KoloryCienia[size_t(strona.kolor->property("Tag").toInt())];
        o.parametry.append({QLatin1String(p.klucz), wartosc});
    }
    return o;
}

void TFiltry::zatwierdz()
{
    const QString poczatek = authoring::poczatekFiltru(opis());
    const QString koniec = QString::fromLatin1(authoring::KoniecFiltru);
    // A selection is kept and gets the tags around it; with none, the context's sample text goes
    // between them, so that the division is not left bare.
    if (zaznaczenie())
        owin(poczatek, koniec);
    else
        wstaw(poczatek + kontekst().tekst(SlotPrzykladu) + koniec);
    accept();
}
