// "Dźwięk" (command 3002): a background sound as a bgsound or a hidden embed tag, with a
// preview through the sound player.
#pragma once

#include "authoring/dialogs/insertion_dialog.h"
#include "authoring/line_analysis/sound_player.h"
#include "authoring/sound_dialog/sound_code.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

class TDzwiek : public authoring::OknoWstawiania {
    Q_OBJECT
public:
    explicit TDzwiek(const authoring::KontekstWstawiania &kontekst, QWidget *parent = nullptr);
    ~TDzwiek() override;

    QLineEdit *Edit1 = nullptr;  // src
    QToolButton *SpeedButton4 = nullptr;  // browse
    QObject *OpenDialog1 = nullptr;  // the open dialog's settings: property "filter" (Qt form)
    QComboBox *ComboBox1 = nullptr;  // loop
    QRadioButton *RadioButton1 = nullptr;  // bgsound
    QRadioButton *RadioButton2 = nullptr;  // embed
    QWidget *MediaPlayer1 = nullptr;  // the preview's buttons
    QToolButton *Graj = nullptr;
    QToolButton *Pauza = nullptr;
    QToolButton *Zatrzymaj = nullptr;

    authoring::OpisDzwieku opis() const;  // what OK would insert

    void SpeedButton4Click();  // browse
    void Edit1Change();  // the typed path is checked

protected:
    void zatwierdz() override;  // BitBtn3Click

private:
    void odrzuc();  // the path turns red and the player lets its file go

    std::unique_ptr<authoring::OdtwarzaczDzwieku> m_gracz;
};
