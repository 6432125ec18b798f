// "O programie": the program's picture, or its scrolling credits after "INFORMACJE" (whose
// first press plays "Data\vornik.mp3"), and "&OK". Shown modally.
#pragma once

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;

namespace authoring {
class OdtwarzaczDzwieku;
}

namespace tools {

class TPrzewijanie;

class TAbout : public QDialog {
    Q_OBJECT
public:
    // plaskie: Konf_PlaskieIkony, the buttons drawn flat.
    explicit TAbout(bool plaskie, QWidget *parent = nullptr);
    ~TAbout() override;

    QStackedWidget *Strony = nullptr;  // the picture or the credits
    QLabel *Image1 = nullptr;
    TPrzewijanie *Autorzy = nullptr;
    QPushButton *BitBtn2 = nullptr;  // "INFORMACJE"
    QPushButton *BitBtn1 = nullptr;  // "&OK"
    QTimer *Timer1 = nullptr;  // 1 s: starts the scroller while it shows
    bool zagrano() const { return m_zagrano; }

    void BitBtn2Click();
    void Timer1Timer();

    // The credits, one line each; a line starting with "*" is a heading.
    static QStringList autorzy();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<authoring::OdtwarzaczDzwieku> m_odtwarzacz;
    bool m_zagrano = false;
    bool m_pokazany = false;
};

}  // namespace tools
