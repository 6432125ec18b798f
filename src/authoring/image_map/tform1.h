// "Parametry:": the link, target window, access key and tip of one area drawn on the image
// map, with the shape's coordinates shown read-only.
#pragma once

#include "authoring/dialogs/insertion_dialog.h"
#include "authoring/image_map/map_code.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

class TForm1 : public authoring::OknoWstawiania {
    Q_OBJECT
public:
    TForm1(const authoring::KontekstWstawiania &kontekst, const authoring::KsztaltMapy &ksztalt,
           QWidget *parent = nullptr);

    QGroupBox *GroupBox1 = nullptr;
    QLineEdit *Edit1 = nullptr;  // X of the centre, first corner or first point
    QLineEdit *Edit2 = nullptr;  // its Y
    QLineEdit *Edit3 = nullptr;  // the radius
    QLineEdit *Edit4 = nullptr;  // X of the second corner or last point
    QLineEdit *Edit6 = nullptr;  // its Y
    QComboBox *ComboBox2 = nullptr;  // href
    QToolButton *SpeedButton4 = nullptr;  // a file as the link
    QComboBox *ComboBox1 = nullptr;  // target
    QComboBox *ComboBox3 = nullptr;  // accesskey
    QLineEdit *Edit5 = nullptr;  // alt
    QObject *DOtworz = nullptr;  // the open dialog's settings: property "filter"

    authoring::ParametryObszaru parametry() const;
    // The link list's items after "http://", "ftp://" and "mailto:": the document's anchors.
    QStringList kotwice() const;

    void SpeedButton4Click();

protected:
    void zatwierdz() override;
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    authoring::KsztaltObszaru m_rodzaj;
    bool m_pokazany = false;
};

namespace authoring {
// A message slot's text from the main window, or its Polish default without one.
QString tekstSlotu(const KontekstWstawiania &kontekst, int slot);
}  // namespace authoring
