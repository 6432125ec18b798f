#include "shell/language/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace shell {

namespace {

struct Jezyk {
    const char *nazwa;
    const char *lokalizacja;
};

// Language names as the language files give them; the rest get Qt's English.
const Jezyk kJezyki[] = {
    {"polski", "pl"},    {"deutsch", "de"}, {"cesky", "cs"},     {"cestina", "cs"},
    {"francais", "fr"},  {"espanol", "es"}, {"italiano", "it"},  {"russian", "ru"},
    {"slovensky", "sk"}, {"magyar", "hu"},  {"ukrainian", "uk"}, {"german", "de"},
    {"czech", "cs"},     {"french", "fr"},  {"spanish", "es"},   {"italian", "it"},
};

std::unique_ptr<QTranslator> &zainstalowane()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

}  // namespace

QString lokalizacjaQt(const QString &nazwaJezyka)
{
    for (const Jezyk &j : kJezyki)
        if (nazwaJezyka == QLatin1String(j.nazwa))
            return QString::fromLatin1(j.lokalizacja);
    return QString();
}

bool ustawTlumaczenieQt(const QString &nazwaJezyka)
{
    std::unique_ptr<QTranslator> &current = zainstalowane();
    if (current) {
        QCoreApplication::removeTranslator(current.get());
        current.reset();
    }
    const QString locale = lokalizacjaQt(nazwaJezyka);
    if (locale.isEmpty())
        return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qt_") + locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    current = std::move(translator);
    return true;
}

}  // namespace shell
