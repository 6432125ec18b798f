/*
 * Keeps recent files in two independent places: a ten-entry list of the program's own and the
 * desktop's shared recently-used.xbel. The list is computed as a value by one function and written
 * to the registry by another, so a caller has to do both for a change to last. The xbel file is
 * read whole, edited as bytes without an XML parser, and saved whole.
 */
#include "shell/opening/recent_files.h"

#include "platform/registry/registry.h"
#include "platform/system/whole_save.h"
#include "shell/settings/settings_key.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace shell {

QStringList RejestrujWHistorii(QStringList historia, const QString &sciezka)
{
    while (historia.size() < IloscHistorii)
        historia << QString();
    historia = historia.mid(0, IloscHistorii);
    // The list has exactly ten entries here, so adding one in front and dropping the last keeps
    // the length. The comparison is exact: paths that differ only in case are two entries.
    if (!historia.contains(sciezka)) {
        historia.prepend(sciezka);
        historia.removeLast();
    }
    return historia;
}

void ZapiszHistorie(platform::Registry &registry, const QStringList &historia)
{
    registry.openKey(settingsKey(), true);
    // One change: the file is rewritten and synced once, and never holds half a list.
    registry.beginBatch();
    for (int i = 0; i < IloscHistorii; ++i)
        registry.writeString(QStringLiteral("Historia%1").arg(i + 1), historia.value(i));
    registry.commitBatch();
}

namespace {

// The double quote is escaped too, so the result can stand inside a quoted attribute.
QByteArray escapeXml(const QString &s) { return s.toHtmlEscaped().toUtf8(); }

}  // namespace

bool DodajDoOstatnichDokumentow(const QString &sciezka)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    const QString nazwa = folder + QStringLiteral("/recently-used.xbel");
    QByteArray xbel;
    if (QFile plik(nazwa); plik.open(QIODevice::ReadOnly))
        xbel = plik.readAll();
    // Without the closing tag the text is replaced by an empty document, because the insertion of
    // a new entry below needs that tag.
    if (!xbel.contains("</xbel>"))
        xbel = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<xbel version=\"1.0\"\n"
               "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
               "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"\n>\n</xbel>\n";
    // The address is percent-encoded and then escaped, in the same form as the entries written
    // below, so a plain byte search finds them again; an "&" in a file name stands as "&amp;".
    const QByteArray href = escapeXml(
        QUrl::fromLocalFile(QFileInfo(sciezka).absoluteFilePath()).toString(QUrl::FullyEncoded));
    const QByteArray teraz = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toUtf8();
    // The closing quote is part of the search, so "/a" does not match the entry of "/a.txt".
    const QByteArray znacznik = "<bookmark href=\"" + href + "\"";
    const qsizetype jest = xbel.indexOf(znacznik);
    if (jest >= 0) {
        // An entry of the file: its visit time moves on.
        const qsizetype koniec = xbel.indexOf('>', jest);
        const qsizetype odwiedzony = xbel.indexOf("visited=\"", jest);
        // A "visited" found past the end of this tag belongs to a later bookmark and must stay as
        // it is.
        if (odwiedzony >= 0 && odwiedzony < koniec) {
            // 9 is the length of visited=" and leads to the first character of the old time.
            const qsizetype od = odwiedzony + 9;
            const qsizetype doKonca = xbel.indexOf('"', od);
            xbel.replace(od, doKonca - od, teraz);
        }
    } else {
        const QByteArray program = escapeXml(QCoreApplication::applicationName());
        const QByteArray wpis = "  " + znacznik + " added=\"" + teraz + "\" modified=\"" + teraz + "\" visited=\""
                                + teraz
                                + "\">\n    <info>\n      <metadata owner=\"http://freedesktop.org\">\n"
                                  "        <mime:mime-type type=\"text/plain\"/>\n        <bookmark:applications>\n"
                                  "          <bookmark:application name=\""
                                + program + "\" exec=\"&apos;" + program + " %u&apos;\" modified=\"" + teraz
                                + "\" count=\"1\"/>\n"
                                  "        </bookmark:applications>\n      </metadata>\n    </info>\n  </bookmark>\n";
        xbel.insert(xbel.lastIndexOf("</xbel>"), wpis);
    }
    return platform::saveWhole(nazwa, xbel, false);
}

}  // namespace shell
