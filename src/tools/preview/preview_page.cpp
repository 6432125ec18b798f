#include "tools/preview/preview_page.h"

#include "platform/widgets/status_bar.h"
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

QToolButton *przyciskPaska(QToolBar *pasek, const char *nazwa, const QString &podpis, const QString &podpowiedz)
{
    auto *b = new QToolButton(pasek);
    b->setObjectName(QLatin1String(nazwa));
    b->setText(podpis);
    b->setToolTip(podpowiedz);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(true);
    pasek->addWidget(b);
    return b;
}

// The items of the browser's context menu and the page's command each runs.
struct PozycjaMenuWeb {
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
    ListaPrzeg = new QToolBar(strona);
    ListaPrzeg->setObjectName(QStringLiteral("ListaPrzeg"));
    MN_Web_Wstecz = przyciskPaska(ListaPrzeg, "MN_Web_Wstecz", QStringLiteral("WSTECZ"),
                                  QStringLiteral("Poprzednia strona"));
    MN_Web_Dalej = przyciskPaska(ListaPrzeg, "MN_Web_Dalej", QStringLiteral("DALEJ"),
                                 QStringLiteral("Następna strona"));
    Adres = new QLineEdit(QStringLiteral("http://"), ListaPrzeg);
    Adres->setObjectName(QStringLiteral("Adres"));
    Adres->setToolTip(QStringLiteral("Adres dokumentu/strony WWW"));
    Adres->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ListaPrzeg->addWidget(Adres);
    MN_Web_OK = przyciskPaska(ListaPrzeg, "MN_Web_OK", QStringLiteral("OK"), QStringLiteral("Wyświetl stronę"));
    MN_Web_Odswiez = przyciskPaska(ListaPrzeg, "MN_Web_Odswiez", QStringLiteral("Odśwież"),
                                   QStringLiteral("Odśwież wyświetlaną stronę"));
    MN_Web_Stop = przyciskPaska(ListaPrzeg, "MN_Web_Stop", QStringLiteral("Stop"),
                                QStringLiteral("Zatrzymaj ściąganie!"));
    MN_Web_Roz = new QComboBox(ListaPrzeg);
    MN_Web_Roz->setObjectName(QStringLiteral("MN_Web_Roz"));
    MN_Web_Roz->setToolTip(QStringLiteral("Rozdzielczość ekranu"));
    MN_Web_Roz->addItems(pozycjeRozdzielczosci());
    ListaPrzeg->addWidget(MN_Web_Roz);
    m_uklad->addWidget(ListaPrzeg);
    StatusWeb = new platform::TStatusBar({300, 50}, strona);
    StatusWeb->setObjectName(QStringLiteral("StatusWeb"));
    StatusWeb->setSizeGripEnabled(false);
    m_uklad->addStretch(1);
    m_uklad->addWidget(StatusWeb);

    for (QToolButton *b : {MN_Web_Wstecz, MN_Web_Dalej, MN_Web_OK, MN_Web_Odswiez, MN_Web_Stop})
        connect(b, &QToolButton::clicked, this, [this, b] { emit polecenie(b); });
    // A choice of the user, not the reset to the first item.
    connect(MN_Web_Roz, &QComboBox::activated, this, [this] { emit polecenie(MN_Web_Roz); });

    PopupWeb = new QMenu(strona);
    PopupWeb->setObjectName(QStringLiteral("PopupWeb"));
    for (const PozycjaMenuWeb &p : kMenuWeb) {
        if (!p.nazwa) {
            PopupWeb->addSeparator();
            continue;
        }
        QAction *a = PopupWeb->addAction(QString::fromUtf8(p.podpis));
        a->setObjectName(QLatin1String(p.nazwa));
        a->setData(int(p.akcja));
        connect(a, &QAction::triggered, this, [this, akcja = p.akcja] {
            if (m_web)
                m_straznik->gdyOdpowie([this, akcja] { m_web->page()->triggerAction(akcja); });
        });
    }
}

QWebEngineView *StronaPodgladu::Web()
{
    if (m_web)
        return m_web;
    przygotujWebEngine();
    auto *widok = new WidokZMenu(m_strona);
    m_web = widok;
    m_web->setObjectName(QStringLiteral("Web"));
    connect(widok, &WidokZMenu::menuKontekstowe, this, &StronaPodgladu::menuStrony);
    // The browser takes the stretch's place between the toolbar and the status bar.
    delete m_uklad->takeAt(1);
    m_uklad->insertWidget(1, m_web, 1);
    // WebDocumentComplete, WebDownloadComplete, WebTitleChange and WebStatusTextChange.
    connect(m_web, &QWebEngineView::loadFinished, this, [this] { Adres->setText(tekstAdresu(m_web->url())); });
    connect(m_web, &QWebEngineView::titleChanged, this, [this](const QString &title) {
        StatusWeb->setPanelText(0, title);
        Adres->setText(tekstAdresu(m_web->url()));
    });
    m_straznik = new StraznikStrony(
        m_web, [](QWebEngineView *widok) { return new QWebEnginePage(widok); }, this);
    connect(m_straznik, &StraznikStrony::stronaOdnowiona, this, &StronaPodgladu::podlacz);
    podlacz(m_web->page());
    return m_web;
}

void StronaPodgladu::podlacz(QWebEnginePage *strona)
{
    connect(strona, &QWebEnginePage::linkHovered, this,
            [this](const QString &url) { StatusWeb->setPanelText(1, url); });
}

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
        if (akcja == QWebEnginePage::CopyLinkToClipboard)
            a->setVisible(prosba && !prosba->linkUrl().isEmpty());
    }
    PopupWeb->popup(globalna);
}

QString StronaPodgladu::szerokosc() const { return szerokoscRozdzielczosci(MN_Web_Roz->currentText()); }

void StronaPodgladu::bezZawijania() { MN_Web_Roz->setCurrentIndex(0); }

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
    if (!maSchemat(adres) && folder.isEmpty())
        url = QUrl::fromUserInput(adres);
    if (url.isValid() && !url.isEmpty()) {
        Web();
        m_straznik->gdyOdpowie([this, url] { m_web->load(url); });
    }
}

void StronaPodgladu::pokaz(const QString &adres, const QString &folder)
{
    const bool odswiez = m_web && odswiezycPodglad(Adres->text(), adres, folder);
    const QUrl url = urlAdresu(adres, folder);
    Web();
    m_straznik->gdyOdpowie([this, odswiez, url] {
        if (odswiez && !m_web->url().isEmpty())
            m_web->reload();
        else
            m_web->load(url);  // also into a fresh page
    });
    Adres->setText(adres);
}

}  // namespace tools
