/*
 * Runs the shared part of a long rewrite of an editor's text: the text is fetched together with
 * its change count, a pass works on that copy, and the result goes back only if the count is still
 * the same. The progress processes events during the pass, so the user can cancel, edit or close
 * the document meanwhile, and the running flag, the guarded editor pointer and the count catch
 * these cases. Check box states are kept in a registry subkey for each window.
 */
#include "tools/formatter/pass_window.h"

#include "authoring/insertion/insertion_target.h"
#include "platform/editor/editor_guards.h"
#include "platform/editor/text_capacity.h"
#include "platform/services/dialogs.h"
#include "shell/documents/tedytor.h"
#include "shell/language/own_messages.h"
#include "shell/settings/settings_key.h"

#include <QApplication>
#include <QCheckBox>

namespace tools {

OknoPrzebiegu::OknoPrzebiegu(const KontekstPrzebiegu &kontekst, const QString &nazwa, const QString &podpis,
                             QWidget *parent)
        : authoring::OknoWstawiania(kontekst.wstawianie, nazwa, podpis,
                                    {QStringLiteral("BitBtn2"), QStringLiteral("BitBtn1")}, parent),
          m_przebieg(kontekst), m_edytor(kontekst.wstawianie.dokument ? kontekst.wstawianie.dokument->Edytor : nullptr)
{
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
}

// During a pass this only clears the flag and the window stays open; the next progress call then
// returns false. A second cancel closes the window.
void OknoPrzebiegu::reject()
{
    if (m_trwa) {
        m_trwa = false;
        return;
    }
    authoring::OknoWstawiania::reject();
}

TSynEdit *OknoPrzebiegu::edytor() const
{
    // The guarded pointer becomes null when the editor is destroyed, so it is tested before the
    // stored document is used.
    if (!m_edytor)
        return nullptr;
    return authoring::edytorDoWstawiania(m_przebieg.wstawianie.dokument);
}

std::optional<QByteArray> OknoPrzebiegu::tekstDoPrzebiegu()
{
    TSynEdit *e = edytor();
    if (!e)
        return std::nullopt;
    QByteArray tekst = e->text();
    if (tekst.isEmpty())
        return std::nullopt;
    // zastap() compares with this count, so this method must run before each pass.
    m_zmiany = e->changeCount();
    return tekst;
}

PostepPrzebiegu OknoPrzebiegu::postep(std::function<void(qsizetype, qsizetype)> pokaz)
{
    m_odPostepu.start();
    // The flag is read after the events are processed, so a cancel handled there stops the pass in
    // the same call.
    return [this, pokaz = std::move(pokaz)](qsizetype pozycja, qsizetype dlugosc) {
        if (m_odPostepu.elapsed() >= 50) {
            m_odPostepu.restart();
            pokaz(pozycja, dlugosc);
            QApplication::processEvents();
        }
        return m_trwa && m_edytor;
    };
}

void OknoPrzebiegu::wynikZaDlugi() { platform::showError(this, kontekst().tekst(shell::SlotWynikZaDlugi)); }

bool OknoPrzebiegu::zastap(const QByteArray &nowy)
{
    TSynEdit *e = edytor();
    // The result was made from the text as it was; writing it over later edits would lose them.
    if (!e || e->changeCount() != m_zmiany)
        return false;
    if (nowy.size() > platform::kEditorCapacity) {
        wynikZaDlugi();
        return false;
    }
    {
        // The scope ends both guards before the document is marked as modified.
        platform::WstrzymaneRysowanie rysowanie(*e);
        platform::BlokCofania cofanie(*e);
        e->setText(nowy);
    }
    e->setModified(true);
    return true;
}

namespace {

// The parts are joined without a separator, so the settings key has to bring its own at the end.
QString kluczOkna(const char *podklucz) { return shell::settingsKey() + QLatin1String(podklucz) + QLatin1Char('\\'); }

}  // namespace

void OknoPrzebiegu::czytajPola(const char *podklucz, const PolaRejestru &pola,
                               const std::function<void(platform::Registry &)> &wiecej) const
{
    try {
        platform::Registry rejestr(m_przebieg.klucz);
        if (!rejestr.openKeyReadOnly(kluczOkna(podklucz)))
            return;
        qint32 liczba = 0;
        // A value that cannot be read leaves its box as it was; any number other than 0 checks it.
        for (const auto &[nazwa, pole] : pola)
            if (rejestr.tryReadInteger(QLatin1String(nazwa), liczba) == platform::RegRead::Ok)
                pole->setChecked(liczba != 0);
        if (wiecej)
            wiecej(rejestr);
    } catch (const std::exception &) {
        // unreadable settings: the window keeps its defaults
    }
}

void OknoPrzebiegu::zapiszPola(const char *podklucz, const PolaRejestru &pola,
                               const std::function<void(platform::Registry &)> &wiecej) const
{
    try {
        platform::Registry rejestr(m_przebieg.klucz);
        if (!rejestr.openKey(kluczOkna(podklucz), true))
            return;
        for (const auto &[nazwa, pole] : pola)
            rejestr.writeBool(QLatin1String(nazwa), pole->isChecked());
        if (wiecej)
            wiecej(rejestr);
    } catch (const std::exception &) {
        // the registry tells a failed write itself, and never writes over a file it cannot read
    }
}

}  // namespace tools
