<?php
// Writes data/Data/php4.dat, the PHP function hints, from this PHP's own reflection:
// one prototype a line ("type name(type $param = default, ...)"), grouped by extension
// with "!" lines, the most used extensions and functions first, at most 1300 lines.
//
//   php scripts/make-php-hints.php > data/Data/php4.dat
//
// With --help-pages it writes instead the help page of every php4.dat function, in Polish
// ("data/VornPomoc/php/function.NAME.html", "_" written "-") and in English ("php/en/"):
// prototype, parameters and extension from the reflection, and the description of
// scripts/help/php-functions.txt where it has one.
//
//   php scripts/make-php-hints.php --help-pages
//
// Needs php-cli with php-mysql, php-mbstring, php-gd and php-curl (scripts/install-deps).

const LIMIT = 1300;

// Extensions in the order a web page's script uses them; the rest follow by name.
$order = ['standard', 'Core', 'pcre', 'date', 'json', 'mysqli', 'session', 'mbstring', 'filter', 'hash',
          'gd', 'curl', 'ctype', 'iconv', 'random', 'libxml', 'zlib', 'ftp', 'openssl', 'calendar', 'exif',
          'fileinfo', 'gettext', 'sodium', 'posix', 'SPL'];
// Functions written most often, put first within their extension.
$common = ['echo', 'isset', 'strlen', 'count', 'str_replace', 'substr', 'strpos', 'explode', 'implode',
    'trim', 'sprintf', 'printf', 'htmlspecialchars', 'array_key_exists', 'in_array', 'array_merge',
    'is_array', 'array_keys', 'array_values', 'array_push', 'array_map', 'array_filter', 'sort', 'ksort',
    'usort', 'strtolower', 'strtoupper', 'ucfirst', 'number_format', 'round', 'intval', 'floatval',
    'is_numeric', 'empty', 'file_get_contents', 'file_put_contents', 'fopen', 'fwrite', 'fread', 'fgets',
    'fclose', 'file_exists', 'is_file', 'is_dir', 'mkdir', 'unlink', 'header', 'setcookie', 'urlencode',
    'rawurlencode', 'http_build_query', 'nl2br', 'strip_tags', 'addslashes', 'stripslashes', 'md5', 'sha1',
    'password_hash', 'password_verify', 'rand', 'mt_rand', 'random_int', 'time', 'date', 'mktime',
    'strtotime', 'checkdate', 'preg_match', 'preg_match_all', 'preg_replace', 'preg_split', 'preg_quote',
    'json_encode', 'json_decode', 'session_start', 'session_destroy', 'mysqli_connect', 'mysqli_query',
    'mysqli_fetch_assoc', 'mysqli_fetch_array', 'mysqli_num_rows', 'mysqli_real_escape_string',
    'mysqli_prepare', 'mysqli_stmt_bind_param', 'mysqli_stmt_execute', 'mysqli_close', 'mysqli_error',
    'mb_strlen', 'mb_substr', 'mb_strtolower', 'mb_strtoupper', 'filter_var', 'define', 'defined',
    'function_exists', 'str_pad', 'str_repeat', 'wordwrap', 'array_slice', 'array_splice', 'array_search',
    'array_unique', 'array_reverse', 'range', 'min', 'max', 'abs', 'floor', 'ceil', 'var_dump', 'print_r',
    'var_export', 'serialize', 'unserialize', 'mail', 'basename', 'dirname', 'pathinfo', 'realpath',
    'move_uploaded_file', 'is_uploaded_file', 'ob_start', 'ob_get_clean', 'error_reporting', 'ini_set',
    'exit', 'die', 'strcmp', 'strcasecmp', 'str_contains', 'str_starts_with', 'str_ends_with', 'ltrim',
    'rtrim', 'ucwords', 'lcfirst', 'array_sum', 'array_combine', 'array_fill', 'array_flip', 'array_pop',
    'array_shift', 'array_unshift', 'compact', 'extract', 'list', 'is_string', 'is_int', 'is_null', 'gettype',
    'settype', 'base64_encode', 'base64_decode', 'uniqid', 'microtime', 'sleep', 'usleep', 'scandir', 'glob',
    'copy', 'rename', 'filesize', 'filemtime', 'file', 'fputcsv', 'fgetcsv', 'parse_str', 'parse_url',
    'getenv', 'phpversion', 'call_user_func', 'func_get_args', 'method_exists', 'property_exists',
    'class_exists', 'get_class', 'spl_autoload_register'];
$rank = array_flip($common);

function typeText(?ReflectionType $type): string
{
    return $type === null ? 'mixed' : (string)$type;
}

function prototype(ReflectionFunction $f): string
{
    $params = [];
    foreach ($f->getParameters() as $p) {
        $text = '';
        if ($p->hasType())
            $text .= typeText($p->getType()) . ' ';
        if ($p->isPassedByReference())
            $text .= '&';
        if ($p->isVariadic())
            $text .= '...';
        $text .= '$' . $p->getName();
        if ($p->isOptional() && !$p->isVariadic()) {
            if ($p->isDefaultValueAvailable()) {
                $text .= ' = ' . ($p->isDefaultValueConstant() ? $p->getDefaultValueConstantName()
                                                                : var_export($p->getDefaultValue(), true));
            } else {
                $text = '[' . $text . ']';
            }
        }
        $params[] = str_replace(["\r", "\n"], ' ', $text);
    }
    return typeText($f->getReturnType()) . ' ' . $f->getName() . '(' . implode(', ', $params) . ')';
}

function h(string $s): string { return htmlspecialchars($s, ENT_QUOTES | ENT_HTML5, 'UTF-8'); }

function helpPage(string $lang, string $name, string $extension, ?ReflectionFunction $f, string $line,
                  ?string $text): string
{
    $pl = $lang === 'pl';
    $body = '<h1>' . h($name) . "</h1>\n";
    $body .= '<p class="prototyp">' . h($f ? prototype($f) : $line) . "</p>\n";
    if ($text !== null)
        $body .= '<p>' . h($text) . "</p>\n";
    $params = $f ? $f->getParameters() : [];
    if ($params) {
        $body .= '<h2>' . ($pl ? 'Parametry' : 'Parameters') . "</h2>\n<table>\n";
        foreach ($params as $p) {
            $notes = [$p->hasType() ? (string)$p->getType() : 'mixed'];
            if ($p->isPassedByReference())
                $notes[] = $pl ? 'przez referencję' : 'by reference';
            if ($p->isVariadic())
                $notes[] = $pl ? 'dowolnie wiele' : 'any number';
            elseif ($p->isOptional())
                $notes[] = ($pl ? 'opcjonalny' : 'optional') . ($p->isDefaultValueAvailable()
                    ? ', ' . ($pl ? 'domyślnie ' : 'default ') . ($p->isDefaultValueConstant()
                        ? $p->getDefaultValueConstantName() : var_export($p->getDefaultValue(), true)) : '');
            $body .= '<tr><td>$' . h($p->getName()) . '</td><td>' . h(implode(', ', $notes)) . "</td></tr>\n";
        }
        $body .= "</table>\n";
    }
    if ($f && $f->hasReturnType())
        $body .= '<p>' . ($pl ? 'Zwraca: ' : 'Returns: ') . '<code>' . h((string)$f->getReturnType()) . "</code></p>\n";
    $body .= '<p>' . ($pl ? 'Rozszerzenie: ' : 'Extension: ') . h($extension) . "</p>\n";
    $css = $pl ? '../pomoc.css' : '../../pomoc.css';
    return "<!DOCTYPE html>\n<html lang=\"$lang\">\n<head>\n<meta charset=\"utf-8\">\n<title>" . h($name)
         . " - PHP</title>\n<link rel=\"stylesheet\" href=\"$css\">\n</head>\n<body>\n$body</body>\n</html>\n";
}

function helpPages(string $root): void
{
    $texts = [];
    foreach (file(__DIR__ . '/help/php-functions.txt', FILE_IGNORE_NEW_LINES) as $row)
        if ($row !== '' && $row[0] !== '#') {
            [$name, $pl, $en] = explode('|', $row, 3);
            $texts[$name] = ['pl' => $pl, 'en' => $en];
        }
    $dirs = ['pl' => "$root/data/VornPomoc/php", 'en' => "$root/data/VornPomoc/php/en"];
    foreach ($dirs as $dir) {
        @mkdir($dir, 0777, true);
        foreach (glob("$dir/function.*.html") as $old)
            unlink($old);
    }
    $extension = '';
    foreach (file("$root/data/Data/php4.dat", FILE_IGNORE_NEW_LINES) as $line) {
        $line = rtrim($line, "\r");
        if ($line === '' || $line[0] === '#' || $line[0] === ';')
            continue;
        if ($line[0] === '!') {
            $extension = substr($line, 1);
            continue;
        }
        // The name: before "(", after the return type.
        $head = trim(explode('(', $line, 2)[0]);
        $name = str_contains($head, ' ') ? explode(' ', trim(substr($head, strpos($head, ' ') + 1)))[0] : $head;
        $f = function_exists($name) ? new ReflectionFunction($name) : null;
        $file = 'function.' . str_replace('_', '-', strtolower($name)) . '.html';
        foreach ($dirs as $lang => $dir)
            file_put_contents("$dir/$file", helpPage($lang, $name, $extension, $f, $line, $texts[$name][$lang] ?? null));
    }
}

if (($argv[1] ?? '') === '--help-pages') {
    helpPages(dirname(__DIR__));
    exit(0);
}

$extensions = get_loaded_extensions();
usort($extensions, function ($a, $b) use ($order) {
    $ia = array_search($a, $order, true);
    $ib = array_search($b, $order, true);
    $ia = $ia === false ? PHP_INT_MAX : $ia;
    $ib = $ib === false ? PHP_INT_MAX : $ib;
    return $ia <=> $ib ?: strcasecmp($a, $b);
});

$lines = ['# Vornik: PHP ' . PHP_MAJOR_VERSION . '.' . PHP_MINOR_VERSION
          . ' functions, made by scripts/make-php-hints.php from the interpreter\'s reflection.'];
foreach ($extensions as $name) {
    $functions = (new ReflectionExtension($name))->getFunctions();
    $functions = array_filter($functions, fn ($f) => !$f->isDeprecated() && !str_starts_with($f->getName(), '_'));
    if (!$functions)
        continue;
    usort($functions, function ($a, $b) use ($rank) {
        $ra = $rank[$a->getName()] ?? PHP_INT_MAX;
        $rb = $rank[$b->getName()] ?? PHP_INT_MAX;
        return $ra <=> $rb ?: strcmp($a->getName(), $b->getName());
    });
    if (count($lines) + 2 > LIMIT)
        break;
    $lines[] = '!' . $name;
    foreach ($functions as $f) {
        if (count($lines) >= LIMIT)
            break 2;
        $lines[] = prototype($f);
    }
}
echo implode("\r\n", $lines), "\r\n";
