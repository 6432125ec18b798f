// The preview page "Podgląd" (TabSheet2): the browser toolbar ListaPrzeg, the browser Web
// (created when first needed) and its status bar StatusWeb. The page's controls report to the
// main window's WebOpcje through `polecenie`.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

class QComboBox;
class QLineEdit;
class QMenu;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class QWebEnginePage;
class QWebEngineView;
class QWidget;

namespace platform {
class TStatusBar;
}

namespace tools {

class StraznikStrony;

class StronaPodgladu : public QObject {
    Q_OBJECT
public:
    explicit StronaPodgladu(QWidget *strona, QObject *parent = nullptr);

    QToolBar *ListaPrzeg = nullptr;
    QToolButton *MN_Web_Wstecz = nullptr;
    QToolButton *MN_Web_Dalej = nullptr;
    QLineEdit *Adres = nullptr;
    QToolButton *MN_Web_OK = nullptr;
    QToolButton *MN_Web_Odswiez = nullptr;
    QToolButton *MN_Web_Stop = nullptr;
    QComboBox *MN_Web_Roz = nullptr;
    platform::TStatusBar *StatusWeb = nullptr;
    QMenu *PopupWeb = nullptr;  // the browser's context menu

    // The browser, created on the first call. A page that stops answering is replaced before
    // Stop or the next page (StraznikStrony).
    QWebEngineView *Web();
    StraznikStrony *straznik() const { return m_straznik; }
    bool webUtworzony() const { return m_web != nullptr; }

    // The width the resolution list asks for; empty for no wrapping.
    QString szerokosc() const;
    void bezZawijania();  // the list back at "--------------"

    // Back, forward, refresh, stop, or the address of Adres (MN_Web_OK, Adres); `folder`
    // completes a relative address. False for a sender that is none of these.
    bool przycisk(QObject *sender, const QString &folder);
    // The preview of `adres`: a refresh when Adres holds it already, else a navigation; then
    // Adres shows the address.
    void pokaz(const QString &adres, const QString &folder);

signals:
    // A control of the page was used: the sender is the control.
    void polecenie(QObject *sender);

private:
    void menuStrony(const QPoint &globalna);
    void przejdz(const QString &adres, const QString &folder);
    void podlacz(QWebEnginePage *strona);
    QWidget *m_strona;
    StraznikStrony *m_straznik = nullptr;
    QVBoxLayout *m_uklad = nullptr;
    QWebEngineView *m_web = nullptr;
};

}  // namespace tools
