/*
 * Reads, sets, records and restores the texts of Qt components by a one-letter role. kodKlasy
 * finds the role from a button's marker or from the Qt class, and the role then selects the cast
 * and the accessor in podpis and ustawPodpis. Before a text is replaced, its present value goes
 * into a dynamic property of the component itself, where przywrocTekst finds it. A caller that
 * sets several texts needs zapamietajTekst on the components first, then ustawTekst.
 */
#include "shell/language/component_roles.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace shell {

namespace {

const char kZnacznikRoli[] = "KodKlasy";
// A valid property means the text was recorded, even when it is empty, so a missing record and an
// empty built-in text stay apart.
const char kWbudowanyPodpis[] = "vornikWbudowanyC";
const char kWbudowanaPodpowiedz[] = "vornikWbudowanyH";
const char kWbudowanyTytul[] = "vornikWbudowanyFC";

// The tab widget that shows a widget as one of its pages, or nullptr.
QTabWidget *zakladki(const QWidget *page)
{
    // QTabWidget keeps its pages in an inner QStackedWidget, so a page's grandparent is the tab
    // widget. indexOf turns away a child of the stack that is no page.
    const QWidget *stack = qobject_cast<const QStackedWidget *>(page->parentWidget());
    auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
    return tabs && tabs->indexOf(const_cast<QWidget *>(page)) >= 0 ? tabs : nullptr;
}

// The role must be the one kodKlasy gives for this object: it alone decides most of the casts,
// which do not check the class.
QString podpis(const QObject *o, QChar role)
{
    switch (role.toLatin1()) {
    case 'L':
        return static_cast<const QLabel *>(o)->text();
    case 'B':
    case 'O':
    case 'S':
    case 'T':
    case 'Y':
    case 'R':
        return static_cast<const QAbstractButton *>(o)->text();
    case 'E':
        return static_cast<const QLineEdit *>(o)->text();
    case 'M':
        if (auto *plain = qobject_cast<const QPlainTextEdit *>(o))
            return plain->toPlainText();
        return static_cast<const QTextEdit *>(o)->toPlainText();
    case 'I':
        if (auto *menu = qobject_cast<const QMenu *>(o))
            return menu->title();
        return static_cast<const QAction *>(o)->text();
    case 'X': {
        auto *page = static_cast<const QWidget *>(o);
        // rolaKlasy gives X just when zakladki finds the tab widget, so tabs is not null for such
        // a page.
        QTabWidget *tabs = zakladki(page);
        return tabs->tabText(tabs->indexOf(const_cast<QWidget *>(page)));
    }
    case 'Z':
        return static_cast<const QComboBox *>(o)->currentText();
    case 'V':
        return static_cast<const QGroupBox *>(o)->title();
    case 'P':
        return static_cast<const QWidget *>(o)->windowTitle();
    }
    return QString();
}

void ustawPodpis(QObject *o, QChar role, const QString &text)
{
    switch (role.toLatin1()) {
    case 'L': {
        auto *label = static_cast<QLabel *>(o);
        // Left on automatic format, a label could read a translation that holds angle-bracket tags
        // as markup.
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        break;
    }
    case 'B':
    case 'O':
    case 'S':
    case 'T':
    case 'Y':
    case 'R':
        static_cast<QAbstractButton *>(o)->setText(text);
        break;
    case 'E':
        static_cast<QLineEdit *>(o)->setText(text);
        break;
    case 'M':
        if (auto *plain = qobject_cast<QPlainTextEdit *>(o))
            plain->setPlainText(text);
        else
            static_cast<QTextEdit *>(o)->setPlainText(text);
        break;
    case 'I':
        if (auto *menu = qobject_cast<QMenu *>(o))
            menu->setTitle(text);
        else
            static_cast<QAction *>(o)->setText(text);
        break;
    case 'X': {
        auto *page = static_cast<QWidget *>(o);
        QTabWidget *tabs = zakladki(page);
        tabs->setTabText(tabs->indexOf(page), text);
        break;
    }
    case 'Z':
        static_cast<QComboBox *>(o)->setCurrentText(text);
        break;
    case 'V':
        static_cast<QGroupBox *>(o)->setTitle(text);
        break;
    case 'P':
        static_cast<QWidget *>(o)->setWindowTitle(text);
        break;
    }
}

// Y, R, X, Z, V and P are not in the list, so a code such as YH or PH is refused by ustawTekst.
bool maPodpowiedz(QChar role) { return QStringLiteral("LBOSTEMI").contains(role); }

QString podpowiedz(const QObject *o)
{
    // A menu's hint belongs to the action that shows it in its parent menu or bar, so it is read
    // there and not from the popup.
    if (auto *menu = qobject_cast<const QMenu *>(o))
        return menu->menuAction()->toolTip();
    if (auto *action = qobject_cast<const QAction *>(o))
        return action->toolTip();
    return static_cast<const QWidget *>(o)->toolTip();
}

void ustawPodpowiedz(QObject *o, const QString &text)
{
    if (auto *menu = qobject_cast<QMenu *>(o))
        menu->menuAction()->setToolTip(text);
    else if (auto *action = qobject_cast<QAction *>(o))
        action->setToolTip(text);
    else
        static_cast<QWidget *>(o)->setToolTip(text);
}

// The role a plain Qt widget has without a marker.
QChar rolaKlasy(const QObject *o)
{
    if (qobject_cast<const QAction *>(o) || qobject_cast<const QMenu *>(o))
        return QLatin1Char('I');
    auto *widget = qobject_cast<const QWidget *>(o);
    if (!widget)
        return QChar();
    // Comes before the widget class tests: a QGroupBox used as a tab page is X, so its entry sets
    // the tab's text and not the box title.
    if (zakladki(widget))
        return QLatin1Char('X');
    if (qobject_cast<const QLabel *>(o))
        return QLatin1Char('L');
    if (qobject_cast<const QCheckBox *>(o))
        return QLatin1Char('Y');
    if (qobject_cast<const QRadioButton *>(o))
        return QLatin1Char('R');
    if (qobject_cast<const QPushButton *>(o))
        return QLatin1Char('B');
    if (qobject_cast<const QToolButton *>(o))
        return QLatin1Char('T');
    if (qobject_cast<const QLineEdit *>(o))
        return QLatin1Char('E');
    if (qobject_cast<const QPlainTextEdit *>(o) || qobject_cast<const QTextEdit *>(o))
        return QLatin1Char('M');
    if (qobject_cast<const QComboBox *>(o))
        return QLatin1Char('Z');
    if (qobject_cast<const QGroupBox *>(o))
        return QLatin1Char('V');
    if (qobject_cast<const QToolBar *>(o))
        return QLatin1Char('P');
    return QChar();
}

// The first value stays: after a switch from one translation to another the property still holds
// the built-in text, not the first translation.
void zapamietaj(QObject *o, const char *property, const QString &text)
{
    if (!o->property(property).isValid())
        o->setProperty(property, text);
}

}  // namespace

// The code must be one of the button letters B, O, S, T, Y or R, since podpis and ustawPodpis
// choose their cast by it.
void ustawKodKlasy(QObject *component, char code) { component->setProperty(kZnacznikRoli, QString(QLatin1Char(code))); }

// The marker goes before the class: a QPushButton marked O takes OC entries and refuses BC. An
// empty marker, or a marker on something that is no button, gives a null role.
QChar kodKlasy(const QObject *component)
{
    const QVariant marker = component->property(kZnacznikRoli);
    if (!marker.isValid())
        return rolaKlasy(component);
    // A marker names a role among the buttons only.
    const QString role = marker.toString();
    return qobject_cast<const QAbstractButton *>(component) && !role.isEmpty() ? role[0] : QChar();
}

QString podpisSkladnika(const QObject *component)
{
    const QChar role = kodKlasy(component);
    return role.isNull() ? QString() : podpis(component, role);
}

// Text that Qt could take for markup is escaped into rich text that displays its own characters;
// WhiteSpacePre keeps its spaces and line breaks. Other text is passed on unchanged.
QString podpowiedzZwykla(const QString &text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpacePre) : text;
}

void zapamietajTekst(QObject *component)
{
    const QChar role = kodKlasy(component);
    if (role.isNull())
        return;
    // Both texts are read before either changes. An action without a tooltip of its own reports
    // one made from its text, so a hint recorded after the caption was set would hold the
    // translated caption.
    zapamietaj(component, kWbudowanyPodpis, podpis(component, role));
    if (maPodpowiedz(role))
        zapamietaj(component, kWbudowanaPodpowiedz, podpowiedz(component));
}

// On a QLabel, LC sets the text and LH the tooltip, while BC is refused because the role is L. The
// size check comes first so that both letters can be indexed.
bool ustawTekst(QObject *component, const QString &code, const QString &text)
{
    if (code.size() != 2)
        return false;
    const QChar role = kodKlasy(component);
    if (role.isNull() || role != code[0])
        return false;
    if (code[1] == QLatin1Char('C')) {
        zapamietaj(component, kWbudowanyPodpis, podpis(component, role));
        ustawPodpis(component, role, text);
        return true;
    }
    if (code[1] == QLatin1Char('H') && maPodpowiedz(role)) {
        zapamietaj(component, kWbudowanaPodpowiedz, podpowiedz(component));
        ustawPodpowiedz(component, podpowiedzZwykla(text));
        return true;
    }
    return false;
}

// Needs no role, so a plain dialog, for which kodKlasy gives null, can still be captioned. A null
// or non-widget object is left alone.
void ustawPodpisOkna(QObject *window, const QString &text)
{
    auto *widget = qobject_cast<QWidget *>(window);
    if (!widget)
        return;
    zapamietaj(widget, kWbudowanyTytul, widget->windowTitle());
    widget->setWindowTitle(text);
}

void przywrocTekst(QObject *component)
{
    // The title is put back before the role check, where a window without a role would leave. The
    // cast holds because ustawPodpisOkna records this property on widgets only.
    const QVariant title = component->property(kWbudowanyTytul);
    if (title.isValid())
        static_cast<QWidget *>(component)->setWindowTitle(title.toString());
    const QChar role = kodKlasy(component);
    if (role.isNull())
        return;
    // The records stay after the restore, so a later translation does not record again and a later
    // restore gives the same text.
    const QVariant caption = component->property(kWbudowanyPodpis);
    if (caption.isValid())
        ustawPodpis(component, role, caption.toString());
    const QVariant hint = component->property(kWbudowanaPodpowiedz);
    if (hint.isValid())
        ustawPodpowiedz(component, hint.toString());
}

}  // namespace shell
