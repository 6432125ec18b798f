// One language on the screen: in English every caption of the main window (its menus, toolbars
// and status bar) and of every window is English, and in Polish none is English, but for the few
// captions listed below that stay as they are in both.
//
// A caption counts as Polish when it holds a Polish letter or one of the Polish words below,
// and as English when it holds one of the English words below; words are compared whole,
// without regard to case, and a word in capitals is a keyword (SELECT, FILE), in no language.
#include "app/main_window/tmglowny.h"
#include "platform/widgets/status_bar.h"
#include "shell/language/language_controller.h"
#include "support/dialog_script.h"
#include "support/every_window.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/user_choice.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>
#include <QtTest>

namespace {

const QString kPolishLetters = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");

const QSet<QString> kPolishWords = {
    "nie",     "jest",     "lub",       "oraz",     "plik",     "pliku",   "pliki",  "wstaw",      "zapisz",  "zamknij",
    "dodaj",   "nowy",     "nowa",      "nowe",     "czcionka", "kolor",   "tekst",  "wiersz",     "wiersze", "kolumna",
    "kolumny", "tabela",   "rysunek",   "szukaj",   "tak",      "anuluj",  "pomoc",  "ustawienia", "opcje",   "widok",
    "edycja",  "okno",     "strona",    "katalog",  "nazwa",    "rozmiar", "ramka",  "ramki",      "obraz",   "lewo",
    "prawo",   "brak",     "wszystkie", "wszystko", "zaznacz",  "kopiuj",  "wytnij", "wklej",      "cofnij",  "wybierz",
    "serwer",  "dokument", "dokumentu", "projekt",  "projektu", "styl",    "lista",  "sekcja",     "znaki",   "wyczysc",
    "pokaz",   "czekaj",   "wielkie",   "male",     "na",       "od",      "bez",    "polskich",   "dla",     "przez",
};

const QSet<QString> kEnglishWords = {
    "the",     "and",     "of",         "file",    "files",   "open",     "save",     "close",   "cancel", "insert",
    "new",     "find",    "replace",    "edit",    "view",    "help",     "settings", "options", "yes",    "width",
    "height",  "colour",  "color",      "name",    "value",   "size",     "left",     "right",   "top",    "bottom",
    "centre",  "center",  "none",       "all",     "select",  "copy",     "cut",      "paste",   "undo",   "redo",
    "browse",  "connect", "disconnect", "server",  "user",    "password", "please",   "wait",    "cannot", "error",
    "warning", "table",   "row",        "column",  "picture", "image",    "sound",    "frame",   "text",   "document",
    "project", "delete",  "add",        "remove",  "apply",   "default",  "show",     "with",    "for",    "from",
    "in",      "is",      "not",        "without", "variable"};

// Captions that stay as they are in both languages: texts the program gives in one language for
// both (the replace box's buttons, the editor's insert mode, the FTP windows' items), names that
// are data (languages, code pages) and code an item inserts.
const QSet<QString> kBoth = {
    "Insert",    "Overwrite", "Copy location", "switch: case: default",
    "OK",        "Cancel",    "Read Only",     "Download",
    "All Files", "FTP Panel", "Open file",     "Please wait",
    "Polski",    "English",   "ISO 8859-2",    "Windows-1250",
    "UTF-8",     "Mazovia",
};

enum class Language { Polish, English };

const QRegularExpression &wordPattern()
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
    return word;
}

bool looksPolish(const QString &text)
{
    for (const QChar c : text)
        if (kPolishLetters.contains(c))
            return true;
    for (const QRegularExpressionMatch &m : wordPattern().globalMatch(text))
        if (m.captured() != m.captured().toUpper() && kPolishWords.contains(m.captured().toLower()))
            return true;
    return false;
}

bool looksEnglish(const QString &text)
{
    for (const QRegularExpressionMatch &m : wordPattern().globalMatch(text))
        if (m.captured() != m.captured().toUpper() && kEnglishWords.contains(m.captured().toLower()))
            return true;
    return false;
}

struct Caption {
    QString where;  // window / component
    QString text;
};

QString named(const QObject *o)
{
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
}

void menuCaptions(const QString &window, QMenu *menu, QList<Caption> &out, QSet<QMenu *> &seen)
{
    if (!menu || seen.contains(menu))
        return;
    seen.insert(menu);
    out << Caption{window + u'/' + named(menu), menu->title()};
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        // An item that stands for a file (a plug-in script, a recent file) shows its name.
        const QString file = action->data().toString();
        if (file.isEmpty() || !file.contains(QString(action->text()).remove(u'&')))
            out << Caption{window + u'/' + named(action), action->text()};
        menuCaptions(window, action->menu(), out, seen);
    }
}

// Shown in window, or on a page of its tab widgets a click on the tab shows.
bool onScreen(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w; p && p != window; p = p->parentWidget())
        if (p->isHidden() && !qobject_cast<const QStackedWidget *>(p->parentWidget()))
            return false;
    return true;
}

// Every caption a user sees in window: its title, labels, buttons, group boxes, tabs, list
// boxes' current items, status bar panels, the items of its menus and toolbars.
QList<Caption> captions(QWidget *window)
{
    QList<Caption> out;
    const QString name = named(window);
    out << Caption{name, window->windowTitle()};
    QSet<QMenu *> seenMenus;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() != window || !onScreen(w, window))
            continue;
        const QString where = name + u'/' + named(w);
        if (auto *label = qobject_cast<QLabel *>(w)) {
            out << Caption{where, label->text()};
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            out << Caption{where, button->text()} << Caption{where + u'?', button->toolTip()};
        } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
            out << Caption{where, group->title()};
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            if (!combo->isEditable())
                out << Caption{where, combo->currentText()};
        } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                out << Caption{where + u'#' + QString::number(i), tabs->tabText(i)};
        } else if (auto *status = qobject_cast<platform::TStatusBar *>(w)) {
            for (int i = 0; i < status->panelCount(); ++i)
                out << Caption{where + u'#' + QString::number(i), status->panelText(i)};
        } else if (auto *bar = qobject_cast<QMenuBar *>(w)) {
            for (QAction *top : bar->actions())
                if (top->isVisible())
                    menuCaptions(name, top->menu(), out, seenMenus);
        }
    }
    // Toolbars show when the document's type asks for them, menus when they pop up: all of
    // them count.
    for (QToolBar *toolbar : window->findChildren<QToolBar *>()) {
        out << Caption{name + u'/' + named(toolbar), toolbar->windowTitle()};
        for (QAction *a : toolbar->actions()) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            out << Caption{name + u'/' + named(a), a->text()} << Caption{name + u'/' + named(a) + u'?', a->toolTip()};
            menuCaptions(name, a->menu(), out, seenMenus);
        }
    }
    for (QMenu *menu : window->findChildren<QMenu *>())
        menuCaptions(name, menu, out, seenMenus);
    return out;
}

// The captions that are in the other language.
QStringList foreign(const QList<Caption> &all, Language shown)
{
    QStringList out;
    for (const Caption &c : all) {
        QString text = QString(c.text).remove(u'&').trimmed();
        static const QRegularExpression tail(QStringLiteral("[.:!?…]+$"));
        text.remove(tail);
        // Code the item inserts (tags, statements, variables) is in no language, nor a path or a
        // MIME type a window shows.
        static const QRegularExpression code(QStringLiteral("[<>{}$();=\\[\\]]"));
        static const QRegularExpression data(QStringLiteral("^(/.*|[a-z]+/[a-z0-9.+-]+)$"));
        if (text.isEmpty() || kBoth.contains(text) || code.match(text).hasMatch() || data.match(text).hasMatch())
            continue;
        if (shown == Language::English ? looksPolish(text) : looksEnglish(text))
            out << c.where + QStringLiteral(" = \"") + text + u'"';
    }
    out.removeDuplicates();
    return out;
}

QAction *languageItem(TMGlowny &window, const QString &caption)
{
    for (QAction *item : window.jezyk().Jzyk1->actions())
        if (item->text().remove(u'&') == caption)
            return item;
    return nullptr;
}

}  // namespace

class TestOneLanguage : public QObject {
    Q_OBJECT
private slots:
    void theWordsTellTheLanguages_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("polish");
        QTest::addColumn<bool>("english");
        QTest::newRow("a Polish letter") << "Wyszukaj narzędzia" << true << false;
        QTest::newRow("Polish words") << "Nowy plik" << true << false;
        QTest::newRow("English words") << "Find the tools" << false << true;
        QTest::newRow("a keyword") << "SELECT FROM" << false << false;
        QTest::newRow("a name") << "HTML 4.01" << false << false;
        QTest::newRow("English menu item") << "Insert PHP variable..." << false << true;
        QTest::newRow("Polish menu item") << "Wstaw zmienną PHP..." << true << false;
    }
    void theWordsTellTheLanguages()
    {
        QFETCH(QString, text);
        QTEST(looksPolish(text), "polish");
        QTEST(looksEnglish(text), "english");
    }

    // The wizard of a first start speaks the system's language: Polish on a Polish system,
    // English elsewhere.
    void firstStartWizardInOneLanguage()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        const Language language = QLocale::system().language() == QLocale::Polish ? Language::Polish
                                                                                  : Language::English;
        QStringList faults;
        QVERIFY(vtest::showFirstStartWizard(
            [&](const vtest::WindowEntry &, QWidget *wizard) { faults = foreign(captions(wizard), language); }));
        for (const QString &fault : std::as_const(faults))
            qInfo("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(u'\n' + faults.join(u'\n')));
    }

    void everyCaptionInOneLanguage_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("English") << true;
        QTest::newRow("Polish, after English") << false;
    }

    // In Polish after a switch to English and back, as the texts a switch leaves behind show.
    void everyCaptionInOneLanguage()
    {
        QFETCH(bool, english);
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        // Wide enough for its whole menu bar, as a maximised window is.
        window.showNormal();
        window.resize(1800, 1000);
        QVERIFY(vtest::choose(languageItem(window, QStringLiteral("English"))));
        if (!english)
            QVERIFY(vtest::choose(window.jezyk().Polski1));
        const Language language = english ? Language::English : Language::Polish;
        QStringList faults = foreign(captions(&window), language);
        const QStringList unshown = vtest::showEveryWindow(
            shown, [&](const vtest::WindowEntry &, QWidget *w) { faults << foreign(captions(w), language); });
        QVERIFY2(unshown.isEmpty(), qPrintable(unshown.join(u' ')));
        // The main window once every window has been, with a page of each kind open.
        faults << foreign(captions(&window), language);
        faults.removeDuplicates();
        for (const QString &fault : std::as_const(faults))
            qInfo("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(u'\n' + faults.join(u'\n')));
    }
};

VORNIK_TEST_MAIN(TestOneLanguage)
#include "tst_one_language.moc"
