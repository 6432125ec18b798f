/*
 * Turns the calls made on the opening host into lines of text, so a test can compare a whole run
 * by order and argument. Every method here goes through record, which appends one entry to
 * requests. Paths are cut to their file names first, so an entry does not depend on the folder a
 * test runs in.
 */
#include "support/opening_test_host.h"

#include "platform/editor/synedit.h"
#include "platform/text/cp1250.h"
#include "shell/documents/tedytor.h"

#include <QFileInfo>

namespace vtest {

namespace {

QString nameOf(const QString &path) { return QFileInfo(path).fileName(); }

}  // namespace

void OpeningTestHost::record(const char *request, const QString &argument)
{
    // The brackets stay when there is no argument, as in "maksymalizuj()".
    requests << QLatin1String(request) + QLatin1Char('(') + argument + QLatin1Char(')');
}

void OpeningTestHost::wczytajProjekt(const QString &sciezka) { record("wczytajProjekt", nameOf(sciezka)); }

void OpeningTestHost::dokumentyZmienione() { record("dokumentyZmienione"); }

void OpeningTestHost::dokumentWczytany(TEdytor &dokument)
{
    record("dokumentWczytany", nameOf(dokument.NazwaPliku));
    // Taken at the moment of the call: entry n belongs to the nth dokumentWczytany, whatever the
    // editor holds later.
    announcedTexts << dokument.Edytor->text();
}

void OpeningTestHost::wielkoscTagowPoWczytaniu(QByteArray &, int typPliku)
{
    record("wielkoscTagowPoWczytaniu", QString::number(typPliku));
}

void OpeningTestHost::zmienKodowanie(int kodowanie) { record("zmienKodowanie", QString::number(kodowanie)); }

void OpeningTestHost::zmienTypPliku(int typ) { record("zmienTypPliku", QString::number(typ)); }

void OpeningTestHost::pokazKatalog(const QString &katalog) { record("pokazKatalog", nameOf(katalog)); }

void OpeningTestHost::podgladPoWczytaniu(TEdytor &dokument)
{
    record("podgladPoWczytaniu", nameOf(dokument.NazwaPliku));
}

void OpeningTestHost::analizaDokumentu() { record("analizaDokumentu"); }

bool OpeningTestHost::zapiszPlik(TEdytor &, const QString &sciezka)
{
    record("zapiszPlik", nameOf(sciezka));
    return false;
}

void OpeningTestHost::usunTemp(TEdytor &dokument) { record("usunTemp", nameOf(dokument.NazwaPliku)); }

void OpeningTestHost::wstawTresc(const QByteArray &tekst) { record("wstawTresc", platform::cp1250::decode(tekst)); }

void OpeningTestHost::maksymalizuj() { record("maksymalizuj"); }

void OpeningTestHost::pokazObraz(const QString &sciezka) { record("pokazObraz", nameOf(sciezka)); }

// Reads music at the time of the call, so a path set through muzyka() must come first; otherwise
// the entry is "grajMP3()".
void OpeningTestHost::grajMP3() { record("grajMP3", nameOf(music)); }

}  // namespace vtest
