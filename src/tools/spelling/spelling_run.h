// One checking run over the lines of a document's editor, taken in steps: a step scans until
// an unknown word waits for its answer, the run ends, or its share of bytes is used, so the
// window answers between steps and no nested event loop is needed. Outside tags every word is
// checked, inside a tag only what stands between quotes; after a replacement the scan goes on
// after the new text.
#pragma once

#include "shell/code_pages/code_pages.h"
#include "tools/spelling/word_check.h"

#include <QPointer>
#include <functional>
#include <optional>

class TSynEdit;

namespace tools {

struct OpcjePrzebiegu {
    shell::codepages::ZbiorZnakow znakiSlowa;  // the document's word letters
    KodDokumentu kod;
    bool polski = true;  // the Polish dictionary: the apostrophe quotes, it is no letter
    bool usunPodwojneSpacje = false;  // Konf_UsunPodwojneSpc
    bool tylkoOdczyt = false;  // checked, never changed
};

class PrzebiegSprawdzania {
public:
    enum class Stan { Trwa, Pytanie, Koniec };
    struct Pytanie {
        WynikSlowa wynik;
        QString przed;  // from the previous line's start up to the word
        QString po;  // from the word's end to the next line's end
    };
    using Sprawdzacz = std::function<WynikSlowa(QByteArrayView slowo)>;

    // The lines of the selection, or of the whole text when nothing is selected.
    PrzebiegSprawdzania(TSynEdit &edytor, const OpcjePrzebiegu &opcje, Sprawdzacz sprawdz);

    // Scans at most about budzet bytes; Koniec also when the editor is gone.
    Stan dalej(qsizetype budzet = 20000);
    const Pytanie &pytanie() const { return m_pytanie; }
    bool czeka() const { return m_czeka; }
    // The answer to the waiting word: its new bytes (dots included), or none to leave it.
    void odpowiedz(const std::optional<QByteArray> &zamiana);
    int pierwszaLinia() const { return m_pierwsza; }
    int ostatniaLinia() const { return m_ostatnia; }

private:
    struct Znak {
        char32_t kod;
        int dlugosc;
    };
    Znak znakW(qsizetype i) const;
    bool znakSlowa(char32_t kod) const;
    void zacznijLinie();
    void zamien(const QByteArray &nowe);
    void poZnaku();  // the states after the character that ended the word, and on
    QString tekst(QByteArrayView bajty) const;

    QPointer<TSynEdit> m_edytor;
    OpcjePrzebiegu m_opcje;
    Sprawdzacz m_sprawdz;
    int m_pierwsza = 1;
    int m_ostatnia = 0;
    int m_wiersz = 0;  // the line being scanned; 0 before the first
    QByteArray m_linia;  // its bytes and one blank
    qsizetype m_i = 0;
    qsizetype m_poczatek = -1;  // start of the word being read, -1 none
    bool m_wZnaczniku = false;
    bool m_wCudzyslowie = false;
    bool m_wApostrofie = false;
    bool m_czeka = false;
    Pytanie m_pytanie;
};

}  // namespace tools
