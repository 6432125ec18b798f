#include "authoring/tag_database/line_reader.h"

#include "platform/text/text_lines.h"

#include <algorithm>
#include <unistd.h>

namespace authoring {

namespace {
constexpr qint64 kChunk = 64 * 1024;
}

CzytajLinie::CzytajLinie(const QString &path, qint64 limit) : m_left(limit)
{
    const int fd = platform::openRegularFile(path);
    if (fd < 0 || !m_file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        m_end = true;
    }
}

bool CzytajLinie::operator()(QByteArray &line)
{
    for (;;) {
        for (qsizetype i = m_pos; i < m_buffer.size(); ++i) {
            const char c = m_buffer.at(i);
            if (c != '\n' && c != '\r')
                continue;
            // A CR at the chunk's end may be the first half of CR LF: read on before deciding.
            if (c == '\r' && i + 1 == m_buffer.size() && !m_end)
                break;
            line = m_buffer.mid(m_pos, i - m_pos);
            m_pos = i + 1;
            if (c == '\r' && m_pos < m_buffer.size() && m_buffer.at(m_pos) == '\n')
                ++m_pos;
            return true;
        }
        if (m_end) {
            if (m_pos >= m_buffer.size())
                return false;
            line = m_buffer.mid(m_pos);
            m_pos = m_buffer.size();
            return true;
        }
        m_buffer.remove(0, m_pos);
        m_pos = 0;
        const QByteArray chunk = m_left > 0 ? m_file.read(std::min(kChunk, m_left)) : QByteArray();
        m_left -= chunk.size();
        if (chunk.isEmpty())
            m_end = true;  // end of the file or a read error: what was read stays
        m_buffer += chunk;
    }
}

}  // namespace authoring
