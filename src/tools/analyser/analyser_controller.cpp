/*
 * Connects the analyser's menu command and tab widgets to the analyser object. zbuduj() creates
 * the action, the tab and the analyser, and has to run before the other methods, which call the
 * analyser without checking for null. Those methods are slots that pass each event on, two of them
 * under an operation code.
 */
#include "tools/analyser/analyser_controller.h"

#include "platform/services/errors.h"
#include "shell/forms/form_builder.h"
#include "shell/language/operation_codes.h"
#include "shell/main_window/main_window_core.h"
#include "tools/analyser/analyser_host.h"
#include "tools/analyser/analysis_tab.h"
#include "tools/analyser/document_analyser.h"

#include <QCheckBox>
#include <QMenu>
#include <QToolButton>
#include <QTreeWidget>

namespace tools {

AnalyserController::AnalyserController(shell::OknoGlowne &okno, std::unique_ptr<AnalyserHost> host, QObject *parent)
        : QObject(parent), m_okno(okno), m_host(std::move(host))
{
}

// The analyser goes before the host it works through.
AnalyserController::~AnalyserController() { delete Analizator; }

void AnalyserController::zbuduj(QMenu *mNarzedzia, const WidzetyAnalizy &miejsca)
{
    QWidget *okno = m_okno.okno();
    OpcAnalizator = shell::nazwanaAkcja(okno, QStringLiteral("OpcAnalizator"), QStringLiteral("Analizator dokumentu"),
                                        QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Adding the action to the window as well as the menu ties its shortcut to the window.
    okno->addAction(OpcAnalizator);
    mNarzedzia->addAction(OpcAnalizator);
    connect(OpcAnalizator, &QAction::triggered, this, &AnalyserController::AnalizaDokumentu);
    // The action must already exist here, since the tab's button takes it as its default action.
    m_w = zbudujZakladkeAnalizy(miejsca, OpcAnalizator);
    const WidzetyAnalizy &w = m_w;
    // The controller is the parent, but QObject deletes children only after the members, m_host
    // included, are gone; hence the explicit delete in the destructor.
    Analizator = new DocumentAnalyser(*m_host, *this, w, this);
    connect(w.AnalizaOn, &QToolButton::clicked, this, &AnalyserController::AnalizaONClick);
    // clicked, unlike toggled, isn't emitted when code calls setChecked().
    connect(w.AnalizaBlokada, &QCheckBox::clicked, this, &AnalyserController::AnalizaBlokadaClick);
    connect(w.Tree22, &QTreeWidget::itemDoubleClicked, this, &AnalyserController::Tree2DblClick);
}

void AnalyserController::AnalizaDokumentu() { Analizator->AnalizaDokumentu(); }

void AnalyserController::AnalizaONClick()
{
    // A named local, so it lives until the analyser's call has returned.
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodAnalizaONClick);
    Analizator->AnalizaONClick();
}

void AnalyserController::AnalizaBlokadaClick() { Analizator->AnalizaBlokadaClick(); }

void AnalyserController::Tree2DblClick()
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodTree2DblClick);
    Analizator->Tree2DblClick();
}

}  // namespace tools
