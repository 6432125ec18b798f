#include "shell/language/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <vector>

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

// Qt's catalogues for the language: "qt_" loads the base texts (message boxes, file dialogs)
// with the catalogues it names; the web engine's come on their own.
const char *const kKatalogi[] = {"qt_", "qtwebengine_"};

std::vector<std::unique_ptr<QTranslator>> &zainstalowane()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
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
    std::vector<std::unique_ptr<QTranslator>> &current = zainstalowane();
    for (const std::unique_ptr<QTranslator> &translator : current)
        QCoreApplication::removeTranslator(translator.get());
    current.clear();
    const QString locale = lokalizacjaQt(nazwaJezyka);
    if (locale.isEmpty())
        return true;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool base = false;
    for (const char *katalog : kKatalogi) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(QLatin1String(katalog) + locale, folder))
            continue;
        base = base || katalog == kKatalogi[0];
        QCoreApplication::installTranslator(translator.get());
        current.push_back(std::move(translator));
    }
    return base;
}

}  // namespace shell
