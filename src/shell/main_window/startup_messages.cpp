#include "shell/main_window/startup_messages.h"

#include "platform/services/dialogs.h"

#include <QFont>
#include <utility>

namespace shell {

// Stands in for the dialog service during the start-up: message boxes wait, everything else
// (questions, file dialogs) goes to the service it stands in for.
class WstrzymaneKomunikaty : public platform::DialogService {
public:
    struct Komunikat {
        QString podpis;
        QString tekst;
        platform::MessageKind rodzaj;
    };

    explicit WstrzymaneKomunikaty(std::shared_ptr<platform::DialogService> wewnetrzna)
            : wewnetrzna(std::move(wewnetrzna))
    {
    }

    std::shared_ptr<platform::DialogService> wewnetrzna;
    bool wstrzymane = true;
    QList<Komunikat> czekajace;

    platform::Answer ask(QWidget *parent, const QString &caption, const QString &text, platform::Buttons buttons,
                         platform::MessageKind kind) override
    {
        return wewnetrzna->ask(parent, caption, text, buttons, kind);
    }
    void show(QWidget *parent, const QString &caption, const QString &text, platform::MessageKind kind) override
    {
        if (wstrzymane)
            czekajace.append({caption, text, kind});
        else
            wewnetrzna->show(parent, caption, text, kind);
    }
    QString input(QWidget *parent, const QString &caption, const QString &prompt, const QString &defaultText,
                  bool *ok) override
    {
        return wewnetrzna->input(parent, caption, prompt, defaultText, ok);
    }
    QStringList openFiles(QWidget *parent, platform::FileDialogRequest &request) override
    {
        return wewnetrzna->openFiles(parent, request);
    }
    QString saveFile(QWidget *parent, platform::FileDialogRequest &request) override
    {
        return wewnetrzna->saveFile(parent, request);
    }
    QString folder(QWidget *parent, const QString &caption, const QString &start) override
    {
        return wewnetrzna->folder(parent, caption, start);
    }
    QColor color(QWidget *parent, const QString &caption, const QColor &initial) override
    {
        return wewnetrzna->color(parent, caption, initial);
    }
    bool print(QWidget *parent, QPrinter &printer) override { return wewnetrzna->print(parent, printer); }
    QFont font(QWidget *parent, const QString &caption, const QFont &initial, bool *ok) override
    {
        return wewnetrzna->font(parent, caption, initial, ok);
    }
};

KomunikatyStartu::KomunikatyStartu() = default;

// Messages still kept at this point are dropped unshown; the replaced service is put back.
KomunikatyStartu::~KomunikatyStartu() { zwolnij(); }

void KomunikatyStartu::wstrzymaj()
{
    if (m_usluga)
        return;
    m_usluga = std::make_shared<WstrzymaneKomunikaty>(nullptr);
    m_usluga->wewnetrzna = platform::setDialogs(m_usluga);
}

void KomunikatyStartu::koniecStartu()
{
    // The kept ones still wait for the window; later boxes show at once.
    if (m_usluga)
        m_usluga->wstrzymane = false;
}

void KomunikatyStartu::przepuszczaj(bool tak)
{
    if (!m_usluga)
        return;
    if (tak) {
        // Calls go in pairs and do not nest: a second true would remember the lifted state, and
        // the matching false would then leave boxes unheld.
        m_przedtem = m_usluga->wstrzymane;
        m_usluga->wstrzymane = false;
    } else {
        m_usluga->wstrzymane = m_przedtem;
    }
}

void KomunikatyStartu::pokaz(QWidget *okno, const QString &tekst)
{
    if (m_usluga && m_usluga->wstrzymane) {
        m_usluga->czekajace.append({QStringLiteral("Vornik"), tekst, platform::MessageKind::Information});
        return;
    }
    platform::dialogs().show(okno, QStringLiteral("Vornik"), tekst, platform::MessageKind::Information);
}

void KomunikatyStartu::oknoPokazane(QWidget *okno)
{
    if (!m_usluga)
        return;
    // The local pointer keeps the queue alive after zwolnij() resets the member. Releasing first
    // means the boxes below reach the real service, and a nested call made while one is open finds
    // m_usluga empty and returns.
    const std::shared_ptr<WstrzymaneKomunikaty> usluga = m_usluga;
    zwolnij();
    for (const WstrzymaneKomunikaty::Komunikat &k : std::exchange(usluga->czekajace, {}))
        platform::dialogs().show(okno, k.podpis, k.tekst, k.rodzaj);
}

QStringList KomunikatyStartu::czekajace() const
{
    QStringList teksty;
    if (m_usluga)
        for (const WstrzymaneKomunikaty::Komunikat &k : m_usluga->czekajace)
            teksty << k.tekst;
    return teksty;
}

void KomunikatyStartu::zwolnij()
{
    if (!m_usluga)
        return;
    // A service that someone else has set meanwhile stays in place.
    if (&platform::dialogs() == m_usluga.get())
        platform::setDialogs(m_usluga->wewnetrzna);
    m_usluga.reset();
}

}  // namespace shell
