#include "shell/settings/program_items.h"

#include "shell/settings/server_commands.h"
#include "shell/settings/settings_record.h"

#include <QFileInfo>

namespace shell {

namespace {

// The menu items of Konf_PRGP_n, n from 1; empty: no item.
const char *const kPozycjePRGP[kIloscPRG][2] = {
    {"MN_EXP", "MN_EXP2"}, {"MN_NETS", "MN_NETS2"}, {"MN_OPER", "MN_OPER2"}, {nullptr, nullptr},  {"MN_O1", nullptr},
    {"MN_O2", nullptr},    {"MN_O4", nullptr},      {"MN_O5", nullptr},      {"MN_O6", nullptr},  {"MN_O7", nullptr},
    {"MN_O8", nullptr},    {"MN_O10", nullptr},     {"MN_O12", nullptr},     {"MN_O13", nullptr}, {"MN_O14", nullptr},
    {"MN_O16", nullptr},   {"MN_O17", nullptr},     {"MN_MOZ", "MN_MOZ2"},   {nullptr, nullptr},  {nullptr, nullptr},
};

// The programs (n of Konf_PRGP_n) of the "Dodatk&i" menu.
constexpr int kPierwszyDodatek = 5;
constexpr int kOstatniDodatek = 17;

// Separators of the "Dodatk&i" menu and the program numbers (n of Konf_PRGP_n) above them.
struct Separator {
    const char *nazwa;
    std::initializer_list<int> programy;
};
const Separator kSeparatory[] = {
    {"MN_O3", {5, 6}}, {"MN_O9", {7, 8, 9, 10, 11}}, {"MN_O11", {12}}, {"MN_O15", {13, 14, 15}}, {"MN_O18", {16, 17}},
};

QString podpisProgramu(const QString &path)
{
    QString name = QFileInfo(QString(path).replace(u'\\', u'/')).fileName();
    for (QChar &c : name) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    }
    return name;
}

}  // namespace

QList<StanPozycji> pozycjeProgramow(const Ustawienia &u)
{
    QList<StanPozycji> items;
    // The server items are enabled when their program is found.
    const auto znaleziony = [&u](PolecenieSerwera ktore) { return !polecenieSerwera(u, ktore).program.isEmpty(); };
    items.append({QStringLiteral("MN_MYSQL"), true, znaleziony(PolecenieSerwera::MySQLStart), {}});
    items.append({QStringLiteral("MN_MYSQLK"), true, znaleziony(PolecenieSerwera::KlientMySQL), {}});
    items.append({QStringLiteral("MN_APACHE"), true, znaleziony(PolecenieSerwera::ApacheStart), {}});
    // "Dodatk&i" holds programs 5 to 17 and the user's two: with none of them set it is not shown.
    bool dodatki = !u.Konf_Wlasne1Path.isEmpty() || !u.Konf_Wlasne2Path.isEmpty();
    for (int n = kPierwszyDodatek; n <= kOstatniDodatek; ++n)
        dodatki = dodatki || !u.Konf_PRGP[n - 1].isEmpty();
    items.append({QStringLiteral("MDodatki"), false, u.Konf_PokazDodatki && dodatki, {}});
    for (int n = 0; n < kIloscPRG; ++n) {
        for (const char *name : kPozycjePRGP[n]) {
            if (name)
                items.append({QString::fromLatin1(name), false, !u.Konf_PRGP[n].isEmpty(), {}});
        }
    }
    for (const Separator &separator : kSeparatory) {
        bool shown = false;
        for (int n : separator.programy)
            shown = shown || !u.Konf_PRGP[n - 1].isEmpty();
        items.append({QString::fromLatin1(separator.nazwa), false, shown, {}});
    }
    items.append(
        {QStringLiteral("MN_USER1"), false, !u.Konf_Wlasne1Path.isEmpty(), podpisProgramu(u.Konf_Wlasne1Path)});
    items.append(
        {QStringLiteral("MN_USER2"), false, !u.Konf_Wlasne2Path.isEmpty(), podpisProgramu(u.Konf_Wlasne2Path)});
    return items;
}

}  // namespace shell
