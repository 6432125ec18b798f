/*
 * Hosts the editable web page and turns the engine's asynchronous calls into waiting ones. widok
 * builds the view, profile, scheme handler and channel on first use; zaladuj gives the markup to
 * the handler and loads its address; wykonaj and akcja then act on the loaded page. m_zajety and
 * m_zaladowany, kept by the load signals, tell czekajNaStrone whether to wait and what to return.
 * The waits run nested event loops that hold back user input only, so timers and signals can still
 * re-enter these methods.
 */
#include "tools/design/design_editor.h"

#include "shell/forms/form_builder.h"
#include "tools/design/design_script.h"
#include "tools/design/design_source.h"
#include "tools/preview/web_engine_start.h"
#include "tools/preview/web_view_menu.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <memory>

namespace tools {

namespace {

constexpr int CzasOdpowiedzi = 60000;  // ms a page may take to answer one call

QWebEngineScript skrypt(const QString &nazwa, const QString &kod, QWebEngineScript::InjectionPoint kiedy)
{
    QWebEngineScript s;
    s.setName(nazwa);
    s.setSourceCode(kod);
    s.setInjectionPoint(kiedy);
    // The channel and wykonaj use this same world, which is what lets them see window.vornik and
    // QWebChannel.
    s.setWorldId(QWebEngineScript::ApplicationWorld);
    s.setRunsOnSubFrames(false);
    return s;
}

QString kodKanalu()
{
    // If the resource cannot be opened the script is empty, and the helpers then find no
    // QWebChannel and send no reports.
    QFile plik(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    return plik.open(QIODevice::ReadOnly) ? QString::fromUtf8(plik.readAll()) : QString();
}

}  // namespace

void MostProjektu::stan(const QString &json)
{
    // Text that is not a JSON object becomes an empty map, in which every state reads as false.
    emit stanZmieniony(QJsonDocument::fromJson(json.toUtf8()).object().toVariantMap());
}

EdytorProjektu::EdytorProjektu(QWidget *strona, QObject *parent) : QObject(parent), m_strona(strona)
{
    m_uklad = new QVBoxLayout(strona);
    m_uklad->setContentsMargins(0, 0, 0, 0);
}

// m_web is a QPointer, so it is already null if the widget tree destroyed the view first.
EdytorProjektu::~EdytorProjektu()
{
    // The page goes before its profile.
    if (m_web)
        delete m_web->page();
}

QWebEngineView *EdytorProjektu::widok()
{
    if (m_web)
        return m_web;
    // The engine takes in custom schemes as it starts, so registration comes before any other web
    // engine work.
    zarejestrujSchematProjektu();
    przygotujWebEngine();
    auto *widok = shell::Formularz(m_strona).nowy<WidokZMenu>("HTMLEdit");
    m_web = widok;
    m_uklad->addWidget(m_web);
    // A profile of its own: its scheme handler serves this page only, and nothing is kept on disk.
    m_profil = new QWebEngineProfile(this);
    m_zrodlo = new ZrodloProjektu(this);
    m_profil->installUrlSchemeHandler("vornik-design", m_zrodlo);
    auto *strona = new QWebEnginePage(m_profil, m_web);
    m_web->setPage(strona);
    QWebEngineSettings *ustawienia = strona->settings();
    // The page's own scripts never run; the helpers run in the application's world.
    ustawienia->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    ustawienia->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    ustawienia->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, true);
    ustawienia->setAttribute(QWebEngineSettings::JavascriptCanPaste, true);
    m_most = new MostProjektu(this);
    m_kanal = new QWebChannel(this);
    // The name must match c.objects.strona in skryptProjektu.
    m_kanal->registerObject(QStringLiteral("strona"), m_most);
    strona->setWebChannel(m_kanal, QWebEngineScript::ApplicationWorld);
    // The channel library goes in at document creation and the helpers once the document is ready,
    // because they use both QWebChannel and the parsed document.
    strona->scripts().insert(skrypt(QStringLiteral("vornik-kanal"), kodKanalu(), QWebEngineScript::DocumentCreation));
    strona->scripts().insert(
        skrypt(QStringLiteral("vornik-projekt"), skryptProjektu(), QWebEngineScript::DocumentReady));
    connect(m_most, &MostProjektu::stanZmieniony, this, &EdytorProjektu::stanZmieniony);
    // The flags follow every load of the view, including one not started by zaladuj.
    connect(m_web, &QWebEngineView::loadStarted, this, [this] {
        m_zajety = true;
        m_zaladowany = false;
    });
    connect(m_web, &QWebEngineView::loadFinished, this, [this](bool ok) {
        m_zajety = false;
        m_zaladowany = ok;
    });
    connect(widok, &WidokZMenu::menuKontekstowe, this, &EdytorProjektu::menuKontekstowe);
    return m_web;
}

void EdytorProjektu::zaladuj(const QString &sciezka, const QString &html, bool edycja)
{
    widok();
    // loadStarted may come later than load returns, so the flags are set by hand; otherwise
    // czekajNaStrone could report on the previous page.
    m_zajety = true;
    m_zaladowany = false;
    m_web->load(m_zrodlo->ustaw(sciezka, html.toUtf8()));
    // Each load brings a new document without these settings, so they are applied again every
    // time.
    if (czekajNaStrone()) {
        wykonaj(QStringLiteral("(vornik.edycja(%1), vornik.szczegoly(%2), true)")
                    .arg(edycja ? QStringLiteral("true") : QStringLiteral("false"),
                         m_szczegoly ? QStringLiteral("true") : QStringLiteral("false")));
    }
}

bool EdytorProjektu::czekajNaStrone()
{
    if (!m_web)
        return false;
    // On a timeout m_zaladowany is still false, so the caller sees a failed load.
    if (m_zajety) {
        QEventLoop petla;
        QTimer::singleShot(CzasOdpowiedzi, &petla, &QEventLoop::quit);
        connect(m_web, &QWebEngineView::loadFinished, &petla, &QEventLoop::quit);
        petla.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return m_zaladowany;
}

// The code is placed after a return, so it must be one expression; several steps are joined with
// commas. A page without window.vornik gives an invalid value.
QVariant EdytorProjektu::wykonaj(const QString &kod)
{
    if (!czekajNaStrone())
        return {};
    struct Odpowiedz {
        QVariant wartosc;
        bool gotowa = false;
        QEventLoop *petla = nullptr;
    };
    // The callback shares ownership of the answer, so one that arrives after the timeout still has
    // somewhere to write.
    auto odpowiedz = std::make_shared<Odpowiedz>();
    QEventLoop petla;
    odpowiedz->petla = &petla;
    m_web->page()->runJavaScript(QStringLiteral("window.vornik ? (function(){ return %1; })() : undefined").arg(kod),
                                 QWebEngineScript::ApplicationWorld, [odpowiedz](const QVariant &w) {
                                     odpowiedz->wartosc = w;
                                     odpowiedz->gotowa = true;
                                     if (odpowiedz->petla)
                                         odpowiedz->petla->quit();
                                 });
    // A quit before exec would be lost, so the loop runs only while the answer is outstanding.
    if (!odpowiedz->gotowa) {
        QTimer::singleShot(CzasOdpowiedzi, &petla, &QEventLoop::quit);
        petla.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // The loop dies with this call; clearing the pointer keeps a late answer from reaching it.
    odpowiedz->petla = nullptr;
    return odpowiedz->wartosc;
}

void EdytorProjektu::akcja(int akcjaStrony)
{
    if (!czekajNaStrone())
        return;
    wykonaj(QStringLiteral("true"));  // what was asked before lands first
    m_web->page()->triggerAction(QWebEnginePage::WebAction(akcjaStrony));
    // triggerAction returns no result, so another round trip follows it before control goes back
    // to the caller.
    wykonaj(QStringLiteral("true"));
}

void EdytorProjektu::ShowDetails(bool tak)
{
    // Kept even with no page loaded; zaladuj applies it later.
    m_szczegoly = tak;
    if (m_zaladowany)
        wykonaj(
            QStringLiteral("(vornik.szczegoly(%1), true)").arg(tak ? QStringLiteral("true") : QStringLiteral("false")));
}

}  // namespace tools
