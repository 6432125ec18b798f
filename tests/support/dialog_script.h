// Scripted dialogs for the life of a scope: answers come from the queues, calls are recorded.
#pragma once

#include "platform/services/dialogs.h"

#include <memory>

namespace vtest {

class DialogScript {
public:
    DialogScript() { platform::setDialogs(m_dialogs); }
    ~DialogScript() { platform::setDialogs(nullptr); }
    DialogScript(const DialogScript &) = delete;
    DialogScript &operator=(const DialogScript &) = delete;

    platform::ScriptedDialogs *operator->() const { return m_dialogs.get(); }

private:
    std::shared_ptr<platform::ScriptedDialogs> m_dialogs = std::make_shared<platform::ScriptedDialogs>();
};

}  // namespace vtest
