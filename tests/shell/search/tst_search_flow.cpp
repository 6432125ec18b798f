// The find and replace commands over a test main window and a recording host: the replace run
// driven through its dialogs, checked by the document's text and what the host was asked.
#include "platform/editor/synedit.h"
#include "platform/text/cp1250.h"
#include "shell/documents/documents.h"
#include "shell/documents/tedytor.h"
#include "shell/search/confirm_replace_dialog.h"
#include "shell/search/search_controller.h"
#include "shell/search/text_search_dialog.h"
#include "support/active_window.h"
#include "support/dialog_script.h"
#include "support/main_window_test_core.h"
#include "support/modal_dialog.h"
#include "support/search_test_host.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

namespace search_flow {

// Clicks the buttons named in turn on each replace confirmation as it shows.
class ConfirmationAnswers {
public:
    explicit ConfirmationAnswers(QStringList buttons) : m_buttons(std::move(buttons))
    {
        m_watch.setInterval(5);
        QObject::connect(&m_watch, &QTimer::timeout, [this] {
            auto *d = qobject_cast<TConfirmReplaceDialog *>(QApplication::activeModalWidget());
            if (!d || !d->isVisible() || !vtest::activate(d))
                return;
            labels << d->lblConfirmation->text();
            const QString button = m_buttons.isEmpty() ? QStringLiteral("btnCancel") : m_buttons.takeFirst();
            if (!vtest::click(d->findChild<QPushButton *>(button)) && d->isVisible())
                d->reject();  // a failed click must not hold the run
        });
        m_watch.start();
    }
    QStringList labels;  // each confirmation's question, in order

private:
    QStringList m_buttons;
    QTimer m_watch;
};

// The window with its edit menu, the controller over it and one document holding text.
struct SearchWindow {
    SearchWindow(int codePage, const QByteArray &text)
    {
        auto owned = std::make_unique<vtest::SearchTestHost>();
        host = owned.get();
        controller = std::make_unique<shell::SearchController>(core, std::move(owned));
        controller->zbudujMenuSzukania(core.editMenu);
        core.onEditor = [this](TEdytor &d) {
            TSynEdit *editor = d.Edytor;
            QObject::connect(editor, &TSynEdit::replaceText, controller.get(),
                             [this, editor](const QByteArray &found, const QByteArray &replacement, int line,
                                            int column, TSynEdit::ReplaceAction &action) {
                                 int answer = int(action);
                                 controller->SynEditorReplaceText(*editor, found, replacement, line, column, answer);
                                 action = TSynEdit::ReplaceAction(answer);
                             });
        };
        core.window.show();
        document = core.newDocument();
        if (!document)
            return;
        document->Kodowanie = codePage;
        document->Edytor->setText(text);
        core.documents->OpcEdycjaUpdate();  // as when the menu shows
    }

    vtest::MainWindowTestCore core;
    vtest::SearchTestHost *host = nullptr;
    std::unique_ptr<shell::SearchController> controller;
    TEdytor *document = nullptr;
};

// Types the texts into the replace dialog and presses its OK button.
void fillReplaceDialog(TTextReplaceDialog *d, const QString &search, const QString &replacement)
{
    QVERIFY(vtest::focusOn(d->cbSearchText));
    vtest::pressKey(d->cbSearchText, Qt::Key_A, Qt::ControlModifier);
    vtest::typeKeys(d->cbSearchText, search);
    QVERIFY(vtest::focusOn(d->cbReplaceText));
    vtest::pressKey(d->cbReplaceText, Qt::Key_A, Qt::ControlModifier);
    vtest::typeKeys(d->cbReplaceText, replacement);
    QVERIFY(vtest::click(d->btnOK));
}

}  // namespace search_flow

class TestSearchFlow : public QObject {
    Q_OBJECT
private slots:
    void replaceRun_data()
    {
        QTest::addColumn<int>("codePage");
        QTest::addColumn<QByteArray>("text");  // the document's bytes
        QTest::addColumn<QString>("search");  // typed, as the editor shows the bytes
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QStringList>("answers");  // the confirmations' buttons, in turn
        QTest::addColumn<QByteArray>("result");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("requests");
        const QString a = QStringLiteral("Zastąpić wyraz \"a\"?");
        QTest::newRow("yes to each") << 2 << QByteArray("a-x-a-x-a") << "a"
                                     << "b" << QStringList{"btnReplace", "btnReplace", "btnReplace"}
                                     << QByteArray("b-x-b-x-b") << QStringList{a, a, a} << QStringList{};
        QTest::newRow("no, yes, no") << 2 << QByteArray("a-x-a-x-a") << "a"
                                     << "b" << QStringList{"btnSkip", "btnReplace", "btnSkip"}
                                     << QByteArray("a-x-b-x-a") << QStringList{a, a, a} << QStringList{};
        QTest::newRow("all after a no asks no more") << 2 << QByteArray("a-x-a-x-a") << "a"
                                                     << "b" << QStringList{"btnSkip", "btnReplaceAll"}
                                                     << QByteArray("a-x-b-x-b") << QStringList{a, a} << QStringList{};
        QTest::newRow("cancel ends the run") << 2 << QByteArray("a-x-a-x-a") << "a"
                                             << "b" << QStringList{"btnReplace", "btnCancel"} << QByteArray("b-x-a-x-a")
                                             << QStringList{a, a} << QStringList{};
        // An ISO-8859-2 "mąka" shows as "m±ka" in the editor; the question quotes it converted.
        const QString maka = QStringLiteral("Zastąpić wyraz \"mąka\"?");
        QTest::newRow("a match of another code page is asked about converted")
            << 1 << QByteArray("m\xB1ka, m\xB1ka") << QStringLiteral("m±ka") << "mak"
            << QStringList{"btnReplace", "btnSkip"} << QByteArray("mak, m\xB1ka") << QStringList{maka, maka}
            << QStringList{QStringLiteral("konwertuj(1, 2, mąka)"), QStringLiteral("konwertuj(1, 2, mąka)")};
    }

    void replaceRun()
    {
        QFETCH(int, codePage);
        QFETCH(QByteArray, text);
        QFETCH(QString, search);
        QFETCH(QString, replacement);
        QFETCH(QStringList, answers);
        QFETCH(QByteArray, result);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, requests);
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        search_flow::SearchWindow w(codePage, text);
        QVERIFY(w.document);
        vtest::OnDialog<TTextReplaceDialog> replace(
            [&](TTextReplaceDialog *d) { search_flow::fillReplaceDialog(d, search, replacement); });
        search_flow::ConfirmationAnswers confirm(answers);
        QVERIFY(vtest::choose(w.controller->OpcZastap));
        QTRY_VERIFY(replace.shown());
        QTRY_COMPARE(w.document->Edytor->text(), result);
        QTRY_COMPARE(confirm.labels, labels);
        QCOMPARE(w.host->requests, requests);
        // The run held the window busy, and its confirmation is gone with it.
        QCOMPARE(w.core.busy, 0);
        QVERIFY(w.core.busiest >= 1);
        QVERIFY(!w.controller->PotwierdzenieZamiany);
        QVERIFY(!w.core.window.findChild<TConfirmReplaceDialog *>());
        QCOMPARE(dialogs->count("message"), 0);
        // What was typed is remembered for the next run.
        QCOMPARE(w.controller->Szukanie.TekstSzukany, search);
        QCOMPARE(w.controller->Szukanie.TekstZamiany, replacement);
    }

    // Find goes to the design page first: only when it does not show does the dialog open.
    void findAsksTheDesignPageFirst_data()
    {
        QTest::addColumn<bool>("designPage");
        QTest::addColumn<bool>("dialog");
        QTest::newRow("the design page shows") << true << false;
        QTest::newRow("the source shows") << false << true;
    }

    void findAsksTheDesignPageFirst()
    {
        QFETCH(bool, designPage);
        QFETCH(bool, dialog);
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        search_flow::SearchWindow w(2, "ala ma kota");
        QVERIFY(w.document);
        w.host->designPageShows = designPage;
        vtest::OnDialog<TTextSearchDialog> find([&](TTextSearchDialog *d) {
            QVERIFY(vtest::focusOn(d->cbSearchText));
            vtest::typeKeys(d->cbSearchText, QStringLiteral("kot"));
            QVERIFY(vtest::click(d->btnOK));
        });
        QSignalSpy chosen(w.controller->OpcZnajdz, &QAction::triggered);  // told after the command's end
        QVERIFY(vtest::choose(w.controller->OpcZnajdz));
        QTRY_COMPARE(chosen.count(), 1);
        QCOMPARE(find.shown(), dialog);
        if (dialog)
            QCOMPARE(w.document->Edytor->selText(), QByteArray("kot"));
        QCOMPARE(w.host->requests, QStringList{QStringLiteral("naStronieProjektu(5008)")});
        QCOMPARE(w.core.busy, 0);
    }
};

VORNIK_TEST_MAIN(TestSearchFlow)
#include "tst_search_flow.moc"
