// Every user setting, each field named like its registry value in the settings key. Defaults,
// loading and saving are driven by the descriptor table (settings_table.h); the fields start
// zeroed and take their defaults from it. Colours are 0x00BBGGRR, or 0xFF0000nn for system
// colour nn. A family "Konf_POM_1" .. "Konf_POM_14" is one array: Konf_POM[n - 1].
#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace shell {

constexpr int kIloscPOM = 14;  // optional closing tags with an auto-close switch
constexpr int kIloscPRG = 20;  // outside programs
constexpr int kIloscHistorii = 10;

struct Ustawienia {
    // Editor
    int KonfOdsLinie = 0;
    QString KonfCzcionka;  // at most 40 characters
    int KonfCzcionkaS = 0;
    int KonfMargMKolor = 0;
    int KonfMargCyfr = 0;
    int KonfMargMarg = 0;
    bool KonfMargVis = false;
    bool KonfMargNumer = false;
    bool KonfMargOdZera = false;
    bool KonfMargZeraW = false;
    QString KonfMargCzci;  // at most 80 characters
    int KonfMargKolor = 0;
    int KonfMargKursor1 = 0;  // caret codes: 0 block, 1 half block, 2 horizontal line, 3 bar
    int KonfMargKursor2 = 0;
    int KonfPMargSize = 0;
    int KonfPMargKolor = 0;
    bool KonfPMargVis = false;
    bool KonfPasHint = false;
    bool KonfPrzeciagnij = false;
    bool KonfZawijacW = false;
    int KonfSelTlo = 0;
    int KonfSelKolor = 0;
    int KonfTab = 0;
    int KonfKolor = 0;
    int KonfKolorAktL = 0;
    int KonfMargSize = 0;
    // Window and documents
    bool Konf_KolorujI = false;
    bool Konf_Otwieranie = false;
    bool Konf_NaWierzchu = false;
    bool Konf_NaSrodku = false;
    bool Konf_Minimize = false;
    bool Konf_Wyrownanie = false;
    bool Konf_PrawyPanel = false;
    bool Konf_PasekStatus = false;
    bool Konf_Menu = false;
    int Konf_Kodowanie = 0;  // code page of new documents, 0 to 9
    bool Konf_RozpoznajKod = false;
    bool Konf_SzybkiPodglad = false;
    int Konf_SzybkiPodgladT = 0;  // ms
    bool Konf_Kolorowac = false;
    bool Konf_PrzeciagnijWklej = false;
    bool Konf_ZmianaTypuPliku = false;
    // Typing aids and hints
    bool Konf_AutoNawiasy = false;
    bool Konf_AutoNawiasyHTML = false;
    bool Konf_AutoCudzyslowa = false;
    bool Konf_AutoZamykanie = false;
    bool Konf_AutoLITD = false;
    bool Konf_UaktualniacMETA = false;
    bool Konf_AutoAnaliza = false;
    bool Konf_AutoAnalizaGl = false;
    bool Konf_Podpowiedzi = false;
    bool Konf_PodpowiedziPHP = false;
    bool Konf_PodpowiedziJS = false;
    bool Konf_PodpowiedziHTML = false;
    int Konf_PodpowiedziReak = 0;  // ms
    QString Konf_Slownik;
    bool Konf_AutoKorekta = false;
    bool Konf_UsunPodwojneSpc = false;
    bool Konf_IgnorujWyrazyW = false;
    // Runners and outside programs
    QString Konf_PathPHP;
    QString Konf_PathPERL;
    QString Konf_PathAPACHE;
    QString Konf_PathMYSQL;
    // The local servers' commands: a program (looked up in the server's folder, or along PATH
    // when that is empty) and its arguments, split as a command line and run without a shell.
    QString Konf_ApacheStart;
    QString Konf_ApacheStop;
    QString Konf_MySQLStart;
    QString Konf_MySQLStop;
    QString Konf_MySQLKlient;  // run in the desktop's terminal
    QString Konf_WywolaniePodglad;
    bool Konf_PoAnalizeIE = false;
    bool Konf_PoAnalizieWew = false;
    bool Konf_PoAnalizieCookie = false;
    bool Konf_PokazDodatki = false;
    QString Konf_Wlasne1Path;
    QString Konf_Wlasne2Path;
    // Saving and loading
    bool Konf_ZapiszDOSLinux = false;
    int Konf_ZapiszKonwertuj = 0;  // -1 none, 0 as loaded, n > 0 code page n - 1
    int Konf_CzytajKonwertuj = 0;  // -1 none, 0 to 9
    bool Konf_NoweWersje = false;
    bool Konf_JednoUruchom = false;
    bool Konf_ZapamietajWDok = false;
    bool Konf_Wizytowka = false;
    bool Konf_CSS_Komentarz = false;
    bool Konf_CSS_Formatuj = false;
    int Konf_ZNC_Wielkie = 0;  // tag case: 0 keep, 1 upper, 2 lower
    bool Konf_WcieciaR = false;
    bool Konf_DynPod = false;
    bool Konf_DynPodStart = false;
    bool Konf_PokazywacTAG = false;
    bool Konf_AutoENTER = false;
    bool Konf_Srednik = false;
    bool PasekCUT = false;
    bool Konf_MaleLitery = false;
    QString Konf_AdresWWW;  // the maker's web address, signed under mailed documents
    QString Konf_HasloAnonymous;  // the password of anonymous FTP logins (an e-mail address)
    QString Konf_SerwerAktualizacji;  // the update server asked for new builds; empty: never asked
    QString Konf_AdresUwag;  // where remarks to the author are mailed; empty: the user fills it in
    bool Konf_KursorKoniec = false;
    bool Konf_Zamykanie = false;
    bool Konf_XPStyle = false;
    bool Konf_XPStyleEx = false;
    bool XHTMLEnabled = false;
    int Update = 0;  // build number of the last update
    int IDProgramu = 0;  // installation number
    bool Konf_PaskiNarzedzi = false;
    bool Konf_PlaskieIkony = false;
    bool Konf_StyleXP = false;
    bool Konf_StyleXPFade = false;
    bool Konf_KontNawias = false;
    bool Konf_ZaznBledy = false;
    int Konf_CzasPrzerwij = 0;  // seconds
    int Konf_CzasKopia = 0;  // 100 ms ticks; 0 no backup copies
    std::array<bool, kIloscPOM> Konf_POM{};  // 1 html, 2 head, 3 body, 4 dd, 5 li, 6 dt, 7 option,
        // 8 tbody, 9 td, 10 tfoot, 11 th, 12 thead, 13 tr, 14 p
    std::array<QString, kIloscPRG> Konf_PRGN{};
    std::array<QString, kIloscPRG> Konf_PRGP{};  // paths of the outside programs
    // Interface colours
    bool XKonf_PoleHint_Ctl3D = false;
    bool XKonf_PoleHint_Sorted = false;
    int XKonf_PoleHint_Color = 0;
    int XKonf_PoleHint_FontColor = 0;
    int XKonf_PoleHint_FontSize = 0;
    int XKonf_Status_Color = 0;
    int XKonf_Status_FontColor = 0;
    int XKonf_sPasek2_Color = 0;
    int XKonf_sPasek1_Color = 0;
    int XKonf_sPasek3_Color = 0;
    QString XKonf_PoleHint_FontFace;
    int XKonf_Color = 0;
    int XKonf_Popup_End = 0;
    int XKonf_Popup_Start = 0;
    int XKonf_Hint_ColorArrow = 0;
    int XKonf_Hint_ColorArrowBG = 0;
    int XKonf_Hint_ColorBorder = 0;
    int XKonf_Hint_BG = 0;
    int XKonf_sPasek3_ArrowColor = 0;
    int XKonf_sPasek2_ArrowColor = 0;
    int XKonf_sPasek1_ArrowColor = 0;

    // Not in the table: the recent files "Historia1" .. "Historia10" (entry 1 the newest), read
    // with the settings, written when a file is opened. Paths keep their case.
    QStringList Historia;
};

}  // namespace shell
