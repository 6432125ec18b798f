// A name list of fixed capacity: once full, each further entry replaces the last one. Lookups
// ignore letter case and cost the same however long the list is.
#pragma once

#include <QHash>
#include <QStringList>

namespace tools {

class ListaOgraniczona {
public:
    explicit ListaOgraniczona(int pojemnosc) : m_pojemnosc(pojemnosc) {}
    void dodaj(const QString &wpis);
    bool zawiera(const QString &wpis) const { return m_klucze.contains(wpis.toLower()); }
    // Appends unless an equal entry (ignoring case) is there.
    void dodajNowy(const QString &wpis);
    const QStringList &wpisy() const { return m_wpisy; }
    int ilosc() const { return int(m_wpisy.size()); }
    int pojemnosc() const { return m_pojemnosc; }

private:
    void zapomnij(const QString &wpis);
    int m_pojemnosc;
    QStringList m_wpisy;
    QHash<QString, int> m_klucze;  // lower-cased entry: how many times it is listed
};

}  // namespace tools
