// "Generuj HTML" of a template site: the pictures copied to the public folder and every page
// written there, its placeholders replaced by the project's data and its includes
// ("#FILE_name#") pulled in, recursively.
#pragma once

#include "tools/projects/page_code_page.h"
#include "tools/projects/project_record.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QStringList>

namespace tools {

// What the generation tells the window as it goes.
class ZdarzeniaGenerowania {
public:
    virtual ~ZdarzeniaGenerowania() = default;
    virtual void postep(const QString &nazwa) = 0;  // a file is being copied or written
    virtual void komunikat(const QString &tekst) = 0;  // a plain message; the generation goes on
    virtual QString tekst(int slot) const = 0;  // the message table
};

struct DaneGenerowania {
    TProjekt projekt;
    QDateTime teraz;
    QLocale locale;  // the local date and time texts
    QByteArray koniecLinii = "\r\n";
    int kodowanieNowych = 0;  // the code page of a page without Polish letters
};

class GeneratorHTML {
public:
    static constexpr int NajglebszeDolaczenie = 99;  // the page is at depth 2

    GeneratorHTML(DaneGenerowania dane, ZdarzeniaGenerowania &zdarzenia);

    // Copies every file (no folder, no sub-folder's file) of zrodlo to cel, replacing what is
    // there; the names that could not be copied, each written one with the system's cause
    // ("logo.gif (No space left on device)").
    QStringList KopiujPliki(const QString &zrodlo, const QString &cel);
    // Writes every page of zrodlo ("*.htm" and "*.html", but no name beginning with "Temp" and no
    // preview copy "VrnTmp<n>-name") to cel, each all or nothing, in the page's own code page.
    // False when a page or include could not be read or a page not written: the generation
    // then ends, blad() saying why.
    bool KonwertujPliki(const QString &zrodlo, const QString &cel);
    // Appends the file at sciezka to wyjscie with placeholders and includes, at depth glebokosc.
    // A file already in the include chain is reported and left out.
    bool ZapiszPlik(QByteArray &wyjscie, const QString &sciezka, int glebokosc);

    QString blad() const { return m_blad; }
    int strony() const { return m_strony; }  // the pages KonwertujPliki found to write
    QStringList zapisane() const { return m_zapisane; }  // the pages it wrote

private:
    QByteArray zamien(QByteArray linia, const QString &sciezka) const;
    QString znajdzDolaczenie(const QString &nazwa, const QString &dolaczajacy) const;

    DaneGenerowania m_dane;
    ZdarzeniaGenerowania &m_zdarzenia;
    QStringList m_lancuch;  // canonical paths of the files being read, the page first
    FormaStrony m_forma;  // the page's code page
    QString m_blad;
    int m_strony = 0;
    QStringList m_zapisane;
};

}  // namespace tools
