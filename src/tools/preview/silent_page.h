// A web page that shows no dialog boxes: scripts' alert, confirm and prompt are answered at
// once (confirm and prompt as cancelled), so a page reloaded while typing never stops the user.
#pragma once

#include <QWebEnginePage>

namespace tools {

class CichaStrona : public QWebEnginePage {
    Q_OBJECT
public:
    explicit CichaStrona(QObject *parent = nullptr) : QWebEnginePage(parent) {}
    int okna() const { return m_okna; }  // dialogs the page asked for and did not get

protected:
    void javaScriptAlert(const QUrl &, const QString &) override { ++m_okna; }
    bool javaScriptConfirm(const QUrl &, const QString &) override
    {
        ++m_okna;
        return false;
    }
    bool javaScriptPrompt(const QUrl &, const QString &, const QString &, QString *) override
    {
        ++m_okna;
        return false;
    }

private:
    int m_okna = 0;
};

}  // namespace tools
