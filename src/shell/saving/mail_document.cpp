/*
 * Empties the mail's text and attachments, then fills it by tag with the editor's current text or
 * the file given in plik.
 */
#include "shell/saving/mail_document.h"

#include "platform/editor/synedit.h"
#include "platform/mail/mapi_send_mail.h"
#include "platform/text/line_ends.h"
#include "shell/documents/tedytor.h"
#include "shell/saving/export_text.h"
#include "shell/services/file_name_part.h"

namespace shell {

void przygotujMail(TMapiSendMail &mail, const TEdytor &dokument, int tag, const QString &plik, const QString &adresWWW)
{
    mail.Attachments.clear();
    mail.Text.clear();
    mail.Subject = QStringLiteral("Dokument ") + NazwaZaUkosnikiem(dokument.NazwaPliku);
    if (tag == MailJakoTresc && dokument.Edytor) {
        const QByteArray tekst = dokument.Edytor->text();
        // Each line is decoded and added by itself, so mail.Text gets one entry a line.
        platform::forEachLine(tekst, [&](qsizetype start, qsizetype dlugosc) {
            mail.Text << tekstOdcinka(tekst.mid(start, dlugosc), dokument.Kodowanie, dokument.UTF8);
        });
    } else if (tag == MailJakoZalacznik) {
        mail.Attachments << plik;
    }
    // Added whatever the tag, so an attachment mail, or a document without an editor, has just
    // these lines as its text.
    mail.Text << QString() << QString() << QStringLiteral("--------") << QStringLiteral("  Vornik v5.0");
    if (!adresWWW.isEmpty())  // no address configured: no line for it
        mail.Text << QStringLiteral("  ") + adresWWW;
}

}  // namespace shell
