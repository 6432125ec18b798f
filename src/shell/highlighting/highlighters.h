// The highlighters of the file types: which one a type gets, and the fourteen whose colours the
// settings keep, each in its own subkey of the settings key.
#pragma once

#include <array>

namespace shell::highlighting {

enum class Kolorowanie {
    Brak,  // plain text
    XHTML,  // HTML with the scripts inside it coloured as their own languages
    HTML,
    PHP,
    CSS,
    JS,
    PERL,
    SQL,
    JAVA,
    VBS,
    XML,
    PAS,
    CPP,
    ASM,
    BAS,
    INI,
    BAT,  // batch files: offered by the settings dialog only, its colours kept for the run
};

inline constexpr int IloscKolorowan = static_cast<int>(Kolorowanie::BAT) + 1;

struct OpisKolorowania {
    Kolorowanie rodzaj;
    const char *komponent;  // the window's component name
    const char *podklucz;  // subkey of the settings key holding its colours
    const char *sufiks;  // of its colour file in a profile; nullptr: profiles carry none
    const char *jezyk;  // its language name, as the settings dialog lists it
    const char *probka;  // its sample text in the program folder; nullptr: none
};

inline constexpr int IloscKolorowanZKolorami = 14;

// The fourteen highlighters with colours of their own, in the settings' order.
inline constexpr std::array<OpisKolorowania, IloscKolorowanZKolorami> KolorowaniaZKolorami = {{
    {Kolorowanie::PHP, "KolorowaniePHP", "PHP", "_PHP", "PHP", "data\\demos\\php.dat"},
    {Kolorowanie::PERL, "KolorowaniePERL", "PERL", "_PERL", "Perl", "data\\demos\\perl.dat"},
    {Kolorowanie::CPP, "KolorowanieCPP", "CPP", "_CPP", "C++", "data\\demos\\cpp.dat"},
    {Kolorowanie::JS, "KolorowanieJS", "JAVASCRIPT", "_JS", "Javascript", "data\\demos\\js.dat"},
    {Kolorowanie::HTML, "KolorowanieHTML", "HTML", "_HTML", "HTML Document", "data\\demos\\html.dat"},
    {Kolorowanie::CSS, "KolorowanieCSS", "CSS", "_CSS", "Cascading Stylesheets", "data\\demos\\css.dat"},
    {Kolorowanie::BAS, "KolorowanieBAS", "BASIC", "_BAS", "Visual Basic", "data\\demos\\bas.dat"},
    {Kolorowanie::ASM, "KolorowanieASM", "ASMEMBLER", nullptr, "x86 Assembly Language", "data\\demos\\asm.dat"},
    {Kolorowanie::PAS, "KolorowaniePAS", "PASCAL", "_PAS", "ObjectPascal", "data\\demos\\pas.dat"},
    {Kolorowanie::SQL, "KolorowanieSQL", "SQL", "_SQL", "SQL", "data\\demos\\sql.dat"},
    {Kolorowanie::INI, "KolorowanieINI", "INI", "_INI", "INI", nullptr},
    {Kolorowanie::JAVA, "KolorowanieJAVA", "JAVA", "_JAVA", "Java", nullptr},
    {Kolorowanie::VBS, "KolorowanieVBS", "VBS", "_VBS", "VBScript", nullptr},
    {Kolorowanie::XML, "KolorowanieXML", "XML", "_XML", "XML", nullptr},
}};

// The batch-file highlighter: no file type has it and the settings keep no colours of it.
inline constexpr OpisKolorowania KolorowanieWsadowe = {Kolorowanie::BAT, "KolorowanieBAT", nullptr,
                                                       nullptr,          "Batch",          nullptr};

// The highlighter of a file type 0 to 16; kolorujI: HTML and WML get the multi-language one.
constexpr Kolorowanie KolorowanieTypu(int typ, bool kolorujI)
{
    constexpr std::array<Kolorowanie, 17> tabela = {
        Kolorowanie::Brak, Kolorowanie::HTML, Kolorowanie::HTML, Kolorowanie::PHP,  Kolorowanie::CSS, Kolorowanie::JS,
        Kolorowanie::PHP,  Kolorowanie::PERL, Kolorowanie::SQL,  Kolorowanie::JAVA, Kolorowanie::VBS, Kolorowanie::XML,
        Kolorowanie::PAS,  Kolorowanie::CPP,  Kolorowanie::ASM,  Kolorowanie::BAS,  Kolorowanie::INI,
    };
    if (typ < 0 || typ >= int(tabela.size()))
        return Kolorowanie::Brak;
    const Kolorowanie k = tabela[typ];
    return k == Kolorowanie::HTML && kolorujI ? Kolorowanie::XHTML : k;
}

// The entry of one of the fourteen; nullptr for Brak and XHTML.
const OpisKolorowania *OpisKolorowaniaZKolorami(Kolorowanie rodzaj);

}  // namespace shell::highlighting
