// The saving of documents: "Zapisz", "Zapisz jako", "Zapisz wszystkie", the RTF and HTML
// exports, the mail commands and the preview copies.
#pragma once

#include "shell/saving/all_lines.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class TMapiSendMail;
struct TEdytor;

namespace shell {

class OknoGlowne;
class SavingHost;

class SavingController : public QObject {
    Q_OBJECT
public:
    SavingController(OknoGlowne &okno, std::unique_ptr<SavingHost> host, QObject *parent = nullptr);
    ~SavingController() override;

    // The items go into plik before przed, "Zapisz plik" at the top of ekran.
    void zbudujMenuZapisu(QMenu *plik, QAction *przed, QMenu *ekran);

    // The preview copy of a document (its path then in NazwaTemp): lines 0 to lastLine, with
    // every " />" turned into ">" when dropSlash is set. False when none was written (no
    // document, a ".thtm" template, a failure); failures are never reported.
    bool ZapiszTemp(TEdytor *dokument, int lastLine = WszystkieLinie, bool dropSlash = false);
    void UsunTemp(TEdytor *dokument);  // deletes the preview copy and empties NazwaTemp
    bool Zapisz_plik(const QString &path);  // the current document; true when the file was written
    bool Zapisz_plik(TEdytor &dokument, const QString &path);
    bool zapiszDokument(TEdytor &dokument);  // under its name, then the focus back
    void OpcZapiszExecute();  // "&Zapisz": the current document under its name
    void GMN68Click();  // "Zapisz &jako"
    void GMN69Click();  // "Zapisz &wszystkie": every modified document
    void EksportRTFClick();  // "Dokument RTF"
    void DokumentHTML1Click();  // "Dokument HTML"
    void WyslijMaila(QObject *sender);  // the sender's Tag: 1 as the body, 2 as an attachment

    QAction *OpcZapisz = nullptr;
    QAction *GMN68 = nullptr;
    QAction *GMN69 = nullptr;
    QAction *EksportRTF = nullptr;
    QAction *DokumentHTML1 = nullptr;
    TMapiSendMail *Mail = nullptr;
    QString NazwaFTP;  // NazwaPliku of the document whose upload is running; the uploader clears it
    // The upload of a document opened over FTP, once its local copy is written (the FTP
    // save-back fills it in); while it is empty such a save writes the local copy only.
    std::function<void(TEdytor &dokument, const QString &kopia)> WyslijFTP;
    // The META refresh before saving an HTML or WML document with "Konf_UaktualniacMETA" on
    // (filled in by the META wizard).
    std::function<void(TEdytor &dokument)> OdswiezMETA;
    // Takes the design page's edits into the document before it is written.
    std::function<void()> OddajProjekt;

private:
    // Saves through a dialog of the exporters' filter; format "rtf" or "htm".
    void eksportuj(const QString &format);

    OknoGlowne &okno;
    std::unique_ptr<SavingHost> m_host;
};

}  // namespace shell
