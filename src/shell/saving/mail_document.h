// A saved document as a mail: "Dokument " + its file name as the subject, its text as the body
// (Tag 1) or its file as the attachment (Tag 2), and the program's signature below.
#pragma once

#include <QString>

class TMapiSendMail;
struct TEdytor;

namespace shell {

inline constexpr int MailJakoTresc = 1;
inline constexpr int MailJakoZalacznik = 2;

// Fills the mail anew (recipients left as they are). adresWWW: the maker's web address.
void przygotujMail(TMapiSendMail &mail, const TEdytor &dokument, int tag, const QString &plik, const QString &adresWWW);

}  // namespace shell
