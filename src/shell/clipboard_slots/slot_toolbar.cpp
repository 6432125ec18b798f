/*
 * Puts one paste button per slot on a toolbar and keeps its state and hint in step with the slot.
 * The constructor creates the buttons disabled, and they change only when StanSchowkow is called.
 * No list of buttons is kept: przycisk finds them again by object name, so the naming in both
 * places must agree.
 */
#include "shell/clipboard_slots/slot_toolbar.h"

#include "shell/clipboard_slots/clipboard_slots.h"
#include "shell/clipboard_slots/slot_form.h"
#include "shell/forms/form_builder.h"
#include "shell/language/component_roles.h"
#include "shell/main_window/tag.h"

#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>

namespace shell {

namespace {
constexpr int kDlugoscPodpowiedzi = 100;
}

QString podpowiedzSchowka(const QByteArray &slot)
{
    // The cut comes before the escaping, so it cannot split an entity such as &lt; and the limit
    // counts characters of the slot's text.
    const QString text = znakiSchowka(slot).left(kDlugoscPodpowiedzi) + QStringLiteral("...");
    // Qt would take text that looks like markup as rich text; the slot shows as it stands.
    QString html = text.toHtmlEscaped();
    // The pair goes first so that a CR LF gives one <br>; replacing single characters first would
    // give two. Escaping earlier keeps these tags intact.
    html.replace(QStringLiteral("\r\n"), QStringLiteral("<br>")).replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("<p style='white-space:pre'>") + html.replace(QLatin1Char('\r'), QStringLiteral("<br>"))
           + QStringLiteral("</p>");
}

PasekSchowkow::PasekSchowkow(QMainWindow *okno, std::function<void(QObject *)> polecenie)
{
    m_pasek = pasekOkna(okno, "PasekNarzedzi_Schowki", QStringLiteral("Schowki"));
    const Formularz f(m_pasek);
    for (int k = 1; k <= Schowki::Ilosc; ++k) {
        auto *button = f.nowy<QToolButton>(QStringLiteral("SpeedButton%1").arg(k + 1));
        button->setText(QString::number(k));
        button->setAutoRaise(true);
        button->setEnabled(false);
        setTag(button, PierwszySlot + 19 + k);  // 8021 to 8030: paste slot k
        ustawKodKlasy(button, 'S');
        m_pasek->addWidget(button);
        QObject::connect(button, &QToolButton::clicked, button, [button, polecenie] { polecenie(button); });
    }
}

QToolButton *PasekSchowkow::przycisk(int k) const
{
    // Slot 1 is SpeedButton2, hence k + 1; a slot without a button gives null.
    return m_pasek->findChild<QToolButton *>(QStringLiteral("SpeedButton%1").arg(k + 1));
}

void PasekSchowkow::StanSchowkow(const Schowki &schowki)
{
    for (int k = 1; k <= Schowki::Ilosc; ++k) {
        QToolButton *button = przycisk(k);
        const bool pelny = !schowki.pusty(k);
        button->setEnabled(pelny);
        button->setToolTip(pelny ? podpowiedzSchowka(schowki.tekst(k)) : QString());
    }
}

}  // namespace shell
