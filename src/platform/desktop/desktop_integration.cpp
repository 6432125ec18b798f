/*
 * Keeps the one desktop service and the shared texts in function-local statics, so each is built
 * on first use.
 */
#include "platform/desktop/desktop_integration.h"

#include "platform/desktop/xdg_desktop.h"

#include <utility>

namespace platform::desktop {

DesktopTexts &desktopTexts()
{
    static DesktopTexts texts;
    return texts;
}

namespace {

std::shared_ptr<DesktopIntegration> &current()
{
    static std::shared_ptr<DesktopIntegration> service;
    return service;
}

}  // namespace

// The reference holds no ownership: after setDesktop it stays valid only while somebody keeps the
// returned previous service.
DesktopIntegration &desktop()
{
    if (!current())
        current() = std::make_shared<XdgDesktop>();
    return *current();
}

std::shared_ptr<DesktopIntegration> setDesktop(std::shared_ptr<DesktopIntegration> service)
{
    return std::exchange(current(), std::move(service));
}

}  // namespace platform::desktop
