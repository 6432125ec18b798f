// "Wstaw hiperłącze" (commands 3015 and the reduced 30151): an a element, or a button in a
// small form, prefilled from the selected text, with the document's anchors as addresses.
#pragma once

#include "authoring/dialogs/insertion_dialog.h"
#include "authoring/link_dialog/link_markup.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

class TOdnosnik : public authoring::OknoWstawiania {
    Q_OBJECT
public:
    explicit TOdnosnik(const authoring::KontekstWstawiania &kontekst, QWidget *parent = nullptr);

    QComboBox *ComboBox1 = nullptr;  // address
    QLineEdit *Edit1 = nullptr;  // link text
    QLineEdit *Edit2 = nullptr;  // name
    QComboBox *ComboBox2 = nullptr;  // target
    QLineEdit *Edit4 = nullptr;  // title
    QComboBox *ComboBox3 = nullptr;  // access key
    QLineEdit *Edit3 = nullptr;  // status
    QCheckBox *CheckBox1 = nullptr;  // button form
    QLineEdit *Edit5 = nullptr;  // style
    QLineEdit *Edit6 = nullptr;  // class
    QLineEdit *Edit7 = nullptr;  // id
    QToolButton *SpeedButton4 = nullptr;  // browse
    QToolButton *SpeedButton6 = nullptr;  // favourites
    QToolButton *SpeedButton3 = nullptr;  // style editor
    QToolButton *SpeedButton5 = nullptr;  // class editor
    QObject *DOtworz = nullptr;  // the open dialog's settings: properties "filter" and "folder"

    // The link OK would insert, before the tag case.
    QString kod() const;
    // The address list's items after the fixed ones: the document's anchors.
    QStringList kotwice() const;

    void CheckBox1Click();
    void BitBtn1Click();  // browse
    void SpeedButton6Click();  // favourites
    void SpeedButton3Click();  // style
    void SpeedButton5Click();  // class

protected:
    void zatwierdz() override;  // BitBtn3Click
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    QString wybierzPlik();

    QList<QWidget *> m_bezPrzycisku;  // disabled in button form
};

namespace authoring {
// The favourites folder: the one the registry names, else "Ulubione" of the user folder.
QString folderUlubionych();
}  // namespace authoring
