// Reading a data file line by line: LF, CR LF or a lone CR end a line, and no line keeps its CR.
// Only a regular file is read (a FIFO or a device counts as missing), opening never waits, and
// reading stops after the limit the reader gives.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace authoring {

class CzytajLinie {
public:
    CzytajLinie(const QString &path, qint64 limit);
    bool otwarty() const { return m_file.isOpen(); }
    // The next line without its line end; false at the end of the file or on a read error.
    bool operator()(QByteArray &line);

private:
    QFile m_file;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qint64 m_left = 0;  // bytes that may still be read
    bool m_end = false;
};

}  // namespace authoring
