// A Pascal document's Ctrl+F9 runs it in the script interpreter: one that never ends is stopped
// by Esc within a second with the interpreter's own error, and the window repaints meanwhile.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"
#include "support/shown_main_window.h"
#include "support/typed_keys.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QtTest>
#include <functional>

namespace {

// Counts the paint events of the widgets of one window.
class Paints : public QObject {
public:
    explicit Paints(QWidget *window) : m_window(window) { qApp->installEventFilter(this); }
    ~Paints() override { qApp->removeEventFilter(this); }
    int count = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Paint && widget && widget->window() == m_window)
            ++count;
        return false;
    }

private:
    QWidget *m_window;
};

}  // namespace

class TestPascalDocumentRun : public QObject {
    Q_OBJECT
private slots:
    void escStopsADocumentThatLoops()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        const QByteArray text = "begin\r\n  while True do ;\r\nend.\r\n";
        window.PrzejdzDoDokumentu(shown.env().write("petla.pas", text), true);
        QCOMPARE(window.AktualnyDokument()->TypPliku, 12);
        TSynEdit *editor = window.AktualnyEdytor();
        QVERIFY(vtest::focusOn(editor));
        Paints paints(&window);

        bool ran = false;
        bool repainted = false;
        QElapsedTimer sinceEsc;
        // From the event loop, which only the run's own polls reach while it loops (timers stay
        // out): an update asked for, a few hundred polls later Esc.
        int hops = 0;
        std::function<void()> hop;
        hop = [&] {
            if (++hops < 300) {
                QMetaObject::invokeMethod(&window, hop, Qt::QueuedConnection);
                return;
            }
            repainted = paints.count > 0;
            sinceEsc.start();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        };
        QMetaObject::invokeMethod(
            &window,
            [&] {
                ran = true;
                paints.count = 0;
                window.update();
                hop();
            },
            Qt::QueuedConnection);
        vtest::pressKey(editor, Qt::Key_F9, Qt::ControlModifier);  // back when the run has ended
        QVERIFY(ran);
        QVERIFY(repainted);
        QVERIFY(sinceEsc.isValid());
        QVERIFY2(sinceEsc.elapsed() < 1000, qPrintable(QString::number(sinceEsc.elapsed())));
        QCOMPARE(shown.dialogs()->count("message"), 1);
        QVERIFY2(shown.dialogs()->calls.last().text.startsWith("Skrypt został zatrzymany"),
                 qPrintable(shown.dialogs()->calls.last().text));
        QCOMPARE(editor->text(), text);
        // The window takes keys again.
        vtest::typeKeys(editor, "x");
        QVERIFY(editor->text().contains('x'));
    }
};

VORNIK_TEST_MAIN(TestPascalDocumentRun)
#include "tst_pascal_document_run.moc"
