/*
 * Builds the script menu, runs Pascal scripts one at a time and answers what the interpreter asks
 * while they run. zbuduj must come before Zaladuj_Plugins_1, which inserts its items above the
 * separator made there. A menu click or a handed-over document ends in uruchom, which blocks until
 * the script is over; meanwhile the interpreter calls back through the ScriptHost overrides.
 * Searches for units and form files start from SciezkaSkryptu, which uruchom sets for each run it
 * accepts.
 */
#include "tools/plugins/plugins_controller.h"

#include "platform/editor/synedit.h"
#include "platform/pascal/interpreter.h"
#include "platform/pascal/text_form.h"
#include "platform/services/errors.h"
#include "platform/system/program_folder.h"
#include "platform/system/termination_signal.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "shell/language/operation_codes.h"
#include "shell/main_window/main_window_core.h"
#include "tools/plugins/native_plugin_host.h"
#include "tools/plugins/plugins_host.h"
#include "tools/plugins/script_stop.h"
#include "tools/plugins/unit_search.h"
#include "tools/plugins/value_requests.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>

namespace tools {

using platform::pascal::Value;

PluginsController::PluginsController(shell::OknoGlowne &okno, std::unique_ptr<PluginsHost> host, QObject *parent)
        : QObject(parent), m_okno(okno), m_host(std::move(host))
{
}

// Defined here because the header only forward-declares the classes held by unique_ptr, and
// deleting them needs their full definitions.
PluginsController::~PluginsController() = default;

void PluginsController::zbuduj(QMenuBar *pasek, QAction *przed)
{
    PlugInsMenu = shell::Formularz(pasek).nowy<QMenu>("PlugInsMenu", QStringLiteral("Plug-ins"));
    if (przed)
        pasek->insertMenu(przed, PlugInsMenu);
    else
        pasek->addMenu(PlugInsMenu);
    m_koniecSkryptow = PlugInsMenu->addSeparator();
    Wykryjwtyczki1 = shell::nazwanaAkcja(m_okno.okno(), "Wykryjwtyczki1", "Wykryj wtyczki");
    PlugInsMenu->addAction(Wykryjwtyczki1);
    connect(Wykryjwtyczki1, &QAction::triggered, this, [this] { Wykryjwtyczki1Click(); });
}

void PluginsController::Zaladuj_Plugins_1()
{
    platform::OperationCode kod(m_okno.kodOperacji(), shell::KodZaladuj_Plugins_1);
    const QStringList pliki = platform::listProgramFolder(QStringLiteral("Plug-ins\\*.pa1"));
    QAction *gora = m_koniecSkryptow;
    for (int i = 0; i < pliki.size(); ++i) {
        // Cuts the four characters of ".pa1" for the caption; the full file name stays in the
        // item's data, where UruchomPlugin reads it.
        const QString nazwa = pliki[i].chopped(4);
        QAction *pozycja = shell::nazwanaAkcja(PlugInsMenu, QString(), nazwa);
        pozycja->setData(pliki[i]);
        pozycja->setProperty("ImageIndex", ObrazekWtyczki);
        // Index 0 gets F1 and index 11 gets F12; a thirteenth script is listed without a shortcut.
        if (i < OstatniSkrot)
            pozycja->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | static_cast<Qt::Key>(Qt::Key_F1 + i)));
        // Each above the one before: the menu lists the scripts in reverse.
        PlugInsMenu->insertAction(gora, pozycja);
        gora = pozycja;
        connect(pozycja, &QAction::triggered, this, [this, pozycja] { UruchomPlugin(pozycja); });
    }
}

void PluginsController::UruchomPlugin(QAction *pozycja)
{
    platform::OperationCode kod(m_okno.kodOperacji(), shell::KodUruchomPlugin);
    if (!pozycja)
        return;
    // The file is looked up and read again at each click, so an edited script runs without
    // rebuilding the menu. One that has gone or cannot be opened is passed over silently.
    const QString plik = platform::findInProgramFolder(QStringLiteral("Plug-ins\\") + pozycja->data().toString());
    QFile f(plik);
    if (plik.isEmpty() || !QFileInfo(plik).isFile() || !f.open(QIODevice::ReadOnly))
        return;
    BuforWatek = platform::pascal::scriptSource(f.readAll());
    uruchom(BuforWatek, plik);
}

bool PluginsController::uruchom(const QByteArray &zrodlo, const QString &sciezka, QWidget *przyciskStop)
{
    // poll() handles events in the middle of a run, so a second request can arrive before the
    // first returns. It is refused before SciezkaSkryptu or m_stop of the running script is
    // touched.
    if (m_trwa)
        return false;
    m_trwa = true;
    shell::ZajeteOkno zajete(m_okno);
    ScriptStop stop(przyciskStop);
    m_stop = &stop;
    // Declared after `stop`, so it runs first on the way out: m_stop is cleared before the object
    // it points to is destroyed, also when an exception leaves the function.
    const auto koniec = qScopeGuard([this] {
        m_stop = nullptr;
        m_trwa = false;
    });
    // Must be set before execute(), since the interpreter's requests for units and form files
    // search from this path.
    SciezkaSkryptu = sciezka;
    platform::pascal::Interpreter interpreter;
    interpreter.setHost(this);
    interpreter.setSource(zrodlo);
    const std::optional<platform::pascal::ScriptError> blad = interpreter.execute();
    if (!blad)
        return true;
    // Ended by a termination signal: the program's end follows, with no box in its way.
    if (blad->kind() != platform::pascal::ScriptError::Kind::Stopped || !platform::TerminationSignal::arrived())
        platform::reportError(blad->text());
    return false;
}

void PluginsController::zatrzymaj()
{
    // m_stop is set only during a run; at other times the request does nothing and is not kept for
    // the next script.
    if (m_stop)
        m_stop->zatrzymaj();
}

bool PluginsController::poll() { return m_stop && m_stop->poll(); }

void PluginsController::uruchomDokument(TEdytor &dokument)
{
    if (!dokument.Edytor)
        return;
    const TSynEdit &e = *dokument.Edytor;
    const QByteArray tekst = e.text();
    // Text held as UTF-8 is handed over as bytes; any other form is first turned into text by the
    // editor that knows its encoding.
    uruchom(e.byteForm() == TSynEdit::ByteForm::Utf8 ? platform::pascal::scriptFromUtf8(tekst)
                                                     : platform::pascal::scriptFromText(e.textOf(tekst)),
            dokument.NazwaPliku);
}

bool PluginsController::PluginGetValue(const QByteArray &nazwa, const std::vector<Value> &argumenty, Value &wynik)
{
    platform::OperationCode kod(m_okno.kodOperacji(), shell::KodPluginGetValue);
    KontekstZapytan kontekst{m_okno, *m_host, DokumentSkryptu};
    return tools::PluginGetValue(kontekst, nazwa, argumenty, wynik);
}

bool PluginsController::PluginGetUnitSource(const QByteArray &modul, QByteArray &zrodlo)
{
    platform::OperationCode kod(m_okno.kodOperacji(), shell::KodPluginGetUnitSource);
    const QString plik = ZnajdzPlikWSciezkach(QString::fromLatin1(modul) + QStringLiteral(".pas"),
                                              sciezkaModulow(SciezkaSkryptu));
    // On failure `zrodlo` keeps what the caller had in it.
    QFile f(plik);
    if (plik.isEmpty() || !f.open(QIODevice::ReadOnly))
        return false;
    zrodlo = platform::pascal::scriptSource(f.readAll());
    return true;
}

bool PluginsController::PluginGetDfmFileName(const QByteArray &modul, QString &plik)
{
    platform::OperationCode kod(m_okno.kodOperacji(), shell::KodPluginGetDfmFileName);
    // Unlike the unit source, `plik` is overwritten even when nothing is found: it is then empty.
    plik = ZnajdzPlikWSciezkach(QString::fromLatin1(modul) + QStringLiteral(".dfm"), sciezkaModulow(SciezkaSkryptu));
    return !plik.isEmpty();
}

bool PluginsController::getValue(const QByteArray &name, const std::vector<Value> &args, Value &result)
{
    return PluginGetValue(name, args, result);
}

bool PluginsController::unitSource(const QByteArray &unit, QByteArray &source)
{
    return PluginGetUnitSource(unit, source);
}

bool PluginsController::dfmFileName(const QByteArray &unit, QString &fileName)
{
    return PluginGetDfmFileName(unit, fileName);
}

}  // namespace tools
