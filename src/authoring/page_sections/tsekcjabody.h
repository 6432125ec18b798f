// "Sekcja BODY" (command 3010): the body start tag, read back from the document when shown and
// written in place of its first body tag.
#pragma once

#include "authoring/dialogs/insertion_dialog.h"
#include "authoring/page_sections/body_section.h"

#include <QPointer>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;

class TSekcjaBODY : public authoring::OknoWstawiania {
    Q_OBJECT
public:
    explicit TSekcjaBODY(const authoring::KontekstWstawiania &kontekst, QWidget *parent = nullptr);

    QPushButton *BitBtn1 = nullptr;  // "&RYSUNEK", Tag 0
    QPushButton *BitBtn2 = nullptr;  // "&KOLOR" of the background, Tag 1
    QPushButton *BitBtn5 = nullptr;  // text, Tag 2
    QPushButton *BitBtn6 = nullptr;  // link, Tag 3
    QPushButton *BitBtn7 = nullptr;  // alink, Tag 4
    QPushButton *BitBtn8 = nullptr;  // vlink, Tag 5
    QCheckBox *CheckBox1 = nullptr;  // bgproperties="fixed"
    // Margins: left, right, bottom, top (IE), width, height (NN).
    QComboBox *ComboBox1 = nullptr;
    QComboBox *ComboBox2 = nullptr;
    QComboBox *ComboBox3 = nullptr;
    QComboBox *ComboBox4 = nullptr;
    QComboBox *ComboBox5 = nullptr;
    QComboBox *ComboBox6 = nullptr;
    QListWidget *ListBox1 = nullptr;  // the events
    QLineEdit *Edit1 = nullptr;  // the selected event's handler
    QGroupBox *GroupBox5 = nullptr;  // "Podgląd: "
    QLabel *Image4 = nullptr;  // the background picture

    // 0 background, 1 bgcolor, 2 text, 3 link, 4 alink, 5 vlink; 11 + n the handler of event n.
    std::array<QString, 62> Wartosci{};
    bool Znaleziono = false;  // the read-back found a body tag
    int KursorX = 1;  // the caret when shown
    int KursorY = 1;

    void Testuj();  // the fields from the document's body tags
    void BitBtn4Click();  // OK
    void KolorClick(int tag);  // a colour button: the palette
    void BitBtn1Click();  // the background picture
    void ListBox1Click();
    void Edit1Change();

    authoring::PolaBODY pola() const;
    QPushButton *przycisk(int tag) const { return m_przyciski.at(size_t(tag)); }

protected:
    void zatwierdz() override { BitBtn4Click(); }
    void pierwszePokazanie() override;

public:
    void reject() override;  // Cancel and Esc: the caret goes back

private:
    void pokoloruj(int tag, const QString &wartosc);

    std::array<QPushButton *, 6> m_przyciski{};
    QString m_reszta;  // attributes without a field, carried over
    QPointer<TSynEdit> m_edytor;
    bool m_wypelnianie = false;
};
