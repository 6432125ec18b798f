/*
 * Translates the remembered search settings and the two arguments into the flag set that the
 * editor's search takes.
 */
#include "shell/search/search_options.h"

namespace shell {

// Direction comes from wstecz and the starting point from SzukajDalej; SzukajWstecz and
// SzukajOdKursora are not read here.
TSynEdit::SearchOptions OpcjeSzukania(const StanSzukania &stan, bool zamiana, bool wstecz)
{
    TSynEdit::SearchOptions opcje = TSynEdit::TypedText;
    if (zamiana)
        opcje |= TSynEdit::Replace | TSynEdit::ReplaceAll | TSynEdit::Prompt;
    if (wstecz)
        opcje |= TSynEdit::Backwards;
    if (stan.SzukajWielkoscLiter)
        opcje |= TSynEdit::MatchCase;
    if (!stan.SzukajDalej)
        opcje |= TSynEdit::EntireScope;
    if (stan.SzukajWZaznaczeniu)
        opcje |= TSynEdit::SelectedOnly;
    if (stan.SzukajCaleWyrazy)
        opcje |= TSynEdit::WholeWord;
    return opcje;
}

}  // namespace shell
