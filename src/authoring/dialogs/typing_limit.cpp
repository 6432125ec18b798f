/*
 * Holds a line edit to a length limit for typing while letting the program set longer texts.
 * ograniczPisanie stores the limit as a dynamic property of the field, and ustawCalosc looks there
 * to learn whether the field has to be widened.
 */
#include "authoring/dialogs/typing_limit.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

namespace authoring {

namespace {

const char kLimit[] = "vornikLimitPisania";

}  // namespace

void ograniczPisanie(QLineEdit *pole, int dlugosc)
{
    pole->setProperty(kLimit, dlugosc);
    pole->setMaxLength(std::max(dlugosc, int(pole->text().size())));
    // The limit follows the text down to its own length, never below the text.
    QObject::connect(pole, &QLineEdit::textChanged, pole, [pole, dlugosc](const QString &tekst) {
        pole->setMaxLength(std::max(dlugosc, int(tekst.size())));
    });
}

void ustawCalosc(QLineEdit *pole, const QString &tekst)
{
    if (!pole)
        return;
    // setText cuts a text to maxLength, so the widening has to come first: with a limit of 10, a
    // text of 15 raises it to 15.
    if (pole->property(kLimit).isValid())
        pole->setMaxLength(std::max(pole->property(kLimit).toInt(), int(tekst.size())));
    pole->setText(tekst);
}

void ustawCalosc(QComboBox *pole, const QString &tekst)
{
    if (pole->lineEdit())
        ustawCalosc(pole->lineEdit(), tekst);
    else
        pole->setEditText(tekst);
}

}  // namespace authoring
