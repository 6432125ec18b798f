/*
 * Finds the snippet of a command Tag in a constant table and makes from it the Polecenie that
 * describes one insertion: the text before, the text after and the numbers that place the caret.
 * The table holds readable UTF-8; tekst() converts it to the bytes of the document, and wstawka()
 * then completes empty elements with the caller's suffix and works out the caret column where the
 * table leaves it open. Nothing is kept between calls, and a Tag without a snippet gives an empty
 * optional.
 */
#include "authoring/insertion/snippet_table.h"

#include "platform/text/cp1250.h"

#include <QString>
#include <iterator>

namespace authoring {

namespace {

// In the texts "↵" is a line break (CR LF); they are UTF-8 here and go into the document in the
// interface code page.
enum KoniecWstawki : unsigned char {
    Zwykly,  // the text as it stands
    Pusty,  // an empty element: the suffix and ">" follow the opening text
};
// Negative so that it cannot be mistaken for a real column, which starts at 0. It is needed where
// the end of the opening text depends on the suffix, as with <br> and <br />. wstawka() replaces
// it with a byte count, so use it only when the opening text has no line break: a CR LF would be
// counted as two columns.
constexpr int PoTekscie = -1;  // caret column: just after the opening text

// One snippet as it is stored. The last three fields have defaults, so a plain row can stop after
// kolumna, but a row that ends in Pusty must write out the two zeros before it. wstawka() passes
// cofnij and linia on unchanged.
struct WierszWstawki {
    int tag;
    int tag2;  // the same snippet under a second Tag (the JavaScript statements), or 0
    const char *otwarcie;
    const char *zamkniecie;
    // Counted in characters from the start of the opening text. In Tag 1007 the part <font face="
    // is 12 characters long, so 12 puts the caret between the quotes of the first attribute; in
    // Tag 1002 the value 3 puts it just behind <p>. Whoever edits an opening text has to count
    // this again.
    int kolumna;
    int cofnij = 0;
    int linia = 0;
    KoniecWstawki koniec = Zwykly;
};

// The search takes the first row that fits, so a Tag should occur once over both Tag columns. The
// raw strings end only at the bracket, tilde and quote together, so quotes and backslashes reach
// the document as typed: \xA5 in Tag 1168 is inserted as four characters for PHP to interpret, not
// as one byte. The second Tag spares a copy of the statements that PHP and JavaScript write alike,
// for instance 1057 and 1068 for "if". For an empty element the closing bracket must be left out,
// since wstawka() adds it.
const WierszWstawki kWstawki[] = {
    {1000, 0, R"~(<br)~", "", PoTekscie, 0, 0, Pusty},
    {1001, 0, R"~(&nbsp;)~", "", 6},
    {1002, 0, R"~(<p>)~", R"~(</p>)~", 3},
    {1003, 0, R"~(<p align="left">)~", R"~(</p>)~", 16},
    {1004, 0, R"~(<p align="center">)~", R"~(</p>)~", 18},
    {1005, 0, R"~(<p align="right">)~", R"~(</p>)~", 17},
    {1006, 0, R"~(<p align="justify">)~", R"~(</p>)~", 19},
    {1007, 0, R"~(<font face="" color="">)~", R"~(</font>)~", 12},
    {1008, 0, R"~(<b>)~", R"~(</b>)~", 3},
    {1009, 0, R"~(<u>)~", R"~(</u>)~", 3},
    {1010, 0, R"~(<i>)~", R"~(</i>)~", 3},
    {1011, 0, R"~(<strike>)~", R"~(</strike>)~", 8},
    {1012, 0, R"~(<big>)~", R"~(</big>)~", 5},
    {1013, 0, R"~(<small>)~", R"~(</small>)~", 7},
    {1014, 0, R"~(<sup>)~", R"~(</sup>)~", 5},
    {1015, 0, R"~(<sub>)~", R"~(</sub>)~", 5},
    {1016, 0, R"~(<em>)~", R"~(</em>)~", 4},
    {1017, 0, R"~(<strong>)~", R"~(</strong>)~", 8},
    {1018, 0, R"~(<cite>)~", R"~(</cite>)~", 6},
    {1019, 0, R"~(<dfn>)~", R"~(</dfn>)~", 5},
    {1020, 0, R"~(<code>)~", R"~(</code>)~", 6},
    {1021, 0, R"~(<kbd>)~", R"~(</kbd>)~", 5},
    {1022, 0, R"~(<var>)~", R"~(</var>)~", 5},
    {1023, 0, R"~(<h1>)~", R"~(</h1>)~", 4},
    {1024, 0, R"~(<h2>)~", R"~(</h2>)~", 4},
    {1025, 0, R"~(<h3>)~", R"~(</h3>)~", 4},
    {1026, 0, R"~(<h4>)~", R"~(</h4>)~", 4},
    {1027, 0, R"~(<h5>)~", R"~(</h5>)~", 4},
    {1028, 0, R"~(<h6>)~", R"~(</h6>)~", 4},
    {1029, 0, R"~(<form name="" action="" method="">↵↵</form>)~", "", 12},
    {1030, 0, R"~(<input type="text" name="" value="")~", "", 25, 0, 0, Pusty},
    {1031, 0, R"~(<input type="password" name="" value="")~", "", 29, 0, 0, Pusty},
    {1032, 0, R"~(<input type="hidden" name="" value="")~", "", 27, 0, 0, Pusty},
    {1033, 0, R"~(<input type="checkbox" name="" value="")~", "", 29, 0, 0, Pusty},
    {1034, 0, R"~(<input type="radio" name="" value="")~", "", 26, 0, 0, Pusty},
    {1035, 0, R"~(<textarea name="" rows="" cols="">)~", R"~(</textarea>)~", 16},
    {1036, 0, R"~(<select name="" size=""></select>)~", "", 14},
    {1037, 0, R"~(<input type="submit" value="")~", "", 28, 0, 0, Pusty},
    {1038, 0, R"~(<input type="reset" value="")~", "", 27, 0, 0, Pusty},
    {1039, 0, R"~(<table>)~", R"~(</table>)~", 7},
    {1040, 0, R"~(<tr>)~", R"~(</tr>)~", 4},
    {1041, 0, R"~(<th>)~", R"~(</th>)~", 4},
    {1042, 0, R"~(<td>)~", R"~(</td>)~", 4},
    {1043, 0, R"~(<thead align="" valign="">)~", R"~(</thead>)~", 14},
    {1045, 0, R"~(<tbody>)~", R"~(</tbody>)~", 7},
    {1046, 0, R"~(<tfoot>)~", R"~(</tfoot>)~", 7},
    {1047, 0, R"~(<!-- )~", R"~( -->)~", 5},
    {1048, 0, R"~(<li>)~", R"~(</li>↵)~", 4},
    {1050, 0, R"~(<a href="" target="">)~", R"~(</a>)~", 9},
    {1051, 0, R"~(<img src="" width="" height="" alt="")~", "", 10, 0, 0, Pusty},
    {1052, 0, R"~(<blockquote>)~", R"~(</blockquote>)~", 12},
    {1053, 0, R"~(<hr color="")~", "", 11, 0, 0, Pusty},
    {1055, 0, R"~(<?php↵↵)~", R"~(↵?>)~", 1, 0, 1},
    {1056, 1067, R"~(function ()↵{↵)~", R"~(↵})~", 10},
    {1057, 1068, R"~(if ()↵{↵)~", R"~(↵})~", 4},
    {1058, 1069, R"~(if ()↵{↵)~", R"~(↵}↵else↵{↵↵})~", 4},
    {1059, 1070, R"~(if ()↵{↵)~", R"~(↵}↵else if ()↵{↵↵})~", 4},
    {1060, 1071, R"~(switch ()↵{↵     case 0:↵             break;↵})~", "", 8},
    {1061, 1072, R"~(switch ()↵{↵      case 0:↵              break;↵     default: ↵})~", "", 8},
    {1062, 1073, R"~(for ()↵{↵)~", R"~(↵})~", 5},
    {1063, 1074, R"~(while ()↵{↵)~", R"~(↵})~", 7},
    {1064, 1075, R"~(do ↵{↵)~", R"~(↵} while ())~", 0, 1},
    {1066, 0, R"~(<script language="JavaScript">↵↵)~", R"~(↵</script>)~", 0, 0, 1},
    {1076, 0, R"~(window.open("[adres]", "[nazwa okna]", { [width=], [height=] itp.});)~", "", 0},
    {1077, 0, R"~(window.close();)~", "", 0},
    {1078, 0, R"~(window.location="";)~", "", 17},
    {1079, 0, R"~(window.alert("");)~", "", 14},
    {1080, 0, R"~(window.confirm("");)~", "", 16},
    {1081, 0, R"~(window.prompt("");)~", "", 15},
    {1082, 0, R"~(document.open("");)~", "", 15},
    {1083, 0, R"~(document.close();↵)~", "", 0, 1},
    {1084, 0, R"~(document.write("");)~", "", 16},
    {1085, 0, R"~(document.writeln("");)~", "", 18},
    {1086, 0, R"~(document.clear();↵)~", "", 0, 1},
    {1087, 0, R"~(history.go();↵)~", "", 0, 1},
    {1088, 0, R"~(history.forward();↵)~", "", 0, 1},
    {1089, 0, R"~(history.back();↵)~", "", 0, 1},
    {1090, 0, R"~(date.setdate();↵)~", "", 0, 1},
    {1091, 0, R"~(date.settime();↵)~", "", 0, 1},
    {1092, 0, R"~(date.getdate();↵)~", "", 0, 1},
    {1093, 0, R"~(date.gettime();↵)~", "", 0, 1},
    {1094, 0, R"~(date.getyear();↵)~", "", 0, 1},
    {1095, 0, R"~(date.getmonth();↵)~", "", 0, 1},
    {1096, 0, R"~(date.getday();↵)~", "", 0, 1},
    {1097, 0, R"~(date.gethours();↵)~", "", 0, 1},
    {1098, 0, R"~(date.getminutes();↵)~", "", 0, 1},
    {1099, 0, R"~(date.getseconds();↵)~", "", 0, 1},
    {1100, 0, R"~(<noscript>↵↵)~", R"~(</noscript>)~", 0, 0, 1},
    {1105, 0, R"~($link = mysql_connect([server], [login], [haslo]) or die ("Nie masz uprawnien");)~", "", 22},
    {1106, 0, R"~(mysql_close($link);)~", "", 19},
    {1107, 0, R"~(mysql_create_db([baza_danych],$link);)~", "", 17},
    {1108, 0, R"~(mysql_drop_db([baza_danych],$link);)~", "", 15},
    {1109, 0, R"~($result = mysql_query ($query);)~", "", 31},
    {1110, 0, R"~(mysql_num_rows($result);)~", "", 24},
    {1111, 0, R"~($row=mysql_fetch_array($result);)~", "", 32},
    {1112, 0, R"~(&gt;)~", "", 4},
    {1113, 0, R"~(&lt;)~", "", 4},
    {1114, 0, R"~(&quot;)~", "", 6},
    {1115, 0, R"~(&amp;)~", "", 5},
    {1116, 0, R"~(&copy;)~", "", 6},
    {1117, 0, R"~(&reg;)~", "", 5},
    {1118, 0, R"~(&sect;)~", "", 6},
    {1119, 0, R"~(&plusmn;)~", "", 8},
    {1120, 0, R"~(&sup2;)~", "", 6},
    {1121, 0, R"~(&sup3;)~", "", 6},
    {1122, 0, R"~(&micro;)~", "", 7},
    {1123, 0, R"~(&frac12;)~", "", 8},
    {1124, 0, R"~(&frac14;)~", "", 8},
    {1125, 0, R"~(&frac34;)~", "", 8},
    {1126, 0, R"~(&euro;)~", "", 6},
    {1127, 0, R"~(&shy;)~", "", 5},
    {1130, 0, R"~(<meta name="Author" content="")~", "", 29, 0, 0, Pusty},
    {1131, 0, R"~(<meta name="Keywords" content="")~", "", 31, 0, 0, Pusty},
    {1132, 0, R"~(<meta name="Description" content="")~", "", 34, 0, 0, Pusty},
    {1133, 0, R"~(<meta name="Generator" content="")~", "", 32, 0, 0, Pusty},
    {1134, 0, R"~(<meta name="Pragma" content="")~", "", 29, 0, 0, Pusty},
    {1135, 0, R"~(<meta name="Copyright" content="")~", "", 32, 0, 0, Pusty},
    {1136, 0, R"~(<meta name="Distribution" content="")~", "", 35, 0, 0, Pusty},
    {1137, 0, R"~(<meta name="Robots" content="")~", "", 29, 0, 0, Pusty},
    {1138, 0, R"~(<meta name="Revisit-After" content="")~", "", 36, 0, 0, Pusty},
    {1139, 0, R"~(<meta name="Classification" content="")~", "", 37, 0, 0, Pusty},
    {1140, 0, R"~(<meta http-equiv="Reply-To" content="")~", "", 37, 0, 0, Pusty},
    {1141, 0, R"~(<meta http-equiv="Creation-Date" content="")~", "", 42, 0, 0, Pusty},
    {1142, 0, R"~(<meta http-equiv="Refresh" content="")~", "", 36, 0, 0, Pusty},
    {1143, 0, R"~(<meta http-equiv="Page-Enter" content="")~", "", 39, 0, 0, Pusty},
    {1144, 0, R"~(<meta http-equiv="Expires" content="")~", "", 36, 0, 0, Pusty},
    {1145, 0, R"~(<card id="nowa_karta" title="tytul" newcontext="true">↵↵)~", R"~(↵</card>)~", 0, 0, 1},
    {1146, 0, R"~(<style type="text/css">↵<!--↵↵)~", R"~(↵-->↵</style>)~", 0, 0, 2},
    {1147, 0, R"~(<frameset>)~", R"~(</frameset>)~", 10},
    {1148, 0, R"~(<frame src="" name="")~", "", 12, 0, 0, Pusty},
    {1149, 0, R"~(<noframes>)~", R"~(</noframes>)~", 10},
    {1150, 0, R"~(<iframe src="" name="" width="" height="")~", "", 13, 0, 0, Pusty},
    {1151, 0, R"~(<input type="file" name="")~", "", 25, 0, 0, Pusty},
    {1160, 0, R"~($query = "SELECT _co_ FROM _tabele_  WHERE _warunki_ ORDER BY _kolumna_";)~", "", 17},
    {1161, 0, R"~($query = "UPDATE _tabela_ SET pole='wartosc' WHERE _warunki_";)~", "", 17},
    {1162, 0, R"~($query = "INSERT INTO _tabela_ (pole, pole2) VALUES ('wartosc', 'wartosc2')";)~", "", 22},
    {1163, 0, R"~(while ($row = mysql_fetch_array($result)) { } )~", "", 43},
    {1164, 0, R"~(mysql_free_result($result);)~", "", 27},
    {1165, 0, R"~(echo mysql_errno() . ": " . mysql_error() . "\n";)~", "", 49},
    {1166, 0, R"~(set_time_limit(150); //czas jaki moze dzialac skrypt )~", "", 0},
    {1167, 0, R"~(error_reporting(0); //wylaczenie raportowanie bledow)~", "", 0},
    {1168, 0,
     R"~($string = strtr($string, "\xA5\x8C\x8F\xB9\x9C\x9F", "\xA1\xA6\xAC\xB1\xB6\xBC"); //WIN-1250 -> ISO 88592)~",
     "", 0},
    {1169, 0,
     R"~($string = strtr($string, "\xA1\xA6\xAC\xB1\xB6\xBC", "\xA5\x8C\x8F\xB9\x9C\x9F"); //ISO8859-2 -> WIN-1250)~",
     "", 0},
    {1170, 0,
     R"~(if (! ereg ("^.+@.+\..+$", $email)) { echo 'Prosze podac prawid¦owy e-mail'; }↵   else { echo 'prawidlowy email'; })~",
     "", 0},
    {1172, 0,
     R"~(function getmicrotime() { list($usec, $sec) = explode(" ",microtime()); return ((float)$usec + (float)$sec); }↵↵$time_start = getmicrotime(); // pobranie czasu poczatkowego↵)~",
     R"~(↵$time_end = getmicrotime(); // obliczenie roznicy czasu↵$time = round($time_end - $time_start, 4); //zaokraglenie↵echo 'Skrypt wykonany w czasie: '.$time.' sekundy</p>';)~",
     0},
    {1173, 0, R"~(mysql_select_db("[baza_danych]");)~", "", 17},
    {1174, 0, R"~(mysql_insert_id();)~", "", 16},
    {1175, 0, R"~($query = "SELECT [kolumny] FROM [tabela] ORDER BY RAND() LIMIT [ilosc]";)~", "", 17},
    {1176, 0, R"~($query = "DELETE FROM [tabela] WHERE [warunek]";)~", "", 22},
};

// Turns a table text into document bytes. The closing text of Tag 1048, for example, is five
// characters and a break mark, and comes out as seven bytes, the last two being CR LF.
QByteArray tekst(const char *utf8)
{
    // Decoded first because the break mark takes three bytes in UTF-8 but is a single QChar
    // afterwards, which the replacement below can look for.
    QString text = QString::fromUtf8(utf8);
    // Must come before the encoding: Windows-1250 has no code for the mark, so it could not be
    // found or kept after that step.
    text.replace(QChar(0x21B5), QStringLiteral("\r\n"));
    return platform::cp1250::encode(text);
}

}  // namespace

// The suffix is used for empty elements only; other snippets come out the same whatever the caller
// passes.
std::optional<Polecenie> wstawka(int tag, const QByteArray &sufiks)
{
    const auto wiersz = std::find_if(std::begin(kWstawki), std::end(kWstawki), [tag](const WierszWstawki &w) {
        // The test for 0 keeps the filler in the second column from matching. Tag 0 does occur, on
        // the tool buttons that open a pop-up, and without the test it would fit the very first
        // row and insert a line break element.
        return w.tag == tag || (w.tag2 != 0 && w.tag2 == tag);
    });
    // Not every command has its text here: 1054 and 2000, for instance, have menu items but no
    // row, so the caller has to be ready for an empty answer.
    if (wiersz == std::end(kWstawki))
        return std::nullopt;
    // Filled by position, so the order of these five values must follow the order of the fields in
    // Polecenie.
    Polecenie polecenie{tekst(wiersz->otwarcie), tekst(wiersz->zamkniecie), wiersz->kolumna, wiersz->cofnij,
                        wiersz->linia};
    // With the suffix " /" Tag 1000 becomes <br />, and with an empty one <br>. Fixed columns stay
    // right, because the addition comes after them: in Tag 1030 the caret remains at 25, inside
    // the name attribute.
    if (wiersz->koniec == Pusty)
        polecenie.otwarcie += sufiks + '>';
    // Has to follow the step above, so that the added characters are counted: <br /> gives 6 and
    // <br> gives 4, while the bare table text would give 3 and leave the caret inside the tag.
    // Bytes can stand for columns here because Windows-1250 uses one byte for each character.
    if (polecenie.kolumna == PoTekscie)
        polecenie.kolumna = int(polecenie.otwarcie.size());
    return polecenie;
}

}  // namespace authoring
