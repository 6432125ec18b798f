/*
 * Writes a project to its ".prj" file and reads it back. The format has no field names: a value is
 * known only by its line, so zapiszPlikProjektu and czytajPlikProjektu must go through the same
 * fields in the same order. Reading uses Czytnik, which hands out one line after another as text,
 * a number or a flag. The first line that does not fit ends the reading, and the caller gets what
 * came before it with kompletny false.
 */
#include "tools/projects/project_file.h"

#include "platform/text/text_lines.h"
#include "shell/saving/document_file_write.h"
#include "tools/projects/project_text.h"

#include <QFileInfo>

namespace tools {

namespace {

constexpr qint64 LimitPliku = 16 * 1024 * 1024;

// Reads the lines in turn; once one is missing or unsound the reading stops.
class Czytnik {
public:
    explicit Czytnik(const QList<QByteArray> &linie) : m_linie(linie) {}
    bool tekst(QString &cel)
    {
        if (m_nastepna >= m_linie.size())
            return false;
        cel = tekstProjektu(m_linie.at(m_nastepna++));
        return true;
    }
    // The line is used up even when it holds no number; cel then keeps its value.
    bool liczba(int &cel)
    {
        QString t;
        if (!tekst(t))
            return false;
        bool ok = false;
        const int n = t.trimmed().toInt(&ok);
        if (ok)
            cel = n;
        return ok;
    }
    // TRUE and FALSE count in either case and with blanks around them; other text is an error, not
    // false.
    bool flaga(bool &cel)
    {
        QString t;
        if (!tekst(t))
            return false;
        t = t.trimmed();
        if (t.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0)
            cel = true;
        else if (t.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0)
            cel = false;
        else
            return false;
        return true;
    }
    // Starts at m_nastepna, so it gives the trailing lines only when called after the file list is
    // read.
    QString reszta() const
    {
        QStringList linie;
        for (qsizetype i = m_nastepna; i < m_linie.size(); ++i)
            linie << tekstProjektu(m_linie.at(i));
        return linie.join(QLatin1String("\r\n"));
    }

private:
    // A reference: the list must outlive the reader, as linie in czytajPlikProjektu does.
    const QList<QByteArray> &m_linie;
    qsizetype m_nastepna = 0;
};

}  // namespace

QString nazwaPlikuProjektu(const QString &nazwa)
{
    // "Mój sklep 2" becomes "M_j_sklep_2".
    QString wynik = nazwa;
    for (QChar &c : wynik) {
        const char16_t u = c.unicode();
        const bool dozwolony = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
                               || u == u'-' || u == u'.' || u == u'_';
        if (!dozwolony)
            c = u'_';
    }
    return wynik;
}

QString sciezkaPlikuProjektu(const TProjekt &projekt)
{
    return projekt.Katalog + u'/' + nazwaPlikuProjektu(projekt.Nazwa) + QLatin1String(".prj");
}

bool zapiszPlikProjektu(const TProjekt &p, const QString &sciezka, QString *opis)
{
    QList<QByteArray> linie;
    for (const QString *wartosc : {&p.Nazwa, &p.Autor, &p.Email, &p.Katalog, &p.KatalogStron, &p.KatalogObrazkow,
                                   &p.KatalogWWW, &p.KatalogObrazkowWWW, &p.KatalogZip, &p.DataUtworzenia})
        linie << wartosc->toUtf8();
    // The count covers both lists: 200 entries and 5 past the limit are written as 205, so the
    // reader takes none of them for trailing lines.
    linie << QByteArray::number(p.Typ) << QByteArray::number(p.IloscPlikow() + p.PlikiPonadLimit.size());
    for (const QList<TPNazwaPliku> *lista : {&p.Pliki, &p.PlikiPonadLimit})
        for (const TPNazwaPliku &plik : *lista)
            linie << plik.Sciezka.toUtf8() << QByteArray(plik.Otwarty ? "TRUE" : "FALSE") << QByteArray();
    // One element, though Reszta may hold several lines: its own CR LF breaks part them again on
    // reading.
    linie << p.Reszta.toUtf8();
    return shell::zapiszPlikDokumentu(sciezka, platform::joinLines(linie), opis);
}

OdczytProjektu czytajPlikProjektu(const QString &sciezka)
{
    OdczytProjektu wynik;
    QList<QByteArray> linie;
    if (!platform::readLines(sciezka, linie, LimitPliku))
        return wynik;
    Czytnik c(linie);
    TProjekt &p = wynik.projekt;
    // Not stored in the file but taken from where it lies now, so relative entries follow a
    // project folder that was moved.
    p.KatalogPliku = QFileInfo(sciezka).absolutePath();
    for (QString *wartosc : {&p.Nazwa, &p.Autor, &p.Email, &p.Katalog, &p.KatalogStron, &p.KatalogObrazkow,
                             &p.KatalogWWW, &p.KatalogObrazkowWWW, &p.KatalogZip, &p.DataUtworzenia})
        if (!c.tekst(*wartosc))
            return wynik;
    int ilosc = 0;
    if (!c.liczba(p.Typ) || !c.liczba(ilosc) || ilosc < 0)
        return wynik;
    for (int i = 0; i < ilosc; ++i) {
        TPNazwaPliku plik;
        // An entry counts only with all three of its lines; a broken one is dropped and those
        // before it stay.
        if (!c.tekst(plik.Sciezka) || !c.flaga(plik.Otwarty) || !c.tekst(plik.Rezerwa))
            return wynik;
        (p.IloscPlikow() < MaksPlikowProjektu ? p.Pliki : p.PlikiPonadLimit).append(plik);
    }
    p.Reszta = c.reszta();
    wynik.kompletny = true;
    return wynik;
}

}  // namespace tools
