// The sound dialog: its tags, its check of a typed path and the preview through the player
// seam, over the real "Dźwięk" item of the main window.
#include "authoring/line_analysis/sound_player.h"
#include "authoring/sound_dialog/sound_code.h"
#include "authoring/sound_dialog/tdzwiek.h"
#include "platform/editor/synedit.h"
#include "support/active_window.h"
#include "support/dialog_item.h"
#include "support/main_window_text.h"
#include "support/recording_player.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

// A one-sample 8 kHz mono WAV file.
QByteArray wav()
{
    // The content does not matter to the path check, which also takes "MThd" as a sound. The
    // preview test hands the file to a recording player.
    return QByteArray::fromHex("524946462500000057415645666d74201000000001000100401f0000401f0000010008006461746101"
                               "00000080");
}

// A quarter of a second of a 400 Hz tone, 8 kHz mono with 8-bit samples.
QByteArray ton()
{
    // Both values are quint32 so that the stream below writes them as four-byte fields. 8000 / 4
    // gives 2000 samples, an even number, so the data chunk needs no padding byte.
    const quint32 czestotliwosc = 8000, probki = czestotliwosc / 4;
    QByteArray dane(int(probki), Qt::Uninitialized);
    // The level flips after every 10 samples, so one full wave takes 20 samples and 8000 / 20
    // gives 400 Hz. Eight-bit WAV samples are unsigned with silence at 0x80, so 0x60 and 0xA0 lie
    // 32 below and 32 above it.
    for (quint32 i = 0; i < probki; ++i)
        dane[int(i)] = char((i / 10) % 2 ? 0xA0 : 0x60);
    QByteArray plik;
    QDataStream zapis(&plik, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise, while RIFF numbers are little-endian.
    // This has to come before the first number is written.
    zapis.setByteOrder(QDataStream::LittleEndian);
    // writeRawData puts down just the four letters. Streaming a string with << would add a length
    // or a terminator and break the header.
    zapis.writeRawData("RIFF", 4);
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8
    // of the data chunk's header and the samples, here 36 + 2000 = 2036.
    zapis << quint32(36 + probki);
    zapis.writeRawData("WAVEfmt ", 8);
    // In order: chunk length, PCM, one channel, sample rate, bytes per second, bytes per sample
    // frame, bits per sample. Rate and bytes per second are equal because a mono 8-bit sample
    // takes one byte. The casts fix each field's width; a plain int would take four bytes and
    // shift the rest.
    zapis << quint32(16) << quint16(1) << quint16(1) << czestotliwosc << czestotliwosc << quint16(1) << quint16(8);
    zapis.writeRawData("data", 4);
    zapis << probki;
    zapis.writeRawData(dane.constData(), dane.size());
    return plik;
}

// Presses the window's item; w works the dialog, which Enter in Edit1 then confirms.
void dzwiek(TMGlowny &window, const std::function<void(TDzwiek *)> &w)
{
    // The callers read what w collected right after this returns, so w has to have run by then. A
    // failed QVERIFY inside w leaves w alone, and the Enter below is still pressed, so the dialog
    // is not left open.
    vtest::wOknie<TDzwiek>(window, "MPol3002", [w](TDzwiek *okno) {
        w(okno);
        if (okno->isVisible())
            vtest::pressKey(okno->Edit1, Qt::Key_Return);
    });
}

}  // namespace

// The first two tests call the tag and path functions directly, each row with its own data. The
// other three go through the main window and swap the player factory before the dialog is opened.
class TestSoundDialog : public QObject {
    Q_OBJECT
private slots:
    void tag_data()
    {
        // In the rows below INFINITE is written as it stands in bgsound but becomes "true" in
        // embed, while a count such as 3 passes through unchanged. Empty values still give both
        // attributes, with nothing between the quotes.
        QTest::addColumn<QString>("src");
        QTest::addColumn<QString>("loop");
        QTest::addColumn<bool>("embed");
        QTest::addColumn<QString>("kod");
        QTest::newRow("bgsound") << "a.wav"
                                 << "INFINITE" << false << "<bgsound src=\"a.wav\" loop=\"INFINITE\" />";
        QTest::newRow("embed infinite")
            << "a.wav"
            << "INFINITE" << true
            << "<embed src=\"a.wav\" loop=\"true\" autostart=\"true\" hidden=\"true\" width=\"1\" height=\"1\" />";
        QTest::newRow("embed count") << "A.MID"
                                     << "3" << true
                                     << "<embed src=\"A.MID\" loop=\"3\" autostart=\"true\" hidden=\"true\" "
                                        "width=\"1\" height=\"1\" />";
        QTest::newRow("empty") << ""
                               << "" << false << "<bgsound src=\"\" loop=\"\" />";
    }
    void tag()
    {
        QFETCH(QString, src);
        QFETCH(QString, loop);
        QFETCH(bool, embed);
        QFETCH(QString, kod);
        // The second argument is the text placed before the closing bracket. The window tests
        // below get their tags without it.
        QCOMPARE(authoring::znacznikDzwieku({src, loop, embed}, QStringLiteral(" /")), kod);
    }

    void pathCheck_data()
    {
        // An "@" in adres is replaced by the test folder when the row runs, since that folder is
        // not known here. zDokumentem tells whether the document has a folder to resolve a
        // relative path against.
        QTest::addColumn<QString>("adres");
        QTest::addColumn<bool>("zDokumentem");
        QTest::addColumn<QString>("plik");  // relative to the folder, or empty: none
        QTest::newRow("relative") << "dzwieki/a.wav" << true << "dzwieki/a.wav";
        QTest::newRow("absolute") << "@/dzwieki/a.wav" << false << "dzwieki/a.wav";
        QTest::newRow("missing") << "dzwieki/b.wav" << true << "";
        QTest::newRow("upper-case ending") << "B.MID" << true << "B.MID";
        // A file of this name does exist in the folder, so the refusal comes from the missing
        // ending and not from a missing file.
        QTest::newRow("no ending") << "dzwiek" << true << "";
        // The name has a sound's ending but belongs to a directory, so existence alone is not
        // enough.
        QTest::newRow("folder") << "x.wav" << true << "";
        // The same path is found in the first row. Without a document folder it is looked up
        // elsewhere, where no such file exists.
        QTest::newRow("untitled, not in the program folder") << "dzwieki/a.wav" << false << "";
    }
    void pathCheck()
    {
        QFETCH(QString, adres);
        QFETCH(bool, zDokumentem);
        QFETCH(QString, plik);
        vtest::TestEnvironment env;
        env.write(QStringLiteral("site/dzwieki/a.wav"), wav());
        env.write(QStringLiteral("site/B.MID"), "MThd");
        env.write(QStringLiteral("site/dzwiek"), "x");
        // Makes a directory, not a file, under a name that looks like a sound.
        QVERIFY(QDir().mkpath(env.file(QStringLiteral("site/x.wav"))));
        const QString folder = env.file(QStringLiteral("site"));
        adres.replace(QLatin1Char('@'), folder);
        // An empty folder stands for an untitled document. The expected value is a full path even
        // for a relative address, and an empty string when no file is accepted.
        QCOMPARE(authoring::plikDzwieku(adres, zDokumentem ? folder : QString()),
                 plik.isEmpty() ? QString() : QDir(folder).filePath(plik));
    }

    void previewFollowsTheTypedPath()
    {
        vtest::TestEnvironment env;
        QStringList wywolania;
        // The recording player notes its calls in wywolania and refuses zly.wav. The list is
        // declared before the window, so it is still there while the window is torn down.
        authoring::fabrykaOdtwarzacza() = [&wywolania] {
            return std::make_unique<vtest::RecordingPlayer>(&wywolania, QStringList{QStringLiteral("zly.wav")});
        };
        // Restores the real factory even when a check returns early. Otherwise later tests would
        // call a lambda that refers to a list already gone.
        const auto przywroc = qScopeGuard([] { authoring::fabrykaOdtwarzacza() = authoring::odtwarzaczMultimediow; });
        env.write(QStringLiteral("site/a.wav"), wav());
        env.write(QStringLiteral("site/zly.wav"), "nie dzwiek");
        // The page lies beside the sounds, so the bare name "a.wav" resolves against the page's
        // own folder.
        const QString strona = env.write(QStringLiteral("site/strona.htm"), "");
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        window.OtworzDokument(strona);
        TSynEdit *editor = window.AktualnyEdytor();
        QStringList kolory;
        dzwiek(window, [&](TDzwiek *okno) {
            QCOMPARE(okno->ComboBox1->currentText(), QStringLiteral("1"));
            // The path is checked as it grows key by key, which is why the expected calls hold
            // closes for the unfinished names. The setText calls further down replace the whole
            // text in one change.
            vtest::typeKeys(okno->Edit1, QStringLiteral("a.wav"));
            kolory << okno->Edit1->styleSheet();
            QTest::mouseClick(okno->Graj, Qt::LeftButton);
            QTest::mouseClick(okno->Pauza, Qt::LeftButton);
            QTest::mouseClick(okno->Zatrzymaj, Qt::LeftButton);
            // This file exists on disk, so the red comes from the player's refusal. The call list
            // shows it as an open followed by a close.
            okno->Edit1->setText(QStringLiteral("zly.wav"));
            kolory << okno->Edit1->styleSheet();
            // No file of this name exists, so the player is closed without an open. The dialog
            // stays usable, and the tag is later written with this path all the same.
            okno->Edit1->setText(QStringLiteral("brak.wav"));
            kolory << okno->Edit1->styleSheet();
            QVERIFY(okno->Edit1->isVisible());
            vtest::typeKeys(okno->ComboBox1, QStringLiteral("x"));
            // Picking the first item replaces the typed "x"; the tag checked at the end carries
            // LOOP="true".
            okno->ComboBox1->setCurrentIndex(0);
            // A radio button reacts to clicks on its indicator and label, so the click goes near
            // the left edge. The centre of a wide button could miss both.
            QTest::mouseClick(okno->RadioButton2, Qt::LeftButton, {}, QPoint(6, okno->RadioButton2->height() / 2));
            QVERIFY(!okno->RadioButton1->isChecked());
        });
        QCOMPARE(kolory, (QStringList{"color: black", "color: red", "color: red"}));
        // "a.w" and "a.wa" name no file; the refused file and the missing one close the player.
        QCOMPARE(wywolania.mid(0, 9), (QStringList{"close", "close", "open a.wav", "play", "pause", "stop",
                                                   "open zly.wav", "close", "close"}));
        QCOMPARE(editor->text(),
                 QByteArray("<EMBED SRC=\"brak.wav\" LOOP=\"true\" AUTOSTART=\"true\" HIDDEN=\"true\" WIDTH=\"1\" "
                            "HEIGHT=\"1\">"));
    }

    // In an untitled document a relative path names a file of the program folder.
    void untitledDocumentReadsTheProgramFolder()
    {
        vtest::TestEnvironment env;
        QStringList wywolania;
        // Declared after the list it writes to, so it goes out of scope first.
        vtest::PlayerScope gracze(&wywolania);
        TMGlowny window({});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(vtest::startedUp(window));
        vtest::editorWith(window, "");
        QStringList kolory;
        dzwiek(window, [&](TDzwiek *okno) {
            // The keys below go to the application's focus widget, which is null unless one of its
            // windows is active.
            QVERIFY(vtest::activate(okno));
            QTest::mouseClick(okno->Edit1, Qt::LeftButton);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Data/vornik.mp3"));
            kolory << okno->Edit1->styleSheet();
            // Selects the old path so that the next keys replace it instead of being appended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Data/brak.mp3"));
            kolory << okno->Edit1->styleSheet();
        });
        QCOMPARE(kolory, (QStringList{"color: black", "color: red"}));
        // Half-typed paths can leave calls of their own, so the test looks for this one anywhere
        // in the list. The player records the file name without its folder.
        QVERIFY(wywolania.contains(QStringLiteral("open vornik.mp3")));
    }

    // The play button plays a sound through Qt Multimedia to its end.
    void playButtonPlaysTheSoundToItsEnd()
    {
        vtest::TestEnvironment env;
        // Borrowed from the unique_ptr that the factory returns, so it may be used just as long as
        // the dialog keeps its player.
        authoring::OdtwarzaczDzwieku *gracz = nullptr;
        authoring::fabrykaOdtwarzacza() = [&gracz] {
            std::unique_ptr<authoring::OdtwarzaczDzwieku> prawdziwy = authoring::odtwarzaczMultimediow();
            gracz = prawdziwy.get();
            return prawdziwy;
        };
        const auto przywroc = qScopeGuard([] { authoring::fabrykaOdtwarzacza() = authoring::odtwarzaczMultimediow; });
        env.write(QStringLiteral("site/ton.wav"), ton());
        const QString strona = env.write(QStringLiteral("site/strona.htm"), "");
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        window.OtworzDokument(strona);
        bool koniec = false, odrzucony = false;
        dzwiek(window, [&](TDzwiek *okno) {
            // The factory must have run by the time the dialog is shown, or there is no player to
            // attach the end callback to.
            QVERIFY(gracz);
            gracz->przyKoncu([&koniec] { koniec = true; });
            okno->Edit1->setText(QStringLiteral("ton.wav"));
            QCOMPARE(okno->Edit1->styleSheet(), QStringLiteral("color: black"));
            QTest::mouseClick(okno->Graj, Qt::LeftButton);
            const auto czerwony = [okno] { return okno->Edit1->styleSheet() == QLatin1String("color: red"); };
            // Keeps the event loop running until the sound ends or the path turns red. Waiting for
            // the end alone would cost the full 30 seconds wherever the backend refuses the file.
            QTRY_VERIFY_WITH_TIMEOUT(koniec || czerwony(), 30000);
            // Taken while the dialog still exists, because its controls cannot be read once it has
            // closed.
            odrzucony = czerwony();
        });
        // A machine without working audio skips the rest. A timeout with neither outcome leaves
        // odrzucony false and fails at the check of koniec.
        if (odrzucony)
            QSKIP("Qt Multimedia cannot play a WAV file here (no media backend or audio output for it)");
        QVERIFY(koniec);
        QCOMPARE(window.AktualnyEdytor()->text(), QByteArray("<BGSOUND SRC=\"ton.wav\" LOOP=\"1\">"));
    }
};

VORNIK_TEST_MAIN(TestSoundDialog)
#include "tst_sound_dialog.moc"
