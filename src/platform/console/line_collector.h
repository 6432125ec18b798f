// Splits a program's output into lines: LF or CR LF ends a line, a bare CR lets the next line
// overwrite it (a progress counter), and a line is cut after 256 characters.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

class LineCollector {
public:
    static constexpr int MaksDlugosc = 256;
    using Odbiorca = std::function<void(const QString &line)>;

    // Either may be null.
    LineCollector(QStringList *lines, Odbiorca callback);
    void feed(const QByteArray &bytes);
    // Hands the collected line on: added to the list, or over its last line after a bare CR.
    void FlushOutputLine();

private:
    QStringList *m_lines;
    Odbiorca m_callback;
    QByteArray m_bufor;
    bool m_nowaLinia = true;
    bool m_poCR = false;
};

}  // namespace platform
