#include "support/every_window.h"

#include "shell/documents/tedytor.h"
#include "support/active_window.h"
#include "support/shown_main_window.h"
#include "support/user_choice.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QtTest>

namespace vtest {

namespace {

bool fail(const QString &why)
{
    QTest::qFail(qPrintable(why), __FILE__, __LINE__);
    return false;
}

QString className(const QWidget *widget)
{
    return QString::fromLatin1(widget->metaObject()->className()).section(QStringLiteral("::"), -1);
}

QSet<QWidget *> shownWindows()
{
    QSet<QWidget *> shown;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            shown.insert(widget);
    return shown;
}

// A window of the class that was not shown before.
QWidget *newWindow(const QString &name, const QSet<QWidget *> &before)
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && !before.contains(widget) && className(widget) == name)
            return widget;
    return nullptr;
}

QAction *item(ShownMainWindow &shown, const QString &name) { return shown.window().findChild<QAction *>(name); }

// An HTML document is the current one.
void htmlDocument(ShownMainWindow &shown)
{
    TMGlowny &window = shown.window();
    if (!window.AktualnyDokument())
        choose(window.OpcNowy);
    if (window.AktualnyDokument() && window.AktualnyDokument()->TypPliku != 1)
        choose(item(shown, QStringLiteral("THTM")));
}

void close(const WindowEntry &entry, QWidget *window)
{
    switch (entry.closing) {
    case Closing::Escape: {
        activate(window);
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        QTest::keyPress(target, Qt::Key_Escape);
        // The release goes where the keys go once the window has closed.
        if (QWidget *next = QApplication::focusWidget())
            QTest::keyRelease(next, Qt::Key_Escape);
        break;
    }
    case Closing::CloseBox:
        window->close();
        break;
    case Closing::Itself:
        break;
    }
}

WindowEntry modal(const char *window, const char *item, bool document = false)
{
    WindowEntry entry;
    entry.window = QLatin1String(window);
    entry.item = QLatin1String(item);
    entry.document = document;
    return entry;
}

WindowEntry modeless(const char *window, const char *item, bool document = false)
{
    WindowEntry entry = modal(window, item, document);
    entry.closing = Closing::CloseBox;
    return entry;
}

WindowEntry closesItself(const char *window, const char *item, bool document = false)
{
    WindowEntry entry = modal(window, item, document);
    entry.closing = Closing::Itself;
    return entry;
}

QList<WindowEntry> table()
{
    constexpr bool D = true;  // needs a document
    return {
        modal("TAbout", "Oprogramie1"),
        modal("TOknoTipsow", "Pokaoknoztipsami1"),
        modal("TMUstawienia", "Edytor1"),
        modal("TTextSearchDialog", "OpcZnajdz", D),
        modal("TTextReplaceDialog", "OpcZastap", D),
        modal("TPageSetupDlg", "Ustawieniastrony1", D),
        modal("TPodglad", "OpcPodgladWydruku", D),
        modal("TSzablony", "Zszablonu1"),
        modeless("TSchowek", "Zawartocschowkw1"),  // its editor keeps Esc
        modal("TPaleta", "MWst1054", D),
        modal("TMNowyProjekt", "PR1"),
        modeless("TOtwieranieFTP", "Action12"),
        modal("TActiveX", "MPol3000", D),
        modal("TFiltry", "MPol3001", D),
        modal("TDzwiek", "MPol3002", D),
        modal("TFPHPDolacz", "MPol3003", D),
        modal("TFPHPPliki", "MPol3004", D),
        modal("TMapaRysunku", "MPol3005", D),
        modal("TPoziomaLinia", "MPol3006", D),
        modal("TStyle", "MPol3008", D),
        modal("TWstawCzcionka", "MPol3009", D),
        modal("TSekcjaBODY", "MPol3010", D),
        modal("TSekcjaMETA", "MPol3011", D),
        modal("TSzybkiStart", "MPol3012"),
        modal("TSprawdzanie", "MPol3013", D),
        modal("TKonwerter", "MPol3014"),
        modal("TOdnosnik", "MPol3015", D),
        modal("TTabelaO", "MPol3016", D),
        modal("TFormatuj", "MPol3021", D),
        modal("TWstawRysunek", "MPol3022", D),
        modal("TKompresor", "MPol3025", D),
        modeless("TPrzegladarka", "MPol3026"),
        modal("TAdministruj", "MPol3027"),
        modal("TAnalizator", "MPol3028", D),
        closesItself("TSortowanieD", "MPol3029", D),  // once the lines are sorted
        modeless("TFunkcjePHP", "MPol3032"),
        modal("TKreatorKlas", "MPol3034", D),
        modal("TSkrypt", "MPol3040", D),
        modal("TUwagi", "MPol3041"),
        modal("TRamki", "MPol3042", D),
        modeless("TInterpreter", "Interpreter1"),
        modal("TFlash", "MPol3044", D),
        modeless("TOPomoc", "MNP1"),
    };
}

}  // namespace

const QList<WindowEntry> &everyWindow()
{
    static const QList<WindowEntry> entries = table();
    return entries;
}

const WindowEntry *windowEntry(const QString &window)
{
    for (const WindowEntry &entry : everyWindow())
        if (entry.window == window)
            return &entry;
    return nullptr;
}

bool showWindow(ShownMainWindow &shown, const WindowEntry &entry, const SeenWindow &seen)
{
    if (entry.document)
        htmlDocument(shown);
    if (entry.prepare)
        entry.prepare(shown);
    const QSet<QWidget *> before = shownWindows();
    QPointer<QWidget> found;
    bool done = false;
    QTimer catcher;
    catcher.setInterval(10);
    QElapsedTimer waited;
    waited.start();
    QString other;
    bool unclosed = false;
    QObject::connect(&catcher, &QTimer::timeout, &catcher, [&] {
        QWidget *window = newWindow(entry.window, before);
        if (!window) {
            // Another modal window would hold the walk in its loop for ever.
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && !before.contains(modal) && waited.elapsed() > 20000) {
                other = className(modal);
                modal->close();
            }
            return;
        }
        catcher.stop();
        found = window;
        if (!activate(window) && found)
            fail(entry.window + QStringLiteral(" did not become the active window"));
        if (found)
            seen(entry, window);
        if (found)
            close(entry, found);
        done = true;
        if (entry.closing == Closing::Itself
            || QTest::qWaitFor([&found] { return !found || !found->isVisible(); }, 5000))
            return;
        // Left open, it would hold the walk in its loop for ever.
        unclosed = true;
        if (auto *dialog = qobject_cast<QDialog *>(found.data()))
            dialog->done(QDialog::Rejected);
        else
            found->close();
    });
    catcher.start();
    if (!entry.item.isEmpty()) {
        QAction *action = item(shown, entry.item);
        if (!action)
            return fail(QStringLiteral("the main window has no item ") + entry.item);
        if (!choose(action))
            return false;
    } else if (entry.open) {
        entry.open(shown);
    }
    const bool opened = QTest::qWaitFor([&done] { return done; }, 20000);
    catcher.stop();
    const bool closed = QTest::qWaitFor([&found] { return !found || !found->isVisible(); }, 10000);
    // Whatever else it opened goes too, as a user closes it.
    for (QWidget *left : shownWindows() - before)
        left->close();
    if (!opened)
        return fail(entry.window + QStringLiteral(" did not show")
                    + (other.isEmpty() ? QString() : QStringLiteral(" (but ") + other + u')'));
    if (!closed || unclosed)
        return fail(entry.window + QStringLiteral(" did not close as the table says"));
    return true;
}

QStringList showEveryWindow(ShownMainWindow &shown, const SeenWindow &seen, const QStringList &only)
{
    QStringList faults;
    for (const WindowEntry &entry : everyWindow()) {
        if (!only.isEmpty() && !only.contains(entry.window))
            continue;
        if (!showWindow(shown, entry, seen))
            faults << entry.window;
    }
    return faults;
}

}  // namespace vtest
