/*
 * Lays out the preview page and drives its browser, which Web() creates only when a page is first
 * shown. The buttons and the width list do nothing themselves: they emit polecenie, and the
 * receiver comes back through przycisk or pokaz. Every command to the browser goes through
 * m_straznik, which waits for an answer and may swap in a fresh page, so the callbacks ask m_web
 * for its state when they run. Signals from the browser flow the other way, into Adres and
 * StatusWeb.
 */
#include "tools/preview/preview_page.h"

#include "platform/widgets/status_bar.h"
#include "shell/forms/form_builder.h"
#include "tools/preview/preview_address.h"
#include "tools/preview/screen_width.h"
#include "tools/preview/unresponsive_page.h"
#include "tools/preview/web_engine_start.h"
#include "tools/preview/web_view_menu.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace tools {

namespace {

// The items of the browser's context menu and the page's command each runs.
struct PozycjaMenuWeb {
    // A null name marks a separator, and the constructor's loop tests for it before using the
    // other fields.
    const char *nazwa;
    const char *podpis;
    QWebEnginePage::WebAction akcja;
};
const PozycjaMenuWeb kMenuWeb[] = {
    {"PWWstecz", "Wstecz", QWebEnginePage::Back},
    {"PWDalej", "Dalej", QWebEnginePage::Forward},
    {"PWOdswiez", "Odśwież", QWebEnginePage::Reload},
    {nullptr, nullptr, QWebEnginePage::NoWebAction},
    {"PWKopiuj", "Kopiuj", QWebEnginePage::Copy},
    {"PWZaznaczWszystko", "Zaznacz wszystko", QWebEnginePage::SelectAll},
    {"PWKopiujOdnosnik", "Kopiuj adres odnośnika", QWebEnginePage::CopyLinkToClipboard},
};

}  // namespace

StronaPodgladu::StronaPodgladu(QWidget *strona, QObject *parent) : QObject(parent), m_strona(strona)
{
    m_uklad = new QVBoxLayout(strona);
    m_uklad->setContentsMargins(0, 0, 0, 0);
    m_uklad->setSpacing(0);
    const shell::Formularz f(strona);
    ListaPrzeg = f.nowy<QToolBar>("ListaPrzeg");
    const shell::Formularz naPasku = f.w(ListaPrzeg);
    MN_Web_Wstecz = naPasku.przyciskPaska("MN_Web_Wstecz", QStringLiteral("WSTECZ"));
    MN_Web_Wstecz->setToolTip(QStringLiteral("Poprzednia strona"));
    MN_Web_Dalej = naPasku.przyciskPaska("MN_Web_Dalej", QStringLiteral("DALEJ"));
    MN_Web_Dalej->setToolTip(QStringLiteral("Następna strona"));
    Adres = naPasku.edycja("Adres");
    Adres->setText(QStringLiteral("http://"));
    Adres->setToolTip(QStringLiteral("Adres dokumentu/strony WWW"));
    Adres->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    MN_Web_OK = naPasku.przyciskPaska("MN_Web_OK", QStringLiteral("OK"));
    MN_Web_OK->setToolTip(QStringLiteral("Wyświetl stronę"));
    MN_Web_Odswiez = naPasku.przyciskPaska("MN_Web_Odswiez", QStringLiteral("Odśwież"));
    MN_Web_Odswiez->setToolTip(QStringLiteral("Odśwież wyświetlaną stronę"));
    MN_Web_Stop = naPasku.przyciskPaska("MN_Web_Stop", QStringLiteral("Stop"));
    MN_Web_Stop->setToolTip(QStringLiteral("Zatrzymaj ściąganie!"));
    MN_Web_Roz = naPasku.lista("MN_Web_Roz", pozycjeRozdzielczosci());
    MN_Web_Roz->setToolTip(QStringLiteral("Rozdzielczość ekranu"));
    for (QToolButton *b : {MN_Web_Wstecz, MN_Web_Dalej, MN_Web_OK, MN_Web_Odswiez, MN_Web_Stop})
        b->setAutoRaise(true);
    for (QWidget *w :
         {static_cast<QWidget *>(MN_Web_Wstecz), static_cast<QWidget *>(MN_Web_Dalej), static_cast<QWidget *>(Adres),
          static_cast<QWidget *>(MN_Web_OK), static_cast<QWidget *>(MN_Web_Odswiez),
          static_cast<QWidget *>(MN_Web_Stop), static_cast<QWidget *>(MN_Web_Roz)})
        ListaPrzeg->addWidget(w);
    m_uklad->addWidget(ListaPrzeg);
    StatusWeb = f.nowy<platform::TStatusBar>("StatusWeb", QVector<int>{300, 50});
    StatusWeb->setSizeGripEnabled(false);
    // Holds the browser's place at index 1, between the toolbar at 0 and the status bar at 2.
    // Web() removes the item at that index, so nothing may be inserted ahead of it.
    m_uklad->addStretch(1);
    m_uklad->addWidget(StatusWeb);

    for (QToolButton *b : {MN_Web_Wstecz, MN_Web_Dalej, MN_Web_OK, MN_Web_Odswiez, MN_Web_Stop})
        connect(b, &QToolButton::clicked, this, [this, b] { emit polecenie(b); });
    // A choice of the user, not the reset to the first item.
    connect(MN_Web_Roz, &QComboBox::activated, this, [this] { emit polecenie(MN_Web_Roz); });

    PopupWeb = f.nowy<QMenu>("PopupWeb");
    for (const PozycjaMenuWeb &p : kMenuWeb) {
        if (!p.nazwa) {
            PopupWeb->addSeparator();
            continue;
        }
        QAction *a = shell::pozycjaMenu(PopupWeb, p.nazwa, QString::fromUtf8(p.podpis));
        a->setData(int(p.akcja));
        // The page is fetched inside the inner callback because the guard may have replaced it
        // since the click. Before the first preview there is no browser and the item does nothing.
        connect(a, &QAction::triggered, this, [this, akcja = p.akcja] {
            if (m_web)
                m_straznik->gdyOdpowie([this, akcja] { m_web->page()->triggerAction(akcja); });
        });
    }
}

// Creates the browser once and returns the same one afterwards. m_straznik is made here as well,
// so code that uses it must have called Web() or checked m_web.
QWebEngineView *StronaPodgladu::Web()
{
    if (m_web)
        return m_web;
    // Comes before the first view is constructed, as its name and place ask.
    przygotujWebEngine();
    auto *widok = shell::Formularz(m_strona).nowy<WidokZMenu>("Web");
    m_web = widok;
    connect(widok, &WidokZMenu::menuKontekstowe, this, &StronaPodgladu::menuStrony);
    // The browser takes the stretch's place between the toolbar and the status bar.
    delete m_uklad->takeAt(1);
    m_uklad->insertWidget(1, m_web, 1);
    // WebDocumentComplete, WebDownloadComplete, WebTitleChange and WebStatusTextChange.
    connect(m_web, &QWebEngineView::loadFinished, this, [this] { Adres->setText(tekstAdresu(m_web->url())); });
    // The address is also renewed here, so the field follows the browser before loading has
    // finished.
    connect(m_web, &QWebEngineView::titleChanged, this, [this](const QString &title) {
        StatusWeb->setPanelText(0, title);
        Adres->setText(tekstAdresu(m_web->url()));
    });
    m_straznik = new StraznikStrony(
        m_web, [](QWebEngineView *widok) { return new QWebEnginePage(widok); }, this);
    // Connections to the view outlast a change of page, but those made to the page object go with
    // it. Each renewed page is therefore wired again, and the first one is wired by hand just
    // below.
    connect(m_straznik, &StraznikStrony::stronaOdnowiona, this, &StronaPodgladu::podlacz);
    podlacz(m_web->page());
    return m_web;
}

void StronaPodgladu::podlacz(QWebEnginePage *strona)
{
    connect(strona, &QWebEnginePage::linkHovered, this,
            [this](const QString &url) { StatusWeb->setPanelText(1, url); });
}

// Sets the state of each item for the spot that was clicked, then opens the menu there. The page's
// own action decides by default; Copy follows the request's flags, and SelectAll is offered
// without asking.
void StronaPodgladu::menuStrony(const QPoint &globalna)
{
    const QWebEngineContextMenuRequest *prosba = m_web->lastContextMenuRequest();
    QWebEnginePage *strona = m_web->page();
    for (QAction *a : PopupWeb->actions()) {
        if (a->isSeparator())
            continue;
        const auto akcja = QWebEnginePage::WebAction(a->data().toInt());
        bool dostepna = strona->action(akcja)->isEnabled();
        if (akcja == QWebEnginePage::Copy)
            dostepna = prosba && prosba->editFlags().testFlag(QWebEngineContextMenuRequest::CanCopy);
        else if (akcja == QWebEnginePage::SelectAll)
            dostepna = true;
        a->setEnabled(dostepna);
        // The link item is hidden rather than greyed when the click was not on a link.
        if (akcja == QWebEnginePage::CopyLinkToClipboard)
            a->setVisible(prosba && !prosba->linkUrl().isEmpty());
    }
    PopupWeb->popup(globalna);
}

QString StronaPodgladu::szerokosc() const { return szerokoscRozdzielczosci(MN_Web_Roz->currentText()); }

// Emits no polecenie, because activated answers only to the user's choice.
void StronaPodgladu::bezZawijania() { MN_Web_Roz->setCurrentIndex(0); }

// Returns false for a sender it does not handle, such as MN_Web_Roz. Back, forward, refresh and
// stop have no effect until a browser exists; OK and Enter in Adres create one.
bool StronaPodgladu::przycisk(QObject *sender, const QString &folder)
{
    if (sender == MN_Web_Wstecz) {
        if (m_web)
            m_straznik->gdyOdpowie([this] { m_web->back(); });
    } else if (sender == MN_Web_Dalej) {
        if (m_web)
            m_straznik->gdyOdpowie([this] { m_web->forward(); });
    } else if (sender == MN_Web_Odswiez) {
        if (m_web)
            m_straznik->gdyOdpowie([this] { m_web->reload(); });
    } else if (sender == MN_Web_Stop) {
        if (m_web)
            m_straznik->gdyOdpowie([this] { m_web->stop(); });
    } else if (sender == MN_Web_OK || sender == Adres) {
        przejdz(Adres->text().trimmed(), folder);
    } else {
        return false;
    }
    return true;
}

void StronaPodgladu::przejdz(const QString &adres, const QString &folder)
{
    QUrl url = urlAdresu(adres, folder);
    // Without a folder a relative path has no starting point, so Qt guesses the meaning and a bare
    // host name becomes a web address. With the folder "/home/d", "a.htm" opens "/home/d/a.htm"
    // instead.
    if (!maSchemat(adres) && folder.isEmpty())
        url = QUrl::fromUserInput(adres);
    // An empty or invalid address leaves the page as it is and creates no browser.
    if (url.isValid() && !url.isEmpty()) {
        Web();
        m_straznik->gdyOdpowie([this, url] { m_web->load(url); });
    }
}

void StronaPodgladu::pokaz(const QString &adres, const QString &folder)
{
    // Decided before Web() and before Adres is overwritten below: the test needs the text of the
    // page now shown, and a browser that is only about to be created has nothing to refresh.
    const bool odswiez = m_web && odswiezycPodglad(Adres->text(), adres, folder);
    const QUrl url = urlAdresu(adres, folder);
    Web();
    m_straznik->gdyOdpowie([this, odswiez, url] {
        // A page the guard has just renewed has an empty URL, so reloading it would show nothing;
        // it gets a load even when a refresh was chosen.
        if (odswiez && !m_web->url().isEmpty())
            m_web->reload();
        else
            m_web->load(url);  // also into a fresh page
    });
    Adres->setText(adres);
}

}  // namespace tools
