/*
 * Carries window settings between a WindowState and the registry, and works out where the window
 * opens. Two tables pair each value name with a member pointer, one for the start and one for the
 * close, and the read and write loops simply walk them. The count from readStartState tells
 * whether everything was read, which startPlace wants to know as allRead. startPlace then picks
 * size and position and leaves the final fitting to placeOnScreens, with areas in the order
 * availableScreenAreas gives.
 */
#include "shell/main_window/window_state.h"

#include "platform/registry/registry.h"

#include <QGuiApplication>
#include <QScreen>

namespace shell {

namespace {

// Exactly one of the three member pointers is set, and it decides the stored type. The code tests
// text, then integer, and takes what is left for a flag, so an entry with none set would go
// through a null member pointer.
struct Value {
    const char *name;
    int WindowState::*integer = nullptr;
    bool WindowState::*flag = nullptr;
    QString WindowState::*text = nullptr;
};

Value integer(const char *name, int WindowState::*field) { return {name, field, nullptr, nullptr}; }
Value flag(const char *name, bool WindowState::*field) { return {name, nullptr, field, nullptr}; }
Value text(const char *name, QString WindowState::*field) { return {name, nullptr, nullptr, field}; }

// Reading stops at the first failure, so the order decides what survives: if "_Width" cannot be
// read, the three values before it are in place and the rest keep their defaults. Change
// kStartValueCount together with the table; one entry too few still compiles and leaves an empty
// entry at the end.
const Value kStartValues[kStartValueCount] = {
    text("Muzyka", &WindowState::Muzyka),
    integer("_Left", &WindowState::Left),
    integer("_Top", &WindowState::Top),
    integer("_Width", &WindowState::Width),
    integer("_Height", &WindowState::Height),
    integer("_PageControl2", &WindowState::PageControl2),
    integer("Uruchomien", &WindowState::Uruchomien),
    integer("AnalizaOn", &WindowState::AnalizaOn),
    flag("_State", &WindowState::State),
    flag("Konf_NaSrodku", &WindowState::NaSrodku),
    flag("PrawyPasek", &WindowState::PrawyPasek),
    flag("KonfSzczegoly", &WindowState::KonfSzczegoly),
    integer("_PodgladDyn", &WindowState::PodgladDyn),
    integer("Suwak", &WindowState::Suwak),
    integer("Suwak2", &WindowState::Suwak2),
};

// A value found in both tables needs the same name and kind in each, or the next start fails to
// read it. "Konf_NaSrodku" is in the start table alone, so closing leaves its stored value
// untouched.
const Value kCloseValues[] = {
    flag("_State", &WindowState::State),
    integer("AnalizaOn", &WindowState::AnalizaOn),
    integer("_Left", &WindowState::Left),
    integer("_Top", &WindowState::Top),
    integer("_Width", &WindowState::Width),
    integer("_Height", &WindowState::Height),
    text("Muzyka", &WindowState::Muzyka),
    flag("Konf_Wyrownanie", &WindowState::Wyrownanie),
    text("_Path", &WindowState::Path),
    text("_PathOkno", &WindowState::PathOkno),
    flag("KonfSzczegoly", &WindowState::KonfSzczegoly),
    integer("_PodgladDyn", &WindowState::PodgladDyn),
    integer("_PageControl2", &WindowState::PageControl2),
    text("Data", &WindowState::Data),
    integer("Suwak", &WindowState::Suwak),
    integer("Suwak2", &WindowState::Suwak2),
    flag("XHTMLEnabled", &WindowState::XHTMLEnabled),
    flag("PrawyPasek", &WindowState::PrawyPasek),
    integer("Uruchomien", &WindowState::Uruchomien),
};

bool readOne(const platform::Registry &registry, const Value &value, WindowState &state)
{
    const QString name = QString::fromLatin1(value.name);
    if (value.text) {
        QString read;
        const platform::RegRead result = registry.tryReadString(name, read);
        if (result == platform::RegRead::WrongType)
            return false;
        state.*value.text = read;  // missing reads as empty
        return true;
    }
    // Flags are read as integers, and any value but 0 counts as true. Unlike a text, a missing
    // number is a failure, and the field then keeps its value.
    qint32 read = 0;
    if (registry.tryReadInteger(name, read) != platform::RegRead::Ok)
        return false;
    if (value.integer)
        state.*value.integer = read;
    else
        state.*value.flag = read != 0;
    return true;
}

}  // namespace

// The result is also the table index of the value that failed: 8 means that "_State" could not be
// read.
int readStartState(const platform::Registry &registry, WindowState &state)
{
    int count = 0;
    for (const Value &value : kStartValues) {
        if (!readOne(registry, value, state))
            break;
        ++count;
    }
    return count;
}

void writeCloseState(platform::Registry &registry, const WindowState &state)
{
    registry.beginBatch();
    for (const Value &value : kCloseValues) {
        const QString name = QString::fromLatin1(value.name);
        if (value.text)
            registry.writeString(name, state.*value.text);
        else if (value.integer)
            registry.writeInteger(name, state.*value.integer);
        else
            registry.writeBool(name, state.*value.flag);
    }
    registry.commitBatch();
}

QRect placeOnScreens(const QRect &stored, const QList<QRect> &available)
{
    if (available.isEmpty())
        return stored;
    // Enough of the title bar to take hold of.
    constexpr int kGrip = 40;
    // Tests the top 40 pixels of the window, not its whole area. At least 40 pixels of their width
    // must lie on one screen, and the top edge must too: a window at top -10 on an area starting
    // at 0 is cut to top 0, which differs, so it is moved.
    const QRect title(stored.left(), stored.top(), stored.width(), kGrip);
    for (const QRect &area : available) {
        const QRect shown = title.intersected(area);
        if (shown.width() >= kGrip && shown.top() == stored.top())
            return stored;
    }
    const QRect &area = available.first();
    // Width and height are limited separately. On a 1920x1040 area at the origin, a lost 2500x900
    // window becomes 1920x900 at (0, 70), and an 800x600 one goes to (560, 220).
    const QSize size = stored.size().boundedTo(area.size());
    return QRect(
        QPoint(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2),
        size);
}

StartPlace startPlace(const WindowState &state, bool allRead, QSize fallback, int smallest,
                      const QList<QRect> &available)
{
    // Without a full read and a positive size, none of the stored geometry is used: the window is
    // maximised, and the fallback is widened where needed. A fallback of 800x600 with smallest 950
    // gives 950x600.
    const bool sized = allRead && state.Width > 0 && state.Height > 0;
    StartPlace place;
    place.maximised = sized ? state.State : true;
    QSize size = sized ? QSize(state.Width, state.Height) : fallback;
    if (!sized)
        size.setWidth(qMax(size.width(), smallest));
    // placeOnScreens centres a window that lies off every screen; the setting centres the
    // window at its stored size.
    const QPoint at = sized && !state.NaSrodku ? QPoint(state.Left, state.Top) : QPoint(-100000, -100000);
    place.normal = placeOnScreens(QRect(at, size), available);
    return place;
}

QList<QRect> availableScreenAreas()
{
    QList<QRect> areas;
    // primaryScreen() is null when there is no screen; the list then stays empty and
    // placeOnScreens returns its input unchanged. The loop skips the primary screen so that it
    // isn't listed twice.
    if (QScreen *primary = QGuiApplication::primaryScreen())
        areas << primary->availableGeometry();
    for (QScreen *screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            areas << screen->availableGeometry();
    return areas;
}

}  // namespace shell
