// The window registrations of the command Tags. The main window calls this once, so the unit
// that holds them is always linked in.
#pragma once

void oknaZarejestrowane();
