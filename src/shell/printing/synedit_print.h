// The print engine SynEditPrint: one on the main window, holding the page setup for the run. It
// prints a document from a hidden editor that shares its text, so the user's editor never
// changes: the document's highlighter, "Courier New" at the editor's size, its tab width and a
// number margin on request; header and footer drawn around every page.
#pragma once

#include "shell/printing/page_setup.h"

#include <Qsci/qsciprinter.h>

#include <QDateTime>
#include <QFont>
#include <QString>
#include <memory>

class TSynEdit;
struct TEdytor;

namespace shell::highlighting {
class ZestawKolorow;
enum class Kolorowanie;
}  // namespace shell::highlighting

namespace shell::printing {

class TSynEditPrint;

// The printer the engine paints on (the shared printer of the dialogs and the preview): its
// pages get the engine's header and footer.
class DrukarkaStron : public QsciPrinter {
public:
    explicit DrukarkaStron(TSynEditPrint &silnik, PrinterMode tryb = ScreenResolution);
    void formatPage(QPainter &painter, bool drawing, QRect &area, int pagenr) override;
    int stronPoliczonych = 0;  // the counting pass's pages
    int granicaStron = 0;  // the counting pass stops past this page
    bool liczenie = false;

private:
    TSynEditPrint &m_silnik;
};

class TSynEditPrint {
public:
    TSynEditPrint();
    ~TSynEditPrint();
    TSynEditPrint(const TSynEditPrint &) = delete;
    TSynEditPrint &operator=(const TSynEditPrint &) = delete;

    UstawieniaStrony ustawienia;  // the page setup, for the whole run
    QString Title;  // the document's full path: "$TITLE$" and the job's name
    QFont Font = QFont(QStringLiteral("Courier New"), 10);

    // Takes the document's text, highlighter, font size, tab width and selection; the page
    // setup's line numbers become numeryLinii. The page setup's options apply at each print.
    void przygotuj(const TEdytor &dokument, bool numeryLinii, highlighting::ZestawKolorow &kolory);

    struct Wynik {
        bool ok = false;
        int stron = 0;  // the document's pages
        QString blad;  // why nothing was printed
    };
    // Prints on the printer (its range, selection and copies honoured); the hidden editor must
    // have been prepared.
    Wynik drukuj(DrukarkaStron &drukarka);
    // True when the page setup leaves room for one line of the engine's font on that paper.
    bool miejsceNaTekst(const UstawieniaStrony &u, const QPrinter &drukarka) const;

    TSynEdit *edytor() const { return m_edytor.get(); }
    void rysujStrone(QPainter &painter, bool rysowanie, QRect &obszar, int strona, int stron);

private:
    // The page setup's highlighting and line numbers on the hidden editor.
    void zastosujUstawienia();
    // The width of the line-number column on the device: the numbers in the margin stand
    // that far left of the text.
    int szerokoscNumerow(const QPaintDevice *urzadzenie) const;
    std::unique_ptr<TSynEdit> m_edytor;
    highlighting::ZestawKolorow *m_kolory = nullptr;
    highlighting::Kolorowanie m_kolorowanie{};  // the document's highlighter
    bool m_wml = false;
    int m_zaznaczenieOd = -1;  // the document's selected lines, from 0; -1: none
    int m_zaznaczenieDo = -1;
    QDateTime m_teraz;
};

}  // namespace shell::printing
