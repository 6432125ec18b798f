/*
 * Connects the menu items to one print engine and one printer, both kept for the controller's
 * lifetime, so paper, printer and page setup chosen in one command hold for the next. Printing and
 * preview first copy the current document into the engine with przygotuj and then call drukuj,
 * which turns the engine's error into a message. The page setup dialog works on a copy of the
 * engine's values and asks the engine whether the text still has room on the shared printer's
 * paper.
 */
#include "shell/printing/printing_controller.h"

#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "shell/documents/document_list.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "shell/language/message_slots.h"
#include "shell/language/operation_codes.h"
#include "shell/language/own_messages.h"
#include "shell/main_window/main_window_core.h"
#include "shell/printing/pdf_name.h"
#include "shell/printing/synedit_print.h"
#include "shell/printing/tpagesetupdlg.h"
#include "shell/printing/tpodglad.h"
#include "shell/settings/settings_record.h"

#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QPageSetupDialog>

namespace shell {

// The printer keeps a reference to the engine, so m_silnik must be declared, and thus built,
// before m_drukarka; destruction then runs in the reverse order.
PrintingController::PrintingController(OknoGlowne &okno, std::function<highlighting::ZestawKolorow &()> kolory,
                                       QObject *parent)
        : QObject(parent), m_okno(okno), m_kolory(std::move(kolory)),
          m_silnik(std::make_unique<printing::TSynEditPrint>()),
          m_drukarka(std::make_unique<printing::DrukarkaStron>(*m_silnik, QPrinter::HighResolution))
{
}

// Defined here because the header only forward-declares the two types the unique_ptrs delete.
PrintingController::~PrintingController() = default;

void PrintingController::zbudujMenu(QMenu *plik, QAction *przed)
{
    OpcPodgladWydruku = nazwanaAkcja(this, QStringLiteral("OpcPodgladWydruku"), QStringLiteral("Podgląd wydruku"));
    OpcDrukuj = nazwanaAkcja(this, QStringLiteral("OpcDrukuj"), QStringLiteral("Drukuj"),
                             QKeySequence(Qt::CTRL | Qt::Key_P));
    OpcDrukuj->setToolTip(QStringLiteral("Drukuj dokument"));
    USTDrukarki = nazwanaAkcja(this, QStringLiteral("USTDrukarki"), QStringLiteral("Ustawienia drukarki"));
    Ustawieniastrony1 = nazwanaAkcja(this, QStringLiteral("Ustawieniastrony1"), QStringLiteral("Ustawienia strony"));
    plik->insertActions(przed, {OpcPodgladWydruku, OpcDrukuj});
    plik->insertSeparator(przed);
    plik->insertActions(przed, {USTDrukarki, Ustawieniastrony1});
    plik->insertSeparator(przed);
    connect(OpcDrukuj, &QAction::triggered, this, &PrintingController::OpcDrukujExecute);
    connect(OpcPodgladWydruku, &QAction::triggered, this, &PrintingController::OpcPodgladWydrukuExecute);
    connect(USTDrukarki, &QAction::triggered, this, &PrintingController::USTDrukarkiClick);
    connect(Ustawieniastrony1, &QAction::triggered, this, &PrintingController::Ustawieniastrony1Click);
}

// The line-number choice in the engine's page setup is overwritten with KonfMargNumer at each
// call.
void PrintingController::przygotuj(const TEdytor &dokument)
{
    m_silnik->przygotuj(dokument, m_okno.ustawienia().KonfMargNumer, m_kolory());
}

bool PrintingController::drukuj()
{
    const printing::TSynEditPrint::Wynik wynik = m_silnik->drukuj(*m_drukarka);
    if (wynik.ok)
        return true;
    // The text must match the one TSynEditPrint::drukuj sets. Other errors name the output file,
    // or the printer when no file is set.
    if (wynik.blad == QLatin1String("no room"))
        platform::showError(m_okno.okno(), m_okno.komunikat(SlotDrukBrakMiejsca));
    else
        platform::showError(m_okno.okno(),
                            m_okno.komunikat(SlotDrukNieOtwarty)
                                .arg(m_drukarka->outputFileName().isEmpty() ? m_drukarka->printerName()
                                                                            : m_drukarka->outputFileName()));
    return false;
}

void PrintingController::OpcDrukujExecute()
{
    platform::OperationCode code(m_okno.kodOperacji(), KodOpcDrukujExecute);
    TEdytor *dokument = m_okno.aktualnyDokument();
    if (!dokument || !dokument->Edytor)
        return;
    ZajeteOkno zajete(m_okno);  // a hand-over waits for the dialog: the document stays the one begun with
    // The dialog offers the PDF file it is given, or one named after the job in the home
    // folder: the document's own name and folder go in before it shows. The job takes the
    // document's full path once it prints.
    const QString pdf = printing::domyslnyPlikPdf(dokument->NazwaPliku,
                                                  bezNazwy(dokument->NazwaPliku, m_okno.komunikat(SlotBezNazwy)),
                                                  printing::folderDokumentow());
    m_drukarka->setDocName(QFileInfo(pdf).fileName());
    // Only for PDF output: a file name ending in ".pdf" would switch a real printer to writing a
    // PDF.
    if (m_drukarka->outputFormat() == QPrinter::PdfFormat)
        m_drukarka->setOutputFileName(pdf);
    if (!platform::dialogs().print(m_okno.okno(), *m_drukarka))
        return;
    // The document is copied only once the dialog is accepted, so cancelling leaves the engine's
    // text as it was.
    przygotuj(*dokument);
    drukuj();
}

bool PrintingController::ustawieniaStrony()
{
    // An empty answer lets the dialog close; other text is shown as the reason for refusing. The
    // check uses the paper set on the shared printer at that moment.
    printing::TPageSetupDlg dialog(
        [this](const printing::UstawieniaStrony &u) {
            return m_silnik->miejsceNaTekst(u, *m_drukarka) ? QString() : m_okno.komunikat(SlotDrukBrakMiejsca);
        },
        m_okno.okno());
    dialog.ustaw(m_silnik->ustawienia);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The engine's values change only after OK.
    m_silnik->ustawienia = dialog.wynik();
    return true;
}

void PrintingController::OpcPodgladWydrukuExecute()
{
    platform::OperationCode code(m_okno.kodOperacji(), KodOpcPodgladWydrukuExecute);
    TEdytor *dokument = m_okno.aktualnyDokument();
    if (!dokument || !dokument->Edytor)
        return;
    ZajeteOkno zajete(m_okno);
    try {
        przygotuj(*dokument);
        // The printer is shared, so a page range or selection left from an earlier print dialog
        // would otherwise limit the preview.
        m_drukarka->setPrintRange(QPrinter::AllPages);
        m_drukarka->setFromTo(0, 0);
        printing::TPodglad podglad(
            *m_silnik, *m_drukarka,
            {[this] { return ustawieniaStrony(); }, [this] { drukuj(); }, m_okno.komunikat(SlotStronaPodgladu)},
            m_okno.okno());
        podglad.setWindowState(Qt::WindowMaximized);
        podglad.exec();
    } catch (const std::bad_alloc &) {
        platform::showError(m_okno.okno(), m_okno.komunikat(SlotBrakPamieci));
    }
}

void PrintingController::USTDrukarkiClick()
{
    ZajeteOkno zajete(m_okno);
    // The dialog writes straight into the shared printer, so a new paper size also counts in the
    // next room check, preview and print.
    QPageSetupDialog dialog(m_drukarka.get(), m_okno.okno());
    dialog.exec();
}

void PrintingController::Ustawieniastrony1Click()
{
    platform::OperationCode code(m_okno.kodOperacji(), KodUstawieniastrony1Click);
    ZajeteOkno zajete(m_okno);
    // This command doesn't call przygotuj, yet the room check measures the engine's font, so the
    // current editor's size is taken here. Without a document the previous size stays.
    if (const TEdytor *dokument = m_okno.aktualnyDokument(); dokument && dokument->Edytor)
        m_silnik->Font.setPointSizeF(dokument->Edytor->editorFont().pointSizeF());
    m_silnik->Font.setFamily(QStringLiteral("Courier New"));
    try {
        ustawieniaStrony();
    } catch (const std::bad_alloc &) {
        QApplication::beep();
        platform::showError(m_okno.okno(), m_okno.komunikat(SlotBrakPamieci));
    }
}

}  // namespace shell
