/*
 * Copies the typing options out of the program's settings record into a value of their own; a
 * later change to the record shows only in a value made by another call of z().
 */
#include "authoring/typing/typing_settings.h"

#include "shell/settings/settings_record.h"

namespace authoring {

UstawieniaPisania UstawieniaPisania::z(const shell::Ustawienia &u)
{
    UstawieniaPisania p;
    p.autoZamykanie = u.Konf_AutoZamykanie;
    p.zamykaneOpcjonalne = u.Konf_POM;
    p.xhtml = u.XHTMLEnabled;
    p.wielkoscZnacznikow = u.Konf_ZNC_Wielkie;
    p.autoNawiasy = u.Konf_AutoNawiasy;
    p.autoNawiasyHTML = u.Konf_AutoNawiasyHTML;
    p.srednik = u.Konf_Srednik;
    p.autoCudzyslowa = u.Konf_AutoCudzyslowa;
    p.zawijanie = u.KonfZawijacW;
    p.margines = u.KonfPMargSize;
    return p;
}

}  // namespace authoring
