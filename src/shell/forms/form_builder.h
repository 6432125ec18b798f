// One way to build a window. Every widget comes from a Formularz in one expression: under its
// object name (language files and tests find it by that name), inside the window or one of its
// groups, with what the dialogs share: buttons that never take Enter for themselves and are
// drawn flat on request, length limits, digits-only fields, Enter and Esc handed to the window's
// own key filter. A widget is made where the call stands, so the calls' order is the tab order.
// The layout helpers below place what was made in rows, label columns and two-column pages.
#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <concepts>
#include <initializer_list>
#include <type_traits>
#include <utility>

class QAction;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QKeySequence;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QMainWindow;
class QMenuBar;
class QObject;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace shell {

template <class W>
W *nazwany(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

template <class W>
W *nazwany(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

class Formularz {
public:
    // Widgets made inside rodzic; without one, the layout they go into gives them their parent.
    // plaskie: the buttons drawn flat ("Konf_PlaskieIkony").
    explicit Formularz(QWidget *rodzic = nullptr, bool plaskie = false);

    // The same options, the widgets made inside another parent (a group, a panel).
    Formularz w(QWidget *rodzic) const;
    // The key filter (the window's own) that takes Enter and Esc from the widgets of enterEsc.
    void klawisze(QObject *filtr) { m_klawisze = filtr; }
    // The lists made after this are at least that many characters wide and grow to their items.
    void szerokoscList(int znakow) { m_znakowListy = znakow; }
    // Hands the widget's Enter and Esc to the key filter; the widget is returned.
    template <class W>
    W *enterEsc(W *widget) const
    {
        filtruj(widget);
        return widget;
    }

    QWidget *rodzic() const { return m_rodzic; }
    bool plaskie() const { return m_plaskie; }

    // Any widget class, made as new W(a..., parent) and named.
    template <class W, class... A>
    W *nowy(const char *nazwa, A &&...a) const
    {
        return nazwany(new W(std::forward<A>(a)..., m_rodzic), nazwa);
    }
    // The same under a name made at run time (numbered items).
    template <class W, class N, class... A>
    requires std::same_as<std::remove_cvref_t<N>, QString> W *nowy(N &&nazwa, A &&...a) const
    {
        return nazwany(new W(std::forward<A>(a)..., m_rodzic), nazwa);
    }

    // A plain-text label; dla: the field its "&" letter gives the focus to.
    QLabel *etykieta(const char *nazwa, const QString &podpis, QWidget *dla = nullptr) const;
    QCheckBox *pole(const char *nazwa, const QString &podpis) const;
    QRadioButton *radio(const char *nazwa, const QString &podpis) const;
    // A line edit of at most dlugosc characters (0: Qt's own limit).
    QLineEdit *edycja(const char *nazwa, int dlugosc = 0) const;
    // A line edit that takes only digits (and editing keys), up to dlugosc of them.
    QLineEdit *cyfry(const char *nazwa, int dlugosc) const;
    // A list chosen from, never typed into.
    QComboBox *lista(const char *nazwa, const QStringList &pozycje = {}) const;
    // A box one types into, the items offered: typed text adds no item, the text starts empty,
    // at most dlugosc characters (0: no limit of its own).
    QComboBox *listaPisana(const char *nazwa, const QStringList &pozycje = {}, int dlugosc = 0) const;
    // A box of the numbers od to doo with the given text; cyfr > 0: only up to cyfr digits typed.
    QComboBox *listaLiczb(const char *nazwa, int od, int doo, const QString &tekst = {}, int cyfr = 0) const;
    // A push button that leaves Enter to the window, flat when the form's buttons are.
    QPushButton *przycisk(const char *nazwa, const QString &podpis) const;
    // A dialog's own button: Enter presses it while it has the focus, and the window's default
    // (domyslny) takes Enter anywhere else; flat when the form's buttons are.
    QPushButton *przyciskDialogu(const char *nazwa, const QString &podpis, bool domyslny = false) const;
    // The same as a speed button of the language files ('S').
    QPushButton *przyciskSzybki(const char *nazwa, const QString &podpis) const;
    // A tool button as a speed button: raised under the mouse only when the form's buttons are flat.
    QToolButton *narzedzie(const char *nazwa, const QString &podpis) const;
    // A tool bar's button that shows its caption only.
    QToolButton *przyciskPaska(const char *nazwa, const QString &podpis) const;
    // A titled group; kolumna: with a column layout of its own (doGrupy, wierszGrupy fill it),
    // otherwise the caller gives it a layout.
    QGroupBox *grupa(const char *nazwa, const QString &tytul, bool kolumna = true) const;
    // A page made inside the tab widget and added to it as its last tab.
    QWidget *zakladka(QTabWidget *karty, const char *nazwa, const QString &podpis) const;
    // A plain panel that holds a row or a group of widgets (unnamed when nazwa is empty).
    QWidget *panel(const char *nazwa = "") const;
    // A timer of the window that ticks every ms milliseconds once started.
    QTimer *zegar(const char *nazwa, int ms) const;

private:
    void filtruj(QWidget *widget) const;
    QComboBox *nowaLista(const char *nazwa) const;

    QWidget *m_rodzic;
    bool m_plaskie;
    QObject *m_klawisze = nullptr;
    int m_znakowListy = 0;
};

// A menu's item, named, at the menu's end.
QAction *pozycjaMenu(QMenu *menu, const char *nazwa, const QString &tekst);
QAction *pozycjaMenu(QMenu *menu, const QString &nazwa, const QString &tekst);
// A menu's or toolbar's action owned by owner, with its object name, caption and shortcut.
QAction *nazwanaAkcja(QObject *owner, const QString &name, const QString &caption);
QAction *nazwanaAkcja(QObject *owner, const QString &name, const QString &caption, const QKeySequence &shortcut);
// A named menu owned by owner and placed nowhere yet (a popup, or inserted by the caller).
QMenu *nazwaneMenu(QWidget *owner, const QString &name, const QString &title = {});
// A named tool bar at the top of the window.
QToolBar *pasekOkna(QMainWindow *okno, const char *nazwa, const QString &tytul);
// A named menu at the end of a menu bar.
QMenu *menuPaska(QMenuBar *pasek, const char *nazwa, const QString &tytul);
// A named submenu at the end of a menu.
QMenu *podmenu(QMenu *menu, const char *nazwa, const QString &tytul);

// The field takes only digits (and editing keys), up to dlugosc of them.
void tylkoCyfry(QLineEdit *pole, int dlugosc);
void tylkoCyfry(QComboBox *pole, int dlugosc);
// The field takes only text the regular expression matches whole.
void tylkoWzor(QLineEdit *pole, const QString &wzor);
// An editable box whose list holds the numbers od to doo, with the given text; typed text adds
// no item.
void liczbyWLiscie(QComboBox *pole, int od, int doo, const QString &tekst = {});

// Widgets side by side, then the stretch; margins none when the row fills a panel of its own.
QHBoxLayout *wiersz(std::initializer_list<QWidget *> widgets);
// A row inside a panel widget (its layout), without margins.
QHBoxLayout *wierszPanelu(QWidget *panel, std::initializer_list<QWidget *> widgets);
// Widgets into the column layout of a group from Formularz::grupa.
void doGrupy(QGroupBox *grupa, std::initializer_list<QWidget *> widgets);
// A row (without the stretch) added to the column layout of a group from Formularz::grupa.
QHBoxLayout *wierszGrupy(QGroupBox *grupa, std::initializer_list<QWidget *> widgets);
// Labels and their fields in two grid columns from the given row and column, wierszy pairs a
// column pair (the next pairs in the two columns to the right); the next free row is returned.
int paryEtykiet(QGridLayout *siatka, std::initializer_list<std::pair<QWidget *, QWidget *>> pary, int wierszy = 1 << 16,
                int odWiersza = 0, int odKolumny = 0);

// A tabbed page in two columns of rows, its stretches added when it goes.
class Kolumny {
public:
    Kolumny(QTabWidget *zakladki, const char *nazwa, const QString &podpis);
    ~Kolumny();
    Kolumny(const Kolumny &) = delete;
    Kolumny &operator=(const Kolumny &) = delete;

    template <class... W>
    void wiersz(W *...w)
    {
        dodaj(shell::wiersz({w...}));
    }
    void dodaj(QWidget *w);
    void dodaj(QBoxLayout *wiersz);
    // Check boxes one under another: object name and caption.
    void pola(std::initializer_list<std::pair<const char *, const char *>> pola);
    // The rows after this go into the right column.
    void prawa() { m_kolumna = 1; }
    QWidget *strona() const { return m_strona; }

private:
    QWidget *m_strona;
    QVBoxLayout *m_kolumny[2] = {};
    int m_kolumna = 0;
};

}  // namespace shell
