/*
 * Marks controls with a typing rule and filters their key presses. Returning true from eventFilter
 * swallows the key; returning false lets the control handle it.
 */
#include "shell/settings_dialog/key_filters.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace shell {

namespace {

constexpr char kPisanie[] = "pisanie";

}  // namespace

void oznaczPisanie(QWidget *kontrolka, Pisanie pisanie) { kontrolka->setProperty(kPisanie, int(pisanie)); }

Pisanie pisanieKontrolki(const QWidget *kontrolka) { return Pisanie(kontrolka->property(kPisanie).toInt()); }

FiltrKlawiszy::FiltrKlawiszy(Rodzaj rodzaj, std::function<void()> esc, QObject *parent)
        : QObject(parent), m_rodzaj(rodzaj), m_esc(std::move(esc))
{
}

void FiltrKlawiszy::filtruj(QWidget *kontrolka)
{
    kontrolka->installEventFilter(this);
    // An editable combo box has its own line edit, which receives the typing, so both need the
    // filter.
    if (auto *lista = qobject_cast<QComboBox *>(kontrolka); lista && lista->lineEdit())
        lista->lineEdit()->installEventFilter(this);
}

bool FiltrKlawiszy::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *klawisz = static_cast<QKeyEvent *>(event);
    if (klawisz->key() == Qt::Key_Escape) {
        m_esc();
        return true;
    }
    // Backspace and Delete are dropped too, so the text cannot be erased; arrows and Tab pass.
    if (m_rodzaj == Brak)
        return (!klawisz->text().isEmpty() && klawisz->text()[0].isPrint()) || klawisz->key() == Qt::Key_Backspace
               || klawisz->key() == Qt::Key_Delete;
    const QString tekst = klawisz->text();
    if (tekst.isEmpty() || klawisz->key() == Qt::Key_Backspace || klawisz->key() == Qt::Key_Delete)
        return false;
    // The first character that is not a digit decides: "a" is swallowed, while the control
    // character of Enter passes.
    for (const QChar c : tekst)
        if (c < u'0' || c > u'9')
            return c.isPrint();
    return false;
}

}  // namespace shell
