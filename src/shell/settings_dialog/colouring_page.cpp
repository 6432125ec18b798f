// The colouring page of the settings dialog: the editor font, and the colours and styles of
// each highlighter shown on its sample in DemoEdit. Every change reaches the window's colours
// at once, so every open editor of that kind follows; the settings keep them at the next save.
#include "platform/editor/synedit.h"
#include "platform/system/program_folder.h"
#include "shell/documents/tedytor.h"
#include "shell/highlighting/editor_highlighter.h"
#include "shell/highlighting/highlighter_colours.h"
#include "shell/highlighting/highlighter_registry.h"
#include "shell/main_window/main_window_core.h"
#include "shell/settings/setting_font.h"
#include "shell/settings/settings_record.h"
#include "shell/settings_dialog/control_bindings.h"
#include "shell/settings_dialog/highlighter_list.h"
#include "shell/settings_dialog/settings_dialog_host.h"
#include "shell/settings_dialog/tmustawienia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace shell {

using highlighting::AtrybutKoloru;
using highlighting::Kolorowanie;

// The font list and the size list share one slot, since a font is built from both at once. The
// attribute controls start disabled and stay so until ComboBox13 names a highlighter.
void TMUstawienia::polaczKolorowanie()
{
    connect(ComboBox12, &QComboBox::currentTextChanged, this, &TMUstawienia::ComboBox12Change);
    connect(ComboBox15, &QComboBox::currentTextChanged, this, &TMUstawienia::ComboBox12Change);
    connect(ComboBox13, &QComboBox::currentIndexChanged, this, &TMUstawienia::ComboBox13Change);
    connect(ComboBox14, &QComboBox::currentIndexChanged, this, &TMUstawienia::ComboBox14Change);
    for (QCheckBox *pole : {CheckBox40, CheckBox41, CheckBox46, CheckBox47})
        connect(pole, &QCheckBox::clicked, this, &TMUstawienia::CheckBox40Click);
    connect(SpeedButton17, &QPushButton::clicked, this, &TMUstawienia::SpeedButton17Click);
    connect(SpeedButton18, &QPushButton::clicked, this, &TMUstawienia::SpeedButton18Click);
    wlaczAtrybuty(false);
}

// Rebuilds the font from both boxes and gives it to the current document's editor, if there is
// one, and to the sample. Size text that holds no number counts as 10, while a number of zero or
// less changes nothing: "abc" gives 10, "0" returns early.
void TMUstawienia::ComboBox12Change()
{
    const int rozmiar = liczbaCyfr(ComboBox15->currentText()).value_or(10);
    if (rozmiar <= 0)
        return;
    const QFont czcionka = czcionkaUstawien(ComboBox12->currentText(), rozmiar, true);
    highlighting::ZestawKolorow &kolory = m_host.koloryKolorowania();
    const auto ustaw = [&](TSynEdit &edytor) {
        edytor.setEditorFont(czcionka);
        highlighting::PrzemalujKolorowanie(edytor, kolory);
    };
    if (const TEdytor *dokument = m_okno.aktualnyDokument(); dokument && dokument->Edytor)
        ustaw(*dokument->Edytor);
    ustaw(*DemoEdit);
}

void TMUstawienia::wlaczAtrybuty(bool wlaczone)
{
    // The list's type is spelled out because the pointers are of different widget classes, from
    // which a braced list could not deduce one. ComboBox13 is left out, so another highlighter can
    // still be picked.
    for (QWidget *k : std::initializer_list<QWidget *>{Label24, Label25, ComboBox14, DemoEdit, CheckBox40, CheckBox41,
                                                       CheckBox46, CheckBox47, SpeedButton17, SpeedButton18})
        k->setEnabled(wlaczone);
}

// Works from a plain state upwards: highlighter off, then font, sample text, the chosen
// highlighter and its attributes. A name that is not in the list leaves m_kolorowanie at Brak,
// empties the attribute list and disables the attribute controls.
void TMUstawienia::ComboBox13Change()
{
    highlighting::ZestawKolorow &kolory = m_host.koloryKolorowania();
    highlighting::UstawKolorowanie(*DemoEdit, Kolorowanie::Brak, false, false, kolory);
    m_kolorowanie = Kolorowanie::Brak;
    const KolorowanieStrony *wybrane = kolorowanieStrony(ComboBox13->currentText());
    if (wybrane) {
        m_kolorowanie = wybrane->rodzaj;
        ComboBox12Change();
        if (wybrane->probka) {
            QFile plik(platform::readPath(QLatin1String(wybrane->probka)));
            if (plik.open(QIODevice::ReadOnly)) {  // a missing sample keeps the text shown
                // Read-only is lifted just for the load, so the sample can be replaced here but
                // not typed into.
                DemoEdit->setReadOnly(false);
                DemoEdit->setText(plik.readAll());
                DemoEdit->setReadOnly(true);
            }
        }
        highlighting::UstawKolorowanie(*DemoEdit, wybrane->rodzaj, false, m_okno.ustawienia().Konf_ZaznBledy, kolory);
        // Needs m_kolorowanie already set, as the attributes are fetched by it.
        ReloadAttributes();
    } else {
        ComboBox14->clear();
    }
    wlaczAtrybuty(wybrane != nullptr);
}

void TMUstawienia::ReloadAttributes()
{
    // Clearing and refilling the list would emit index changes while it is half built. They are
    // held back, and ComboBox14Change is called once by hand when the first attribute, or -1 for
    // an empty list, is selected.
    const QSignalBlocker cicho(ComboBox14);
    ComboBox14->clear();
    for (const AtrybutKoloru &a : m_host.koloryKolorowania().atrybuty(m_kolorowanie))
        ComboBox14->addItem(a.Nazwa);
    ComboBox14->setCurrentIndex(ComboBox14->count() > 0 ? 0 : -1);
    ComboBox14Change();
}

void TMUstawienia::pokazKolorAtrybutu(QPushButton *przycisk, const QColor &kolor)
{
    // No colour of its own: the editor's background shows through.
    ustawKolorPrzycisku(przycisk, highlighting::KolorDoLiczby(kolor.isValid() ? kolor : DemoEdit->backgroundColor()));
}

void TMUstawienia::ComboBox14Change()
{
    // The attribute is found by its displayed name within the current highlighter; with no match
    // the buttons and boxes keep what they show.
    const AtrybutKoloru *a = m_host.koloryKolorowania().atrybut(m_kolorowanie, ComboBox14->currentText());
    if (!a)
        return;
    pokazKolorAtrybutu(SpeedButton17, a->Przod);
    pokazKolorAtrybutu(SpeedButton18, a->Tlo);
    // setChecked does not emit clicked, so filling the boxes does not run CheckBox40Click and
    // write a half-loaded style back.
    CheckBox40->setChecked(a->Wyglad & highlighting::Pogrubiony);
    CheckBox46->setChecked(a->Wyglad & highlighting::Kursywa);
    CheckBox41->setChecked(a->Wyglad & highlighting::Podkreslony);
    CheckBox47->setChecked(a->Wyglad & highlighting::Przekreslony);
}

// Serves all four style boxes: whichever was clicked, the whole style is rebuilt from the four of
// them. With CheckBox40 and CheckBox41 checked it becomes Pogrubiony | Podkreslony, and any other
// bit is dropped.
void TMUstawienia::CheckBox40Click()
{
    highlighting::ZestawKolorow &kolory = m_host.koloryKolorowania();
    const AtrybutKoloru *a = kolory.atrybut(m_kolorowanie, ComboBox14->currentText());
    if (!a)
        return;
    // A copy is changed and handed back whole, so the name and both colours go through unchanged.
    AtrybutKoloru zmieniony = *a;
    zmieniony.Wyglad = (CheckBox40->isChecked() ? highlighting::Pogrubiony : 0)
                       | (CheckBox46->isChecked() ? highlighting::Kursywa : 0)
                       | (CheckBox41->isChecked() ? highlighting::Podkreslony : 0)
                       | (CheckBox47->isChecked() ? highlighting::Przekreslony : 0);
    kolory.ustaw(m_kolorowanie, zmieniony);
}

// Changes the background colour when tlo is true, otherwise the foreground. The first lookup only
// decides whether to open the palette at all; its result is not kept.
void TMUstawienia::zmienKolorAtrybutu(bool tlo)
{
    highlighting::ZestawKolorow &kolory = m_host.koloryKolorowania();
    if (!kolory.atrybut(m_kolorowanie, ComboBox14->currentText()))
        return;
    const QString kolor = m_host.wybierzKolor();
    // The palette runs the event loop: the attribute is looked up again after it.
    const AtrybutKoloru *a = kolory.atrybut(m_kolorowanie, ComboBox14->currentText());
    // The attribute changed is the one selected once the palette has closed. An empty answer
    // leaves the colour as it was.
    if (kolor.isEmpty() || !a)
        return;
    AtrybutKoloru zmieniony = *a;
    (tlo ? zmieniony.Tlo : zmieniony.Przod) = QColor(kolor);
    kolory.ustaw(m_kolorowanie, zmieniony);
    pokazKolorAtrybutu(tlo ? SpeedButton18 : SpeedButton17, QColor(kolor));
}

void TMUstawienia::SpeedButton17Click() { zmienKolorAtrybutu(false); }

void TMUstawienia::SpeedButton18Click() { zmienKolorAtrybutu(true); }

}  // namespace shell
