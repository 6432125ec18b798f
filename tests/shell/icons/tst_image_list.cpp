// The image list: its table file read line by line, our own drawings shipped in the program tree,
// every name the shipped table gives found with no desktop theme, and a desktop theme's icon
// taken before the fallback theme's.
#include "platform/system/program_folder.h"
#include "shell/icons/icon_theme.h"
#include "shell/icons/image_list.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

namespace {

const char *const kBezSvg = "Qt's SVG plug-ins (libqt6svg6, installed by scripts/install-deps) are missing";
const char *const kBezMotywu =
    "the fallback icon theme (breeze-icon-theme and libqt6svg6, installed by scripts/install-deps) is missing";

// Qt builds this list from the image plug-ins it finds at run time, so the answer depends on the
// machine. Tests that need SVG drawings skip when it is false instead of failing.
bool czytaSvg() { return QImageReader::supportedImageFormats().contains("svg"); }

// Some pixel of the icon is drawn at both sizes a toolbar uses.
bool rysuje(const QIcon &ikona)
{
    // Both sizes must pass. An icon drawn at 16 but blank at 22 still makes the whole check fail.
    for (int rozmiar : {16, 22}) {
        // One fixed pixel format with an alpha channel, whatever format the pixmap came in, so
        // that the alpha test below means the same for every icon.
        const QImage obraz = ikona.pixmap(rozmiar).toImage().convertToFormat(QImage::Format_ARGB32);
        if (obraz.isNull())
            return false;
        // Both loop conditions look at this flag, so the scan stops at the first pixel that is not
        // fully transparent. A pixmap can be non-null and still empty, which the null check alone
        // would let through.
        bool cos = false;
        for (int y = 0; y < obraz.height() && !cos; ++y)
            for (int x = 0; x < obraz.width() && !cos; ++x)
                cos = qAlpha(obraz.pixel(x, y)) > 0;
        if (!cos)
            return false;
    }
    return true;
}

}  // namespace

// The icon theme's name and search paths belong to the whole process, so a test that changes them
// has to put them back for the tests that run after it.
class TestImageList : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // No desktop theme: the program's own set-up must find every icon.
        QIcon::setThemeName(QString());
    }

    void tableLines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("image5");
        QTest::addColumn<QString>("commandOpcNowy");
        QTest::newRow("both sections") << QByteArray("[Obrazy]\n5=folder\n[Polecenia]\nOpcNowy=document-new\n")
                                       << "folder"
                                       << "document-new";
        // The row ends its lines with both LF and CR LF. " 5 = folder \r" loses its CR in the
        // test, and the blanks around the key and the icon must then be dropped by the reader,
        // which leaves 5 and "folder".
        QTest::newRow("comments, blanks and spaces")
            << QByteArray("; a comment\n\n[Obrazy]\n ; indented comment\n 5 = folder \r\n[Polecenia]\r\n"
                          "OpcNowy = document-new\r\n")
            << "folder"
            << "document-new";
        // An empty string here means no entry. Null and empty QStrings compare equal, so the row
        // accepts either.
        QTest::newRow("lines before any section are not entries")
            << QByteArray("5=folder\nOpcNowy=document-new\n") << QString() << QString();
        QTest::newRow("an unknown section holds nothing")
            << QByteArray("[Inne]\n5=folder\nOpcNowy=document-new\n") << QString() << QString();
        // "x5" must not be read as 5, and "5=" must not give image 5 a name. The line "=edit-copy"
        // has no command before the sign, so it names nothing.
        QTest::newRow("an image number that is no number, and empty icons")
            << QByteArray("[Obrazy]\nx5=folder\n5=\n[Polecenia]\nOpcNowy=\n=edit-copy\n") << QString() << QString();
        QTest::newRow("the last of two entries")
            << QByteArray("[Obrazy]\n5=folder\n5=go-next\n") << "go-next" << QString();
    }
    void tableLines()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, image5);
        QFETCH(QString, commandOpcNowy);
        // The texts end in a line feed, so the split leaves an empty last element, and each row
        // also shows that an empty line does no harm.
        QList<QByteArray> lines = text.split('\n');
        // The reader is given lines without their ends. The split took the LF, and this takes the
        // one CR that may be left.
        for (QByteArray &l : lines)
            l = l.endsWith('\r') ? l.chopped(1) : l;
        const shell::ListaObrazow lista = shell::ListaObrazow::zLinii(lines);
        QCOMPARE(lista.nazwaObrazu(5), image5);
        QCOMPARE(lista.nazwaPolecenia("OpcNowy"), commandOpcNowy);
        // Checked for every row, but it is meant for the one with "=edit-copy": the line must not
        // be kept whole as a command's name either.
        QVERIFY(lista.nazwaPolecenia("=edit-copy").isEmpty());
    }

    void ourDrawingsRender()
    {
        if (!czytaSvg())
            QSKIP(kBezSvg);
        vtest::TestEnvironment env;
        const QStringList rysunki = QDir(platform::readPath("Data\\Icons")).entryList({"*.svg"}, QDir::Files);
        // Without a lower bound an empty or wrong folder would let the loop below pass with
        // nothing checked.
        QVERIFY(rysunki.size() > 40);
        for (const QString &plik : rysunki) {
            // Drops ".svg", so "edit-copy.svg" is asked for as "edit-copy", the way the program
            // asks for it.
            const QString nazwa = plik.chopped(4);
            QVERIFY2(rysuje(shell::ikonaONazwie(nazwa)), qPrintable(nazwa));
        }
    }

    void everyShippedNameIsFound()
    {
        if (!shell::motywZapasowyZainstalowany())
            QSKIP(kBezMotywu);
        vtest::TestEnvironment env;
        const shell::ListaObrazow lista = shell::ListaObrazow::wczytaj();
        // The numbers the window tests rely on: 109 and 110 are the changed and saved marks of the
        // tabs, and 151 is the picture of the profile items.
        QVERIFY(lista.obrazy().contains(109));
        QVERIFY(lista.obrazy().contains(110));
        QVERIFY(lista.obrazy().contains(151));
        QVERIFY(lista.polecenia().size() > 100);
        for (int indeks : lista.obrazy())
            QVERIFY2(rysuje(lista.obraz(indeks)),
                     qPrintable(QString::number(indeks) + " " + lista.nazwaObrazu(indeks)));
        for (const QString &obiekt : lista.polecenia())
            QVERIFY2(rysuje(lista.ikonaPolecenia(obiekt)), qPrintable(obiekt + " " + lista.nazwaPolecenia(obiekt)));
        QVERIFY(lista.obraz(99999).isNull());
        QVERIFY(lista.ikonaPolecenia("NoSuchItem").isNull());
    }

    void theDesktopThemeComesBeforeTheFallback()
    {
        if (!shell::motywZapasowyZainstalowany())
            QSKIP(kBezMotywu);
        vtest::TestEnvironment env;
        // A desktop theme that has one icon, drawn in plain red.
        const QString motywy = env.root() + "/icons";
        QVERIFY(QDir().mkpath(motywy + "/desktop-test/actions/16"));
        QFile indeks(motywy + "/desktop-test/index.theme");
        QVERIFY(indeks.open(QIODevice::WriteOnly));
        // The theme names no parent theme and has a single folder, so any other icon has to come
        // from somewhere else. Size 16 with the type Fixed matches the pixmap asked for below, so
        // no scaling blurs the colour.
        indeks.write("[Icon Theme]\nName=Desktop test\nDirectories=actions/16\n\n[actions/16]\nSize=16\n"
                     "Context=Actions\nType=Fixed\n");
        indeks.close();
        QImage czerwony(16, 16, QImage::Format_ARGB32);
        czerwony.fill(Qt::red);
        QVERIFY(czerwony.save(motywy + "/desktop-test/actions/16/document-new.png"));

        // Kept to be restored below, since both settings hold for the whole process.
        const QStringList sciezki = QIcon::themeSearchPaths();
        const QString motyw = QIcon::themeName();
        shell::przygotujMotywIkon();
        // The test folder goes in front of the old paths. Those stay in the list so that the
        // fallback theme can still be found.
        QIcon::setThemeSearchPaths(QStringList{motywy} + sciezki);
        QIcon::setThemeName("desktop-test");
        // Drawn at once, while the test theme is still set.
        const QImage nowy = shell::ikonaONazwie("document-new").pixmap(16).toImage();
        const QIcon kopiuj = shell::ikonaONazwie("edit-copy");
        // Restored before the first check, because a failed QCOMPARE leaves the function at once
        // and the later tests would then run with the test theme.
        QIcon::setThemeSearchPaths(sciezki);
        QIcon::setThemeName(motyw);

        QCOMPARE(QIcon::fallbackThemeName(), QString(shell::kMotywZapasowy));
        QCOMPARE(nowy.convertToFormat(QImage::Format_ARGB32).pixel(8, 8), QColor(Qt::red).rgba());
        // The test theme has no "edit-copy", so a drawn pixel shows that the search went on past
        // it.
        QVERIFY(rysuje(kopiuj));
    }

    void ourDrawingComesBeforeAnyTheme()
    {
        if (!czytaSvg())
            QSKIP(kBezSvg);
        vtest::TestEnvironment env;
        // A user's own drawing under a theme's name replaces the theme's icon.
        QVERIFY(QDir().mkpath(env.userFolder() + "/Data/Icons"));
        QFile rysunek(env.userFolder() + "/Data/Icons/edit-copy.svg");
        QVERIFY(rysunek.open(QIODevice::WriteOnly));
        // The blue square fills the whole drawing, so the one pixel in the middle, at 8, 8, is
        // enough to tell it from a theme's icon.
        rysunek.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
                      "<rect width=\"16\" height=\"16\" fill=\"#0000ff\"/></svg>");
        // Closing writes the buffered text to disk, which must happen before the icon is looked
        // up.
        rysunek.close();
        const QImage obraz = shell::ikonaONazwie("edit-copy").pixmap(16).toImage();
        QCOMPARE(obraz.convertToFormat(QImage::Format_ARGB32).pixel(8, 8), QColor(Qt::blue).rgba());
    }
};

VORNIK_TEST_MAIN(TestImageList)
#include "tst_image_list.moc"
