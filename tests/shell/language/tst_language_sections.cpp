// The shipped English language file has an entry for every named component of the main window
// that shows a caption (menu items, tabs, labels, buttons), so a translation never leaves a
// Polish caption behind; and it translates the whole message table.
#include "app/main_window/tmglowny.h"
#include "platform/services/dialogs.h"
#include "platform/system/program_folder.h"
#include "platform/text/cp1250.h"
#include "platform/text/text_lines.h"
#include "shell/language/component_roles.h"
#include "shell/language/language_file.h"
#include "shell/language/language_loader.h"
#include "shell/language/message_defaults.h"
#include "shell/language/own_messages.h"
#include "support/test_environment.h"

#include <QAction>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>

namespace {

// Lower-cased component names of one section's entries, as the loader reads them.
QSet<QString> sectionNames(const QString &section)
{
    QList<QByteArray> lines;
    if (!platform::readLines(platform::readPath(QStringLiteral("Data\\English.lng")), lines, 1 << 24))
        return {};
    QSet<QString> names;
    for (const shell::TElement &entry : shell::czytajSekcje(lines, section))
        names.insert(entry.Nazwa);
    return names;
}

// The "%s" and "%d" of a text, in order.
QStringList placeholders(const QString &text)
{
    QStringList out;
    const QRegularExpression pattern(QStringLiteral("%[sd]"));
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        out << match.captured();
    return out;
}

// The "%1", "%2" ... of a text, in order.
QStringList numberedPlaceholders(const QString &text)
{
    QStringList out;
    const QRegularExpression pattern(QStringLiteral("%[1-9]"));
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        out << match.captured();
    return out;
}

}  // namespace

class TestLanguageSections : public QObject {
    Q_OBJECT
private slots:
    void mainWindowComponentsAreTranslated()
    {
        vtest::TestEnvironment env;
        platform::setDialogs(std::make_shared<platform::ScriptedDialogs>());
        const QSet<QString> names = sectionNames(QStringLiteral("mglowny"));
        QVERIFY2(!names.isEmpty(), "no [mglowny] section in Data/English.lng");

        TMGlowny window({QStringLiteral("vornik")});
        QStringList missing;
        auto check = [&](const QObject *object, const QString &text) {
            const QString name = object->objectName();
            if (!name.isEmpty() && !text.isEmpty() && !names.contains(name.toLower()))
                missing << name + "=" + text;
        };
        // Document items and document tabs take their captions from the documents.
        for (const QObject *component : shell::skladnikiOkna(&window)) {
            const QString name = component->objectName();
            // Recent-file items show paths.
            static const QRegularExpression historia(QStringLiteral("^HISA?[0-9]+$"));
            if (!name.startsWith(QStringLiteral("OknoMenu")) && component->parent()->parent() != window.Page
                && !historia.match(name).hasMatch())
                check(component, shell::podpisSkladnika(component));
        }
        missing.sort();
        for (const QString &entry : std::as_const(missing))
            qWarning("missing from [mglowny]: %s", qPrintable(entry));
        QVERIFY2(missing.isEmpty(), qPrintable(QString::number(missing.size()) + " components have no entry"));
        platform::setDialogs(nullptr);
    }

    // The [mglowny] section's O entries are the whole message table, named by slot in slot
    // order, each with the placeholders of its Polish default.
    void messagesAreTranslatedInSlotOrder()
    {
        vtest::TestEnvironment env;
        QList<QByteArray> lines;
        QVERIFY(platform::readLines(platform::readPath(QStringLiteral("Data\\English.lng")), lines, 1 << 24));
        QList<shell::TElement> messages;
        for (const shell::TElement &entry : shell::czytajSekcje(lines, QStringLiteral("mglowny")))
            if (entry.Kod.startsWith('O'))
                messages << entry;
        QVERIFY(messages.size() >= shell::kIloscDomyslnych);
        for (int slot = 0; slot < messages.size(); ++slot) {
            const QString polish = shell::domyslnyKomunikat(slot);
            QCOMPARE(messages[slot].Nazwa, QStringLiteral("komunikat") + QString::number(slot));
            QCOMPARE(placeholders(messages[slot].Tekst), placeholders(polish));
            QCOMPARE(messages[slot].Tekst.isEmpty(), polish.isEmpty());
        }
    }

    // The [komunikaty] section gives every own message once, by name, with the placeholders of
    // its Polish default.
    void ownMessagesAreTranslatedByName()
    {
        vtest::TestEnvironment env;
        QList<QByteArray> lines;
        QVERIFY(platform::readLines(platform::readPath(QStringLiteral("Data\\English.lng")), lines, 1 << 24));
        QHash<QString, QString> given;
        for (const shell::TElement &entry : shell::czytajSekcje(lines, QLatin1String(shell::kSekcjaWlasnych))) {
            QVERIFY(entry.Kod.startsWith('O'));
            QVERIFY2(!given.contains(entry.Nazwa), qPrintable(entry.Nazwa));
            given.insert(entry.Nazwa, entry.Tekst);
        }
        QCOMPARE(given.size(), shell::kIloscWlasnych);
        for (int slot = shell::kPierwszyWlasny; slot < shell::SlotZaWlasnymi; ++slot) {
            const QString name = shell::nazwaWlasnego(slot).toLower();
            QVERIFY2(given.contains(name), qPrintable(name));
            QCOMPARE(numberedPlaceholders(given[name]), numberedPlaceholders(shell::domyslnyWlasny(slot)));
        }
    }
};

VORNIK_TEST_MAIN(TestLanguageSections)
#include "tst_language_sections.moc"
