<?php
// Writes the tag help pages below data/VornPomoc/html/ from the tables in scripts/help/:
// "e/" + element + ".htm" from html-elements.txt, "a/" + attribute + ".htm" from
// html-attributes.txt, each with the attributes or elements data/Data/tags.dat pairs them with.
//
//   php scripts/make-help-pages.php
//
// Stops with an error when tags.dat names an attribute the table does not describe.

$root = dirname(__DIR__);
$out = "$root/data/VornPomoc/html";

function table(string $path): array
{
    $rows = [];
    foreach (file($path, FILE_IGNORE_NEW_LINES) as $line) {
        if ($line === '' || $line[0] === '#')
            continue;
        $cells = explode('|', $line, 3);
        $rows[strtolower($cells[0])] = array_slice($cells, 1);
    }
    return $rows;
}

// tags.dat: tag => [attribute => type], in file order.
function tags(string $path): array
{
    $tags = [];
    $tag = null;
    foreach (file($path, FILE_IGNORE_NEW_LINES) as $line) {
        $line = rtrim(iconv('CP1250', 'UTF-8', $line), "\r");
        if ($line !== '' && $line[0] === '[') {
            $tag = strtolower(substr($line, 1, -1));
            $tags[$tag] = [];
        } elseif ($line === '') {
            $tag = null;
        } elseif ($tag !== null && strpos($line, '=') !== false) {
            [$name, $type] = explode('=', $line, 2);
            $tags[$tag][strtolower($name)] = $type;
        }
    }
    return $tags;
}

function h(string $s): string { return htmlspecialchars($s, ENT_QUOTES | ENT_HTML5, 'UTF-8'); }

function page(string $title, string $body): string
{
    return "<!DOCTYPE html>\n<html lang=\"pl\">\n<head>\n<meta charset=\"utf-8\">\n<title>" . h($title)
         . "</title>\n<link rel=\"stylesheet\" href=\"../../pomoc.css\">\n</head>\n<body>\n$body</body>\n</html>\n";
}

function typeText(string $type): string
{
    [$kind, $arg] = array_pad(explode(';', $type, 2), 2, '');
    switch (strtoupper($kind)) {
    case 'CHOICE':
        return 'jedna z wartości: ' . h(str_replace(',', ', ', $arg));
    case 'BOOL':
        return 'tak lub nie';
    case 'FILE':
        return 'plik (' . h(explode('|', $arg)[0]) . ')';
    default:
        return 'tekst';
    }
}

$elements = table(__DIR__ . '/help/html-elements.txt');
$attributes = table(__DIR__ . '/help/html-attributes.txt');
$tags = tags("$root/data/Data/tags.dat");

$missing = [];
$users = [];  // attribute => elements
foreach ($tags as $tag => $attrs)
    foreach ($attrs as $name => $type) {
        $users[$name][] = $tag;
        if (!isset($attributes[$name]))
            $missing[$name] = true;
    }
if ($missing) {
    fwrite(STDERR, 'Attributes without a description: ' . implode(', ', array_keys($missing)) . "\n");
    exit(1);
}

foreach (['e', 'a'] as $dir) {
    @mkdir("$out/$dir", 0777, true);
    foreach (glob("$out/$dir/*.htm") as $old)
        unlink($old);
}

foreach ($elements as $name => [$purpose, $example]) {
    $body = '<h1>&lt;' . h(strtoupper($name)) . "&gt;</h1>\n<p>" . h($purpose) . "</p>\n";
    $attrs = $tags[$name] ?? [];
    if ($attrs) {
        $body .= "<h2>Atrybuty</h2>\n<table>\n";
        foreach ($attrs as $attr => $type)
            $body .= '<tr><td><a href="../a/' . h($attr) . '.htm">' . h($attr) . '</a></td><td>'
                   . h($attributes[$attr][0]) . "</td></tr>\n";
        $body .= "</table>\n";
    }
    $body .= "<h2>Przykład</h2>\n<pre>" . h(str_replace('\n', "\n", $example)) . "</pre>\n";
    file_put_contents("$out/e/$name.htm", page("<$name> - znacznik HTML", $body));
}

foreach ($attributes as $name => [$text]) {
    if (!isset($users[$name]))
        continue;  // described, but no tag of tags.dat takes it
    $body = '<h1>' . h(strtoupper($name)) . "</h1>\n<p>" . h($text) . "</p>\n<h2>Znaczniki</h2>\n<table>\n";
    foreach ($users[$name] as $tag) {
        $label = '&lt;' . h($tag) . '&gt;';
        $link = isset($elements[$tag]) ? '<a href="../e/' . h($tag) . ".htm\">$label</a>" : $label;
        $body .= "<tr><td>$link</td><td>" . typeText($tags[$tag][$name]) . "</td></tr>\n";
    }
    $body .= "</table>\n";
    file_put_contents("$out/a/$name.htm", page("$name - atrybut HTML", $body));
}
