/*
 * Lets the user browse folders for a picture, view it, flip or turn it, save it and insert an img
 * tag for it into the current document. The file list, the Open dialog and pokazPlik all lead to
 * OtworzPlik, which decodes the file and sets the picture in Rysunek and its path in BiezacyPlik.
 * Saving, transforming and inserting work from these two, so they must change together, with
 * ustawDostepnosc called afterwards to refresh the buttons and menu items. Transforms touch only
 * the picture on show until ZapiszPlik writes it. The three check boxes are loaded from the
 * registry at each show and stored at each hide.
 */
#include "tools/picture_browser/tprzegladarka.h"

#include "authoring/dialogs/insertion_dialog.h"
#include "authoring/insertion/text_insertion.h"
#include "authoring/picture_dialog/project_copy.h"
#include "platform/editor/synedit.h"
#include "platform/registry/registry.h"
#include "platform/services/dialogs.h"
#include "platform/text/cp1250.h"
#include "platform/widgets/window_minimum.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "shell/language/language_loader.h"
#include "shell/language/message_slots.h"
#include "shell/language/own_messages.h"
#include "shell/saving/document_file_write.h"
#include "shell/services/dialog_filter.h"
#include "shell/settings/settings_key.h"
#include "tools/picture_browser/img_flip.h"
#include "tools/picture_browser/picture_files.h"
#include "tools/picture_browser/picture_tag.h"
#include "tools/picture_browser/picture_view.h"
#include "tools/picture_browser/window_size.h"
#include "tools/side_panel/folder_panel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr const char *kFiltrOtwierania =
    "Obsługiwane formaty|*.jpg;*.jpeg;*.gif;*.bmp;*.wbmp;*.png|Pliki GIF|*.gif|Pliki JPG|*.jpg|Pliki BMP|*.bmp|"
    "Pliki WBMP|*.wbmp|Wszystkie pliki|*.*";
constexpr const char *kFiltrZapisu = "Pliki JPEG|*.jpg;*.jpeg;|Pliki GIF|*.gif|Pliki PNG|*.png|Pliki BMP|*.bmp|"
                                     "Pliki WBMP|*.wbmp|Wszystkie pliki|*.*";
const QStringList kMaska{QStringLiteral("*.gif"), QStringLiteral("*.bmp"), QStringLiteral("*.jpg"),
                         QStringLiteral("*.jpeg"), QStringLiteral("*.png")};

struct Opcja {
    const char *wartosc;
    bool domyslnie;  // without the key
};
// The order is shared: entry 0 belongs to CheckBox1, 1 to CheckBox2 and 2 to CheckBox3, through
// stan in FormShow and pola in FormHide. A new option needs its place in all of them.
constexpr Opcja kOpcje[] = {{"Srodek", true}, {"Skaluj", false}, {"Blokuj", true}};

}  // namespace

// Creates the widgets, lays them out and connects them, in that order. The kontekst parameter is
// moved from, so the body must use m_kontekst.
TPrzegladarka::TPrzegladarka(KontekstPrzegladarki kontekst, QWidget *parent)
        : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), m_kontekst(std::move(kontekst))
{
    setObjectName(QStringLiteral("Przegladarka"));
    setWindowTitle(QStringLiteral("Przeglądarka grafiki"));
    setSizeGripEnabled(true);
    platform::najmniejszyRozmiar(this, QSize(450, 360));
    resize(591, 396);

    const shell::Formularz f(this);
    auto *pasek = f.nowy<QMenuBar>("");
    QMenu *plik = shell::menuPaska(pasek, "Plik1", QStringLiteral("&Plik"));
    Otwrz1 = shell::pozycjaMenu(plik, "Otwrz1", QStringLiteral("&Otwórz"));
    Otwrz1->setShortcut(QKeySequence(Qt::Key_F3));
    Z1 = shell::pozycjaMenu(plik, "Z1", QStringLiteral("&Zapisz"));
    Z1->setShortcut(QKeySequence(Qt::Key_F2));
    Z2 = shell::pozycjaMenu(plik, "Z2", QStringLiteral("&Zapisz jako..."));
    plik->addSeparator();
    Koniec1 = shell::pozycjaMenu(plik, "Koniec1", QStringLiteral("&Koniec"));
    QMenu *obrazek = shell::menuPaska(pasek, "Obrazek1", QStringLiteral("&Obrazek"));
    O1 = shell::pozycjaMenu(obrazek, "O1", QStringLiteral("Odbij w poziomie"));
    O2 = shell::pozycjaMenu(obrazek, "O2", QStringLiteral("Odbij w pionie"));
    O3 = shell::pozycjaMenu(obrazek, "O3", QStringLiteral("Obróć"));
    addActions({Otwrz1, Z1, Z2, Koniec1, O1, O2, O3});  // their keys work wherever the focus is

    m_panel = f.nowy<tools::PanelKatalogu>("PanelKatalogu");
    WyborDysku = shell::nazwany(m_panel->ListaDyskow, "WyborDysku");
    WyborKatalogow = shell::nazwany(m_panel->ListaKatalogow, "WyborKatalogow");
    FileList = shell::nazwany(m_panel->ListaPlikow, "FileList");
    m_panel->ustawMaske(kMaska);
    m_panel->setFixedWidth(150);

    Rysunek = f.nowy<tools::ObrazRysunku>("Rysunek");

    Edit1 = f.edycja("Edit1");
    Edit2 = f.edycja("Edit2");
    Edit3 = f.edycja("Edit3");
    Edit4 = f.edycja("Edit4");
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4})
        e->setReadOnly(true);
    CheckBox1 = f.pole("CheckBox1", QStringLiteral("Zawsze na środku"));
    CheckBox2 = f.pole("CheckBox2", QStringLiteral("Skaluj rysunek"));
    CheckBox3 = f.pole("CheckBox3", QStringLiteral("Zablokuj wielkość"));
    SpeedButton1 = f.przyciskSzybki("SpeedButton1", QStringLiteral("&WSTAW"));

    auto *dane = new QGridLayout;
    dane->addWidget(f.etykieta("Label3", QStringLiteral("Wymiary:"), Edit1), 0, 0);
    auto *wymiary = new QHBoxLayout;
    wymiary->addWidget(Edit1);
    wymiary->addWidget(f.etykieta("Label4", QStringLiteral("x"), Edit2));
    wymiary->addWidget(Edit2);
    dane->addLayout(wymiary, 0, 1);
    dane->addWidget(f.etykieta("Label1", QStringLiteral("Wielkość:"), Edit3), 1, 0);
    dane->addWidget(Edit3, 1, 1);
    dane->addWidget(f.etykieta("Label2", QStringLiteral("Format:"), Edit4), 2, 0);
    dane->addWidget(Edit4, 2, 1);
    auto *opcje = new QHBoxLayout;
    for (QWidget *w :
         {static_cast<QWidget *>(CheckBox1), static_cast<QWidget *>(CheckBox2), static_cast<QWidget *>(CheckBox3)})
        opcje->addWidget(w);
    opcje->addStretch(1);
    opcje->addWidget(SpeedButton1);

    auto *prawa = new QVBoxLayout;
    prawa->addWidget(Rysunek, 1);
    prawa->addLayout(dane);
    prawa->addLayout(opcje);
    auto *uklad = new QHBoxLayout(this);
    uklad->setMenuBar(pasek);
    uklad->setContentsMargins(4, 4, 4, 4);
    uklad->addWidget(m_panel);
    uklad->addLayout(prawa, 1);

    // Selecting opens a file at once. Activating is connected as well because it can open the
    // already selected file again, when the selection does not change.
    connect(FileList, &QListWidget::itemSelectionChanged, this, &TPrzegladarka::FileListClick);
    connect(FileList, &QListWidget::itemActivated, this, &TPrzegladarka::FileListClick);
    // clicked comes from the user and not from setChecked, so code that sets a box has to call
    // CheckBox1Click itself, as FormShow does.
    for (QCheckBox *c : {CheckBox1, CheckBox2, CheckBox3})
        connect(c, &QCheckBox::clicked, this, &TPrzegladarka::CheckBox1Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &TPrzegladarka::SpeedButton1Click);
    connect(Otwrz1, &QAction::triggered, this, &TPrzegladarka::Otwrz1Click);
    connect(Z1, &QAction::triggered, this, &TPrzegladarka::Z1Click);
    connect(Z2, &QAction::triggered, this, &TPrzegladarka::Z2Click);
    connect(Koniec1, &QAction::triggered, this, &QWidget::close);
    connect(O1, &QAction::triggered, this, &TPrzegladarka::O1Click);
    connect(O2, &QAction::triggered, this, &TPrzegladarka::O2Click);
    connect(O3, &QAction::triggered, this, &TPrzegladarka::O3Click);
    // These widgets get the keys before the dialog does; the filter lets Esc close the window
    // whichever of them has the focus.
    for (QWidget *w : {static_cast<QWidget *>(WyborDysku), static_cast<QWidget *>(WyborKatalogow),
                       static_cast<QWidget *>(FileList), static_cast<QWidget *>(Edit1), static_cast<QWidget *>(Edit2),
                       static_cast<QWidget *>(Edit3), static_cast<QWidget *>(Edit4)})
        w->installEventFilter(this);
    // Last, because it uses the panel and SpeedButton1 and, through ustawDostepnosc, the actions
    // and Rysunek.
    FormCreate();
}

TPrzegladarka::~TPrzegladarka() = default;

QString TPrzegladarka::kluczRejestru() { return shell::settingsKey() + QStringLiteral("Przegladarka\\"); }

void TPrzegladarka::FormCreate()
{
    BiezacyPlik.clear();
    Robocza = QImage();
    // m_kontekst is a function called anew wherever it is needed, so the document is the one open
    // at that moment. When no function was given, a default-made context takes its place.
    const authoring::KontekstWstawiania k = m_kontekst ? m_kontekst() : authoring::KontekstWstawiania{};
    SpeedButton1->setFlat(k.plaskie);
    m_dokument = k.dokument != nullptr;
    m_panel->ustawKatalog(QDir::homePath());
    ustawDostepnosc();
}

// Restores the options in layers: the defaults first, then each registry value that can be read.
// With no key the boxes become true, false, true; with only "Skaluj" stored as 1 they become true,
// true, true.
void TPrzegladarka::FormShow()
{
    ZaladujJezyk(this);
    bool stan[std::size(kOpcje)];
    for (size_t i = 0; i < std::size(kOpcje); ++i)
        stan[i] = kOpcje[i].domyslnie;
    platform::Registry rejestr(platform::RegRoot::LocalMachine);
    if (rejestr.openKeyReadOnly(kluczRejestru())) {
        for (size_t i = 0; i < std::size(kOpcje); ++i) {
            qint32 wartosc = 0;
            if (rejestr.tryReadInteger(QLatin1String(kOpcje[i].wartosc), wartosc) == platform::RegRead::Ok)
                stan[i] = wartosc != 0;
        }
        rejestr.closeKey();
    }
    CheckBox1->setChecked(stan[0]);
    CheckBox2->setChecked(stan[1]);
    CheckBox3->setChecked(stan[2]);
    // Passes the restored boxes on to Rysunek, since setChecked does not run the handler.
    CheckBox1Click();
    WyborKatalogow->setFocus();
}

void TPrzegladarka::FormHide()
{
    platform::Registry rejestr(platform::RegRoot::LocalMachine);
    // When the key cannot be opened the options are not stored and the user is not told; the next
    // FormShow then works from what the registry held before.
    if (!rejestr.openKey(kluczRejestru(), true))
        return;
    const QCheckBox *pola[] = {CheckBox1, CheckBox2, CheckBox3};
    for (size_t i = 0; i < std::size(kOpcje); ++i)
        rejestr.writeBool(QLatin1String(kOpcje[i].wartosc), pola[i]->isChecked());
    rejestr.closeKey();
}

// Drops only the working copy. Rysunek and BiezacyPlik keep their values, so a window that is
// shown again still has its picture.
void TPrzegladarka::FormClose() { Robocza = QImage(); }

void TPrzegladarka::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example on restoring a minimised window.
    // Loading the options then would overwrite boxes the user has changed but which FormHide has
    // not stored yet.
    if (!event->spontaneous()) {
        FormShow();
        ustawDostepnosc();
    }
}

void TPrzegladarka::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // The same test as in showEvent: minimising does not store the options.
    if (!event->spontaneous())
        FormHide();
}

void TPrzegladarka::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    if (event->isAccepted())
        FormClose();
}

void TPrzegladarka::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        ustawDostepnosc();  // a document may have been opened or closed meanwhile
}

void TPrzegladarka::keyPressEvent(QKeyEvent *event)
{
    // Esc is taken before QDialog's own handling, which would call reject(), so it goes through
    // close() like the Koniec1 command. Esc with a modifier is left to QDialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TPrzegladarka::eventFilter(QObject *watched, QEvent *event)
{
    // The event type is tested first because the cast is valid only for a key event. Returning
    // true keeps the key from the watched widget.
    if (event->type() == QEvent::KeyPress && DirListKeyPress(static_cast<QKeyEvent *>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

bool TPrzegladarka::DirListKeyPress(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape)
        return false;
    close();
    return true;
}

// Works out what can be used from the current state, so it has to run after each change of
// BiezacyPlik, the picture or the document. With a picture but no document, saving and
// transforming are enabled and SpeedButton1 is not.
void TPrzegladarka::ustawDostepnosc()
{
    if (m_kontekst)
        m_dokument = m_kontekst().dokument != nullptr;
    const bool jest = !BiezacyPlik.isEmpty() && !Rysunek->obraz().isNull();
    for (QAction *a : {Z1, Z2, O1, O2, O3})
        a->setEnabled(jest);
    SpeedButton1->setEnabled(m_dokument && jest);
}

void TPrzegladarka::CheckBox1Click()
{
    Rysunek->ustawSrodek(CheckBox1->isChecked());
    Rysunek->ustawSkalowanie(CheckBox2->isChecked());
}

// Shows an image with its dimensions and leaves BiezacyPlik alone, so the transforms can use it
// too: after O3Click a 640 by 480 picture reads 480 x 640.
void TPrzegladarka::pokazRysunek(const QImage &obraz)
{
    Rysunek->ustawObraz(obraz);
    Edit1->setText(QString::number(obraz.width()));
    Edit2->setText(QString::number(obraz.height()));
}

void TPrzegladarka::bezRysunku()
{
    // The path and the picture are emptied before ustawDostepnosc, which reads both and then
    // disables everything that needs a picture.
    BiezacyPlik.clear();
    Rysunek->ustawObraz({});
    for (QLineEdit *e : {Edit1, Edit2, Edit4})
        e->clear();
    ustawDostepnosc();
}

// Opens a file and makes it the current one. A path that is not a file leaves the previous picture
// in place, while a file that cannot be decoded clears it. BiezacyPlik is set only after decoding
// has succeeded.
void TPrzegladarka::OtworzPlik(const QString &path)
{
    const authoring::KontekstWstawiania k = m_kontekst ? m_kontekst() : authoring::KontekstWstawiania{};
    const QFileInfo info(path);
    if (!info.isFile()) {
        QApplication::beep();
        platform::dialogs().show(this, k.tekst(shell::SlotUwaga), k.tekst(shell::SlotNieIstnieje),
                                 platform::MessageKind::Warning);
        return;
    }
    Edit3->setText(tools::tekstWielkosci(info.size()));
    CheckBox1Click();
    const tools::WczytanyRysunek rysunek = tools::wczytajPlikRysunku(path);
    if (rysunek.obraz.isNull()) {
        // Nothing of the last picture stays to be saved or inserted under this name.
        bezRysunku();
        Edit3->setText(tools::tekstWielkosci(info.size()));
        platform::dialogs().show(this, k.tekst(shell::SlotUwaga), k.tekst(shell::SlotRysunekNieczytelny).arg(path),
                                 platform::MessageKind::Warning);
        return;
    }
    pokazRysunek(rysunek.obraz);
    BiezacyPlik = path;
    // Both paths are cleaned so that two spellings of one folder compare equal, and a file picked
    // from the list does not make the panel set its folder again.
    if (QDir::cleanPath(m_panel->katalog()) != QDir::cleanPath(info.absolutePath()))
        m_panel->ustawKatalog(info.absolutePath());  // a folder that cannot be shown is left
    {
        // Selecting the file in the list would otherwise emit itemSelectionChanged, and
        // FileListClick would open the same file a second time.
        const QSignalBlocker cisza(FileList);
        m_panel->wybierzPlik(path);
    }
    Edit4->setText(tools::nazwaFormatu(rysunek.format));
    ustawDostepnosc();
    // The window follows the picture's size only when the picture is not scaled to the window and
    // the size is not locked.
    if (!CheckBox2->isChecked() && !CheckBox3->isChecked())
        dopasujOkno(rysunek.obraz.size());
}

// Fits the window to the picture within the screen's available area, which leaves out task bars
// and the like. The resize comes first because frameGeometry() has to describe the new size, frame
// included; the window moves only when wEkranie gives another corner.
void TPrzegladarka::dopasujOkno(QSize rysunek)
{
    const QScreen *ekran = screen() ? screen() : QApplication::primaryScreen();
    if (!ekran)
        return;
    const QRect obszar = ekran->availableGeometry();
    resize(tools::rozmiarPrzegladarki(rysunek, obszar.size()));
    const QRect ramka = frameGeometry();
    const QRect przesuniete = tools::wEkranie(ramka, obszar);
    if (przesuniete.topLeft() != ramka.topLeft())
        move(przesuniete.topLeft());
}

// Writes the picture on show in the format that the suffix of the path names, whatever it was read
// from. Returns true only after a successful write; each refusal or failure shows a message first.
bool TPrzegladarka::ZapiszPlik(const QString &path)
{
    const authoring::KontekstWstawiania k = m_kontekst ? m_kontekst() : authoring::KontekstWstawiania{};
    const tools::FormatRysunku format = tools::formatZNazwy(path);
    if (format == tools::FormatRysunku::Brak) {
        const QFileInfo info(path);
        if (info.absoluteDir().exists())
            m_panel->ustawKatalog(info.absolutePath());
        platform::dialogs().show(this, k.tekst(shell::SlotUwaga), k.tekst(shell::SlotTylkoRysunki),
                                 platform::MessageKind::Warning);
        return false;
    }
    // The encoding is done in memory before the file is touched, so a picture that cannot be
    // encoded leaves an existing file as it was.
    const QByteArray bajty = tools::zakodujRysunek(Rysunek->obraz(), format);
    QString opis;
    // With empty bytes the write is not attempted and opis stays empty, so the message has only
    // its general text; a failed write can add the path and the reason.
    if (bajty.isEmpty() || !shell::zapiszPlikDokumentu(path, bajty, &opis)) {
        QString tekst = k.tekst(shell::SlotBladZapisu);
        if (!opis.isEmpty())
            tekst += QStringLiteral("\n") + path + QStringLiteral(": ") + opis;
        platform::dialogs().show(this, k.tekst(shell::SlotUwaga), tekst, platform::MessageKind::Error);
        return false;
    }
    // Opening the saved file makes it the current one and shows what was really stored, such as
    // the losses of JPG. After a WBMP save the picture and BiezacyPlik stay as they were, so the
    // next Z1Click still writes to the earlier path.
    if (format != tools::FormatRysunku::WBMP)
        OtworzPlik(path);
    return true;
}

void TPrzegladarka::FileListClick()
{
    const QString plik = m_panel->wybranyPlik();
    if (!plik.isEmpty())
        OtworzPlik(plik);
}

// Opens a file on behalf of a caller. The folder is shown even when the file is missing, and
// OtworzPlik then reports it. The list is silenced while the file is selected, so that it is
// opened once, by the last line.
void TPrzegladarka::pokazPlik(const QString &path)
{
    const QFileInfo info(QDir::fromNativeSeparators(path));
    if (info.absoluteDir().exists())
        m_panel->ustawKatalog(info.absolutePath());
    {
        const QSignalBlocker cisza(FileList);
        m_panel->wybierzPlik(info.absoluteFilePath());
    }
    OtworzPlik(info.absoluteFilePath());
}

void TPrzegladarka::Otwrz1Click()
{
    platform::FileDialogRequest r;
    r.folder = m_panel->katalog();
    r.filter = shell::filtrQt(QString::fromUtf8(kFiltrOtwierania));
    const QStringList pliki = platform::dialogs().openFiles(this, r);
    // Only the first of the chosen files is opened.
    if (!pliki.isEmpty())
        OtworzPlik(pliki.first());
}

void TPrzegladarka::Z1Click()
{
    // Writes over the current file without asking. The suffix decides here too: PNG content found
    // in a file named .jpg is saved as JPG.
    if (!BiezacyPlik.isEmpty())
        ZapiszPlik(BiezacyPlik);
}

void TPrzegladarka::Z2Click()
{
    platform::FileDialogRequest r;
    r.folder = m_panel->katalog();
    r.fileName = QFileInfo(BiezacyPlik).fileName();
    r.filter = shell::filtrQt(QString::fromUtf8(kFiltrZapisu));
    // ZapiszPlik refuses a name without a known suffix, so the dialog is given one to add.
    r.defaultSuffix = QStringLiteral("jpg");
    const QString plik = platform::dialogs().saveFile(this, r);
    if (!plik.isEmpty())
        ZapiszPlik(plik);
}

// Runs one transform on a copy and shows the result; the file on disk does not change. Each run
// starts from the picture on show, so the effects add up: four quarter turns bring the picture
// back to its first position.
void TPrzegladarka::przeksztalc(void (*przeksztalcenie)(QImage &))
{
    if (Rysunek->obraz().isNull())
        return;
    // QImage shares its data until one side is written to, so this copy is cheap and Rysunek keeps
    // its picture intact while the transform works.
    Robocza = Rysunek->obraz();
    przeksztalcenie(Robocza);
    pokazRysunek(Robocza);
}

void TPrzegladarka::O1Click() { przeksztalc(tools::ImgFlip::FlipVertical); }
void TPrzegladarka::O2Click() { przeksztalc(tools::ImgFlip::FlipHorizontal); }
void TPrzegladarka::O3Click() { przeksztalc(tools::ImgFlip::Rotate90); }

void TPrzegladarka::SpeedButton1Click()
{
    authoring::KontekstWstawiania k = m_kontekst ? m_kontekst() : authoring::KontekstWstawiania{};
    TEdytor *dokument = k.dokument;
    // Checked again here because the button's state dates from the last ustawDostepnosc, and the
    // document may have gone since.
    if (!dokument || !dokument->Edytor || BiezacyPlik.isEmpty() || Rysunek->obraz().isNull())
        return;
    // The link path's warning and the copy's questions run the event loop: the document may
    // close meanwhile, and then nothing is inserted.
    const QPointer<TSynEdit> edytor = dokument->Edytor;
    // Taken before the calls that can run the event loop, together with the path. They are the
    // picture's own pixels, not the scaled size on the screen.
    const int szer = Rysunek->obraz().width();
    const int wys = Rysunek->obraz().height();
    QString adres = k.sciezka ? k.sciezka(BiezacyPlik) : BiezacyPlik;
    // QPointer becomes null when the editor is destroyed. dokument is a plain pointer that does
    // not, so it must not be used after such a call until this test has passed.
    if (!edytor)
        return;
    adres = authoring::kopiaDoProjektu(this, k, adres);
    if (!edytor)
        return;
    // The address must be final before the tag is built, since kopiaDoProjektu may return a
    // different one.
    const QString znacznik = tools::znacznikPrzegladarki(adres, szer, wys, k.sufiks);
    // No return may come between beginUpdate and endUpdate, or the editor would be left in its
    // update state.
    edytor->beginUpdate();
    authoring::wstawTresc(dokument, authoring::kodZnacznik(dokument, platform::cp1250::encode(znacznik), k.wielkosc),
                          k.projekt);
    edytor->endUpdate();
    close();
}
