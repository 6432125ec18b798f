/*
 * Collects the link targets of a page and caches them for one editor. czytajNazwyStrony parses the
 * text and sorts names into anchors and maps through dodaj. PamiecNazwStrony::nazwy calls it only
 * when the editor's changed signal has marked the cache stale and the caret has moved to another
 * value.
 */
#include "authoring/inspector/document_anchors.h"

#include "authoring/tokenizer/html_parser.h"
#include "authoring/tokenizer/html_search.h"
#include "platform/editor/synedit.h"

namespace authoring {

namespace {

void dodaj(QList<QByteArray> &lista, QByteArray nazwa)
{
    if (nazwa.isEmpty())
        return;
    // The prefix goes on before the duplicate test, so "top" and "#top" count as one name.
    if (!nazwa.startsWith('#'))
        nazwa.prepend('#');
    if (!lista.contains(nazwa))
        lista.append(nazwa);
}

}  // namespace

NazwyStrony czytajNazwyStrony(THTMLParser &parser, const QByteArray &tekst)
{
    NazwyStrony wynik;
    // A page fragment (an included part, a template) is read as markup too.
    parser.LoadFromData(IsHTMLText(tekst.constData(), tekst.size()) ? tekst : "<html>" + tekst);
    parser.Parse();
    for (const THTMLItem *item : parser.Items()) {
        if (item->kind() != THTMLItem::Kind::Tag)
            continue;
        const auto *tag = static_cast<const THTMLTag *>(item);
        if (tag->NameIs("a")) {
            if (const THTMLParam *name = tag->FindParam("name"))
                dodaj(wynik.kotwice, name->GetValue());
        } else if (tag->NameIs("map")) {
            if (const THTMLParam *name = tag->FindParam("name"))
                dodaj(wynik.mapy, name->GetValue());
        }
        if (const THTMLParam *id = tag->FindParam("id"))
            dodaj(wynik.kotwice, id->GetValue());
    }
    parser.Clear();
    return wynik;
}

// The lambda connected in nazwy captures this, and the editor may outlive the cache.
PamiecNazwStrony::~PamiecNazwStrony() { QObject::disconnect(m_polaczenie); }

const NazwyStrony &PamiecNazwStrony::nazwy(TSynEdit *edytor, THTMLParser &parser, const QByteArray &miejsce)
{
    if (edytor != m_edytor) {
        QObject::disconnect(m_polaczenie);
        m_edytor = edytor;
        m_wazne = false;
        // The place holds no editor, so the same place in another editor must not pass for this
        // one.
        m_miejsce.clear();
        if (edytor)
            m_polaczenie = QObject::connect(edytor, &TSynEdit::changed, edytor, [this] { m_wazne = false; });
    }
    // The stale mark stays set while the old names are served, so the first call from another
    // place reads the page again.
    const bool wTejWartosci = !miejsce.isEmpty() && miejsce == m_miejsce;
    if (!m_wazne && !wTejWartosci) {
        m_nazwy = edytor ? czytajNazwyStrony(parser, edytor->text()) : NazwyStrony{};
        m_wazne = true;
    }
    m_miejsce = miejsce;
    return m_nazwy;
}

}  // namespace authoring
