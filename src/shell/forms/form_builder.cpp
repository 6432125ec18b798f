/*
 * Makes Qt widgets that already carry their object name, parent and shared look, and places them
 * in rows, grids and tabbed pages. The Formularz factories end in nowy and read the options held
 * in the object, so an option set later changes only what is made after it. Combo boxes start in
 * nowaLista, and the ones limited in length are then widened by measuring what the current style
 * draws around the text. The free functions name menus and actions or restrict typing. Kolumny
 * fills a two-column page and finishes it in its destructor.
 */
#include "shell/forms/form_builder.h"

#include "shell/language/component_roles.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

namespace shell {

namespace {

// The blank QLineEdit keeps on each side of its text (Qt's own, no style metric gives it).
constexpr int kMarginesLiniiEdycji = 2;

// An editable combo box at least as wide as its field needs for znakow digits: the digits, the
// line edit's margins and cursor, and the frame and arrow the style draws around the field.
void miejsceNaCyfry(QComboBox *c, int znakow)
{
    // Only an editable box has a line edit, so callers must make the box editable first; otherwise
    // nothing is measured.
    if (znakow <= 0 || !c->lineEdit())
        return;
    QStyle *styl = c->style();
    QStyleOptionComboBox opcje;
    opcje.initFrom(c);
    opcje.editable = true;
    opcje.frame = c->hasFrame();
    // The width of 1000 is only a trial size: what the style keeps for frame and arrow is 1000
    // minus the edit field it reports. A field of 970 would give wokol = 30, which is then added
    // to the real text width.
    opcje.rect = QRect(0, 0, 1000, c->sizeHint().height());
    const QRect pole = styl->subControlRect(QStyle::CC_ComboBox, &opcje, QStyle::SC_ComboBoxEditField, c);
    const int wokol = opcje.rect.width() - pole.width();
    const int kursor = styl->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, c->lineEdit());
    const QFontMetrics fm(c->lineEdit()->font());
    const int tekst = fm.horizontalAdvance(QString(znakow, u'0')) + std::max(1, kursor);
    const QMargins marginesy = c->lineEdit()->textMargins();
    const int potrzeba = wokol + tekst + 2 * kMarginesLiniiEdycji + marginesy.left() + marginesy.right();
    // Only ever raises the minimum, so a larger one set earlier stays.
    c->setMinimumWidth(std::max(c->minimumWidth(), potrzeba));
}

}  // namespace

Formularz::Formularz(QWidget *rodzic, bool plaskie) : m_rodzic(rodzic), m_plaskie(plaskie) {}

Formularz Formularz::w(QWidget *rodzic) const
{
    // The copy takes the flat flag, key filter and list width as they are now; options set later
    // on either object do not reach the other.
    Formularz f = *this;
    f.m_rodzic = rodzic;
    return f;
}

QComboBox *Formularz::nowaLista(const char *nazwa) const
{
    auto *c = nowy<QComboBox>(nazwa);
    // With no width asked for, Qt's own size policy stays in force.
    if (m_znakowListy > 0) {
        c->setMinimumContentsLength(m_znakowListy);
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
    return c;
}

void Formularz::filtruj(QWidget *widget) const
{
    // Without a filter this does nothing, so klawisze() has to be called before enterEsc().
    if (m_klawisze)
        widget->installEventFilter(m_klawisze);
}

QLabel *Formularz::etykieta(const char *nazwa, const QString &podpis, QWidget *dla) const
{
    auto *l = nowy<QLabel>(nazwa, podpis);
    // Qt would otherwise guess the format and could render a caption that looks like markup as
    // rich text.
    l->setTextFormat(Qt::PlainText);
    if (dla)
        l->setBuddy(dla);
    return l;
}

QCheckBox *Formularz::pole(const char *nazwa, const QString &podpis) const { return nowy<QCheckBox>(nazwa, podpis); }

QRadioButton *Formularz::radio(const char *nazwa, const QString &podpis) const
{
    return nowy<QRadioButton>(nazwa, podpis);
}

QLineEdit *Formularz::edycja(const char *nazwa, int dlugosc) const
{
    auto *e = nowy<QLineEdit>(nazwa);
    if (dlugosc > 0)
        e->setMaxLength(dlugosc);
    return e;
}

QLineEdit *Formularz::cyfry(const char *nazwa, int dlugosc) const
{
    auto *e = nowy<QLineEdit>(nazwa);
    tylkoCyfry(e, dlugosc);
    return e;
}

QComboBox *Formularz::lista(const char *nazwa, const QStringList &pozycje) const
{
    QComboBox *c = nowaLista(nazwa);
    c->addItems(pozycje);
    return c;
}

QComboBox *Formularz::listaPisana(const char *nazwa, const QStringList &pozycje, int dlugosc) const
{
    QComboBox *c = nowaLista(nazwa);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(pozycje);
    // Adding items to an empty box selects the first one and shows its text, so the text is
    // cleared after the items are in.
    c->setEditText({});
    if (dlugosc > 0) {
        c->lineEdit()->setMaxLength(dlugosc);
        miejsceNaCyfry(c, dlugosc);
    }
    return c;
}

QComboBox *Formularz::listaLiczb(const char *nazwa, int od, int doo, const QString &tekst, int cyfr) const
{
    QComboBox *c = nowaLista(nazwa);
    liczbyWLiscie(c, od, doo, tekst);
    // Comes after the text is set: the length limit also cuts text already there, so "100" with
    // cyfr = 2 becomes "10".
    if (cyfr > 0)
        tylkoCyfry(c, cyfr);
    return c;
}

QPushButton *Formularz::przycisk(const char *nazwa, const QString &podpis) const
{
    auto *b = nowy<QPushButton>(nazwa, podpis);
    b->setFlat(m_plaskie);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one of them.
    b->setAutoDefault(false);
    return b;
}

QPushButton *Formularz::przyciskDialogu(const char *nazwa, const QString &podpis, bool domyslny) const
{
    auto *b = nowy<QPushButton>(nazwa, podpis);
    b->setFlat(m_plaskie);
    b->setAutoDefault(true);
    b->setDefault(domyslny);
    return b;
}

QPushButton *Formularz::przyciskSzybki(const char *nazwa, const QString &podpis) const
{
    QPushButton *b = przycisk(nazwa, podpis);
    ustawKodKlasy(b, 'S');
    return b;
}

QToolButton *Formularz::narzedzie(const char *nazwa, const QString &podpis) const
{
    auto *b = nowy<QToolButton>(nazwa);
    b->setText(podpis);
    b->setAutoRaise(m_plaskie);
    ustawKodKlasy(b, 'S');
    return b;
}

QToolButton *Formularz::przyciskPaska(const char *nazwa, const QString &podpis) const
{
    auto *b = nowy<QToolButton>(nazwa);
    b->setText(podpis);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

QGroupBox *Formularz::grupa(const char *nazwa, const QString &tytul, bool kolumna) const
{
    auto *g = nowy<QGroupBox>(nazwa, tytul);
    // The constructor installs the layout on the group. With kolumna false the group has no
    // layout, and doGrupy would dereference null until the caller sets one.
    if (kolumna)
        new QVBoxLayout(g);
    return g;
}

QWidget *Formularz::zakladka(QTabWidget *karty, const char *nazwa, const QString &podpis) const
{
    QWidget *strona = w(karty).panel(nazwa);
    karty->addTab(strona, podpis);
    return strona;
}

QWidget *Formularz::panel(const char *nazwa) const { return nowy<QWidget>(nazwa); }

QTimer *Formularz::zegar(const char *nazwa, int ms) const
{
    auto *t = nowy<QTimer>(nazwa);
    t->setInterval(ms);
    return t;
}

QAction *pozycjaMenu(QMenu *menu, const char *nazwa, const QString &tekst)
{
    return nazwany(menu->addAction(tekst), nazwa);
}

QAction *nazwanaAkcja(QObject *owner, const QString &name, const QString &caption)
{
    return nazwany(new QAction(caption, owner), name);
}

QAction *nazwanaAkcja(QObject *owner, const QString &name, const QString &caption, const QKeySequence &shortcut)
{
    QAction *action = nazwanaAkcja(owner, name, caption);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

QMenu *nazwaneMenu(QWidget *owner, const QString &name, const QString &title)
{
    return nazwany(new QMenu(title, owner), name);
}

QToolBar *pasekOkna(QMainWindow *okno, const char *nazwa, const QString &tytul)
{
    return nazwany(okno->addToolBar(tytul), nazwa);
}

QMenu *menuPaska(QMenuBar *pasek, const char *nazwa, const QString &tytul)
{
    return nazwany(pasek->addMenu(tytul), nazwa);
}

QMenu *podmenu(QMenu *menu, const char *nazwa, const QString &tytul) { return nazwany(menu->addMenu(tytul), nazwa); }

void tylkoCyfry(QLineEdit *pole, int dlugosc)
{
    pole->setMaxLength(dlugosc);
    // For dlugosc = 4 the pattern is "[0-9]{0,4}", so an empty field is valid too. The validator
    // checks typing and pasting but not setText; it belongs to the field and is deleted with it.
    pole->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(dlugosc)), pole));
}

void tylkoCyfry(QComboBox *pole, int dlugosc)
{
    // The line edit exists only once the box is editable, and the two calls below both need it.
    pole->setEditable(true);
    tylkoCyfry(pole->lineEdit(), dlugosc);
    miejsceNaCyfry(pole, dlugosc);
}

void tylkoWzor(QLineEdit *pole, const QString &wzor)
{
    // While typing, the validator also lets through text that could still grow into a match, so
    // the field can hold an unfinished value.
    pole->setValidator(new QRegularExpressionValidator(QRegularExpression(wzor), pole));
}

void liczbyWLiscie(QComboBox *pole, int od, int doo, const QString &tekst)
{
    pole->setEditable(true);
    pole->setInsertPolicy(QComboBox::NoInsert);
    // Both ends are included: 1 to 3 gives three items, and od greater than doo leaves the list
    // empty.
    for (int i = od; i <= doo; ++i)
        pole->addItem(QString::number(i));
    // Set last, because the first item added has already put its own number into the field; an
    // empty tekst clears it.
    pole->setEditText(tekst);
}

QHBoxLayout *wiersz(std::initializer_list<QWidget *> widgets)
{
    // The row has no parent yet; the caller must add it to a layout, which then takes ownership of
    // it.
    auto *r = new QHBoxLayout;
    for (QWidget *w : widgets)
        r->addWidget(w);
    r->addStretch(1);
    return r;
}

QHBoxLayout *wierszPanelu(QWidget *panel, std::initializer_list<QWidget *> widgets)
{
    auto *r = new QHBoxLayout(panel);
    r->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : widgets)
        r->addWidget(w);
    return r;
}

void doGrupy(QGroupBox *grupa, std::initializer_list<QWidget *> widgets)
{
    for (QWidget *w : widgets)
        grupa->layout()->addWidget(w);
}

QHBoxLayout *wierszGrupy(QGroupBox *grupa, std::initializer_list<QWidget *> widgets)
{
    auto *r = new QHBoxLayout;
    // The cast relies on the group having a QVBoxLayout, as grupa() makes by default; a group with
    // another kind of layout must not be passed here.
    static_cast<QVBoxLayout *>(grupa->layout())->addLayout(r);
    for (QWidget *w : widgets)
        r->addWidget(w);
    return r;
}

int paryEtykiet(QGridLayout *siatka, std::initializer_list<std::pair<QWidget *, QWidget *>> pary, int wierszy,
                int odWiersza, int odKolumny)
{
    int n = 0;
    for (const auto &[etykieta, pole] : pary) {
        // Pairs run down first, then to the right. With wierszy = 2 and three pairs from 0, 0, the
        // labels land in cells (0,0), (1,0) and (0,2), and the fields one column further. wierszy
        // must be above zero, since it divides.
        const int r = odWiersza + n % wierszy;
        const int k = odKolumny + (n / wierszy) * 2;
        // A null label leaves its cell blank while the field keeps its column; the field itself
        // must not be null.
        if (etykieta)
            siatka->addWidget(etykieta, r, k);
        siatka->addWidget(pole, r, k + 1);
        ++n;
    }
    // A full column pair sets the height: three pairs with wierszy = 2 return odWiersza + 2.
    return odWiersza + std::min(n, wierszy);
}

// The page starts without a parent and passes to the tab widget in addTab, so this object does not
// own it.
Kolumny::Kolumny(QTabWidget *zakladki, const char *nazwa, const QString &podpis) : m_strona(nazwany(new QWidget, nazwa))
{
    auto *uklad = new QHBoxLayout(m_strona);
    // The reference to the pointer lets the loop fill m_kolumny itself; equal stretch factors
    // share the width between the columns.
    for (QVBoxLayout *&k : m_kolumny) {
        k = new QVBoxLayout;
        uklad->addLayout(k, 1);
    }
    zakladki->addTab(m_strona, podpis);
}

Kolumny::~Kolumny()
{
    // The stretch must be the last item to push the rows to the top, so rows are added while this
    // object lives and it should go out of scope once the page is filled.
    for (QVBoxLayout *k : m_kolumny)
        k->addStretch(1);
}

void Kolumny::dodaj(QWidget *w) { m_kolumny[m_kolumna]->addWidget(w); }

void Kolumny::dodaj(QBoxLayout *wiersz) { m_kolumny[m_kolumna]->addLayout(wiersz); }

void Kolumny::pola(std::initializer_list<std::pair<const char *, const char *>> pola)
{
    // Has no parent: dodaj puts each box into a layout already installed on the page, which makes
    // the page its parent.
    const Formularz f;
    for (const auto &[nazwa, podpis] : pola)
        dodaj(f.pole(nazwa, QString::fromUtf8(podpis)));
}

}  // namespace shell
