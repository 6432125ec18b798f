// The ActiveX dialog: the scan of the store's class keys, the object element, and what the real
// "Kontrolka ActiveX" item inserts.
#include "authoring/activex_dialog/activex_controls.h"
#include "authoring/activex_dialog/tactivex.h"
#include "platform/editor/synedit.h"
#include "support/dialog_item.h"
#include "support/main_window_text.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <functional>

namespace {

// One class key of the LocalMachine root in registry-export text.
QByteArray klasa(const QString &id, const QString &nazwa, const QStringList &podklucze, const QString &progid = {})
{
    // The text stops before the closing bracket because it serves twice. For id {A1} the class key
    // itself adds "]", and a subkey adds "\ProgId]" to the same prefix.
    const QString klucz = QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\CLSID\\") + id;
    QString t = klucz + QStringLiteral("]\r\n");
    // A null name and an empty one give different keys: null writes no default value at all, while
    // "" writes @="". The scan test uses both, as {F6} and {C3}.
    if (!nazwa.isNull())
        t += QStringLiteral("@=\"") + nazwa + QStringLiteral("\"\r\n");
    t += QStringLiteral("\r\n");
    for (const QString &p : podklucze) {
        t += klucz + QLatin1Char('\\') + p + QStringLiteral("]\r\n");
        // The subkey's name is compared in any case because the tests spell it ProgId, ProgID,
        // progid and PROGID. With an empty progid the subkey is still written, but without a
        // value.
        if (p.compare(QLatin1String("progid"), Qt::CaseInsensitive) == 0 && !progid.isEmpty())
            t += QStringLiteral("@=\"") + progid + QStringLiteral("\"\r\n");
        t += QStringLiteral("\r\n");
    }
    return t.toUtf8();
}

// Opening with WriteOnly truncates the file, so a second call in one test replaces the earlier
// keys instead of adding to them; join the classes with + and call it once. The file is closed
// when plik goes out of scope, so the text is on disk before a scan reads it. A failed QVERIFY
// leaves just this helper, not the calling test.
void zapiszMagazyn(const vtest::TestEnvironment &env, const QByteArray &klasy)
{
    QFile plik(env.registryFolder() + QStringLiteral("/HKEY_LOCAL_MACHINE.reg"));
    QVERIFY(plik.open(QIODevice::WriteOnly));
    plik.write("Windows Registry Editor Version 5.00\r\n\r\n" + klasy);
}

// The three spellings differ in case on purpose: keys built from this list count as controls in
// the tests below, so the scan has to match subkey names without regard to case.
const QStringList kWszystkie = {QStringLiteral("ProgId"), QStringLiteral("CONTROL"), QStringLiteral("typelib")};

// Presses the real item; w works the dialog once its scan ended.
void activeX(TMGlowny &window, const std::function<void(TActiveX *)> &w)
{
    vtest::wOknie<TActiveX>(window, "MPol3000", [w](TActiveX *okno) {
        // The wait keeps the event loop running while it polls. If the scan doesn't end in time,
        // the macro returns from the lambda and w is not run on a half-filled list.
        QTRY_VERIFY(okno->przeszukano());
        w(okno);
    });
}

}  // namespace

// Needed to carry the struct through a test data column and QFETCH. The macro specializes a Qt
// template, so it has to stand outside the unnamed namespace and before the first use.
Q_DECLARE_METATYPE(authoring::OpisObiektu)

class TestActiveXDialog : public QObject {
    Q_OBJECT
private slots:
    // Six class keys go in and three come out, so the test covers both what makes a class a
    // control and the order of the result.
    void scanListsControls()
    {
        vtest::TestEnvironment env;
        // {B2} drops out for having no TypeLib, {C3} for an empty name and {F6} for having no
        // default value. {D4} stays although its ProgID is empty, and the extra subkey of {E5}
        // does no harm.
        zapiszMagazyn(env, klasa("{A1}", "Zeta", kWszystkie, "Zeta.Ctl.1")
                               + klasa("{B2}", "NoTypeLib", {"ProgID", "Control"}, "X.Y")
                               + klasa("{C3}", "", kWszystkie, "Empty.Name")
                               + klasa("{D4}", "alpha", {"progid", "control", "TypeLib"})
                               + klasa("{E5}", "Beta", {"PROGID", "Control", "TypeLib", "Other"}, "B.1")
                               + klasa("{F6}", QString(), kWszystkie, "No.Default"));
        const QVector<authoring::TypActive> k = authoring::szukajKontrolek();
        QCOMPARE(k.size(), 3);
        QCOMPARE(k[0].Nazwa, QStringLiteral("Beta"));
        // The braces of the key "{E5}" are gone from ClassID, which fits the object element, where
        // the id follows "CLSID:" directly.
        QCOMPARE(k[0].ClassID, QStringLiteral("E5"));
        QCOMPARE(k[0].ProgID, QStringLiteral("B.1"));
        QCOMPARE(k[1].Nazwa, QStringLiteral("Zeta"));
        QCOMPARE(k[1].ProgID, QStringLiteral("Zeta.Ctl.1"));
        QCOMPARE(k[2].Nazwa, QStringLiteral("alpha"));  // lower case after upper
        QCOMPARE(k[2].ProgID, QString());
        QCOMPARE(k[2].ClassID, QStringLiteral("D4"));
    }

    // One key more than the limit is stored. Padding the numbers to four digits makes the order of
    // the names as text the same as their numeric order, so C1000 is the one that must be left out
    // and C0999 the last one kept.
    void scanHoldsAtMostAThousand()
    {
        vtest::TestEnvironment env;
        QByteArray klasy;
        for (int i = 0; i < 1001; ++i)
            klasy += klasa(QStringLiteral("{%1}").arg(i, 4, 10, QLatin1Char('0')),
                           QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0')), kWszystkie, "P");
        zapiszMagazyn(env, klasy);
        const QVector<authoring::TypActive> k = authoring::szukajKontrolek();
        QCOMPARE(k.size(), authoring::NajwiecejKontrolek);
        QCOMPARE(k.first().Nazwa, QStringLiteral("C0000"));
        QCOMPARE(k.last().Nazwa, QStringLiteral("C0999"));
    }

    // No registry file is written here, so the scan meets a store without the class key and has to
    // return an empty list.
    void emptyStoreFindsNothing()
    {
        vtest::TestEnvironment env;
        QVERIFY(authoring::szukajKontrolek().isEmpty());
    }

    void objectElement_data()
    {
        QTest::addColumn<authoring::OpisObiektu>("opis");
        QTest::addColumn<QString>("kod");
        // The initializer goes by position: name, ProgID, then class id without braces. A change
        // in the order of the struct's fields would swap the values in these rows without a
        // compile error.
        const authoring::TypActive t{"Ctl", "Ctl.1", "0002-AB"};
        QTest::newRow("classid") << authoring::OpisObiektu{t, false, "200", "100", {}}
                                 << "<object\r\n   id=\"Ctl\"\r\n   classid=\"CLSID:0002-AB\"\r\n   width=\"200\"\r\n"
                                    "   height=\"100\">\r\n</object>";
        // The flag set to true replaces the classid attribute with progid. The codebase attribute
        // appears just when its text is not empty, and the closing ">" moves behind it.
        QTest::newRow("progid, codebase")
            << authoring::OpisObiektu{t, true, "1", "2", "x.cab"}
            << "<object\r\n   id=\"Ctl\"\r\n   progid=\"PROGID:Ctl.1\"\r\n   width=\"1\"\r\n"
               "   height=\"2\"\r\n   codebase=\"x.cab\">\r\n</object>";
        // With the ProgID asked for but empty, the element keeps "PROGID:" and doesn't fall back
        // to class id 9. Empty sizes are written as empty attributes, unlike an empty codebase.
        QTest::newRow("empty size, no progid")
            << authoring::OpisObiektu{{"N", {}, "9"}, true, {}, {}, {}}
            << "<object\r\n   id=\"N\"\r\n   progid=\"PROGID:\"\r\n   width=\"\"\r\n   height=\"\">\r\n</object>";
    }
    void objectElement()
    {
        QFETCH(authoring::OpisObiektu, opis);
        QFETCH(QString, kod);
        QCOMPARE(authoring::znacznikObiektu(opis), kod);
    }

    // The dialog is worked twice: first by keyboard with the ProgID form and a typed width, then
    // by mouse with the settings it opens with.
    void itemInsertsTheChosenControl()
    {
        vtest::TestEnvironment env;
        zapiszMagazyn(env, klasa("{A1}", "Zeta", kWszystkie, "Zeta.Ctl.1") + klasa("{E5}", "Beta", kWszystkie, "B.1"));
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = vtest::editorWith(window, "");
        activeX(window, [](TActiveX *okno) {
            QVERIFY(!okno->Edit1->isVisible());
            QCOMPARE(okno->ListBox1->count(), 2);
            QCOMPARE(okno->IloscKontrolek(), 2);
            QVERIFY(!okno->RadioButton2->isEnabled());
            // Row 1 is Zeta, since the list is sorted by name and not by the order of the keys in
            // the store.
            okno->ListBox1->setCurrentRow(1);
            okno->RadioButton4->setChecked(true);
            okno->Edit2->clear();
            // The text is typed key by key so that the field can refuse single characters: of
            // "3a;0" the letter and the semicolon are dropped and "30" is left.
            vtest::typeKeys(okno->Edit2, QStringLiteral("3a;0"));
            QCOMPARE(okno->Edit2->text(), QStringLiteral("30"));
            vtest::pressKey(okno->Edit3, Qt::Key_Return);
        });
        // The tag and attribute names arrive in upper case although znacznikObiektu builds them in
        // lower case, so the case is applied on the way into the editor. The values keep theirs.
        QCOMPARE(editor->text(), QByteArray("<OBJECT\r\n   ID=\"Zeta\"\r\n   PROGID=\"PROGID:Zeta.Ctl.1\"\r\n"
                                            "   WIDTH=\"30\"\r\n   HEIGHT=\"100\">\r\n</OBJECT>"));
        // Emptied so that the text found after the second pass can't come from the first one.
        editor->setText({});
        activeX(window, [](TActiveX *okno) {
            // visualItemRect gives viewport coordinates, so the clicks must go to the viewport and
            // not to the list widget itself.
            const QPoint p = okno->ListBox1->visualItemRect(okno->ListBox1->item(0)).center();
            QTest::mouseClick(okno->ListBox1->viewport(), Qt::LeftButton, {}, p);
            // The double click alone confirms the dialog; OK isn't pressed.
            QTest::mouseDClick(okno->ListBox1->viewport(), Qt::LeftButton, {}, p);
            QVERIFY(!okno->isVisible());
        });
        QVERIFY2(editor->text().contains("CLSID:E5"), editor->text().constData());
    }

    // A store with one control still opens with no row chosen (currentRow is -1). Return then
    // closes the dialog as usual, and the editor has to keep its "x".
    void nothingSelectedInsertsNothing()
    {
        vtest::TestEnvironment env;
        zapiszMagazyn(env, klasa("{A1}", "Zeta", kWszystkie, "Zeta.Ctl.1"));
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = vtest::editorWith(window, "x");
        activeX(window, [](TActiveX *okno) {
            QCOMPARE(okno->ListBox1->currentRow(), -1);
            vtest::pressKey(okno->Edit2, Qt::Key_Return);
            QVERIFY(!okno->isVisible());
        });
        QCOMPARE(editor->text(), QByteArray("x"));
    }

    // On a machine without imported class keys the dialog says so and OK inserts nothing.
    void emptyStoreShowsTheNote()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = vtest::editorWith(window, "x");
        activeX(window, [](TActiveX *okno) {
            // The note in Edit1 shows in place of the list's entries; with two controls found, the
            // test above expects the same field hidden.
            QCOMPARE(okno->ListBox1->count(), 0);
            QVERIFY(okno->Edit1->isVisible());
            QVERIFY(okno->Edit1->text().startsWith(QString::fromUtf8("Brak zarejestrowanych")));
        });
        QCOMPARE(editor->text(), QByteArray("x"));
    }
};

VORNIK_TEST_MAIN(TestActiveXDialog)
#include "tst_activex_dialog.moc"
