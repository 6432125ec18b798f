#include "authoring/filter_dialog/tfiltry.h"

#include "shell/language/component_roles.h"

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

constexpr int DlugoscPola = 5;
constexpr int SlotPrzykladu = 122;

}  // namespace

TFiltry::TFiltry(const authoring::KontekstWstawiania &kontekst, QWidget *parent)
        : OknoWstawiania(kontekst, QStringLiteral("Filtry"), QStringLiteral("Filtry"),
                         {QStringLiteral("SpeedButton1"), QStringLiteral("SpeedButton2"), 'S'}, parent)
{
    for (size_t i = 0; i < KoloryCienia.size(); ++i)
        KoloryCienia[i] = QLatin1String(authoring::KoloryStartowe[i]);
    PageControl2 = new QTabWidget(this);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    // Every filter's tab in sight: the window is as wide as the row of tabs needs.
    PageControl2->setUsesScrollButtons(false);
    PageControl2->setElideMode(Qt::ElideNone);
    int etykiety = 0;
    int numer = 0;
    const auto etykieta = [&etykiety](QWidget *rodzic, const QString &podpis, QWidget *pole) {
        auto *l = new QLabel(podpis, rodzic);
        l->setObjectName(QStringLiteral("Label") + QString::number(++etykiety));
        l->setBuddy(pole);
        return l;
    };
    const auto cyfry = [this](QWidget *rodzic, const QString &nazwa, const QString &start) {
        auto *e = new QLineEdit(start, rodzic);
        e->setObjectName(nazwa);
        authoring::tylkoCyfry(e, DlugoscPola);
        enterEsc(e);
        return e;
    };
    for (const authoring::StronaFiltru &s : authoring::stronyFiltrow()) {
        ++numer;
        auto *karta = new QWidget(PageControl2);
        karta->setObjectName(QStringLiteral("TabSheet") + QString::number(numer));
        auto *siatka = new QGridLayout;
        Strona strona;
        const QString start = QLatin1String(authoring::StartRozmiaru);
        strona.wysokosc = cyfry(karta, QStringLiteral("Wysokosc") + QString::number(numer), start);
        strona.szerokosc = cyfry(karta, QStringLiteral("Szerokosc") + QString::number(numer), start);
        siatka->addWidget(etykieta(karta, QString::fromUtf8("&Wysokość:"), strona.wysokosc), 0, 0);
        siatka->addWidget(strona.wysokosc, 0, 1);
        siatka->addWidget(etykieta(karta, QString::fromUtf8("&Szerokość:"), strona.szerokosc), 1, 0);
        siatka->addWidget(strona.szerokosc, 1, 1);
        int wiersz = 2;
        for (const authoring::PoleFiltru &p : s.pola) {
            const QString nazwa = QLatin1String(p.nazwa ? p.nazwa : "");
            const QString podpis = QString::fromUtf8(p.podpis ? p.podpis : "");
            switch (p.rodzaj) {
            case 'E': {
                QLineEdit *e = cyfry(karta, nazwa, QString::fromUtf8(p.start));
                siatka->addWidget(etykieta(karta, podpis, e), wiersz, 0);
                siatka->addWidget(e, wiersz, 1);
                strona.pola << e;
                break;
            }
            case 'Y': {
                auto *c = new QCheckBox(podpis, karta);
                c->setObjectName(nazwa);
                c->setChecked(QLatin1String(p.start) == QLatin1String("1"));
                siatka->addWidget(c, wiersz, 0, 1, 2);
                strona.pola << c;
                break;
            }
            case 'Z': {
                auto *c = new QComboBox(karta);
                c->setObjectName(nazwa);
                c->addItems(authoring::ksztaltyGradientu());
                c->setCurrentIndex(QString::fromUtf8(p.start).toInt());
                siatka->addWidget(etykieta(karta, podpis, c), wiersz, 0);
                siatka->addWidget(c, wiersz, 1);
                strona.pola << c;
                break;
            }
            default: {  // 'K'
                const int tag = p.tag;
                strona.kolor = new QToolButton(karta);
                strona.kolor->setObjectName(QStringLiteral("SpeedButton") + QString::number(3 + numer));
                strona.kolor->setText(QStringLiteral("&KOLOR CIENIA"));
                strona.kolor->setAutoRaise(true);
                strona.kolor->setProperty("Tag", tag);
                shell::ustawKodKlasy(strona.kolor, 'S');
                strona.ksztalt = new QFrame(karta);
                strona.ksztalt->setObjectName(QStringLiteral("SH") + strona.kolor->objectName());
                strona.ksztalt->setFixedSize(40, 20);
                strona.ksztalt->setStyleSheet(QStringLiteral("border: 1px solid gray; background: ")
                                              + KoloryCienia[size_t(tag)]);
                siatka->addWidget(strona.kolor, wiersz, 0);
                siatka->addWidget(strona.ksztalt, wiersz, 1);
                strona.pola << nullptr;
                QToolButton *przycisk = strona.kolor;
                connect(przycisk, &QToolButton::clicked, this, [this, przycisk] { Kolorek(przycisk); });
                break;
            }
            }
            ++wiersz;
        }
        auto *opisGrupa = new QGroupBox(QStringLiteral(" Opis: "), karta);
        opisGrupa->setObjectName(QStringLiteral("GroupBox") + QString::number(numer));
        auto *tekst = new QLabel(QString::fromUtf8(s.opis), opisGrupa);
        tekst->setObjectName(QStringLiteral("Label") + QString::number(++etykiety));
        tekst->setWordWrap(true);
        (new QVBoxLayout(opisGrupa))->addWidget(tekst);
        auto *uklad = new QVBoxLayout(karta);
        uklad->addLayout(siatka);
        uklad->addStretch(1);
        uklad->addWidget(opisGrupa);
        PageControl2->addTab(karta, QLatin1String(s.podpis));
        m_strony << strona;
    }
    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(PageControl2, 1);
    uklad->addLayout(wierszPrzyciskow());
    resize(QSize(440, 400).expandedTo(minimumSizeHint()));
}

void TFiltry::Kolorek(QToolButton *przycisk)
{
    const QString kolor = kontekst().paleta ? kontekst().paleta() : QString();
    if (kolor.isEmpty())
        return;
    const int tag = przycisk->property("Tag").toInt();
    przycisk->setStyleSheet(QStringLiteral("color: ") + kolor);
    if (auto *ksztalt = przycisk->parentWidget()->findChild<QFrame *>(QStringLiteral("SH") + przycisk->objectName()))
        ksztalt->setStyleSheet(QStringLiteral("border: 1px solid gray; background: ") + kolor);
    KoloryCienia[size_t(tag)] = kolor;
}

authoring::OpisFiltru TFiltry::opis() const
{
    const int numer = PageControl2->currentIndex();
    const authoring::StronaFiltru &s = authoring::stronyFiltrow().at(numer);
    const Strona &strona = m_strony.at(numer);
    authoring::OpisFiltru o{strona.szerokosc->text(), strona.wysokosc->text(), QLatin1String(s.filtr), {}};
    for (const authoring::ParametrFiltru &p : s.parametry) {
        const authoring::PoleFiltru &f = s.pola.at(p.pole);
        QWidget *w = strona.pola.at(p.pole);
        QString wartosc;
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
    if (zaznaczenie())
        owin(poczatek, koniec);
    else
        wstaw(poczatek + kontekst().tekst(SlotPrzykladu) + koniec);
    accept();
}
