// The named anchors and image maps of a page, read from the editor's text in memory. The
// names are read once per text change: the caret moving over the page reads nothing.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>

class TSynEdit;

namespace authoring {

class THTMLParser;

struct NazwyStrony {
    QList<QByteArray> kotwice;  // "#" + the name of every a tag's name (and every id), in order
    QList<QByteArray> mapy;  // "#" + the name of every map tag
};

// The names of a page's text; "#" is put in front of a name that lacks it, and a name given
// twice is listed once.
NazwyStrony czytajNazwyStrony(THTMLParser &parser, const QByteArray &tekst);

// The names of one editor's text, kept until its next change. `miejsce` names the attribute
// value the caret stands in (line, tag, attribute): while the caret stays in it, the edits are
// the typing of that value, which names no anchor or map, so the names are not read again and
// a key costs nothing in proportion to the page. Leaving the value (`opusc`) ends that.
class PamiecNazwStrony {
public:
    PamiecNazwStrony() = default;
    ~PamiecNazwStrony();
    PamiecNazwStrony(const PamiecNazwStrony &) = delete;
    PamiecNazwStrony &operator=(const PamiecNazwStrony &) = delete;
    const NazwyStrony &nazwy(TSynEdit *edytor, THTMLParser &parser, const QByteArray &miejsce = {});
    void uniewaznij() { m_wazne = false; }
    void opusc() { m_miejsce.clear(); }

private:
    QPointer<TSynEdit> m_edytor;
    QMetaObject::Connection m_polaczenie;
    bool m_wazne = false;
    QByteArray m_miejsce;
    NazwyStrony m_nazwy;
};

}  // namespace authoring
