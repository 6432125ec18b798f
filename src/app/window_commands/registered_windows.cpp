// The windows of the command Tags, one line each (see window_registry.h). A Tag without a
// line does nothing; 30151 and 30221 open the windows of 3015 and 3022.
#include "app/window_commands/registered_windows.h"

#include "authoring/pictures/wbmp_files.h"
#include "authoring/window_commands/window_registry.h"

// The converter is registered as a function and has no Tag, unlike the windows below.
VORNIK_KONWERTER_WBMP(authoring::BMPToWBMP);
// Each line pairs one command Tag with the function for its window. The Tags are not in numerical
// order, so search the whole list before adding one: every number here occurs once.
VORNIK_OKNO(3000, oknoActiveX);
VORNIK_OKNO(3001, oknoFiltrow);
VORNIK_OKNO(3002, oknoDzwieku);
VORNIK_OKNO(3003, oknoDolaczeniaPHP);
VORNIK_OKNO(3004, oknoPlikuPHP);
VORNIK_OKNO(3005, oknoMapyRysunku);
VORNIK_OKNO(3006, oknoLinii);
VORNIK_OKNO(3007, oknoPodgladuSchowkow);
VORNIK_OKNO(3009, oknoCzcionki);
VORNIK_OKNO(3010, oknoSekcjiBODY);
VORNIK_OKNO(3011, oknoSekcjiMETA);
VORNIK_OKNO(3012, oknoKreatoraDokumentu);
VORNIK_OKNO(3013, oknoSprawdzania);
VORNIK_OKNO(3014, oknoKonwertera);
VORNIK_OKNO(3008, oknoStylu);
VORNIK_OKNO(3015, oknoOdnosnika);
VORNIK_OKNO(3016, oknoTabeli);
VORNIK_OKNO(3021, oknoFormatowania);
VORNIK_OKNO(3022, oknoRysunku);
VORNIK_OKNO(3025, oknoKompresora);
VORNIK_OKNO(3026, oknoPrzegladarki);
VORNIK_OKNO(3027, oknoAdministracjiMySQL);
VORNIK_OKNO(3032, oknoFunkcji);
VORNIK_OKNO(3034, oknoKreatoraKlas);
VORNIK_OKNO(3040, oknoSkryptow);
VORNIK_OKNO(3028, oknoAnalizatora);
VORNIK_OKNO(3029, oknoSortowania);
VORNIK_OKNO(3042, oknoRamek);
VORNIK_OKNO(3043, oknoInterpretera);
VORNIK_OKNO(3041, oknoUwag);
VORNIK_OKNO(3044, oknoFlash);

// Empty on purpose: a linker may leave an object file of a static library out when nothing refers
// to it, and the registrations above would go with it. A call to this function is such a
// reference.
void oknaZarejestrowane() {}
