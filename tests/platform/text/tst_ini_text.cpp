// The INI text edited in place: values read and set by group and key, everything else kept.
#include "platform/text/ini_text.h"
#include "platform/text/text_lines.h"
#include "support/test_environment.h"

using platform::IniText;

class TestIniText : public QObject {
    Q_OBJECT
private slots:
    void readsGroupsKeysAndValues()
    {
        // The text repeats key k and group A on purpose. Space around "=" is dropped, but the
        // space at the end of "one two " belongs to the value.
        const IniText ini(platform::splitLines("# head\r\n[A]\r\nk = one two \r\nk=second\r\n; note\r\n"
                                               "[B]\r\nName[pl]=Nazwa\r\nx=\r\n[A]\r\nlater=1\r\n"));
        // A group that occurs twice is listed once, at its first place.
        QCOMPARE(ini.groups(), QList<QByteArray>({"A", "B"}));
        QCOMPARE(ini.value("A", "k"), std::optional<QByteArray>("one two "));  // the first line wins
        QCOMPARE(ini.value("B", "Name[pl]"), std::optional<QByteArray>("Nazwa"));
        // A key with nothing after "=" gives an empty value; a key that is absent gives nullopt.
        QCOMPARE(ini.value("B", "x"), std::optional<QByteArray>(""));
        QCOMPARE(ini.value("B", "k"), std::nullopt);
        QCOMPARE(ini.value("a", "k"), std::nullopt);  // names compare exactly unless told
        // Repeated keys are all listed, while "later" from the second [A] is not.
        QCOMPARE(ini.keys("A"), QList<QByteArray>({"k", "k"}));
        const IniText loose(ini.lines(), Qt::CaseInsensitive);
        QCOMPARE(loose.value("a", "K"), std::optional<QByteArray>("one two "));
    }

    void changesTouchOnlyTheirLines()
    {
        const QList<QByteArray> before = platform::splitLines("# keep me\n[Default Applications]\n"
                                                              "text/html=other.desktop\n\n[Foreign]\nz=1\n");
        IniText ini(before);
        // The result tells whether the text changed, so a caller can skip writing the file when it
        // is false.
        QVERIFY(!ini.setValue("Default Applications", "text/html", "other.desktop"));  // no change
        // A new key goes after the group's last entry and before the blank line that parts it from
        // the next group.
        QVERIFY(ini.setValue("Default Applications", "text/css", "ours.desktop"));
        QVERIFY(ini.setValue("Default Applications", "text/html", "ours.desktop"));
        // A missing group is added at the end, with a blank line before it.
        QVERIFY(ini.setValue("Added Associations", "text/css", "ours.desktop;"));
        QCOMPARE(ini.lines(), platform::splitLines("# keep me\n[Default Applications]\ntext/html=ours.desktop\n"
                                                   "text/css=ours.desktop\n\n[Foreign]\nz=1\n\n"
                                                   "[Added Associations]\ntext/css=ours.desktop;\n"));
        QVERIFY(ini.remove("Default Applications", "text/html"));
        // The key is already gone, so nothing changes; an unknown group is handled the same way.
        QVERIFY(!ini.remove("Default Applications", "text/html"));
        QVERIFY(!ini.remove("None", "x"));
        QCOMPARE(ini.value("Foreign", "z"), std::optional<QByteArray>("1"));
        QCOMPARE(ini.lines().first(), QByteArray("# keep me"));
        QCOMPARE(ini.keys("Default Applications"), QList<QByteArray>({"text/css"}));
    }
};

VORNIK_TEST_MAIN(TestIniText)
#include "tst_ini_text.moc"
