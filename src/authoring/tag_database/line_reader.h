// Reading a data file line by line: LF, CR LF or a lone CR end a line, and no line keeps its CR.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace authoring {

class CzytajLinie {
public:
    explicit CzytajLinie(const QString &path);
    bool otwarty() const { return m_file.isOpen(); }
    // The next line without its line end; false at the end of the file or on a read error.
    bool operator()(QByteArray &line);

private:
    QFile m_file;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    bool m_end = false;
};

}  // namespace authoring
