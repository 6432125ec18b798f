// The report on the computer that goes with remarks to the author: "Temp\InfoUser.txt".
#pragma once

#include <QStringList>

class QDateTime;
class QLocale;
struct TSystemInfo;

namespace tools {

// What the report says of the screen and the application's windows.
struct EkranRaportu {
    int monitory = 0;
    int formularze = 0;
    int dpi = 0;
    int szerokosc = 0;
    int wysokosc = 0;

    static EkranRaportu biezacy();  // the primary screen and the top-level windows now
};

// The report's lines, labels right-aligned in 30 characters.
QStringList raportKomputera(const TSystemInfo &info, const QString &dataCzas, const QString &katalogProgramu,
                            const EkranRaportu &ekran);

// The locale's short date and long time without the time zone: "16.12.2026 21:45:07".
QString dataCzasRaportu(const QDateTime &kiedy, const QLocale &locale);

// A real number in the 23-character scientific form: " 5.01000000000000E+0000".
QString postacNaukowa(double liczba);

// Where the report is kept below the program folder.
inline constexpr char kPlikRaportu[] = "Temp\\InfoUser.txt";

}  // namespace tools
