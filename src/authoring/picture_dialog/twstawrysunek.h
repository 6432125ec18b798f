// "Wstaw rysunek" (commands 3022 and, reduced for WML pages, 30221): an img tag with a preview
// of the picture and the document's image maps.
#pragma once

#include "authoring/dialogs/insertion_dialog.h"
#include "authoring/picture_dialog/image_code.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

class TWstawRysunek : public authoring::OknoWstawiania {
    Q_OBJECT
public:
    explicit TWstawRysunek(const authoring::KontekstWstawiania &kontekst, QWidget *parent = nullptr);

    QLineEdit *Edit1 = nullptr;  // src
    QToolButton *SpeedButton4 = nullptr;  // browse
    QLineEdit *Edit2 = nullptr;  // alt
    QComboBox *ComboBox2 = nullptr;  // usemap
    QToolButton *SpeedButton3 = nullptr;  // image map
    QLineEdit *Edit3 = nullptr;  // height
    QLineEdit *Edit4 = nullptr;  // width
    QComboBox *Edit5 = nullptr;  // border
    QComboBox *ComboBox1 = nullptr;  // align
    QComboBox *Edit6 = nullptr;  // hspace
    QComboBox *Edit7 = nullptr;  // vspace
    QLineEdit *Edit8 = nullptr;  // style
    QToolButton *SpeedButton5 = nullptr;
    QLineEdit *Edit9 = nullptr;  // class
    QToolButton *SpeedButton6 = nullptr;
    QLineEdit *Edit10 = nullptr;  // id
    QLabel *Image1 = nullptr;  // preview
    QObject *OknoRys = nullptr;  // the open dialog's settings: property "filter" (Qt form)

    authoring::OpisRysunku opis() const;  // what OK would insert

    void FormShow();
    void BitBtn1Click();  // browse
    void Edit1Change();  // preview of a typed address
    void SpeedButton3Click();  // image map, from the map editor
    void SpeedButton5Click();  // style, from the style editor
    void SpeedButton6Click();  // class, a new one from the style editor

protected:
    void zatwierdz() override;  // BitBtn3Click
    void showEvent(QShowEvent *event) override;

private:
    void pokaz(const QString &plik);  // preview and size of a picture file
    bool m_pokazany = false;
};
