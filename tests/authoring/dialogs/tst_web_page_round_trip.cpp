// One request from start to end in the real main window: a page opened from disk, a paragraph
// with Polish letters typed, a 2x2 table inserted through its dialog, the preview, the save,
// the close, and the exact bytes on disk.
#include "app/main_window/tmglowny.h"
#include "authoring/table_dialog/ttabelao.h"
#include "platform/editor/synedit.h"
#include "platform/text/cp1250.h"
#include "shell/documents/tedytor.h"
#include "shell/saving/saving_controller.h"
#include "shell/timer/timer_controller.h"
#include "support/dialog_script.h"
#include "support/main_window_item.h"
#include "support/test_environment.h"
#include "support/web_page_text.h"
#include "tools/preview/preview_controller.h"
#include "tools/preview/preview_page.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QWebEngineView>

namespace {

constexpr int kLoadWait = vtest::kWebLoadWait;
using vtest::plainText;
using vtest::readAll;

// Types text key by key; letters outside ASCII are committed as an input method gives them.
void pisz(QWidget *w, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClicks(w, QString(c));
            continue;
        }
        QInputMethodEvent event;
        event.setCommitString(QString(c));
        QApplication::sendEvent(w, &event);
    }
}

}  // namespace

class TestPageRoundTrip : public QObject {
    Q_OBJECT
private slots:
    void openTypeInsertTablePreviewSaveClose()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript script;
        const QByteArray head = "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                                "charset=windows-1250\"><title>Strona</title></head>\r\n<body>\r\n";
        const QByteArray tail = "</body></html>\r\n";
        const QString path = env.write(QStringLiteral("site/strona.html"), head + "\r\n" + tail);

        TMGlowny window({QStringLiteral("vornik")});
        window.czas().RozneCzas->stop();
        window.resize(900, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.PrzejdzDoDokumentu(path, true);
        TEdytor *dokument = window.AktualnyDokument();
        QVERIFY(dokument);
        QCOMPARE(dokument->NazwaPliku, path);
        TSynEdit *editor = dokument->Edytor;

        // The empty third line: a paragraph typed there, then the table after it.
        editor->setFocus();
        editor->setCaretXY({3, 1});
        // The typing aids put the tag case on what is typed and close "</" themselves.
        pisz(editor, QStringLiteral("<p>Zażółć gęślą jaźń</"));
        const QString akapit = QStringLiteral("<P>Zażółć gęślą jaźń</P>");
        QTest::keyClick(editor, Qt::Key_Return);

        bool wstawiono = false;
        QTimer::singleShot(0, [&] {
            auto *okno = qobject_cast<TTabelaO *>(QApplication::activeModalWidget());
            if (!okno)
                return;
            okno->ComboBox5->setEditText(QStringLiteral("2"));
            okno->ComboBox6->setEditText(QStringLiteral("2"));
            const QStringList komorki{QStringLiteral("Łódź"), QStringLiteral("Kraków"), QStringLiteral("Gdańsk"),
                                      QStringLiteral("Poznań")};
            for (int i = 0; i < 4; ++i)
                okno->Tab->setItem(i / 2, i % 2, new QTableWidgetItem(komorki[i]));
            QTest::mouseClick(okno->PrzyciskOK, Qt::LeftButton);
            wstawiono = true;
        });
        window.PolecenieOkna(3016, true);
        QVERIFY(wstawiono);

        // A fresh home loads, types and inserts tags in upper case and indents generated cells.
        const QByteArray tabela = platform::cp1250::encode(
            QStringLiteral("<TABLE BORDER=\"1\">\r\n<TR>\r\n    <TD>Łódź</TD>\r\n    <TD>Kraków</TD>\r\n</TR>\r\n"
                           "<TR>\r\n    <TD>Gdańsk</TD>\r\n    <TD>Poznań</TD>\r\n</TR>\r\n</TABLE>"));
        const QByteArray oczekiwany = "<HTML><HEAD><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
                                      "charset=windows-1250\"><TITLE>Strona</TITLE></HEAD>\r\n<BODY>\r\n"
                                      + platform::cp1250::encode(akapit) + "\r\n" + tabela + "\r\n</BODY></HTML>\r\n";
        QCOMPARE(editor->text(), oczekiwany);

        // The preview shows the table's cells.
        QVERIFY(vtest::chooseInWindow(window, window.podglad().GMN88));
        QCOMPARE(window.OgolnaZak->currentIndex(), 1);
        QWebEngineView *web = window.podglad().Podglad->Web();
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QString t = plainText(web);
                return t.contains(QStringLiteral("Zażółć gęślą jaźń")) && t.contains(QStringLiteral("Łódź"))
                       && t.contains(QStringLiteral("Poznań"));
            },
            kLoadWait));
        QVERIFY(vtest::chooseInWindow(window, window.podglad().GMN88));
        QCOMPARE(window.OgolnaZak->currentIndex(), 0);

        QVERIFY(vtest::chooseInWindow(window, window.zapisywanie().OpcZapisz));
        QVERIFY(!dokument->Modyfikowany);
        QVERIFY(vtest::chooseInWindow(window, window.OpcZamknij));
        QVERIFY(!window.AktualnyDokument() || window.AktualnyDokument()->NazwaPliku != path);
        QCOMPARE(readAll(path), oczekiwany);
    }
};

VORNIK_TEST_MAIN(TestPageRoundTrip)
#include "tst_web_page_round_trip.moc"
