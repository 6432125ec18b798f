// Parsers of remote folder listings: MLSD facts, and LIST output of Unix-style and DOS-style
// servers (told apart line by line). "." and ".." and names that cannot name an entry of the
// folder (empty, holding "/" or NUL) are left out.
#pragma once

#include "platform/ftp/ftp_entry.h"

#include <QDate>
#include <optional>

namespace platform::ftp {

enum class ListingKind { Mlsd, List };

// One line of each kind; nullopt for lines that are no entry ("total 12", blank, unknown form).
// `today` settles the year of Unix dates given without one.
std::optional<FtpEntry> parseMlsdLine(const QByteArray &line);
std::optional<FtpEntry> parseUnixLine(const QByteArray &line, const QDate &today);
std::optional<FtpEntry> parseDosLine(const QByteArray &line);
// A LIST line in either form.
std::optional<FtpEntry> parseListLine(const QByteArray &line, const QDate &today);

FtpEntries parseListing(const QByteArray &text, ListingKind kind, const QDate &today);

// Server bytes as text: UTF-8 when valid, else Windows-1250.
QString decodeRemoteName(const QByteArray &bytes);

}  // namespace platform::ftp
