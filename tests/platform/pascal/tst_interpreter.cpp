// The Pascal-script interpreter over a table of short programs: what each shows through
// ShowMessage, or the error it ends with, with line and column.
#include "platform/pascal/interpreter.h"
#include "platform/pascal/text_form.h"
#include "platform/services/clock.h"
#include "platform/services/errors.h"
#include "support/pascal_test_host.h"
#include "support/test_environment.h"

using namespace platform::pascal;
using vtest::runPascal;
using vtest::script;

// Feeds small Pascal sources to runPascal and compares the single output string it hands back with
// a stored expectation. Qt Test drives it: before a test slot runs, the slot of the same name
// ending in _data fills a table, and the test slot then runs once per row. In that string the
// shown messages are joined with '|', and an uncaught error comes last, prefixed with "error: ".
// One comparison therefore checks the text, the order of messages and where the script stopped.
class TestInterpreter : public QObject {
    Q_OBJECT

private slots:
    void programs_data();
    void programs();
    void errors_data();
    void errors();
};

void TestInterpreter::programs_data()
{
    // The names and types here have to match the QFETCH calls in programs(), and each row must
    // stream its values in this order. The source is held as bytes; a plain literal given for the
    // expected text becomes a QString through Qt Test's own overload.
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("expected");

    QTest::newRow("program form") << script("program P; uses SysUtils, Dialogs;\n"
                                            "begin ShowMessage('ok'); end.")
                                  << "ok";
    // There is no program header and the block closes with "end;" instead of "end.". A whole Real
    // prints without a decimal part, so S shows as "1".
    QTest::newRow("bare block, the Obliczenia template")
        << script("var S : Real;\nbegin\n    //S:=12 + sin(30*PI/180)/cos(12);\n    S:=1;\n\n\n"
                  "    ShowMessage('Wynik: '+FloatToStr(S));\nend;")
        << "Wynik: 1";
    QTest::newRow("unit form, the Wstaw szablon template")
        << script("unit MojPlugIn;\n\ninterface\n\nuses Windows, Messages, Forms,Classes;\n\nimplementation\n\n"
                  "function main: string;\nvar\n  I : Integer;\nbegin\n\n\n  i:=1;\n\nend;\n\nend.")
        << "";
    // Nothing in the unit calls Main, so the message proves that the interpreter starts it itself,
    // with the capital M accepted as well. The returned 'x' does not reach the output.
    QTest::newRow("unit main runs") << script("unit U; interface implementation\n"
                                              "procedure Pokaz(s: string); begin ShowMessage(s) end;\n"
                                              "function Main: string; begin Pokaz('z main'); Result := 'x' end;\n"
                                              "end.")
                                    << "z main";
    QTest::newRow("comments and case") << script("{ blok } (* gwiazdki *) // linia\nBEGIN showmessage('a'); END.")
                                       << "a";
    // With a = 7 and b = 2: 7 div 2 = 3, 7 mod 2 = 1, -7 * 2 + 1 = -13 and 7 shl 2 = 28.
    QTest::newRow("integer arithmetic") << script("var a, b: Integer; begin a := 7; b := 2;\n"
                                                  "ShowMessage(IntToStr(a div b) + ' ' + IntToStr(a mod b) + ' ' +"
                                                  " IntToStr(-a * b + 1) + ' ' + IntToStr(a shl 2)); end.")
                                        << "3 1 -13 28";
    // 2147483647 + 1 must wrap to the lowest Integer instead of widening or raising an error.
    QTest::newRow("integer wraps at 32 bits") << script("var i: Integer; begin i := MaxInt; i := i + 1;"
                                                        " ShowMessage(IntToStr(i)); end.")
                                              << "-2147483648";
    // Both the literal 3000000000 and the product lie beyond 32 bits, so literal, variable and
    // multiplication all have to keep 64 bits.
    QTest::newRow("int64") << script("var i: Int64; begin i := 3000000000; i := i * 3;"
                                     " ShowMessage(IntToStr(i)); end.")
                           << "9000000000";
    // 2 * 3 / 4 is 1.5 and adding 1 gives 2.5; FloatToStr writes it with a decimal comma.
    QTest::newRow("real and precedence") << script("var r: Double; begin r := 1 + 2 * 3 / 4;"
                                                   " ShowMessage(FloatToStr(r)); end.")
                                         << "2,5";
    QTest::newRow("boolean") << script("var b: Boolean; begin b := (1 < 2) and not (3 = 4) or False;"
                                       " if b then ShowMessage('tak') else ShowMessage('nie'); end.")
                             << "tak";
    // The array has length 0, so evaluating a[0] would raise a range error. Getting "y" depends on
    // the right side of "and" being skipped once the left side is false.
    QTest::newRow("short circuit") << script("var a: array of Integer; begin"
                                             " if (Length(a) > 0) and (a[0] = 1) then ShowMessage('x')"
                                             " else ShowMessage('y'); end.")
                                   << "y";
    // Strings are indexed from 1. c takes 'b' from s[2] before s[1] is overwritten, so the parts
    // are "Xbc", "b", "A" and "97".
    QTest::newRow("char and string indexing") << script("var s: string; c: Char; begin s := 'abc'; c := s[2];"
                                                        " s[1] := 'X'; ShowMessage(s + c + Chr(65) +"
                                                        " IntToStr(Ord('a'))); end.")
                                              << "XbcbA97";
    QTest::newRow("const section") << script("const N = 3; T = 'x' + 'y'; F: Integer = 5;"
                                             " begin ShowMessage(IntToStr(N * F) + T); end.")
                                   << "15xy";
    // Assigning a record has to copy it: after P := T[2], setting P.X to 100 must leave T[2].X at
    // 2. If P shared storage with the element, the first number would be 100. The tail is 'p3'
    // followed by 3 * 3 = 9.
    QTest::newRow("records in an array") << script("type TPunkt = record X, Y: Integer; Nazwa: string; end;\n"
                                                   "var T: array[1..3] of TPunkt; P: TPunkt; i: Integer;\n"
                                                   "begin for i := 1 to 3 do begin T[i].X := i; T[i].Y := i * i;"
                                                   " T[i].Nazwa := 'p' + IntToStr(i); end;\n"
                                                   "P := T[2]; P.X := 100;\n"
                                                   "ShowMessage(IntToStr(T[2].X) + ' ' + IntToStr(P.X) + ' ' +"
                                                   " T[3].Nazwa + IntToStr(T[3].Y)); end.")
                                         << "2 100 p39";
    // Dynamic arrays start at 0, so High(a) is 2 after SetLength(a, 3). s is appended to without a
    // prior assignment, so it must begin empty.
    QTest::newRow("dynamic arrays") << script("var a: array of string; i: Integer; s: string;\n"
                                              "begin SetLength(a, 3); for i := 0 to High(a) do a[i] := Chr(97 + i);\n"
                                              "for i := Low(a) to High(a) do s := s + a[i];"
                                              " ShowMessage(s + IntToStr(Length(a))); end.")
                                    << "abc3";
    // m[2][1] and m[1, 2] are two spellings of the same kind of access: 2 * 3 + 1 = 7 and 1 * 3 +
    // 2 = 5, together 12.
    QTest::newRow("two-dimensional array") << script("var m: array[0..2, 0..2] of Integer; i, j, s: Integer;\n"
                                                     "begin for i := 0 to 2 do for j := 0 to 2 do m[i, j] := i * 3 + j;"
                                                     " s := m[2][1] + m[1, 2]; ShowMessage(IntToStr(s)); end.")
                                           << "12";
    // The result is two digits side by side, not twelve: Ord(Zielony) is 1 and the last member's
    // ordinal is 2. The set holds 1, 3, 4 and 5, so 4 is in it through the range and 2 is not.
    QTest::newRow("enumerations and sets") << script("type TKolor = (Czerwony, Zielony, Niebieski);\n"
                                                     "var k: TKolor; z: set of Byte;\n"
                                                     "begin k := Zielony; z := [1, 3..5];\n"
                                                     "if (k = Zielony) and (4 in z) and not (2 in z) then"
                                                     " ShowMessage(IntToStr(Ord(k)) + IntToStr(Ord(High(TKolor))));"
                                                     " end.")
                                           << "12";
    // Zamien must write back to the caller's storage, both for plain variables and for array
    // elements: x and y become 2 and 1, t[0] and t[1] become 6 and 5. A callee working on copies
    // would give "12a56".
    QTest::newRow("var and const parameters")
        << script("procedure Zamien(var a, b: Integer); var t: Integer; begin t := a; a := b; b := t; end;\n"
                  "procedure Dopisz(var s: string; const x: string); begin s := s + x; end;\n"
                  "var x, y: Integer; s: string; t: array[0..1] of Integer;\n"
                  "begin x := 1; y := 2; Zamien(x, y); s := 'a'; Dopisz(s, 'b'); t[0] := 5; t[1] := 6;"
                  " Zamien(t[0], t[1]);\n"
                  "ShowMessage(IntToStr(x) + IntToStr(y) + s + IntToStr(t[0]) + IntToStr(t[1])); end.")
        << "21ab65";
    // Assigning to the function's own name sets the result just as Result does, while Dwa and Trzy
    // read in an expression without parentheses are calls.
    QTest::newRow("function result and own name") << script("function Dwa: Integer; begin Dwa := 2; end;\n"
                                                            "function Trzy: Integer; begin Result := 3; end;\n"
                                                            "begin ShowMessage(IntToStr(Dwa + Trzy)); end.")
                                                  << "5";
    // 20! still fits in Int64, but 13! is already past 32 bits, so n * Silnia(n - 1) has to be
    // computed in 64 bits although n is an Integer.
    QTest::newRow("recursion") << script("function Silnia(n: Integer): Int64; begin if n <= 1 then Result := 1"
                                         " else Result := n * Silnia(n - 1); end;\n"
                                         "begin ShowMessage(IntToStr(Silnia(20))); end.")
                               << "2432902008176640000";
    // Wewn has no variables of its own; it reads the parameter a and changes the local b of the
    // enclosing call. Two calls take b from 10 to 15 to 20.
    QTest::newRow("nested routines see outer locals")
        << script("function Zewn(a: Integer): Integer;\n var b: Integer;\n"
                  " procedure Wewn; begin b := b + a; end;\n"
                  "begin b := 10; Wewn; Wewn; Result := b; end;\n"
                  "begin ShowMessage(IntToStr(Zewn(5))); end.")
        << "20";
    // Nieparzysta calls Parzysta before its body appears, which the forward line allows; the later
    // body must be tied to that earlier declaration. From 10 the calls alternate down to
    // Parzysta(0), which is True.
    QTest::newRow("forward declaration") << script(
        "function Parzysta(n: Integer): Boolean; forward;\n"
        "function Nieparzysta(n: Integer): Boolean; begin if n = 0 then Result := False"
        " else Result := Parzysta(n - 1); end;\n"
        "function Parzysta(n: Integer): Boolean; begin if n = 0 then Result := True"
        " else Result := Nieparzysta(n - 1); end;\n"
        "begin if Parzysta(10) then ShowMessage('p'); end.")
                                         << "p";
    // The sum is 1 + 2 + 4 + 5 = 12, since 3 is skipped and the loop ends at 6. Exit inside the
    // loop leaves the whole function with Result kept, so 49 gives 7; 50 is no square and keeps
    // the initial -1.
    QTest::newRow("exit break continue") << script(
        "function Szukaj(x: Integer): Integer; var i: Integer;\n"
        "begin Result := -1; for i := 0 to 100 do if i * i = x then begin Result := i; Exit; end; end;\n"
        "var i, s: Integer;\n"
        "begin s := 0; for i := 1 to 10 do begin if i = 3 then Continue; if i = 6 then Break;"
        " s := s + i; end;\n"
        "ShowMessage(IntToStr(s) + ' ' + IntToStr(Szukaj(49)) + ' ' + IntToStr(Szukaj(50))); end.")
                                         << "12 7 -1";
    // Exit('plus') sets the result and leaves at once; if the body went on, Result would be
    // overwritten with 'nie'.
    QTest::newRow("exit with a value") << script("function F(x: Integer): string; begin if x > 0 then Exit('plus');"
                                                 " Result := 'nie'; end;\n"
                                                 "begin ShowMessage(F(1) + F(0)); end.")
                                       << "plusnie";
    // The while loop ends with i = 5 and s = 15, and repeat then takes i through 3 and 1 to -1.
    // After "for i := 3 downto 1" the row expects i to hold the last value used, 1, and not one
    // step past it.
    QTest::newRow("while repeat downto") << script(
        "var i, s: Integer; t: string;\n"
        "begin i := 0; s := 0; while i < 5 do begin Inc(i); s := s + i; end;\n"
        "repeat Dec(i, 2); until i < 0;\n"
        "for i := 3 downto 1 do t := t + IntToStr(i);\n"
        "ShowMessage(IntToStr(s) + ' ' + IntToStr(i) + ' ' + t); end.")
                                         << "15 1 321";
    // 2 is matched by a list, 7 by the range 4..9, and 70 falls to else. The Char case picks its
    // second branch and shows its message first, hence the '|' between the two texts.
    QTest::newRow("case with ranges and lists")
        << script("function Opis(n: Integer): string;\n"
                  "begin case n of 0: Result := 'zero'; 1, 2, 3: Result := 'malo'; 4..9: Result := 'srednio';\n"
                  "else Result := 'duzo'; end; end;\n"
                  "var c: Char;\n"
                  "begin c := 'k'; case c of 'a'..'j': ShowMessage('a-j'); 'k', 'l': ShowMessage('k-l'); end;\n"
                  "ShowMessage(Opis(0) + ' ' + Opis(2) + ' ' + Opis(7) + ' ' + Opis(70)); end.")
        << "k-l|zero malo srednio duzo";
    // Each handler is chosen by class, and execution goes on after its try block, which is why
    // three messages appear. StrToInt is called as a statement with its result dropped, and it
    // must still raise.
    QTest::newRow("try except on E") << script(
        "var x, y: Integer;\n"
        "begin y := 0;\n"
        "try x := 10 div y; except on E: EDivByZero do ShowMessage('dziel: ' + E.Message); end;\n"
        "try StrToInt('abc'); except on E: EConvertError do ShowMessage(E.ClassName); end;\n"
        "try raise Exception.Create('moj'); except on E: Exception do ShowMessage(E.Message); end;\n"
        "end.") << "dziel: Dzielenie przez zero|EConvertError|moj";
    // The order of letters is the point: 'a' is added, the raise skips 'X', the inner finally adds
    // 'c', and only then does the outer handler add the message 'b'.
    QTest::newRow("nested try finally inside try except")
        << script("var s: string;\n"
                  "begin s := '';\n"
                  "try\n  try\n    s := s + 'a';\n    raise Exception.Create('b');\n    s := s + 'X';\n"
                  "  finally\n    s := s + 'c';\n  end;\n"
                  "except\n  on E: Exception do s := s + E.Message;\nend;\n"
                  "ShowMessage(s); end.")
        << "acb";
    // EMoj does not match EConvertError, so the else branch runs and its bare raise passes the
    // same exception outward with class and message intact. The second try has an except part
    // without "on", which catches any class; the text built by CreateFmt is not shown.
    QTest::newRow("except with else and reraise")
        << script("type EMoj = class(Exception);\n"
                  "begin\n"
                  "try try raise EMoj.Create('w'); except on E: EConvertError do ShowMessage('zle');"
                  " else raise; end;\n"
                  "except on E: EMoj do ShowMessage('EMoj ' + E.Message); end;\n"
                  "try raise EMoj.CreateFmt('%d-%s', [7, 'x']); except ShowMessage('plain'); end;\n"
                  "end.")
        << "EMoj w|plain";
    // Exit must run the finally part on its way out of P, yet skip the statement after the try
    // block.
    QTest::newRow("finally runs on exit") << script("procedure P; begin try Exit; finally ShowMessage('f'); end;"
                                                    " ShowMessage('nie'); end;\n"
                                                    "begin P; end.")
                                          << "f";
    // After Trim the text has 11 characters and 'ma' starts at 5. Without rfReplaceAll just the
    // first match changes, so 'a-B-b' becomes 'a-x-b'. Copy is forgiving: a count past the end is
    // cut short ('bc'), and a start past the end gives an empty string, so the last message is
    // 'Ola' + 'bc'.
    QTest::newRow("string routines")
        << script("var s: string;\n"
                  "begin s := '  Ala ma kota  ';\n"
                  "ShowMessage('[' + Trim(s) + '][' + TrimLeft(s) + '][' + TrimRight(s) + ']');\n"
                  "s := Trim(s); ShowMessage(IntToStr(Length(s)) + ' ' + IntToStr(Pos('ma', s)) + ' ' + Copy(s, 5, 2)"
                  " + ' ' + UpperCase(s) + ' ' + LowerCase('ABC'));\n"
                  "Delete(s, 1, 4); Insert('Ola ', s, 1); ShowMessage(s);\n"
                  "ShowMessage(StringReplace('a-b-c', '-', '+', [rfReplaceAll]) + ' ' +"
                  " StringReplace('a-B-b', 'b', 'x', [rfIgnoreCase]));\n"
                  "SetLength(s, 3); ShowMessage(s + Copy('abc', 2, 100) + Copy('abc', 5, 1)); end.")
        << "[Ala ma kota][Ala ma kota  ][  Ala ma kota]|11 5 ma ALA MA KOTA abc|Ola ma kota|a+b+c a-x-b|Olabc";
    // StrToFloat accepts both comma and point, while output uses the comma. Round takes halves to
    // the even neighbour, so 2.5 gives 2 and 3.5 gives 4; Trunc cuts toward zero, so -2.7 gives
    // -2. These three print together as "24-2".
    QTest::newRow("conversions") << script(
        "begin ShowMessage(IntToStr(StrToInt('42') + StrToIntDef('x', 7)) + ' ' +"
        " FloatToStr(StrToFloat('2,5') + StrToFloat('0.25')) + ' ' + IntToStr(Round(2.5)) +"
        " IntToStr(Round(3.5)) + IntToStr(Trunc(-2.7)) + ' ' + FloatToStr(Frac(1.25)) + ' ' +"
        " IntToHex(255, 4)); end.")
                                 << "49 2,75 24-2 0,25 00FF";
    // The sine and arctangent results are scaled, rounded and divided back, so the comparison does
    // not hang on the last digits of a double: ArcTan(1) * 4 * 1000 rounds to 3142 and shows as
    // 3,142.
    QTest::newRow("math") << script(
        "begin ShowMessage(IntToStr(Abs(-3)) + ' ' + IntToStr(Sqr(4)) + ' ' +"
        " FloatToStr(Sqrt(16)) + ' ' + FloatToStr(Round(Sin(Pi / 2) * 100) / 100) + ' ' +"
        " FloatToStr(Cos(0)) + ' ' + FloatToStr(Round(ArcTan(1) * 4 * 1000) / 1000) +"
        " ' ' + FloatToStr(Exp(0)) + ' ' + FloatToStr(Ln(1)) + ' ' + FloatToStr(1E20)); end.")
                          << "3 16 4 1 1 3,142 1 0 1E20";
    // Width pads with spaces on the left, or on the right with '-'. A precision on %d pads with
    // zeros (005), on %f it sets the decimals, and a bare %f uses two. %% takes no argument.
    QTest::newRow("format") << script("begin ShowMessage(Format('%d|%5d|%-4d|%s|%.2f|%f|%x|%.3d|%%', [42, 7, 3, 'abc',"
                                      " 3.14159, 2.0, 255, 5])); end.")
                            << "42|    7|3   |abc|3,14|2,00|FF|005|%";
    // Random values cannot be compared with a fixed text, so the script checks ranges itself: 0 to
    // 9 for Random(10), and below 1 for Random without an argument.
    QTest::newRow("random") << script("var i, r: Integer; ok: Boolean; begin ok := True; Randomize;"
                                      " for i := 1 to 100 do begin r := Random(10); if (r < 0) or (r > 9) then"
                                      " ok := False; end; if ok and (Random < 1) then ShowMessage('ok'); end.")
                            << "ok";
    // Each Chr(i) must add exactly one byte and read back with the same code: s[1] is 128 and
    // s[128] is 255, which is 127 + i. A conversion between encodings along the way would change
    // the length or the codes.
    QTest::newRow("bytes 128-255 pass unchanged")
        << script("var s: string; i: Integer; ok: Boolean;\n"
                  "begin s := ''; for i := 128 to 255 do s := s + Chr(i); ok := Length(s) = 128;\n"
                  "for i := 1 to Length(s) do if Ord(s[i]) <> 127 + i then ok := False;\n"
                  "if ok then ShowMessage('zażółć'); end.")
        << QString::fromUtf8("zażółć");
    // One variable holds Null, then a number, then text. Arithmetic on it gives 6, and it can be
    // passed where IntToStr wants a number and ShowMessage wants a string.
    QTest::newRow("variants and null") << script("var v: Variant; begin v := Null; if VarIsNull(v) then"
                                                 " ShowMessage('null'); v := 5; v := v + 1;"
                                                 " ShowMessage(IntToStr(v)); v := 'x'; ShowMessage(v); end.")
                                       << "null|6|x";
    // No one is there to type, so the row counts on the default text coming back as the answer.
    QTest::newRow("input box") << script("var s: string; begin s := InputBox('Tytuł', 'Podaj:', 'domyślnie');"
                                         " ShowMessage(s); end.")
                               << QString::fromUtf8("domyślnie");
    // An Integer constant is an Integer too: shr, not and IntToHex work on its 32 bits.
    QTest::newRow("integer constants are 32 bits")
        << script("const M = -8; begin ShowMessage(IntToStr(-8 shr 1) + ' ' + IntToStr(M shr 29) + ' ' +"
                  " IntToHex(-1, 8) + ' ' + IntToStr(1 shl 31) + ' ' + IntToStr(Integer(-1) shr 28) + ' ' +"
                  " IntToStr(3000000000 shr 1)); end.")
        << "2147483644 7 FFFFFFFF -2147483648 15 1500000000";
    // Low and High work on the type names themselves, giving 3, -3 and 'a'. Element 31 is the top
    // of its set's range, and BoolToStr with True as second argument writes the word instead of a
    // number.
    QTest::newRow("a subrange's bounds") << script("type TMaly = -3..3; TLitera = 'a'..'f';\n"
                                                   "var x: TMaly; s: set of 0..31; c: TLitera;\n"
                                                   "begin x := High(TMaly); s := [31]; c := Low(TLitera);"
                                                   " ShowMessage(IntToStr(x) + IntToStr(Low(TMaly)) + c +"
                                                   " BoolToStr(31 in s, True)); end.")
                                         << "3-3aTrue";
    // Casts keep the low bits: 300 - 256 = 44 for Byte, and 4294967297 is 2^32 + 1, which leaves 1
    // as an Integer. Char(65) adds the 'A'.
    QTest::newRow("type names as casts") << script("var b: Byte; begin b := Byte(300); ShowMessage(IntToStr(b) +"
                                                   " IntToStr(Integer(Int64(4294967297))) + Char(65)); end.")
                                         << "441A";
}

// An unexpected script error also fails a row here, because the error text is part of the compared
// output.
void TestInterpreter::programs()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, expected);
    QCOMPARE(runPascal(source).output, expected);
}

void TestInterpreter::errors_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("expected");

    // The message 'a' comes before the error, so an unknown name is reported when its statement is
    // reached and the statements ahead of it have already run.
    QTest::newRow("unknown identifier") << script("var x: Variant;\nbegin\n  ShowMessage('a');\n  x := Foo;\nend.")
                                        << "a|error: Nieznany identyfikator: Foo (linia 4, kolumna 8)";
    QTest::newRow("unknown identifier as a statement")
        << script("var i: Integer;\nbegin\n  i := 1;\n  Foo(i, 'x');\nend.")
        << "error: Nieznany identyfikator: Foo (linia 4, kolumna 3)";
    QTest::newRow("unknown variable assigned")
        << script("begin\n  y := 1;\nend.") << "error: Nieznany identyfikator: y (linia 2, kolumna 3)";
    // Here the first ShowMessage leaves no output: a syntax error stops the script before anything
    // runs. The position is that of the token found in place of the ';', on the following line.
    QTest::newRow("missing semicolon") << script("begin\n  ShowMessage('a')\n  ShowMessage('b');\nend.")
                                       << "error: Oczekiwano ';', a jest 'ShowMessage' (linia 3, kolumna 3)";
    // An unclosed string is reported where it opens, at the quote in column 14; the unclosed
    // comment in the next row likewise points at its brace.
    QTest::newRow("unclosed string") << script("begin\n ShowMessage('abc);\nend.")
                                     << QString::fromUtf8("error: Niezamknięty tekst (linia 2, kolumna 14)");
    QTest::newRow("unclosed comment") << script("begin { bez końca\nend.")
                                      << QString::fromUtf8("error: Niezamknięty komentarz (linia 1, kolumna 7)");
    // For a bad index the position is that of the index expression inside the brackets, not of the
    // variable. 'abc' has valid indexes 1 to 3.
    QTest::newRow("string indexing past the end")
        << script("var s: string; c: Char;\nbegin s := 'abc';\n  c := s[4];\nend.")
        << "error: Indeks poza zakresem: 4 (linia 3, kolumna 10)";
    QTest::newRow("array index out of range") << script("var a: array[1..3] of Integer;\nbegin\n  a[0] := 1;\nend.")
                                              << "error: Indeks poza zakresem: 0 (linia 3, kolumna 5)";
    // The column is that of the div operator, not of the start of the statement or of the divisor.
    QTest::newRow("division by zero uncaught") << script("var a, b: Integer;\nbegin b := 0;\n  a := 5 div b;\nend.")
                                               << "error: Dzielenie przez zero (linia 3, kolumna 10)";
    // A caught error's E.Message is the bare text; the "error: " prefix and the position are added
    // when nothing catches it. The array was given no length, so index 5 is out of range for a
    // write too.
    QTest::newRow("index error is catchable")
        << script("var a: array of Integer;\nbegin try a[5] := 1; except on E: ERangeError do ShowMessage(E.Message);"
                  " end; end.")
        << "Indeks poza zakresem: 5";
    QTest::newRow("raise uncaught") << script("begin\n  raise Exception.Create('Koniec');\nend.")
                                    << "error: Koniec (linia 2, kolumna 3)";
    // A letter Windows-1250 lacks, as a script from a UTF-8 file carries it, comes out whole.
    QTest::newRow("raise with a letter past the code page")
        << platform::pascal::scriptFromUtf8("begin\n  raise Exception.Create('→ ż');\nend.")
        << QString::fromUtf8("error: → ż (linia 2, kolumna 3)");
    // The value's type is named first and the target's second, and the column is that of the
    // assignment target, not of the 'abc'.
    QTest::newRow("type mismatch") << script("var i: Integer;\nbegin\n  i := 'abc';\nend.")
                                   << "error: Niezgodne typy: String i Integer (linia 3, kolumna 3)";
    QTest::newRow("wrong argument count")
        << script("procedure P(a: Integer); begin end;\nbegin\n  P(1, 2);\nend.")
        << QString::fromUtf8("error: Niepoprawna liczba parametrów: P (linia 3, kolumna 3)");
    // 1 + 2 has no storage to pass by reference. The message names the parameter, a, while the
    // column points at the argument in the call.
    QTest::newRow("var parameter needs a variable")
        << script("procedure P(var a: Integer); begin end;\nbegin\n  P(1 + 2);\nend.")
        << "error: Parametr var wymaga zmiennej: a (linia 3, kolumna 5)";
    // The column is that of the dot, where the member of the nil object is accessed.
    QTest::newRow("nil object") << script("var o: TObject;\nbegin\n  o := nil;\n  ShowMessage(o.Name);\nend.")
                                << "error: Obiekt jest pusty (nil) (linia 4, kolumna 16)";
    QTest::newRow("bad format") << script("begin\n  ShowMessage(Format('%d', ['x']));\nend.")
                                << "error: Niepoprawny format lub argument: '%d' (linia 2, kolumna 15)";
    // A class with a body is refused at its name, whereas programs_data() accepts the short form
    // "class(Exception)" for declaring an exception.
    QTest::newRow("classes refused") << script("type TFoo = class\nend;\nbegin end.")
                                     << QString::fromUtf8("error: Klasy nie są obsługiwane: TFoo (linia 1, kolumna 6)");
    // A bare block is complete at its "end;", so whatever follows it is an error at its first
    // token.
    QTest::newRow("text after a bare block")
        << script("begin end;\nx") << QString::fromUtf8("error: Oczekiwano końca programu (linia 2, kolumna 1)");
    // 0..300 would need 301 elements and the limit is 256, so the declaration itself is rejected,
    // at the word "set".
    QTest::newRow("a set too wide") << script("var s: set of 0..300;\nbegin end.")
                                    << QString::fromUtf8(
                                           "error: Zbiór może mieć najwyżej 256 elementów porządkowych od 0 (linia 1, "
                                           "kolumna 8)");
    QTest::newRow("an empty subrange") << script("type T = 5..1;\nbegin end.")
                                       << "error: Niepoprawny zakres (linia 1, kolumna 10)";
    // The missing main belongs to no particular token, so the error points at the start of the
    // source.
    QTest::newRow("a unit without main") << script("unit U;\ninterface\nimplementation\nend.")
                                         << QString::fromUtf8("error: Moduł nie ma funkcji main (linia 1, kolumna 1)");
}

// The body matches programs(); the separate slot keeps the error rows under their own test name. A
// script that ends normally fails here, since the expected error text is then absent.
void TestInterpreter::errors()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, expected);
    QCOMPARE(runPascal(source).output, expected);
}

// The Q_OBJECT class is declared in a .cpp, so the moc include below has to stay and its name has
// to follow the file's name; without it the class's meta-object code is not built in.
VORNIK_TEST_MAIN(TestInterpreter)
#include "tst_interpreter.moc"
