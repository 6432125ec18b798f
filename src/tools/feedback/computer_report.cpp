/*
 * Builds the text report on the computer as a list of lines. raportKomputera only lays out values
 * handed to it, so the caller gathers them first: the system data, the date text from
 * dataCzasRaportu and the screen figures from EkranRaportu::biezacy. The helpers fix the form of
 * each value, and nothing is written to disk here.
 */
#include "tools/feedback/computer_report.h"

#include "platform/system/system_info.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace tools {

namespace {

// Pads on the left only; a label longer than 30 characters would stay whole and push its value to
// the right.
QString wiersz(const char *etykieta, const QString &wartosc)
{
    return QString::fromLatin1(etykieta).rightJustified(30, QLatin1Char(' ')) + wartosc;
}

// Whole megabytes, rounded down: 1023 kilobytes give "0 MB", 2047 give "1 MB".
QString megabajty(qint64 kilobajty) { return QString::number(kilobajty / 1024) + QLatin1String(" MB"); }

// Turns "HH:mm:ss t" into "HH:mm:ss". The final trim removes the blank left over when the zone
// stands first.
QString bezStrefy(QString format)
{
    // The zone letters and the blank before them.
    static const QRegularExpression strefa(QStringLiteral("\\s*t+"));
    return format.remove(strefa).trimmed();
}

}  // namespace

EkranRaportu EkranRaportu::biezacy()
{
    EkranRaportu e;
    e.monitory = int(QGuiApplication::screens().size());
    // Hidden top-level windows are counted too; only popups and tooltips are left out.
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (w->isWindow() && !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip))
            ++e.formularze;
    // With no primary screen the resolution and size stay 0.
    if (const QScreen *ekran = QGuiApplication::primaryScreen()) {
        e.dpi = qRound(ekran->logicalDotsPerInch());
        e.szerokosc = ekran->geometry().width();
        e.wysokosc = ekran->geometry().height();
    }
    return e;
}

QString postacNaukowa(double liczba)
{
    const QChar znak = liczba < 0 ? QLatin1Char('-') : QLatin1Char(' ');
    double reszta = std::fabs(liczba);
    // Zero gets exponent 0, as its logarithm is minus infinity. For 0.05 the logarithm is about
    // -1.3, rounded down to -2, which gives the mantissa 5.
    int wykladnik = reszta == 0 ? 0 : int(std::floor(std::log10(reszta)));
    QString mantysa = QString::number(reszta / std::pow(10.0, wykladnik), 'f', 14);
    // 9.999999999999999 prints as "10.00000000000000" at 14 places; raising the exponent to 1
    // makes it "1.00000000000000".
    if (mantysa.startsWith(QLatin1String("10"))) {  // rounding carried into another digit
        ++wykladnik;
        mantysa = QString::number(reszta / std::pow(10.0, wykladnik), 'f', 14);
    }
    // Sign, 16 characters of mantissa, "E", sign and four exponent digits make up the 23
    // characters; a positive number starts with a blank to keep that width.
    return znak + mantysa + QLatin1Char('E') + (wykladnik < 0 ? QLatin1Char('-') : QLatin1Char('+'))
           + QString::number(std::abs(wykladnik)).rightJustified(4, QLatin1Char('0'));
}

QString dataCzasRaportu(const QDateTime &kiedy, const QLocale &locale)
{
    return locale.toString(kiedy.date(), locale.dateFormat(QLocale::ShortFormat)) + QLatin1Char(' ')
           + locale.toString(kiedy.time(), bezStrefy(locale.timeFormat(QLocale::LongFormat)));
}

QStringList raportKomputera(const TSystemInfo &info, const QString &dataCzas, const QString &katalogProgramu,
                            const EkranRaportu &ekran)
{
    // Lines hold Unicode text with Polish letters, so whoever writes them must choose the
    // encoding.
    return {
        QStringLiteral("Raport programu Vornik na temat tego komputera."),
        QStringLiteral("  Informacje zostaną wykorzystane tylko w celach diagnostycznych."),
        QString(70, QLatin1Char('-')),
        QString(),
        wiersz("Name: ", QStringLiteral("Vornik v5.0")),
        wiersz("DateTime: ", dataCzas),
        wiersz("IDV: ", postacNaukowa(5.01)),
        wiersz("Path: ", katalogProgramu),
        QString(),
        wiersz("NumberOfProcessors: ", QString::number(info.NumberOfProcessors)),
        QString(),
        wiersz("TotalPhysMemory:", megabajty(info.TotalPhysMemory)),
        wiersz("AvailPhysMemory:", megabajty(info.AvailPhysMemory)),
        wiersz("TotalSwapMemory:", megabajty(info.TotalSwapMemory)),
        wiersz("AvailSwapMemory:", megabajty(info.AvailSwapMemory)),
        QString(),
        wiersz("ComputerName:", info.ComputerName),
        wiersz("NetworkUserName:", info.NetworkUserName),
        QString(),
        wiersz("SystemDirectory:", info.SystemDirectory),
        wiersz("WindowsDirectory:", info.WindowsDirectory),
        wiersz("TempDirectory:", info.TempDirectory),
        QString(),
        wiersz("MajorVersion:", info.MajorVersion),
        wiersz("MinorVersion:", info.MinorVersion),
        wiersz("BuildNumber:", info.BuildNumber),
        wiersz("Platform:", info.Platform),
        QString(),
        wiersz("MonitorCount:", QString::number(ekran.monitory)),
        wiersz("FormCount:", QString::number(ekran.formularze)),
        wiersz("PixelsPerInch:", QString::number(ekran.dpi)),
        wiersz("Width:", QString::number(ekran.szerokosc)),
        wiersz("Height:", QString::number(ekran.wysokosc)),
    };
}

}  // namespace tools
