// How a slot holds its text: Windows-1250 bytes, or, when the text holds a character that
// Windows-1250 lacks, UTF-8 after a byte-order mark (so the slot's file tells them apart too).
#pragma once

#include <QByteArray>
#include <QString>

class TSynEdit;

namespace shell {

// A slot's text from the document bytes of editor (a UTF-8 mark at their start is dropped).
QByteArray tekstDoSchowka(const TSynEdit &edytor, const QByteArray &bajty);
// A slot's text in the document bytes of editor ('?' for what an 8-bit document cannot hold).
QByteArray tekstZeSchowka(const TSynEdit &edytor, const QByteArray &slot);
// A slot's text as Windows-1250 ('?' for what the table lacks), and as characters.
QByteArray schowekWindows1250(const QByteArray &slot);
QString znakiSchowka(const QByteArray &slot);
// The slot holds UTF-8.
bool schowekUtf8(const QByteArray &slot);

}  // namespace shell
