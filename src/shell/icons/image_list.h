// The window's image list: the pictures behind the image numbers that tabs, menu items and
// trees carry, and the icons of the menu items and toolbar buttons by their object names. Both
// tables are data ("Data\icons.dat"). An icon name is a drawing of our own when
// "Data\Icons\<name>.svg" exists, else the icon of that name in the desktop's icon theme (with
// the fallback theme behind it, icon_theme.h).
#pragma once

#include <QByteArray>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>

namespace shell {

class ListaObrazow {
public:
    static constexpr const char *Plik = "Data\\icons.dat";
    static constexpr const char *Katalog = "Data\\Icons\\";

    // The lines of the table: "[Obrazy]" then "number=icon" lines, "[Polecenia]" then
    // "objectName=icon" lines; ";" begins a comment line.
    static ListaObrazow zLinii(const QList<QByteArray> &linie);
    // The program's table file (a missing or unreadable file gives an empty list).
    static ListaObrazow wczytaj();

    QString nazwaObrazu(int indeks) const { return m_obrazy.value(indeks); }
    QString nazwaPolecenia(const QString &obiekt) const { return m_polecenia.value(obiekt); }
    QList<int> obrazy() const { return m_obrazy.keys(); }
    QStringList polecenia() const { return m_polecenia.keys(); }

    // Null when the list has no such entry or its icon is found nowhere.
    QIcon obraz(int indeks) const;
    // A tree node's picture: the image, and the selected image while the node is selected.
    QIcon obraz(int indeks, int wybrany) const;
    QIcon ikonaPolecenia(const QString &obiekt) const;
    QIcon ikona(const QString &nazwa) const;

private:
    QHash<int, QString> m_obrazy;
    QHash<QString, QString> m_polecenia;
    mutable QHash<QString, QIcon> m_ikony;
};

// An icon by its name: our drawing, else the theme's.
QIcon ikonaONazwie(const QString &nazwa);
// The program's own icon, the desktop entry's drawing (null without Qt's SVG plug-ins).
QIcon ikonaProgramu();
// The program's list, read at its first use (which also sets the fallback icon theme up).
const ListaObrazow &obrazyOkna();

}  // namespace shell
