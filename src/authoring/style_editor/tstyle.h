// "Style": the CSS style editor. Tag 0 edits the document's style block, Tag 1 the inline
// style of one element (the result is its property text), Tag 2 adds a class (the result is
// its name) and writes the style block as Tag 0 does.
#pragma once

#include "authoring/dialogs/insertion_dialog.h"
#include "authoring/style_editor/style_sheet.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QFrame;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QToolButton;

class TStyle : public authoring::OknoWstawiania {
    Q_OBJECT
public:
    // Tag 0, 1 or 2; for 1 and 2 Wynik is the element ("img", "a" ...).
    TStyle(const authoring::KontekstWstawiania &kontekst, int tag, const QString &wynik = {},
           QWidget *parent = nullptr);
    ~TStyle() override;

    static constexpr int IloscPol = 33;

    const int Tag;
    QString Wynik;  // the element, then the result: empty after Cancel or Esc
    int LiniaKursora = 0;  // the editor's caret line and line count when shown
    int IloscLinii = 0;

    QListWidget *ListBox3 = nullptr;  // the selectors
    QPushButton *Button3 = nullptr;  // "DODAJ ZNACZNIK"
    QTabWidget *PageControl1 = nullptr;
    QListWidget *ListBox1 = nullptr;  // font-family
    QListWidget *ListBox2 = nullptr;  // border-style
    QToolButton *SpeedButton3 = nullptr;  // color
    QToolButton *SpeedButton4 = nullptr;  // background
    QToolButton *SpeedButton5 = nullptr;  // border-color
    QFrame *Shape3 = nullptr;
    QFrame *Shape4 = nullptr;
    QFrame *Shape5 = nullptr;
    TSynEdit *SynEdit1 = nullptr;  // "Kod CSS"

    QComboBox *ComboBox(int numer) const { return m_pola.at(numer - 1); }  // ComboBox1 to ComboBox33
    const authoring::ArkuszCSS &Selektory() const { return m_arkusz; }

    void FormShow();
    void DeAnalizuj();
    void Analizuj();
    void UaktualnijSynEdit();
    void ListBox3Click();
    void Modyfikacja(QObject *kontrolka);
    void Zmien(const QString &nazwa, const QString &wartosc);  // in the selected rule
    void Button3Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void ZerujUstawienia();

    // The pane text set before showing (the rule dialog's "hr {" ... "}").
    void ustawKod(const QString &tekst);

protected:
    void zatwierdz() override { SpeedButton1Click(); }
    void showEvent(QShowEvent *event) override;

public:
    void reject() override;  // Cancel and Esc: an empty result

private:
    void zbuduj();
    void kolor(QToolButton *przycisk, QFrame *pole, const QString &wartosc);
    void wybierzKolor(QToolButton *przycisk, QFrame *pole, const char *wlasnosc);
    void zapiszBlok();
    int wybranaRegula() const;
    void wypelnijListe();

    authoring::ArkuszCSS m_arkusz;
    std::array<QComboBox *, IloscPol> m_pola{};
    bool PierwszyRaz = false;
    QString NowaKlasa;
    QString StylElementu;
    bool m_pokazany = false;
    bool m_wypelnianie = false;  // controls being filled: their change events write nothing
};

namespace authoring {

// While a style editor exists the main window leaves the keyboard focus alone.
bool edytorStyluOtwarty();

// The style service of the dialogs: the editor in Tag 1 (an element's inline style) or 2 (a
// new class) for element, the pane optionally starting with kod; its result, empty when
// cancelled. An editor that cannot be made or fails shows message slot 4 and gives nothing.
std::optional<QString> uruchomEdytorStylu(const KontekstWstawiania &kontekst, QWidget *wlasciciel,
                                          const QString &element, int tag, const QString &kod = {});
// The same, empty after a failure.
QString definiujStyl(const KontekstWstawiania &kontekst, QWidget *wlasciciel, const QString &element, int tag,
                     const QString &kod = {});
// The dialogs' style and class buttons: pole takes the result, and keeps its text after a failure.
void stylDoPola(QLineEdit *pole, const KontekstWstawiania &kontekst, QWidget *wlasciciel, const QString &element,
                int tag, const QString &kod = {});

// What makes the style service's editor.
using FabrykaEdytoraStylu =
    std::function<std::unique_ptr<TStyle>(const KontekstWstawiania &, QWidget *wlasciciel, const QString &, int tag)>;
FabrykaEdytoraStylu &fabrykaEdytoraStylu();

}  // namespace authoring
