// The main window's code-page methods: each hands over to the code-page controller, which keeps
// the letter sets of the current document's code page and the code-page menu.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"

#include "shell/code_pages/code_pages_controller.h"

void TMGlowny::zbudujKodowania() { m_k->kodowania = new shell::CodePagesController(*this, this); }

int TMGlowny::RozpoznajKodowanie(const QByteArray &text, bool mixed)
{
    return kodowania().RozpoznajKodowanie(text, mixed);
}

int TMGlowny::RozpoznajKodowanieDokumentu(bool mixed) { return kodowania().RozpoznajKodowanieDokumentu(mixed); }

QByteArray TMGlowny::Konwertuj(int source, int target, const QByteArray &text)
{
    return kodowania().Konwertuj(source, target, text);
}

char TMGlowny::NaWielkie(char ch) { return kodowania().NaWielkie(ch); }

char TMGlowny::NaMale(char ch) { return kodowania().NaMale(ch); }

bool TMGlowny::MaleLit(char ch) { return kodowania().MaleLit(ch); }

void TMGlowny::KonwertujWyraz(QObject *sender) { kodowania().KonwertujWyraz(sender); }

void TMGlowny::Zmien_Kodowanie(int kodowanie) { kodowania().Zmien_Kodowanie(kodowanie); }

void TMGlowny::ZmianaKodowania(QObject *sender) { kodowania().ZmianaKodowania(sender); }

shell::codepages::KodySlowa TMGlowny::KodZnak(const QByteArray &word) const { return kodowania().KodZnak(word); }

QString TMGlowny::nazwaKodowania(int kodowanie) const { return kodowania().nazwaKodowania(kodowanie); }
