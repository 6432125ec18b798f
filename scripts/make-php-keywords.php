<?php
// Prints the keywords of this PHP, blank-separated and lower-cased, for the PHP highlighter's
// list in src/shell/highlighting/php_keywords.cpp:
//
//   php scripts/make-php-keywords.php
//
// A word is taken when PHP's own tokenizer reads it as a token of its own rather than a name.
// The candidates are the names of the tokenizer's T_* constants (T_FOREACH gives "foreach",
// T_CLASS_C "__class__") and PHP's documented list of reserved words; the reserved type names
// and literals of that list, which the tokenizer reads as names, are kept as they are.

$documented = ['__halt_compiler', 'abstract', 'and', 'array', 'as', 'break', 'callable', 'case', 'catch',
    'class', 'clone', 'const', 'continue', 'declare', 'default', 'die', 'do', 'echo', 'else', 'elseif',
    'empty', 'enddeclare', 'endfor', 'endforeach', 'endif', 'endswitch', 'endwhile', 'enum', 'eval', 'exit',
    'extends', 'final', 'finally', 'fn', 'for', 'foreach', 'function', 'global', 'goto', 'if', 'implements',
    'include', 'include_once', 'instanceof', 'insteadof', 'interface', 'isset', 'list', 'match', 'namespace',
    'new', 'or', 'print', 'private', 'protected', 'public', 'readonly', 'require', 'require_once', 'return',
    'static', 'switch', 'throw', 'trait', 'try', 'unset', 'use', 'var', 'while', 'xor', 'yield',
    '__class__', '__dir__', '__file__', '__function__', '__line__', '__method__', '__namespace__',
    '__trait__'];
// Reserved words PHP reads as names: the built-in types, the literals and the class words.
$reservedNames = ['bool', 'false', 'float', 'int', 'iterable', 'mixed', 'never', 'null', 'object',
    'parent', 'self', 'string', 'true', 'void'];

$candidates = $documented;
foreach (get_defined_constants(true)['tokenizer'] as $name => $id) {
    if (strncmp($name, 'T_', 2) != 0)
        continue;
    $stem = strtolower(substr($name, 2));
    $candidates[] = $stem;
    if (substr($stem, -2) == '_c')
        $candidates[] = '__' . substr($stem, 0, -2) . '__';
    if (strncmp($stem, 'logical_', 8) == 0)
        $candidates[] = substr($stem, 8);
}

// A keyword is one token of its own; "enum" is one only before a name.
function isKeyword(string $word): bool
{
    foreach (["<?php $word X;", "<?php $word;"] as $code) {
        $tokens = PhpToken::tokenize($code);
        $t = $tokens[1] ?? null;
        if ($t && $t->text === $word && !$t->is([T_STRING, T_NAME_QUALIFIED, T_NAME_FULLY_QUALIFIED,
                T_NAME_RELATIVE, T_WHITESPACE, T_INLINE_HTML]))
            return true;
    }
    return false;
}

$keywords = array_filter(array_unique($candidates), 'isKeyword');
$keywords = array_unique(array_merge($keywords, $reservedNames));
sort($keywords);
echo implode(' ', $keywords), "\n";
