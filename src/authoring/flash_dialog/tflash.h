// "FLASH" (command 3044): the object and embed markup of a Flash movie, with the size,
// background and facts read from the movie's header. No player exists here: the preview shows
// the header's facts and background instead of playing the movie.
#pragma once

#include "authoring/dialogs/insertion_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

class TFlash : public authoring::OknoWstawiania {
    Q_OBJECT
public:
    static constexpr int WysokoscZFilmem = 325;

    explicit TFlash(const authoring::KontekstWstawiania &kontekst, QWidget *parent = nullptr);

    QLineEdit *Edit1 = nullptr;  // the movie's address
    QToolButton *SpeedButton4 = nullptr;  // browse
    QLineEdit *Edit4 = nullptr;  // width
    QLineEdit *Edit3 = nullptr;  // height
    QLineEdit *Edit2 = nullptr;  // background
    QComboBox *ComboBox1 = nullptr;  // quality
    QCheckBox *CheckBox1 = nullptr;  // play
    QCheckBox *CheckBox2 = nullptr;  // loop
    QLabel *Label7 = nullptr;  // version
    QLabel *Label9 = nullptr;  // frame count
    QLabel *Label11 = nullptr;  // frame rate
    QLabel *Film = nullptr;  // the movie's facts and background, hidden until a movie is shown
    QObject *OknoRys = nullptr;  // the open dialog's settings: property "filter" (Qt form)

    // What OK would insert, before the tag case.
    QString kod() const;

    void SpeedButton4Click();  // browse
    void Edit1Change();  // a typed address

protected:
    void zatwierdz() override;  // SpeedButton1Click

private:
    void pokazFilm(const QString &plik);
};
