/*
 * Shows one row per attribute of a tag, a label with an edit or a list, inside a scroll area laid
 * over another widget. zbuduj makes the controls, and sledz stamps each with its row number and
 * routes its events through eventFilter. From there and from the controls' own signals the panel
 * reports changes, clicks and focus by row number, counted from 1. rozmiescWiersze places
 * everything by hand, so it runs after each build and each resize.
 */
#include "authoring/inspector/inspector_rows.h"

#include "authoring/tag_database/tag_table.h"
#include "shell/forms/form_builder.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>

namespace authoring {

namespace {

// The property in which sledz stores a row number and numerWiersza finds it.
const char *const kTag = "Tag";

QColor kolorEtykiety(const QString &atrybut)
{
    if (atrybut == QLatin1String("STYLE") || atrybut == QLatin1String("CLASS") || atrybut == QLatin1String("ID")
        || atrybut == QLatin1String("TITLE"))
        return Qt::blue;
    if (atrybut == QLatin1String("LANG") || atrybut == QLatin1String("DIR"))
        return QColor(0, 128, 0);
    return {};
}

}  // namespace

PanelInspektora::PanelInspektora(QWidget *parent) : QWidget(parent)
{
    shell::nazwany(this, "Ramka");
    setAutoFillBackground(true);
    m_przewijanie = shell::Formularz(this).nowy<QScrollArea>("RamkaPrzewijanie");
    m_przewijanie->setFrameShape(QFrame::NoFrame);
    m_przewijanie->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The inner widget keeps the size rozmiescWiersze gives it; a resizable one would be stretched
    // by the scroll area.
    m_przewijanie->setWidgetResizable(false);
    m_wiersze = shell::Formularz().panel("RamkaWiersze");
    m_przewijanie->setWidget(m_wiersze);
}

int PanelInspektora::numerWiersza(const QObject *kontrolka)
{
    // A missing property converts to 0, a number no row has, so callers can test for less than 1.
    return kontrolka ? kontrolka->property(kTag).toInt() : 0;
}

void PanelInspektora::sledz(QWidget *kontrolka, int n)
{
    kontrolka->setProperty(kTag, n);
    kontrolka->installEventFilter(this);
    // A child added to a parent that is already visible stays hidden until it is shown.
    kontrolka->show();
}

// Deletes the controls at once, so a TPozycja reference or control pointer taken earlier must not
// be used afterwards. Deleting the null pointers of a row that lacks some controls does nothing.
void PanelInspektora::wyczysc()
{
    for (TPozycja &p : m_pozycje) {
        delete p.Etykieta;
        delete p.Pole;
        delete p.Lista;
        delete p.Przycisk;
    }
    m_pozycje.clear();
}

void PanelInspektora::zbuduj(const TGrupa &grupa)
{
    wyczysc();
    const shell::Formularz f(m_wiersze);
    for (const TAtrybut &atrybut : grupa.Atrybuty) {
        // Attributes past the limit get no row.
        if (m_pozycje.size() >= kMaksPozycji)
            break;
        const int n = int(m_pozycje.size()) + 1;
        TPozycja p;
        p.Atrybut = atrybut.Nazwa.toUpper();
        p.Etykieta = f.nowy<QPushButton>(QStringLiteral("Etykieta%1").arg(n), p.Atrybut);
        p.Etykieta->setFlat(true);
        p.Etykieta->setFocusPolicy(Qt::NoFocus);
        p.Etykieta->setStyleSheet(QStringLiteral("text-align: left; font-weight: bold;%1")
                                      .arg(kolorEtykiety(p.Atrybut).isValid()
                                               ? QStringLiteral(" color: %1;").arg(kolorEtykiety(p.Atrybut).name())
                                               : QString()));
        sledz(p.Etykieta, n);
        // The lambda keeps the number and not the address of p, which is a local copy that ends
        // with this pass of the loop.
        connect(p.Etykieta, &QPushButton::clicked, this, [this, n] { emit etykieta(n); });

        const TypAtrybutu typ = rozbierzTyp(atrybut.Typ);
        switch (typ.rodzaj) {
        case TypAtrybutu::Tekst:
        case TypAtrybutu::Plik:
            p.Rodzaj = typ.rodzaj == TypAtrybutu::Tekst ? 1 : 3;
            p.Pole = f.nowy<QLineEdit>(QStringLiteral("Pole%1").arg(n));
            sledz(p.Pole, n);
            if (p.Rodzaj == 3) {
                p.Filtr = typ.argument;
                p.Przycisk = f.nowy<QPushButton>(QStringLiteral("Przycisk%1").arg(n), QStringLiteral("..."));
                p.Przycisk->setStyleSheet(
                    QStringLiteral("font-weight: bold; background-color: rgb(217, 214, 197); padding: 0;"));
                sledz(p.Przycisk, n);
                connect(p.Przycisk, &QPushButton::clicked, this, [this, n] { emit przycisk(n); });
            }
            break;
        case TypAtrybutu::Wybor:
        case TypAtrybutu::TakNie:
            p.Rodzaj = typ.rodzaj == TypAtrybutu::Wybor ? 2 : 4;
            p.Lista = f.nowy<QComboBox>(QStringLiteral("Lista%1").arg(n));
            // A choice list also takes a value of its own (a colour, a number).
            p.Lista->setEditable(p.Rodzaj == 2);
            p.Lista->setInsertPolicy(QComboBox::NoInsert);
            p.Lista->setFocusPolicy(Qt::StrongFocus);  // the wheel does not take the focus
            p.Lista->addItems(p.Rodzaj == 2 ? typ.wybory() : QStringList{QStringLiteral("TAK"), QStringLiteral("NIE")});
            // Adding items to an empty combo box selects the first one, which would show a value
            // the tag does not have.
            p.Lista->setCurrentIndex(-1);
            sledz(p.Lista, n);
            // The inner edit of an editable list gets the focus and key events itself, so it needs
            // the number and the filter too.
            if (p.Lista->lineEdit())
                sledz(p.Lista->lineEdit(), n);
            // Connected only after the items and the empty choice are set, so building a row
            // reports no change.
            connect(p.Lista, &QComboBox::currentTextChanged, this, [this, n] { emit zmiana(n); });
            break;
        // A type that is not recognised leaves a label with no control, and wartosc gives an empty
        // text for it.
        case TypAtrybutu::Nieznany:
            break;
        }
        m_pozycje.append(p);
    }
    rozmiescWiersze();
}

QString PanelInspektora::wartosc(int n) const
{
    const TPozycja &p = pozycja(n);
    if (p.Pole)
        return p.Pole->text();
    if (p.Lista)
        return p.Lista->currentText();
    return {};
}

QStringList PanelInspektora::wybory(int n) const
{
    QStringList lista;
    if (const QComboBox *l = pozycja(n).Lista)
        for (int i = 0; i < l->count(); ++i)
            lista << l->itemText(i);
    return lista;
}

void PanelInspektora::ustawWartosc(int n, const QString &tekst)
{
    const TPozycja &p = pozycja(n);
    // An equal text is not set again, because setText moves the cursor to the end and drops the
    // undo history.
    if (p.Pole && p.Pole->text() != tekst) {
        p.Pole->setText(tekst);
    } else if (p.Lista && p.Lista->currentText() != tekst) {
        // Without the blocker currentTextChanged would emit zmiana, and merely filling the rows
        // would write into the document.
        const QSignalBlocker blokada(p.Lista);
        if (p.Lista->isEditable()) {
            // MatchFixedString ignores case. The exact comparison below keeps the tag's own
            // spelling: if the tag has "LEFT" and the list "left", the edit shows "LEFT".
            const int i = p.Lista->findText(tekst, Qt::MatchFixedString);
            if (i >= 0 && p.Lista->itemText(i) == tekst)
                p.Lista->setCurrentIndex(i);
            else
                p.Lista->setEditText(tekst);
        } else {
            // A text not in the list gives -1, which clears the choice; this is how an absent
            // yes/no attribute shows.
            p.Lista->setCurrentIndex(p.Lista->findText(tekst, Qt::MatchFixedString));
        }
    }
}

void PanelInspektora::rozmiescWiersze()
{
    m_przewijanie->setGeometry(rect());
    const int wysokosc = int(m_pozycje.size()) * kWysokoscWiersza + 1;
    // The label takes half the panel; the controls fill what the scroll bar leaves.
    const int etykieta = qMax(width() / 2, kMinEtykieta);
    int szerokosc = width();
    // Room for the vertical scroll bar is taken off only when the rows are higher than the view.
    if (wysokosc > m_przewijanie->height())
        szerokosc -= m_przewijanie->verticalScrollBar()->sizeHint().width();
    for (int i = 0; i < m_pozycje.size(); ++i) {
        const TPozycja &p = m_pozycje.at(i);
        const int gora = i * kWysokoscWiersza;
        p.Etykieta->setGeometry(0, gora, etykieta, kWysokoscPola);
        // Controls overlap the label by one pixel so that their borders meet.
        const int lewa = etykieta - 1;
        const int reszta = qMax(szerokosc - lewa, 20);
        // With reszta = 100 the edit is 88 wide and the button starts 87 in and is 13 wide, so
        // they share one pixel and end together at 100.
        if (p.Pole)
            p.Pole->setGeometry(lewa, gora, p.Przycisk ? reszta - 12 : reszta, kWysokoscPola);
        if (p.Przycisk)
            p.Przycisk->setGeometry(lewa + reszta - 13, gora, 13, kWysokoscPola);
        if (p.Lista)
            p.Lista->setGeometry(lewa, gora, reszta, kWysokoscPola);
    }
    // Never narrower than the label plus the smallest control, so a narrow panel cuts the controls
    // off at the right and does not squeeze them further.
    m_wiersze->resize(qMax(szerokosc, etykieta - 1 + 20), wysokosc);
}

void PanelInspektora::pokrywaj(QWidget *podklad)
{
    m_podklad = podklad;
    // The panel is no part of the other widget's layout, so it follows that widget's size through
    // the event filter.
    podklad->installEventFilter(this);
    setGeometry(podklad->rect());
    raise();
}

void PanelInspektora::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    rozmiescWiersze();
}

void PanelInspektora::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    raise();  // over the tags tree
}

bool PanelInspektora::eventFilter(QObject *watched, QEvent *event)
{
    // Handled apart from the rows, so that focus or wheel events of the covered widget are not
    // reported as the inspector's.
    if (watched == m_podklad) {
        if (event->type() == QEvent::Resize)
            setGeometry(m_podklad->rect());
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::KeyRelease:
        // Plain edits report on a key release. The edit inside a list is left out because
        // currentTextChanged already reports its typing.
        if (qobject_cast<QLineEdit *>(watched) && !qobject_cast<QComboBox *>(watched->parent()))
            emit zmiana(numerWiersza(watched));
        break;
    case QEvent::FocusIn:
        // The whole row scrolls into view, not only an edit's text cursor.
        if (auto *kontrolka = qobject_cast<QWidget *>(watched); kontrolka && m_wiersze->isAncestorOf(kontrolka)) {
            const QRect r(kontrolka->mapTo(m_wiersze, QPoint()), kontrolka->size());
            // The margins are half the control's size plus one: a control 21 high gets 11 above
            // and below its centre, which brings both edges into view.
            m_przewijanie->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 1, r.height() / 2 + 1);
        }
        emit wejscie();
        break;
    case QEvent::Wheel:
        // The wheel scrolls the rows; it changes a list's choice only while the list has the focus.
        if (auto *lista = qobject_cast<QComboBox *>(watched); lista && !lista->hasFocus()) {
            QCoreApplication::sendEvent(m_przewijanie->verticalScrollBar(), event);
            return true;
        }
        break;
    case QEvent::FocusOut:
        emit wyjscie();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace authoring
