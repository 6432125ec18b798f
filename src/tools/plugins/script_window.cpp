/*
 * A small editor window for Pascal scripts: it creates, opens, saves and runs them, and fills in
 * two ready-made texts. The path panel of the status bar is the only record of which file the text
 * belongs to, and an empty panel means that it has no file yet. Actions that replace the text
 * first go through pytanieOZapis, which may save through zapisz. Running hands the current text to
 * the plug-ins controller and blocks until the script ends, while the stop button reaches the same
 * controller. Position and size are kept in the registry between openings.
 */
#include "tools/plugins/script_window.h"

#include "platform/editor/synedit.h"
#include "platform/registry/registry.h"
#include "platform/services/dialogs.h"
#include "platform/system/program_folder.h"
#include "platform/widgets/status_bar.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "shell/language/language_loader.h"
#include "shell/language/message_slots.h"
#include "shell/main_window/main_window_core.h"
#include "tools/plugins/plugins_controller.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace tools {

namespace {

const QString KluczOkna = QStringLiteral("Software\\Taskel\\Vornik5.0\\Interpreter\\");
const QString Filtr = QStringLiteral("Dokumenty skryptowe (*.pas *.pa1 *.pa2 *.pa3);;Wszystkie pliki (*)");
const QColor NiebieskiMargines(0xA6, 0xCA, 0xF0);  // sky blue

// The closing nullptr is what ends the loop in ustawTekst, so it must stay last when lines are
// added.
const char *const Szablon[] = {"unit MojPlugIn;",
                               "",
                               "interface",
                               "",
                               "uses Windows, Messages, Forms,Classes;",
                               "",
                               "implementation",
                               "",
                               "function main: string;",
                               "var",
                               "  I : Integer;",
                               "begin",
                               "",
                               "",
                               "  i:=1;",
                               "",
                               "end;",
                               "",
                               "end.",
                               nullptr};

// Ends with nullptr for the same reason as Szablon.
const char *const Obliczenia[] = {"var S : Real;",
                                  "begin",
                                  "    //S:=12 + sin(30*PI/180)/cos(12);",
                                  "    S:=1;",
                                  "",
                                  "",
                                  "    ShowMessage('Wynik: '+FloatToStr(S));",
                                  "end;",
                                  nullptr};

}  // namespace

TInterpreter::TInterpreter(const KontekstInterpretera &kontekst, QWidget *parent)
        : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_k(kontekst)
{
    setObjectName(QStringLiteral("Interpreter"));
    setWindowTitle(QStringLiteral("Vornik - Pascal Interpreter"));
    const shell::Formularz f(this);
    // Closing destroys the window, so code that goes on after a script has run must check that it
    // still exists.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(560, 420);
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    auto *pasek = new QHBoxLayout;
    ToolButton1 = f.przyciskPaska("ToolButton1", QStringLiteral("Nowy"));
    ToolButton2 = f.przyciskPaska("ToolButton2", QStringLiteral("Otwórz"));
    ToolButton3 = f.przyciskPaska("ToolButton3", QStringLiteral("Zapisz"));
    Interp = f.nowy<QAction>("Interp", QStringLiteral("Interpreter Pascal Script"));
    Interp->setShortcut(QKeySequence(Qt::Key_F9));
    Interp->setShortcutContext(Qt::WindowShortcut);
    addAction(Interp);
    ToolButton5 = f.przyciskPaska("ToolButton5", QString());
    // The button takes over the action, so a click and F9 both arrive at ToolButton5Click through
    // one signal.
    ToolButton5->setDefaultAction(Interp);
    ToolButtonZatrzymaj = f.przyciskPaska("ToolButtonZatrzymaj", QStringLiteral("Zatrzymaj"));
    ToolButtonZatrzymaj->setToolTip(QStringLiteral("Zatrzymaj skrypt (Esc)"));
    // Enabled only for the length of a run started from this window.
    ToolButtonZatrzymaj->setEnabled(false);
    ToolButton6 = f.przyciskPaska("ToolButton6", QStringLiteral("Wstaw szablon"));
    ToolButton8 = f.przyciskPaska("ToolButton8", QStringLiteral("Obliczenia"));
    for (QToolButton *b :
         {ToolButton1, ToolButton2, ToolButton3, ToolButton5, ToolButtonZatrzymaj, ToolButton6, ToolButton8})
        pasek->addWidget(b);
    pasek->addStretch(1);
    uklad->addLayout(pasek);
    SynEdit1 = f.nowy<TSynEdit>("SynEdit1");
    uklad->addWidget(SynEdit1, 1);
    StatusBar1 = f.nowy<platform::TStatusBar>("StatusBar1", QVector<int>{100, 0});
    uklad->addWidget(StatusBar1);

    PopupMenu1 = f.nowy<QMenu>("PopupMenu1");
    // Each row pairs a menu item with a TSynEdit method, which the loop below connects directly to
    // the editor; a new command needs only a new row.
    const struct {
        const char *nazwa;
        const char *podpis;
        QKeySequence klawisz;
        void (TSynEdit::*polecenie)();
    } pozycje[] = {
        {"Kopiuj1", "Kopiuj", QKeySequence(Qt::CTRL | Qt::Key_C), &TSynEdit::copy},
        {"Wytnij1", "Wytnij", QKeySequence(Qt::CTRL | Qt::Key_X), &TSynEdit::cut},
        {"Wklej1", "Wklej", QKeySequence(Qt::CTRL | Qt::Key_V), &TSynEdit::paste},
        {"Zaznaczwszystko1", "Zaznacz wszystko", QKeySequence(Qt::CTRL | Qt::Key_A), &TSynEdit::selectAll},
        {"Cofnij1", "Cofnij", QKeySequence(Qt::CTRL | Qt::Key_Z), &TSynEdit::undo},
        {"Powtorz1", "Powtórz", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z), &TSynEdit::redo},
    };
    for (const auto &p : pozycje) {
        QAction *a = shell::pozycjaMenu(PopupMenu1, p.nazwa, QString::fromUtf8(p.podpis));
        a->setShortcut(p.klawisz);
        // Ties the keys to the widgets that hold the action, unlike F9 above, which works in the
        // whole window.
        a->setShortcutContext(Qt::WidgetShortcut);
        connect(a, &QAction::triggered, SynEdit1, p.polecenie);
    }
    SynEdit1->setPopupMenu(PopupMenu1);

    connect(ToolButton1, &QToolButton::clicked, this, &TInterpreter::ToolButton1Click);
    connect(ToolButton2, &QToolButton::clicked, this, &TInterpreter::ToolButton2Click);
    connect(ToolButton3, &QToolButton::clicked, this, &TInterpreter::ToolButton3Click);
    connect(Interp, &QAction::triggered, this, &TInterpreter::ToolButton5Click);
    connect(ToolButtonZatrzymaj, &QToolButton::clicked, this, &TInterpreter::ToolButtonZatrzymajClick);
    connect(ToolButton6, &QToolButton::clicked, this, &TInterpreter::ToolButton6Click);
    connect(ToolButton8, &QToolButton::clicked, this, &TInterpreter::ToolButton8Click);
    connect(SynEdit1, &TSynEdit::statusChanged, this, &TInterpreter::SynEdit1StatusChange);
    // Comes last because it uses the editor and the status bar made above.
    FormCreate();
}

void TInterpreter::FormCreate()
{
    if (m_k.kolorowaniePAS)
        m_k.kolorowaniePAS(*SynEdit1);
    // Works on a copy of the gutter settings; nothing changes in the editor until setGutter.
    TSynEdit::Gutter margines = SynEdit1->gutter();
    margines.color = NiebieskiMargines;
    margines.showLineNumbers = true;
    // With a document open, its gutter font and colour replace the defaults, so that both editors
    // look alike. With no main window or no document the blue margin stays.
    if (const TEdytor *dokument = m_k.okno ? m_k.okno->aktualnyDokument() : nullptr; dokument && dokument->Edytor) {
        margines.font = dokument->Edytor->gutter().font;
        margines.color = dokument->Edytor->gutter().color;
    }
    SynEdit1->setGutter(margines);
    SynEdit1StatusChange();
}

void TInterpreter::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, for instance on restoring a minimised
    // window. Reading the registry then would throw away a position the user has changed since
    // opening.
    if (!event->spontaneous())
        FormShow();
}

void TInterpreter::FormShow()
{
    ZaladujJezyk(this);
    platform::Registry rejestr(platform::RegRoot::LocalMachine);
    // Without a saved key the window keeps the 560 x 420 given in the constructor.
    if (!rejestr.openKeyReadOnly(KluczOkna))
        return;
    qint32 gora = 0, lewo = 0, wysokosc = 0, szerokosc = 0;
    // All four values are needed: if one is missing or unreadable, none is applied, so the window
    // does not get a half-restored geometry.
    if (rejestr.tryReadInteger(QStringLiteral("Top"), gora) == platform::RegRead::Ok
        && rejestr.tryReadInteger(QStringLiteral("Left"), lewo) == platform::RegRead::Ok
        && rejestr.tryReadInteger(QStringLiteral("Height"), wysokosc) == platform::RegRead::Ok
        && rejestr.tryReadInteger(QStringLiteral("Width"), szerokosc) == platform::RegRead::Ok) {
        move(lewo, gora);
        resize(szerokosc, wysokosc);
    }
}

void TInterpreter::closeEvent(QCloseEvent *event)
{
    FormClose();
    QWidget::closeEvent(event);
}

void TInterpreter::FormClose()
{
    platform::Registry rejestr(platform::RegRoot::LocalMachine);
    if (!rejestr.openKey(KluczOkna, true))
        return;
    // x() and y() include the window frame while width() and height() do not, which is just how
    // move() and resize() take them in FormShow.
    rejestr.writeInteger(QStringLiteral("Top"), y());
    rejestr.writeInteger(QStringLiteral("Left"), x());
    rejestr.writeInteger(QStringLiteral("Height"), height());
    rejestr.writeInteger(QStringLiteral("Width"), width());
    rejestr.closeKey();
}

void TInterpreter::SynEdit1StatusChange()
{
    StatusBar1->setPanelText(PanelPozycji,
                             QStringLiteral("%1:%2").arg(SynEdit1->caretY(), 6).arg(SynEdit1->caretX(), 3));
}

// True means that the caller may replace the text: it was unchanged, has been saved, or the user
// chose to drop the changes.
bool TInterpreter::pytanieOZapis()
{
    if (!SynEdit1->modified())
        return true;
    const platform::Answer odp = platform::dialogs().ask(
        this, m_k.okno->komunikat(shell::SlotUwaga), m_k.okno->komunikat(shell::SlotZmiany),
        platform::Buttons::YesNoCancel, platform::MessageKind::Warning);
    // The result of the save is passed on, so leaving the file dialog or failing to write stops
    // the caller just as Cancel does.
    if (odp == platform::Answer::Yes)
        return zapisz();
    return odp == platform::Answer::No;
}

bool TInterpreter::zapisz()
{
    QString sciezka = StatusBar1->panelText(PanelSciezki);
    // A text without a file asks for a name; one with a path is written there with no question.
    if (sciezka.isEmpty()) {
        platform::FileDialogRequest prosba;
        prosba.filter = Filtr;
        prosba.defaultSuffix = QStringLiteral("pa1");
        sciezka = platform::dialogs().saveFile(this, prosba);
        if (sciezka.isEmpty())
            return false;
        // The name is recorded before writing, so after a failed write the next save tries the
        // same path without the dialog.
        StatusBar1->setPanelText(PanelSciezki, sciezka);
    }
    if (!SynEdit1->lines().saveToFile(sciezka)) {
        platform::showError(this, m_k.okno->komunikat(shell::SlotBladZapisu));
        return false;
    }
    // Reached only after a successful write; a failed one leaves the text marked as modified, and
    // pytanieOZapis will ask again.
    SynEdit1->setModified(false);
    return true;
}

// Everything that can be refused comes first: unsaved changes, the name, overwriting, and creating
// the file. The editor is emptied only after all of them have passed, so a refusal leaves the text
// in place.
void TInterpreter::ToolButton1Click()
{
    if (!pytanieOZapis())
        return;
    bool ok = false;
    const QString nazwa = platform::dialogs()
                              .input(this, m_k.okno->komunikat(shell::SlotNowyPlik),
                                     m_k.okno->komunikat(shell::SlotPodajNazwePliku), QString(), &ok)
                              .trimmed();
    // The name is trimmed first, so one made only of spaces counts as empty.
    if (nazwa.isEmpty())
        return;
    // A bare name is a script of the user's own "Plug-ins".
    const QString sciezka = QFileInfo(nazwa).isAbsolute() ? nazwa
                                                          : platform::writePath(QStringLiteral("Plug-ins\\") + nazwa);
    if (QFileInfo::exists(sciezka)
        && platform::dialogs().ask(this, m_k.okno->komunikat(shell::SlotUwaga),
                                   sciezka + QLatin1Char(' ') + m_k.okno->komunikat(shell::SlotNadpisac),
                                   platform::Buttons::YesNo, platform::MessageKind::Warning)
               != platform::Answer::Yes)
        return;
    QFile plik(sciezka);
    // Creates the file at once, or empties an existing one, which also shows that the path can be
    // written before the old text is given up.
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        platform::showError(this, m_k.okno->komunikat(shell::SlotBladZapisu));
        return;
    }
    plik.close();
    SynEdit1->loadText(QByteArray());
    StatusBar1->setPanelText(PanelSciezki, sciezka);
    // Set after loading, so that the fresh empty text does not bring up the question about saving.
    SynEdit1->setModified(false);
}

void TInterpreter::ToolButton2Click()
{
    if (!pytanieOZapis())
        return;
    platform::FileDialogRequest prosba;
    prosba.filter = Filtr;
    const QStringList pliki = platform::dialogs().openFiles(this, prosba);
    // Only the first chosen file is opened, and a name that is not a regular file is ignored.
    if (pliki.isEmpty() || !QFileInfo(pliki.first()).isFile())
        return;
    // When loading fails, the path panel and the modified mark stay as they were.
    if (!SynEdit1->lines().loadFromFile(pliki.first()))
        return;
    SynEdit1->setModified(false);
    StatusBar1->setPanelText(PanelSciezki, pliki.first());
}

void TInterpreter::ToolButton3Click() { zapisz(); }

void TInterpreter::ToolButton5Click()
{
    // A script started elsewhere may be running; returning here leaves the stop button alone.
    if (!m_k.wtyczki || m_k.wtyczki->trwa())
        return;
    // Must precede the run: ScriptStop lets mouse events through to the button only while it is
    // enabled.
    ToolButtonZatrzymaj->setEnabled(true);
    const QPointer<TInterpreter> okno(this);
    // Runs the text as it stands in the editor, unsaved changes included; the path tells the
    // controller where to look for units.
    m_k.wtyczki->uruchom(SynEdit1->text(), StatusBar1->panelText(PanelSciezki), ToolButtonZatrzymaj);
    if (okno)  // a script may close its window
        ToolButtonZatrzymaj->setEnabled(false);
}

// Arrives while uruchom is still on the stack, through the events handled by poll(). It only
// raises a flag, and the script ends at its next poll.
void TInterpreter::ToolButtonZatrzymajClick()
{
    if (m_k.wtyczki)
        m_k.wtyczki->zatrzymaj();
}

void TInterpreter::ustawTekst(const char *const *linie)
{
    QByteArray tekst;
    for (; *linie; ++linie)
        tekst += QByteArray(*linie) + "\r\n";
    SynEdit1->setText(tekst);
    // With the path cleared, the next save asks for a name and cannot write the ready-made text
    // over the file that was open before.
    StatusBar1->setPanelText(PanelSciezki, QString());
}

void TInterpreter::ToolButton6Click()
{
    if (pytanieOZapis())
        ustawTekst(Szablon);
}

void TInterpreter::ToolButton8Click()
{
    // Like the template, the sample is only placed in the editor; running it takes a separate F9
    // or click.
    if (pytanieOZapis())
        ustawTekst(Obliczenia);
}

}  // namespace tools
