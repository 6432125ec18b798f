// The picture dialog: the img tag, the map names it offers, typed and chosen addresses with
// their preview and size, the copy into the project's picture folder, and OK and Cancel.
#include "authoring/dialogs/insertion_dialog.h"
#include "authoring/picture_dialog/image_code.h"
#include "authoring/picture_dialog/project_copy.h"
#include "authoring/picture_dialog/twstawrysunek.h"
#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"
#include "support/dialog_script.h"
#include "support/document_editor.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using authoring::OpisRysunku;

namespace {

// A 24-bit uncompressed TGA picture, width x height, written by hand.
QByteArray tga(int width, int height)
{
    // The header is 18 bytes, and zeroing it first means no image ID, no colour map and an origin
    // at 0,0. Only the fields that differ are set below.
    QByteArray b(18, '\0');
    b[2] = 2;  // true colour
    // Width and height are 16-bit values with the low byte first: a width of 300 would be stored
    // as 44 and 1. Sizes above 65535 would lose their upper bits.
    b[12] = char(width & 0xff);
    b[13] = char(width >> 8);
    b[14] = char(height & 0xff);
    b[15] = char(height >> 8);
    b[16] = 24;
    // Three bytes a pixel with no padding between rows, so a 5 x 7 picture has 105 bytes here, and
    // 149 in all with the header and the 26-byte footer.
    b += QByteArray(width * height * 3, '\x40');
    // The version 2 footer: no extension or developer area.
    b += QByteArray(8, '\0') + QByteArray("TRUEVISION-XFILE.") + QByteArray(1, '\0');
    return b;
}

// Writes a plain green picture and returns its full path. A null format lets Qt choose the writer
// from the file name's extension.
QString zapiszObraz(const vtest::TestEnvironment &env, const QString &nazwa, const QSize &rozmiar, const char *format)
{
    QImage obraz(rozmiar, QImage::Format_RGB32);
    obraz.fill(Qt::darkGreen);
    const QString plik = env.file(nazwa);
    // QImage::save does not create folders, so names such as "Obrazy/Zdjecie.JPG" need theirs made
    // first. For a folder that already exists this does nothing.
    QDir().mkpath(QFileInfo(plik).absolutePath());
    // A failed write only warns, and the path is returned all the same; the caller's size
    // comparison is what then fails.
    if (!obraz.save(plik, format))
        qWarning("could not write %s", qPrintable(plik));
    return plik;
}

}  // namespace

// The first slots compare the results of plain functions with tables. The later ones open
// TWstawRysunek on a KontekstWstawiania in which each test fills just the fields it uses, without
// a main window, and the last one drives the copy into the project with scripted answers.
class TestPictureDialog : public QObject {
    Q_OBJECT
private slots:
    void code_data()
    {
        QTest::addColumn<OpisRysunku>("opis");
        QTest::addColumn<QString>("sufiks");
        QTest::addColumn<QString>("kod");
        // The values are matched to fields by position: address, alt, width, height, border,
        // align, hspace, vspace, style, class, id and map. They are all strings, so a field added
        // or moved in OpisRysunku would shift them without a compile error. Width comes before
        // height.
        OpisRysunku pelny{"a/b.png", "Alt", "20", "10", "0", "left", "1", "2", "color: red", "k", "i", "#m"};
        QTest::newRow("every attribute in order")
            << pelny << QString()
            << QStringLiteral("<img src=\"a/b.png\" alt=\"Alt\" width=\"20\" height=\"10\" border=\"0\" align=\"left\" "
                              "hspace=\"1\" vspace=\"2\" style=\"color: red\" class=\"k\" id=\"i\" usemap=\"#m\">");
        // An empty field drops its whole attribute instead of writing empty quotes. The border of
        // "0" is a value and stays.
        OpisRysunku bezWysokosci{"b.gif", {}, "20", {}, "0", {}, {}, {}, {}, {}, {}, {}};
        QTest::newRow("height cleared") << bezWysokosci << QString()
                                        << QStringLiteral("<img src=\"b.gif\" width=\"20\" border=\"0\">");
        OpisRysunku bezSzerokosci{"b.gif", {}, {}, "10", {}, {}, {}, {}, {}, {}, {}, {}};
        // The suffix goes in just before the closing bracket, with its own leading blank, so " /"
        // ends the tag the XHTML way.
        QTest::newRow("width cleared, XHTML")
            << bezSzerokosci << QStringLiteral(" /") << QStringLiteral("<img src=\"b.gif\" height=\"10\" />");
    }
    void code()
    {
        QFETCH(OpisRysunku, opis);
        QFETCH(QString, sufiks);
        QFETCH(QString, kod);
        QCOMPARE(authoring::kodRysunku(opis, sufiks), kod);
    }

    void mapNames_data()
    {
        QTest::addColumn<QByteArray>("tekst");
        QTest::addColumn<QStringList>("mapy");
        // Tag and attribute names match in either case, while the map's own name keeps its
        // letters. A map with just an id is not offered, since the list is built from names.
        QTest::newRow("page") << QByteArray("<html><body><map name=\"mapa1\"></map><MAP NAME=\"Druga\"></MAP>"
                                            "<map id=x></map></body></html>")
                              << QStringList{"#mapa1", "#Druga"};
        // A name that already begins with # does not get a second one. An empty name still counts
        // and gives a bare "#". The text need not be a whole page.
        QTest::newRow("fragment") << QByteArray("<p>x</p>\r\n<map name=\"#gotowa\"><area></map><map name=\"\">")
                                  << QStringList{"#gotowa", "#"};
        QTest::newRow("no maps") << QByteArray("plain text") << QStringList{};
    }
    void mapNames()
    {
        QFETCH(QByteArray, tekst);
        QFETCH(QStringList, mapy);
        QCOMPARE(authoring::mapyDokumentu(tekst), mapy);
    }

    void addressFile_data()
    {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<QString>("katalog");
        QTest::addColumn<QString>("plik");
        // An absolute address ignores the document's folder, and the capitals in it are kept.
        QTest::newRow("absolute") << "/tmp/Obrazy/A.PNG"
                                  << "/home/x"
                                  << "/tmp/Obrazy/A.PNG";
        QTest::newRow("relative") << "img/Logo.Png"
                                  << "/home/x/www"
                                  << "/home/x/www/img/Logo.Png";
        // A relative address has no starting point without a folder, so the result is empty rather
        // than a path guessed from the current directory.
        QTest::newRow("untitled document") << "img/a.png" << QString() << QString();
    }
    void addressFile()
    {
        QFETCH(QString, adres);
        QFETCH(QString, katalog);
        QFETCH(QString, plik);
        QCOMPARE(authoring::plikAdresu(adres, katalog), plik);
    }

    void previewsAndSizes_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QSize>("rozmiar");
        // Width and height differ in every row, so a decoder that swapped them would be noticed.
        QTest::newRow("png") << "a.png" << QSize(33, 21);
        QTest::newRow("jpeg") << "b.jpg" << QSize(40, 30);
        QTest::newRow("wbmp") << "c.wbmp" << QSize(16, 8);
        QTest::newRow("tga") << "d.tga" << QSize(5, 7);
    }
    void previewsAndSizes()
    {
        QFETCH(QString, nazwa);
        QFETCH(QSize, rozmiar);
        vtest::TestEnvironment env;
        // Qt can read TGA but not write it, so that row gets its bytes from tga() and the others
        // are saved by Qt itself.
        const QString plik = nazwa.endsWith(QLatin1String(".tga"))
                                 ? env.write(nazwa, tga(rozmiar.width(), rozmiar.height()))
                                 : zapiszObraz(env, nazwa, rozmiar, nullptr);
        // A picture that could not be decoded has the size 0 x 0, so this also catches a failed
        // read.
        QCOMPARE(authoring::wczytajRysunek(plik).size(), rozmiar);
        // No file is left behind while decoding.
        QCOMPARE(QDir(env.root()).entryList(QDir::Files).size(), 1);
    }

    void typedAddressBesideTheDocument()
    {
        vtest::TestEnvironment env;
        vtest::DocumentEditor doc;
        // This page is never written to disk. Its name matters only for the folder, from which
        // relative addresses are resolved.
        doc.document().NazwaPliku = env.file(QStringLiteral("strona.html"));
        zapiszObraz(env, QStringLiteral("Obrazy/Zdjecie.JPG"), QSize(12, 9), "JPG");
        // A file that exists but holds no picture, to tell "not readable" apart from "not found".
        env.write(QStringLiteral("notatki.txt"), "text");
        authoring::KontekstWstawiania k;
        k.dokument = &doc.document();
        TWstawRysunek okno(k);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        // Typing key by key passes through many unfinished addresses that name no picture; the
        // fields must be right once the last letter is in. Edit4 shows the width and Edit3 the
        // height.
        vtest::typeKeys(okno.Edit1, QStringLiteral("Obrazy/Zdjecie.JPG"));
        QCOMPARE(okno.Edit4->text(), QStringLiteral("12"));
        QCOMPARE(okno.Edit3->text(), QStringLiteral("9"));
        // The colour follows the picture, not the mere presence of a file: navy once one has been
        // read, red further down for the text file that does exist.
        QVERIFY(okno.Edit1->styleSheet().contains(QLatin1String("navy")));
        QVERIFY(!okno.Image1->pixmap().isNull());
        // Case matters on Linux: the lower-cased name is another file.
        okno.Edit1->clear();
        vtest::typeKeys(okno.Edit1, QStringLiteral("obrazy/zdjecie.jpg"));
        QCOMPARE(okno.Edit3->text(), QStringLiteral("???"));
        okno.Edit1->clear();
        vtest::typeKeys(okno.Edit1, QStringLiteral("notatki.txt"));
        QCOMPARE(okno.Edit3->text(), QStringLiteral("???"));
        QCOMPARE(okno.Edit4->text(), QStringLiteral("???"));
        QVERIFY(okno.Edit1->styleSheet().contains(QLatin1String("red")));
        QVERIFY(okno.Image1->pixmap().isNull());
        // "???" is no size in the tag.
        QCOMPARE(authoring::kodRysunku(okno.opis(), {}), QStringLiteral("<img src=\"notatki.txt\" border=\"0\">"));
    }

    void browsingGivesTheLinkPathAndSize()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript script;
        const QString plik = zapiszObraz(env, QStringLiteral("x/p.png"), QSize(7, 5), "PNG");
        script->openResults << QStringList{plik};
        authoring::KontekstWstawiania k;
        // The dialog puts the result of this function in the address field, not the full path that
        // was picked. No document is set, so the size has to come from the chosen file itself.
        k.sciezka = [](const QString &p) { return QStringLiteral("x/") + QFileInfo(p).fileName(); };
        TWstawRysunek okno(k);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QVERIFY(vtest::click(okno.SpeedButton4));
        QCOMPARE(okno.Edit1->text(), QStringLiteral("x/p.png"));
        QCOMPARE(okno.Edit4->text(), QStringLiteral("7"));
        QCOMPARE(okno.Edit3->text(), QStringLiteral("5"));
        QVERIFY(okno.OknoRys->property("filter").toString().contains(QLatin1String("*.wbmp")));
        // A picture Qt cannot read has no preview and no size, not the last picture's.
        script->openResults << QStringList{env.write(QStringLiteral("x/rys.emf"), QByteArray(64, '\x01'))};
        // The same dialog is used again on purpose, so that the preview and the 7 x 5 size of the
        // first picture are there to be cleared.
        QVERIFY(vtest::click(okno.SpeedButton4));
        QCOMPARE(okno.Edit1->text(), QStringLiteral("x/rys.emf"));
        QVERIFY(okno.Image1->pixmap().isNull());
        QCOMPARE(authoring::kodRysunku(okno.opis(), {}), QStringLiteral("<img src=\"x/rys.emf\" border=\"0\">"));
    }

    void showReadsSelectionAndMaps()
    {
        vtest::TestEnvironment env;
        vtest::DocumentEditor doc;
        doc.editor().setText("<map name=\"m1\"></map>Logo");
        // The map's markup takes 21 characters, so "Logo" fills columns 22 to 25 and the selection
        // ends just past it, at 26.
        doc.editor().setSelection({1, 22}, {1, 26});
        authoring::KontekstWstawiania k;
        k.dokument = &doc.document();
        k.sufiks = QStringLiteral(" /");
        {
            // The first dialog lives in its own block and is gone before the second one opens.
            // Escape must leave both the text and the selection alone, because the second dialog
            // takes its alt text from the same "Logo".
            TWstawRysunek okno(k);
            okno.show();
            QCOMPARE(okno.Edit2->text(), QStringLiteral("Logo"));
            QCOMPARE(okno.ComboBox2->count(), 1);
            QCOMPARE(okno.ComboBox2->itemText(0), QStringLiteral("#m1"));
            vtest::pressKey(okno.Edit2, Qt::Key_Escape);
            QCOMPARE(okno.result(), int(QDialog::Rejected));
        }
        QCOMPARE(doc.editor().text(), QByteArray("<map name=\"m1\"></map>Logo"));
        TWstawRysunek okno(k);
        okno.show();
        // No picture is found under this name, so the expected tag has no width or height.
        okno.Edit1->setText(QStringLiteral("a.gif"));
        // The list offers "#m1", but a name typed without the sign must work as well: the tag gets
        // usemap="#m1" either way.
        okno.ComboBox2->setEditText(QStringLiteral("m1"));
        vtest::pressKey(okno.Edit1, Qt::Key_Return);
        QCOMPARE(okno.result(), int(QDialog::Accepted));
        // The tag takes the place of the selected word, which lives on as the alt text. The suffix
        // from the context closes it.
        QCOMPARE(doc.editor().text(),
                 QByteArray("<map name=\"m1\"></map><img src=\"a.gif\" alt=\"Logo\" border=\"0\" usemap=\"#m1\" />"));
    }

    void projectCopy()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript script;
        authoring::KontekstWstawiania k;
        // The picture folder lies inside the page folder, so a copied file's address comes out
        // relative to the pages, beginning with "img/".
        k.katalogObrazkow = env.file(QStringLiteral("proj/www/img"));
        k.katalogStron = env.file(QStringLiteral("proj/www"));
        // Captures k by reference and reads the page folder at the time of the call. A copy of k
        // would carry a function still tied to this one, so k has to outlive its use.
        k.sciezka = [&](const QString &p) { return QDir(k.katalogStron).relativeFilePath(p); };
        // Turns the message number into text, so the test can tell which question was put without
        // knowing its wording.
        k.komunikat = [](int slot) { return QStringLiteral("slot%1").arg(slot); };
        // The two files share a name but differ in content, "x" inside the project and "y"
        // outside. That forces the name clash and later shows which of them was copied.
        const QString wewnatrz = env.write(QStringLiteral("proj/www/img/a.png"), "x");
        const QString zewnatrz = env.write(QStringLiteral("inne/a.png"), "y");

        // From the picture folder: no question.
        QCOMPARE(authoring::kopiaDoProjektu(nullptr, k, wewnatrz), wewnatrz);
        QCOMPARE(script->calls.size(), 0);
        // No: the address stays.
        script->answers << platform::Answer::No;
        QCOMPARE(authoring::kopiaDoProjektu(nullptr, k, zewnatrz), zewnatrz);
        // Yes, the name is taken: "1_a.png" is offered; a cancelled rename copies nothing.
        script->answers << platform::Answer::Yes;
        QCOMPARE(authoring::kopiaDoProjektu(nullptr, k, zewnatrz), zewnatrz);
        QCOMPARE(script->calls.last().kind, QStringLiteral("input"));
        QCOMPARE(script->calls.last().text, QStringLiteral("slot91"));
        // The file already there is still alone in the folder: the cancelled rename left neither a
        // copy nor an empty file.
        QCOMPARE(QDir(k.katalogObrazkow).entryList(QDir::Files), QStringList{"a.png"});
        // A name with a folder in it is asked again; then a plain one is copied.
        script->answers << platform::Answer::Yes;
        // The inputs are used in order, the first being turned down and the second accepted within
        // one call.
        script->inputs << QStringLiteral("../ucieczka.png") << QStringLiteral("nowa.png");
        // After a copy the result is the link to the new file, made by k.sciezka. In the earlier
        // cases, where nothing was copied, the path came back exactly as given.
        QCOMPARE(authoring::kopiaDoProjektu(nullptr, k, zewnatrz), QStringLiteral("img/nowa.png"));
        // Seen from the img folder, "../ucieczka.png" would have landed here, one level up among
        // the pages.
        QVERIFY(!QFile::exists(env.file(QStringLiteral("proj/www/ucieczka.png"))));
        QFile kopia(env.file(QStringLiteral("proj/www/img/nowa.png")));
        QVERIFY(kopia.open(QIODevice::ReadOnly));
        QCOMPARE(kopia.readAll(), QByteArray("y"));
        // The name a.png is taken, so a number goes in front. "1_a.png" is still free because the
        // rename that offered it was cancelled.
        QCOMPARE(authoring::wolnaNazwa(k.katalogObrazkow, QStringLiteral("a.png")), QStringLiteral("1_a.png"));
        // Without a project nothing is asked.
        k.katalogObrazkow.clear();
        // The recorded calls pile up over the whole test, so the count is taken first and must not
        // grow. An empty picture folder is what stands for having no project.
        const int pytania = script->calls.size();
        QCOMPARE(authoring::kopiaDoProjektu(nullptr, k, zewnatrz), zewnatrz);
        QCOMPARE(script->calls.size(), pytania);
    }
};

VORNIK_TEST_MAIN(TestPictureDialog)
#include "tst_picture_dialog.moc"
