/*
 * Holds PHP's words as one string, which LekserPHP() in script_lexer.cpp copies into its fifth
 * keyword list.
 */
#include "shell/highlighting/php_keywords.h"

namespace shell::highlighting {

// Made by scripts/make-php-keywords.php from the tokenizer of Debian's PHP 8.2.
const char *SlowaPHP()
{
    // Adjacent literals are joined with nothing between them, so each piece but the last ends in a
    // blank; without it "continue" and "declare" would become one word.
    return "__class__ __dir__ __file__ __function__ __halt_compiler __line__ __method__ __namespace__ "
           "__trait__ abstract and array as bool break callable case catch class clone const continue "
           "declare default die do echo else elseif empty enddeclare endfor endforeach endif endswitch "
           "endwhile enum eval exit extends false final finally float fn for foreach function global goto if "
           "implements include include_once instanceof insteadof int interface isset iterable list match "
           "mixed namespace never new null object or parent print private protected public readonly require "
           "require_once return self static string switch throw trait true try unset use var void while xor "
           "yield";
}

}  // namespace shell::highlighting
