/*
 * Keeps the open documents' records in tab order, owns them, and tracks the current one as an
 * index and a pointer that are set together. The menu items carry their document's index as data,
 * so taking a record out renumbers the later ones. Paths are compared in normalised form, which
 * lets one file be recognised under different spellings.
 */
#include "shell/documents/document_list.h"

#include "shell/services/file_name_part.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>

namespace shell {

bool bezNazwy(const QString &nazwaPliku, const QString &tekstBezNazwy)
{
    return !tekstBezNazwy.isEmpty() && nazwaPliku.startsWith(tekstBezNazwy);
}

QString normalizujSciezke(const QString &sciezka)
{
    if (sciezka.isEmpty())
        return {};
    const QFileInfo info(sciezka);
    // canonicalFilePath is empty for a file that does not exist, so such a path is made absolute
    // and cleaned without resolving links.
    const QString kanoniczna = info.canonicalFilePath();
    return kanoniczna.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : kanoniczna;
}

QKeySequence skrotDokumentu(int numer)
{
    // The remainder turns number 10 into the key 0, while 1 to 9 stay as they are.
    return QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key(Qt::Key_0 + numer % 10)));
}

TEdytor *DocumentList::Dokument(int indeks) const
{
    return indeks >= 0 && indeks < IloscDokumentow() ? m_dokumenty[indeks].get() : nullptr;
}

int DocumentList::indeks(const TEdytor *dokument) const
{
    // Only addresses are compared, so the pointer may belong to a record that has been destroyed
    // since.
    for (int i = 0; i < IloscDokumentow(); ++i)
        if (m_dokumenty[i].get() == dokument)
            return i;
    return -1;
}

QString DocumentList::nazwaNowego(const QString &tekstBezNazwy) const
{
    const QString nazwa = NazwaZaUkosnikiem(NazwaNowego);
    if (!nazwa.isEmpty())
        return nazwa;
    // The count is taken before the new document joins the list: with two open, the third gets the
    // number 2.
    return tekstBezNazwy + QLatin1Char(' ') + QString::number(IloscDokumentow());
}

int DocumentList::dodaj(std::unique_ptr<TEdytor> dokument)
{
    // A refused record is destroyed with the parameter, so the caller must not go on using
    // pointers to it.
    if (pelna() || !dokument)
        return -1;
    m_dokumenty.push_back(std::move(dokument));
    return IloscDokumentow() - 1;
}

std::unique_ptr<TEdytor> DocumentList::usun(int indeks)
{
    if (indeks < 0 || indeks >= IloscDokumentow())
        return nullptr;
    std::unique_ptr<TEdytor> wyjety = std::move(m_dokumenty[indeks]);
    m_dokumenty.erase(m_dokumenty.begin() + indeks);
    // With four documents open, taking out index 1 gives the items of the former 2 and 3 the data
    // 1 and 2.
    for (int i = indeks; i < IloscDokumentow(); ++i)
        if (m_dokumenty[i]->MenuOkna)
            m_dokumenty[i]->MenuOkna->setData(i);
    // The count is already one lower here: taking index 2 of three leaves 1 as current, and taking
    // the sole document leaves -1.
    if (indeks >= IloscDokumentow())
        m_aktualny = IloscDokumentow() - 1;
    else
        m_aktualny = indeks;
    ustawAktualny(m_aktualny);
    return wyjety;
}

void DocumentList::ustawAktualny(int indeks)
{
    m_aktualnyDokument = Dokument(indeks);
    m_aktualny = m_aktualnyDokument ? indeks : -1;
}

int DocumentList::wolnySkrot() const
{
    for (int numer = 1; numer <= OstatniSkrot; ++numer) {
        const QKeySequence skrot = skrotDokumentu(numer);
        const bool zajety = std::any_of(m_dokumenty.begin(), m_dokumenty.end(),
                                        [&](const auto &d) { return d->MenuOkna && d->MenuOkna->shortcut() == skrot; });
        if (!zajety)
            return numer;
    }
    return 0;
}

int DocumentList::znajdz(const QString &sciezka) const
{
    const QString szukana = normalizujSciezke(sciezka);
    if (szukana.isEmpty())
        return -1;
    for (int i = 0; i < IloscDokumentow(); ++i) {
        const QString &nazwa = m_dokumenty[i]->NazwaPliku;
        // A relative name, as untitled documents have, would be resolved against the working
        // directory and could match an unrelated file.
        if (QFileInfo(nazwa).isAbsolute() && normalizujSciezke(nazwa) == szukana)
            return i;
    }
    return -1;
}

}  // namespace shell
