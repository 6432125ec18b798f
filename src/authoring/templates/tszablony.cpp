/*
 * Lets the user pick a saved template from three lists or a free one from its thumbnail. The
 * constructor builds the pages and ends with FormCreate, which lays out the thumbnails; the lists
 * are filled later, at each show event. A double click, Enter and the OK button all end in
 * ListaDblClick, a double-clicked thumbnail in Image1DblClick. Both hand paths to the callbacks in
 * m_gospodarz, set Tag to 1 and only then accept. The widgets' "Tag" property carries the list or
 * template number.
 */
#include "authoring/templates/tszablony.h"

#include "authoring/templates/free_template_copy.h"
#include "authoring/templates/template_lists.h"
#include "platform/services/dialogs.h"
#include "platform/system/program_folder.h"
#include "platform/widgets/elided_label.h"
#include "shell/forms/form_builder.h"
#include "shell/language/message_slots.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace authoring {

QString AdresWolnychSzablonow() { return QStringLiteral("https://www.oswd.org/"); }

TSzablony::TSzablony(QWidget *parent, GospodarzSzablonow gospodarz) : QDialog(parent), m_gospodarz(std::move(gospodarz))
{
    shell::nazwany(this, "Szablony");
    setWindowTitle(QStringLiteral("Szablony"));
    resize(470, 420);
    const shell::Formularz f(this);
    auto *uklad = new QVBoxLayout(this);
    PageControl1 = f.nowy<QTabWidget>("PageControl1");
    const shell::Formularz k = f.w(PageControl1);
    Lista = k.nowy<QListWidget>("Lista");
    Lista2 = k.nowy<QListWidget>("Lista2");
    Lista3 = k.nowy<QListWidget>("Lista3");
    int tag = 0;
    // The lists get 1, 2 and 3, the numbers FolderListy and NazwySzablonow take, so the order in
    // the braces matters.
    for (QListWidget *lista : {Lista, Lista2, Lista3})
        lista->setProperty("Tag", ++tag);
    PageControl1->addTab(Lista, QStringLiteral("HTML/WML"));
    PageControl1->addTab(Lista2, QStringLiteral("CSS"));
    PageControl1->addTab(Lista3, QStringLiteral("INNE"));
    Frame11 = k.nowy<QScrollArea>("Frame11");
    Frame11->setStyleSheet(QStringLiteral("background: white"));
    // The inner panel keeps the size FormCreate gives it, and the area scrolls over it.
    Frame11->setWidgetResizable(false);
    PageControl1->addTab(Frame11, QStringLiteral("DESIGN"));
    uklad->addWidget(PageControl1, 1);
    // A description as long as its file's first line must not widen the window.
    Label1 = f.nowy<platform::ElidedLabel>("Label1", QStringLiteral("Opisy poszczególnych szablonów."), 3);
    uklad->addWidget(Label1);
    SpeedButton1 = f.narzedzie("SpeedButton1", QStringLiteral("&OK"));
    SpeedButton2 = f.narzedzie("SpeedButton2", QStringLiteral("&Anuluj"));
    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(SpeedButton1);
    przyciski->addWidget(SpeedButton2);
    uklad->addLayout(przyciski);

    for (QListWidget *lista : {Lista, Lista2, Lista3}) {
        connect(lista, &QListWidget::itemClicked, this, [this, lista] { ListaClick(lista); });
        // The row change covers moves with the arrow keys. The click is needed as well: clicking
        // the row that is already current changes no row, yet it must bring back a description
        // that a page change has cleared.
        connect(lista, &QListWidget::currentRowChanged, this, [this, lista] { ListaClick(lista); });
        connect(lista, &QListWidget::itemDoubleClicked, this, [this, lista] { ListaDblClick(lista); });
        lista->installEventFilter(this);
    }
    connect(SpeedButton1, &QToolButton::clicked, this, &TSzablony::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TSzablony::SpeedButton2Click);
    // Connected after the pages are in place, because adding the first tab already changes the
    // current page. PageControl1Change would then run before Label1 exists.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TSzablony::PageControl1Change);
    FormCreate();
}

void TSzablony::FormCreate()
{
    SpeedButton1->setAutoRaise(m_gospodarz.plaskieIkony);
    SpeedButton2->setAutoRaise(m_gospodarz.plaskieIkony);
    // The panel is filled first and handed over at the end; setWidget makes Frame11 its owner.
    QWidget *ramka = shell::Formularz().panel("Frame11Obrazy");
    const shell::Formularz f(ramka);
    int dol = 0;
    for (const Miniatura &m :
         UlozMiniatury(platform::listProgramFolder(QStringLiteral("Szablony\\freetemplate\\*.jpg")))) {
        auto *obraz = f.nowy<QLabel>(QStringLiteral("Image%1").arg(m.numer));
        obraz->setGeometry(m.miejsce.x(), m.miejsce.y(), SzerokoscMiniatury, WysokoscMiniatury);
        obraz->setScaledContents(true);
        obraz->setPixmap(QPixmap(platform::readPath(QStringLiteral("Szablony\\freetemplate\\") + m.plik)));
        obraz->setCursor(Qt::PointingHandCursor);
        obraz->setProperty("Tag", m.numer);
        obraz->installEventFilter(this);
        // The thumbnails come row by row, so the last one sets the height. With three of them the
        // last has y = 180, and 180 + 150 + 10 gives 340. Without thumbnails the panel is 10 high.
        dol = m.miejsce.y() + WysokoscMiniatury + 10;
    }
    ramka->resize(430, std::max(dol, 10));
    Frame11->setWidget(ramka);
}

void TSzablony::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TSzablony::FormShow()
{
    if (m_gospodarz.oddajProjekt)
        m_gospodarz.oddajProjekt();
    for (QListWidget *lista : {Lista, Lista2, Lista3}) {
        // Clearing a list that has a current row would emit currentRowChanged and run ListaClick
        // in the middle of the refill.
        const QSignalBlocker blokada(lista);
        lista->clear();
        lista->addItems(NazwySzablonow(lista->property("Tag").toInt()));
    }
}

// Handles keys in the lists and double clicks on the thumbnails. Returning true stops the event,
// so QDialog does not also react to Enter or Escape, and Escape sets Tag just as the cancel button
// does.
bool TSzablony::eventFilter(QObject *watched, QEvent *event)
{
    if (auto *lista = qobject_cast<QListWidget *>(watched); lista && event->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent *>(event)->key();
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            ListaDblClick(lista);
            return true;
        }
        if (klawisz == Qt::Key_Escape) {
            SpeedButton2Click();
            return true;
        }
    }
    // The lists are filtered too and also have a "Tag", so the property alone does not tell a
    // thumbnail; the cast to QLabel does.
    if (event->type() == QEvent::MouseButtonDblClick && watched->property("Tag").isValid()
        && qobject_cast<QLabel *>(watched)) {
        Image1DblClick(watched->property("Tag").toInt());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TSzablony::ListaClick(QListWidget *lista)
{
    // Works from the current item, not from the signal's argument, so one method serves both
    // signals. Without a current item the caption stays as it is.
    const QListWidgetItem *pozycja = lista ? lista->currentItem() : nullptr;
    if (!pozycja)
        return;
    const QString folder = FolderListy(lista->property("Tag").toInt());
    Label1->setText(OpisSzablonu(platform::readPath(folder + pozycja->text() + QStringLiteral(".thtm"))));
}

// Null on the "DESIGN" page, whose widget is a scroll area. ListaDblClick accepts null, so the OK
// button does nothing there.
QListWidget *TSzablony::listaStrony() const { return qobject_cast<QListWidget *>(PageControl1->currentWidget()); }

void TSzablony::ListaDblClick(QListWidget *lista)
{
    const QListWidgetItem *pozycja = lista ? lista->currentItem() : nullptr;
    if (!pozycja)
        return;
    const QString folder = FolderListy(lista->property("Tag").toInt());
    const QString sciezka = platform::readPath(folder + pozycja->text() + QStringLiteral(".thtm"));
    // The template is opened while the dialog is still showing; accept comes afterwards.
    if (m_gospodarz.otworzSzablon)
        m_gospodarz.otworzSzablon(sciezka);
    Tag = 1;
    accept();
}

void TSzablony::SpeedButton1Click() { ListaDblClick(listaStrony()); }

void TSzablony::SpeedButton2Click()
{
    Tag = 0;
    reject();
}

// The previous page's description is cleared, since it belongs to a list that is no longer in
// view.
void TSzablony::PageControl1Change()
{
    Label1->setText(PageControl1->currentWidget() == Frame11 ? AdresWolnychSzablonow() : QString());
}

// Copies the free template into a chosen folder and opens its pages from there. Cancelling the
// folder choice or a failed copy leaves the picker open for another try.
void TSzablony::Image1DblClick(int numer)
{
    const QString cel = platform::dialogs().folder(this, QStringLiteral("Szablony"), QString());
    if (cel.isEmpty())
        return;
    const auto komunikat = [this](int slot) { return m_gospodarz.komunikat ? m_gospodarz.komunikat(slot) : QString(); };
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    Label1->setText(komunikat(shell::SlotKopiowanie));
    const WynikKopiowania kopia = KopiujSzablon(numer, cel, [this](const QStringList &pliki) {
        // Override cursors form a stack. The wait cursor is taken off for the question and put
        // back after it, so the single restore after the copy still matches.
        QGuiApplication::restoreOverrideCursor();
        const bool tak = platform::dialogs().ask(
                             this, QStringLiteral("Szablony"),
                             QStringLiteral("W folderze są już pliki o tych nazwach:\n%1\n\nZastąpić je?")
                                 .arg(pliki.join(QLatin1Char('\n'))),
                             platform::Buttons::YesNo, platform::MessageKind::Question)
                         == platform::Answer::Yes;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        return tak;
    });
    QGuiApplication::restoreOverrideCursor();
    if (!kopia.skopiowany) {
        // A copy can end without an error text; then no message appears and only the caption is
        // put back.
        if (!kopia.blad.isEmpty())
            platform::showError(this, QStringLiteral("Nie można skopiować pliku:\n%1").arg(kopia.blad));
        Label1->setText(AdresWolnychSzablonow());
        return;
    }
    const StronySzablonu strony = StronyZInfo(cel);
    // A missing "info.dat" is reported but does not undo the copy: the dialog still closes as
    // accepted.
    if (!strony.jestInfo)
        platform::showError(
            this, QStringLiteral("W skopiowanym szablonie brak pliku \"info.dat\"; pliki zostały skopiowane."));
    for (const QString &strona : strony.pliki)
        if (m_gospodarz.otworzStrone)
            m_gospodarz.otworzStrone(strona);
    Tag = 1;
    accept();
}

}  // namespace authoring
