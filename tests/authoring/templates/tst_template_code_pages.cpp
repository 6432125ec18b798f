// Every shipped template in every code page and in UTF-8, through the real main window: the
// page is made from its menu item or the picker, typed into with Polish letters and saved; the
// file holds one code page only, the one it declares.
#include "app/main_window/tmglowny.h"
#include "authoring/templates/tszablony.h"
#include "platform/editor/synedit.h"
#include "platform/system/program_folder.h"
#include "platform/text/cp1250.h"
#include "shell/code_pages/code_page_conversion.h"
#include "shell/code_pages/code_pages.h"
#include "shell/documents/tedytor.h"
#include "shell/settings/settings_record.h"
#include "support/main_window_item.h"
#include "support/main_window_text.h"
#include "support/modal_dialog.h"
#include "support/shown_main_window.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"
#include "support/web_page_text.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

namespace cp = shell::codepages;

namespace {

constexpr int kUtf8 = -1;  // the code-page column's value for a UTF-8 page
const QString kTyped = QString::fromUtf8(" ąśćżźęółń ĄŚĆŻŹĘÓŁŃ");

// Polish letters as their plain letters, as a page of code page 0 holds them.
QString plain(QString text)
{
    const QString polish = QString::fromUtf8("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    const QString latin = QStringLiteral("acelnoszzACELNOSZZ");
    for (int i = 0; i < polish.size(); ++i)
        text.replace(polish[i], latin[i]);
    return text;
}

// The names a page of that code page may declare, lower case.
QStringList declaredNames(int codePage)
{
    switch (codePage) {
    case kUtf8:
        return {"utf-8"};
    case 0:
        return {"windows-1250", "bezpolskich"};
    case 1:
        return {"iso-8859-2"};
    case 2:
        return {"windows-1250"};
    case 3:
        return {"ibm(cp852)"};
    default:
        return {QString::fromLatin1(cp::NazwyKodowan[codePage]).toLower()};
    }
}

QStringList declarations(const QByteArray &bytes)
{
    static const QRegularExpression re(
        QStringLiteral("(?:charset\\s*=>?\\s*[\"']?|<\\?xml[^>]*encoding\\s*=\\s*[\"'])([A-Za-z0-9_.:()\\-]+)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (auto m = re.globalMatch(QString::fromLatin1(bytes)); m.hasNext();)
        names << m.next().captured(1).toLower();
    return names;
}

// The words of a text that hold Polish letters.
QStringList polishWords(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("\\w+"), QRegularExpression::UseUnicodePropertiesOption);
    QStringList words;
    for (auto m = word.globalMatch(text); m.hasNext();) {
        const QString w = m.next().captured();
        if (plain(w) != w)
            words << w;
    }
    return words;
}

// The saved page's characters, read in the code page it should be in; empty when a byte
// does not belong there.
std::optional<QString> charactersIn(const QByteArray &bytes, int codePage)
{
    if (codePage == kUtf8) {
        const QString text = QString::fromUtf8(bytes);
        return text.toUtf8() == bytes && !text.contains(QChar::ReplacementCharacter) ? std::optional(text)
                                                                                     : std::nullopt;
    }
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            continue;
        const cp::Litery &letters = cp::LiteryKodowan[codePage];
        if (codePage == 0 || std::find(letters.begin(), letters.end(), b) == letters.end())
            return std::nullopt;
    }
    return platform::cp1250::decode(cp::Konwertuj(codePage, cp::Windows1250, bytes));
}

void choose(TMGlowny &window, const QString &name)
{
    QAction *action = window.findChild<QAction *>(name);
    QVERIFY2(action, qPrintable(name));
    QVERIFY(vtest::chooseItem(window, action));
}

// Double-clicks the list entry of a saved template on its page of the open picker.
void pickSavedTemplate(authoring::TSzablony *picker, int list, const QString &name)
{
    QListWidget *lists[] = {picker->Lista, picker->Lista2, picker->Lista3};
    QListWidget *l = lists[list];
    QTabBar *tabs = picker->PageControl1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(picker->PageControl1->indexOf(l)).center());
    const QList<QListWidgetItem *> found = l->findItems(name, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    l->scrollToItem(found.first());
    const QPoint at = l->visualItemRect(found.first()).center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
}

// Double-clicks a free template's thumbnail in the open picker.
void pickFreeTemplate(authoring::TSzablony *picker, int number)
{
    QLabel *thumbnail = nullptr;
    for (QLabel *label : picker->Frame11->widget()->findChildren<QLabel *>())
        if (label->property("Tag").toInt() == number)
            thumbnail = label;
    QVERIFY(thumbnail);
    picker->PageControl1->setCurrentWidget(picker->Frame11);
    QTest::mouseDClick(thumbnail, Qt::LeftButton);
}

enum class Kind { Numbered, Saved, Free };

}  // namespace

Q_DECLARE_METATYPE(Kind)

class TestTemplateCodePages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_shown.emplace(QSize(900, 600));
        QVERIFY(QTest::qWaitForWindowActive(&m_shown->window()));
        QVERIFY(vtest::choose(m_shown->window().OpcZamknijWszystkie));
    }
    void cleanupTestCase() { m_shown.reset(); }

    void typedAndSavedInOneCodePage_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("list");  // the picker's list of a saved template
        QTest::addColumn<QString>("name");  // its name, or the number of a numbered or free one
        QTest::addColumn<int>("codePage");
        struct Template {
            Kind kind;
            int list;
            QString name;
        };
        QList<Template> templates;
        for (int n = 1; n <= 5; ++n)
            templates.append({Kind::Numbered, 0, QString::number(n)});
        const char *folders[] = {"Szablony\\html\\", "Szablony\\css\\", "Szablony\\inne\\"};
        for (int list = 0; list < 3; ++list)
            for (const QString &file : platform::listProgramFolder(QString::fromLatin1(folders[list]) + "*.thtm"))
                templates.append({Kind::Saved, list, QFileInfo(file).completeBaseName()});
        for (const QString &thumbnail : platform::listProgramFolder("szablony\\freetemplate\\*.jpg"))
            templates.append({Kind::Free, 0, QFileInfo(thumbnail).completeBaseName()});
        QVERIFY(templates.size() >= 17);
        for (const Template &t : templates)
            for (int codePage = kUtf8; codePage < cp::IloscKodowan; ++codePage)
                QTest::addRow("%s %d", qPrintable(t.name), codePage) << t.kind << t.list << t.name << codePage;
    }

    void typedAndSavedInOneCodePage()
    {
        QFETCH(Kind, kind);
        QFETCH(int, list);
        QFETCH(QString, name);
        QFETCH(int, codePage);
        TMGlowny &window = m_shown->window();
        vtest::TestEnvironment &env = m_shown->env();
        vtest::DialogScript &dialogs = m_shown->dialogs();
        window.ustawienia().Konf_Kodowanie = codePage == kUtf8 ? cp::Windows1250 : codePage;
        QByteArray original;
        if (kind == Kind::Numbered) {
            original = vtest::readAll(platform::findInProgramFolder("Szablony\\" + name + ".htm"));
            choose(window, "NowySzablon" + name);
        } else if (kind == Kind::Saved) {
            const char *folders[] = {"Szablony\\html\\", "Szablony\\css\\", "Szablony\\inne\\"};
            // Its first line describes it in the picker; the page is the rest.
            original = vtest::readAll(platform::findInProgramFolder(folders[list] + name + ".thtm"));
            original.remove(0, original.indexOf('\n') + 1);
            const vtest::OnDialog<authoring::TSzablony> picker(
                [list, name](authoring::TSzablony *p) { pickSavedTemplate(p, list, name); });
            choose(window, "Zszablonu1");
            QVERIFY(picker.shown());
        } else {
            const QString folder = env.root() + "/witryna" + name + QString::number(codePage + 1);
            QDir().mkpath(folder);
            dialogs->folderResults << folder;
            original = vtest::readAll(
                platform::findInProgramFolder("szablony\\freetemplate\\" + name + "\\index.html"));
            const vtest::OnDialog<authoring::TSzablony> picker(
                [number = name.toInt()](authoring::TSzablony *p) { pickFreeTemplate(p, number); });
            choose(window, "Zszablonu1");
            QVERIFY(picker.shown());
            QTabBar *tabs = window.Page->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
            QCOMPARE(QFileInfo(window.AktualnyDokument()->NazwaPliku).fileName(), QStringLiteral("index.html"));
        }
        QVERIFY(window.AktualnyDokument());
        QVERIFY(!original.isEmpty());
        if (codePage == kUtf8)
            choose(window, "KUTF");

        // A closed modal dialog may leave no window active offscreen.
        vtest::focusEditor(window);
        if (QTest::currentTestFailed())
            return;
        TSynEdit *editor = window.AktualnyEdytor();
        QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
        vtest::typeKeys(editor, kTyped);

        const QString saved = env.file("strona" + name + QString::number(codePage + 1) + ".htm");
        dialogs->saveResults << saved;
        choose(window, "OpcZapisz");
        // Saving may give the name lower-case letters.
        const QString written = window.AktualnyDokument()->NazwaPliku;
        if (kind != Kind::Free)
            QCOMPARE(written.toLower(), saved.toLower());
        const QByteArray bytes = vtest::readAll(written);
        QVERIFY2(!bytes.isEmpty(), qPrintable(written));

        // A free template's pages are files: they keep the code page they are in.
        const int expected = kind != Kind::Free || codePage == kUtf8 ? codePage : window.AktualnyDokument()->Kodowanie;
        const std::optional<QString> text = charactersIn(bytes, expected);
        QVERIFY2(text, bytes.constData());
        for (const QString &declared : declarations(bytes))
            QVERIFY2(declaredNames(expected).contains(declared), qPrintable(declared));
        if (declarations(original).size() > 0 || original.contains("#VornikISO#"))
            QVERIFY(!declarations(bytes).isEmpty());
        const bool plainLetters = expected == cp::BezPolskich;
        QVERIFY2(text->contains(plainLetters ? plain(kTyped) : kTyped), qPrintable(text->right(60)));
        for (const QString &word : polishWords(platform::cp1250::decode(original)))
            QVERIFY2(text->contains(plainLetters ? plain(word) : word), qPrintable(word));
    }
    // A template of the user's own that writes its charset out is declared in the new page's
    // code page as well.
    void aUsersTemplateWithItsCharsetWrittenOut()
    {
        TMGlowny &window = m_shown->window();
        const QString own = platform::writePath("Szablony\\1.htm");
        QDir().mkpath(QFileInfo(own).path());
        QFile file(own);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("1\r\n<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"
                   "</head>\r\n<body>Wiadomo\x9C\xE6</body></html>\r\n");
        file.close();
        window.ustawienia().Konf_Kodowanie = cp::Iso88592;
        choose(window, "NowySzablon1");
        QFile::remove(own);
        QVERIFY(window.AktualnyDokument());
        const QByteArray text = window.AktualnyEdytor()->text();
        QVERIFY2(text.contains("charset=ISO-8859-2\"") && text.contains("Wiadomo\xB6\xE6"), text.constData());
        QVERIFY(!text.toLower().contains("windows-1250"));
    }

    // The next row starts with no page and no dialog, whatever this one left.
    void cleanup()
    {
        if (QWidget *dialog = QApplication::activeModalWidget())
            dialog->close();
        TMGlowny &window = m_shown->window();
        for (int i = 0; i < window.IloscDokumentow(); ++i)
            window.Dokumenty(i)->Modyfikowany = false;
        QVERIFY(vtest::choose(window.OpcZamknijWszystkie));
    }

private:
    std::optional<vtest::ShownMainWindow> m_shown;
};

VORNIK_TEST_MAIN(TestTemplateCodePages)
#include "tst_template_code_pages.moc"
