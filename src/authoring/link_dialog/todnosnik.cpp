#include "authoring/link_dialog/todnosnik.h"

#include "authoring/insertion/design_page.h"
#include "authoring/style_editor/tstyle.h"
#include "platform/editor/synedit.h"
#include "platform/registry/registry.h"
#include "platform/services/dialogs.h"
#include "platform/system/program_folder.h"
#include "platform/text/cp1250.h"
#include "shell/documents/tedytor.h"
#include "shell/language/component_roles.h"
#include "shell/services/dialog_filter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int Dlugie = 300;
constexpr int Krotkie = 100;
const char *const kFiltr =
    "Różne pliki|*.htm;*.html;*.shtml;*.php;*.php3;*.asp;*.jsp;*.cgi;*.pl;*.js;*.css;*.gif;*.jpg;*.jpeg;"
    "*.png;*.bmp;*.zip;*.rar;*.gz;*.tar;*.url;*.desktop|Strony WWW|*.htm;*.html;*.shtml;*.xhtml;*.wml|"
    "Skrypty|*.php;*.php3;*.asp;*.jsp;*.cgi;*.pl;*.js|Rysunki|*.gif;*.jpg;*.jpeg;*.png;*.bmp|"
    "Archiwa|*.zip;*.rar;*.gz;*.tar;*.arj|Skróty internetowe|*.url;*.desktop|Wszystkie pliki|*.*";
const char *const kKluczFolderow = "\\Software\\MicroSoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
const QStringList kStaleAdresy{QStringLiteral("http://"), QStringLiteral("ftp://"), QStringLiteral("mailto:"),
                               QString()};

QLineEdit *pole(QWidget *parent, const char *nazwa, int dlugosc)
{
    return authoring::poleTekstu(parent, nazwa, dlugosc);
}

QToolButton *przycisk(QWidget *parent, const char *nazwa, const QString &podpis, bool plaski)
{
    return authoring::przyciskSzybki(parent, nazwa, podpis, plaski);
}

}  // namespace

namespace authoring {

QString folderUlubionych()
{
    platform::Registry rejestr(platform::RegRoot::CurrentUser);
    QString folder;
    if (rejestr.openKeyReadOnly(QLatin1String(kKluczFolderow))
        && rejestr.tryReadString(QStringLiteral("Favorites"), folder) == platform::RegRead::Ok && !folder.isEmpty())
        return folder;
    folder = QDir(platform::userFolder()).filePath(QStringLiteral("Ulubione"));
    QDir().mkpath(folder);
    return folder;
}

}  // namespace authoring

TOdnosnik::TOdnosnik(const authoring::KontekstWstawiania &kontekst, QWidget *parent)
        : OknoWstawiania(kontekst, QStringLiteral("Odnosnik"), QStringLiteral("Wstaw hiperłącze"),
                         {QStringLiteral("SpeedButton1"), QStringLiteral("SpeedButton2"), 'S'}, parent)
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    ComboBox1 = authoring::poleListy(this, "ComboBox1", Dlugie);
    ComboBox1->addItems(kStaleAdresy);
    Edit1 = pole(this, "Edit1", Dlugie);
    Edit2 = pole(this, "Edit2", Krotkie);
    ComboBox2 = authoring::poleListy(this, "ComboBox2", Krotkie);
    ComboBox2->addItems({QStringLiteral("_blank"), QStringLiteral("_self"), QStringLiteral("_parent"),
                         QStringLiteral("_top"), QString()});
    Edit4 = pole(this, "Edit4", Dlugie);
    ComboBox3 = authoring::poleListy(this, "ComboBox3", 1);
    for (char c = 'A'; c <= 'Z'; ++c)
        ComboBox3->addItem(QString(QLatin1Char(c)));
    Edit3 = pole(this, "Edit3", Dlugie);
    CheckBox1 = new QCheckBox(QStringLiteral("Odnośnik w postaci p&rzycisku"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    Edit5 = pole(this, "Edit5", Dlugie);
    Edit6 = pole(this, "Edit6", Dlugie);
    Edit7 = pole(this, "Edit7", Dlugie);
    SpeedButton4 = przycisk(this, "SpeedButton4", QStringLiteral("..."), kontekst.plaskie);
    SpeedButton6 = przycisk(this, "SpeedButton6", QStringLiteral("Ulubione"), kontekst.plaskie);
    SpeedButton3 = przycisk(this, "SpeedButton3", QStringLiteral("..."), kontekst.plaskie);
    SpeedButton5 = przycisk(this, "SpeedButton5", QStringLiteral("..."), kontekst.plaskie);
    DOtworz = new QObject(this);
    DOtworz->setObjectName(QStringLiteral("DOtworz"));
    DOtworz->setProperty("filter", shell::filtrQt(QString::fromUtf8(kFiltr)));

    auto *siatka = new QGridLayout;
    int wiersz = 0;
    int numer = 0;
    const auto dodaj = [&](QGridLayout *g, const char *podpis, QWidget *w) {
        auto *l = new QLabel(QString::fromUtf8(podpis), this);
        l->setObjectName(QStringLiteral("Label") + QString::number(++numer));
        l->setBuddy(w);
        g->addWidget(l, wiersz, 0);
        g->addWidget(w, wiersz, 1);
        ++wiersz;
        return l;
    };
    dodaj(siatka, "A&dres:", ComboBox1);
    siatka->addWidget(SpeedButton4, 0, 2);
    siatka->addWidget(SpeedButton6, 0, 3);
    dodaj(siatka, "&Treść linku:", Edit1);
    QLabel *lNazwa = dodaj(siatka, "&Nazwa:", Edit2);
    QLabel *lOkno = dodaj(siatka, "O&kno:", ComboBox2);
    QLabel *lTytul = dodaj(siatka, "&Podpowiedź nad odnośnikiem:", Edit4);
    QLabel *lSkrot = dodaj(siatka, "&Skrót:", ComboBox3);
    auto *js = new QGroupBox(QStringLiteral(" JavaScript: "), this);
    js->setObjectName(QStringLiteral("GroupBox1"));
    auto *siatkaJs = new QGridLayout(js);
    wiersz = 0;
    dodaj(siatkaJs, "Stat&us:", Edit3);
    auto *style = new QGroupBox(QStringLiteral(" Style: "), this);
    style->setObjectName(QStringLiteral("GroupBox2"));
    auto *siatkaStylu = new QGridLayout(style);
    wiersz = 0;
    QLabel *lStyl = dodaj(siatkaStylu, "Styl:", Edit5);
    siatkaStylu->addWidget(SpeedButton3, 0, 2);
    QLabel *lKlasa = dodaj(siatkaStylu, "Klasa:", Edit6);
    siatkaStylu->addWidget(SpeedButton5, 1, 2);
    QLabel *lId = dodaj(siatkaStylu, "ID:", Edit7);
    auto *uklad = new QVBoxLayout(this);
    uklad->addLayout(siatka);
    uklad->addWidget(CheckBox1);
    uklad->addWidget(js);
    uklad->addWidget(style);
    uklad->addLayout(wierszPrzyciskow());
    resize(460, sizeHint().height());

    // The form writes no style, class or id either.
    m_bezPrzycisku = {lNazwa, Edit2, lOkno,        ComboBox2, lTytul, Edit4,        lSkrot, ComboBox3,
                      lStyl,  Edit5, SpeedButton3, lKlasa,    Edit6,  SpeedButton5, lId,    Edit7};
    for (QWidget *w : std::initializer_list<QWidget *>{ComboBox1->lineEdit(), ComboBox2->lineEdit(), Edit1, Edit2,
                                                       Edit4, Edit3, Edit5, Edit6, Edit7, CheckBox1})
        enterEsc(w);
    // A user's keys reach the combo box, which hands them to its line edit past any filter.
    ComboBox3->installEventFilter(this);
    ComboBox3->lineEdit()->installEventFilter(this);

    connect(CheckBox1, &QCheckBox::toggled, this, &TOdnosnik::CheckBox1Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TOdnosnik::BitBtn1Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &TOdnosnik::SpeedButton6Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TOdnosnik::SpeedButton3Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TOdnosnik::SpeedButton5Click);
    FormShow();
}

void TOdnosnik::FormShow()
{
    ComboBox1->setEditText(QStringLiteral("http://"));
    ComboBox2->setEditText(QStringLiteral("_top"));
    ComboBox3->setEditText({});
    const authoring::KontekstWstawiania &k = kontekst();
    QString zaznaczenie;
    if (k.projekt && k.projekt->widoczna())
        zaznaczenie = platform::cp1250::decode(k.projekt->zaznaczonyHTML());
    else if (k.dokument && k.dokument->Edytor)
        zaznaczenie = k.dokument->Edytor->textOf(k.dokument->Edytor->selText());
    if (!zaznaczenie.isEmpty()) {
        const authoring::WypelnienieOdnosnika w = authoring::wypelnijOdnosnik(zaznaczenie);
        if (!w.adres.isEmpty())
            ComboBox1->setEditText(w.adres);
        Edit1->setText(w.tekst);
        if (w.bezCelu)
            ComboBox2->setEditText({});
    }
    authoring::dodajKotwice(ComboBox1, k);
}

QStringList TOdnosnik::kotwice() const { return authoring::pozycjeOd(ComboBox1, int(kStaleAdresy.size())); }

QString TOdnosnik::kod() const
{
    QStringList lista;
    for (int i = 0; i < ComboBox1->count(); ++i)
        lista << ComboBox1->itemText(i);
    authoring::OpisOdnosnika o;
    o.adres = authoring::adresOdnosnika(ComboBox1->currentText(), lista);
    o.tekst = Edit1->text();
    o.przycisk = CheckBox1->isChecked();
    o.status = Edit3->isEnabled() ? Edit3->text() : QString();
    if (!o.przycisk) {
        o.nazwa = Edit2->text();
        o.cel = ComboBox2->currentText();
        const auto wlaczone = [](QWidget *w, const QString &t) { return w->isEnabled() ? t : QString(); };
        o.tytul = wlaczone(Edit4, Edit4->text());
        o.skrot = wlaczone(ComboBox3, ComboBox3->currentText());
        o.styl = wlaczone(Edit5, Edit5->text());
        o.klasa = wlaczone(Edit6, Edit6->text());
        o.id = wlaczone(Edit7, Edit7->text());
    }
    return authoring::kodOdnosnika(o, kontekst().sufiks);
}

void TOdnosnik::zatwierdz()
{
    wstaw(kod());
    accept();
}

void TOdnosnik::CheckBox1Click()
{
    for (QWidget *w : m_bezPrzycisku)
        w->setEnabled(!CheckBox1->isChecked());
}

QString TOdnosnik::wybierzPlik()
{
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Otwórz");
    request.filter = DOtworz->property("filter").toString();
    request.folder = DOtworz->property("folder").toString();
    const QStringList pliki = platform::dialogs().openFiles(this, request);
    return pliki.isEmpty() ? QString() : pliki.first();
}

void TOdnosnik::BitBtn1Click()
{
    const QString plik = wybierzPlik();
    if (plik.isEmpty())
        return;
    QString adres;
    if (!authoring::adresSkrotu(plik, adres))
        adres = kontekst().sciezka ? kontekst().sciezka(plik) : plik;
    ComboBox1->setEditText(adres);
}

void TOdnosnik::SpeedButton6Click()
{
    const QVariant poczatkowy = DOtworz->property("folder");
    DOtworz->setProperty("folder", authoring::folderUlubionych());
    const QString plik = wybierzPlik();
    DOtworz->setProperty("folder", poczatkowy);
    if (plik.isEmpty())
        return;
    QString adres;
    if (!authoring::adresSkrotu(plik, adres)) {
        adres = plik;
        const QString program = QDir::fromNativeSeparators(platform::shippedFolder()) + QLatin1Char('/');
        if (adres.toLower().startsWith(program.toLower()))
            adres = adres.mid(program.size());
        adres.replace(QLatin1Char('\\'), QLatin1Char('/'));
    }
    ComboBox1->setEditText(adres);
}

void TOdnosnik::SpeedButton3Click() { authoring::stylDoPola(Edit5, kontekst(), this, QStringLiteral("a"), 1); }

void TOdnosnik::SpeedButton5Click() { authoring::stylDoPola(Edit6, kontekst(), this, QStringLiteral("a"), 2); }

bool TOdnosnik::eventFilter(QObject *watched, QEvent *event)
{
    if (ComboBox3 && (watched == ComboBox3 || watched == ComboBox3->lineEdit()) && event->type() == QEvent::KeyPress) {
        auto *klawisz = static_cast<QKeyEvent *>(event);
        if (klawisz->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        const QString t = klawisz->text();
        if (t.size() == 1 && t[0].isPrint()) {
            const QChar c = t[0].toUpper();
            if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                ComboBox3->setEditText(QString(c));
            return true;
        }
    }
    return OknoWstawiania::eventFilter(watched, event);
}
