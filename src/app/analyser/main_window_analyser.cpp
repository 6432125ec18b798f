// The main window's analyser commands: each hands over to the document analyser, which keeps
// the run, the tree and the statistics of the tab "ZakladkaAnal".
#include "app/main_window/tmglowny.h"

#include "platform/services/errors.h"
#include "platform/widgets/status_bar.h"
#include "shell/code_pages/code_pages_controller.h"
#include "shell/documents/tedytor.h"
#include "shell/main_window/named_action.h"
#include "tools/analyser/analyser_host.h"
#include "tools/analyser/analysis_tab.h"
#include "tools/analyser/document_analyser.h"

#include <QCheckBox>
#include <QMenu>
#include <QToolButton>
#include <QTreeWidget>

namespace {

class HostAnalizy : public tools::AnalyserHost {
public:
    explicit HostAnalizy(TMGlowny &okno) : m(okno) {}
    TEdytor *aktualnyDokument() const override { return m.AktualnyDokument(); }
    bool dokumentOtwarty(const TEdytor *dokument) const override
    {
        for (int i = 0; i < m.IloscDokumentow(); ++i)
            if (m.Dokumenty(i) == dokument)
                return true;
        return false;
    }
    bool autoAnaliza() const override { return m.Konf_AutoAnaliza; }
    bool autoAnalizaGl() const override { return m.Konf_AutoAnalizaGl; }
    bool blokadaAnalizy() const override { return m.BlokadaAnalizy; }
    bool &analizaTrwa() override { return m.AnalizaTrwa; }
    shell::codepages::ZbiorZnakow znakiSlowa() const override { return m.kodowania().ZnakiSlowa; }
    QString komunikat(int slot) const override { return m.Komunikat(slot); }
    void tekstStatusu(const QString &tekst) override { m.Status->setPanelText(7, tekst); }
    void statusGotowy() override
    {
        if (m.AktualnyDokument())
            m.UstawStatus();
        else
            m.Status->setPanelText(7, QString());
    }
    void listyAnalizy(const QStringList &funkcje, const QStringList &obiekty, const QStringList &zmienne) override
    {
        m.ListaFunkcji = funkcje;
        m.IloscFunkcji = int(funkcje.size());
        m.ListaObiektow = obiekty;
        m.IloscObiektow = int(obiekty.size());
        m.ListaZmiennych = zmienne;
        m.IloscZmiennych = int(zmienne.size());
    }
    void przejdzDoDokumentu(const QString &sciezka) override { m.PrzejdzDoDokumentu(sciezka, false); }
    void ustawFocus() override { m.UstawFocus(); }

private:
    TMGlowny &m;
};

}  // namespace

void TMGlowny::zbudujAnalizator()
{
    OpcAnalizator = shell::nazwanaAkcja(this, QStringLiteral("OpcAnalizator"), QStringLiteral("Analizator dokumentu"),
                                        QKeySequence(Qt::CTRL | Qt::Key_Q));
    addAction(OpcAnalizator);
    MNarzedzia->addAction(OpcAnalizator);
    connect(OpcAnalizator, &QAction::triggered, this, &TMGlowny::AnalizaDokumentu);
    tools::zbudujZakladkeAnalizy(ZakladkaAnal, OpcAnalizator);
    m_hostAnalizy = std::make_unique<HostAnalizy>(*this);
    const tools::WidzetyAnalizy w = tools::znajdzWidzetyAnalizy(this);
    Analizator = new tools::DocumentAnalyser(*m_hostAnalizy, w, this);
    connect(w.AnalizaOn, &QToolButton::clicked, this, &TMGlowny::AnalizaONClick);
    connect(w.AnalizaBlokada, &QCheckBox::clicked, this, &TMGlowny::AnalizaBlokadaClick);
    connect(w.Tree22, &QTreeWidget::itemDoubleClicked, this, &TMGlowny::Tree2DblClick);
}

void TMGlowny::AnalizaDokumentu() { Analizator->AnalizaDokumentu(); }

void TMGlowny::AnalizaONClick()
{
    platform::OperationCode code(KodOperacji, 18823);
    Analizator->AnalizaONClick();
}

void TMGlowny::AnalizaBlokadaClick() { Analizator->AnalizaBlokadaClick(); }

void TMGlowny::Tree2DblClick()
{
    platform::OperationCode code(KodOperacji, 10134);
    Analizator->Tree2DblClick();
}
