// The default colours as they show: a new page's line numbers stand out from their gutter
// (the gutter's colour kept through the page's highlighter), and each colour button of the
// editor settings page draws its caption in its colour on a face it stands out from.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "platform/widgets/readable_colour.h"
#include "shell/settings/setting_colour.h"
#include "shell/settings/settings_record.h"
#include "shell/settings_dialog/control_bindings.h"
#include "shell/settings_dialog/tmustawienia.h"
#include "support/shown_main_window.h"
#include "support/user_choice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMap>
#include <QTimer>
#include <QtTest>

namespace {

constexpr double kReadable = 3.0;

// The colour most pixels of the rectangle have.
QColor mostCommon(const QImage &image, const QRect &area)
{
    QMap<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return QColor::fromRgb(best);
}

// The pixel of the rectangle that stands out most from background.
double bestContrast(const QImage &image, const QRect &area, const QColor &background)
{
    double best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, platform::kontrast(QColor::fromRgb(image.pixel(x, y)), background));
    return best;
}

}  // namespace

class TestReadableColours : public QObject {
    Q_OBJECT
private slots:
    // A new HTML page with the default settings: its gutter shows the settings' gutter colour
    // and its numbers stand out from it.
    void lineNumbersStandOut()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        QVERIFY(vtest::choose(window.OpcNowy));
        TSynEdit *editor = window.AktualnyEdytor();
        QVERIFY(editor);
        editor->setText("<p>a</p>\r\n<p>b</p>\r\n<p>c</p>\r\n<p>d</p>\r\n<p>e</p>\r\n<p>f</p>\r\n<p>g</p>");
        QVERIFY(QTest::qWaitForWindowExposed(editor->window()));
        const TSynEdit::Gutter gutter = editor->gutter();
        QCOMPARE(gutter.color, shell::kolorUstawien(window.ustawienia().KonfMargMKolor));
        const QImage image = editor->viewport()->grab().toImage();
        const int width = editor->marginWidth(0);
        QVERIFY(width > 0);
        const QRect numbers(0, 0, width, std::min(image.height(), editor->textHeight(0) * 7));
        const QColor background = mostCommon(image, numbers);
        QCOMPARE(background.rgb(), gutter.color.rgb());
        const double contrast = bestContrast(image, numbers, background);
        QVERIFY2(contrast >= kReadable, qPrintable(QString::number(contrast)));
    }

    // "Edytor" of the settings opens their page; with the default colours each caption keeps
    // its colour and its face stands out from it.
    void colourButtonsStandOut()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        // Wide enough for the whole menu bar (the offscreen screen is small).
        window.showNormal();
        window.resize(1800, 1000);
        QStringList faults;
        bool checked = false;
        auto *poll = new QTimer(&window);
        connect(poll, &QTimer::timeout, poll, [&, poll] {
            auto *okno = qobject_cast<shell::TMUstawienia *>(QApplication::activeModalWidget());
            if (!okno || !okno->isVisible())
                return;
            poll->stop();
            for (const char *name : {"SpeedButton3", "SpeedButton4", "SpeedButton5", "SpeedButton6", "SpeedButton7",
                                     "SpeedButton8", "SpeedButton19"}) {
                auto *button = okno->findChild<QAbstractButton *>(QLatin1String(name));
                if (!button) {
                    faults << QStringLiteral("%1 missing").arg(QLatin1String(name));
                    continue;
                }
                const QColor caption = shell::kolorUstawien(shell::kolorPrzycisku(button));
                const QImage image = button->grab().toImage();
                const QRect inside = image.rect().adjusted(4, 4, -4, -4);
                const QColor face = mostCommon(image, inside);
                const double contrast = platform::kontrast(caption, face);
                const double drawn = bestContrast(image, inside, face);
                if (contrast < kReadable || drawn < kReadable)
                    faults << QStringLiteral("%1: %2 on %3 (%4, drawn %5)")
                                  .arg(QLatin1String(name), caption.name(), face.name())
                                  .arg(contrast)
                                  .arg(drawn);
            }
            checked = true;
            okno->reject();
        });
        poll->start(20);
        QVERIFY(vtest::choose(window.findChild<QAction *>(QStringLiteral("Edytor1"))));
        QVERIFY(checked);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

VORNIK_TEST_MAIN(TestReadableColours)
#include "tst_readable_colours.moc"
