// "Sekcja META" (command 3011): the META block of the page's head, read back from the document
// when shown and written in place of the tags it was read from.
#pragma once

#include "authoring/dialogs/insertion_dialog.h"
#include "authoring/page_sections/meta_section.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QLineEdit;

class TSekcjaMETA : public authoring::OknoWstawiania {
    Q_OBJECT
public:
    explicit TSekcjaMETA(const authoring::KontekstWstawiania &kontekst, QWidget *parent = nullptr);

    QComboBox *ComboBox1 = nullptr;  // charset
    QLineEdit *Edit1 = nullptr;  // author
    QLineEdit *Edit2 = nullptr;  // reply-to
    QLineEdit *Edit3 = nullptr;  // description
    QLineEdit *Edit4 = nullptr;  // keywords
    QComboBox *ComboBox2 = nullptr;  // content-language
    QComboBox *ComboBox3 = nullptr;  // robots
    QComboBox *ComboBox5 = nullptr;  // distribution
    QLineEdit *Edit6 = nullptr;  // copyright
    QComboBox *ComboBox4 = nullptr;  // refresh time
    QLineEdit *Edit5 = nullptr;  // refresh address
    QCheckBox *CheckBox1 = nullptr;  // creation-date
    QCheckBox *CheckBox2 = nullptr;  // pragma no-cache
    QCheckBox *CheckBox3 = nullptr;  // generator

    bool Znaleziono = false;  // the read-back took a META tag
    int KursorX = 1;  // the caret when the read-back ran
    int KursorY = 1;

    void Testuj();  // the fields from the document's first lines
    void BitBtn2Click();  // OK

    authoring::PolaMETA pola() const;

protected:
    void zatwierdz() override { BitBtn2Click(); }
    void pierwszePokazanie() override;

private:
    void wypelnij(const authoring::PolaMETA &p);

    QPointer<TSynEdit> m_edytor;
};
