/*
 * Shows the open project in a window and edits it in place: the widgets write straight into the
 * TProjekt held by ProjectsController, with no cancel step. ODswiez fills the list in the order of
 * Pliki, so a row number doubles as an index into it. A change of selection or of a tick goes
 * through ListaClick, which stores the ticks, saves the notes on show and then loads those of the
 * selected file or of the project. pokazNotatki replaces the text without saving it, so
 * zapiszNotatki has to come first wherever edits may be pending.
 */
#include "tools/projects/tmprojekt.h"

#include "platform/services/dialogs.h"
#include "shell/documents/documents.h"
#include "shell/forms/form_builder.h"
#include "shell/language/language_loader.h"
#include "shell/language/message_slots.h"
#include "shell/language/own_messages.h"
#include "shell/main_window/main_window_core.h"
#include "shell/settings/settings_record.h"
#include "tools/projects/project_notes.h"
#include "tools/projects/projects_controller.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tools {

namespace {

// An invalid time gives an empty text, which leaves the cell blank.
QString czasPliku(const QDateTime &czas)
{
    return czas.isValid() ? czas.toLocalTime().toString(QStringLiteral("yyyy.MM.dd  hh:mm:ss")) : QString();
}

}  // namespace

// Connects the list's signals before the first ODswiez, so m_wypelnianie has to hold ListaClick
// back while the rows are added. The project's notes are loaded while m_plikNotatek is still
// empty, so there is nothing to save before them.
TMProjekt::TMProjekt(ProjectsController &projekty, shell::OknoGlowne &okno, QWidget *parent)
        : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_projekty(projekty), m_okno(okno)
{
    setObjectName(QStringLiteral("MProjekt"));
    // Closing also deletes the window; a QPointer to it, such as MProjekt, then turns null by
    // itself.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Projekt: "));
    const TProjekt &p = m_projekty.Projekt;
    const shell::Formularz f(this, m_okno.ustawienia().Konf_PlaskieIkony);
    auto *uklad = new QVBoxLayout(this);
    auto *etykieta = f.etykieta("Label1", QStringLiteral("Katalog:"));
    Edit1 = f.edycja("Edit1");
    Edit1->setEnabled(false);
    auto *katalog = new QHBoxLayout;
    katalog->addWidget(etykieta);
    katalog->addWidget(Edit1);
    uklad->addLayout(katalog);

    QGroupBox *grupaListy = f.grupa("GroupBox1", QStringLiteral(" Lista plików: "));
    Lista = f.w(grupaListy).nowy<QTreeWidget>("Lista");
    Lista->setRootIsDecorated(false);
    Lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    Lista->setHeaderLabels({QStringLiteral("O"), QStringLiteral("Nazwa pliku"), QStringLiteral("Utworzony"),
                            QStringLiteral("Modyfikowany")});
    // One width for each header label; the loop bound has to change together with both.
    const int szerokosci[] = {24, 200, 120, 120};
    for (int i = 0; i < 4; ++i)
        Lista->setColumnWidth(i, szerokosci[i]);
    Lista->setContextMenuPolicy(Qt::ActionsContextMenu);
    const shell::Formularz menuListy = f.w(Lista);
    Usunzprojektu1 = menuListy.nowy<QAction>("Usunzprojektu1", QStringLiteral("Usuń z projektu"));
    Otworzplik1 = menuListy.nowy<QAction>("Otworzplik1", QStringLiteral("Otwórz plik"));
    Lista->addActions({Usunzprojektu1, Otworzplik1});
    shell::doGrupy(grupaListy, {Lista});
    uklad->addWidget(grupaListy, 1);

    QGroupBox *grupaInfo = f.grupa("GroupBox2", QStringLiteral(" Informacje:"), false);
    const shell::Formularz info = f.w(grupaInfo);
    Edit2 = info.edycja("Edit2");
    Edit3 = info.edycja("Edit3");
    Edit4 = info.edycja("Edit4");
    Edit2->setText(p.Autor);
    Edit3->setText(p.DataUtworzenia);
    Edit4->setText(p.Email);
    for (QLineEdit *e : {Edit2, Edit3, Edit4})
        e->setReadOnly(true);  // editable from the first tick on
    auto *formularz = new QFormLayout(grupaInfo);
    formularz->addRow(info.etykieta("Label2", QStringLiteral("Autor:")), Edit2);
    formularz->addRow(info.etykieta("Label3", QStringLiteral("Utworzono:")), Edit3);
    formularz->addRow(info.etykieta("Label4", QStringLiteral("E-mail:")), Edit4);
    uklad->addWidget(grupaInfo);

    uklad->addWidget(f.etykieta("Label5", QStringLiteral("Notatki:")));
    Notatki = f.nowy<QPlainTextEdit>("Notatki");
    uklad->addWidget(Notatki, 1);

    SpeedButton1 = f.przyciskSzybki("SpeedButton1", QStringLiteral("Dołącz pliki"));
    SpeedButton2 = f.przyciskSzybki("SpeedButton2", QStringLiteral("Generuj HTML"));
    // Decided once, from the project's type at construction; ODswiez does not look at it again.
    SpeedButton2->setEnabled(p.Typ == SerwisSzablonow);
    SpeedButton3 = f.przyciskSzybki("SpeedButton3", QStringLiteral("&OK"));
    auto *przyciski = new QHBoxLayout;
    for (QPushButton *b : {SpeedButton1, SpeedButton2, SpeedButton3})
        przyciski->addWidget(b);
    uklad->addLayout(przyciski);
    resize(520, 560);

    connect(SpeedButton1, &QPushButton::clicked, this, &TMProjekt::dolaczPliki);
    // A signal joined to a signal: the window generates nothing itself and only passes the click
    // on.
    connect(SpeedButton2, &QPushButton::clicked, this, &TMProjekt::generujHTML);
    connect(SpeedButton3, &QPushButton::clicked, this, &QWidget::close);
    connect(Usunzprojektu1, &QAction::triggered, this, &TMProjekt::usunZProjektu);
    connect(Otworzplik1, &QAction::triggered, this, &TMProjekt::otworzPlik);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, &TMProjekt::otworzPlik);
    connect(Lista, &QTreeWidget::itemSelectionChanged, this, &TMProjekt::ListaClick);
    // A tick can change without the selection changing, so it needs its own way into ListaClick.
    connect(Lista, &QTreeWidget::itemChanged, this, [this] {
        if (!m_wypelnianie)
            ListaClick();
    });
    // textEdited fires for typing but not for setText, so filling a field from code does not write
    // back. These three handlers change the record in memory, not the ".prj" file.
    connect(Edit2, &QLineEdit::textEdited, this, [this](const QString &t) { m_projekty.Projekt.Autor = t; });
    connect(Edit3, &QLineEdit::textEdited, this, [this](const QString &t) { m_projekty.Projekt.DataUtworzenia = t; });
    connect(Edit4, &QLineEdit::textEdited, this, [this](const QString &t) { m_projekty.Projekt.Email = t; });

    pokazNotatki(notatkiProjektu(p));
    ODswiez();
    Timer1 = f.zegar("Timer1", 50);
    // One shot is enough to unlock the fields; a repeating timer would load the texts again on
    // every tick.
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &TMProjekt::pierwszyTakt);
    Timer1->start();
    // In the interface's language from its first showing on.
    ustawTeksty();
}

void TMProjekt::pierwszyTakt()
{
    for (QLineEdit *e : {Edit2, Edit3, Edit4})
        e->setReadOnly(false);
    ustawTeksty();
}

// The title and the headers are set after ZaladujJezyk, so they stand whatever it put there.
// Column 0 is not touched here.
void TMProjekt::ustawTeksty()
{
    ZaladujJezyk(this);
    setWindowTitle(m_okno.komunikat(shell::SlotProjekt) + u' ' + m_projekty.Projekt.Nazwa);
    QTreeWidgetItem *naglowek = Lista->headerItem();
    naglowek->setText(1, m_okno.komunikat(shell::SlotNazwa));
    naglowek->setText(2, m_okno.komunikat(shell::SlotUtworzony));
    naglowek->setText(3, m_okno.komunikat(shell::SlotModyfikowany));
}

void TMProjekt::ODswiez()
{
    const TProjekt &p = m_projekty.Projekt;
    setWindowTitle(m_okno.komunikat(shell::SlotProjekt) + u' ' + p.Nazwa);
    Edit1->setText(p.Katalog);
    // Setting texts and check states emits itemChanged. Without the flag ListaClick would run on a
    // half-filled list and copy its ticks back into Pliki.
    m_wypelnianie = true;
    Lista->clear();
    for (const TPNazwaPliku &plik : p.Pliki) {
        auto *wiersz = new QTreeWidgetItem(Lista);
        wiersz->setFlags(wiersz->flags() | Qt::ItemIsUserCheckable);
        wiersz->setText(0, QStringLiteral(" "));
        wiersz->setCheckState(0, plik.Otwarty ? Qt::Checked : Qt::Unchecked);
        const QFileInfo info(sciezkaNaDysku(p, plik.Sciezka));
        wiersz->setText(1, info.fileName());
        // A file missing from the disk still gets its row, only without times; skipping it would
        // shift the later rows against Pliki.
        if (info.exists()) {
            wiersz->setText(2, czasPliku(info.birthTime()));  // empty where the file system keeps none
            wiersz->setText(3, czasPliku(info.lastModified()));
        }
    }
    m_wypelnianie = false;
}

// Returns the index into Pliki of the selected row, or -1 without a selection. Callers check the
// upper bound themselves.
int TMProjekt::wybranyWiersz() const
{
    const QList<QTreeWidgetItem *> wybrane = Lista->selectedItems();
    return wybrane.isEmpty() ? -1 : Lista->indexOfTopLevelItem(wybrane.first());
}

void TMProjekt::ListaClick()
{
    if (m_wypelnianie)
        return;
    TProjekt &p = m_projekty.Projekt;
    // Copies the ticks of all rows, not just the changed one; the double bound keeps the index
    // inside both the list and Pliki.
    for (int i = 0; i < Lista->topLevelItemCount() && i < p.IloscPlikow(); ++i)
        p.Pliki[i].Otwarty = Lista->topLevelItem(i)->checkState(0) == Qt::Checked;
    // Has to run before pokazNotatki, which changes both m_plikNotatek and the text: saved later,
    // the old notes would be lost.
    zapiszNotatki();
    const int wiersz = wybranyWiersz();
    // With three files, row 2 shows the notes of the third one, while -1 (nothing selected) falls
    // back to the project's notes.
    pokazNotatki(wiersz >= 0 && wiersz < p.IloscPlikow() ? notatkiPliku(p, p.Pliki.at(wiersz).Sciezka)
                                                         : notatkiProjektu(p));
}

void TMProjekt::zapiszNotatki()
{
    // The checks run left to right, so the write is tried only for a known and readable notes
    // file, and the error shows only when that write fails. The tools:: prefix is needed because
    // this method hides the free function of the same name.
    if (!m_plikNotatek.isEmpty() && !m_notatkiNieczytelne
        && !tools::zapiszNotatki(m_plikNotatek, Notatki->toPlainText()))
        platform::showError(this, m_okno.komunikat(shell::SlotPlikNieZapisany).arg(m_plikNotatek));
}

void TMProjekt::pokazNotatki(const QString &plik)
{
    // Ticking a box in the selected row asks for the same file again; returning here keeps the
    // cursor and the undo history, which setPlainText would reset.
    if (plik == m_plikNotatek)
        return;
    m_plikNotatek = plik;
    const std::optional<QString> notatki = czytajNotatki(plik);
    // Notes that cannot be read whole are shown as such and never written over.
    m_notatkiNieczytelne = !notatki;
    Notatki->setPlainText(notatki.value_or(QString()));
    Notatki->setReadOnly(m_notatkiNieczytelne);
    Notatki->setPlaceholderText(m_notatkiNieczytelne ? m_okno.komunikat(shell::SlotNotatkiNieczytelne).arg(plik)
                                                     : QString());
}

// Serves both the menu item and the double click, and takes the row from the selection, not from
// the signal's arguments.
void TMProjekt::otworzPlik()
{
    const int wiersz = wybranyWiersz();
    if (wiersz < 0 || wiersz >= m_projekty.Projekt.IloscPlikow())
        return;
    const TProjekt &p = m_projekty.Projekt;
    const QString sciezka = sciezkaNaDysku(p, p.Pliki.at(wiersz).Sciezka);
    m_okno.dokumenty().PrzejdzDoDokumentu(sciezka, false);
}

void TMProjekt::dolaczPliki()
{
    if (!m_projekty.ProjektOtwarty())
        return;
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Otwórz");
    request.folder = m_projekty.Projekt.KatalogStron;
    request.multiple = true;
    for (const QString &plik : platform::dialogs().openFiles(this, request))
        dolaczPlik(m_projekty.Projekt, QFileInfo(plik).absoluteFilePath());
    // One refill after the loop covers all the added files.
    ODswiez();
}

void TMProjekt::usunZProjektu()
{
    const int wiersz = wybranyWiersz();
    TProjekt &p = m_projekty.Projekt;
    if (wiersz < 0 || wiersz >= p.IloscPlikow())
        return;
    // Saved while m_plikNotatek still names the notes on show, before the entry goes and the
    // editor moves on.
    zapiszNotatki();
    p.Pliki.removeAt(wiersz);
    ODswiez();
    // ListaClick is held back during the refill, so the switch to the project's notes is made
    // here.
    pokazNotatki(notatkiProjektu(p));
}

void TMProjekt::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // A plain QWidget does not close on Escape the way QDialog does. Going through close()
        // also runs closeEvent, which saves the notes.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TMProjekt::closeEvent(QCloseEvent *event)
{
    // The last chance to save: the OK button, Escape and the window frame all end here, and the
    // editor is deleted afterwards.
    zapiszNotatki();
    QWidget::closeEvent(event);
}

}  // namespace tools
