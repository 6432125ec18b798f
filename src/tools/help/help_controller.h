// The Help menu's commands: the topics in the one help window TOPomoc (or the Polish PHP
// manual's ".chm" through the desktop), the web links, the about box and the tips window.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

namespace shell {
class OknoGlowne;
}

namespace tools {

class HelpHost;
class TOknoTipsow;
class TOPomoc;

class HelpController : public QObject {
    Q_OBJECT
public:
    HelpController(shell::OknoGlowne &okno, std::unique_ptr<HelpHost> host, QObject *parent);
    ~HelpController() override;

    void PokazMenu(QObject *sender);  // MNP1 .. MNP12 by the sender's name
    void StronaVornika1Click(QObject *sender);  // the sender's Tag selects the address
    void Oprogramie1Click();
    // The tips window, shown without holding the rest of the program; its check box is
    // written to "Tipsy" when it closes.
    void Pokaoknoztipsami1Click();
    TOknoTipsow *oknoTipsow() const;  // while it is open

    // The help window on a keyword (podpis: also in its caption); false when it cannot be made.
    bool pokazPomoc(const QString &slowo, bool podpis);
    TOPomoc *okno() const;  // the open help window, nullptr when none

    // "Tipsy" of the settings key; a missing key or value is false.
    bool tipsyWylaczone() const;

private:
    TOPomoc *oknoPomocy();  // the open one, or a new one; nullptr when it cannot be made
    void brakPamieci();
    void zapiszTipsy(bool niePokazuj);

    shell::OknoGlowne &m_okno;
    std::unique_ptr<HelpHost> m_host;
    QPointer<TOknoTipsow> m_tipsy;
};

}  // namespace tools
