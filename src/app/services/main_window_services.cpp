// Services of the main window for dialogs: the focus back to the editor, link paths,
// replacing inside a text and the file-name part of a path.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"

#include "authoring/hint_list/hint_list_controller.h"
#include "authoring/hint_list/hint_list_widget.h"
#include "authoring/palette/palette_controller.h"
#include "authoring/references/tfunkcjephp.h"
#include "authoring/style_editor/tstyle.h"
#include "authoring/window_commands/window_registry.h"
#include "platform/editor/synedit.h"
#include "platform/services/errors.h"
#include "shell/documents/tedytor.h"
#include "shell/language/message_slots.h"
#include "shell/language/operation_codes.h"
#include "shell/services/editor_focus.h"
#include "shell/services/file_name_part.h"
#include "shell/services/link_path.h"
#include "shell/services/replace_all.h"
#include "tools/ftp/ftp_controller.h"
#include "tools/plugins/script_window.h"

#include <QApplication>
#include <QTreeWidget>

// Gathers what is open or focused around the window and leaves the decision to
// shell::UstawFocus(). The flags are taken anew on each call, because the focus and the open tools
// change between calls.
void TMGlowny::UstawFocus()
{
    platform::OperationCode code(KodOperacji, shell::KodUstawFocus);
    // The controller's pointer is tested before listaPodpowiedzi() is used, so the focus can be
    // asked for before the hint list has been built.
    const authoring::TPoleHint *PoleHint = m_k->listaPodpowiedzi ? listaPodpowiedzi().PoleHint : nullptr;
    const QWidget *fokus = QApplication::focusWidget();
    // The cast looks at the window that holds the focused widget, so it gives null when the focus
    // is anywhere else or nowhere at all.
    const auto *skrypt = fokus ? qobject_cast<const tools::TInterpreter *>(fokus->window()) : nullptr;
    const auto *lista = fokus ? qobject_cast<const authoring::TFunkcjePHP *>(fokus->window()) : nullptr;
    // The window's type alone is not enough: with the focus on another field of the script window,
    // skrypt is set but scriptEditorFocused is still false. The FTP and palette pointers are
    // tested first, since either part may not be built yet, and a hint list that exists but is
    // hidden counts as not visible.
    shell::UstawFocus(AktualnyEdytor(), {.scriptEditorFocused = skrypt && fokus == skrypt->SynEdit1,
                                         .referenceTreeFocused = lista && fokus == lista->Tree,
                                         .inspectorFocused = FokusInspektora,
                                         .ftpBrowserOpen = m_k->ftp && m_k->ftp->przegladarka(),
                                         .styleEditorOpen = authoring::edytorStyluOtwarty(),
                                         .paletteOpen = m_k->paleta && m_k->paleta->narzedzieOtwarte(),
                                         .helpOpen = !authoring::instancjaOkna(QStringLiteral("TOPomoc")).isNull(),
                                         .hintListVisible = PoleHint && !PoleHint->isHidden()});
}

QString TMGlowny::Sciezka(const QString &path)
{
    platform::OperationCode code(KodOperacji, shell::KodSciezka);
    const TEdytor *dokument = AktualnyDokument();
    // The first value tells whether there is a document at all. Without one the name is empty, and
    // the flag keeps that case apart from a document that has no name yet.
    return shell::Sciezka(this, path,
                          {dokument != nullptr, dokument ? dokument->NazwaPliku : QString(),
                           Komunikat(shell::SlotBezNazwy), Komunikat(shell::SlotPozaKatalogiem),
                           Komunikat(shell::SlotNiezapisany)});
}

// Changes text in place and returns nothing, so a caller that still needs the old content has to
// copy it first.
void TMGlowny::Zastap(QByteArray &text, const QByteArray &find, bool ignoreCase, const QByteArray &replacement)
{
    platform::OperationCode code(KodOperacji, shell::KodZastap);
    shell::Zastap(text, find, ignoreCase, replacement);
}

QString TMGlowny::NazwaZaUkosnikiem(const QString &path) { return shell::NazwaZaUkosnikiem(path); }
