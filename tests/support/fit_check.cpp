/*
 * Finds controls that are cut off or misplaced in a shown window and fails the running test with a
 * list of them. unfitControls goes through the visible descendants, checks where each lies and
 * passes it to the check for its kind. Those checks mostly ask the widget's own style how much
 * room it leaves, measure the text in the widget's font, and let compare write the fault.
 * fitsItsWindow turns the list into a test failure, and fitsOnEveryTab repeats it with other tabs
 * clicked. The sizes are those of the moment, so the window must already be shown.
 */
#include "support/fit_check.h"

#include "support/user_choice.h"

#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>

namespace vtest {

namespace {

constexpr int kShortField = 12;  // fields of at most this many characters must show them all

// Gives the class name and the nearest objectName, the widget's own or that of an ancestor below
// the window. An unnamed label in a named group is thus reported with the group's name, and the
// window itself by its class alone.
QString widgetName(const QWidget *w)
{
    QString path;
    for (const QWidget *p = w; p && !p->isWindow(); p = p->parentWidget()) {
        if (!p->objectName().isEmpty()) {
            path = p->objectName();
            break;
        }
    }
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!path.isEmpty())
        name += QStringLiteral(" \"%1\"").arg(path);
    return name;
}

// Works on a copy, since replace changes the string in place. Line breaks become spaces so that
// each fault stays on one line.
QString quoted(const QString &text) { return QStringLiteral("\"%1\"").arg(QString(text).replace(u'\n', u' ')); }

// A fault when need does not fit into room.
void compare(QStringList &faults, const QWidget *w, const QString &text, QSize need, QSize room)
{
    // Height is looked at only when the width fits, so a control gives one fault at most here: 90
    // by 16 in 80 by 12 reports just the width. An exact fit passes.
    if (need.width() > room.width())
        faults << QStringLiteral("%1 %2: %3 px wide in %4")
                      .arg(widgetName(w), quoted(text))
                      .arg(need.width())
                      .arg(room.width());
    else if (need.height() > room.height())
        faults << QStringLiteral("%1 %2: %3 px high in %4")
                      .arg(widgetName(w), quoted(text))
                      .arg(need.height())
                      .arg(room.height());
}

// Inside a scroll area's viewport a control may lie anywhere: the area scrolls to it.
bool scrolled(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        // An ancestor is a viewport only if its parent is a scroll area that names it as such.
        // Scroll bars and headers, which lie beside the viewport, do not count as scrolled.
        const auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget());
        if (area && area->viewport() == p)
            return true;
    }
    return false;
}

void checkPlace(QStringList &faults, const QWidget *w, const QWidget *window)
{
    // Children of a splitter are left out too, because the splitter sizes them itself, down to
    // nothing when one is collapsed.
    if (scrolled(w, window) || qobject_cast<const QSplitter *>(w->parentWidget()))
        return;
    const QRect inWindow(w->mapTo(window, QPoint(0, 0)), w->size());
    // The parent is tested only if the control lies within the window, so a misplaced control is
    // not reported twice. Its geometry is already in the parent's coordinates and needs no
    // mapping.
    if (!window->rect().contains(inWindow))
        faults << QStringLiteral("%1 lies outside its window: %2,%3 %4x%5 in %6x%7")
                      .arg(widgetName(w))
                      .arg(inWindow.x())
                      .arg(inWindow.y())
                      .arg(inWindow.width())
                      .arg(inWindow.height())
                      .arg(window->width())
                      .arg(window->height());
    else if (w->parentWidget() != window && !w->parentWidget()->rect().contains(w->geometry()))
        faults << QStringLiteral("%1 lies outside %2").arg(widgetName(w), widgetName(w->parentWidget()));
    // Qt gives the extension button of a menu bar or tool bar these names and shows it only when
    // items overflow, so a visible one is itself the fault. The bar is named in the message, not
    // the button.
    if (w->objectName() == QLatin1String("qt_menubar_ext_button")
        || w->objectName() == QLatin1String("qt_toolbar_ext_button"))
        faults << QStringLiteral("%1: its items do not fit, some only behind \"»\"").arg(widgetName(w->parentWidget()));
}

// The room a line edit gives its text (as QLineEdit paints it).
QRect textRoom(const QLineEdit *edit)
{
    QStyleOptionFrame panel;
    panel.initFrom(edit);
    // A line edit without a frame must count no frame width, or the room would come out too small.
    panel.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &panel, edit);
    // QLineEdit keeps 2 px free at the sides and 1 px above and below its text, beyond the margins
    // set on it.
    return contents.marginsRemoved(edit->textMargins()).adjusted(2, 1, -2, -1);
}

void checkLabel(QStringList &faults, const QLabel *l)
{
    // Labels that shorten or wrap their text may hold more than one line's width, so a plain
    // measurement would report them wrongly.
    if (l->inherits("platform::ElidedLabel") || l->text().isEmpty() || l->wordWrap())
        return;
    // Mirrors how QLabel decides in AutoText mode whether a text is drawn as rich text.
    const bool rich = l->textFormat() == Qt::RichText
                      || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    if (rich) {
        // Font metrics would count the tags as text, so the label's own size hint is compared with
        // its whole size.
        compare(faults, l, l->text(), l->sizeHint(), l->size());
        return;
    }
    const QFontMetrics fm(l->font());
    // A negative indent leaves the choice to QLabel: half the width of an x when it has a frame,
    // otherwise none.
    int indent = l->indent();
    if (indent < 0)
        indent = l->frameWidth() > 0 ? fm.horizontalAdvance(u'x') / 2 : 0;
    const int m = l->margin();
    QRect room = l->contentsRect().adjusted(m, m, -m, -m);
    // The indent is kept from the aligned edge, so it costs width unless the text is centred.
    if (!(l->alignment() & Qt::AlignHCenter))
        room.setWidth(room.width() - indent);
    // With a buddy the & marks a shortcut and takes no room, so &Nazwa is measured as Nazwa;
    // without one it is drawn and must be counted.
    const int flags = l->buddy() ? Qt::TextShowMnemonic : 0;
    compare(faults, l, l->text(), fm.size(flags, l->text()), room.size());
}

// A button's style option as it paints itself, and the room its caption and icon need.
QStyleOptionButton buttonOption(const QAbstractButton *b)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    return opt;
}

QSize captionNeed(const QAbstractButton *b)
{
    QSize need = QFontMetrics(b->font()).size(Qt::TextShowMnemonic, b->text());
    // The icon is counted with a gap of 4 px: a caption of 50 px with an icon of 16 px needs 70.
    // The icon's height is not considered.
    if (!b->icon().isNull())
        need.rwidth() += b->iconSize().width() + 4;
    return need;
}

void checkPushButton(QStringList &faults, const QPushButton *b)
{
    if (b->text().isEmpty())
        return;
    // The features set below affect the contents rectangle the style returns, so they have to
    // match the button's real state.
    QStyleOptionButton opt = buttonOption(b);
    if (b->isFlat())
        opt.features |= QStyleOptionButton::Flat;
    if (b->menu())
        opt.features |= QStyleOptionButton::HasMenu;
    if (b->autoDefault())
        opt.features |= QStyleOptionButton::AutoDefaultButton;
    if (b->isDefault())
        opt.features |= QStyleOptionButton::DefaultButton;
    const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    QSize need = captionNeed(b);
    // The menu arrow shares the contents with the caption, so its width is added to the need.
    if (b->menu())
        need.rwidth() += b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, b);
    compare(faults, b, b->text(), need, room.size());
}

void checkIndicatorButton(QStringList &faults, const QAbstractButton *b, QStyle::SubElement contents)
{
    if (b->text().isEmpty())
        return;
    const QStyleOptionButton opt = buttonOption(b);
    // The sub-element passed in selects the area beside the check mark or the radio dot, so the
    // indicator need not be subtracted.
    const QRect room = b->style()->subElementRect(contents, &opt, b);
    compare(faults, b, b->text(), captionNeed(b), room.size());
}

void checkToolButton(QStringList &faults, const QToolButton *b)
{
    // The caption matters only when it is drawn: an icon-only button with an icon hides it, while
    // one without an icon shows its text instead.
    const bool text = !b->text().isEmpty() && (b->toolButtonStyle() != Qt::ToolButtonIconOnly || b->icon().isNull());
    if (!text || b->arrowType() != Qt::NoArrow)
        return;
    QStyleOptionToolButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    opt.toolButtonStyle = b->toolButtonStyle();
    opt.subControls = QStyle::SC_ToolButton;
    // The menu part takes a strip of the button's width, and the style leaves it out of the main
    // part only if the option mentions it.
    if (b->popupMode() == QToolButton::MenuButtonPopup) {
        opt.subControls |= QStyle::SC_ToolButtonMenu;
        opt.features |= QStyleOptionToolButton::MenuButtonPopup;
    }
    const int fw = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, b);
    const QRect room =
        b->style()->subControlRect(QStyle::CC_ToolButton, &opt, QStyle::SC_ToolButton, b).adjusted(fw, fw, -fw, -fw);
    QSize need = QFontMetrics(b->font()).size(Qt::TextShowMnemonic, b->text());
    // An icon beside the caption widens the need; one above it raises the height instead. A 24 px
    // icon over a 15 px line needs 39 px.
    if (!b->icon().isNull() && b->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
        need.rwidth() += b->iconSize().width() + 4;
    if (!b->icon().isNull() && b->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
        need.rheight() += b->iconSize().height();
    compare(faults, b, b->text(), need, room.size());
}

void checkGroupBox(QStringList &faults, const QGroupBox *g)
{
    if (g->title().isEmpty())
        return;
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = g->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // The check box shifts the title along, so leaving it out would make a title that runs over
    // seem to fit.
    if (g->isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (g->isFlat())
        opt.features |= QStyleOptionFrame::Flat;
    const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    // The title's place is tested against the whole box, not by size alone, as its offset counts
    // too. QRect's right() is the last pixel inside, so a title ending at 119 reaches 120.
    if (!g->rect().contains(label))
        faults << QStringLiteral("%1 %2: its title reaches %3 in %4 px")
                      .arg(widgetName(g), quoted(g->title()))
                      .arg(label.right() + 1)
                      .arg(g->width());
}

void checkTabBar(QStringList &faults, const QTabBar *bar)
{
    const QFontMetrics fm(bar->font());
    // The style's padding around a caption, added once to the width of every tab measured below.
    const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    // A bar at a side edge draws its captions turned, along the tabs' height.
    const QTabBar::Shape shape = bar->shape();
    const bool upright = shape == QTabBar::RoundedWest || shape == QTabBar::RoundedEast
                         || shape == QTabBar::TriangularWest || shape == QTabBar::TriangularEast;
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        const QRect tab = bar->tabRect(i);
        // A tab that is partly outside gets this fault only; its caption is not measured.
        if (!bar->rect().contains(tab)) {
            faults << QStringLiteral("%1: the tab %2 lies outside the bar, behind its scroll arrows")
                          .arg(widgetName(bar), quoted(bar->tabText(i)));
            continue;
        }
        QSize need = fm.size(Qt::TextShowMnemonic, bar->tabText(i));
        need.rwidth() += space;
        if (!bar->tabIcon(i).isNull())
            need.rwidth() += bar->iconSize().width() + 4;
        // For a bar at the side the need is turned, not the tab: 60 by 14 becomes 14 by 60.
        compare(faults, bar, bar->tabText(i), upright ? need.transposed() : need, tab.size());
    }
}

void checkHeader(QStringList &faults, const QHeaderView *h)
{
    // Only column headings are checked, and a header without a model has no captions to ask for.
    if (h->orientation() != Qt::Horizontal || !h->model())
        return;
    const QFontMetrics fm(h->font());
    const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    for (int i = 0; i < h->count(); ++i) {
        // Sections that start beyond the right edge are passed over. One that starts inside is
        // judged by its full width, even where the edge cuts it.
        if (h->isSectionHidden(i) || h->sectionViewportPosition(i) >= h->width())
            continue;
        const QString text = h->model()->headerData(i, Qt::Horizontal).toString();
        if (text.isEmpty())
            continue;
        // The style's margin lies on both sides of the caption, hence twice.
        compare(faults, h, text, QSize(fm.horizontalAdvance(text) + 2 * margin, fm.height()),
                QSize(h->sectionSize(i), h->height()));
    }
}

void checkRows(QStringList &faults, const QTableView *view)
{
    if (!view->model())
        return;
    const int line = QFontMetrics(view->font()).height();
    const int rows = view->model()->rowCount(view->rootIndex());
    // The first row stands for all of them. An empty table is judged by the default height that
    // new rows would get.
    const int height = rows > 0 ? view->rowHeight(0) : view->verticalHeader()->defaultSectionSize();
    if (height < line)
        faults << QStringLiteral("%1: rows %2 px high for lines of %3").arg(widgetName(view)).arg(height).arg(line);
}

void checkLineEdit(QStringList &faults, const QLineEdit *edit)
{
    // The check looks for the widest text the field must show whole. It stays empty for a long
    // free-text field, and then nothing is compared.
    int length = edit->maxLength();
    QString widest;
    if (const auto *spin = qobject_cast<const QSpinBox *>(edit->parentWidget())) {
        // Both limits are tried, since the smaller number can be the wider text: from -100 to 99
        // it is -100. Prefix and suffix are part of what the field shows.
        for (const int v : {spin->minimum(), spin->maximum()}) {
            const QString t = spin->prefix() + spin->locale().toString(v) + spin->suffix();
            if (QFontMetrics(edit->font()).horizontalAdvance(t) > QFontMetrics(edit->font()).horizontalAdvance(widest))
                widest = t;
        }
    } else if (length <= kShortField) {
        // A short field is taken as filled with zeros up to its limit, so a maximum length of 4
        // asks for room for 0000. The default limit is far above kShortField and skips this.
        widest = QString(length, u'0');
    }
    const QFontMetrics metrics(edit->font());
    // In the other echo modes the text is not painted as typed, so its width says nothing.
    const QString shown = edit->echoMode() == QLineEdit::Normal ? edit->text() : QString();
    // A short text that is really there can be wider than the zeros, as letters often are, and
    // then sets the measure.
    if (!shown.isEmpty() && shown.size() <= kShortField
        && metrics.horizontalAdvance(shown) > metrics.horizontalAdvance(widest))
        widest = shown;
    if (widest.isEmpty())
        return;
    const QFontMetrics fm(edit->font());
    // One pixel more for the cursor behind the last digit.
    compare(faults, edit, widest, QSize(fm.horizontalAdvance(widest) + 1, fm.height()), textRoom(edit).size());
}

void checkComboBox(QStringList &faults, const QComboBox *combo)
{
    // An editable box shows its text in a line edit of its own, which unfitControls visits as a
    // separate control. Of a fixed box only the current entry is measured, not the rest of its
    // list.
    if (combo->isEditable() || combo->currentText().isEmpty())
        return;
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.editable = false;
    opt.frame = combo->hasFrame();
    opt.currentText = combo->currentText();
    opt.currentIcon = combo->itemIcon(combo->currentIndex());
    opt.iconSize = combo->iconSize();
    opt.subControls = QStyle::SC_All;
    // The edit field's rectangle already leaves out the drop-down arrow.
    const QRect room = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
    const QFontMetrics fm(combo->font());
    QSize need(fm.horizontalAdvance(combo->currentText()), fm.height());
    if (!opt.currentIcon.isNull())
        need.rwidth() += combo->iconSize().width() + 4;
    compare(faults, combo, combo->currentText(), need, room.size());
}

void checkCheckBox(QStringList &faults, const QCheckBox *c)
{
    checkIndicatorButton(faults, c, QStyle::SE_CheckBoxContents);
}

void checkRadioButton(QStringList &faults, const QRadioButton *r)
{
    checkIndicatorButton(faults, r, QStyle::SE_RadioButtonContents);
}

// Runs check when w is a T.
template <class T>
bool as(QStringList &faults, QWidget *w, void (*check)(QStringList &, const T *))
{
    const T *t = qobject_cast<const T *>(w);
    if (t)
        check(faults, t);
    // True means that w is a T or derived from it, whatever the check found; this is what stops
    // the chain in unfitControls at the first match.
    return t != nullptr;
}

}  // namespace

QStringList unfitControls(QWidget *window)
{
    // As the user sees it: the layouts a change asked for are done before the window is drawn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QStringList faults;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // findChildren also returns dialogs and popups owned by the window along with their
        // contents; the first test leaves these out, the others skip hidden controls such as those
        // on a tab not shown.
        if (w->window() != window || !w->isVisibleTo(window) || !w->isVisible())
            continue;
        checkPlace(faults, w, window);
        // The first kind w is decides its check.
        as<QLabel>(faults, w, checkLabel) || as<QPushButton>(faults, w, checkPushButton)
            || as<QCheckBox>(faults, w, checkCheckBox) || as<QRadioButton>(faults, w, checkRadioButton)
            || as<QToolButton>(faults, w, checkToolButton) || as<QGroupBox>(faults, w, checkGroupBox)
            || as<QTabBar>(faults, w, checkTabBar) || as<QHeaderView>(faults, w, checkHeader)
            || as<QTableView>(faults, w, checkRows) || as<QLineEdit>(faults, w, checkLineEdit)
            || as<QComboBox>(faults, w, checkComboBox);
    }
    // Unnamed controls of one class can yield identical lines; only the first is kept, and the
    // order stays.
    faults.removeDuplicates();
    return faults;
}

bool fitsItsWindow(QWidget *window, const QString &what)
{
    const QStringList faults = unfitControls(window);
    if (faults.isEmpty())
        return true;
    // A caller's text is used as the heading if given, otherwise the window's class name.
    const QString title = what.isEmpty() ? widgetName(window) : what;
    QTest::qFail(qPrintable(QStringLiteral("%1 at %2x%3:\n  %4")
                                .arg(title)
                                .arg(window->width())
                                .arg(window->height())
                                .arg(faults.join(QStringLiteral("\n  ")))),
                 __FILE__, __LINE__);
    return false;
}

bool fitsOnEveryTab(QWidget *window, const QString &what)
{
    // Covers the window as it stands, with the tabs that are current now, so the loop below may
    // skip them.
    if (!fitsItsWindow(window, what))
        return false;
    // Collected once, before any tab is clicked. Changing a page can delete widgets, hence the
    // QPointers.
    QList<QPointer<QTabBar>> bars;
    for (QTabBar *bar : window->findChildren<QTabBar *>())
        if (bar->window() == window && bar->isVisible())
            bars << bar;
    for (const QPointer<QTabBar> &bar : bars) {
        const int first = bar ? bar->currentIndex() : -1;
        for (int i = 0; bar && i < bar->count(); ++i) {
            // Compared with the tab current at this moment: a window on tab 0 skips it as already
            // checked, while one on tab 2 comes back to it after 0 and 1. Hidden and disabled tabs
            // cannot be clicked by a user.
            if (i == bar->currentIndex() || !bar->isTabVisible(i) || !bar->isTabEnabled(i))
                continue;
            if (!click(bar, bar->tabRect(i).center()))
                return false;
            if (!QTest::qWaitFor([&] { return !bar || bar->currentIndex() == i; }))
                return false;
            const QString page =
                QStringLiteral("%1, tab %2").arg(what.isEmpty() ? widgetName(window) : what, bar->tabText(i));
            if (!fitsItsWindow(window, page))
                return false;
        }
        // Returns to the tab found at the start, so the next bar is checked with the window in its
        // first state.
        if (bar && first >= 0 && bar->currentIndex() != first && !click(bar, bar->tabRect(first).center()))
            return false;
    }
    return true;
}

}  // namespace vtest
