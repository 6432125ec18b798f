// Applying a window's section: one component of every kind, entries whose code names another
// kind, plain-text captions and hints, the window caption and the built-in texts put back.
#include "platform/text/cp1250.h"
#include "shell/language/component_roles.h"
#include "shell/language/language_loader.h"
#include "shell/language/message_table.h"
#include "support/test_environment.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Builds a window with a component for the entry codes, applies language entries to it and checks
// what the components show afterwards. Form creates the widgets under fixed object names, by which
// entries find them, and entries() turns rows of code, name and text into the elements
// zastosujWpisy() takes. Most tests pass entries directly; the last two write a language file into
// the test's user folder and go through ZastosujJezyk(), which picks the section by the window's
// object name. named() adds to the parent's layout, so the parent needs one before the first call.
template <typename T>
T *named(QWidget *parent, const char *name)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    parent->layout()->addWidget(widget);
    return widget;
}

// A window with one component of every kind the entry codes name.
struct Form {
    // Held by value, with the components below as its descendants: destroying the Form deletes
    // them too, so the raw pointers are never deleted by hand.
    QWidget window;
    QLabel *label;
    QPushButton *button;
    QPushButton *flat;  // marked O
    QToolButton *speed;  // marked S
    QToolButton *tool;
    QLineEdit *edit;
    QPlainTextEdit *memo;
    QMenu *menu;
    QAction *item;
    QTabWidget *tabs;
    QWidget *page;
    QTreeWidget *treePage;
    QComboBox *combo;
    QCheckBox *check;
    QGroupBox *group;
    QRadioButton *radio;
    QDialog *nested;
    QLabel *nestedLabel;

    // The texts given here are the built-in ones that tests expect to find unchanged or put back.
    // The speed button, check box and memo get none, so an ignored entry must leave them with an
    // empty string.
    Form()
    {
        // The loader finds the window's section by this name. The language files below write
        // [okno], so the match has to ignore case.
        window.setObjectName(QStringLiteral("Okno"));
        window.setWindowTitle(QStringLiteral("Okno"));
        // Must come before the first named() call, which adds through parent->layout() and would
        // dereference null without it.
        new QVBoxLayout(&window);
        label = named<QLabel>(&window, "Label1");
        label->setText(QStringLiteral("Etykieta"));
        button = named<QPushButton>(&window, "Button1");
        button->setText(QStringLiteral("Przycisk"));
        flat = named<QPushButton>(&window, "FlatButton1");
        flat->setText(QStringLiteral("&OK"));
        // Button1 has the same Qt class, so the letter is what tells the two apart: OC entries
        // reach this one and BC entries do not.
        shell::ustawKodKlasy(flat, 'O');
        speed = named<QToolButton>(&window, "SpeedButton1");
        // In the same way S parts this button from ToolButton1, also a QToolButton: SC sets its
        // text and TC leaves it alone.
        shell::ustawKodKlasy(speed, 'S');
        tool = named<QToolButton>(&window, "ToolButton1");
        edit = named<QLineEdit>(&window, "Edit1");
        memo = named<QPlainTextEdit>(&window, "Memo1");
        auto *bar = new QMenuBar(&window);
        menu = bar->addMenu(QStringLiteral("Plik"));
        menu->setObjectName(QStringLiteral("Plik1"));
        // QMenu::addAction() does not take over an existing action, so the window is made its
        // parent and deletes it.
        item = new QAction(QStringLiteral("Nowy"), &window);
        item->setObjectName(QStringLiteral("Nowy1"));
        menu->addAction(item);
        tabs = named<QTabWidget>(&window, "PageControl1");
        // Created without a parent because addTab() hands the page to the tab widget.
        page = new QWidget;
        page->setObjectName(QStringLiteral("TabSheet1"));
        tabs->addTab(page, QStringLiteral("Strona"));
        // The tree is itself a page, so XC with its name sets the caption of tab 1, while an LC
        // entry naming it changes nothing.
        treePage = new QTreeWidget;
        treePage->setObjectName(QStringLiteral("Tree3"));
        tabs->addTab(treePage, QStringLiteral("Drzewo"));
        combo = named<QComboBox>(&window, "ComboBox1");
        combo->addItems({QStringLiteral("jeden"), QStringLiteral("dwa")});
        check = named<QCheckBox>(&window, "CheckBox1");
        group = named<QGroupBox>(&window, "GroupBox1");
        radio = named<QRadioButton>(&window, "RadioButton1");
        // A QDialog stays a window of its own even with a parent. It is thus a child object of the
        // window without belonging to its components, which nestedWindowsAreLeftAlone() depends
        // on.
        nested = new QDialog(&window);
        nested->setObjectName(QStringLiteral("Dialog"));
        nestedLabel = new QLabel(QStringLiteral("Wewnątrz"), nested);
        nestedLabel->setObjectName(QStringLiteral("Label2"));
    }
};

// Rows are {code, name, text} and must have all three, while the element is filled as name, text,
// code: {"LC", "Label1", "Label"} becomes {"label1", "Label", "LC"}. Names are lowered here, so
// the components have to be found without regard to case.
QList<shell::TElement> entries(const QList<QStringList> &rows)
{
    QList<shell::TElement> out;
    for (const QStringList &row : rows)
        out.append({row[1].toLower(), row[2], row[0]});
    return out;
}

// What a tooltip shows.
QString shown(const QString &tooltip)
{
    // Qt draws such a text literally, so it is already what the user sees. Otherwise the markup is
    // rendered first: an escaped "&lt;b&gt;" comes back as "<b>", while a real <b> tag would be
    // lost and fail the comparison.
    if (!Qt::mightBeRichText(tooltip))
        return tooltip;
    QTextDocument document;
    document.setHtml(tooltip);
    return document.toPlainText();
}

}  // namespace

class TestSectionApply : public QObject {
    Q_OBJECT
private slots:
    // All entries go in as one batch and their texts all differ, so an entry that lands on the
    // wrong component or swaps caption and hint shows up as a foreign text.
    void everyCodeSetsItsKindOfComponent()
    {
        Form form;
        shell::zastosujWpisy(
            &form.window,
            entries({
                {"LC", "Label1", "Label"},        {"LH", "Label1", "label hint"},      {"BC", "Button1", "Button"},
                {"BH", "Button1", "button hint"}, {"OC", "FlatButton1", "Flat"},       {"SC", "SpeedButton1", "Speed"},
                {"TC", "ToolButton1", "Tool"},    {"TH", "ToolButton1", "tool hint"},  {"EC", "Edit1", "edit text"},
                {"EH", "Edit1", "edit hint"},     {"MC", "Memo1", "line 1\r\nline 2"}, {"IC", "Plik1", "&File"},
                {"IC", "Nowy1", "&New"},          {"IH", "Nowy1", "New document"},     {"XC", "TabSheet1", "Page"},
                {"XC", "Tree3", "ASCII table"},   {"ZC", "ComboBox1", "dwa"},          {"YC", "CheckBox1", "Check"},
                {"VC", "GroupBox1", "Group"},     {"RC", "RadioButton1", "Radio"},
            }));
        QCOMPARE(form.label->text(), QStringLiteral("Label"));
        QCOMPARE(form.label->toolTip(), QStringLiteral("label hint"));
        QCOMPARE(form.button->text(), QStringLiteral("Button"));
        QCOMPARE(form.button->toolTip(), QStringLiteral("button hint"));
        QCOMPARE(form.flat->text(), QStringLiteral("Flat"));
        QCOMPARE(form.speed->text(), QStringLiteral("Speed"));
        QCOMPARE(form.tool->text(), QStringLiteral("Tool"));
        QCOMPARE(form.tool->toolTip(), QStringLiteral("tool hint"));
        QCOMPARE(form.edit->text(), QStringLiteral("edit text"));
        QCOMPARE(form.edit->toolTip(), QStringLiteral("edit hint"));
        // toPlainText() separates lines with a lone \n, so the \r\n of the entry has to arrive as
        // one line break, not two.
        QCOMPARE(form.memo->toPlainText(), QStringLiteral("line 1\nline 2"));
        QCOMPARE(form.menu->title(), QStringLiteral("&File"));
        QCOMPARE(form.item->text(), QStringLiteral("&New"));
        QCOMPARE(form.item->toolTip(), QStringLiteral("New document"));
        // XC names the page widget, but the text belongs to its tab: index 0 for TabSheet1 and 1
        // for Tree3, the order in which Form added them.
        QCOMPARE(form.tabs->tabText(0), QStringLiteral("Page"));
        QCOMPARE(form.tabs->tabText(1), QStringLiteral("ASCII table"));
        // The combo box is not editable and starts on its first item, "jeden", so this text can
        // appear only if the entry selected the second item.
        QCOMPARE(form.combo->currentText(), QStringLiteral("dwa"));
        QCOMPARE(form.check->text(), QStringLiteral("Check"));
        QCOMPARE(form.group->title(), QStringLiteral("Group"));
        QCOMPARE(form.radio->text(), QStringLiteral("Radio"));
    }

    // The components named here exist, so it is the code that has to rule each entry out: by
    // class, by the O or S letter, or because that kind has no such text. The expected values are
    // those Form started with.
    void anEntryForAnotherKindChangesNothing()
    {
        Form form;
        shell::zastosujWpisy(&form.window, entries({
                                               {"LC", "Button1", "x"},  // a label entry naming a button
                                               {"BC", "FlatButton1", "x"},  // a flat button is no button
                                               {"TC", "SpeedButton1", "x"},  // nor a speed button a tool button
                                               {"BC", "CheckBox1", "x"},  // a check box is no button
                                               {"EC", "Memo1", "x"},  // a memo is no edit field
                                               {"LC", "Tree3", "x"},  // the tree is a page here
                                               {"XH", "TabSheet1", "x"},  // pages have no hint
                                               {"YH", "CheckBox1", "x"},
                                               {"IC", "Label1", "x"},
                                               {"LX", "Label1", "x"},  // no such text
                                           }));
        QCOMPARE(form.button->text(), QStringLiteral("Przycisk"));
        QCOMPARE(form.flat->text(), QStringLiteral("&OK"));
        QCOMPARE(form.speed->text(), QString());
        QCOMPARE(form.check->text(), QString());
        QCOMPARE(form.memo->toPlainText(), QString());
        QCOMPARE(form.tabs->tabText(1), QStringLiteral("Drzewo"));
        QCOMPARE(form.page->toolTip(), QString());
        QCOMPARE(form.check->toolTip(), QString());
        QCOMPARE(form.label->text(), QStringLiteral("Etykieta"));
    }

    // LABEL1 and label1 both lower to the same name, so the two entries hit one label in list
    // order and the last text stays. FC sets the window's caption although "whatever" names no
    // component.
    void windowCaptionAndLaterEntriesWin()
    {
        Form form;
        shell::zastosujWpisy(&form.window, entries({
                                               {"FC", "whatever", "Window"},
                                               {"LC", "LABEL1", "first"},
                                               {"LC", "label1", "second"},
                                           }));
        QCOMPARE(form.window.windowTitle(), QStringLiteral("Window"));
        QCOMPARE(form.label->text(), QStringLiteral("second"));
    }

    void nestedWindowsAreLeftAlone()
    {
        Form form;
        shell::zastosujWpisy(&form.window, entries({{"LC", "Label2", "inside"}}));
        QCOMPARE(form.nestedLabel->text(), QStringLiteral("Wewnątrz"));
        // The dialog's label is missing from the component list itself, not just passed over for
        // its code. The next line shows that the list does hold actions, which are no widgets.
        QVERIFY(!shell::skladnikiOkna(&form.window).contains(form.nestedLabel));
        QVERIFY(shell::skladnikiOkna(&form.window).contains(form.item));
    }

    // The panel is a named QLabel and the LC code fits its class, so nothing but its place in the
    // status bar can keep the entry away from it.
    void statusBarPanelsAreNoComponents()
    {
        Form form;
        auto *status = named<QStatusBar>(&form.window, "Status");
        auto *panel = new QLabel(QStringLiteral("Wstaw"), status);
        panel->setObjectName(QStringLiteral("Panel1"));
        status->addWidget(panel);
        shell::zastosujWpisy(&form.window, entries({{"LC", "Panel1", "Insert"}}));
        QCOMPARE(panel->text(), QStringLiteral("Wstaw"));
    }

    void textsAreShownAsWritten()
    {
        Form form;
        // Markup that Qt would interpret if left to guess: the tags would vanish and the words
        // turn bold. The label can be told to use PlainText, whereas a tooltip has no such
        // setting, so shown() checks what would be read on the screen.
        const QString markup = QStringLiteral("<b>bold</b> & <i>");
        shell::zastosujWpisy(&form.window,
                             entries({{"LC", "Label1", markup}, {"BH", "Button1", markup}, {"IH", "Nowy1", markup}}));
        QCOMPARE(form.label->textFormat(), Qt::PlainText);
        QCOMPARE(form.label->text(), markup);
        QCOMPARE(shown(form.button->toolTip()), markup);
        QCOMPARE(shown(form.item->toolTip()), markup);
    }

    void progressBarFollowsTheComponents()
    {
        Form form;
        QProgressBar bar;
        // No entries are passed, yet the bar must still run to its end, because it counts
        // components and not entries. It counts from 0: with 20 components both maximum and value
        // would be 19.
        shell::zastosujWpisy(&form.window, {}, &bar);
        const int count = int(shell::skladnikiOkna(&form.window).size());
        QCOMPARE(bar.maximum(), count - 1);
        QCOMPARE(bar.value(), count - 1);
    }

    void builtInTextsComeBack()
    {
        Form form;
        shell::zastosujWpisy(
            &form.window,
            entries(
                {{"FC", "", "Window"}, {"LC", "Label1", "Label"}, {"IC", "Nowy1", "&New"}, {"XC", "Tree3", "ASCII"}}));
        // Changes Label1 a second time. Putting texts back must then give "Etykieta", the text
        // before the first change, and not "Label", which this call found in place.
        shell::zastosujWpisy(&form.window, entries({{"LC", "Label1", "Etikett"}}));
        shell::przywrocWbudowane(&form.window);
        QCOMPARE(form.window.windowTitle(), QStringLiteral("Okno"));
        QCOMPARE(form.label->text(), QStringLiteral("Etykieta"));
        QCOMPARE(form.item->text(), QStringLiteral("Nowy"));
        QCOMPARE(form.tabs->tabText(1), QStringLiteral("Drzewo"));
    }

    void loaderReadsTheFileBelowTheProgramFolder()
    {
        vtest::TestEnvironment env;
        QDir(env.userFolder()).mkpath(QStringLiteral("Data"));
        QFile file(env.userFolder() + QStringLiteral("/Data/Test.lng"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is written in Windows-1250, so the ß of "Schließen" also checks that the loader
        // decodes it. The language value used below has a backslash and another case than
        // Data/Test.lng on disk, and must still lead to this file.
        file.write(platform::cp1250::encode(
            QStringLiteral("[okno]\r\nFC: Okno = Fenster\r\nLC: Label1 = Schließen\r\nOC: x = Nachricht\r\n")));
        // Flushes the text to disk before ZastosujJezyk() opens the file by its path.
        file.close();
        Form form;
        shell::TablicaKomunikatow table;
        shell::ZastosujJezyk(QStringLiteral("DATA\\test.lng"), &form.window, table);
        QCOMPARE(form.window.windowTitle(), QStringLiteral("Fenster"));
        QCOMPARE(form.label->text(), QStringLiteral("Schließen"));
        // The OC entry names no component of the form; its text is found in the message table
        // instead, under number 164.
        QCOMPARE(table.tekst(164), QStringLiteral("Nachricht"));
        // A missing file and an empty value leave everything as it is.
        shell::ZastosujJezyk(QStringLiteral("Data\\missing.lng"), &form.window, table);
        shell::ZastosujJezyk(QString(), &form.window, table);
        QCOMPARE(form.label->text(), QStringLiteral("Schließen"));
        // The built-in language puts the Polish texts back.
        shell::ZastosujJezyk(QStringLiteral("Data\\.lng"), &form.window, table);
        QCOMPARE(form.label->text(), QStringLiteral("Etykieta"));
        QCOMPARE(form.window.windowTitle(), QStringLiteral("Okno"));
    }
    // The file is read at its first use only: later windows take their sections from memory.
    void eachFileIsReadOnceARun()
    {
        vtest::TestEnvironment env;
        QDir(env.userFolder()).mkpath(QStringLiteral("Data"));
        // Raz.lng is a name of this test's own: what another test had loaded under a shared name
        // would stay in memory and be shown here. The QFile closes at the end of each call, so the
        // text is on disk before the next read.
        const auto write = [&](const QString &text) {
            QFile file(env.userFolder() + QStringLiteral("/Data/Raz.lng"));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(platform::cp1250::encode(text));
        };
        write(QStringLiteral("[okno]\r\nLC: Label1 = Pierwszy\r\n[inne]\r\nLC: Label1 = Inny\r\n"));
        shell::TablicaKomunikatow table;
        Form first;
        shell::ZastosujJezyk(QStringLiteral("Data\\Raz.lng"), &first.window, table);
        QCOMPARE(first.label->text(), QStringLiteral("Pierwszy"));
        // Both sections now say "Drugi", so a second read from disk would show that word in either
        // window created below.
        write(QStringLiteral("[okno]\r\nLC: Label1 = Drugi\r\n[inne]\r\nLC: Label1 = Drugi\r\n"));
        Form second;
        shell::ZastosujJezyk(QStringLiteral("Data\\Raz.lng"), &second.window, table);
        QCOMPARE(second.label->text(), QStringLiteral("Pierwszy"));
        Form other;
        // No window had used the section [inne] before the file was rewritten. Getting "Inny" from
        // it shows that the whole file was kept at the first use, not just the section asked for
        // then.
        other.window.setObjectName(QStringLiteral("Inne"));
        shell::ZastosujJezyk(QStringLiteral("Data\\Raz.lng"), &other.window, table);
        QCOMPARE(other.label->text(), QStringLiteral("Inny"));
    }
};

VORNIK_TEST_MAIN(TestSectionApply)
#include "tst_section_apply.moc"
