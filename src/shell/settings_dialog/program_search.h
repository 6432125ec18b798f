// The settings dialog's two searches, without a window: the interpreters and servers (their
// folders) and the outside tools (their files), over a list of roots, walked depth first in
// name order, each folder's own files before its sub-folders. Symbolic links to folders are
// never entered, nor are /proc, /sys and /dev; a folder that cannot be listed is skipped.
// Also the check of a program file the user picks.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <stop_token>

namespace shell {

// A folder to search and how many levels of sub-folders below it are entered (0: its own
// entries only).
struct KorzenSzukania {
    QString folder;
    int glebokosc = 0;
};

inline constexpr int kGlebokoscSzukania = 6;

// PATH's folders (their own entries only), then /usr and /opt down to kGlebokoscSzukania.
QList<KorzenSzukania> domyslneKorzenie(const QString &path = qEnvironmentVariable("PATH"));

struct WpisFolderu {
    QString nazwa;
    bool folder = false;  // a real folder, not a link to one
};

// The entries of a folder but "." and ".."; nullopt when it cannot be listed.
using ListowanieFolderu = std::function<std::optional<QList<WpisFolderu>>(const QString &folder)>;
std::optional<QList<WpisFolderu>> listujFolder(const QString &folder);

// What a search tells while it runs, on the thread that runs it.
class ObserwatorSzukania {
public:
    virtual ~ObserwatorSzukania() = default;
    // Before each folder is listed: the place to show progress and let waiting events run.
    virtual void folder(const QString &sciezka) {}
    // A slot takes its find: the index into the search's result and what it holds.
    virtual void znaleziono(int slot, const QString &sciezka) {}
};

struct OpcjeSzukania {
    QList<KorzenSzukania> korzenie;  // empty: domyslneKorzenie()
    ObserwatorSzukania *obserwator = nullptr;
    std::stop_token stop;  // tested before each folder
    ListowanieFolderu listowanie = listujFolder;
};

// The four of the interpreter and server search, in the order of the settings.
enum ProgramSerwera : int { ProgramPHP, ProgramPERL, ProgramAPACHE, ProgramMYSQL };
inline constexpr int kIloscProgramowSerwera = 4;
using WynikSerwerow = std::array<QString, kIloscProgramowSerwera>;

// The file names that stand for each, the first being the one messages name.
std::span<const char *const> nazwyProgramu(ProgramSerwera program);

// The folders (with a trailing "/") holding each program, the first find winning. Folders
// whose name holds a "." are not entered, and the search ends once all four are found.
WynikSerwerow szukajProgramowSerwera(const OpcjeSzukania &opcje);

// The tools of the "Dodatk&i" menu and the outside browsers: slot n (from 1) of Konf_PRGP_n,
// with the programs that can take it by their role, the most usual first.
struct NarzedzieSzukane {
    int slot;
    const char *rola;
    std::initializer_list<const char *> programy;
};
inline constexpr int kIloscNarzedzi = 18;
std::span<const NarzedzieSzukane> narzedziaSzukane();
using WynikNarzedzi = std::array<QString, kIloscNarzedzi>;  // [n - 1]: the file of slot n

// The file for each slot, the first find winning; in one folder the slot's programs count in
// their order. Slots with no program found stay empty.
WynikNarzedzi szukajNarzedzi(const OpcjeSzukania &opcje);

// A program picked by the user: an existing file that may be executed.
bool plikWykonywalny(const QString &plik);
// The folder of a file with a trailing "/".
QString folderPliku(const QString &plik);
// Whether the folder (with or without a trailing "/") holds the program as an executable file.
bool folderMaProgram(const QString &folder, ProgramSerwera program);

}  // namespace shell
