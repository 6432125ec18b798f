// HTMLEdit, the design page's editing view: a web view made on first need, whose page is
// editable (designMode) and driven by the helpers of design_script.h. Each call waits for the
// page's answer, so the calls apply in the order they were made.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QVariant>

class QVBoxLayout;
class QWebChannel;
class QWebEngineProfile;
class QWebEngineView;
class QWidget;

namespace tools {

class ZrodloProjektu;

// What the page's selection reports reach through the web channel.
class MostProjektu : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE void stan(const QString &json);
signals:
    void stanZmieniony(const QVariantMap &stan);
};

class EdytorProjektu : public QObject {
    Q_OBJECT
public:
    explicit EdytorProjektu(QWidget *strona, QObject *parent = nullptr);
    ~EdytorProjektu() override;

    QWebEngineView *widok();  // HTMLEdit, made on the first call
    bool utworzony() const { return m_web != nullptr; }
    bool zajety() const { return m_zajety; }  // from loadStarted to loadFinished

    // DocumentHTML and BaseURL: the page `html` at the document's path, editable or not.
    void zaladuj(const QString &sciezka, const QString &html, bool edycja);
    bool zaladowany() const { return m_zaladowany; }
    // Runs a script in the application's world and waits for its value (invalid on failure).
    QVariant wykonaj(const QString &skrypt);
    // The page's engine command (undo, copy ...), after what was asked before it.
    void akcja(int akcjaStrony);
    void ShowDetails(bool tak);

signals:
    void stanZmieniony(const QVariantMap &stan);  // the selection moved: the state at the cursor
    void menuKontekstowe(const QPoint &globalna);

private:
    bool czekajNaStrone();
    QWidget *m_strona;
    QVBoxLayout *m_uklad = nullptr;
    QPointer<QWebEngineView> m_web;
    QWebEngineProfile *m_profil = nullptr;
    ZrodloProjektu *m_zrodlo = nullptr;
    QWebChannel *m_kanal = nullptr;
    MostProjektu *m_most = nullptr;
    bool m_zajety = false;
    bool m_zaladowany = false;
    bool m_szczegoly = false;
};

}  // namespace tools
