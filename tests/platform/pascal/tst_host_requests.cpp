// What a script asks of its host: unknown identifiers, units, form files, objects' properties
// and methods, the stop poll; and the bounds that keep a hostile script from hanging or
// crashing the program.
#include "platform/pascal/interpreter.h"
#include "platform/services/clock.h"
#include "platform/services/errors.h"
#include "support/pascal_test_host.h"
#include "support/test_environment.h"

using namespace platform::pascal;
using vtest::PascalTestHost;
using vtest::runPascal;
using vtest::script;

namespace {

// An object a host hands out, like a document's editor.
class FakeEditor : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(int CaretY READ caretY WRITE setCaretY)

public:
    // Two lines, so that the script's first LineCount gives 2.
    QString m_text = QStringLiteral("pierwsza\ndruga");
    int m_caretY = 1;
    QString text() const { return m_text; }
    void setText(const QString &t) { m_text = t; }
    int caretY() const { return m_caretY; }
    void setCaretY(int y) { m_caretY = y; }
    // Counts line breaks and adds one, so an empty text has one line.
    Q_INVOKABLE int lineCount() const { return static_cast<int>(m_text.count('\n')) + 1; }
    // Puts the break before the new line, so the text does not end in one.
    Q_INVOKABLE void append(const QString &line) { m_text += '\n' + line; }
};

}  // namespace

// The tests run short scripts against a PascalTestHost, which answers from its maps and records
// what it was asked. The output of runPascal is the messages joined by '|', with an error added as
// "error: ...". Expected errors hold the line and column, both counted from 1, so a change to a
// script's layout changes them too. Tests that need the error object or the log use the
// Interpreter directly.
class TestHostRequests : public QObject {
    Q_OBJECT

private slots:
    void unknownIdentifiersGoToTheHost();
    void anUnansweredIdentifierIsTheError();
    void unitsComeFromTheHost();
    void aMissingUnitIsReported();
    void aFormAsksForItsDfmAndIsRefused_data();
    void aFormAsksForItsDfmAndIsRefused();
    void hostObjectsPropertiesAndMethods();
    void anEndlessLoopStopsAtThePollAnswer();
    void aStopIsNotCaughtAndSkipsFinally();
    void deepRecursionIsAScriptError();
    void deepNestingInTheSourceIsAnError_data();
    void deepNestingInTheSourceIsAnError();
    void statementBudget();
    void memoryLimits_data();
    void memoryLimits();
    void aLongChainOfNestedArraysIsFreed();
    void nowUnderAFixedClock();
    void anErrorIsReportedOnceToTheErrorLog();
};

void TestHostRequests::unknownIdentifiersGoToTheHost()
{
    PascalTestHost host;
    // The keys are in lower case whatever the script writes, while the host records a request in
    // the script's own spelling.
    host.values.insert("get_ilosc", Value::fromInt(3));
    host.values.insert("get_typpliku", Value::fromString("HTML"));
    // A null value still counts as an answer, so the call does not end as an unknown identifier.
    host.values.insert("ed_set_text", Value::null());
    const auto run = runPascal(script("var n: Integer;\nbegin\n  n := get_ilosc + 1;\n"
                                      "  ED_Set_Text('abc' + IntToStr(n));\n"
                                      "  ShowMessage(Get_TypPliku(1) + ' ' + IntToStr(n));\nend."),
                               &host);
    QCOMPARE(run.output, QStringLiteral("HTML 4"));
    // Arguments are evaluated before the host is asked: n is 3 + 1, so it sees 'abc4'. A bare name
    // arrives as a call without arguments.
    QCOMPARE(host.requests, (QStringList{"get_ilosc()", "ED_Set_Text('abc4')", "Get_TypPliku(1)"}));
}

void TestHostRequests::anUnansweredIdentifierIsTheError()
{
    PascalTestHost host;
    host.values.insert("znany", Value::fromBool(true));
    // Znany is answered with True, so the script goes on to the call that nobody answers. The
    // error names it as written and gives its position.
    const auto run = runPascal(script("begin\n  if Znany then\n    Nieznany(1, 'a', True);\nend."), &host);
    QCOMPARE(run.output, QStringLiteral("error: Nieznany identyfikator: Nieznany (linia 3, kolumna 5)"));
    QCOMPARE(host.requests, (QStringList{"Znany()", "Nieznany(1, 'a', True)"}));
}

void TestHostRequests::unitsComeFromTheHost()
{
    PascalTestHost host;
    host.units.insert("narzedzia", script("unit Narzedzia;\ninterface\nuses SysUtils;\n"
                                          "function Podwoj(x: Integer): Integer;\n"
                                          "const Znak = '*';\n"
                                          "implementation\n"
                                          "function Podwoj(x: Integer): Integer; begin Result := 2 * x; end;\n"
                                          "end."));
    const auto run = runPascal(script("program P;\nuses Windows, Narzedzia, Dialogs;\n"
                                      "begin ShowMessage(Znak + IntToStr(Podwoj(21))); end."),
                               &host);
    QCOMPARE(run.output, QStringLiteral("*42"));
    // Windows, Dialogs and the unit's own SysUtils are not asked for; the interpreter accepts them
    // without the host.
    QCOMPARE(host.unitRequests, QStringList{"Narzedzia"});
}

void TestHostRequests::aMissingUnitIsReported()
{
    PascalTestHost host;
    // The main block is empty, so the error comes from the uses clause alone, at the name of the
    // unit.
    const auto run = runPascal(script("program P;\nuses SysUtils, Brak;\nbegin end."), &host);
    QCOMPARE(run.output, QString::fromUtf8("error: Nie znaleziono modułu: Brak (linia 2, kolumna 16)"));
    QCOMPARE(host.unitRequests, QStringList{"Brak"});
}

void TestHostRequests::aFormAsksForItsDfmAndIsRefused_data()
{
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("expected");
    // Both rows end in an error. They differ in the reason: a form file that was found is still
    // refused, and one that was not found is reported as missing.
    QTest::newRow("found") << true
                           << QString::fromUtf8(
                                  "error: Okno: Formularze nie są obsługiwane: Okno.dfm (linia 4, kolumna 3)");
    QTest::newRow("missing") << false
                             << QString::fromUtf8(
                                    "error: Okno: Nie znaleziono pliku formularza: Okno.dfm (linia 4, kolumna 3)");
}

void TestHostRequests::aFormAsksForItsDfmAndIsRefused()
{
    QFETCH(bool, found);
    QFETCH(QString, expected);
    PascalTestHost host;
    host.units.insert("okno", script("unit Okno;\ninterface\ntype\n  TForm1 = class(TForm)\n  end;\n"
                                     "implementation\nend."));
    if (found)
        host.forms.insert("okno", QStringLiteral("/tmp/Okno.dfm"));
    const auto run = runPascal(script("uses Okno;\nbegin end."), &host);
    QCOMPARE(run.output, expected);
    // The request carries the name of the unit, not that of the form class.
    QCOMPARE(host.formRequests, QStringList{"Okno"});
}

void TestHostRequests::hostObjectsPropertiesAndMethods()
{
    // Owned by the test and declared before the host, so it outlives the value that refers to it.
    FakeEditor editor;
    PascalTestHost host;
    host.values.insert("_findcomponent", Value::fromObject(&editor));
    // The script writes Text, CaretY, LineCount and Append, while the C++ methods start in lower
    // case, so members are found regardless of case. The last statement names a member the object
    // does not have.
    const auto run = runPascal(
        script("var E: TObject;\nbegin\n  E := _FindComponent('Edytor1');\n"
               "  ShowMessage(E.Text + ' ' + IntToStr(E.CaretY) + ' ' + IntToStr(E.LineCount));\n"
               "  E.CaretY := 3;\n  E.Text := 'zażółć';\n  E.Append('dopisana');\n"
               "  ShowMessage(IntToStr(_FindComponent('Edytor1').LineCount));\n"
               "  E.Brak := 1;\nend."),
        &host);
    // The messages shown before the error stay in the output. The error's column 4 is the dot
    // before Brak.
    QCOMPARE(run.output, QString::fromUtf8("pierwsza\ndruga 1 2|2|error: Obiekt FakeEditor nie ma składowej Brak "
                                           "(linia 9, kolumna 4)"));
    QCOMPARE(editor.m_caretY, 3);
    QCOMPARE(editor.m_text, QString::fromUtf8("zażółć\ndopisana"));
    // Reading and writing members of E makes no request; just the two calls of _FindComponent
    // reach the host.
    QCOMPARE(host.requests, (QStringList{"_FindComponent('Edytor1')", "_FindComponent('Edytor1')"}));
}

void TestHostRequests::anEndlessLoopStopsAtThePollAnswer()
{
    PascalTestHost host;
    // The third poll is answered with a stop, which ends a script that has no end of its own.
    host.stopAtPoll = 3;
    QElapsedTimer sinceLastPoll;
    qint64 longestGap = 0;
    // Measures the time between polls. The first poll has none before it, so it merely starts the
    // timer.
    host.onPoll = [&] {
        if (sinceLastPoll.isValid())
            longestGap = qMax(longestGap, sinceLastPoll.elapsed());
        sinceLastPoll.start();
    };
    Interpreter interpreter;
    interpreter.setHost(&host);
    interpreter.setSource("begin\n  while True do ;\nend.");
    // execute() hands back the error itself, so its kind can be checked apart from its text.
    const auto error = interpreter.execute();
    QVERIFY(error);
    QCOMPARE(error->kind(), ScriptError::Kind::Stopped);
    // Column 17 is the semicolon, the empty statement that forms the loop's body.
    QCOMPARE(error->text(), QString::fromUtf8("Skrypt został zatrzymany (linia 2, kolumna 17)"));
    QCOMPARE(host.polls, 3);
    QVERIFY(sinceLastPoll.isValid());
    // Three polls make two gaps, and the longer of them is checked.
    QVERIFY(longestGap >= 100);  // the poll is paced, not called every few statements
}

void TestHostRequests::aStopIsNotCaughtAndSkipsFinally()
{
    PascalTestHost host;
    host.stopAtPoll = 1;
    // The inner try would catch an ordinary error and loop on, and the outer finally would show a
    // message. A stop must do neither.
    const auto run = runPascal(script("var i: Integer;\nbegin\n  try\n    while True do\n"
                                      "      try i := i + 1; except ShowMessage('złapany'); end;\n"
                                      "  finally ShowMessage('finally'); end;\nend."),
                               &host);
    // Any message shown earlier would stand before "error:", so checking the start also proves
    // that neither handler ran. The position is left out because it depends on where the poll
    // falls.
    QVERIFY2(run.output.startsWith(QString::fromUtf8("error: Skrypt został zatrzymany")), qPrintable(run.output));
    // After the stop the host is not polled again.
    QCOMPARE(host.polls, 1);
}

void TestHostRequests::deepRecursionIsAScriptError()
{
    const QByteArray recursion = "procedure R(n: Integer); begin if n > 0 then R(n - 1); end;\n";
    auto run = runPascal(recursion + "begin\n  R(1000000);\nend.");
    QVERIFY2(run.output.startsWith(QString::fromUtf8("error: Przepełnienie stosu (linia 1")), qPrintable(run.output));
    // The overflow can be caught as EStackOverflow, and the script must then be able to make calls
    // again, which R(100) tries.
    run = runPascal(recursion
                    + "begin try R(1000000); except on E: EStackOverflow do ShowMessage('stos'); end;"
                      " R(100); ShowMessage('dalej'); end.");
    QCOMPARE(run.output, QStringLiteral("stos|dalej"));
    // A depth scripts do use is fine.
    run = runPascal(recursion + "begin R(1000); ShowMessage('ok'); end.");
    QCOMPARE(run.output, QStringLiteral("ok"));
    // On the thread's own stack, as a run without a stack of its own has it, the bound holds too.
    RunLimits onThread;
    // Zero means no separate stack: the run uses that of the calling thread.
    onThread.ownStackBytes = 0;
    run = runPascal(recursion + "begin\n  R(1000000);\nend.", nullptr, onThread);
    QVERIFY2(run.output.startsWith(QString::fromUtf8("error: Przepełnienie stosu (linia 1")), qPrintable(run.output));
    // A stack of its own goes far deeper than the thread's, up to the bound of calls.
    run = runPascal(recursion + "begin R(50000); ShowMessage('ok'); end.");
    QCOMPARE(run.output, QStringLiteral("ok"));
}

// The sources are far larger than a person would write and would exhaust the native stack of a
// parser that recursed without a bound. Several of them break off unfinished, so the depth must be
// reported before the parser reaches the missing end.
void TestHostRequests::deepNestingInTheSourceIsAnError_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("message");
    QTest::newRow("100000 parentheses") << "var x: Integer; begin x := " + QByteArray(100000, '(')
                                        << "Zbyt głębokie zagnieżdżenie";
    QTest::newRow("100000 begins") << "begin " + QByteArray("begin ").repeated(100000) << "Zbyt głębokie zagnieżdżenie";
    // Each further if stands in the else part of the one before, so the statements nest although
    // the text looks flat.
    QTest::newRow("100000 else ifs") << "var x: Integer; begin "
                                            + QByteArray("if x = 1 then x := 2 else ").repeated(100000)
                                     << "Zbyt głębokie zagnieżdżenie";
    QTest::newRow("100000 nots") << "var b: Boolean; begin b := " + QByteArray("not ").repeated(100000) + "b; end."
                                 << "Zbyt głębokie zagnieżdżenie";
    // A sum has no brackets to nest and gets its own message, about the complexity of the
    // expression.
    QTest::newRow("a sum of 100000 terms")
        << "var x: Integer; begin x := x" + QByteArray(" + x").repeated(100000) + "; end."
        << "Wyrażenie jest zbyt złożone";
    QTest::newRow("100000 nested array types")
        << "var a: " + QByteArray("array of ").repeated(100000) + "Integer; begin end."
        << "Zbyt głębokie zagnieżdżenie";
}

void TestHostRequests::deepNestingInTheSourceIsAnError()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, message);
    const auto run = runPascal(source);
    QVERIFY2(run.output.startsWith("error: " + message + " (linia 1"), qPrintable(run.output.left(200)));
}

void TestHostRequests::statementBudget()
{
    RunLimits limits;
    // There is no host to stop this loop, so the budget alone ends it.
    limits.maxStatements = 10000;
    const auto run = runPascal("begin\n  repeat until False;\nend.", nullptr, limits);
    QCOMPARE(run.output, QStringLiteral("error: Przekroczono limit instrukcji (linia 2, kolumna 3)"));
}

void TestHostRequests::memoryLimits_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("expected");
    // The string doubles from one byte and reaches 2^20, the limit set in memoryLimits(), after
    // twenty passes. Column 24 is the plus sign.
    QTest::newRow("doubling a string")
        << QByteArray("var s: string;\nbegin s := 'x';\n  while True do s := s + s;\nend.")
        << QString::fromUtf8("error: Brak pamięci: tekst jest zbyt długi (linia 3, kolumna 24)");
    // Grows by 8 bytes a pass, so it takes about 131072 passes to reach the same limit.
    QTest::newRow("appending to a string")
        << QByteArray("var s: string;\nbegin s := 'x';\n  while True do s := s + 'abcdefgh';\nend.")
        << QString::fromUtf8("error: Brak pamięci: tekst jest zbyt długi (linia 3, kolumna 24)");
    // The test sets a limit for strings only, so this array is refused by the limits that hold by
    // default.
    QTest::newRow("a huge array") << QByteArray("var a: array of Integer;\nbegin\n  SetLength(a, 2000000000);\nend.")
                                  << QString::fromUtf8(
                                         "error: Brak pamięci: tablica jest zbyt duża (linia 3, kolumna 3)");
    // Refused at the declaration, even though the main block is empty.
    QTest::newRow("a huge static array") << QByteArray("var a: array[0..100000000] of Integer;\nbegin end.")
                                         << QString::fromUtf8("error: Niepoprawny zakres tablicy (linia 1, kolumna 8)");
    QTest::newRow("indexed by Int64") << QByteArray("var a: array[Int64] of Integer;\nbegin end.")
                                      << QString::fromUtf8("error: Niepoprawny typ indeksu (linia 1, kolumna 8)");
    // The lower bound is written as a difference because 9223372036854775808 does not fit in an
    // Int64. The range has 2^64 elements, a count that wraps to 0 in 64 bits, so it cannot be
    // judged by a plain High - Low + 1.
    QTest::newRow("Int64's whole range") << QByteArray(
        "var a: array[-9223372036854775807-1..9223372036854775807] of Byte;\nbegin end.")
                                         << QString::fromUtf8("error: Niepoprawny zakres tablicy (linia 1, kolumna 8)");
    // The width is refused as a bad format before a text of nearly a billion characters is built.
    QTest::newRow("a huge Format width")
        << QByteArray("begin\n  ShowMessage(Format('%999999999d', [1]));\nend.")
        << QString::fromUtf8("error: Niepoprawny format lub argument: '%999999999d' (linia 2, kolumna 15)");
    // A script may handle the limit as EOutOfMemory; unlike a stop, it is an ordinary exception.
    QTest::newRow("out of memory is catchable")
        << QByteArray("var s: string;\nbegin s := 'x'; try while True do s := s + s; except on E: EOutOfMemory do"
                      " ShowMessage('pamiec'); end; end.")
        << QStringLiteral("pamiec");
}

void TestHostRequests::memoryLimits()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, expected);
    RunLimits limits;
    // One mebibyte keeps the growing strings short enough for a quick test. The other limits keep
    // their defaults.
    limits.memory.maxStringBytes = 1 << 20;
    QCOMPARE(runPascal(source, nullptr, limits).output, expected);
}

void TestHostRequests::aLongChainOfNestedArraysIsFreed()
{
    // Each pass wraps the previous array in a new one of a single element, so a ends 300000 levels
    // deep. Freeing it by plain recursion could exhaust the native stack, and the test passes only
    // if the process survives the release. Setting n to nil makes the next SetLength start a new
    // array.
    const auto run = runPascal("type TA = array of Variant;\nvar a, n: TA; i: Integer;\n"
                               "begin for i := 1 to 300000 do begin SetLength(n, 1); n[0] := a; a := n; n := nil; end;"
                               " ShowMessage('ok'); end.");
    QCOMPARE(run.output, QStringLiteral("ok"));
}

void TestHostRequests::nowUnderAFixedClock()
{
    // setClock returns the clock it replaces. That one is put back before the comparison, since a
    // failing QCOMPARE leaves the function and later tests would see the fixed time.
    auto previous = platform::setClock(
        std::make_shared<platform::FixedClock>(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 250))));
    const auto run = runPascal("begin ShowMessage(FormatDateTime('yyyy-mm-dd hh:nn:ss.zzz', Now));"
                               " ShowMessage(DateToStr(Date) + ' ' + TimeToStr(Time));"
                               " ShowMessage(FormatDateTime('d.m.yy h:mm', Now)); end.");
    platform::setClock(previous);
    // nn stands for minutes, but mm right after h means minutes as well, so 'h:mm' gives 14:07
    // while 'yyyy-mm-dd' gives the month. TimeToStr leaves out the 250 milliseconds.
    QCOMPARE(run.output, QStringLiteral("2024-03-05 14:07:09.250|2024-03-05 14:07:09|5.3.24 14:07"));
}

void TestHostRequests::anErrorIsReportedOnceToTheErrorLog()
{
    QStringList logged;
    // The hook holds a reference to the local list, so it must be removed before the function
    // ends.
    platform::setErrorHook([&](const QString &message) { logged << message; });
    Interpreter interpreter;
    // a - a is zero only when it is computed, so the division fails while the script runs. Column
    // 10 is the div.
    interpreter.setSource("var a: Integer;\nbegin\n  a := 1 div (a - a);\nend.");
    QVERIFY(!interpreter.run());
    platform::setErrorHook(nullptr);
    // A list of exactly one entry: a second report of the same error would fail here.
    QCOMPARE(logged, QStringList{QStringLiteral("Dzielenie przez zero (linia 3, kolumna 10)")});
    // The same interpreter takes a new source, and a run that succeeds must clear the error of the
    // one before.
    interpreter.setSource("begin end.");
    QVERIFY(interpreter.run());
    QVERIFY(!interpreter.lastError());
}

VORNIK_TEST_MAIN(TestHostRequests)
#include "tst_host_requests.moc"
