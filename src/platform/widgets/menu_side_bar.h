// The band along a pop-up menu's left edge: its text read upwards on a gradient from the start
// colour at the bottom to the end colour at the top.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QMenu;

namespace platform {

class TPasekMenu : public QWidget {
    Q_OBJECT
public:
    explicit TPasekMenu(QMenu *menu);

    QString tekst;
    QColor poczatek;  // the bottom
    QColor koniec;  // the top

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void dopasuj();  // the full height of the menu inside its frame
};

// Gives the menu a side bar of that width with the text and the colours; a width of 0 takes
// it away and gives the items the whole menu again.
void ustawPasekMenu(QMenu &menu, int szerokosc, const QString &tekst, const QColor &poczatek, const QColor &koniec);
// The menu's side bar; nullptr without one.
TPasekMenu *pasekMenu(const QMenu &menu);

}  // namespace platform
