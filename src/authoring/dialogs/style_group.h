// The " Style: " group of the font and rule dialogs: style, class and id of the element, the
// first two filled from the CSS style editor.
#pragma once

#include <QGroupBox>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;

namespace authoring {

struct KontekstWstawiania;

class GrupaStylu : public QGroupBox {
    Q_OBJECT
public:
    // The labels are named Label<pierwsza> to Label<pierwsza + 2>; kod gives the text the
    // style editor's pane starts with (empty: none). Made by the form builder, which names it.
    GrupaStylu(const KontekstWstawiania &kontekst, const QString &element, int pierwsza, std::function<QString()> kod,
               QWidget *parent);

    QLineEdit *Edit8 = nullptr;  // style
    QToolButton *SpeedButton5 = nullptr;
    QLineEdit *Edit9 = nullptr;  // class
    QToolButton *SpeedButton6 = nullptr;
    QLineEdit *Edit10 = nullptr;  // id

    void SpeedButton5Click();
    void SpeedButton6Click();

private:
    const KontekstWstawiania &m_kontekst;
    QString m_element;
    std::function<QString()> m_kod;
};

}  // namespace authoring
