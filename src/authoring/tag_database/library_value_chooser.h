// The value chooser "Z biblioteki": a drop-down of a library entry's choices, free text allowed.
// OK inserts Poczatek, the chosen text and ";" through the insertion it was given; Esc inserts nothing.
#pragma once

#include <QByteArray>
#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QToolButton;

class TZBiblioteki : public QDialog {
    Q_OBJECT
public:
    using Wstawianie = std::function<void(const QString &)>;
    // plaskie: Konf_PlaskieIkony, the button drawn flat.
    TZBiblioteki(Wstawianie wstaw, bool plaskie, QWidget *parent = nullptr);

    QString Poczatek;  // the key as the library writes it and ": "
    QLabel *Label1 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QToolButton *SpeedButton1 = nullptr;

    void SpeedButton1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Wstawianie m_wstaw;
};
