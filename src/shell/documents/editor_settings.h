// The settings every document's editor takes: the settings record, read by its Konf* fields.
#pragma once

#include "shell/settings/setting_colour.h"
#include "shell/settings/setting_font.h"
#include "shell/settings/settings_record.h"

namespace shell {

using UstawieniaEdytora = Ustawienia;

}  // namespace shell
