// The preview's address: built from the address template, turned into the URL a browser
// gets, and compared with the address field to choose between refreshing and navigating.
#pragma once

#include <QString>

class QUrl;

namespace tools {

// The template with "%s" replaced by the preview copy's path and "%p" by its file name, in
// one pass: a path that itself holds "%s" or "%p" is left as it is.
QString adresPodgladu(const QString &wzor, const QString &kopia);

// Whether the address carries a scheme of two letters or more ("http:", "file:"); a drive
// letter ("c:") or a path does not.
bool maSchemat(const QString &adres);

// The file an address names: a relative path completed against `folder`; empty for an address
// with a scheme.
QString plikAdresu(const QString &adres, const QString &folder);

// The URL for a browser: an address with a scheme as it is, a path as a file URL, a relative
// one taken against `folder`.
QUrl urlAdresu(const QString &adres, const QString &folder);

// The address field's text for a URL the browser shows (blanks kept as "%20").
QString tekstAdresu(const QUrl &url);

// The address as the address field would show it once the browser is there: lower case, every
// blank as "%20" and every "\" as "/"; in the file-URL form when the field holds a file URL.
QString formaPorownania(const QString &adres, const QString &tekstPola, const QString &folder);

// True when the preview refreshes the page shown (keeping its scroll position) instead of
// navigating: the address field already holds the address.
bool odswiezycPodglad(const QString &tekstPola, const QString &adres, const QString &folder);

}  // namespace tools
