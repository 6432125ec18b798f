// The design page's rules as data: which documents it shows, the commands of the insertion
// buttons it mirrors, the context menu's items and what they show for.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {
class Registry;
}

namespace tools {

// The skeleton an empty HTML document gets.
inline constexpr const char *SzkieletStrony = "<HTML>\r\n<HEAD>\r\n</HEAD>\r\n<BODY>\r\n</BODY>\r\n</HTML>";

// A document of type 1 (HTML) whose text holds "<html>" in any case.
bool stronaDoProjektu(int typPliku, const QByteArray &tekst);

struct StanPrzycisku {
    int numer;  // the editing command
    const char *stan;  // its name in the page's state report
    int tag;  // the insertion buttons it presses
};
inline constexpr StanPrzycisku StanyPrzyciskow[] = {
    {5000, "bold", 1008},
    {5023, "italic", 1010},
    {5048, "underline", 1009},
    {5025, "justifyLeft", 1003},
    {5024, "justifyCenter", 1004},
    {5026, "justifyRight", 1005},
    {5030, "insertOrderedList", 2001},
    {5051, "insertUnorderedList", 2000},
};

// The context menu's items by Tag: object name, caption, command.
struct PozycjaMenuProjektu {
    const char *nazwa;
    const char *podpis;
    int tag;
    int numer;
};
inline constexpr PozycjaMenuProjektu PozycjeMenuProjektu[] = {
    {"MD1", "Wstaw wiersz", 1, 5021},    {"MD2", "Wstaw kolumnę", 2, 5020},      {"MD3", "Wstaw komórkę", 3, 5019},
    {"MD4", "Podziel komórki", 4, 5047}, {"MD5", "Usuń wiersz", 5, 5007},        {"MD6", "Usuń kolumnę", 6, 5006},
    {"MD7", "Usuń komórki", 7, 5005},    {"DM10", "Usuń formatowanie", 9, 5034}, {"DM9", "Właściwości", 8, 5052},
};
int poleceniePozycji(int tag);  // 0 for a Tag no item has

// The page's command for an editing command number: a document command (execCommand), a
// table helper, or an engine action; all empty for a number the page does not run.
struct PolecenieStrony {
    QString dokumentu;  // execCommand name
    QString tabeli;  // vornik.tabela argument
    int akcja = -1;  // QWebEnginePage::WebAction
};
PolecenieStrony polecenieStrony(int numer);

// What the context menu shows: the table items with the caret in a cell, DM10 for a text selection.
struct WidokMenuProjektu {
    bool tabela = false;
    bool usunFormatowanie = false;
};
WidokMenuProjektu widokMenuProjektu(bool wTabeli, const QString &typZaznaczenia);

// COMClassRegistered: HKEY_CLASSES_ROOT of the store holds "CLSID\" + the id.
bool COMClassRegistered(const platform::Registry &klasy, const QString &id);

}  // namespace tools
