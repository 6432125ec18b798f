/*
 * Enables controls according to the check state of others, with the rule stored on each control as
 * a dynamic property. wlaczaneGdy writes it, and the other two functions search the whole dialog
 * for it on each call, so a mark set later counts from the next call on.
 */
#include "shell/settings_dialog/dependent_controls.h"

#include "shell/settings_dialog/control_bindings.h"

#include <QAbstractButton>
#include <QStringList>
#include <QWidget>

namespace shell {

namespace {

constexpr char kGdy[] = "wlaczaneGdy";

QStringList ustawieniaZnacznika(const QWidget *kontrolka)
{
    return kontrolka->property(kGdy).toString().split(u'|', Qt::SkipEmptyParts);
}

QAbstractButton *przelacznik(const QWidget *okno, const QString &ustawienie)
{
    return kontrolkaUstawienia<QAbstractButton>(okno, ustawienie.toLatin1().constData());
}

}  // namespace

void wlaczaneGdy(QWidget *kontrolka, const char *ustawienia)
{
    kontrolka->setProperty(kGdy, QString::fromLatin1(ustawienia));
}

QList<QAbstractButton *> przelacznikiZaleznosci(const QWidget *okno)
{
    QList<QAbstractButton *> przelaczniki;
    // Several controls may name the same box; it is listed once, so a caller connecting each entry
    // connects it once.
    for (const QWidget *k : okno->findChildren<QWidget *>())
        for (const QString &ustawienie : ustawieniaZnacznika(k))
            if (QAbstractButton *p = przelacznik(okno, ustawienie); p && !przelaczniki.contains(p))
                przelaczniki << p;
    return przelaczniki;
}

void zastosujZaleznosci(QWidget *okno)
{
    for (QWidget *k : okno->findChildren<QWidget *>()) {
        const QStringList ustawienia = ustawieniaZnacznika(k);
        if (ustawienia.isEmpty())
            continue;
        // One checked box is enough. If none of the named settings has a button in the dialog, the
        // control ends up disabled.
        bool wlaczone = false;
        for (const QString &ustawienie : ustawienia)
            if (const QAbstractButton *p = przelacznik(okno, ustawienie))
                wlaczone = wlaczone || p->isChecked();
        k->setEnabled(wlaczone);
    }
}

}  // namespace shell
