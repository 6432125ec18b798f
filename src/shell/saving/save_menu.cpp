/*
 * Creates the actions for saving, exporting and mailing, and puts them into the File menu and,
 * when there is one, the editors' context menu. It connects nothing: the caller gets the actions
 * in MenuZapisu and attaches its own handlers.
 */
#include "shell/saving/save_menu.h"

#include "shell/forms/form_builder.h"
#include "shell/main_window/tag.h"

#include <QMenu>

namespace shell {

MenuZapisu zbudujMenuZapisu(QMenu *plik, QAction *przed, QMenu *ekran, QObject *owner)
{
    MenuZapisu m;
    m.OpcZapisz = nazwanaAkcja(owner, "OpcZapisz", "&Zapisz", QKeySequence(Qt::CTRL | Qt::Key_S));
    m.GMN68 = nazwanaAkcja(owner, "GMN68", "Zapisz &jako");
    m.GMN69 = nazwanaAkcja(owner, "GMN69", "Zapisz &wszystkie", QKeySequence(Qt::CTRL | Qt::Key_D));
    // This and the later insertions all go before the same action, so the order of the calls is
    // the order in the menu.
    plik->insertActions(przed, {m.OpcZapisz, m.GMN68, m.GMN69});

    m.Eksportuj = nazwaneMenu(plik, QStringLiteral("EksportujdoRTF1"), QStringLiteral("&Eksportuj do RTF"));
    m.EksportRTF = nazwanaAkcja(owner, "EksportRTF", "Dokument RTF");
    m.DokumentHTML1 = nazwanaAkcja(owner, "DokumentHTML1", "Dokument HTML");
    m.Eksportuj->addActions({m.EksportRTF, m.DokumentHTML1});
    plik->insertMenu(przed, m.Eksportuj);

    m.Wyslij = nazwaneMenu(plik, QStringLiteral("Wylijpoczt1"), QStringLiteral("Wyślij pocztą"));
    m.WyslijTresc = nazwanaAkcja(owner, "Wyslijjakotresc1", "Wyślij jako treść");
    // The tag is how the mail handler, shared by both items, tells them apart.
    setTag(m.WyslijTresc, 1);
    m.WyslijZalacznik = nazwanaAkcja(owner, "Wyslijjakozalacznik1", "Wyślij jako załącznik");
    setTag(m.WyslijZalacznik, 2);
    m.Wyslij->addActions({m.WyslijTresc, m.WyslijZalacznik});
    plik->insertMenu(przed, m.Wyslij);
    plik->insertSeparator(przed);

    if (ekran) {
        m.Zapiszplik1 = nazwanaAkcja(owner, "Zapiszplik1", "&Zapisz plik");
        // Fetched before anything is inserted, so the item and its separator land above the old
        // first entry. In an empty menu it is null and both are appended.
        QAction *pierwsza = ekran->actions().isEmpty() ? nullptr : ekran->actions().first();
        ekran->insertAction(pierwsza, m.Zapiszplik1);
        ekran->insertSeparator(pierwsza);
    }
    return m;
}

}  // namespace shell
