// Values the main window shares among its concerns, kept from start to close.
#pragma once

#include "app/main_window/main_window_forward.h"
#include "platform/registry/registry.h"

#include <QString>
#include <QStringList>
#include <memory>

class QClipboard;

struct WartosciOkna {
    QString KatalogProgramu;  // folder of the executable, with a trailing "/"
    platform::RegRoot KluczGlowny = platform::RegRoot::CurrentUser;
    int KodOperacji = 0;
    bool StartMinimalizowany = false;
    bool StartMaksymalizowany = true;  // the start-maximised choice ("_State")
    QClipboard *SchowekSystemowy = nullptr;
    TSynAutoComplete *Autouzupelnianie = nullptr;  // completion on the current document's editor
    QString Muzyka;
    int Uruchomien = 0;
    bool PaskiWczytane = false;
    bool AnalizaTrwa = false;
    bool SprawdzanieWersji = false;
    bool KreatorOtwarty = false;  // the first-run wizard is open: no tips window meanwhile
    QStringList Argumenty;
    bool KonfSzczegoly = false;
    int PodgladDyn = 0;
    int SzerokoscPaska = 220;  // "Suwak": width of the side panel
    int Suwak2 = 0;
    QString SciezkaOkna;  // "_PathOkno": folder of the file panel
    bool TrayUkryjPrzyStarcie = true;  // the tray's start-hidden flag, cleared by the first show
    QString Wciecie;  // indent of generated code: two blanks with "Konf_WcieciaR" on
    QString SufiksXHTML;  // suffix of empty elements: " /" in XHTML mode
    int WybranyKolor = 0;  // the palette's last pick, blue x 65536 + green x 256 + red
    QString WybranyKolorTekst;  // its "#RRGGBB"; empty when nothing was picked
    bool FokusInspektora = false;  // the tag inspector or the ASCII table holds the focus
    std::unique_ptr<authoring::THTMLParser> ParserHTML;  // the dialogs' and the inspector's tokenizer
};
