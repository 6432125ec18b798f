// The size of a document's text as the status bar counts it: every line with a CR LF line end.
// Kept up to date from the editor's change notices, so reading it costs nothing however large
// the text; a change that came without notices (a whole text loaded) is counted once.
#pragma once

#include <QObject>

class TSynEdit;

namespace shell {

class RozmiarTekstu : public QObject {
    Q_OBJECT
public:
    // Follows the editor's changes; a child of the editor.
    explicit RozmiarTekstu(TSynEdit *edytor);

    // Bytes of the text with every line ended by CR LF.
    qint64 bajty() const;
    // How often the whole text was counted (a measure for tests and benchmarks).
    int przeliczenia() const { return m_przeliczenia; }

private:
    void zmiana(int typ, const char *tekst, int dlugosc, int pozycja);
    void przelicz() const;
    const char *zakres(int pozycja, int dlugosc) const;
    void policzOczekujace() const;

    TSynEdit *m_edytor;
    mutable qint64 m_znaki = 0;  // characters that are not line-end characters
    mutable qint64 m_dlugosc = 0;  // the editor's length in bytes that m_znaki belongs to; -1 unknown
    mutable int m_przeliczenia = 0;
    // An insertion announced without its text, counted once it is in.
    mutable int m_oczekujacaPozycja = 0;
    mutable int m_oczekujacaDlugosc = 0;
};

}  // namespace shell
