// The main window's FTP: "Otwórz z FTP" and the save-back, handed to the FTP controller.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"

#include "platform/editor/synedit.h"
#include "shell/documents/document_list.h"
#include "shell/documents/document_state.h"
#include "shell/documents/documents.h"
#include "shell/documents/tedytor.h"
#include "shell/saving/saving_controller.h"
#include "shell/services/file_name_part.h"
#include "tools/ftp/ftp_controller.h"
#include "tools/ftp/ftp_host.h"

namespace {

class HostFTP : public tools::FtpHost {
public:
    explicit HostFTP(TMGlowny &okno) : m(okno) {}

    // Opens the local file kopia as a document that bears the name nazwa. The result is null when
    // no new document was made, or when it is no longer in the list after loading.
    TEdytor *otworzKopie(const QString &nazwa, const QString &kopia) override
    {
        shell::DocumentList &lista = m.dokumenty().lista();
        lista.TrybNowego = shell::TrybNowyZPytaniem;
        lista.NazwaNowego = nazwa;
        if (!m.dokumenty().OpcNowyExecute(false))
            return nullptr;
        TEdytor *dokument = m.aktualnyDokument();
        // Set a second time so that loading starts from these values, whatever making the document
        // left in them.
        lista.TrybNowego = shell::TrybNowyZPytaniem;
        lista.NazwaNowego = nazwa;
        m.Wczytaj_plik(kopia);
        // Loading may have removed the document, so the pointer is looked up in the list before it
        // is dereferenced; a negative index means it is not there.
        if (!dokument || lista.indeks(dokument) < 0)
            return nullptr;
        lista.NazwaNowego = nazwa;
        // The text came from kopia, but the document has to go under nazwa.
        shell::przemianuj(*dokument, nazwa);
        // A file just opened must not count as edited.
        if (dokument->Edytor)
            dokument->Edytor->setModified(false);
        return dokument;
    }
    void AktualizujElementy() override { m.AktualizujElementy(); }

private:
    TMGlowny &m;
};

}  // namespace

void TMGlowny::zbudujFtp()
{
    m_k->ftp = new tools::FtpController(*this, std::make_unique<HostFTP>(*this), this);
    m_k->ftp->zbuduj(MPlik, OpcZamknij, PasekNarzedzi_Glowny);
    tools::FtpSaveBack &zapis = m_k->ftp->zapis();
    // The controller has to exist first, because this hook keeps a reference to its save-back
    // object for later saves.
    zapisywanie().WyslijFTP = [&zapis](TEdytor &dokument, const QString &kopia) { zapis.WyslijFTP(dokument, kopia); };
    // The name is cleared on wyslano, not when sending begins, so it is still there while the file
    // is on its way.
    connect(&zapis, &tools::FtpSaveBack::wyslano, this, [this] { zapisywanie().NazwaFTP.clear(); });
}
