#include "shell/main_window/startup_messages.h"

#include "platform/services/dialogs.h"

#include <utility>

namespace shell {

void KomunikatyStartu::pokaz(QWidget *okno, const QString &tekst)
{
    if (m_wstrzymane) {
        m_czekajace << tekst;
        return;
    }
    platform::dialogs().show(okno, QStringLiteral("Vornik"), tekst, platform::MessageKind::Information);
}

void KomunikatyStartu::oknoPokazane(QWidget *okno)
{
    for (const QString &tekst : std::exchange(m_czekajace, {}))
        pokaz(okno, tekst);
}

}  // namespace shell
