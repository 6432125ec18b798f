// The program's start as the real entry makes it: WebEngine's shared OpenGL context is deferred
// before the application object, nothing of WebEngine is made while the window starts, and the
// first preview and the live pane still show their pages.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"
#include "shell/settings/settings_record.h"
#include "shell/timer/timer_controller.h"
#include "support/main_window_item.h"
#include "support/test_environment.h"
#include "support/web_page_text.h"
#include "tools/preview/live_preview.h"
#include "tools/preview/preview_controller.h"
#include "tools/preview/preview_page.h"
#include "tools/preview/web_engine_start.h"

#include <QApplication>
#include <QOpenGLContext>
#include <QTabWidget>
#include <QTimer>
#include <QWebEngineView>
#include <QtTest>

namespace {

constexpr int kLoadWait = vtest::kWebLoadWait;
using vtest::plainText;

QByteArray strona(const QByteArray &tytul, const QByteArray &tresc)
{
    return "<html><head><title>" + tytul + "</title></head><body><p>" + tresc + "</p></body></html>\r\n";
}

}  // namespace

class TestWebDeferredContext : public QObject {
    Q_OBJECT
private slots:
    void startMakesNoContextAndTheFirstPreviewShows()
    {
        vtest::TestEnvironment env;
        TMGlowny window{{}};
        window.czas().RozneCzas->stop();
        window.resize(900, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.PrzejdzDoDokumentu(env.write("site/strona.html", strona("Pierwsza", "Ala ma kota")), true);

        // Started with a document: the deferred context is the shared one, not made yet.
        QOpenGLContext *shared = QOpenGLContext::globalShareContext();
        QVERIFY(shared);
        QVERIFY(!shared->isValid());
        QVERIFY(!tools::kontekstWebEngineZrobiony());
        QVERIFY(!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
        QVERIFY(!window.podglad().Podglad->webUtworzony());
        QVERIFY(!window.podglad().Podglad2->Web2());

        // Ctrl+B: the first preview makes it and shows the page.
        QVERIFY(vtest::chooseInWindow(window, window.podglad().GMN88));
        QCOMPARE(window.OgolnaZak->currentIndex(), 1);
        QVERIFY(tools::kontekstWebEngineZrobiony());
        QCOMPARE(QOpenGLContext::globalShareContext(), shared);
        QVERIFY(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
        QWebEngineView *web = window.podglad().Podglad->Web();
        QVERIFY(QTest::qWaitFor([&] { return web->title() == "Pierwsza"; }, kLoadWait));
        QVERIFY(QTest::qWaitFor([&] { return plainText(web) == "Ala ma kota"; }, kLoadWait));

        // The live pane comes after it and shows the copy too.
        window.OgolnaZak->setCurrentIndex(0);
        window.ustawienia().Konf_SzybkiPodgladT = 100;
        QVERIFY(vtest::chooseInWindow(window, window.GMN57));
        window.AktualnyDokument()->Edytor->setText(strona("Druga", "Ala ma psa"));
        for (int i = 0; i < 3 && !window.podglad().Podglad2->Web2(); ++i)
            window.RozneCzasTimer();
        QWebEngineView *web2 = window.podglad().Podglad2->Web2();
        QVERIFY(web2);
        QVERIFY(QTest::qWaitFor([&] { return plainText(web2) == "Ala ma psa"; }, kLoadWait));
    }
};

int main(int argc, char **argv)
{
    vtest::isolateProcess();
    tools::odlozKontekstWebEngine();
    QApplication app(argc, argv);
    TestWebDeferredContext tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_web_deferred_context.moc"
