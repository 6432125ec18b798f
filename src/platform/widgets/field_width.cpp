#include "platform/widgets/field_width.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOption>

namespace platform {

int szerokoscNaTekst(const QLineEdit *pole, const QString &tekst)
{
    QStyleOptionFrame opcje;
    opcje.initFrom(pole);
    opcje.lineWidth = pole->hasFrame() ? pole->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcje, pole) : 0;
    const QFontMetrics fm(pole->font());
    const QMargins marginesy = pole->textMargins();
    // QLineEdit keeps 2 pixels on either side of its text, and one more for the cursor.
    const QSize tresc(fm.horizontalAdvance(tekst) + 2 * 2 + 1 + marginesy.left() + marginesy.right(), fm.height());
    return pole->style()->sizeFromContents(QStyle::CT_LineEdit, &opcje, tresc, pole).width();
}

void miejsceNaTekst(QLineEdit *pole, const QString &wzor) { pole->setMinimumWidth(szerokoscNaTekst(pole, wzor)); }

}  // namespace platform
