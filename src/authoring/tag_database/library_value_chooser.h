// The value chooser "Z biblioteki": a drop-down of a library entry's choices, free text allowed.
// OK inserts Poczatek, the chosen text and ";" into the editor it was given; Esc inserts nothing.
#pragma once

#include <QDialog>
#include <QPointer>

class QComboBox;
class QLabel;
class QToolButton;
class TSynEdit;

class TZBiblioteki : public QDialog {
    Q_OBJECT
public:
    // plaskie: Konf_PlaskieIkony, the button drawn flat.
    TZBiblioteki(TSynEdit *edytor, bool plaskie, QWidget *parent = nullptr);

    QString Poczatek;  // the key as the library writes it and ": "
    QLabel *Label1 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QToolButton *SpeedButton1 = nullptr;

    void SpeedButton1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPointer<TSynEdit> m_edytor;
};
