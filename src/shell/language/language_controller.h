// The program's language: the message table, the language menu, applying a window's section of
// the language file, the switch at run time and the tips that follow the language.
#pragma once

#include "shell/language/language_host.h"
#include "shell/language/message_table.h"
#include "shell/language/tips.h"

#include <QObject>
#include <QString>
#include <memory>

class QAction;
class QMenu;
class QWidget;
class TZmianaJezyka;

namespace shell {

class OknoGlowne;

class LanguageController : public QObject {
    Q_OBJECT
public:
    LanguageController(OknoGlowne &okno, std::unique_ptr<LanguageHost> host, QObject *parent = nullptr);
    ~LanguageController() override;

    TablicaKomunikatow Komunikaty;
    TZmianaJezyka *ZmianaJezyka = nullptr;  // the language-change window while it is shown
    TJvTipOfDay JvTip;  // the tips window's texts
    QString NazwaJezyka;  // the checked language item's caption, lower-cased, without "&"
    QMenu *Jzyk1 = nullptr;  // "Język": the language files above the built-in Polski1
    QAction *Polski1 = nullptr;
    QAction *AktualnyJezyk = nullptr;  // the checked item of Jzyk1

    // "Język" with the built-in Polski1, as the first item of the options menu.
    void zbudujMenuJezyka(QMenu *opcje);
    // The language files' items, once a run (the Tag of Jzyk1 marks it); the one "Jezyk" names
    // (jezyk) becomes the checked item. False when they were there already.
    bool zbudujPozycjeJezykow(const QString &jezyk);

    QString Komunikat(int slot) const;
    // The Polish defaults of the message table, the message captions and Qt's own texts.
    void DomyslneKomunikaty();
    // The text with "#13#10" turned into CR LF; an empty text converts the message table.
    QString KonwertujTlumaczenie(const QString &text);
    // Applies the current language's section to a window (ZastosujJezyk with "Jezyk").
    void ZaladujJezyk(QWidget *okno);
    void ZastosujJezyk(const QString &path, QWidget *okno);
    // Click handler of every item of the language menu.
    void ZmienJezyk(QObject *sender);
    // The tips window's texts in the current language.
    void UstawTipsy();

private:
    // The message captions and the settings store's messages from the table.
    void ustawTekstyUslug();

    OknoGlowne &m_okno;
    std::unique_ptr<LanguageHost> m_host;
};

}  // namespace shell
