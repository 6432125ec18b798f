/*
 * Creates the windows of the command Tags and runs them according to their lifetime. All four show
 * functions get new windows from utworz, which calls the registered factory and applies the
 * reduced forms; the three modal ones then go through wykonaj. Windows that outlive a command are
 * shared through instancjaOkna under row.klasa, so rows with the same class use the same window.
 */
#include "authoring/window_commands/window_show.h"

#include "authoring/window_commands/command_table.h"
#include "authoring/window_commands/window_commands.h"
#include "authoring/window_commands/window_registry.h"
#include "shell/services/dialog_filter.h"

#include <QDialog>
#include <exception>
#include <memory>

namespace authoring {

namespace {

const char *const kOgraniczenieOdnosnika[] = {"CheckBox1", "Edit3",     "Edit4",        "Edit5",       "Edit6",
                                              "Edit7",     "ComboBox3", "SpeedButton3", "SpeedButton5"};
const char *const kOgraniczenieRysunku[] = {"ComboBox2",    "Edit8",        "Edit9",       "Edit10",
                                            "SpeedButton3", "SpeedButton5", "SpeedButton6"};
constexpr const char *kFiltrWBM = "Pliki WBM|*.wbmp;|Wszystkie pliki|*.*;|";

// Returns nullptr in two cases that blad tells apart: no factory, which passes silently and leaves
// it false, or a factory that gave nothing or threw, which is reported and sets it.
QWidget *utworz(KontekstOkien &k, const PolecenieOkna &row, bool *blad)
{
    *blad = false;
    // oknoTagu picks the factory, while tag goes into the call: one window can serve several
    // commands and still know which one opened it.
    const FabrykaOkna fabryka = fabrykaOkna(row.oknoTagu);
    if (!fabryka)
        return nullptr;
    QWidget *okno = nullptr;
    try {
        okno = fabryka({row.tag, k.wlasciciel(), row.dokument ? k.dokument() : nullptr});
    } catch (const std::exception &) {
        okno = nullptr;
    }
    if (!okno) {
        *blad = true;
        bladOtwarciaOkna(k);
        return nullptr;
    }
    if (row.tag != row.oknoTagu)
        ograniczOkno(*okno, row.tag);
    return okno;
}

// Shows a window modally; false when that failed (reported). odrzucone: set when it was
// closed without its OK.
bool wykonaj(KontekstOkien &k, QWidget &okno, bool *odrzucone = nullptr)
{
    // Only a QDialog has exec(), so any other widget registered for a modal row is reported as a
    // failure to open.
    auto *dialog = qobject_cast<QDialog *>(&okno);
    if (!dialog) {
        bladOtwarciaOkna(k);
        return false;
    }
    try {
        const int wynik = dialog->exec();
        if (odrzucone)
            *odrzucone = wynik == QDialog::Rejected;
    } catch (const std::exception &) {
        bladOtwarciaOkna(k);
        return false;
    }
    return true;
}

}  // namespace

WynikOkna pokazModalne(KontekstOkien &k, const PolecenieOkna &row)
{
    bool blad = false;
    // The unique_ptr frees the window on every way out, also when the modal run fails.
    std::unique_ptr<QWidget> okno(utworz(k, row, &blad));
    if (!okno)
        return blad ? WynikOkna::Blad : WynikOkna::Brak;
    bool odrzucone = false;
    if (!wykonaj(k, *okno, &odrzucone))
        return WynikOkna::Blad;
    return odrzucone ? WynikOkna::Odrzucone : WynikOkna::Pokazane;
}

WynikOkna pokazStale(KontekstOkien &k, const PolecenieOkna &row)
{
    QPointer<QWidget> &stale = instancjaOkna(QString::fromLatin1(row.klasa));
    if (!stale) {
        bool blad = false;
        stale = utworz(k, row, &blad);
        if (!stale)
            return blad ? WynikOkna::Blad : WynikOkna::Brak;
    }
    // Closing without OK also counts as Pokazane here, since wykonaj is not asked for the
    // difference. The window is kept for the next call.
    return wykonaj(k, *stale) ? WynikOkna::Pokazane : WynikOkna::Blad;
}

WynikOkna pokazNiemodalne(KontekstOkien &k, const PolecenieOkna &row, QWidget **okno, bool *nowe)
{
    QPointer<QWidget> &otwarte = instancjaOkna(QString::fromLatin1(row.klasa));
    *nowe = false;
    if (!otwarte) {
        bool blad = false;
        QWidget *utworzone = utworz(k, row, &blad);
        if (!utworzone)
            return blad ? WynikOkna::Blad : WynikOkna::Brak;
        // Closing frees the window, which empties the QPointer, so the next command makes a new
        // one. Showing it is left to the caller.
        utworzone->setAttribute(Qt::WA_DeleteOnClose);
        otwarte = utworzone;
        *nowe = true;
    }
    *okno = otwarte;
    return WynikOkna::Pokazane;
}

WynikOkna pokazPrzegladarke(KontekstOkien &k, const PolecenieOkna &row)
{
    QPointer<QWidget> &otwarta = instancjaOkna(QString::fromLatin1(row.klasa));
    std::unique_ptr<QWidget> okno(otwarta.data());
    // Taken out of the registry first, so that the unique_ptr is the sole owner during the run.
    otwarta = nullptr;
    if (!okno) {
        bool blad = false;
        okno.reset(utworz(k, row, &blad));
        if (!okno)
            return blad ? WynikOkna::Blad : WynikOkna::Brak;
    }
    // A window left open may still carry this flag from its modeless life; closing it would then
    // free it, and the unique_ptr would free it again.
    okno->setAttribute(Qt::WA_DeleteOnClose, false);  // freed here, after the modal run
    // Qt applies a change of modality only when a window is shown anew, so one already visible has
    // to be hidden before exec().
    okno->hide();
    return wykonaj(k, *okno) ? WynikOkna::Pokazane : WynikOkna::Blad;
}

void ograniczOkno(QWidget &okno, int tag)
{
    // Generic because the two name lists differ in length. A name the window does not have is
    // skipped.
    const auto wylacz = [&okno](const auto &nazwy) {
        for (const char *nazwa : nazwy)
            if (QWidget *w = okno.findChild<QWidget *>(QLatin1String(nazwa)))
                w->setEnabled(false);
    };
    if (tag == 30151) {
        wylacz(kOgraniczenieOdnosnika);
    } else if (tag == 30221) {
        wylacz(kOgraniczenieRysunku);
        // The picture dialog keeps its open dialog's filter, in Qt's form, on "OknoRys".
        if (QObject *oknoRys = okno.findChild<QObject *>(QStringLiteral("OknoRys")))
            oknoRys->setProperty("filter", shell::filtrQt(QString::fromLatin1(kFiltrWBM)));
    }
}

}  // namespace authoring
