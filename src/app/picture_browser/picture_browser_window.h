// The picture browser made for the main window: by its command (the factory of its Tag) and
// for a picture opened as a file.
#pragma once

#include <QString>

class TMGlowny;

// The one modeless browser, made now or reused, pointed at the picture and shown.
void pokazObrazWPrzegladarce(TMGlowny &okno, const QString &sciezka);
