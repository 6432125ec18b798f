// "Pomoc: Vornik": the local help browser. Its keyword box Edit1 names a topic, a tag or a PHP
// function; Pokaz shows the page below the program folder's "VornPomoc". It works offline,
// but for keywords that are web addresses.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QLineEdit;
class QToolButton;
class QWebEngineProfile;
class QWebEngineView;

namespace tools {

class ZaporaSieci;

struct KontekstPomocy {
    std::function<QString()> nazwaJezyka;  // NazwaJezyka: "polski" for the built-in language
};

class TOPomoc : public QWidget {
    Q_OBJECT
public:
    explicit TOPomoc(const KontekstPomocy &kontekst, QWidget *parent = nullptr);
    ~TOPomoc() override;

    QToolButton *ToolButton1 = nullptr;  // "WSTECZ"
    QToolButton *ToolButton2 = nullptr;  // "DALEJ"
    QLineEdit *Edit1 = nullptr;  // the keyword, then the page's title
    QWebEngineView *WebPomoc = nullptr;

    // Shows the page of the keyword in Edit1.
    void Pokaz();
    ZaporaSieci &zapora() { return *m_zapora; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    KontekstPomocy m_kontekst;
    QWebEngineProfile *m_profil = nullptr;
    ZaporaSieci *m_zapora = nullptr;
    bool m_pokazany = false;
};

}  // namespace tools
