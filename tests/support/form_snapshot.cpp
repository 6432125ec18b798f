/*
 * Turns a live window into text that can be compared line by line, and checks such text against a
 * stored file. formSnapshot groups the components by their nearest named ancestor, prints the
 * groups depth first with one wiersz line for each component, then follows the focus chain for the
 * closing line. wiersz puts name, class, role and caption first and lets cechy add the state that
 * differs by widget type. sameAsSnapshot works on finished text alone and needs no window.
 */
#include "support/form_snapshot.h"

#include "shell/language/component_roles.h"
#include "shell/language/language_loader.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>

namespace vtest {

namespace {

// False for an unnamed object too, so callers test for an empty name separately.
bool wlasnyQt(const QObject *o) { return o->objectName().startsWith(QLatin1String("qt_")); }

// The process's folder stands as "$CWD": a path in a field is the same from any folder.
QString cytat(const QString &t)
{
    QString s = t;
    // The folder is replaced before any escaping, since a path that itself holds a backslash or a
    // quote would no longer match afterwards.
    s.replace(QDir::currentPath(), QLatin1String("$CWD"));
    // Backslashes are doubled before the steps below add their own. A line break thus ends as \n,
    // while a typed backslash and n end as \\n, and the two stay distinct.
    s.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    s.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    s.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    s.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// A null validator fails both casts and gives an empty string. Other kinds show only their class
// name, so a change in their limits leaves the text as it was.
QString walidator(const QValidator *v)
{
    if (auto *r = qobject_cast<const QRegularExpressionValidator *>(v))
        return QStringLiteral(" valid=") + cytat(r->regularExpression().pattern());
    if (auto *i = qobject_cast<const QIntValidator *>(v))
        return QStringLiteral(" valid=%1..%2").arg(i->bottom()).arg(i->top());
    return v ? QStringLiteral(" valid=") + QLatin1String(v->metaObject()->className()) : QString();
}

QString edycja(const QLineEdit *e)
{
    QString s;
    // 32767 is QLineEdit's default, so only a limit set on purpose is printed.
    if (e->maxLength() != 32767)
        s += QStringLiteral(" max=%1").arg(e->maxLength());
    if (e->isReadOnly())
        s += QStringLiteral(" readonly");
    if (e->echoMode() != QLineEdit::Normal)
        s += QStringLiteral(" echo=%1").arg(int(e->echoMode()));
    if (!e->placeholderText().isEmpty())
        s += QStringLiteral(" placeholder=") + cytat(e->placeholderText());
    return s + walidator(e->validator());
}

// What the user meets of a component beyond its caption.
QString cechy(const QObject *o, const QStringList &bezPozycji)
{
    QString s;
    if (auto *w = qobject_cast<const QWidget *>(o)) {
        // Both attributes are needed: a child of a window not yet shown counts as hidden as well,
        // but only an explicit hide or show sets the first one.
        if (w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->testAttribute(Qt::WA_WState_Hidden))
            s += QStringLiteral(" hidden");
        // Qt passes this attribute down to child widgets, so disabling a panel marks the named
        // widgets in it too.
        if (w->testAttribute(Qt::WA_Disabled))
            s += QStringLiteral(" disabled");
        if (!w->toolTip().isEmpty())
            s += QStringLiteral(" tip=") + cytat(w->toolTip());
    }
    if (auto *b = qobject_cast<const QAbstractButton *>(o)) {
        // Check boxes and radio buttons are checkable by nature, so the word would say nothing
        // there.
        if (b->isCheckable() && !qobject_cast<const QCheckBox *>(o) && !qobject_cast<const QRadioButton *>(o))
            s += QStringLiteral(" checkable");
        if (b->isChecked())
            s += QStringLiteral(" checked");
    }
    if (auto *p = qobject_cast<const QPushButton *>(o)) {
        if (p->isFlat())
            s += QStringLiteral(" flat");
        // A push button whose autoDefault was never set reports true inside a QDialog, so moving
        // it to another kind of window can change this word.
        if (p->autoDefault())
            s += QStringLiteral(" autodefault");
        if (p->isDefault())
            s += QStringLiteral(" default");
    }
    if (auto *t = qobject_cast<const QToolButton *>(o); t && t->autoRaise())
        s += QStringLiteral(" autoraise");
    if (auto *l = qobject_cast<const QLabel *>(o)) {
        if (l->buddy())
            s += QStringLiteral(" buddy=") + l->buddy()->objectName();
        if (l->wordWrap())
            s += QStringLiteral(" wrap");
    }
    if (auto *e = qobject_cast<const QLineEdit *>(o))
        s += edycja(e);
    if (auto *c = qobject_cast<const QComboBox *>(o)) {
        // lineEdit() is null unless the box is editable, and edycja does not test its argument.
        if (c->isEditable())
            s += QStringLiteral(" editable insert=%1").arg(int(c->insertPolicy())) + edycja(c->lineEdit());
        // An empty list still prints items="", whereas a box named in bezPozycji prints no items
        // at all.
        if (!bezPozycji.contains(c->objectName())) {
            QStringList pozycje;
            for (int i = 0; i < c->count(); ++i)
                pozycje << c->itemText(i);
            s += QStringLiteral(" items=") + cytat(pozycje.join(QLatin1Char('|')));
        }
    }
    // QPlainTextEdit and QTextEdit do not derive from each other, so each needs its own cast.
    if (auto *m = qobject_cast<const QPlainTextEdit *>(o); m && m->isReadOnly())
        s += QStringLiteral(" readonly");
    if (auto *m = qobject_cast<const QTextEdit *>(o); m && m->isReadOnly())
        s += QStringLiteral(" readonly");
    if (auto *sp = qobject_cast<const QSpinBox *>(o))
        s += QStringLiteral(" range=%1..%2 value=%3").arg(sp->minimum()).arg(sp->maximum()).arg(sp->value());
    if (auto *g = qobject_cast<const QGroupBox *>(o); g && g->isCheckable())
        s += g->isChecked() ? QStringLiteral(" checkable checked") : QStringLiteral(" checkable");
    // An action is no QWidget, so the checks at the top pass it by and its hidden and disabled
    // states are read here.
    if (auto *a = qobject_cast<const QAction *>(o)) {
        if (a->isCheckable())
            s += a->isChecked() ? QStringLiteral(" checkable checked") : QStringLiteral(" checkable");
        if (!a->isEnabled())
            s += QStringLiteral(" disabled");
        // PortableText keeps the key names the same under any interface language.
        if (!a->shortcut().isEmpty())
            s += QStringLiteral(" key=") + a->shortcut().toString(QKeySequence::PortableText);
        if (!a->isVisible())
            s += QStringLiteral(" hidden");
    }
    if (auto *t = qobject_cast<const QTimer *>(o))
        s += QStringLiteral(" interval=%1").arg(t->interval());
    return s;
}

// A null role leaves out the caption as well: a timer t with interval 500 and no role gives "t
// QTimer interval=500".
QString wiersz(const QObject *o, const QStringList &bezPozycji)
{
    QString s = o->objectName() + QLatin1Char(' ') + QLatin1String(o->metaObject()->className());
    const QChar rola = shell::kodKlasy(o);
    if (!rola.isNull()) {
        s += QLatin1Char(' ') + rola;
        const QString podpis = shell::podpisSkladnika(o);
        if (!podpis.isEmpty())
            s += QLatin1Char(' ') + cytat(podpis);
    }
    return s + cechy(o, bezPozycji);
}

// The nearest named component above o inside the window, or the window itself.
const QObject *nazwanyRodzic(const QObject *o, const QWidget *okno)
{
    // The window is compared before names are looked at, so the climb stops there even if it has
    // no name.
    for (const QObject *p = o->parent(); p; p = p->parent())
        if (p == okno || (!p->objectName().isEmpty() && !wlasnyQt(p)))
            return p;
    return okno;
}

QString nazwaDlaFokusu(const QWidget *w, const QWidget *okno)
{
    // The search starts at w itself and stops below the window. With no usable name on the way the
    // result is a question mark and the class, such as ?QLineEdit.
    for (const QObject *p = w; p && p != okno; p = p->parent())
        if (!p->objectName().isEmpty() && !wlasnyQt(p))
            return p->objectName();
    return QStringLiteral("?") + QLatin1String(w->metaObject()->className());
}

}  // namespace

QString formSnapshot(QWidget *window, const QStringList &leaveOutItems)
{
    QHash<const QObject *, QList<const QObject *>> dzieci;
    for (const QObject *o : shell::skladnikiOkna(window)) {
        if (o->objectName().isEmpty() || wlasnyQt(o))
            continue;
        // Other named objects, such as layouts, get no line of their own.
        if (!qobject_cast<const QWidget *>(o) && !qobject_cast<const QAction *>(o) && !qobject_cast<const QTimer *>(o))
            continue;
        dzieci[nazwanyRodzic(o, window)].append(o);
    }
    QStringList linie;
    linie << QStringLiteral("window ") + wiersz(window, leaveOutItems) + QStringLiteral(" title=")
                 + cytat(window->windowTitle());
    // A std::function, because the lambda has to call itself by name.
    const std::function<void(const QObject *, int)> drzewo = [&](const QObject *rodzic, int glebokosc) {
        // A copy, so sorting leaves the hash alone; a component without children gets an empty
        // list, which ends the recursion.
        QList<const QObject *> lista = dzieci.value(rodzic);
        // Stable, so siblings with equal names keep the order skladnikiOkna gave them.
        std::stable_sort(lista.begin(), lista.end(),
                         [](const QObject *a, const QObject *b) { return a->objectName() < b->objectName(); });
        for (const QObject *o : lista) {
            linie << QString(glebokosc * 2, QLatin1Char(' ')) + wiersz(o, leaveOutItems);
            drzewo(o, glebokosc + 1);
        }
    };
    drzewo(window, 1);
    QStringList fokus;
    // The focus chain is a ring, so the walk ends when it comes back to the window.
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        // Widgets of other top-level windows and those reached only by a click are dropped; hidden
        // or disabled ones stay in.
        if (w->window() != window || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        // A combo box's edit line is a stop of the combo box.
        const QString nazwa = nazwaDlaFokusu(w, window);
        if (!fokus.contains(nazwa))
            fokus << nazwa;
    }
    linie << QStringLiteral("tab order: ") + fokus.join(QLatin1Char(' '));
    return linie.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool sameAsSnapshot(const QString &text, const QString &file, QString &difference)
{
    // An unset or non-numeric variable reads as 0, which leads to the comparison.
    if (qEnvironmentVariableIntValue("VORNIK_REWRITE_SNAPSHOTS") == 1) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text.toUtf8()) < 0) {
            difference = QStringLiteral("cannot write ") + file;
            return false;
        }
        return true;
    }
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        difference = QStringLiteral("no snapshot ") + file + QStringLiteral(" (VORNIK_REWRITE_SNAPSHOTS=1 writes it)");
        return false;
    }
    const QStringList stored = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    const QStringList now = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::max(stored.size(), now.size()); ++i) {
        const QString a = stored.value(i), b = now.value(i);
        if (a != b) {
            // Both lines go in through one arg call, so a %4 inside the stored line is not taken
            // for the place of the new one.
            difference = QStringLiteral("%1:%2:\n  stored: %3\n  now:    %4").arg(file).arg(i + 1).arg(a, b);
            return false;
        }
    }
    return true;
}

}  // namespace vtest
