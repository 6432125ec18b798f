// What the formatter's and compressor's windows share: the running flag ("&Anuluj" stops a
// pass and closes the window otherwise), the throttled progress that keeps the window
// responsive, and the one-step rewrite of the document the window was opened for.
#pragma once

#include "authoring/dialogs/insertion_dialog.h"
#include "platform/registry/registry.h"
#include "tools/formatter/pass_progress.h"

#include <QElapsedTimer>
#include <QPointer>
#include <utility>
#include <vector>

class QCheckBox;
class TSynEdit;

namespace tools {

// What a pass window takes from the main window besides the insertion context.
struct KontekstPrzebiegu {
    authoring::KontekstWstawiania wstawianie;
    bool xhtml = false;  // XHTMLEnabled
    platform::RegRoot klucz = platform::RegRoot::CurrentUser;  // KluczGlowny
};

class OknoPrzebiegu : public authoring::OknoWstawiania {
    Q_OBJECT
public:
    OknoPrzebiegu(const KontekstPrzebiegu &kontekst, const QString &nazwa, const QString &podpis,
                  QWidget *parent = nullptr);

    bool trwa() const { return m_trwa; }
    void reject() override;

protected:
    // The text of the document, or nothing when it cannot be rewritten (closed, read-only,
    // empty). Remembers its change count.
    std::optional<QByteArray> tekstDoPrzebiegu();
    // A progress that reports at most every 50 ms through pokaz and processes pending events;
    // it stops the pass when the flag is cleared or the document is gone.
    PostepPrzebiegu postep(std::function<void(qsizetype, qsizetype)> pokaz);
    void zacznij() { m_trwa = true; }
    void skoncz() { m_trwa = false; }
    // The document's whole text := nowy as one undo step; false when the document was closed,
    // became read-only or changed since tekstDoPrzebiegu, or nowy is longer than the editor
    // holds (told, nothing changed).
    bool zastap(const QByteArray &nowy);
    // Tells that the result would not fit in the editor.
    void wynikZaDlugi();
    // The window's check boxes from and into its registry subkey below the settings key; more
    // reads or writes the other values there. Reading does not create the key.
    using PolaRejestru = std::vector<std::pair<const char *, QCheckBox *>>;
    void czytajPola(const char *podklucz, const PolaRejestru &pola,
                    const std::function<void(platform::Registry &)> &wiecej = {}) const;
    void zapiszPola(const char *podklucz, const PolaRejestru &pola,
                    const std::function<void(platform::Registry &)> &wiecej = {}) const;

    KontekstPrzebiegu m_przebieg;

private:
    TSynEdit *edytor() const;

    QPointer<TSynEdit> m_edytor;
    quint64 m_zmiany = 0;
    bool m_trwa = false;
    QElapsedTimer m_odPostepu;
};

}  // namespace tools
