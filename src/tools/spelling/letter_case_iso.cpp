/*
 * Changes the case of single-byte text byte by byte, the function called fixing the code page, so
 * the length stays the same.
 */
#include "tools/spelling/letter_case_iso.h"

#include "shell/code_pages/code_pages.h"
#include "shell/code_pages/letter_case.h"

namespace tools {

namespace {

namespace cp = shell::codepages;

// tekst comes by value, so the caller's bytes stay as they were. The cast hands letters above 0x7F
// to the map as 128 to 255.
template <typename Mapa>
QByteArray mapuj(QByteArray tekst, Mapa mapa)
{
    for (char &c : tekst)
        c = static_cast<char>(mapa(static_cast<unsigned char>(c)));
    return tekst;
}

}  // namespace

QByteArray lowercaseISO(QByteArray tekst)
{
    return mapuj(std::move(tekst), [](unsigned char c) { return cp::NaMale(c, cp::Iso88592); });
}

QByteArray uppercaseISO(QByteArray tekst)
{
    return mapuj(std::move(tekst), [](unsigned char c) { return cp::NaWielkie(c, cp::Iso88592); });
}

QByteArray lowercaseWIN(QByteArray tekst)
{
    return mapuj(std::move(tekst), [](unsigned char c) { return cp::NaMale(c, cp::Windows1250); });
}

QByteArray uppercaseWIN(QByteArray tekst)
{
    return mapuj(std::move(tekst), [](unsigned char c) { return cp::NaWielkie(c, cp::Windows1250); });
}

}  // namespace tools
