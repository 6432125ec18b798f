// The file types of the documents: detection and the type applied on loading, the type menu
// "Rodzaj dokumentu", the highlighters' colours and the completion lists the types read.
#pragma once

#include "shell/file_types/file_type_settings.h"
#include "shell/file_types/file_types_host.h"

#include <QObject>
#include <memory>

class QMenu;

namespace shell {

class ListyUzupelnien;
class OknoGlowne;
namespace highlighting {
class ZestawKolorow;
}

class FileTypesController : public QObject {
    Q_OBJECT
public:
    FileTypesController(OknoGlowne &okno, std::unique_ptr<FileTypesHost> host, QObject *parent = nullptr);
    ~FileTypesController() override;

    QMenu *GMN58 = nullptr;  // "Rodzaj dokumentu"
    // The colours of every highlighter (created when first needed); documents' editors follow them.
    highlighting::ZestawKolorow *KoloryKolorowania = nullptr;
    highlighting::ZestawKolorow &koloryKolorowania();
    UstawieniaTypowPlikow ustawieniaTypow() const;

    // The type menu, added to the "Dokument" menu.
    void zbudujMenuTypow(QMenu *dokument);

    // Detects the current document's type and code page and applies them as the settings say;
    // true when letters of several code pages were found.
    bool Rozpoznaj_format();
    void Zmien_TypPliku(int typ);
    void ZamianaTypuPliku(QObject *sender);  // the sender's Tag is the type
    // Every open document gets its editor settings and its type anew (after a settings change).
    void ZastosujTypyDokumentow();

private:
    OknoGlowne &m_okno;
    std::unique_ptr<FileTypesHost> m_host;
    ListyUzupelnien *m_listyUzupelnien = nullptr;  // owned as a child object
};

}  // namespace shell
