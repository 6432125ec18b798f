/*
 * Applies a file type to a document in a fixed order: the number is checked and stored, XHTML mode
 * is settled, and the status name, menu mark, highlighter and completion list then follow from
 * both. A null target in the context is skipped, so a caller may supply only what it has.
 * Completion lists come from a cache keyed by path.
 */
#include "shell/file_types/apply_file_type.h"

#include "platform/editor/synautocomplete.h"
#include "platform/editor/synedit.h"
#include "platform/system/program_folder.h"
#include "platform/widgets/status_bar.h"
#include "shell/documents/tedytor.h"
#include "shell/file_types/file_type_menu.h"
#include "shell/file_types/file_type_table.h"
#include "shell/highlighting/editor_highlighter.h"
#include "shell/highlighting/highlighters.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>

namespace shell {

namespace {

constexpr int PanelTypu = 2;

// Runs an optional step and drops a std::exception from it. The remainder of that step is lost,
// but the caller goes on.
template <typename F>
void cichyKrokTypu(F &&krok)
{
    try {
        krok();
    } catch (const std::exception &) {
        // highlighting and word lists are aids: the document opens with or without them
    }
}

}  // namespace

const QList<QByteArray> &ListyUzupelnien::lista(const QString &sciezka)
{
    auto it = m_listy.find(sciezka);
    if (it == m_listy.end()) {
        // A file that cannot be opened is stored as an empty list too, so it is not tried again.
        // The returned reference points into the hash; use it before another path is inserted.
        QList<QByteArray> linie;
        QFile plik(platform::readPath(sciezka));
        if (plik.open(QIODevice::ReadOnly))
            linie = TSynEditLines::split(plik.readAll());
        it = m_listy.insert(sciezka, linie);
    }
    return *it;
}

void ZmienTypPliku(TEdytor &dokument, int typ, const KontekstTypu &k)
{
    if (!PoprawnyTypPliku(typ))
        typ = 0;
    dokument.TypPliku = typ;

    QAction *przelacznik = k.przelacznikXHTML;
    // The mode is only switched on here, not off. After XML (11) a change to HTML (1) keeps the
    // flag, and the status reads "HTML (XHTML)".
    if (WymuszaXHTML(typ)) {
        if (k.trybXHTML)
            *k.trybXHTML = true;
        if (k.sufiksXHTML)
            *k.sufiksXHTML = QStringLiteral(" /");
        if (przelacznik) {
            przelacznik->setCheckable(true);
            przelacznik->setChecked(true);
        }
    }
    const bool xhtml = k.trybXHTML && *k.trybXHTML;
    const QString nazwa = NazwaTypuPliku(typ, xhtml);
    if (k.status)
        k.status->setPanelText(PanelTypu, nazwa);

    // -1 matches no type, so this clears the old mark before the guarded step.
    ZaznaczTypWMenu(k.menuTypow, -1);
    // These share one guard: if setting the highlighter throws, the completion list keeps its
    // previous content.
    cichyKrokTypu([&] {
        ZaznaczTypWMenu(k.menuTypow, typ);
        if (dokument.Edytor && k.kolory) {
            const highlighting::Kolorowanie rodzaj = k.ustawienia.Konf_Kolorowac ? highlighting::KolorowanieTypu(
                                                         typ, k.ustawienia.Konf_KolorujI)
                                                                                 : highlighting::Kolorowanie::Brak;
            highlighting::UstawKolorowanie(*dokument.Edytor, rodzaj, typ == 2, k.ustawienia.Konf_ZaznBledy, *k.kolory);
        }
        if (k.autouzupelnianie && k.listy)
            k.autouzupelnianie->setCompletionList(
                k.listy->lista(QString::fromLatin1(TypyPlikow()[typ].autouzupelnianie)));
    });

    if (przelacznik)
        przelacznik->setEnabled(PrzelacznikXHTMLDostepny(typ));

    if (const int tablica = TablicaPodpowiedzi(typ); tablica >= 0 && k.zaladujPodpowiedzi)
        cichyKrokTypu([&] { k.zaladujPodpowiedzi(tablica); });

    // Without the XHTML suffix: type 11 reads "XML" here but "XML (XHTML)" in the status bar when
    // the mode flag is supplied.
    if (k.poleRodzaju)
        k.poleRodzaju->setText(NazwaTypuPliku(typ, false));
}

}  // namespace shell
