/*
 * Builds a dialog that inserts a link, or a button in its place, into the document described by
 * the insertion context. The constructor creates and lays out the fields, connects the buttons and
 * ends with FormShow, which prefills from the selection and extends the address list. The browse
 * and favourites buttons write an address into ComboBox1 and share DOtworz for the file dialog's
 * filter and folder. On confirmation zatwierdz passes the text from kod to wstaw; kod reads the
 * widgets afresh, so they alone hold the user's choices.
 */
#include "authoring/link_dialog/todnosnik.h"

#include "authoring/insertion/design_page.h"
#include "authoring/style_editor/tstyle.h"
#include "platform/editor/synedit.h"
#include "platform/registry/registry.h"
#include "platform/services/dialogs.h"
#include "platform/system/program_folder.h"
#include "platform/text/cp1250.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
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

constexpr int DlugieOdnosnika = 300;
constexpr int Krotkie = 100;
// Labels and masks alternate between the bars, and semicolons part the masks of one group;
// shell::filtrQt takes this form and its result becomes the "filter" property of DOtworz.
const char *const kFiltr =
    "Różne pliki|*.htm;*.html;*.shtml;*.php;*.php3;*.asp;*.jsp;*.cgi;*.pl;*.js;*.css;*.gif;*.jpg;*.jpeg;"
    "*.png;*.bmp;*.zip;*.rar;*.gz;*.tar;*.url;*.desktop|Strony WWW|*.htm;*.html;*.shtml;*.xhtml;*.wml|"
    "Skrypty|*.php;*.php3;*.asp;*.jsp;*.cgi;*.pl;*.js|Rysunki|*.gif;*.jpg;*.jpeg;*.png;*.bmp|"
    "Archiwa|*.zip;*.rar;*.gz;*.tar;*.arj|Skróty internetowe|*.url;*.desktop|Wszystkie pliki|*.*";
const char *const kKluczFolderow = "\\Software\\MicroSoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
// kotwice() skips as many items as this list holds, so these must stay the first items of
// ComboBox1, with nothing else put in before the anchors.
const QStringList kStaleAdresy{QStringLiteral("http://"), QStringLiteral("ftp://"), QStringLiteral("mailto:"),
                               QString()};

}  // namespace

namespace authoring {

QString folderUlubionych()
{
    // The registry value counts only if the open and the read succeed and the text is not empty;
    // otherwise the folder below is used.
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
    // Set before the window is shown, since Qt hides a visible widget when its window flags
    // change.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    const shell::Formularz f = formularz();
    ComboBox1 = f.listaPisana("ComboBox1", kStaleAdresy, DlugieOdnosnika);
    Edit1 = f.edycja("Edit1", DlugieOdnosnika);
    Edit2 = f.edycja("Edit2", Krotkie);
    ComboBox2 = f.listaPisana("ComboBox2",
                              {QStringLiteral("_blank"), QStringLiteral("_self"), QStringLiteral("_parent"),
                               QStringLiteral("_top"), QString()},
                              Krotkie);
    Edit4 = f.edycja("Edit4", DlugieOdnosnika);
    QStringList litery;
    for (char c = 'A'; c <= 'Z'; ++c)
        litery << QString(QLatin1Char(c));
    ComboBox3 = f.listaPisana("ComboBox3", litery, 1);
    Edit3 = f.edycja("Edit3", DlugieOdnosnika);
    CheckBox1 = f.pole("CheckBox1", QStringLiteral("Odnośnik w postaci p&rzycisku"));
    Edit5 = f.edycja("Edit5", DlugieOdnosnika);
    Edit6 = f.edycja("Edit6", DlugieOdnosnika);
    Edit7 = f.edycja("Edit7", DlugieOdnosnika);
    SpeedButton4 = f.narzedzie("SpeedButton4", QStringLiteral("..."));
    SpeedButton6 = f.narzedzie("SpeedButton6", QStringLiteral("Ulubione"));
    SpeedButton3 = f.narzedzie("SpeedButton3", QStringLiteral("..."));
    SpeedButton5 = f.narzedzie("SpeedButton5", QStringLiteral("..."));
    DOtworz = f.nowy<QObject>("DOtworz");
    // The Polish labels of the filter are UTF-8 bytes, so fromUtf8 is needed to keep letters such
    // as ż whole.
    DOtworz->setProperty("filter", shell::filtrQt(QString::fromUtf8(kFiltr)));

    // These labels are kept in variables because m_bezPrzycisku greys them together with their
    // fields; the labels that stay enabled are made inside the layout calls.
    QLabel *lNazwa = f.etykieta("Label3", QStringLiteral("&Nazwa:"), Edit2);
    QLabel *lOkno = f.etykieta("Label4", QStringLiteral("O&kno:"), ComboBox2);
    QLabel *lTytul = f.etykieta("Label5", QStringLiteral("&Podpowiedź nad odnośnikiem:"), Edit4);
    QLabel *lSkrot = f.etykieta("Label6", QStringLiteral("&Skrót:"), ComboBox3);
    QLabel *lStyl = f.etykieta("Label8", QStringLiteral("Styl:"), Edit5);
    QLabel *lKlasa = f.etykieta("Label9", QStringLiteral("Klasa:"), Edit6);
    QLabel *lId = f.etykieta("Label10", QStringLiteral("ID:"), Edit7);
    auto *siatka = new QGridLayout;
    shell::paryEtykiet(siatka, {{f.etykieta("Label1", QStringLiteral("A&dres:"), ComboBox1), ComboBox1},
                                {f.etykieta("Label2", QStringLiteral("&Treść linku:"), Edit1), Edit1},
                                {lNazwa, Edit2},
                                {lOkno, ComboBox2},
                                {lTytul, Edit4},
                                {lSkrot, ComboBox3}});
    siatka->addWidget(SpeedButton4, 0, 2);
    siatka->addWidget(SpeedButton6, 0, 3);
    QGroupBox *js = f.grupa("GroupBox1", QStringLiteral(" JavaScript: "), false);
    shell::paryEtykiet(new QGridLayout(js), {{f.etykieta("Label7", QStringLiteral("Stat&us:"), Edit3), Edit3}});
    QGroupBox *style = f.grupa("GroupBox2", QStringLiteral(" Style: "), false);
    auto *siatkaStylu = new QGridLayout(style);
    shell::paryEtykiet(siatkaStylu, {{lStyl, Edit5}, {lKlasa, Edit6}, {lId, Edit7}});
    // Row 0 is the style and row 1 the class; reordering the pairs means renumbering these two.
    siatkaStylu->addWidget(SpeedButton3, 0, 2);
    siatkaStylu->addWidget(SpeedButton5, 1, 2);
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
    // ComboBox3 and its line edit are left out: eventFilter handles Escape for them itself.
    for (QWidget *w : std::initializer_list<QWidget *>{ComboBox1->lineEdit(), ComboBox2->lineEdit(), Edit1, Edit2,
                                                       Edit4, Edit3, Edit5, Edit6, Edit7, CheckBox1})
        f.enterEsc(w);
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
    // A visible design page wins over the text editor. Its bytes are decoded as cp1250, while the
    // editor decodes its own through textOf; with neither at hand the selection stays empty and
    // the defaults remain.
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
    // Done once the fixed addresses are in the list, so that the anchors follow them and kotwice()
    // can find them by position.
    authoring::dodajKotwice(ComboBox1, k);
}

// With the four fixed addresses in front, the anchors start at index 4.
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
    // The button form leaves name, target, title, key, style, class and id empty, even if the
    // fields still hold text.
    if (!o.przycisk) {
        o.nazwa = Edit2->text();
        o.cel = ComboBox2->currentText();
        // A disabled field counts as empty, whatever text it still shows.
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
    // The fields are disabled but not cleared, so unticking the box brings back what was typed.
    for (QWidget *w : m_bezPrzycisku)
        w->setEnabled(!CheckBox1->isChecked());
}

QString TOdnosnik::wybierzPlik()
{
    // An empty result stands for no choice, and both callers then leave the address alone. Of
    // several files only the first is used.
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
    // On success adresSkrotu has filled adres. Otherwise the context's sciezka converts the path,
    // and if that function is not set the path goes in unchanged.
    if (!authoring::adresSkrotu(plik, adres))
        adres = kontekst().sciezka ? kontekst().sciezka(plik) : plik;
    ComboBox1->setEditText(adres);
}

void TOdnosnik::SpeedButton6Click()
{
    // The favourites folder is lent to the shared settings for one call and put back before the
    // result is checked, so a cancelled choice restores it too. If "folder" was never set,
    // poczatkowy is an invalid QVariant, and writing that back removes the dynamic property.
    const QVariant poczatkowy = DOtworz->property("folder");
    DOtworz->setProperty("folder", authoring::folderUlubionych());
    const QString plik = wybierzPlik();
    DOtworz->setProperty("folder", poczatkowy);
    if (plik.isEmpty())
        return;
    QString adres;
    if (!authoring::adresSkrotu(plik, adres)) {
        adres = plik;
        // The added slash makes the prefix end at a folder boundary: with /opt/app as the program
        // folder, /opt/app/docs/a.htm becomes docs/a.htm, while /opt/app2/a.htm is kept whole.
        // Case is ignored in the comparison only.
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
    // Keeps typing in ComboBox3 to one letter from A to Z. A typed k replaces the whole text with
    // K; 5 or ą is swallowed without a change, which is why true is returned for every printable
    // character. Keys without printable text, such as Backspace, go on to the base class.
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
