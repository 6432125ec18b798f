// The playlist's player on the recording player: wrapping, "previous", removed files, playing
// on from track to track, a track that cannot play; on Qt Multimedia's player, a short sound
// replayed for long and one that never opens; and the window's player bar pressed after a sound
// file was opened.
#include "app/main_window/tmglowny.h"
#include "authoring/line_analysis/inline_previews.h"
#include "authoring/line_analysis/line_analysis_controller.h"
#include "authoring/line_analysis/sound_player.h"
#include "authoring/window_commands/window_registry.h"
#include "platform/editor/synedit.h"
#include "platform/widgets/status_bar.h"
#include "shell/language/own_messages.h"
#include "shell/opening/opening_controller.h"
#include "shell/opening/playlist.h"
#include "support/dialog_script.h"
#include "support/recording_player.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"
#include "tools/music/music_controller.h"
#include "tools/music/music_host.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

struct Host : tools::MusicHost {
    QStringList utwory;
    int aktualny = 0;
    QString muzykaStart = QStringLiteral("x.m3u");
    QString statusText;
    int kod = 0;
    QStringList &lista() override { return utwory; }
    int &aktualnyUtwor() override { return aktualny; }
    QString &muzyka() override { return muzykaStart; }
    void status(const QString &tekst) override { statusText = tekst; }
    QString komunikat(int slot) const override { return shell::domyslnyWlasny(slot); }
    int &kodOperacji() override { return kod; }
};

struct Player {
    QWidget page;
    Host *host = nullptr;
    std::unique_ptr<tools::MusicController> c;
    explicit Player(const QStringList &files)
    {
        new QVBoxLayout(&page);
        auto h = std::make_unique<Host>();
        h->utwory = files;
        host = h.get();
        c = std::make_unique<tools::MusicController>(&page, std::move(h), nullptr);
    }
};

// A mono 8-bit PCM sound of silence, `ms` long.
QByteArray shortWav(int ms)
{
    constexpr quint32 rate = 8000;
    const quint32 samples = rate * quint32(ms) / 1000;
    QByteArray out;
    const auto le = [&out](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.append(char((value >> (8 * i)) & 0xFF));
    };
    out += "RIFF";
    le(36 + samples, 4);
    out += "WAVEfmt ";
    le(16, 4);
    le(1, 2);  // PCM
    le(1, 2);  // mono
    le(rate, 4);
    le(rate, 4);  // bytes a second
    le(1, 2);  // block
    le(8, 2);  // bits
    out += "data";
    le(samples, 4);
    return out + QByteArray(int(samples), char(0x80));
}

// Qt Multimedia's player, said to have a sound output whatever the machine has; counts the
// sounds played to their end.
class QtPlayerWithOutput : public authoring::OdtwarzaczDzwieku {
public:
    explicit QtPlayerWithOutput(int &ended) : m_ended(ended), m_player(authoring::odtwarzaczMultimediow())
    {
        m_player->przyBledzie([this] { zglosBlad(); });
        m_player->przyZaladowaniu([this] { zglosZaladowanie(); });
        m_player->przyKoncu([this] {
            ++m_ended;
            zglosKoniec();
        });
    }
    void otworz(const QString &sciezka) override { m_player->otworz(sciezka); }
    void graj() override { m_player->graj(); }
    void pauza() override { m_player->pauza(); }
    void stop() override { m_player->stop(); }
    void zamknij() override { m_player->zamknij(); }
    bool mozeGrac() const override { return true; }

private:
    int &m_ended;
    std::unique_ptr<authoring::OdtwarzaczDzwieku> m_player;
};

// A point of the inline picture above its size caption, which covers its foot.
QPoint aboveTheSize(const QWidget *image) { return QPoint(image->width() / 2, image->height() / 4); }

QStringList tracks(const vtest::TestEnvironment &env, const QStringList &names)
{
    QStringList paths;
    for (const QString &n : names)
        paths << env.write("music/" + n, "ID3");
    return paths;
}

}  // namespace

class TestMusicPlayer : public QObject {
    Q_OBJECT
private slots:
    // The search for the next entry: wrapping, skipping removed files, giving up after 20.
    void nextTrack_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("existing");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("found");
        QTest::newRow("first") << 3 << QList<int>{1, 2, 3} << 0 << 1 << true;
        QTest::newRow("wraps after the last") << 3 << QList<int>{1, 2, 3} << 3 << 1 << true;
        QTest::newRow("skips a removed one") << 3 << QList<int>{1, 3} << 1 << 3 << true;
        QTest::newRow("none: 20 steps") << 3 << QList<int>{} << 0 << 2 << false;  // 20 steps over 3
        QTest::newRow("25 entries, only the last") << 25 << QList<int>{25} << 0 << 20 << false;
    }
    void nextTrack()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, existing);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, found);
        static QSet<QString> present;
        present.clear();
        QStringList list;
        for (int i = 1; i <= count; ++i) {
            list << QString::number(i);
            if (existing.contains(i))
                present.insert(QString::number(i));
        }
        const shell::KrokListy k = shell::nastepnyUtwor(list, from,
                                                        [](const QString &f) { return present.contains(f); });
        QCOMPARE(k.aktualny, to);
        QCOMPARE(k.znaleziony, found);
    }

    // Play goes from track to track and wraps; stop ends it; "previous" on the first and
    // second track plays the first.
    void playsOnAndSteps()
    {
        vtest::TestEnvironment env;
        QStringList calls;
        vtest::PlayerScope scope(&calls);
        Player p(tracks(env, {"a.mp3", "b.mp3", "c.wav"}));
        p.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.page));
        p.c->GrajMP3();
        QCOMPARE(calls, QStringList({"open a.mp3", "play"}));
        QVERIFY(!p.c->MediaPlayer->isHidden());
        QVERIFY(!p.c->Play->isEnabled());
        QVERIFY(p.c->Stop->isEnabled() && p.c->Eject->isEnabled() && p.c->Next->isEnabled() && p.c->Prev->isEnabled());
        calls.clear();
        for (int i = 0; i < 3; ++i)
            vtest::PlayerScope::last()->end();  // the tracks end one after another
        QCOMPARE(calls, QStringList({"stop", "close", "open b.mp3", "play", "stop", "close", "open c.wav", "play",
                                     "stop", "close", "open a.mp3", "play"}));
        QCOMPARE(p.host->aktualny, 1);

        calls.clear();
        QVERIFY(vtest::click(p.c->Prev));  // on the first: the first again
        QCOMPARE(p.host->aktualny, 1);
        QVERIFY(vtest::click(p.c->Next));
        QCOMPARE(p.host->aktualny, 2);
        QVERIFY(vtest::click(p.c->Prev));  // on the second: the first
        QCOMPARE(p.host->aktualny, 1);
        QCOMPARE(calls.filter("open"), QStringList({"open a.mp3", "open b.mp3", "open a.mp3"}));

        calls.clear();
        QVERIFY(vtest::click(p.c->Stop));
        QCOMPARE(calls, QStringList({"stop"}));
        QCOMPARE(p.c->Tag, 0);
        QVERIFY(p.c->Play->isEnabled() && !p.c->Stop->isEnabled());
        vtest::PlayerScope::last()->end();  // stopped: nothing follows
        QCOMPARE(calls, QStringList({"stop"}));
        QVERIFY(vtest::click(p.c->Play));
        QCOMPARE(calls, QStringList({"stop", "stop", "play"}));
        QCOMPARE(p.c->Tag, 1);

        QVERIFY(vtest::click(p.c->Eject));
        QVERIFY(p.c->MediaPlayer->isHidden());
        QVERIFY(p.host->muzykaStart.isEmpty());
        QCOMPARE(calls.last(), QStringLiteral("close"));
    }

    // A playlist whose files were all removed: after 20 tries only next and previous stay.
    void removedFilesDisableThePlayer()
    {
        vtest::TestEnvironment env;
        QStringList calls;
        vtest::PlayerScope scope(&calls);
        QStringList files = tracks(env, {"a.mp3", "b.mp3"});
        for (const QString &f : files)
            QVERIFY(QFile::remove(f));
        Player p(files);
        p.c->GrajMP3();
        QVERIFY(calls.isEmpty());
        QCOMPARE(p.host->aktualny, 2);  // 20 steps over two entries
        QVERIFY(!p.c->Play->isEnabled() && !p.c->Stop->isEnabled() && !p.c->Eject->isEnabled());
        QVERIFY(p.c->Next->isEnabled() && p.c->Prev->isEnabled());
        Player one(QStringList{files.first()});
        one.c->GrajMP3();
        QVERIFY(!one.c->Next->isEnabled() && !one.c->Prev->isEnabled());
    }

    // A track that cannot play is named in the status bar and stops the player.
    void aFailedTrackStops()
    {
        vtest::TestEnvironment env;
        QStringList calls;
        vtest::PlayerScope scope(&calls, {"b.mid"});
        Player p(tracks(env, {"a.mp3", "b.mid"}));
        p.c->GrajMP3();
        vtest::PlayerScope::last()->end();
        QCOMPARE(calls, QStringList({"open a.mp3", "play", "stop", "close", "open b.mid", "stop"}));
        QCOMPARE(p.host->statusText, QStringLiteral("Nie można odtworzyć: b.mid"));
        QCOMPARE(p.c->Tag, 0);
        QVERIFY(p.c->Play->isEnabled() && !p.c->Stop->isEnabled());
    }

    // Without a sound output the list would go round at once for good: it is said once, and
    // nothing opens.
    void noSoundOutputSaysSoOnceAndStops()
    {
        vtest::TestEnvironment env;
        QStringList calls;
        vtest::PlayerScope scope(&calls, {}, false);
        Player p(tracks(env, {"a.wav"}));
        p.c->GrajMP3();
        QCOMPARE(calls.filter("open"), QStringList());
        QCOMPARE(p.host->statusText, shell::domyslnyWlasny(shell::SlotBrakDzwieku));
        QCOMPARE(p.c->Tag, 0);
        QVERIFY(!p.c->Stop->isEnabled());
    }

    // The playlist on Qt Multimedia's own player: a one-file list of a 50 ms sound replays a few
    // hundred times from the player's end notices, as a user's does, the event loop answering
    // all the while.
    void aShortSoundReplayedForLongKeepsTheLoopAnswering()
    {
        vtest::TestEnvironment env;
        const QString wav = env.write("beep.wav", shortWav(50));
        constexpr int kPlays = 300;
        int ended = 0;
        const auto factory = authoring::fabrykaOdtwarzacza();
        const auto restore = qScopeGuard([&] { authoring::fabrykaOdtwarzacza() = factory; });
        authoring::fabrykaOdtwarzacza() = [&ended] { return std::make_unique<QtPlayerWithOutput>(ended); };
        Player p({wav});
        p.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.page));
        // The main thread is watched from another one: a lock inside the player ends the test
        // with a message instead of hanging it.
        std::atomic<qint64> beat{QDateTime::currentMSecsSinceEpoch()};
        std::atomic<bool> over{false};
        std::thread watch([&] {
            while (!over) {
                if (QDateTime::currentMSecsSinceEpoch() - beat > 30000)
                    qFatal("the event loop stopped answering after %d plays", ended);
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
        });
        QTimer heart;
        connect(&heart, &QTimer::timeout, [&] { beat = QDateTime::currentMSecsSinceEpoch(); });
        heart.start(50);
        p.c->GrajMP3();
        QTRY_VERIFY_WITH_TIMEOUT(ended >= kPlays || p.c->Tag == 0, 240000);
        over = true;
        watch.join();
        QCOMPARE(p.host->statusText, QString());  // no track failed
        QVERIFY2(ended >= kPlays, qPrintable(QString::number(ended)));
        QVERIFY(vtest::click(p.c->Stop));
        QCOMPARE(p.c->Tag, 0);
    }

    // Qt Multimedia's player given a sound whose opening never returns (a pipe nobody writes to):
    // the event loop answers all the while, and after its tries the sound is told as one that
    // cannot play.
    void aSoundThatNeverOpensLeavesTheLoopAnswering()
    {
        vtest::TestEnvironment env;
        const QString pipe = env.file("stuck.wav");
        QVERIFY(QDir().mkpath(env.root()));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        std::unique_ptr<authoring::OdtwarzaczDzwieku> player = authoring::odtwarzaczMultimediow();
        int failed = 0;
        int loaded = 0;
        player->przyBledzie([&failed] { ++failed; });
        player->przyZaladowaniu([&loaded] { ++loaded; });
        QElapsedTimer sinceBeat;
        qint64 longestGap = 0;
        QTimer heart;
        connect(&heart, &QTimer::timeout, [&] { longestGap = qMax(longestGap, sinceBeat.restart()); });
        sinceBeat.start();
        heart.start(50);
        player->otworz(pipe);
        player->graj();
        QTRY_COMPARE_WITH_TIMEOUT(failed, 1, 60000);
        heart.stop();
        QCOMPARE(loaded, 0);
        QVERIFY2(longestGap < 2000, qPrintable(QString::number(longestGap)));
        // The openings still waiting get a writer and an empty stream, and end.
        const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
        QVERIFY(writer >= 0);
        ::close(writer);
        QTest::qWait(200);
        QCOMPARE(failed, 1);
    }

    // A sound file opened in the window plays in the bar on the analysis page, whose buttons
    // stop it and put it away.
    void theWindowsPlayer()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        QStringList calls;
        vtest::PlayerScope scope(&calls);
        const QString mp3 = env.write("song.mp3", "ID3");
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        QVERIFY(window.TestujPlik(mp3));
        auto *bar = window.findChild<QWidget *>("MediaPlayer");
        QVERIFY(bar);
        QVERIFY(window.ZakladkaAnal->isAncestorOf(bar));
        QVERIFY(!bar->isHidden());
        QCOMPARE(calls, QStringList({"open song.mp3", "play"}));
        // The bar is on the analysis page: its tab first.
        QTabBar *tabs = window.PageControl2->tabBar();
        QVERIFY(vtest::click(tabs, tabs->tabRect(window.PageControl2->indexOf(window.ZakladkaAnal)).center()));
        QTRY_VERIFY(bar->isVisible());
        QVERIFY(vtest::click(bar->findChild<QToolButton *>("btStop")));
        QCOMPARE(calls.last(), QStringLiteral("stop"));
        QVERIFY(vtest::click(bar->findChild<QToolButton *>("btEject")));
        QVERIFY(bar->isHidden());
        QVERIFY(window.Muzyka.isEmpty());
    }

    // A double click on the inline picture hands its file to the file test, which opens it in
    // the picture browser; a swatch (no file) opens nothing.
    void doubleClickOnThePicture()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        QImage picture(200, 160, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString png = shown.env().file("red.png");
        QVERIFY(picture.save(png));
        window.OtworzDokument(
            shown.env().write("page.html", "<font color=\"#ff000\">red</font>\r\n<img src=\"red.png\">\r\n"));
        TSynEdit *editor = window.AktualnyEdytor();
        authoring::PodgladyWLinii &previews = window.analizaLinii().Podglady();
        QLabel *image = previews.Image1;
        // The caret in the colour: its swatch, no file.
        editor->setCaretXY({1, 20});
        vtest::typeKeys(editor, "0");
        QVERIFY(image->isVisible());
        QVERIFY(image->toolTip().isEmpty());
        QTest::mouseDClick(image, Qt::LeftButton, {}, aboveTheSize(image));
        QVERIFY(!authoring::instancjaOkna(QStringLiteral("TPrzegladarka")));
        // The caret in the picture's tag: the picture.
        editor->setCaretXY({2, 5});
        vtest::typeKeys(editor, " ");
        QTRY_COMPARE(image->toolTip(), png);
        QVERIFY(image->isVisible());
        QTest::mouseDClick(image, Qt::LeftButton, {}, aboveTheSize(image));
        QPointer<QWidget> browser = authoring::instancjaOkna(QStringLiteral("TPrzegladarka"));
        QVERIFY(browser);
        browser->close();
        QTRY_VERIFY(!browser);
    }
};

VORNIK_TEST_MAIN(TestMusicPlayer)
#include "tst_music_player.moc"
