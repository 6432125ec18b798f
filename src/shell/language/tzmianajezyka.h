// The language-change window: fades in, applies the new language to the main window while
// its progress bar follows the components, fades out and closes itself. It cannot be closed
// before the language has been applied.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QProgressBar;
class QTimer;

class TZmianaJezyka : public QDialog {
    Q_OBJECT
public:
    // zastosuj: applies the main window's section; fade: "Konf_StyleXPFade".
    TZmianaJezyka(std::function<void()> zastosuj, bool fade, QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QProgressBar *Pasek = nullptr;
    QTimer *PlynneWejscie = nullptr;  // 5 ms fade steps

    int etap() const { return m_etap; }
    bool moznaZamknac() const { return m_mozna; }
    void PlynneWejscieTimer();

public slots:
    void reject() override;  // Esc: only once the language has been applied

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void zastosujJezyk();
    std::function<void()> m_zastosuj;
    bool m_fade;
    int m_etap = 1;
    int m_przezroczystosc = 0;  // 0 to 255
    bool m_mozna = false;
};
