/*
 * Describes four languages as data and serves them to QScintilla through one class. Each Lekser
 * function builds its definition at the first call, keeps it in a static local and hands out a
 * reference to that one object. A TLexerSkryptu answers from such a reference: name, colour and
 * font are looked up by style number with styl(), and keywords() picks a word list by its
 * position. A new style or word is therefore a change to a table, not to the class.
 */
#include "shell/highlighting/script_lexer.h"

#include "shell/highlighting/php_keywords.h"

#include <Qsci/qscilexerhtml.h>

namespace shell::highlighting {

namespace {

const QColor kKomentarz(0x00, 0x7F, 0x00);
const QColor kLiczba(0x00, 0x7F, 0x7F);
const QColor kSlowo(0x00, 0x00, 0x7F);
const QColor kNapis(0x7F, 0x00, 0x7F);
const QColor kCzarny(0x00, 0x00, 0x00);
const QColor kCzerwony(0xC0, 0x00, 0x00);
const QColor kNiebieski(0x00, 0x00, 0xFF);

// Scintilla's style numbers of its Basic lexers.
QList<StylLeksera> styleBasic()
{
    // Entries are found by number, not by place, and 14 is left out, so the class below treats it
    // as unknown. The last two values are bold and italic, false when omitted: Comment gives
    // "false, true" and is italic, Keyword gives "true" and is bold. The numbers have to match
    // those Scintilla's lexer puts on the text, or a colour lands on the wrong kind of token.
    return {
        {0, QStringLiteral("Default"), kCzarny},
        {1, QStringLiteral("Comment"), kKomentarz, false, true},
        {2, QStringLiteral("Number"), kLiczba},
        {3, QStringLiteral("Keyword"), kSlowo, true},
        {4, QStringLiteral("String"), kNapis},
        {5, QStringLiteral("Preprocessor"), QColor(0x7F, 0x7F, 0x00)},
        {6, QStringLiteral("Operator"), kCzarny},
        {7, QStringLiteral("Identifier"), kCzarny},
        {8, QStringLiteral("Date"), kLiczba},
        {9, QStringLiteral("Unclosed string"), kCzerwony},
        {10, QStringLiteral("Function"), kNiebieski},
        {11, QStringLiteral("Keyword 3"), kSlowo},
        {12, QStringLiteral("Keyword 4"), kSlowo},
        {13, QStringLiteral("Constant"), QColor(0x80, 0x40, 0x00)},
        {15, QStringLiteral("Label"), QColor(0x80, 0x00, 0x00)},
        {16, QStringLiteral("Error"), kCzerwony},
        {17, QStringLiteral("Hexadecimal number"), kLiczba},
        {18, QStringLiteral("Binary number"), kLiczba},
    };
}

// Goes to Scintilla's first list, whose words get style 3. The Basic lexers lower-case a word of
// the text before looking it up, so an entry with a capital would never match. The blank at the
// end of a piece parts its last word from the next piece's first.
const char *const kVBScriptSlowa =
    "and as byref byval call case class const default dim do each else elseif empty end eqv erase "
    "error exit explicit false for function get goto if imp in is let loop me mod new next not "
    "nothing null on option or preserve private property public randomize redim rem resume select "
    "set step stop sub then to true until wend while with xor";

// The second list, whose words get style 10, "Function".
const char *const kVBScriptFunkcje =
    "abs array asc atn cbool cbyte ccur cdate cdbl chr cint clng cos createobject csng cstr date "
    "dateadd datediff datepart dateserial datevalue day escape eval exp filter fix formatcurrency "
    "formatdatetime formatnumber formatpercent getobject getref hex hour inputbox instr instrrev int "
    "isarray isdate isempty isnull isnumeric isobject join lbound lcase left len loadpicture log "
    "ltrim mid minute month monthname msgbox now oct replace rgb right rnd round rtrim scriptengine "
    "second sgn sin space split sqr strcomp string strreverse tan time timer timeserial timevalue "
    "trim typename ubound ucase unescape vartype weekday weekdayname year";

// Kept apart from the VBScript words because the sets differ: "randomize" is only there, "byte"
// only here.
const char *const kVisualBasicSlowa =
    "addressof alias and any as attribute begin binary boolean byref byte byval call case cdecl "
    "close compare const currency date decimal declare defbool defbyte defcur defdate defdbl defdec "
    "defint deflng defobj defsng defstr defvar dim do double each else elseif empty end enum eqv "
    "erase error event exit explicit false for friend function get global gosub goto if imp "
    "implements in input integer is len let lib like line load lock long loop lset me mod new next "
    "not nothing null object on open option optional or output paramarray preserve print private "
    "property public put raiseevent random read redim rem resume return rset seek select set "
    "shared single static step stop string sub then to true type typeof unload unlock until "
    "variant wend while with withevents write xor";

// Some words, such as "date", "len" and "string", stand in the keyword list too. Scintilla tries
// the first list before the second, so they come out as keywords and not as functions.
const char *const kVisualBasicFunkcje =
    "abs array asc atn cbool cbyte ccur cdate cdbl cdec choose chr chrb cint clng command cos "
    "createobject csng cstr curdir cvar cverr date dateadd datediff datepart dateserial datevalue "
    "day ddb dir doevents environ eof error exp fileattr filedatetime filelen fix format freefile "
    "fv getattr getobject getsetting hex hour iif inputbox instr instrrev int ipmt irr isarray "
    "isdate isempty iserror ismissing isnull isnumeric isobject join kill lbound lcase left len "
    "loc lof log ltrim mid minute mkdir month msgbox now nper npv oct partition pmt ppmt pv qbcolor "
    "rate replace rgb right rmdir rnd round rtrim savesetting second sgn shell sin sln space split "
    "sqr str strcomp strconv string strreverse switch syd tab tan time timer timeserial timevalue "
    "trim typename ubound ucase val vartype weekday year";

}  // namespace

const DefinicjaLeksera &LekserPHP()
{
    // The styles, names and colours are those of PHP inside HTML, on the plain page colour.
    static const DefinicjaLeksera d = [] {
        // A temporary, asked only for its defaults: names, colours and font flags are copied into
        // w, so nothing points to it once the lambda returns.
        QsciLexerHTML html;
        DefinicjaLeksera w{"phpscript", "PHP", {}, {}};
        // 104 lies outside the run from 118 to 127, so the numbers are written out. Of the font
        // just bold and italic are kept; family and size come later from
        // TLexerSkryptu::defaultFont().
        for (int s : {118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 104}) {
            const QFont f = html.defaultFont(s);
            w.style.append({s, html.description(s), html.defaultColor(s), f.bold(), f.italic()});
        }
        // PHP's words are the fifth list of Scintilla's HTML lexer, and "phpscript" keeps that
        // place, so four empty lists have to come first. The words end up at index 4, which
        // keywords(5) returns; keywords(1) to keywords(4) meet empty arrays and return null.
        for (int k = 1; k <= 5; ++k)
            w.slowa.append(k == 5 ? QByteArray(SlowaPHP()) : QByteArray());
        return w;
    }();
    return d;
}

const DefinicjaLeksera &LekserVBScript()
{
    // With two lists, keywords(3) and above return null, so styles 11 and 12 of the table get no
    // words. The style table is this definition's own copy.
    static const DefinicjaLeksera d{"vbscript", "VBScript", styleBasic(), {kVBScriptSlowa, kVBScriptFunkcje}};
    return d;
}

const DefinicjaLeksera &LekserVisualBasic()
{
    static const DefinicjaLeksera d{"vb", "Visual Basic", styleBasic(), {kVisualBasicSlowa, kVisualBasicFunkcje}};
    return d;
}

// The order of the six word lists is fixed by Scintilla's asm lexer, which gives each its own
// style: "mov" in the first gets 6, "fld" in the second 7, "eax" in the third 8, "proc" in the
// fourth 9, "dword" in the fifth 10 and "movaps" in the sixth 14. Swapping two lists would swap
// their colours without an error.
const DefinicjaLeksera &LekserAsemblera()
{
    // "movsd" and "cmpsd" stand in both the first and the last list; the first is tried first, so
    // they show as CPU instructions. "comment" has to stay among the directives, because the lexer
    // begins a comment block only at a word it found there. Entries are lower case, as the lexer
    // lower-cases the text's word before the search.
    static const DefinicjaLeksera d{
        "asm",
        "Asembler",
        {
            {0, QStringLiteral("Default"), kCzarny},
            {1, QStringLiteral("Comment"), kKomentarz, false, true},
            {2, QStringLiteral("Number"), kLiczba},
            {3, QStringLiteral("String"), kNapis},
            {4, QStringLiteral("Operator"), kCzarny},
            {5, QStringLiteral("Identifier"), kCzarny},
            {6, QStringLiteral("CPU instruction"), kSlowo, true},
            {7, QStringLiteral("FPU instruction"), QColor(0x00, 0x40, 0x80), true},
            {8, QStringLiteral("Register"), QColor(0x80, 0x00, 0x00)},
            {9, QStringLiteral("Directive"), kNiebieski, true},
            {10, QStringLiteral("Directive operand"), kNiebieski},
            {12, QStringLiteral("Character"), kNapis},
            {13, QStringLiteral("Unclosed string"), kCzerwony},
            {14, QStringLiteral("Extended instruction"), QColor(0x00, 0x60, 0x60), true},
            // The block of the "comment" directive (Scintilla's style 11 is never given).
            {15, QStringLiteral("Comment block"), kKomentarz, false, true},
        },
        {
            "aaa aad aam aas adc add and arpl bound bsf bsr bswap bt btc btr bts call cbw cdq clc "
            "cld cli clts cmc cmova cmovae cmovb cmovbe cmovc cmove cmovg cmovge cmovl cmovle cmovna "
            "cmovnae cmovnb cmovnbe cmovnc cmovne cmovng cmovnge cmovnl cmovnle cmovno cmovnp cmovns "
            "cmovnz cmovo cmovp cmovpe cmovpo cmovs cmovz cmp cmpsb cmpsd cmpsw cmpxchg cmpxchg8b "
            "cpuid cwd cwde daa das dec div enter hlt idiv imul in inc insb insd insw int into invd "
            "invlpg iret iretd ja jae jb jbe jc jcxz je jecxz jg jge jl jle jmp jna jnae jnb jnbe jnc "
            "jne jng jnge jnl jnle jno jnp jns jnz jo jp jpe jpo js jz lahf lar lds lea leave les lfs "
            "lgdt lgs lidt lldt lmsw lock lodsb lodsd lodsw loop loope loopne loopnz loopz lsl lss "
            "ltr mov movsb movsd movsw movsx movzx mul neg nop not or out outsb outsd outsw pop popa "
            "popad popf popfd push pusha pushad pushf pushfd rcl rcr rdmsr rdpmc rdtsc rep repe repne "
            "repnz repz ret retf retn rol ror rsm sahf sal sar sbb scasb scasd scasw seta setae setb "
            "setbe setc sete setg setge setl setle setna setnae setnb setnbe setnc setne setng setnge "
            "setnl setnle setno setnp setns setnz seto setp setpe setpo sets setz sgdt shl shld shr "
            "shrd sidt sldt smsw stc std sti stosb stosd stosw str sub syscall sysenter sysexit "
            "sysret test ud2 verr verw wait wbinvd wrmsr xadd xchg xlat xlatb xor",
            "f2xm1 fabs fadd faddp fbld fbstp fchs fclex fcmovb fcmovbe fcmove fcmovnb fcmovnbe "
            "fcmovne fcmovnu fcmovu fcom fcomi fcomip fcomp fcompp fcos fdecstp fdiv fdivp fdivr "
            "fdivrp ffree fiadd ficom ficomp fidiv fidivr fild fimul fincstp finit fist fistp fisub "
            "fisubr fld fld1 fldcw fldenv fldl2e fldl2t fldlg2 fldln2 fldpi fldz fmul fmulp fnclex "
            "fninit fnop fnsave fnstcw fnstenv fnstsw fpatan fprem fprem1 fptan frndint frstor fsave "
            "fscale fsin fsincos fsqrt fst fstcw fstenv fstp fstsw fsub fsubp fsubr fsubrp ftst fucom "
            "fucomi fucomip fucomp fucompp fwait fxam fxch fxtract fyl2x fyl2xp1",
            "ah al ax bh bl bp bx ch cl cr0 cr2 cr3 cr4 cs cx dh di dl dr0 dr1 dr2 dr3 dr6 dr7 ds dx "
            "eax ebp ebx ecx edi edx es esi esp fs gs si sp ss st mm0 mm1 mm2 mm3 mm4 mm5 mm6 mm7 "
            "xmm0 xmm1 xmm2 xmm3 xmm4 xmm5 xmm6 xmm7 rax rbx rcx rdx rsi rdi rbp rsp r8 r9 r10 r11 "
            "r12 r13 r14 r15",
            ".186 .286 .286p .287 .386 .386p .387 .486 .486p .586 .586p .686 .686p .8086 .8087 "
            ".alpha .break .code .const .continue .cref .data .data? .dosseg .else .elseif .endif "
            ".endw .err .exit .fardata .fardata? .if .lall .lfcond .list .listall .listif .listmacro "
            ".listmacroall .model .nocref .nolist .nolistif .nolistmacro .radix .repeat .sall .seq "
            ".sfcond .stack .startup .tfcond .type .until .untilcxz .while .xall .xcref .xlist alias "
            "align assume catstr comm comment db dd df dosseg dq dt dup dw echo else elseif end endif "
            "endm endp ends eq equ even exitm extern externdef extrn for forc ge goto group gt high "
            "highword if ifb ifdef ifdif ifdifi ife ifidn ifidni ifnb ifndef include includelib "
            "instr invoke irp irpc label le length lengthof local low lowword lroffset lt macro mask "
            "mod name ne offset opattr option org page popcontext proc proto ptr public purge "
            "pushcontext record repeat rept seg segment short size sizeof sizestr struc struct "
            "substr subtitle subttl textequ this title type typedef union while width section global "
            "bits times resb resw resd resq incbin",
            "$ ? @b @f addr basic byte c carry? dword far far16 fortran fword near near16 overflow? "
            "parity? pascal qword real4 real8 real10 sbyte sdword sign? stdcall sword syscall tbyte "
            "vararg word zero? flat near32 far32 abs all assumes at casemap common compact cpu "
            "dotname emulator epilogue error export expr16 expr32 farstack forceframe huge language "
            "large listing ljmp loadds m510 medium memory nearstack nodotname noemulator nokeyword "
            "noljmp nom510 none nonunique nooldmacros nooldstructs noreadonly noscoped nosignextend "
            "nothing notpublic oldmacros oldstructs os_dos para private prologue radix readonly req "
            "scoped setif2 smallstack tiny use16 use32 uses",
            "addpd addps addsd addss andnpd andnps andpd andps cmppd cmpps cmpsd cmpss comisd comiss "
            "cvtdq2pd cvtdq2ps cvtpd2dq cvtpd2ps cvtps2dq cvtps2pd cvtsd2si cvtsd2ss cvtsi2sd cvtsi2ss "
            "cvtss2sd cvtss2si divpd divps divsd divss emms maxpd maxps maxsd maxss minpd minps minsd "
            "minss movapd movaps movd movdqa movdqu movhpd movhps movlpd movlps movq movsd movss "
            "movupd movups mulpd mulps mulsd mulss orpd orps packssdw packsswb packuswb paddb paddd "
            "paddq paddsb paddsw paddusb paddusw paddw pand pandn pavgb pavgw pcmpeqb pcmpeqd pcmpeqw "
            "pcmpgtb pcmpgtd pcmpgtw pmaddwd pmaxsw pmaxub pminsw pminub pmulhw pmullw por psadbw "
            "pshufd pslld psllq psllw psrad psraw psrld psrlq psrlw psubb psubd psubq psubw pxor "
            "rcpps rcpss rsqrtps rsqrtss shufpd shufps sqrtpd sqrtps sqrtsd sqrtss subpd subps subsd "
            "subss ucomisd ucomiss unpckhpd unpckhps unpcklpd unpcklps xorpd xorps",
        }};
    return d;
}

// Stores a reference and copies nothing, so the definition has to outlive the lexer. The static
// objects behind the four Lekser functions do; a definition built as a temporary in the call would
// leave the reference dangling.
TLexerSkryptu::TLexerSkryptu(const DefinicjaLeksera &definicja, QObject *parent)
        : QsciLexer(parent), m_definicja(definicja)
{
}

// Walks the list from its start, so with a repeated number the first entry would win. The pointer
// leads into the definition's own list. Callers have to expect null, as for style 14 of the Basic
// table.
const StylLeksera *TLexerSkryptu::styl(int numer) const
{
    for (const StylLeksera &s : m_definicja.style)
        if (s.styl == numer)
            return &s;
    return nullptr;
}

// An empty name is how a QsciLexer says it has no such style, so a table entry with an empty name
// would count as missing.
QString TLexerSkryptu::description(int style) const
{
    const StylLeksera *s = styl(style);
    return s ? s->opis : QString();
}

// A number without an entry falls back to the base class's default colour.
QColor TLexerSkryptu::defaultColor(int style) const
{
    const StylLeksera *s = styl(style);
    return s ? s->kolor : QsciLexer::defaultColor(style);
}

// Family and size come from the base class; the table decides only weight and slant. For a listed
// style both flags are set even when false, so bold or italic is never inherited from the base
// font. An unlisted style keeps that font as it is.
QFont TLexerSkryptu::defaultFont(int style) const
{
    QFont f = QsciLexer::defaultFont(style);
    if (const StylLeksera *s = styl(style)) {
        f.setBold(s->pogrubiony);
        f.setItalic(s->kursywa);
    }
    return f;
}

// Returns null for a list that is absent or empty. For VBScript, with two lists, 2 gives index 1,
// the functions, and 3 is past the size. The range has to be tested before at(), which must not
// get the index -1 that set 0 would give. The pointer leads into the definition's byte array, so
// the caller must not free it.
const char *TLexerSkryptu::keywords(int set) const
{
    // QScintilla counts the lists from 1.
    if (set < 1 || set > m_definicja.slowa.size() || m_definicja.slowa.at(set - 1).isEmpty())
        return nullptr;
    return m_definicja.slowa.at(set - 1).constData();
}

}  // namespace shell::highlighting
