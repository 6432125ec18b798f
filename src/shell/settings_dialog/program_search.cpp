/*
 * Finds executables by name under a list of folders, and checks single files and folders by the
 * same test. Both searches give Przejscie a filter for sub-folder names and a callback; the walk
 * lists a folder and passes on its non-folder names, and the callback fills the slots still empty
 * and answers false once none is left. That false, or a requested stop, travels back up the
 * recursion and ends the remaining roots too, so a stopped search returns what it has found so
 * far. The walk runs within the call, which lets the callbacks hold references to the caller's
 * locals.
 */
#include "shell/settings_dialog/program_search.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace shell {

namespace {

const char *const kPHP[] = {"php", "php-cgi"};
const char *const kPERL[] = {"perl"};
const char *const kAPACHE[] = {"apache2", "httpd"};
const char *const kMYSQL[] = {"mysql", "mariadb"};

// The search turns slot n into index n - 1, so slots must stay within 1 to kIloscNarzedzi. The
// array's size is fixed by that constant: a row removed without lowering it would leave a last row
// with slot 0 and an index outside the result.
const NarzedzieSzukane kNarzedzia[kIloscNarzedzi] = {
    {1, "przeglądarka systemu", {"x-www-browser"}},
    {2,
     "druga przeglądarka",
     {"chromium", "chromium-browser", "google-chrome-stable", "google-chrome", "epiphany-browser", "falkon",
      "konqueror"}},
    {3, "Opera", {"opera"}},
    {4,
     "terminal",
     {"x-terminal-emulator", "gnome-terminal", "konsole", "xfce4-terminal", "mate-terminal", "lxterminal",
      "qterminal"}},
    {5, "prosty terminal", {"xterm", "uxterm", "urxvt"}},
    {6,
     "menedżer plików",
     {"doublecmd", "krusader", "nautilus", "dolphin", "thunar", "nemo", "caja", "pcmanfm", "pcmanfm-qt"}},
    {7, "edytor grafiki", {"gimp", "krita"}},
    {8, "animacje klatkowe", {"pencil2d"}},
    {9, "grafika 3D", {"blender"}},
    {10, "grafika wektorowa", {"inkscape"}},
    {11, "animacje wektorowe", {"synfigstudio"}},
    {12, "kopiowanie witryn", {"webhttrack", "httrack"}},
    {13,
     "edytor tekstu",
     {"mousepad", "gedit", "gnome-text-editor", "kwrite", "pluma", "xed", "featherpad", "leafpad"}},
    {14, "prosty edytor dokumentów", {"abiword"}},
    {15, "kalkulator", {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"}},
    {16, "edytor dokumentów", {"lowriter", "calligrawords"}},
    {17, "arkusz kalkulacyjny", {"localc", "gnumeric", "calligrasheets"}},
    {18, "przeglądarka Mozilli", {"firefox", "firefox-esr", "seamonkey"}},
};

// An empty folder comes back as "/", the file system's root, so a caller that may hold an empty
// path has to test for it first.
QString zUkosnikiem(QString folder)
{
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

// The kernel's own trees: endless or changing as they are read.
bool niedostepny(const QString &kanoniczna)
{
    for (const QLatin1StringView drzewo :
         {QLatin1StringView("/proc"), QLatin1StringView("/sys"), QLatin1StringView("/dev")}) {
        // The character after the prefix decides: "/sys/fs" has "/" at index 4 and is refused,
        // "/sysroot" has "r" there and is walked. The index is in range because a path that starts
        // with the prefix but differs from it is longer.
        if (kanoniczna == drzewo || (kanoniczna.startsWith(drzewo) && kanoniczna.at(drzewo.size()) == u'/'))
            return true;
    }
    return false;
}

bool wykonywalny(const QString &sciezka)
{
    // QFileInfo follows links, so a link counts by the file it leads to, and a broken link or a
    // folder fails isFile().
    const QFileInfo plik(sciezka);
    return plik.isFile() && plik.isExecutable();
}

// Walks the roots depth first; each folder's entries go to `naFolder`, which says whether to go
// on, and a sub-folder is entered when `wejdz` takes its name.
class Przejscie {
public:
    using NaFolder = std::function<bool(const QString &folder, const QSet<QString> &pliki)>;

    Przejscie(const OpcjeSzukania &opcje, std::function<bool(const QString &)> wejdz, NaFolder naFolder)
            : m_opcje(opcje), m_wejdz(std::move(wejdz)), m_naFolder(std::move(naFolder))
    {
    }

    void przejdz()
    {
        const QList<KorzenSzukania> korzenie = m_opcje.korzenie.isEmpty() ? domyslneKorzenie() : m_opcje.korzenie;
        for (const KorzenSzukania &k : korzenie) {
            if (k.folder.isEmpty())
                continue;
            // The canonical path is empty when the root does not exist on disk; the absolute one
            // then stands in, so a listowanie of the caller's own can still serve such a root.
            QString kanoniczna = QFileInfo(k.folder).canonicalFilePath();
            if (kanoniczna.isEmpty())
                kanoniczna = QFileInfo(k.folder).absoluteFilePath();
            if (!folder(zUkosnikiem(k.folder), kanoniczna, k.glebokosc))
                return;
        }
    }

private:
    // False when the search is to end.
    bool folder(const QString &sciezka, const QString &kanoniczna, int glebiej)
    {
        if (m_opcje.stop.stop_requested())
            return false;
        // Being skipped is not a reason to stop, hence true. With /bin a link to /usr/bin, both
        // have the canonical path /usr/bin and the second one met is passed over.
        if (niedostepny(kanoniczna) || m_odwiedzone.contains(kanoniczna))
            return true;
        m_odwiedzone.insert(kanoniczna);
        if (m_opcje.obserwator)
            m_opcje.obserwator->folder(sciezka);
        std::optional<QList<WpisFolderu>> wpisy = m_opcje.listowanie ? m_opcje.listowanie(sciezka)
                                                                     : listujFolder(sciezka);
        if (!wpisy)
            return true;
        // readdir gives no fixed order; sorting makes the first find the same on each run over the
        // same tree.
        std::sort(wpisy->begin(), wpisy->end(),
                  [](const WpisFolderu &a, const WpisFolderu &b) { return a.nazwa < b.nazwa; });
        QSet<QString> pliki;
        for (const WpisFolderu &w : *wpisy) {
            if (!w.folder)
                pliki.insert(w.nazwa);
        }
        if (!m_naFolder(sciezka, pliki))
            return false;
        // The folder itself has been handled by now, whatever the depth. A root of depth 1 lists
        // its sub-folders with 0, and those go no further.
        if (glebiej <= 0)
            return true;
        // Appending the name keeps the path canonical without asking the disk again, which holds
        // only while entries marked as folders are not links.
        const QString podstawa = kanoniczna.endsWith(u'/') ? kanoniczna : kanoniczna + u'/';
        for (const WpisFolderu &w : *wpisy) {
            // A listowanie other than listujFolder may still return "." or "..", or a name with a
            // slash, and these would lead the walk out of its folder.
            if (!w.folder || w.nazwa == u"." || w.nazwa == u".." || w.nazwa.contains(u'/') || !m_wejdz(w.nazwa))
                continue;
            if (!folder(sciezka + w.nazwa + u'/', podstawa + w.nazwa, glebiej - 1))
                return false;
        }
        return true;
    }

    // Held by reference: the options must outlive the walk.
    const OpcjeSzukania &m_opcje;
    std::function<bool(const QString &)> m_wejdz;
    NaFolder m_naFolder;
    QSet<QString> m_odwiedzone;
};

// The first of the names that the folder holds as an executable file; empty when none.
QString pierwszyProgram(const QString &folder, const QSet<QString> &pliki, auto &&nazwy)
{
    for (const char *nazwa : nazwy) {
        const QString n = QString::fromLatin1(nazwa);
        // The set is asked first, so the disk is touched only for names the listing really holds.
        if (pliki.contains(n) && wykonywalny(folder + n))
            return n;
    }
    return QString();
}

}  // namespace

QList<KorzenSzukania> domyslneKorzenie(const QString &path)
{
    QList<KorzenSzukania> wynik;
    // "/usr/bin::bin:/bin" gives /usr/bin and /bin: the empty part and the relative one are
    // dropped. PATH comes before /usr and /opt, so a program on it wins over one found deeper.
    for (const QString &folder : path.split(u':', Qt::SkipEmptyParts)) {
        if (folder.startsWith(u'/'))  // a relative entry would depend on the current folder
            wynik.append({folder, 0});
    }
    wynik.append({QStringLiteral("/usr"), kGlebokoscSzukania});
    wynik.append({QStringLiteral("/opt"), kGlebokoscSzukania});
    return wynik;
}

std::optional<QList<WpisFolderu>> listujFolder(const QString &folder)
{
    DIR *katalog = opendir(QFile::encodeName(folder).constData());
    if (!katalog)
        return std::nullopt;
    QList<WpisFolderu> wynik;
    while (const dirent *wpis = readdir(katalog)) {
        const QByteArray nazwa(wpis->d_name);
        if (nazwa == "." || nazwa == "..")
            continue;
        bool jestFolder = wpis->d_type == DT_DIR;
        // Some file systems leave the type unknown. The entry itself is then examined without
        // following a link, and if that fails it counts as a file.
        if (wpis->d_type == DT_UNKNOWN) {
            struct stat opis;
            jestFolder = fstatat(dirfd(katalog), wpis->d_name, &opis, AT_SYMLINK_NOFOLLOW) == 0
                         && S_ISDIR(opis.st_mode);
        }
        wynik.append({QFile::decodeName(nazwa), jestFolder});
    }
    closedir(katalog);
    return wynik;
}

std::span<const char *const> nazwyProgramu(ProgramSerwera program)
{
    switch (program) {
    case ProgramPHP:
        return kPHP;
    case ProgramPERL:
        return kPERL;
    case ProgramAPACHE:
        return kAPACHE;
    case ProgramMYSQL:
        return kMYSQL;
    }
    return {};
}

WynikSerwerow szukajProgramowSerwera(const OpcjeSzukania &opcje)
{
    WynikSerwerow wynik;
    // Only sub-folder names pass this test; a root with a "." in its path is still searched.
    const auto bezKropki = [](const QString &nazwa) { return !nazwa.contains(u'.'); };
    Przejscie(opcje, bezKropki, [&](const QString &folder, const QSet<QString> &pliki) {
        bool wszystkie = true;
        for (int p = 0; p < kIloscProgramowSerwera; ++p) {
            // A filled slot is not looked at again, so later folders cannot replace it. The slot
            // takes the folder, not the file.
            if (wynik[p].isEmpty() && !pierwszyProgram(folder, pliki, nazwyProgramu(ProgramSerwera(p))).isEmpty()) {
                wynik[p] = folder;
                if (opcje.obserwator)
                    opcje.obserwator->znaleziono(p, folder);
            }
            wszystkie = wszystkie && !wynik[p].isEmpty();
        }
        return !wszystkie;
    }).przejdz();
    return wynik;
}

std::span<const NarzedzieSzukane> narzedziaSzukane() { return kNarzedzia; }

WynikNarzedzi szukajNarzedzi(const OpcjeSzukania &opcje)
{
    WynikNarzedzi wynik;
    const auto kazdy = [](const QString &) { return true; };
    Przejscie(opcje, kazdy, [&](const QString &folder, const QSet<QString> &pliki) {
        bool wszystkie = true;
        for (const NarzedzieSzukane &n : kNarzedzia) {
            // The folder order outranks the order of names: if a folder holding just falkon is
            // read before one holding chromium, slot 2 keeps falkon.
            QString &slot = wynik[std::size_t(n.slot - 1)];
            if (slot.isEmpty()) {
                const QString program = pierwszyProgram(folder, pliki, n.programy);
                if (!program.isEmpty()) {
                    slot = folder + program;
                    if (opcje.obserwator)
                        opcje.obserwator->znaleziono(n.slot - 1, slot);
                }
            }
            wszystkie = wszystkie && !slot.isEmpty();
        }
        return !wszystkie;
    }).przejdz();
    return wynik;
}

bool plikWykonywalny(const QString &plik) { return !plik.isEmpty() && wykonywalny(plik); }

QString folderPliku(const QString &plik) { return zUkosnikiem(QFileInfo(plik).absolutePath()); }

bool folderMaProgram(const QString &folder, ProgramSerwera program)
{
    QString f = folder;
    // The size test keeps "/" from being cut to nothing. "/usr/bin//" is cut to "/usr/bin" and
    // gets one slash back below.
    while (f.size() > 1 && (f.endsWith(u'/') || f.endsWith(u'\\')))
        f.chop(1);
    // Without this an empty folder would become "/" and the root would be searched in its place.
    if (f.isEmpty())
        return false;
    const QString podstawa = zUkosnikiem(f);
    for (const char *nazwa : nazwyProgramu(program)) {
        if (wykonywalny(podstawa + QString::fromLatin1(nazwa)))
            return true;
    }
    return false;
}

}  // namespace shell
