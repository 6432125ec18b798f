// The Pascal-script interpreter's speed in statements per second, next to perl running the same
// loops: 10 million turns of integer arithmetic, string building and a function call, and a
// walk over 200,000 document lines through host calls.
#include "platform/pascal/interpreter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>

using namespace platform::pascal;

namespace {

// Runs two Pascal scripts in the interpreter and a perl counterpart of each in a child process,
// then prints both times, the statement rate and their ratio. report() does both halves for one
// pair. The first script needs no host; the second gets its lines from LinesHost, so reading or
// replacing a line is a call out of the interpreter. A change to a script must be made in its perl
// text too, or the ratio compares different work.
const QByteArray loopScript = "function Krok(x: Integer): Integer;\n"
                              "begin Result := x * 2 + 1; end;\n"
                              "var i, n: Integer; s: string;\n"
                              "begin\n"
                              "  n := 0; s := '';\n"
                              "  for i := 1 to 10000000 do begin\n"
                              "    n := (n + i * 3) mod 1000003;\n"
                              "    n := n + Krok(i) mod 7;\n"
                              "    if i mod 1000 = 0 then s := '';\n"
                              "    s := s + 'x';\n"
                              "  end;\n"
                              "end.";

// The string is emptied at multiples of 1000, so it stays short: it grows to 1000 letters at turn
// 1999, and turn 2000 clears it and adds one.
const QByteArray loopPerl = "sub krok { my ($x) = @_; return $x * 2 + 1; }\n"
                            "my ($n, $s) = (0, '');\n"
                            "for my $i (1 .. 10000000) {\n"
                            "  $n = ($n + $i * 3) % 1000003;\n"
                            "  $n = $n + krok($i) % 7;\n"
                            "  $s = '' if $i % 1000 == 0;\n"
                            "  $s .= 'x';\n"
                            "}\n";

// walkPerl writes this count out as 0 .. 199999, so the two must change together.
constexpr int lineCount = 200000;

// The lines hold one '<td>' each ('</td>' does not match), so a turn makes one read, one search
// and one write back.
const QByteArray walkScript = "var i, n: Integer; s: string;\n"
                              "begin\n"
                              "  n := Get_LinesCount;\n"
                              "  for i := 0 to n - 1 do begin\n"
                              "    s := ED_Get_Line(i);\n"
                              "    if Pos('<td>', s) > 0 then\n"
                              "      ED_Set_LinesText(i, StringReplace(s, '<td>', '<TD>', [rfReplaceAll]));\n"
                              "  end;\n"
                              "end.";

// The small subs stand in for the host calls, so perl also pays for a call on each access.
const QByteArray walkPerl = "my @lines = map { \"<tr><td>wiersz $_</td></tr>\" } (0 .. 199999);\n"
                            "sub count { return scalar @lines; }\n"
                            "sub get_line { my ($i) = @_; return $lines[$i]; }\n"
                            "sub set_line { my ($i, $s) = @_; $lines[$i] = $s; }\n"
                            "my $n = count();\n"
                            "for my $i (0 .. $n - 1) {\n"
                            "  my $s = get_line($i);\n"
                            "  if (index($s, '<td>') >= 0) { (my $t = $s) =~ s/<td>/<TD>/g; set_line($i, $t); }\n"
                            "}\n";

// A document of lines, as the main window's script interface serves it.
class LinesHost : public ScriptHost {
public:
    QByteArrayList lines;
    bool getValue(const QByteArray &name, const std::vector<Value> &args, Value &result) override
    {
        // Pascal names ignore case, so Get_LinesCount in the script has to match the lower-case
        // key.
        const QByteArray key = name.toLower();
        if (key == "get_linescount") {
            result = Value::fromInt(lines.size());
            return true;
        }
        if (key == "ed_get_line" && args.size() == 1) {
            // value() gives an empty array for an index outside the list, so a bad line number
            // reads as an empty string.
            result = Value::fromString(lines.value(args[0].integer()));
            return true;
        }
        // An index outside the list changes nothing, yet the call still counts as handled.
        if (key == "ed_set_linestext" && args.size() == 2) {
            if (args[0].integer() >= 0 && args[0].integer() < lines.size())
                lines[args[0].integer()] = args[1].text();
            return true;
        }
        return false;
    }
};

// Returns -1 if perl is missing, fails or runs beyond ten minutes; report() then prints a ratio of
// 0.00.
double perlSeconds(const QByteArray &program)
{
    const QString perl = QStandardPaths::findExecutable(QStringLiteral("perl"));
    if (perl.isEmpty())
        return -1;
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    // The program goes to perl as one argument with no shell between, so its quotes and dollar
    // signs need no escaping.
    child.start(perl, {QStringLiteral("-e"), QString::fromLatin1(program)});
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return -1;
    return timer.elapsed() / 1000.0;
}

void report(const char *name, const QByteArray &source, ScriptHost *host, const QByteArray &perlProgram)
{
    Interpreter interpreter;
    interpreter.setHost(host);
    interpreter.setSource(source);
    QElapsedTimer timer;
    timer.start();
    const auto error = interpreter.execute();
    const double seconds = timer.elapsed() / 1000.0;
    if (error)
        std::printf("%s: error %s\n", name, qPrintable(error->text()));
    // Perl starts only after the script's time is taken, so the two do not compete for the
    // processor.
    const double perl = perlSeconds(perlProgram);
    std::printf("%-28s %10.3f s  %12.0f statements/s   perl %8.3f s   ratio %.2f\n", name, seconds,
                interpreter.statements() / seconds, perl, perl > 0 ? seconds / perl : 0.0);
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    report("loop 10 000 000", loopScript, nullptr, loopPerl);
    LinesHost host;
    // The walk turns '<td>' into '<TD>' in these lines, so a second run on the same host would
    // find nothing to replace.
    for (int i = 0; i < lineCount; ++i)
        host.lines << "<tr><td>wiersz " + QByteArray::number(i) + "</td></tr>";
    report("host walk 200 000 lines", walkScript, &host, walkPerl);
    return 0;
}
