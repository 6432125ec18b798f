/*
 * Turns the keyword in an edit box into a help page and shows it in an embedded browser. The first
 * show of the window loads the language and calls Pokaz, which looks the keyword up, sets the
 * request guard to online or offline and then navigates. The loaded page's title goes back into
 * the same edit box.
 */
#include "tools/help/topomoc.h"

#include "platform/system/program_folder.h"
#include "shell/forms/form_builder.h"
#include "shell/help/help_pages.h"
#include "shell/language/language_loader.h"
#include "tools/help/offline_requests.h"
#include "tools/preview/web_engine_start.h"

#include <QLineEdit>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace tools {

TOPomoc::TOPomoc(const KontekstPomocy &kontekst, QWidget *parent)
        : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_kontekst(kontekst)
{
    setObjectName(QStringLiteral("OPomoc"));
    setWindowTitle(QStringLiteral("Pomoc: Vornik"));
    resize(760, 560);
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    const shell::Formularz f(this);
    auto *pasek = f.nowy<QToolBar>("ToolBar1");
    const shell::Formularz naPasku = f.w(pasek);
    ToolButton1 = naPasku.przyciskPaska("ToolButton1", QStringLiteral("WSTECZ"));
    ToolButton2 = naPasku.przyciskPaska("ToolButton2", QStringLiteral("DALEJ"));
    Edit1 = naPasku.edycja("Edit1");
    for (QWidget *w :
         {static_cast<QWidget *>(ToolButton1), static_cast<QWidget *>(ToolButton2), static_cast<QWidget *>(Edit1)})
        pasek->addWidget(w);
    uklad->addWidget(pasek);

    przygotujWebEngine();
    WebPomoc = f.nowy<QWebEngineView>("WebPomoc");
    // A profile of its own, kept in memory: its guard sees every request of this browser only.
    m_profil = new QWebEngineProfile(this);
    m_zapora = new ZaporaSieci(this);
    m_profil->setUrlRequestInterceptor(m_zapora);
    auto *strona = new QWebEnginePage(m_profil, WebPomoc);
    // Pages opened from local files may not fetch remote addresses, whichever mode the guard is
    // in.
    strona->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    WebPomoc->setPage(strona);
    uklad->addWidget(WebPomoc, 1);

    connect(WebPomoc, &QWebEngineView::titleChanged, this, [this](const QString &tytul) {
        // An empty title is passed over, so the keyword stays in the box until the page has a real
        // title.
        if (!tytul.isEmpty())
            Edit1->setText(tytul);
    });
    // No page to go to: nothing happens.
    connect(ToolButton1, &QToolButton::clicked, this, [this] { WebPomoc->history()->back(); });
    connect(ToolButton2, &QToolButton::clicked, this, [this] { WebPomoc->history()->forward(); });
    connect(Edit1, &QLineEdit::returnPressed, this, &TOPomoc::Pokaz);
    // Esc closes the window wherever its focus is, the page included.
    auto *zamknij = f.nowy<QShortcut>("Zamknij", QKeySequence(Qt::Key_Escape));
    connect(zamknij, &QShortcut::activated, this, &QWidget::close);
}

// The body runs before the base class deletes the child objects, so the view and the profile both
// still exist here.
TOPomoc::~TOPomoc()
{
    // The page goes before its profile.
    delete WebPomoc->page();
}

void TOPomoc::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A show event comes at each show, but the language and the first page are loaded once. Later
    // keywords need a call of Pokaz.
    if (m_pokazany)
        return;
    m_pokazany = true;
    ZaladujJezyk(this);
    Pokaz();
}

void TOPomoc::Pokaz()
{
    // An empty std::function throws when called, so it is tested first; without it the language
    // counts as not Polish.
    const bool polski = m_kontekst.nazwaJezyka && m_kontekst.nazwaJezyka() == QLatin1String("polski");
    const shell::StronaPomocy strona = shell::stronaPomocy(Edit1->text().trimmed(), polski);
    if (strona.brak())
        return;
    // The guard is switched before the navigation, so that the first request of the new page
    // already meets the right mode.
    m_zapora->ustawOnline(strona.online);
    QUrl adres;
    if (strona.online) {
        adres = QUrl(strona.adres);
    } else {
        // A missing page still goes to the browser, which says so.
        const QString plik = platform::findInProgramFolder(strona.plik);
        adres = QUrl::fromLocalFile(plik.isEmpty() ? platform::readPath(strona.plik) : plik);
    }
    // The comparison comes after the switch above, so the guard's mode is set even when no
    // navigation follows.
    if (adres == WebPomoc->url())
        return;  // already there: the caller asked once more for what the window shows
    WebPomoc->setUrl(adres);
}

}  // namespace tools
