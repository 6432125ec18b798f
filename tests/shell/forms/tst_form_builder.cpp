// The form builder: widgets named inside their window or group, buttons that leave Enter to the
// window and are flat on request, a dialog's own buttons that take it, menus, timers, digits-only
// fields and limits as a user types, Enter and Esc handed to the window's key filter, labels in
// their grid columns, two-column pages.
#include "shell/forms/form_builder.h"
#include "shell/language/component_roles.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A window that counts the Enter and Esc its key filter takes.
class Okno : public QDialog {
public:
    int enter = 0;
    int esc = 0;

protected:
    // Sees only events of objects it was installed on, here the fields that the builder ties to
    // this window. Returning true swallows the key, so neither the field nor QDialog acts on it;
    // otherwise Esc would close the dialog. Only presses count, so a press followed by its release
    // adds one.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Return is the main key and Enter the keypad one; both go into the same counter.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                ++enter;
                return true;
            }
            if (key == Qt::Key_Escape) {
                ++esc;
                return true;
            }
        }
        return QDialog::eventFilter(watched, event);
    }
};

// Keys and focus need a window that is really on screen. Callers wrap the result in QVERIFY, so a
// window that never appears ends the test here and not later at some key press.
bool pokazane(QWidget *okno)
{
    okno->show();
    return QTest::qWaitForWindowExposed(okno);
}

}  // namespace

// Qt Test runs each private slot as a test of its own, and a slot ending in _data supplies the
// rows for its namesake. Every test builds its window on the stack, so child widgets die with it
// and nothing carries over.
class TestFormBuilder : public QObject {
    Q_OBJECT
private slots:
    void widgetsNamedInsideTheirParent()
    {
        QDialog okno;
        const shell::Formularz f(&okno);
        QGroupBox *g = f.grupa("GroupBox1", QStringLiteral("Grupa"));
        // w(g) gives a builder whose widgets go into the group, while f itself goes on building in
        // the window.
        QCheckBox *pole = f.w(g).pole("CheckBox1", QStringLiteral("Pole"));
        QLabel *etykieta = f.etykieta("Label1", QStringLiteral("&Nazwa:"), pole);
        QCOMPARE(g->parent(), &okno);
        QCOMPARE(pole->parent(), g);
        // findChild searches the whole tree, so the window still finds a box nested in the group
        // by its name.
        QCOMPARE(okno.findChild<QCheckBox *>(QStringLiteral("CheckBox1")), pole);
        QCOMPARE(etykieta->buddy(), pole);
        // Plain text keeps a caption with angle brackets from being read as markup.
        QCOMPARE(etykieta->textFormat(), Qt::PlainText);
        QVERIFY(g->layout());
        // Passing false leaves the group without a layout, for callers that set their own.
        QVERIFY(!f.grupa("GroupBox2", {}, false)->layout());
    }

    void buttonsLeaveEnterAndFollowFlatness()
    {
        // A fresh dialog on each pass lets the same object names be used again without clashing.
        for (const bool plaskie : {false, true}) {
            QDialog okno;
            const shell::Formularz f(&okno, plaskie);
            QPushButton *b = f.przycisk("BitBtn1", QStringLiteral("&OK"));
            QPushButton *s = f.przyciskSzybki("SpeedButton1", QStringLiteral("..."));
            QToolButton *t = f.narzedzie("SpeedButton2", QStringLiteral("..."));
            QCOMPARE(b->isFlat(), plaskie);
            // Push buttons inside a QDialog are autoDefault unless told otherwise and would then
            // take Enter from the window.
            QVERIFY(!b->autoDefault());
            QCOMPARE(shell::kodKlasy(b), QChar(u'B'));
            // This one is a QPushButton like b, yet its code is S, the same as the tool button's.
            // The code follows the builder method used, not the Qt class.
            QCOMPARE(shell::kodKlasy(s), QChar(u'S'));
            QCOMPARE(shell::kodKlasy(t), QChar(u'S'));
            QCOMPARE(t->autoRaise(), plaskie);
        }
    }

    // A dialog's own buttons: Enter presses the focused one, elsewhere the window's default.
    void dialogButtonsTakeEnter()
    {
        QDialog okno;
        const shell::Formularz f(&okno);
        QLineEdit *pole = f.edycja("Edit1");
        QPushButton *ok = f.przyciskDialogu("Button1", QStringLiteral("&OK"), true);
        QPushButton *anuluj = f.przyciskDialogu("Button2", QStringLiteral("&Anuluj"));
        auto *uklad = new QVBoxLayout(&okno);
        // The casts give the braced list a single element type, which the loop needs to deduce it.
        for (QWidget *w : {static_cast<QWidget *>(pole), static_cast<QWidget *>(ok), static_cast<QWidget *>(anuluj)})
            uklad->addWidget(w);
        QVERIFY(pokazane(&okno));
        QSignalSpy okKlik(ok, &QPushButton::clicked);
        QSignalSpy anulujKlik(anuluj, &QPushButton::clicked);
        QVERIFY(vtest::focusOn(pole));
        // A line edit passes Return on to its dialog, which clicks the default button, the one
        // built with true.
        vtest::pressKey(pole, Qt::Key_Return);
        QCOMPARE(okKlik.count(), 1);
        QVERIFY(vtest::focusOn(anuluj));
        vtest::pressKey(anuluj, Qt::Key_Return);
        QCOMPARE(anulujKlik.count(), 1);
        // Still one: the second Enter pressed the focused button alone and did not reach the
        // default as well.
        QCOMPARE(okKlik.count(), 1);
    }

    // Menus, their items, timers and tool bar buttons under their names and where they belong.
    void menusTimersAndToolBarButtons()
    {
        QWidget okno;
        const shell::Formularz f(&okno);
        auto *pasek = new QMenuBar(&okno);
        QMenu *menu = shell::menuPaska(pasek, "Plik1", QStringLiteral("&Plik"));
        QMenu *podmenu = shell::podmenu(menu, "Ostatnie1", QStringLiteral("Ostatnie"));
        QAction *pozycja = shell::pozycjaMenu(podmenu, "Otworz1", QStringLiteral("&Otwórz"));
        QCOMPARE(okno.findChild<QMenu *>(QStringLiteral("Plik1")), menu);
        QCOMPARE(pasek->actions().last(), menu->menuAction());
        QCOMPARE(menu->actions().last(), podmenu->menuAction());
        QCOMPARE(podmenu->actions().last(), pozycja);
        QCOMPARE(okno.findChild<QAction *>(QStringLiteral("Otworz1")), pozycja);
        QTimer *zegar = f.zegar("Timer1", 50);
        QCOMPARE(zegar->parent(), &okno);
        QCOMPARE(zegar->interval(), 50);
        // The timer comes with its interval set but stopped; starting it is left to the caller.
        QVERIFY(!zegar->isActive());
        QToolButton *b = f.przyciskPaska("ToolButton1", QStringLiteral("Nowy"));
        QCOMPARE(b->text(), QStringLiteral("Nowy"));
        QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonTextOnly);
        // Also a QToolButton, but with code T, where the one made by narzedzie has S.
        QCOMPARE(shell::kodKlasy(b), QChar(u'T'));
    }

    // Names made at run time, menus a widget owns before they are placed, a window's tool bars.
    void runTimeNamesOwnedMenusAndToolBars()
    {
        QMainWindow okno;
        const shell::Formularz f(&okno);
        QLabel *obraz = f.nowy<QLabel>(QStringLiteral("Image%1").arg(3));
        QCOMPARE(okno.findChild<QLabel *>(QStringLiteral("Image3")), obraz);
        QMenu *menu = shell::nazwaneMenu(&okno, QStringLiteral("PopupMenu1"), QStringLiteral("Menu"));
        // The menu belongs to the window although no menu bar or button shows it yet.
        QCOMPARE(menu->parent(), &okno);
        QCOMPARE(menu->title(), QStringLiteral("Menu"));
        QAction *pozycja = shell::pozycjaMenu(menu, QStringLiteral("Pozycja%1").arg(2), QStringLiteral("Druga"));
        QCOMPARE(menu->actions().last(), pozycja);
        QCOMPARE(pozycja->objectName(), QStringLiteral("Pozycja2"));
        QToolBar *pasek = shell::pasekOkna(&okno, "PasekNarzedzi_Test", QStringLiteral("Test"));
        QCOMPARE(okno.findChild<QToolBar *>(QStringLiteral("PasekNarzedzi_Test")), pasek);
        QCOMPARE(okno.toolBarArea(pasek), Qt::TopToolBarArea);
        QCOMPARE(pasek->windowTitle(), QStringLiteral("Test"));
    }

    // Typed as a user types: only digits go in, up to the limit; Enter and Esc reach the window.
    void typingIntoFields_data()
    {
        // The columns are the field's object name, the keys typed and the text expected
        // afterwards.
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("wpisane");
        QTest::addColumn<QString>("tekst");
        // The letters are dropped, leaving 1, 2, 3, 4, 5; the limit of four then stops the 5.
        QTest::newRow("digits") << "Edit1"
                                << "1a2b345"
                                << "1234";
        QTest::newRow("limited") << "Edit2"
                                 << "abcdef"
                                 << "abc";
        // The x is refused, 9 and 8 fill the limit of two, and 7 no longer fits.
        QTest::newRow("digits box") << "ComboBox1"
                                    << "9x87"
                                    << "98";
        QTest::newRow("typed box") << "ComboBox2"
                                   << "wxyz"
                                   << "wx";
    }
    // Runs once per row. All four fields are built each time and the row's name picks the one to
    // type into.
    void typingIntoFields()
    {
        QFETCH(QString, pole);
        QFETCH(QString, wpisane);
        QFETCH(QString, tekst);
        Okno okno;
        shell::Formularz f(&okno);
        // Names the window as the receiver of keys before enterEsc ties each field to it. enterEsc
        // returns the field it was given, so the calls can be nested.
        f.klawisze(&okno);
        auto *uklad = new QVBoxLayout(&okno);
        uklad->addWidget(f.enterEsc(f.cyfry("Edit1", 4)));
        uklad->addWidget(f.enterEsc(f.edycja("Edit2", 3)));
        uklad->addWidget(f.enterEsc(f.listaLiczb("ComboBox1", 1, 3, QString(), 2)));
        QComboBox *pisana = f.enterEsc(f.listaPisana("ComboBox2", {QStringLiteral("a"), QStringLiteral("b")}, 2));
        uklad->addWidget(pisana);
        QVERIFY(pokazane(&okno));
        auto *cel = okno.findChild<QWidget *>(pole);
        QVERIFY(vtest::focusOn(cel));
        vtest::typeKeys(cel, wpisane);
        // Null for a line edit, which selects the other way of reading the text.
        auto *lista = qobject_cast<QComboBox *>(cel);
        QCOMPARE(lista ? lista->currentText() : qobject_cast<QLineEdit *>(cel)->text(), tekst);
        // The text is compared before these keys. The window's filter swallows Enter, so the
        // dialog is still open when Esc arrives.
        vtest::pressKey(cel, Qt::Key_Return);
        vtest::pressKey(cel, Qt::Key_Escape);
        QCOMPARE(okno.enter, 1);
        QCOMPARE(okno.esc, 1);
        // By default an editable combo box adds its text as an item on Enter, so the count is
        // taken after that key.
        QCOMPARE(pisana->count(), 2);  // typed text adds no item
    }

    void labelsInTheirGridColumns()
    {
        QDialog okno;
        const shell::Formularz f(&okno);
        auto *siatka = new QGridLayout(&okno);
        QLineEdit *pola[3] = {f.edycja("Edit1"), f.edycja("Edit2"), f.edycja("Edit3")};
        // Pairs run downwards first: the first two take rows 0 and 1 in columns 0 and 1, the third
        // starts again at row 0 with its label in column 2 and field in column 3. The result, 2,
        // is the first row below them.
        const int nastepny = shell::paryEtykiet(siatka,
                                                {{f.etykieta("Label1", QStringLiteral("A"), pola[0]), pola[0]},
                                                 {f.etykieta("Label2", QStringLiteral("B"), pola[1]), pola[1]},
                                                 {f.etykieta("Label3", QStringLiteral("C"), pola[2]), pola[2]}},
                                                2);
        QCOMPARE(nastepny, 2);
        int r = 0, k = 0, rs = 0, ks = 0;
        siatka->getItemPosition(siatka->indexOf(pola[2]), &r, &k, &rs, &ks);
        QCOMPARE(r, 0);
        QCOMPARE(k, 3);
        siatka->getItemPosition(siatka->indexOf(okno.findChild<QLabel *>(QStringLiteral("Label2"))), &r, &k, &rs, &ks);
        QCOMPARE(r, 1);
        QCOMPARE(k, 0);
    }

    void pageInTwoColumns()
    {
        QDialog okno;
        auto *zakladki = new QTabWidget(&okno);
        {
            // The inner block ends the column helper's life before the checks, which look only at
            // what stays in the tab widget.
            shell::Kolumny s(zakladki, "TabSheet1", QStringLiteral("Strona"));
            s.pola({{"CheckBox1", "Lewe"}});
            // Rows added after this call go to the right column, so the left one has to be filled
            // first.
            s.prawa();
            // The label is built without a window; adding it as a row is what brings it under the
            // page.
            s.wiersz(shell::Formularz().etykieta("Label1", QStringLiteral("Prawe")));
        }
        QCOMPARE(zakladki->count(), 1);
        QCOMPARE(zakladki->widget(0)->objectName(), QStringLiteral("TabSheet1"));
        QCOMPARE(zakladki->tabText(0), QStringLiteral("Strona"));
        auto *lewe = okno.findChild<QCheckBox *>(QStringLiteral("CheckBox1"));
        auto *prawe = okno.findChild<QLabel *>(QStringLiteral("Label1"));
        // Stops the test before the pointers below are used if either name was not found.
        QVERIFY(lewe && prawe);
        // Both widgets are direct children of the page, so no container widget stands between them
        // and it.
        QCOMPARE(lewe->parentWidget(), zakladki->widget(0));
        QCOMPARE(prawe->parentWidget(), zakladki->widget(0));
    }
};

// The class with Q_OBJECT lives in a .cpp file, so its generated meta-object code has to be
// included below it.
VORNIK_TEST_MAIN(TestFormBuilder)
#include "tst_form_builder.moc"
