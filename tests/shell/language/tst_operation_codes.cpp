// The operation-code table: one operation a number, but for the one the window shares on purpose.
#include "shell/language/operation_codes.h"
#include "support/test_environment.h"

#include <QHash>
#include <QtTest>

// Expands the operation-code table into pairs of name and number, groups the names by number, and
// requires a single name under each number except shell::KodFormActivate, whose names must match a
// fixed list.
class TestOperationCodes : public QObject {
    Q_OBJECT
private slots:
    void eachNumberNamesOneOperation()
    {
        struct Kod {
            const char *metoda;
            int numer;
        };
        const Kod kody[] = {
#define VORNIK_KOD(metoda, numer) {#metoda, numer},
#include "shell/language/operation_codes.def"
#undef VORNIK_KOD
        };
        QHash<int, QStringList> metody;
        for (const Kod &k : kody)
            metody[k.numer].append(QString::fromLatin1(k.metoda));
        // Names are appended in table order, so the shared number's list is compared by order as
        // well as by content: swapping two of its entries in the table fails here. Another number
        // with two names fails and prints them joined by commas.
        for (auto it = metody.cbegin(); it != metody.cend(); ++it) {
            if (it.key() == shell::KodFormActivate)
                QCOMPARE(it.value(), (QStringList{"FormActivate", "SuwakMoved", "Projekty", "PaskiNarzedzi_Ustawienia",
                                                  "WriteToolbarState", "ReadToolbarState", "WidocznoscPaskow",
                                                  "StatusPaskow", "PaskiNarzedzi_Docking"}));
            else
                QVERIFY2(it.value().size() == 1, qPrintable(it.value().join(", ")));
        }
    }
};

VORNIK_TEST_MAIN(TestOperationCodes)
#include "tst_operation_codes.moc"
