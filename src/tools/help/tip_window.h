// The tips window "Tipsy i Triki": one tip of the language's list at a time, "Następny" for the
// next, and the check box "&Nie pokazuj tego okna", which starts from the stored choice.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QTextBrowser;

namespace shell {
struct TJvTipOfDay;
}

namespace tools {

class TOknoTipsow : public QDialog {
    Q_OBJECT
public:
    // pierwszy: the index of the tip shown first (taken modulo the count).
    TOknoTipsow(const shell::TJvTipOfDay &tipsy, bool niePokazuj, int pierwszy, QWidget *parent = nullptr);

    QLabel *Naglowek = nullptr;  // "Czy wiesz, że..."
    QTextBrowser *Tekst = nullptr;  // the tip
    QCheckBox *NiePokazuj = nullptr;  // "&Nie pokazuj tego okna"
    QPushButton *Nastepny = nullptr;  // "Następny"
    QPushButton *Zamknij = nullptr;  // "Zamknij"

    int aktualny() const { return m_aktualny; }
    bool niePokazuj() const;
    void NastepnyClick();

private:
    void pokaz();
    QStringList m_tipsy;
    int m_aktualny = 0;
};

}  // namespace tools
