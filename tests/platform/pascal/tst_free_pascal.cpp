// Programs run by the interpreter and compared with the output Free Pascal gives them (stored
// here; where fpc is installed, each is also compiled and run by it, in Delphi mode, and its
// output must be the stored one).
#include "support/pascal_test_host.h"
#include "support/test_environment.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// What the compiled programs use for ShowMessage and FloatToStr's decimal comma.
const QByteArray kFpcUnit = R"pas(unit VornikTest;
{$mode delphi}{$H+}
interface
procedure ShowMessage(const S: string);
implementation
uses SysUtils;
procedure ShowMessage(const S: string);
begin
  Write(S, #1);
end;
initialization
  FormatSettings.DecimalSeparator := ',';
end.
)pas";

// The messages the program compiled by fpc shows, or an error text.
QStringList freePascalOutput(const QString &fpc, const QByteArray &body)
{
    // Holds the sources and whatever the compiler writes, and is deleted with its contents on
    // return.
    QTemporaryDir dir;
    // The file carries the unit's name because the compiler looks for a used unit by file name.
    QFile unit(dir.filePath("VornikTest.pas"));
    QFile program(dir.filePath("program.pas"));
    // Errors come back as a list of one text, so the caller's comparison fails and prints the
    // reason.
    if (!unit.open(QIODevice::WriteOnly) || !program.open(QIODevice::WriteOnly))
        return {"cannot write the sources"};
    unit.write(kFpcUnit);
    unit.close();
    // The heading and the uses clause are added here, so a row's source starts at its declarations
    // and must not have a uses clause of its own. Both files are closed before the compiler
    // starts, because buffered text might not have reached the disk yet.
    program.write("program P;\n{$mode delphi}{$H+}\nuses SysUtils, Math, VornikTest;\n" + body + "\n");
    program.close();
    QProcess compiler;
    // -v0 silences the compiler's messages, -Fu adds the folder where VornikTest.pas lies to the
    // unit search path, and -FE puts the executable there, named program after its source.
    compiler.start(fpc, {"-v0", "-Fu" + dir.path(), "-FE" + dir.path(), program.fileName()});
    // waitForFinished is false after 60 seconds and also when the compiler could not be started,
    // so the exit code is read only once the process has ended.
    if (!compiler.waitForFinished(60000) || compiler.exitCode() != 0)
        return {"fpc: " + QString::fromLocal8Bit(compiler.readAllStandardOutput() + compiler.readAllStandardError())};
    QProcess run;
    run.start(dir.filePath("program"), {});
    if (!run.waitForFinished(60000) || run.exitCode() != 0)
        return {"run failed: " + QString::fromLocal8Bit(run.readAllStandardError())};
    // Character 1 ends each message, so messages may contain line breaks. The split leaves an
    // empty piece after the last mark: "a", 1, "b", 1 gives a, b and an empty string.
    QStringList shown = QString::fromLatin1(run.readAllStandardOutput()).split(QChar(1));
    // One piece is dropped and no more, so an empty last message survives. A program that shows
    // nothing splits into one empty piece and ends as an empty list.
    if (!shown.isEmpty() && shown.last().isEmpty())
        shown.removeLast();
    return shown;
}

}  // namespace

// A table test: a row of programs_data() holds a program without its heading and the list of
// messages it must show, and programs() runs it in the interpreter and, where fpc is found,
// through freePascalOutput(). The stored list is compared with both, so a new row has to hold for
// both. Messages are ASCII, which keeps the Latin-1 reading of the compiled program's output
// exact.
class TestFreePascal : public QObject {
    Q_OBJECT

private slots:
    void programs_data();
    void programs();
};

// The sources are raw strings closed by )pas", so Pascal's quotes and parentheses need no escapes.
// A source may not contain that closing sequence itself.
void TestFreePascal::programs_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QStringList>("shown");

    // Division cuts toward zero and the remainder takes the sign of the dividend: -7 div 2 is -3,
    // and -7 - (-3 * 2) leaves -1, while 7 mod -2 is 7 - 6 = 1.
    QTest::newRow("integer division and remainder") << QByteArray(R"pas(var a, b: Integer;
begin
  a := -7; b := 2;
  ShowMessage(IntToStr(a div b) + ' ' + IntToStr(a mod b) + ' ' + IntToStr(7 div -2) + ' ' + IntToStr(7 mod -2));
  ShowMessage(IntToStr(Abs(a)) + ' ' + IntToStr(Sqr(a)) + ' ' + IntToStr(Max(a, b)) + ' ' + IntToStr(Min(a, b)));
end.)pas") << QStringList{QStringLiteral("-3 -1 -3 1"), QStringLiteral("7 49 2 -7")};
    // A value is cut to the variable's width when it is stored: 255 + 1 becomes 0 in a Byte, and 0
    // - 1 becomes 65535 in a Word. The two Int64 results lie past 32 bits and must come through
    // whole.
    QTest::newRow("integer wraps on store")
        << QByteArray(R"pas(var i: Integer; b: Byte; w: Word; c: Cardinal; s: ShortInt; j: Int64;
begin
  i := MaxInt; i := i + 1; ShowMessage(IntToStr(i));
  b := 255; b := b + 1; ShowMessage(IntToStr(b));
  w := 0; w := w - 1; ShowMessage(IntToStr(w));
  c := 0; c := c - 1; ShowMessage(IntToStr(c));
  s := 127; s := s + 1; ShowMessage(IntToStr(s));
  j := 3000000000; j := j * 3; ShowMessage(IntToStr(j));
  i := 2000000000; j := i; j := j * 2; ShowMessage(IntToStr(j));
end.)pas")
        << QStringList{QStringLiteral("-2147483648"), QStringLiteral("0"),    QStringLiteral("65535"),
                       QStringLiteral("4294967295"),  QStringLiteral("-128"), QStringLiteral("9000000000"),
                       QStringLiteral("4000000000")};
    // shr fills with zeros even for a negative Integer, in 32 bits: -8 is $FFFFFFF8, so shr 1
    // gives $7FFFFFFC = 2147483644. A shift count is taken modulo 32, so shl 33 acts as shl 1 and
    // gives -16. The Cardinal 4000000000 shl 1 loses its top bit: 8000000000 - 4294967296 =
    // 3705032704. The last line checks that the results of and and div still shift as 32-bit
    // values.
    QTest::newRow("shifts of Integer variables")
        << QByteArray(R"pas(var i, n: Integer; j: Int64; c: Cardinal;
begin
  i := -8; n := 1; j := -8; c := 4000000000;
  ShowMessage(IntToStr(i shr 1) + ' ' + IntToStr(i shl 2) + ' ' + IntToStr(i shr 28));
  ShowMessage(IntToStr(n shl 31) + ' ' + IntToStr(n shl 30) + ' ' + IntToStr(i shl 33));
  ShowMessage(IntToStr(j shr 1) + ' ' + IntToStr(j shl 40));
  ShowMessage(IntToStr(c shr 1) + ' ' + IntToStr(c shl 1));
  ShowMessage(IntToStr((i and -1) shr 1) + ' ' + IntToStr((i div 1) shr 2));
end.)pas")
        << QStringList{QStringLiteral("2147483644 -32 15"), QStringLiteral("-2147483648 1073741824 -16"),
                       QStringLiteral("9223372036854775804 -8796093022208"), QStringLiteral("2000000000 3705032704"),
                       QStringLiteral("2147483644 1073741822")};
    // not keeps the width and sign of its operand: for the Cardinal it gives 4294967295 -
    // 4000000000 = 294967295, where a signed result would be negative.
    QTest::newRow("not and xor of integers") << QByteArray(R"pas(var i: Integer; c: Cardinal; j: Int64;
begin
  i := 5; c := 4000000000; j := 5;
  ShowMessage(IntToStr(not i) + ' ' + IntToStr(not 0) + ' ' + IntToStr(i xor -1) + ' ' + IntToStr(i or 10));
  ShowMessage(IntToStr(not c) + ' ' + IntToStr(not j) + ' ' + IntToStr(i and 6));
end.)pas") << QStringList{QStringLiteral("-6 -1 -6 15"), QStringLiteral("294967295 -6 4")};
    // The digit count is a minimum, and a negative number shows the full width of its type: 8
    // digits for an Integer, 16 for an Int64 even when 8 are asked for. A literal -1 counts as 32
    // bits.
    QTest::newRow("IntToHex and %x") << QByteArray(R"pas(var i: Integer; j: Int64; b: Byte;
begin
  i := -1; j := -1; b := 200;
  ShowMessage(IntToHex(i, 8) + ' ' + IntToHex(j, 8) + ' ' + IntToHex(b, 1) + ' ' + IntToHex(255, 4));
  i := -8;
  ShowMessage(IntToHex(i, 2) + ' ' + IntToHex(-1, 1) + ' ' + Format('%x|%x|%.4x', [i, j, 255]));
end.)pas")
                                     << QStringList{QStringLiteral("FFFFFFFF FFFFFFFFFFFFFFFF C8 00FF"),
                                                    QStringLiteral("FFFFFFF8 FFFFFFFF FFFFFFF8|FFFFFFFFFFFFFFFF|00FF")};
    // Char has 256 values, so strings here are made of single bytes. A static array reports its
    // declared bounds, 2 and 5, while a dynamic one of length 4 reports High as 3. Low(k) depends
    // on the type alone, as k is never assigned.
    QTest::newRow("High and Low of types") << QByteArray(R"pas(type TKolor = (Czerwony, Zielony, Niebieski);
  TCyfra = 0..9;
var a: array[2..5] of Integer; d: array of Integer; k: TKolor;
begin
  ShowMessage(IntToStr(High(Integer)) + ' ' + IntToStr(Low(Integer)));
  ShowMessage(IntToStr(High(Int64)) + ' ' + IntToStr(Low(Int64)));
  ShowMessage(IntToStr(High(Byte)) + ' ' + IntToStr(High(Word)) + ' ' + IntToStr(High(Cardinal)) + ' ' + IntToStr(Low(Cardinal)));
  ShowMessage(IntToStr(High(ShortInt)) + ' ' + IntToStr(Low(SmallInt)) + ' ' + IntToStr(High(LongInt)));
  ShowMessage(IntToStr(Ord(High(Char))) + ' ' + BoolToStr(High(Boolean), True) + ' ' + IntToStr(Ord(High(TKolor))));
  ShowMessage(IntToStr(High(TCyfra)) + ' ' + IntToStr(Low(TCyfra)) + ' ' + IntToStr(Low(a)) + ' ' + IntToStr(High(a)));
  SetLength(d, 4);
  ShowMessage(IntToStr(High(d)) + ' ' + IntToStr(Length(d)) + ' ' + IntToStr(Ord(Low(k))));
end.)pas")
                                           << QStringList{QStringLiteral("2147483647 -2147483648"),
                                                          QStringLiteral("9223372036854775807 -9223372036854775808"),
                                                          QStringLiteral("255 65535 4294967295 0"),
                                                          QStringLiteral("127 -32768 2147483647"),
                                                          QStringLiteral("255 True 2"),
                                                          QStringLiteral("9 0 2 5"),
                                                          QStringLiteral("3 4 0")};
    // With s = {1, 3, 5, 6, 7} and t = {3, 4, 5}, the union prints 134567, the intersection 35 and
    // the difference 167. The set of 1..200 checks members that would not fit in a single 64-bit
    // mask.
    QTest::newRow("sets of integer subranges")
        << QByteArray(R"pas(type TCyfry = set of 0..9;
var s, t: TCyfry; i: Integer; txt: string; m: set of 1..200;
begin
  s := [1, 3, 5..7];
  t := [3, 4, 5];
  txt := '';
  for i := 0 to 9 do
    if i in s + t then txt := txt + IntToStr(i);
  ShowMessage(txt);
  txt := '';
  for i := 0 to 9 do
    if i in s * t then txt := txt + IntToStr(i);
  ShowMessage(txt);
  txt := '';
  for i := 0 to 9 do
    if i in s - t then txt := txt + IntToStr(i);
  ShowMessage(txt);
  ShowMessage(BoolToStr(s = [1, 3, 5, 6, 7], True) + ' ' + BoolToStr(9 in s, True));
  m := [150, 200];
  ShowMessage(BoolToStr(200 in m, True) + ' ' + BoolToStr(199 in m, True));
end.)pas")
        << QStringList{QStringLiteral("134567"), QStringLiteral("35"), QStringLiteral("167"),
                       QStringLiteral("True False"), QStringLiteral("True False")};
    // The range 'a'..'e' and the single 'x' form one set, so y and z drop out of abcxyz.
    QTest::newRow("sets of chars and enumerations") << QByteArray(R"pas(type TDzien = (Pn, Wt, Sr, Cz, Pt);
var litery: set of 'a'..'z'; dni: set of TDzien; s, wynik: string; i: Integer;
begin
  litery := ['a'..'e', 'x'];
  s := 'abcxyz';
  wynik := '';
  for i := 1 to Length(s) do
    if s[i] in litery then wynik := wynik + s[i];
  ShowMessage(wynik);
  dni := [Wt, Pt];
  ShowMessage(BoolToStr(Pt in dni, True) + ' ' + BoolToStr(Sr in dni, True));
end.)pas") << QStringList{QStringLiteral("abcx"), QStringLiteral("True False")};
    // 50000 nested calls have to fit in the interpreter's stack and its bound of calls. Fib(20)
    // tries the opposite case, 21891 calls at a depth of at most 20.
    QTest::newRow("deep recursion") << QByteArray(R"pas(function Glebokosc(n: Integer): Integer;
begin
  if n = 0 then
    Result := 0
  else
    Result := 1 + Glebokosc(n - 1);
end;
function Fib(n: Integer): Integer;
begin
  if n < 2 then Result := n else Result := Fib(n - 1) + Fib(n - 2);
end;
begin
  ShowMessage(IntToStr(Glebokosc(20000)));
  ShowMessage(IntToStr(Glebokosc(50000)));
  ShowMessage(IntToStr(Fib(20)));
end.)pas") << QStringList{QStringLiteral("20000"), QStringLiteral("50000"), QStringLiteral("6765")};
    // Nieparzysta calls Parzysta before its body appears, which needs the forward declaration to
    // be joined with the later body. 10001 is odd, so the alternating calls reach zero in
    // Nieparzysta and give False. In Ack a call is itself an argument of a call; Ack(2, 3) is 2 *
    // 3 + 3 = 9.
    QTest::newRow("mutual recursion and forward") << QByteArray(R"pas(function Parzysta(n: Integer): Boolean; forward;
function Nieparzysta(n: Integer): Boolean;
begin
  if n = 0 then Result := False else Result := Parzysta(n - 1);
end;
function Parzysta(n: Integer): Boolean;
begin
  if n = 0 then Result := True else Result := Nieparzysta(n - 1);
end;
function Ack(m, n: Integer): Integer;
begin
  if m = 0 then Result := n + 1
  else if n = 0 then Result := Ack(m - 1, 1)
  else Result := Ack(m - 1, Ack(m, n - 1));
end;
begin
  ShowMessage(BoolToStr(Parzysta(10001), True) + ' ' + BoolToStr(Parzysta(20000), True));
  ShowMessage(IntToStr(Ack(2, 3)));
end.)pas") << QStringList{QStringLiteral("False True"), QStringLiteral("9")};
    // Positions count from 1: after Delete removes four characters, "ma kota" takes the insertion
    // before its fourth one. Copy clips instead of failing: a count of 100 stops at the end of the
    // string, and a start of 0 acts like 1. Without rfReplaceAll only the first match is replaced.
    QTest::newRow("string routines") << QByteArray(R"pas(var s: string;
begin
  s := 'Ala ma kota';
  ShowMessage(Copy(s, 5, 2) + '|' + IntToStr(Pos('kot', s)) + '|' + IntToStr(Length(s)));
  Delete(s, 1, 4);
  Insert('nie ', s, 4);
  ShowMessage(s);
  ShowMessage(UpperCase('abc') + LowerCase('DEF') + Trim('  x  ') + '|' + TrimLeft('  y') + '|' + TrimRight('z  ') + '|');
  ShowMessage(StringReplace('a-b-c', '-', '+', [rfReplaceAll]) + ' ' + StringReplace('a-b-c', '-', '+', []));
  ShowMessage(StringOfChar('*', 3) + QuotedStr('it''s') + IntToStr(CompareText('abc', 'ABD')));
  ShowMessage(BoolToStr(SameText('Abc', 'aBC'), True) + ' ' + Copy('abc', 2, 100) + Copy('abc', 0, 1));
end.)pas") << QStringList{QStringLiteral("ma|8|11"),     QStringLiteral("ma nie kota"),  QStringLiteral("ABCdefx|y|z|"),
                          QStringLiteral("a+b+c a+b-c"), QStringLiteral("***'it''s'-1"), QStringLiteral("True bca")};
    // For %d the precision is a minimum of digits filled with zeros, so %.3d of 5 gives 005, while
    // a width fills with blanks. %f uses the decimal comma.
    QTest::newRow("format") << QByteArray(R"pas(begin
  ShowMessage(Format('%d|%5d|%-4d|%s|%.3d|%%', [42, 7, 3, 'abc', 5]));
  ShowMessage(Format('%.2f|%u', [3.14159, 17]));
end.)pas") << QStringList{QStringLiteral("42|    7|3   |abc|005|%"), QStringLiteral("3,14|17")};
    // '$10' is read as hexadecimal, so the sum is 123 + 7 + 16 = 146. Without its second argument
    // BoolToStr gives a number, -1 for True.
    QTest::newRow("conversions") << QByteArray(R"pas(var i: Integer;
begin
  i := StrToInt('123') + StrToIntDef('x', 7) + StrToInt('$10');
  ShowMessage(IntToStr(i));
  ShowMessage(IntToStr(Ord('A')) + Chr(66) + IntToStr(Ord(Succ('a'))) + Pred('c'));
  ShowMessage(BoolToStr(True) + ' ' + BoolToStr(False, True));
end.)pas") << QStringList{QStringLiteral("146"), QStringLiteral("65B98b"), QStringLiteral("-1 False")};
    // Trunc cuts toward zero and Round goes to the nearest, hence -2 for -2.7 but -3 for -2.6.
    // FloatToStr keeps 15 significant digits and drops trailing zeros: Sqrt(2) is 1,41421356237310
    // before its last zero goes. StrToFloat expects the comma too, which the helper unit sets for
    // the compiled program.
    QTest::newRow("reals") << QByteArray(R"pas(var r: Double;
begin
  r := 1 / 4;
  ShowMessage(FloatToStr(r) + ' ' + FloatToStr(2.5 * 4) + ' ' + FloatToStr(Sqrt(16)));
  ShowMessage(IntToStr(Trunc(-2.7)) + ' ' + IntToStr(Round(2.4)) + ' ' + IntToStr(Round(-2.6)) + ' ' + FloatToStr(Int(3.9)));
  ShowMessage(FloatToStr(Frac(1.5)) + ' ' + FloatToStr(Abs(-0.5)) + ' ' + FloatToStr(Sqrt(2)));
  ShowMessage(FloatToStr(1e20) + ' ' + FloatToStr(1.5e-7) + ' ' + FloatToStr(StrToFloat('2,5') * 2));
end.)pas")
                           << QStringList{QStringLiteral("0,25 10 4"), QStringLiteral("-2 2 -3 3"),
                                          QStringLiteral("0,5 0,5 1,4142135623731"), QStringLiteral("1E20 1,5E-7 5")};
    // Assigning a record copies it, so the change to P.X leaves T[2].X at 2. The matrix is filled
    // through computed indexes, and its diagonal is 0 + 4 + 8 = 12.
    QTest::newRow("records and arrays") << QByteArray(R"pas(type TPunkt = record X, Y: Integer; Nazwa: string; end;
var T: array[1..3] of TPunkt; P: TPunkt; i, suma: Integer; m: array[0..2, 0..2] of Integer;
begin
  for i := 1 to 3 do begin T[i].X := i; T[i].Y := i * i; T[i].Nazwa := 'p' + IntToStr(i); end;
  P := T[2]; P.X := 100;
  ShowMessage(IntToStr(T[2].X) + ' ' + IntToStr(P.X) + ' ' + T[3].Nazwa + IntToStr(T[3].Y));
  suma := 0;
  for i := 0 to 8 do m[i div 3, i mod 3] := i;
  for i := 0 to 2 do suma := suma + m[i, i];
  ShowMessage(IntToStr(suma));
end.)pas") << QStringList{QStringLiteral("2 100 p39"), QStringLiteral("12")};
    // Assigning a dynamic array shares it, so b[0] := 99 shows in a. SetLength then gives a an
    // array of its own, with the old values kept and zeros added, while b stays at length 3.
    QTest::newRow("dynamic arrays") << QByteArray(R"pas(var a, b: array of Integer; i: Integer; s: string;
begin
  SetLength(a, 3);
  for i := 0 to High(a) do a[i] := i * 10;
  b := a;
  b[0] := 99;
  SetLength(a, 5);
  s := '';
  for i := 0 to High(a) do s := s + IntToStr(a[i]) + ',';
  ShowMessage(s + ' ' + IntToStr(Length(b)));
end.)pas") << QStringList{QStringLiteral("99,10,20,0,0, 3")};
    // Continue skips the even numbers before the test for Break, so 8 does not end the loop and 9
    // does. repeat tests after its body: n goes 3, 6, 9, 12. In the case statement 5, 7 and 9
    // match no label and reach the else part.
    QTest::newRow("loops and case") << QByteArray(R"pas(var i, n: Integer; s: string;
begin
  s := '';
  for i := 5 downto 1 do s := s + IntToStr(i);
  i := 0;
  while i < 10 do begin Inc(i); if i mod 2 = 0 then Continue; if i > 7 then Break; s := s + '.' + IntToStr(i); end;
  n := 0;
  repeat Inc(n, 3); until n > 10;
  ShowMessage(s + ' ' + IntToStr(n));
  s := '';
  for i := 0 to 12 do
    case i of
      0: s := s + 'z';
      1..3: s := s + 'a';
      4, 6, 8: s := s + 'b';
      10..12: s := s + 'c';
    else
      s := s + '-';
    end;
  ShowMessage(s);
end.)pas") << QStringList{QStringLiteral("54321.1.3.5.7 12"), QStringLiteral("zaaab-b-b-ccc")};
    // The message from finally comes before "wlasny", because the finally block runs while the
    // exception is still on its way to the outer handler. The failed division skips the
    // ShowMessage after it.
    QTest::newRow("exceptions") << QByteArray(R"pas(var a, b: Integer;
procedure P;
begin
  try
    raise Exception.Create('wlasny');
  finally
    ShowMessage('finally');
  end;
end;
begin
  b := 0;
  try
    a := 5 div b;
    ShowMessage(IntToStr(a));
  except
    on E: EDivByZero do ShowMessage('dzielenie');
  end;
  try
    P;
  except
    on E: Exception do ShowMessage(E.Message);
  end;
  try
    StrToInt('x');
  except
    on E: EConvertError do ShowMessage('konwersja');
  end;
end.)pas")
                                << QStringList{QStringLiteral("dzielenie"), QStringLiteral("finally"),
                                               QStringLiteral("wlasny"), QStringLiteral("konwersja")};
    // A var parameter refers to the caller's variable, whether it is declared before or after the
    // routines. Dodaj changes licznik of the call of Zewnetrzna around it, which must therefore be
    // reachable from the nested routine: 1 + 2 + ... + 10 = 55.
    QTest::newRow("var parameters and nested routines") << QByteArray(R"pas(var x: Integer;
procedure Zamien(var a, b: Integer);
var t: Integer;
begin
  t := a; a := b; b := t;
end;
function Zewnetrzna(n: Integer): Integer;
var licznik: Integer;
  procedure Dodaj(k: Integer);
  begin
    licznik := licznik + k;
  end;
var i: Integer;
begin
  licznik := 0;
  for i := 1 to n do Dodaj(i);
  Result := licznik;
end;
var y: Integer;
begin
  x := 1; y := 2;
  Zamien(x, y);
  ShowMessage(IntToStr(x) + IntToStr(y) + ' ' + IntToStr(Zewnetrzna(10)));
end.)pas") << QStringList{QStringLiteral("21 55")};
    // The loop includes its last value, Niebieski, and has to end there although the type has no
    // value after it.
    QTest::newRow("enumerations") << QByteArray(R"pas(type TKolor = (Czerwony, Zielony, Niebieski);
var k: TKolor; n: Integer;
begin
  k := Zielony;
  ShowMessage(IntToStr(Ord(k)) + ' ' + IntToStr(Ord(Succ(k))) + ' ' + IntToStr(Ord(Pred(k))));
  n := 0;
  for k := Czerwony to Niebieski do Inc(n);
  ShowMessage(IntToStr(n) + ' ' + BoolToStr(Niebieski > Czerwony, True));
end.)pas") << QStringList{QStringLiteral("1 2 0"), QStringLiteral("3 True")};
    // tab has no elements, so tab[0] would fail if it were evaluated. Reaching 'y' shows that and
    // stops once its left side is False.
    QTest::newRow("booleans") << QByteArray(R"pas(var a, b: Boolean; tab: array of Integer;
begin
  a := True; b := False;
  ShowMessage(BoolToStr(a and b, True) + ' ' + BoolToStr(a or b, True) + ' ' + BoolToStr(a xor b, True) + ' ' + BoolToStr(not a, True));
  if (Length(tab) > 0) and (tab[0] = 1) then ShowMessage('x') else ShowMessage('y');
  ShowMessage(BoolToStr((1 < 2) = (3 < 4), True) + ' ' + IntToStr(Ord(True)));
end.)pas") << QStringList{QStringLiteral("False True True False"), QStringLiteral("y"), QStringLiteral("True 1")};
    // c is a copy of s[2], so Inc(c) leaves the string alone. The bound of a for loop is evaluated
    // once: Length(s) is 5 at the start, and the characters appended in the loop do not lengthen
    // it.
    QTest::newRow("chars and string indexing") << QByteArray(R"pas(var s: string; c: Char; i: Integer;
begin
  s := 'abc';
  c := s[2];
  s[1] := 'X';
  Inc(c);
  ShowMessage(s + c + Chr(65));
  s := '';
  for c := 'a' to 'e' do s := s + c;
  for i := Length(s) downto 1 do s := s + s[i];
  ShowMessage(s);
end.)pas") << QStringList{QStringLiteral("XbccA"), QStringLiteral("abcdeedcba")};
    // The values lie at the edge of the type, where a detour through floating point would lose the
    // last digits.
    QTest::newRow("Int64 arithmetic") << QByteArray(R"pas(var a, b: Int64;
begin
  a := High(Int64) - 1;
  b := a div 1000000;
  ShowMessage(IntToStr(a) + ' ' + IntToStr(b) + ' ' + IntToStr(a mod 1000));
  a := -9000000000;
  ShowMessage(IntToStr(a * 2) + ' ' + IntToStr(Abs(a)));
end.)pas")
                                      << QStringList{QStringLiteral("9223372036854775806 9223372036854 806"),
                                                     QStringLiteral("-18000000000 9000000000")};
    // Nothing is stored in an Integer here, so the sum is not cut to 32 bits, unlike i := i + 1 in
    // the row about wrapping.
    QTest::newRow("integer expressions past 32 bits") << QByteArray(R"pas(var i: Integer;
begin
  i := 2000000000;
  ShowMessage(IntToStr(i * 2) + ' ' + IntToStr(i + i));
end.)pas") << QStringList{QStringLiteral("4000000000 4000000000")};
    // Constants may be built from earlier ones, as M is 3 * 4 - 1 = 11. The typed constant F is
    // used in an expression like a variable.
    QTest::newRow("constants and typed constants")
        << QByteArray(R"pas(const N = 3; T = 'x' + 'y'; F: Integer = 5; M = N * 4 - 1; H = $FF;
begin
  ShowMessage(IntToStr(N * F) + T + IntToStr(M) + ' ' + IntToStr(H) + ' ' + IntToStr(MaxInt));
end.)pas")
        << QStringList{QStringLiteral("15xy11 255 2147483647")};
    // Three ways to set a result: Exit with a value, Result, and the function's own name. Inside
    // Dwa the name on the left of := is the result, while outside the bare name calls the
    // function. The plain Exit in P keeps 'q' from being stored.
    QTest::newRow("exit and results") << QByteArray(R"pas(function F(x: Integer): string;
begin
  if x > 0 then Exit('plus');
  Result := 'inne';
end;
function Dwa: Integer;
begin
  Dwa := 2;
end;
procedure P(var s: string);
begin
  s := 'p';
  Exit;
  s := 'q';
end;
var s: string;
begin
  P(s);
  ShowMessage(F(1) + F(0) + IntToStr(Dwa) + s);
end.)pas") << QStringList{QStringLiteral("plusinne2p")};
    // The letters trace the order: a before the raise, c from finally, b from the outer handler.
    // In the second part the inner handler names another class, so the exception passes it and the
    // outer except adds d.
    QTest::newRow("nested try finally inside try except") << QByteArray(R"pas(var s: string;
begin
  s := '';
  try
    try
      s := s + 'a';
      raise Exception.Create('b');
    finally
      s := s + 'c';
    end;
  except
    on E: Exception do s := s + E.Message;
  end;
  try
    try
      raise EConvertError.Create('x');
    except
      on E: EDivByZero do s := s + 'zle';
    end;
  except
    s := s + 'd';
  end;
  ShowMessage(s);
end.)pas") << QStringList{QStringLiteral("acbd")};
}

void TestFreePascal::programs()
{
    QFETCH(QByteArray, source);
    QFETCH(QStringList, shown);
    // The interpreter's messages arrive as one string joined by '|', so the expected list is
    // joined the same way. A mismatch ends the row here, before fpc is tried.
    QCOMPARE(vtest::runPascal(source).output, shown.join('|'));
    // Static, so that PATH is searched once and not again for each row.
    static const QString fpc = QStandardPaths::findExecutable("fpc");
    // Compares the lists themselves, so the bounds between messages are checked here as well.
    if (!fpc.isEmpty())
        QCOMPARE(freePascalOutput(fpc, source), shown);
}

VORNIK_TEST_MAIN(TestFreePascal)
#include "tst_free_pascal.moc"
