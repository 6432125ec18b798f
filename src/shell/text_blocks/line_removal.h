// Removing duplicate lines and empty lines from a list of lines.
#pragma once

#include <QByteArray>
#include <QList>
#include <functional>

namespace shell {

inline constexpr int MaksZapamietanychLinii = 200000;

// The lines without every line equal (with case) to an earlier one, in their order. At most
// MaksZapamietanychLinii distinct lines are remembered; a line past that bound that is not
// among them stays. postep(percent) is called at every line whose index in the document
// (pierwszaLinia counting from 0 plus its place in the list) is divisible by 1000.
QList<QByteArray> bezDuplikatow(const QList<QByteArray> &linie, int pierwszaLinia = 0,
                                const std::function<void(int procent)> &postep = {});

// The lines without those of length 0 (lines of blanks stay).
QList<QByteArray> bezPustych(const QList<QByteArray> &linie);

}  // namespace shell
