// What the FTP browser and the save-back need of the main window beyond shell::OknoGlowne.
#pragma once

#include <QString>

struct TEdytor;

namespace tools {

class FtpHost {
public:
    virtual ~FtpHost() = default;
    // Opens `kopia` as a new document through the opening hand-shake under the name `nazwa`;
    // the new document, or nullptr when none was opened.
    virtual TEdytor *otworzKopie(const QString &nazwa, const QString &kopia) = 0;
    virtual void AktualizujElementy() = 0;
};

}  // namespace tools
