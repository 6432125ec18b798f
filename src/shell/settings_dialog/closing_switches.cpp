// The auto-close switches of the optional closing tags: the tag chosen in ComboBox10 shows its
// switch in CheckBox26, and a click changes the window's setting at once.
#include "shell/main_window/main_window_core.h"
#include "shell/settings/settings_record.h"
#include "shell/settings_dialog/tmustawienia.h"

#include <QCheckBox>
#include <QComboBox>

namespace shell {

namespace {

// The chosen tag's switch: the list holds the optional tags in the switches' order; -1 for none.
int indeksZnacznika(const QComboBox *lista)
{
    const int n = lista->currentIndex();
    return n < kIloscPOM ? n : -1;
}

}  // namespace

void TMUstawienia::polaczZamykanie()
{
    connect(ComboBox10, &QComboBox::currentIndexChanged, this, &TMUstawienia::ComboBox10Change);
    connect(CheckBox26, &QCheckBox::clicked, this, &TMUstawienia::CheckBox26Click);
}

void TMUstawienia::ComboBox10Change()
{
    const int n = indeksZnacznika(ComboBox10);
    if (n >= 0)
        CheckBox26->setChecked(m_okno.ustawienia().Konf_POM[std::size_t(n)]);
}

void TMUstawienia::CheckBox26Click()
{
    const int n = indeksZnacznika(ComboBox10);
    if (n >= 0)
        m_okno.ustawienia().Konf_POM[std::size_t(n)] = CheckBox26->isChecked();
}

}  // namespace shell
