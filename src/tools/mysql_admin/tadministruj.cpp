/*
 * Runs a dialog that connects to a MySQL server, lists databases and tables, describes a table,
 * and creates or drops them. Each statement goes through wykonaj and the one shared SQL object;
 * after a success the caller reads the rows and closes it. The login travels from the stored
 * settings into SQL, then into the edits at the first show, back into SQL on connecting, and from
 * the edits into the settings on closing. Whether the window is connected is told by the caption
 * of BitBtn1 alone.
 */
#include "tools/mysql_admin/tadministruj.h"

#include "authoring/dialogs/insertion_dialog.h"
#include "platform/mysql/sql_identifier.h"
#include "platform/services/dialogs.h"
#include "platform/widgets/status_bar.h"
#include "shell/forms/form_builder.h"
#include "shell/language/language_loader.h"
#include "shell/language/message_defaults.h"
#include "shell/language/message_slots.h"
#include "shell/language/own_messages.h"
#include "shell/main_window/main_window_core.h"
#include "tools/mysql_admin/admin_login_record.h"
#include "tools/mysql_admin/admin_statements.h"
#include "tools/mysql_admin/description_grid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <utility>

TAdministruj::TAdministruj(const KontekstAdministracji &kontekst, QWidget *parent)
        : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
          m_kontekst(kontekst)
{
    setObjectName(QStringLiteral("Administruj"));
    setWindowTitle(QStringLiteral("Administracja MySQL"));
    const shell::Formularz f(this);
    auto *uklad = new QVBoxLayout(this);
    // The layout holds the window at its preferred size, so the user cannot resize it.
    uklad->setSizeConstraint(QLayout::SetFixedSize);

    GroupBox1 = f.grupa("GroupBox1", QStringLiteral(" Połączenie: "), false);
    auto *polaczenie = new QGridLayout(GroupBox1);
    Edit1 = f.w(GroupBox1).edycja("Edit1", 150);
    Edit2 = f.w(GroupBox1).edycja("Edit2", 20);
    Edit3 = f.w(GroupBox1).edycja("Edit3", 20);
    Edit3->setEchoMode(QLineEdit::Password);
    Edit5 = f.w(GroupBox1).edycja("Edit5", 5);
    authoring::tylkoCyfry(Edit5, 5);
    Label1 = f.w(GroupBox1).etykieta("Label1", QStringLiteral("&Serwer:"), Edit1);
    Label2 = f.w(GroupBox1).etykieta("Label2", QStringLiteral("&Użytkownik:"), Edit2);
    Label3 = f.w(GroupBox1).etykieta("Label3", QStringLiteral("&Hasło:"), Edit3);
    Label5 = f.w(GroupBox1).etykieta("Label5", QStringLiteral("&Port:"), Edit5);
    BitBtn1 = f.w(GroupBox1).nowy<QPushButton>("BitBtn1", QStringLiteral("Połącz..."));
    polaczenie->addWidget(Label1, 0, 0);
    polaczenie->addWidget(Edit1, 0, 1, 1, 3);
    polaczenie->addWidget(Label2, 1, 0);
    polaczenie->addWidget(Edit2, 1, 1);
    polaczenie->addWidget(Label3, 1, 2);
    polaczenie->addWidget(Edit3, 1, 3);
    polaczenie->addWidget(Label5, 2, 0);
    polaczenie->addWidget(Edit5, 2, 1);
    polaczenie->addWidget(BitBtn1, 2, 3);

    GroupBox2 = f.grupa("GroupBox2", QStringLiteral(" Informacje: "), false);
    auto *informacje = new QGridLayout(GroupBox2);
    Edit6 = f.w(GroupBox2).edycja("Edit6");
    Edit7 = f.w(GroupBox2).edycja("Edit7");
    Edit8 = f.w(GroupBox2).edycja("Edit8");
    const char *const etykiety[] = {"Label6", "Label7", "Label8"};
    const QString podpisy[] = {QStringLiteral("Serwer:"), QStringLiteral("Klient:"), QStringLiteral("Host:")};
    QLineEdit *const pola[] = {Edit6, Edit7, Edit8};
    // The three arrays run in step: entry i of each belongs to the same row.
    for (int i = 0; i < 3; ++i) {
        pola[i]->setReadOnly(true);
        informacje->addWidget(f.w(GroupBox2).etykieta(etykiety[i], podpisy[i]), i, 0);
        informacje->addWidget(pola[i], i, 1);
    }
    auto *gora = new QHBoxLayout;
    gora->addWidget(GroupBox1, 3);
    gora->addWidget(GroupBox2, 2);
    uklad->addLayout(gora);

    ListBox1 = f.nowy<QListWidget>("ListBox1");
    ListBox2 = f.nowy<QListWidget>("ListBox2");
    Label11 = f.etykieta("Label11", QStringLiteral("Bazy danych:"), ListBox1);
    Label12 = f.etykieta("Label12", QStringLiteral("Dostępne tabele:"), ListBox2);
    Button1 = f.nowy<QPushButton>("Button1", QStringLiteral("Odśwież"));
    auto *listy = new QGridLayout;
    listy->addWidget(Label11, 0, 0);
    listy->addWidget(Label12, 0, 1);
    listy->addWidget(ListBox1, 1, 0);
    listy->addWidget(ListBox2, 1, 1);
    listy->addWidget(Button1, 2, 0, Qt::AlignLeft);
    uklad->addLayout(listy);

    Tablica2 = f.nowy<QTableWidget>("Tablica2");
    tools::przygotujSiatkeOpisu(*Tablica2);
    Tablica2->setMinimumSize(560, 160);
    Label4 = f.etykieta("Label4", QStringLiteral("Rezultat:"), Tablica2);
    uklad->addWidget(Label4);
    uklad->addWidget(Tablica2);

    // Hidden and left out of the layout; it only holds the statement text that wykonaj hands on to
    // SQL.
    Okno = f.nowy<QPlainTextEdit>("Okno");
    Okno->hide();
    Okno->setEnabled(false);

    StatusBar1 = shell::nazwany(new platform::TStatusBar({0}, this), "StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setPanelText(0, QStringLiteral("Vornik"));
    uklad->addWidget(StatusBar1);

    PopupMenu1 = f.nowy<QMenu>("PopupMenu1");
    Usutabel1 = shell::nazwany(PopupMenu1->addAction(QStringLiteral("Usuń tabelę...")), "Usutabel1");
    PopupMenu2 = f.nowy<QMenu>("PopupMenu2");
    Usubazdanych1 = shell::nazwany(PopupMenu2->addAction(QStringLiteral("Usuń bazę danych")), "Usubazdanych1");
    Utwrzbazdanych1 = shell::nazwany(PopupMenu2->addAction(QStringLiteral("Utwórz bazę danych")), "Utwrzbazdanych1");

    // What needs a server answer starts switched off and is enabled by the step that fills it.
    for (QWidget *w : wynikowe())
        w->setEnabled(false);

    for (QPushButton *b : {BitBtn1, Button1}) {
        // In a dialog an auto-default button is pressed by Enter, so without this Enter in an edit
        // could connect or refresh.
        b->setAutoDefault(false);
        // The button goes along as the sender, since Button1Click tells connecting from refreshing
        // by that pointer.
        connect(b, &QPushButton::clicked, this, [this, b] { Button1Click(b); });
    }
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TAdministruj::ListBox1Click);
    connect(ListBox2, &QListWidget::itemDoubleClicked, this, &TAdministruj::ListBox2Click);
    connect(Usutabel1, &QAction::triggered, this, &TAdministruj::Usutabel1Click);
    connect(Usubazdanych1, &QAction::triggered, this, &TAdministruj::Usubazdanych1Click);
    connect(Utwrzbazdanych1, &QAction::triggered, this, &TAdministruj::Utwrzbazdanych1Click);
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TAdministruj::PopupMenu1Popup);
    connect(PopupMenu2, &QMenu::aboutToShow, this, &TAdministruj::PopupMenu2Popup);
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    ListBox2->setContextMenuPolicy(Qt::CustomContextMenu);
    // The numbers cross over: the database list opens PopupMenu2 and the table list PopupMenu1.
    // The point given is in the viewport's coordinates, so the viewport does the mapping.
    connect(ListBox1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu2->popup(ListBox1->viewport()->mapToGlobal(p)); });
    connect(ListBox2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(ListBox2->viewport()->mapToGlobal(p)); });
    // The filter sees a key before the edit does, which lets Edit5KeyPress swallow it.
    Edit5->installEventFilter(this);
    FormCreate();
}

// The widgets that depend on a connection, switched off together by the constructor and by
// rozlacz. A new widget of that kind belongs in this list.
QList<QWidget *> TAdministruj::wynikowe() const
{
    return {Label11, Label12, ListBox1, ListBox2, Button1, Label4, Tablica2};
}

QString TAdministruj::komunikat(int slot) const
{
    // Without a main window the built-in default texts are used, so the dialog can also work on
    // its own.
    return m_kontekst.okno ? m_kontekst.okno->komunikat(slot) : shell::domyslnyKomunikat(slot);
}

// ---- Creation, showing and closing

void TAdministruj::FormCreate()
{
    // SQL's own values go in as defaults, and the read replaces those it finds. They reach the
    // edits only in FormShow.
    tools::LogowanieMySQL l{SQL.Host, SQL.Port, SQL.User, QString()};
    tools::wczytajLogowanieMySQL(m_kontekst.klucz, l);
    SQL.Host = l.serwer;
    SQL.Port = l.port;
    SQL.User = l.uzytkownik;
    // The exchange leaves an empty string in the local record once SQL has the password.
    SQL.Password = std::exchange(l.haslo, QString());
}

void TAdministruj::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first show fills the edits and centres the window; a later one keeps what the user
    // typed and where the window was moved.
    if (std::exchange(m_pokazany, true))
        return;
    FormShow();
}

void TAdministruj::FormShow()
{
    ZaladujJezyk(this);
    Edit1->setText(SQL.Host);
    Edit5->setText(QString::number(SQL.Port));
    Edit2->setText(SQL.User);
    Edit3->setText(SQL.Password);
    // The frame is centred rather than the client area, within the part of the screen free of task
    // bars. With no screen known the window stays where it is.
    if (QScreen *ekran = screen()) {
        QRect miejsce = frameGeometry();
        miejsce.moveCenter(ekran->availableGeometry().center());
        move(miejsce.topLeft());
    }
}

// QDialog brings accept, reject and the title bar's close button together here, so the login is
// saved whichever way the window closes. The flag keeps that to one save, even if done is called
// again.
void TAdministruj::done(int result)
{
    if (!std::exchange(m_zamkniety, true))
        FormClose();
    QDialog::done(result);
}

void TAdministruj::FormClose()
{
    // The edits are saved, not SQL's values, so a login that was typed but never used to connect
    // is kept as well.
    if (tools::zapiszLogowanieMySQL(m_kontekst.klucz, Edit1->text(), Edit5->text(), Edit2->text(), Edit3->text()))
        return;
    // Once a run: the user knows after the first time.
    static bool powiedziano = false;
    if (!std::exchange(powiedziano, true))
        platform::dialogs().show(this, komunikat(shell::SlotUwaga), komunikat(shell::SlotMySQLHasloNiezapisane),
                                 platform::MessageKind::Warning);
}

// ---- Keys

void TAdministruj::keyPressEvent(QKeyEvent *event)
{
    if (!FormKeyPress(event))
        QDialog::keyPressEvent(event);
}

bool TAdministruj::FormKeyPress(QKeyEvent *event)
{
    // True means the key was used up. Keys other than Escape go on to QDialog, which has its own
    // handling for them.
    if (event->key() != Qt::Key_Escape)
        return false;
    reject();
    return true;
}

// Returns true to swallow the key. A digit such as "7" passes and "a" is stopped, while keys with
// no text or a control character, such as the arrows or Backspace, pass so that editing still
// works. Escape is tried first, as it has to close the window from this field too.
bool TAdministruj::Edit5KeyPress(QKeyEvent *event)
{
    if (FormKeyPress(event))
        return true;
    const QString tekst = event->text();
    return !tekst.isEmpty() && tekst.at(0).isPrint()
           && !(tekst.at(0) >= QLatin1Char('0') && tekst.at(0) <= QLatin1Char('9'));
}

bool TAdministruj::eventFilter(QObject *obj, QEvent *event)
{
    if (obj == Edit5 && event->type() == QEvent::KeyPress)
        return Edit5KeyPress(static_cast<QKeyEvent *>(event));
    return QDialog::eventFilter(obj, event);
}

// ---- Steps

void TAdministruj::TStatus(const QString &tekst)
{
    // "1" and "2" are codes for the start and the end of a step, and they also switch the wait
    // cursor. Any other text is shown as it stands and leaves the cursor alone.
    if (tekst == QLatin1String("1")) {
        setCursor(Qt::WaitCursor);
        StatusBar1->setPanelText(0, komunikat(shell::SlotWykonywaniePolecenia));
    } else if (tekst == QLatin1String("2")) {
        unsetCursor();
        StatusBar1->setPanelText(0, komunikat(shell::SlotOperacjaZakonczona));
    } else {
        StatusBar1->setPanelText(0, tekst);
    }
    // repaint() draws at once; an ordinary update would wait for the event loop, and the message
    // should be visible before the statement runs.
    StatusBar1->repaint();
}

void TAdministruj::bladKroku(const QString &tekst)
{
    // TStatus does not reset the cursor for a free text, so it is done here, before the error box
    // opens and waits for the user.
    unsetCursor();
    TStatus(tekst);
    platform::dialogs().show(this, platform::captionError(), tekst, platform::MessageKind::Error);
}

// Runs one statement with `baza` selected, or with no database when it is empty. On true the
// result is still open: the caller reads its rows, calls SQL.Close and sets status "2". On false
// the error has already been shown and the wait cursor removed, so the caller only tidies its own
// widgets.
bool TAdministruj::wykonaj(const QString &polecenie, const QString &baza)
{
    Okno->setPlainText(polecenie);
    SQL.SQL = Okno->toPlainText();
    SQL.Database = baza;
    TStatus(QStringLiteral("1"));
    try {
        SQL.Open();
    } catch (const platform::MySQLError &e) {
        bladKroku(e.message());
        return false;
    }
    return true;
}

bool TAdministruj::nazwaPrzyjeta(const QString &nazwa)
{
    // Names picked from the lists are checked as well as typed ones, before a statement is built
    // from them. A refusal shows the warning here, so callers just return.
    if (platform::identifierFault(nazwa) == platform::IdentifierFault::None)
        return true;
    platform::dialogs().show(this, komunikat(shell::SlotUwaga), komunikat(shell::SlotMySQLZlaNazwa),
                             platform::MessageKind::Warning);
    return false;
}

QString TAdministruj::zaznaczony(const QListWidget *lista) const
{
    const QListWidgetItem *item = lista->currentItem();
    // A list can have a current item that is not selected; only one that is both counts. Callers
    // take the empty string as no choice.
    return item && item->isSelected() ? item->text() : QString();
}

void TAdministruj::rozlacz()
{
    // Sends nothing to the server: it unlocks the login fields, switches the results off and puts
    // back the connect caption, which makes the next click connect again.
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit5})
        e->setEnabled(true);
    for (QWidget *w : wynikowe())
        w->setEnabled(false);
    BitBtn1->setText(komunikat(shell::SlotPolacz));
}

void TAdministruj::Button1Click(QObject *sender)
{
    const bool laczenie = sender == BitBtn1;
    // The caption is the state, so it must be compared with the same message slot that is set on
    // connecting.
    if (laczenie && BitBtn1->text() == komunikat(shell::SlotRozlacz)) {
        rozlacz();
        return;
    }
    ListBox1->clear();
    if (laczenie) {
        SQL.Host = Edit1->text();
        // An empty port field leaves the port SQL already had.
        if (!Edit5->text().isEmpty())
            SQL.Port = Edit5->text().toInt();
        SQL.User = Edit2->text();
        SQL.Password = Edit3->text();
        // The login fields stay locked until rozlacz, so they keep showing the login in use.
        for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit5})
            e->setEnabled(false);
        BitBtn1->setText(komunikat(shell::SlotRozlacz));
    }
    if (!wykonaj(tools::polecenieBazDanych(), QString())) {
        // A failed connection goes back to the unconnected state. A failed refresh only switches
        // the database list off; the login stays locked and Button1 is left as it was for another
        // try.
        if (laczenie)
            rozlacz();
        else
            for (QWidget *w : {static_cast<QWidget *>(Label11), static_cast<QWidget *>(ListBox1)})
                w->setEnabled(false);
        return;
    }
    if (laczenie) {
        // Asked for only on connecting, and before SQL.Close; a refresh keeps the texts already
        // shown.
        const std::pair<QLineEdit *, QString> informacje[] = {
            {Edit6, SQL.ServerInfo()}, {Edit7, SQL.ClientInfo()}, {Edit8, SQL.HostInfo()}};
        for (const auto &[pole, tekst] : informacje) {
            // From its start, as a field too narrow for it shows the beginning; whole in its hint.
            pole->setText(tekst);
            pole->setCursorPosition(0);
            pole->setToolTip(tekst);
        }
    }
    // The answer to "show databases" has one column, so each row adds one item.
    for (SQL.First(); !SQL.Eof(); SQL.Next())
        ListBox1->addItems(SQL.Fields());
    SQL.Close();
    TStatus(QStringLiteral("2"));
    const bool sa = ListBox1->count() > 0;
    for (QWidget *w :
         {static_cast<QWidget *>(Label11), static_cast<QWidget *>(ListBox1), static_cast<QWidget *>(Button1)})
        w->setEnabled(sa);
    if (!sa)
        platform::dialogs().show(this, QStringLiteral("Vornik"), komunikat(shell::SlotBrakBaz),
                                 platform::MessageKind::Information);
}

void TAdministruj::ListBox1Click()
{
    const QString baza = zaznaczony(ListBox1);
    // Also called after a table was dropped, to list the rest; it works from the selection, so the
    // database must still be selected then.
    if (baza.isEmpty() || !nazwaPrzyjeta(baza))
        return;
    ListBox2->clear();
    // The list was emptied beforehand, so after an error it shows no tables of the database chosen
    // earlier.
    if (!wykonaj(tools::polecenieTabel(), baza)) {
        Label12->setEnabled(false);
        ListBox2->setEnabled(false);
        return;
    }
    for (SQL.First(); !SQL.Eof(); SQL.Next())
        ListBox2->addItems(SQL.Fields());
    SQL.Close();
    TStatus(QStringLiteral("2"));
    const bool sa = ListBox2->count() > 0;
    Label12->setEnabled(sa);
    ListBox2->setEnabled(sa);
    if (!sa)
        platform::dialogs().show(this, QStringLiteral("Vornik"), komunikat(shell::SlotBrakTabel),
                                 platform::MessageKind::Information);
}

void TAdministruj::ListBox2Click()
{
    const QString baza = zaznaczony(ListBox1);
    const QString tabela = zaznaczony(ListBox2);
    if (baza.isEmpty() || tabela.isEmpty() || !nazwaPrzyjeta(baza) || !nazwaPrzyjeta(tabela))
        return;
    // Cleared before the statement runs, so a failure does not leave another table's description
    // under the new selection.
    Tablica2->clearContents();
    if (!wykonaj(tools::polecenieOpisu(tabela), baza))
        return;
    QList<QStringList> wiersze;
    for (SQL.First(); !SQL.Eof(); SQL.Next())
        wiersze << SQL.Fields();
    // The grid takes its column count from SQL, so it is filled before the result is closed.
    tools::pokazOpis(*Tablica2, wiersze, SQL.FieldCount());
    SQL.Close();
    Label4->setEnabled(true);
    Tablica2->setEnabled(true);
    TStatus(QStringLiteral("2"));
}

void TAdministruj::Usutabel1Click()
{
    const QString baza = zaznaczony(ListBox1);
    const QString tabela = zaznaczony(ListBox2);
    if (baza.isEmpty() || tabela.isEmpty() || !nazwaPrzyjeta(baza) || !nazwaPrzyjeta(tabela))
        return;
    // The table list is read again only after a drop that was confirmed and succeeded.
    if (usun(komunikat(shell::SlotUsunacTabele) + tabela + QLatin1Char('?'), tools::polecenieUsunieciaTabeli(tabela),
             baza))
        ListBox1Click();
}

bool TAdministruj::usun(const QString &pytanie, const QString &polecenie, const QString &baza)
{
    // Nothing is sent without a clear yes. A refusal and a failed statement both return false,
    // which tells the callers there is nothing to refresh.
    if (platform::dialogs().ask(this, komunikat(shell::SlotUwaga), pytanie, platform::Buttons::YesNo,
                                platform::MessageKind::Question)
        != platform::Answer::Yes)
        return false;
    if (!wykonaj(polecenie, baza))
        return false;
    // A drop gives no rows to read, but the step is still closed like the others.
    SQL.Close();
    Label4->setEnabled(true);
    Tablica2->setEnabled(true);
    TStatus(QStringLiteral("2"));
    return true;
}

void TAdministruj::Usubazdanych1Click()
{
    const QString baza = zaznaczony(ListBox1);
    if (baza.isEmpty() || !nazwaPrzyjeta(baza))
        return;
    // No database is selected for it: the one being dropped, or one dropped before, would
    // make the step fail.
    if (usun(komunikat(shell::SlotUsunacBaze) + baza + QLatin1Char('?'), tools::polecenieUsunieciaBazy(baza),
             QString()))
        Button1Click(Button1);
}

void TAdministruj::Utwrzbazdanych1Click()
{
    bool ok = false;
    const QString baza = platform::dialogs().input(this, komunikat(shell::SlotNowaBaza),
                                                   komunikat(shell::SlotPodajNazweBazy), QString(), &ok);
    // Cancelling or an empty name ends quietly; a name that is not accepted brings the warning
    // from nazwaPrzyjeta.
    if (!ok || baza.isEmpty() || !nazwaPrzyjeta(baza))
        return;
    if (!wykonaj(tools::polecenieUtworzeniaBazy(baza), QString()))
        return;
    SQL.Close();
    TStatus(QStringLiteral("2"));
    // Passing Button1 takes the refresh path; BitBtn1 as the sender would disconnect instead.
    Button1Click(Button1);
}

// Runs just before the menu appears, so the entry matches the selection of that moment.
void TAdministruj::PopupMenu1Popup() { Usutabel1->setEnabled(!zaznaczony(ListBox2).isEmpty()); }

// Only dropping needs a selected database; the entry for creating one is not touched here.
void TAdministruj::PopupMenu2Popup() { Usubazdanych1->setEnabled(!zaznaczony(ListBox1).isEmpty()); }
