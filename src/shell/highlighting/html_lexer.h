// The HTML highlighter: it knows the tag database's tags and attributes, and for WML documents
// WML's own, so that they are not marked as unknown; PHP inside the page has PHP's keywords.
#pragma once

#include <Qsci/qscilexerhtml.h>

#include <QByteArray>

namespace shell::highlighting {

class TLexerHTML : public QsciLexerHTML {
    Q_OBJECT
public:
    explicit TLexerHTML(bool wml, QObject *parent = nullptr);
    const char *keywords(int set) const override;
    bool wml() const { return m_wml; }

private:
    bool m_wml;
    QByteArray m_slowa;
};

}  // namespace shell::highlighting
