// The tag inspector's panel `Ramka`: one row of labelled controls per attribute of the tag at
// the caret, built from the tag database. The panel only shows and reports; the main window
// writes the rows back into the document.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace authoring {

struct TGrupa;

struct TPozycja {
    QPushButton *Etykieta = nullptr;  // the attribute name, bold
    QLineEdit *Pole = nullptr;  // kinds 1 and 3
    QComboBox *Lista = nullptr;  // kinds 2 and 4
    QPushButton *Przycisk = nullptr;  // "..." of a kind-3 row
    int Rodzaj = 0;  // 1 TEXT, 2 CHOICE, 3 FILE, 4 BOOL; 0 a label only
    QString Atrybut;  // upper case
    QString Filtr;  // kind 3: the file filter
};

inline constexpr int kMaksPozycji = 40;  // as many as the tag database keeps per tag

class PanelInspektora : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWysokoscWiersza = 20;
    static constexpr int kWysokoscPola = 21;
    static constexpr int kMinEtykieta = 105;

    explicit PanelInspektora(QWidget *parent = nullptr);

    // Frees the rows and builds one per attribute of the tag (at most 40), values empty.
    void zbuduj(const TGrupa &grupa);
    void wyczysc();
    int IloscPozycji() const { return int(m_pozycje.size()); }
    const TPozycja &pozycja(int n) const { return m_pozycje.at(n - 1); }  // n from 1
    // The row's text: the edit's or the list's.
    QString wartosc(int n) const;
    // Sets a row's text without reporting a change; a control that already holds it is left
    // alone, so the cursor of an edit being typed in stays where it is.
    void ustawWartosc(int n, const QString &tekst);
    QStringList wybory(int n) const;  // the list's items
    void rozmiescWiersze();
    // The rows scroll inside the panel when they do not fit its height.
    QScrollArea *przewijanie() const { return m_przewijanie; }
    // The panel covers `podklad` (its parent), following its size.
    void pokrywaj(QWidget *podklad);
    // The row (from 1) of a row control, from its "Tag" property; 0 when none.
    static int numerWiersza(const QObject *kontrolka);

signals:
    void zmiana(int n);  // an edit's key release, a list's change
    void przycisk(int n);  // the "..." button
    void etykieta(int n);  // a click on the label
    void wejscie();  // a row control took the focus
    void wyjscie();  // a row control lost it

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sledz(QWidget *kontrolka, int n);
    QList<TPozycja> m_pozycje;
    QScrollArea *m_przewijanie = nullptr;
    QWidget *m_wiersze = nullptr;  // the rows' parent, scrolled by m_przewijanie
    QWidget *m_podklad = nullptr;
};

}  // namespace authoring
