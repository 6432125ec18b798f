// The line analysis in the main window's real editors: the picture panel over an img tag with
// a real PNG, the colour swatch, the sound player through its seam, the bracket highlight
// drawn over the text and the line colours of the active and the error line.
#include "app/main_window/tmglowny.h"
#include "authoring/line_analysis/bracket_highlight.h"
#include "authoring/line_analysis/inline_previews.h"
#include "authoring/line_analysis/line_analysis_controller.h"
#include "authoring/line_analysis/preview_pictures.h"
#include "authoring/line_analysis/sound_player.h"
#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"
#include "shell/settings/settings_record.h"
#include "support/recording_player.h"
#include "support/shown_main_window.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"

#include <QFrame>
#include <QLabel>
#include <QToolButton>
#include <QtTest>

namespace {

}  // namespace

class TestMainWindowLineAnalysis : public QObject {
    Q_OBJECT

    std::unique_ptr<vtest::ShownMainWindow> m_shown;
    TMGlowny *m_window = nullptr;
    vtest::TestEnvironment *m_env = nullptr;
    QStringList m_playerCalls;

    // A saved document in the scratch folder holding text, the caret at "|".
    TEdytor &open(const QByteArray &marked)
    {
        const qsizetype at = marked.indexOf('|');
        QByteArray text = marked;
        text.remove(at, 1);
        const QString path = m_env->write("page.html", text);
        m_window->OtworzDokument(path);
        TEdytor *doc = m_window->AktualnyDokument();
        const QByteArray before = text.left(at);
        doc->Edytor->setCaretXY({int(before.count('\n')) + 1, int(at - (before.lastIndexOf('\n') + 1)) + 1});
        return *doc;
    }

private slots:
    void init()
    {
        m_playerCalls.clear();
        authoring::fabrykaOdtwarzacza() = [this] { return std::make_unique<vtest::RecordingPlayer>(&m_playerCalls); };
        m_shown = std::make_unique<vtest::ShownMainWindow>();
        m_window = &m_shown->window();
        m_env = &m_shown->env();
    }
    void cleanup()
    {
        m_shown.reset();
        authoring::fabrykaOdtwarzacza() = authoring::odtwarzaczMultimediow;
    }

    void pictureOfAnImgTag()
    {
        QImage png(800, 600, QImage::Format_RGB32);
        png.fill(Qt::blue);
        QVERIFY(png.save(m_env->file("pic.png")));
        TEdytor &doc = open("<p>text</p>\r\n<img |src=\"pic.png\" alt=\"x\"> after\r\n");
        TSynEdit *e = doc.Edytor;
        authoring::PodgladyWLinii &previews = m_window->analizaLinii().Podglady();
        vtest::typeKeys(e, " ");
        QVERIFY(previews.PanelRysunek->isVisible());
        QCOMPARE(previews.RysunekSize->text(), QStringLiteral("800x600"));
        QCOMPARE(previews.Image1->toolTip(), m_env->file("pic.png"));
        QCOMPARE(m_window->analizaLinii().Podglady().OstatniRysunek, m_env->file("pic.png"));
        const QSize panel = previews.PanelRysunek->size();
        QVERIFY(panel.width() * 4 <= e->viewport()->width() * 3);
        QVERIFY(qAbs(panel.width() * 600 / 800 - panel.height()) <= 1);
        QCOMPARE(previews.Image1->pixmap().toImage().pixel(5, 5), QColor(Qt::blue).rgb());
        QVERIFY(previews.PanelRysunek->geometry().intersects(
            QRect(e->viewport()->mapTo(m_window, QPoint()), e->viewport()->size())));

        // Typing on in the same tag reads nothing again.
        const int reads = previews.obrazki().wczytane();
        vtest::typeKeys(e, " ");
        QCOMPARE(previews.obrazki().wczytane(), reads);
        QVERIFY(previews.PanelRysunek->isVisible());

        // A click outside the tag hides it, a click back into it shows it again.
        const QPoint outside = e->pixelPosOf({1, 3}) + QPoint(1, e->lineHeight() / 2);
        QTest::mouseClick(e->viewport(), Qt::LeftButton, {}, outside);
        QTRY_VERIFY(!previews.PanelRysunek->isVisible());
        QCOMPARE(e->caretY(), 1);
        const QPoint inside = e->pixelPosOf({2, 3}) + QPoint(1, e->lineHeight() / 2);
        QTest::mouseClick(e->viewport(), Qt::LeftButton, {}, inside);
        QTRY_VERIFY(previews.PanelRysunek->isVisible());

        // The caret leaves the tag.
        e->setCaretXY({2, int(e->lineText().size()) + 1});
        vtest::typeKeys(e, "x");
        QVERIFY(!previews.PanelRysunek->isVisible());
        QVERIFY(previews.OstatniRysunek.isEmpty());

        // An unquoted src, a missing file, a folder named like a picture: nothing shows.
        QDir(m_env->root()).mkpath("dir.png");
        for (const QByteArray line : {"<img src=pic.png >", "<img src=\"none.png\" >", "<img src=\"dir.png\" >"}) {
            e->setText(line);
            e->setCaretXY({1, 6});
            vtest::typeKeys(e, " ");
            QVERIFY2(!previews.PanelRysunek->isVisible(), line.constData());
        }
    }

    void colourSwatchFollowsTheCaret()
    {
        TEdytor &doc = open("<font color=\"#ff000|\">red</font>");
        TSynEdit *e = doc.Edytor;
        authoring::PodgladyWLinii &previews = m_window->analizaLinii().Podglady();
        vtest::typeKeys(e, "0");
        QVERIFY(previews.PanelRysunek->isVisible());
        QCOMPARE(previews.RysunekSize->text(), QStringLiteral("#FF0000"));
        QCOMPARE(previews.PanelRysunek->size(), QSize(80, 80));
        QCOMPARE(previews.Image1->pixmap().toImage().pixel(40, 40), qRgb(255, 0, 0));
        QVERIFY(previews.Image1->toolTip().isEmpty());

        // A colour by name is no "#" and six digits.
        e->setText("<font color=\"re\">red</font>");
        e->setCaretXY({1, 16});
        vtest::typeKeys(e, "d");
        QVERIFY(!previews.PanelRysunek->isVisible());
        // Digits outside a tag show nothing either.
        e->setText("<p>#00ff0");
        e->setCaretXY({1, 11});
        vtest::typeKeys(e, "0");
        QVERIFY(!previews.PanelRysunek->isVisible());
        // The tag case still applies inside the tag.
        e->setText("<>");
        e->setCaretXY({1, 2});
        vtest::typeKeys(e, "b");
        QCOMPARE(e->text(), QByteArray("<B>"));
    }

    void soundPlaysThroughTheSeam()
    {
        m_env->write("tune.mid", QByteArray("MThd\0\0\0\x06", 8));
        TEdytor &doc = open("<bgsound |src=\"tune.mid\">\r\ntext");
        TSynEdit *e = doc.Edytor;
        authoring::PodgladyWLinii &previews = m_window->analizaLinii().Podglady();
        vtest::typeKeys(e, " ");
        QCOMPARE(m_playerCalls, QStringList({"open tune.mid", "play"}));
        QVERIFY(previews.Muzyczka->isVisible());
        QVERIFY(!previews.Play->isEnabled());
        QVERIFY(previews.Pause->isEnabled());
        vtest::typeKeys(e, " ");  // the same sound is not opened again
        QCOMPARE(m_playerCalls.size(), 2);
        e->setCaretXY({2, 5});
        vtest::typeKeys(e, "x");
        QVERIFY(!previews.Muzyczka->isVisible());
        QCOMPARE(m_playerCalls.last(), QStringLiteral("close"));
        QVERIFY(previews.OstatniDzwiek.isEmpty());

        // Without starting at once the player waits for Play.
        m_window->ustawienia().Konf_DynPodStart = false;
        e->setCaretXY({1, 10});
        vtest::typeKeys(e, " ");
        QCOMPARE(m_playerCalls.last(), QStringLiteral("open tune.mid"));
        QVERIFY(previews.Play->isEnabled());
        vtest::click(previews.Play);
        QCOMPARE(m_playerCalls.last(), QStringLiteral("play"));

        // Another document becoming current closes it.
        QVERIFY(vtest::choose(m_window->OpcNowy));
        QVERIFY(!previews.Muzyczka->isVisible());
        QCOMPARE(m_playerCalls.last(), QStringLiteral("close"));
    }

    void bracketHighlightPairsAcrossLines()
    {
        TEdytor &doc = open("<script>\r\nf(a,\r\n  b)|\r\n</script>");
        TSynEdit *e = doc.Edytor;
        QTRY_COMPARE(doc.AktywnaLinia, 3);  // the caret's move is analysed
        const auto pair = authoring::NawiasyEdytora::dla(*e).para();
        QVERIFY(pair);
        QCOMPARE(pair->nawias, (BufferCoord{3, 4}));
        QCOMPARE(pair->para, std::optional<BufferCoord>(BufferCoord{2, 2}));

        // Drawn red over the text after the editor's own painting.
        e->viewport()->repaint();
        const QImage shown = e->viewport()->grab().toImage();
        const QPoint at = authoring::PozycjaWidoku(*e, {2, 2});
        bool red = false;
        for (int y = at.y(); y < at.y() + e->lineHeight() && !red; ++y)
            for (int x = at.x(); x < at.x() + 12 && !red; ++x) {
                const QColor c = shown.pixelColor(x, y);
                red = c.red() > 200 && c.green() < 80 && c.blue() < 80;
            }
        QVERIFY(red);

        // A partner far away is looked for only so far.
        TSynEdit far;
        far.setText("(" + QByteArray(300 * 1024, 'x') + ")(x)");
        QCOMPARE(far.matchingBracket({1, 1}), std::optional<BufferCoord>(BufferCoord{1, 300 * 1024 + 2}));
        QCOMPARE(far.matchingBracket({1, 1}, 256 * 1024), std::optional<BufferCoord>());
        QCOMPARE(far.matchingBracket({1, 300 * 1024 + 5}, 256 * 1024),
                 std::optional<BufferCoord>(BufferCoord{1, 300 * 1024 + 3}));

        e->setCaretXY({1, 3});
        QTRY_COMPARE(doc.AktywnaLinia, 1);
        QVERIFY(!authoring::NawiasyEdytora::dla(*e).para());
        m_window->ustawienia().Konf_KontNawias = false;
        e->setCaretXY({3, 5});
        QTRY_COMPARE(doc.AktywnaLinia, 3);
        QVERIFY(!authoring::NawiasyEdytora::dla(*e).para());
    }

    void activeAndErrorLineColours()
    {
        TEdytor &doc = open("one\r\ntwo|\r\nthree");
        QTRY_COMPARE(doc.AktywnaLinia, 2);
        QCOMPARE(doc.AktywnaLinia, 2);
        bool special = false;
        QColor text;
        QColor background;
        m_window->SynEdit1SpecialLineColors(doc, 2, special, text, background);
        QVERIFY(!special);  // the active line's colour is the editor's own
        m_window->ustawienia().KonfKolorAktL = 0x00CCFFFF;  // 0x00BBGGRR
        m_window->SynEdit1SpecialLineColors(doc, 2, special, text, background);
        QVERIFY(special);
        QCOMPARE(background, QColor(0xFF, 0xFF, 0xCC));
        doc.ZaznaczonaLinia = 2;
        m_window->SynEdit1SpecialLineColors(doc, 2, special, text, background);
        QCOMPARE(background, QColor(Qt::red));
        QCOMPARE(text, QColor(Qt::yellow));
        special = false;
        m_window->SynEdit1SpecialLineColors(doc, 3, special, text, background);
        QVERIFY(!special);
        // A key removes the error mark, the change it makes the active one; the caret's next
        // move puts that back.
        vtest::typeKeys(doc.Edytor, "s");
        QCOMPARE(doc.ZaznaczonaLinia, -1);
        QCOMPARE(doc.AktywnaLinia, -1);
        doc.Edytor->setCaretXY({3, 1});
        QTRY_COMPARE(doc.AktywnaLinia, 3);
    }
};

VORNIK_TEST_MAIN(TestMainWindowLineAnalysis)
#include "tst_main_window_line_analysis.moc"
