/*
 * Cuts a byte stream into lines, keeping its state between calls, so a line or a CR LF pair may be
 * split over two chunks.
 */
#include "platform/console/line_collector.h"

namespace platform {

LineCollector::LineCollector(QStringList *lines, Odbiorca callback) : m_lines(lines), m_callback(std::move(callback))
{
    m_bufor.reserve(MaksDlugosc);
}

void LineCollector::feed(const QByteArray &bytes)
{
    for (const char c : bytes) {
        if (c == '\n') {
            // The LF of a CR LF only marks the end; a lone one ends the line itself.
            if (!m_poCR)
                FlushOutputLine();
            m_nowaLinia = true;
            m_poCR = false;
            continue;
        }
        m_poCR = c == '\r';
        if (m_poCR) {
            FlushOutputLine();
            continue;
        }
        m_bufor.append(c);
        if (m_bufor.size() >= MaksDlugosc) {
            // Set before the flush to give the full buffer its own entry, and again after it,
            // because the flush clears the flag.
            m_nowaLinia = true;
            FlushOutputLine();
            m_nowaLinia = true;
        }
    }
}

void LineCollector::FlushOutputLine()
{
    const QString linia = QString::fromLocal8Bit(m_bufor);
    if (m_lines) {
        // Text after a lone CR replaces the last entry: "10%", CR, "20%", CR LF leaves only "20%"
        // in an empty list, though the callback gets both.
        if (m_nowaLinia || m_lines->isEmpty())
            m_lines->append(linia);
        else
            m_lines->last() = linia;
    }
    m_nowaLinia = false;
    m_bufor.clear();
    if (m_callback)
        m_callback(linia);
}

}  // namespace platform
