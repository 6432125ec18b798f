#include "tools/preview/live_preview.h"

#include "shell/forms/form_builder.h"
#include "tools/preview/silent_page.h"
#include "tools/preview/unresponsive_page.h"
#include "tools/preview/web_engine_start.h"

#include <QSplitter>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace tools {

PodgladDynamiczny::PodgladDynamiczny(QWidget *panel, QSplitter *splitter, QObject *parent)
        : QObject(parent), m_panel(panel), m_splitter(splitter)
{
    // A change of the window's size goes to the documents; the pane keeps its height.
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] {
        if (m_panel->isVisible() && m_panel->height() != m_wysokosc) {
            m_wysokosc = m_panel->height();
            emit wysokoscZmieniona(m_wysokosc);
        }
    });
}

void PodgladDynamiczny::utworz()
{
    auto *layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(0, 0, 0, 0);
    przygotujWebEngine();
    m_web = shell::Formularz(m_panel).nowy<QWebEngineView>("Web2");
    // The pane only shows; it never takes the focus from the editor.
    m_web->setFocusPolicy(Qt::NoFocus);
    const auto nowaStrona = [this](QWebEngineView *widok) {
        m_strona = new CichaStrona(widok);
        m_strona->settings()->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
        return m_strona;
    };
    m_web->setPage(nowaStrona(m_web));
    m_straznik = new StraznikStrony(m_web, nowaStrona, this);
    layout->addWidget(m_web);
}

void PodgladDynamiczny::pokaz(const QString &kopia)
{
    if (kopia.isEmpty())
        return;
    if (!m_web)
        utworz();
    const bool odswiez = m_tag == 1 && kopia == m_pokazana;
    m_straznik->gdyOdpowie([this, odswiez, kopia] {
        if (odswiez && !m_web->url().isEmpty())
            m_web->reload();
        else
            m_web->load(QUrl::fromLocalFile(kopia));  // also into a fresh page
    });
    m_pokazana = kopia;
    m_tag = 1;
}

void PodgladDynamiczny::ustawWysokosc(int wysokosc)
{
    m_wysokosc = wysokosc;
    zastosujWysokosc();
}

void PodgladDynamiczny::zastosujWysokosc()
{
    if (m_splitter->count() < 2)
        return;
    const int calosc = m_splitter->height();
    // No stored height, or one the window has no room for now: a third of the room.
    const int wysokosc = m_wysokosc > 0 && m_wysokosc < calosc ? m_wysokosc : calosc / 3;
    if (wysokosc > 0)
        m_splitter->setSizes({calosc - wysokosc, wysokosc});
}

}  // namespace tools
