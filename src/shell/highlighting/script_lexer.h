// Highlighters over Scintilla's own lexers that QScintilla has no class for: PHP alone (no
// HTML around it), VBScript, Visual Basic and assembler. Each is one table of styles and
// keyword lists driving one class.
#pragma once

#include <Qsci/qscilexer.h>

#include <QList>

namespace shell::highlighting {

struct StylLeksera {
    int styl;
    QString opis;  // the attribute's name
    QColor kolor;
    bool pogrubiony = false;
    bool kursywa = false;
};

struct DefinicjaLeksera {
    const char *lekser;  // Scintilla's name of the lexer
    const char *jezyk;
    QList<StylLeksera> style;
    QList<QByteArray> slowa;  // keyword list k goes to Scintilla's list k
};

const DefinicjaLeksera &LekserPHP();
const DefinicjaLeksera &LekserVBScript();
const DefinicjaLeksera &LekserVisualBasic();
const DefinicjaLeksera &LekserAsemblera();

class TLexerSkryptu : public QsciLexer {
    Q_OBJECT
public:
    TLexerSkryptu(const DefinicjaLeksera &definicja, QObject *parent = nullptr);

    const char *language() const override { return m_definicja.jezyk; }
    const char *lexer() const override { return m_definicja.lekser; }
    QString description(int style) const override;
    QColor defaultColor(int style) const override;
    QFont defaultFont(int style) const override;
    const char *keywords(int set) const override;
    int braceStyle() const override { return -1; }

private:
    const StylLeksera *styl(int numer) const;
    const DefinicjaLeksera &m_definicja;
};

}  // namespace shell::highlighting
