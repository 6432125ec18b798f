#include "shell/documents/text_size.h"

#include "platform/editor/synedit.h"

namespace shell {

namespace {

// Characters of UTF-8 text that are not CR or LF: lead bytes only.
qint64 znakiBezKoncowLinii(const char *tekst, qint64 dlugosc)
{
    qint64 n = 0;
    for (qint64 i = 0; i < dlugosc; ++i) {
        const auto b = static_cast<unsigned char>(tekst[i]);
        n += (b & 0xC0) != 0x80 && b != '\r' && b != '\n';
    }
    return n;
}

}  // namespace

RozmiarTekstu::RozmiarTekstu(TSynEdit *edytor) : QObject(edytor), m_edytor(edytor)
{
    m_dlugosc = -1;
    connect(edytor, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int pozycja, int typ, const char *tekst, int dlugosc, int, int, int, int, int, int) {
                zmiana(typ, tekst, dlugosc, pozycja);
            });
}

// The editor reports changes before they happen: a deletion whose text is still in the
// document then, an insertion with its text (or, on undo and redo, without it: that text is
// counted once it is in, at the next notice or read).
void RozmiarTekstu::zmiana(int typ, const char *tekst, int dlugosc, int pozycja)
{
    const bool wstawienie = typ & QsciScintillaBase::SC_MOD_BEFOREINSERT;
    const bool usuniecie = typ & QsciScintillaBase::SC_MOD_BEFOREDELETE;
    if (!wstawienie && !usuniecie)
        return;
    policzOczekujace();
    if (m_dlugosc < 0)
        return;  // counted anew when next read
    if (wstawienie && !tekst) {
        m_oczekujacaPozycja = pozycja;
        m_oczekujacaDlugosc = dlugosc;
        m_dlugosc += dlugosc;
        return;
    }
    if (usuniecie)
        tekst = zakres(pozycja, dlugosc);
    if (!tekst) {
        m_dlugosc = -1;
        return;
    }
    const qint64 znaki = znakiBezKoncowLinii(tekst, dlugosc);
    m_znaki += wstawienie ? znaki : -znaki;
    m_dlugosc += wstawienie ? dlugosc : -dlugosc;
}

const char *RozmiarTekstu::zakres(int pozycja, int dlugosc) const
{
    return reinterpret_cast<const char *>(m_edytor->SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER,
                                                                  static_cast<unsigned long>(pozycja), long(dlugosc)));
}

void RozmiarTekstu::policzOczekujace() const
{
    if (m_oczekujacaDlugosc <= 0)
        return;
    const char *tekst = zakres(m_oczekujacaPozycja, m_oczekujacaDlugosc);
    if (tekst)
        m_znaki += znakiBezKoncowLinii(tekst, m_oczekujacaDlugosc);
    else
        m_dlugosc = -1;
    m_oczekujacaDlugosc = 0;
}

void RozmiarTekstu::przelicz() const
{
    const long dlugosc = m_edytor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    const auto *tekst = static_cast<const char *>(
        m_edytor->SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    m_znaki = tekst ? znakiBezKoncowLinii(tekst, dlugosc) : 0;
    m_dlugosc = dlugosc;
    m_oczekujacaDlugosc = 0;
    ++m_przeliczenia;
}

qint64 RozmiarTekstu::bajty() const
{
    policzOczekujace();
    // A change without notices leaves another length than the notices added up to.
    if (m_dlugosc != m_edytor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH))
        przelicz();
    return m_znaki + 2 * qint64(m_edytor->lineCount());
}

}  // namespace shell
