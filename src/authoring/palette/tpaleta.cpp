/*
 * Shows the loaded palettes in a list, the grid of the chosen one and a preview, and hands picks
 * to poWyborze. The grid's hover signal sets WybranyKolor and WybranyKolorTekst; a button release,
 * or a colour from the colour dialog, then sends them on through wybierz. Both paths share these
 * two fields, and an empty text means there is nothing to pick. The palettes are loaded anew at
 * each show event, which also resets the pick.
 */
#include "authoring/palette/tpaleta.h"

#include "authoring/palette/colour_value.h"
#include "authoring/palette/palette_grid.h"
#include "platform/services/dialogs.h"
#include "shell/forms/form_builder.h"
#include "shell/language/language_loader.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace authoring {

TPaleta::TPaleta(bool trybNarzedzia, QWidget *parent)
        : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint),
          TrybNarzedzia(trybNarzedzia)
{
    shell::nazwany(this, "Paleta");
    setWindowTitle(QStringLiteral("Paleta kolorów"));
    const shell::Formularz f(this);
    Siatka = f.nowy<SiatkaPalety>("Siatka");
    Panel1 = f.nowy<QFrame>("Panel1");
    Panel1->setFrameShape(QFrame::StyledPanel);
    const shell::Formularz p = f.w(Panel1);
    ComboBox1 = p.lista("ComboBox1");
    ComboBox1->setGeometry(4, 4, Szerokosc - 8, 24);
    ComboBox1->installEventFilter(this);
    Image2 = p.nowy<QLabel>("Image2");
    Image2->setGeometry(4, 32, Szerokosc - 8, WysokoscPanelu - 36);
    Image2->installEventFilter(this);
    Image2->setToolTip(QStringLiteral("Dwukrotne kliknięcie otwiera okno kolorów"));
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { zbudujSiatke(); });
    connect(Siatka, &SiatkaPalety::nadKomorka, this, &TPaleta::nadKomorka);
    connect(Siatka, &SiatkaPalety::zwolnionoKomorke, this, &TPaleta::zwolniona);
    // The height for a grid with one row, 62 + 4 + 55 = 121, until zbudujSiatke sets the real one.
    setFixedSize(Szerokosc, WysokoscPanelu + 4 + 55);
}

void TPaleta::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    wczytaj();
    ZaladujJezyk(this);
}

void TPaleta::wczytaj()
{
    Palety = wczytajPalety();
    OstatniaPaleta = int(Palety.size()) - 1;
    // Clearing and filling the list changes its current index, and each change would rebuild the
    // grid. With the signals blocked it is built once, by the call below.
    const QSignalBlocker cisza(ComboBox1);
    ComboBox1->clear();
    for (const PaletaKolorow &p : Palety)
        ComboBox1->addItem(p.nazwa);
    ComboBox1->setCurrentIndex(0);
    zbudujSiatke();
    WybranyKolorTekst.clear();
    WybranyKolor = 0;
}

void TPaleta::zbudujSiatke()
{
    const int n = ComboBox1->currentIndex();
    // An index of -1, as in an empty list, shows an empty grid.
    Siatka->ustawKolory(n >= 0 && n < int(Palety.size()) ? Palety[size_t(n)].kolory : std::vector<int>());
    // The height follows the last used row: 256 colours put its top at 229 and give 62 + 229 + 55
    // = 346, of which the grid gets 284 and the panel the lower 62.
    const int wysokosc = WysokoscPanelu + Siatka->gornaKrawedzOstatniegoWiersza() + 55;
    setFixedSize(Szerokosc, wysokosc);
    Siatka->setGeometry(0, 0, Szerokosc, wysokosc - WysokoscPanelu);
    Panel1->setGeometry(0, wysokosc - WysokoscPanelu, Szerokosc, WysokoscPanelu);
}

void TPaleta::podglad(int kolor, const QString &tekst)
{
    QPixmap obraz(Image2->size());
    obraz.fill(kolorWartosci(kolor));
    QPainter p(&obraz);
    QFont gruba = font();
    gruba.setBold(true);
    p.setFont(gruba);
    p.setPen(napisBialy(kolor) ? Qt::white : Qt::black);
    p.drawText(QRect(8, 2, obraz.width() - 8, obraz.height() - 2), Qt::AlignLeft | Qt::AlignTop, tekst);
    // The painter has to finish before the label takes the pixmap, which should not be copied
    // while it is being painted on.
    p.end();
    Image2->setPixmap(obraz);
}

void TPaleta::nadKomorka(int komorka)
{
    WybranyKolorTekst.clear();
    WybranyKolor = 0;
    // Off the cells the pick is already empty, but the preview keeps showing the last colour.
    if (komorka < 0)
        return;
    WybranyKolor = Siatka->kolor(komorka);
    WybranyKolorTekst = PobierzKolor(WybranyKolor);
    podglad(WybranyKolor, WybranyKolorTekst);
}

// The argument is the pressed cell and goes unused: the pick is the cell under the pointer at
// release, so dragging to another cell picks that one and releasing off the cells picks nothing.
void TPaleta::zwolniona(int) { wybierz(); }

void TPaleta::wybierz()
{
    if (WybranyKolorTekst.isEmpty())
        return;
    if (poWyborze)
        poWyborze(WybranyKolor, WybranyKolorTekst);
    // The callback comes before accept(), so the host's fields are filled by the time exec()
    // returns to the modal caller.
    if (!TrybNarzedzia)
        accept();
}

void TPaleta::oknoKolorow()
{
    const QColor kolor = platform::dialogs().color(this, windowTitle(), kolorWartosci(WybranyKolor));
    // An invalid colour picks nothing and leaves the fields and the preview as they were.
    if (!kolor.isValid())
        return;
    WybranyKolor = wartoscKoloru(kolor);
    WybranyKolorTekst = PobierzKolor(WybranyKolor);
    podglad(WybranyKolor, WybranyKolorTekst);
    wybierz();
}

bool TPaleta::eventFilter(QObject *watched, QEvent *event)
{
    // QLabel has no double-click signal, so the preview is watched through this filter.
    if (watched == Image2 && event->type() == QEvent::MouseButtonDblClick) {
        oknoKolorow();
        return true;
    }
    if (watched == ComboBox1 && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace authoring
