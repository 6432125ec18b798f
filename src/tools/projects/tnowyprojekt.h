// "Nowy projekt": the kind of site of a new project. Tag is 1 for a simple site (W1), 2 for a
// template site (W2) after "OK", -1 after "Anuluj", and stays 0 when the window is closed
// another way.
#pragma once

#include <QDialog>

class QPushButton;
class QRadioButton;

namespace tools {

class TMNowyProjekt : public QDialog {
    Q_OBJECT
public:
    explicit TMNowyProjekt(bool plaskie, QWidget *parent = nullptr);

    int Tag = 0;
    QRadioButton *W1 = nullptr;  // "Prosty serwis WWW"
    QRadioButton *W2 = nullptr;  // "Serwis WWW w oparciu o system szablonów"
    QPushButton *BitBtn2 = nullptr;  // "&OK"
    QPushButton *BitBtn1 = nullptr;  // "&Anuluj"

protected:
    void showEvent(QShowEvent *event) override;
};

}  // namespace tools
