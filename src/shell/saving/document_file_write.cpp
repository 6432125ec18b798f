#include "shell/saving/document_file_write.h"

#include "platform/system/file_name_bytes.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace shell {

QString celZapisuPliku(const QString &sciezka)
{
    QString cel = sciezka;
    // A chain of links ends somewhere; a loop is cut after a few steps.
    for (int krok = 0; krok < 32; ++krok) {
        const QFileInfo info(cel);
        if (!info.isSymLink())
            return cel;
        const QString dalej = info.symLinkTarget();
        if (dalej.isEmpty())
            return cel;
        cel = QDir::cleanPath(QDir(info.absolutePath()).absoluteFilePath(dalej));
    }
    return cel;
}

bool zapiszPlikDokumentu(const QString &sciezka, const QByteArray &bajty, QString *opis)
{
    const QString cel = celZapisuPliku(sciezka);
    QSaveFile plik(cel);
    // Never written in place: a failure half-way would leave neither the old nor the new text.
    plik.setDirectWriteFallback(false);
    const auto blad = [&](const QString &tekst) {
        if (opis)
            *opis = tekst;
        plik.cancelWriting();
        return false;
    };
    // A name that lost its bytes would be written as another file beside the user's.
    if (platform::nameLostItsBytes(sciezka) || platform::nameLostItsBytes(cel))
        return blad(QStringLiteral("the file name is not UTF-8"));
    // Unbuffered: each write reaches the file at once, so a short write is seen here.
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return blad(plik.errorString());
    if (plik.write(bajty) != bajty.size())
        return blad(plik.errorString());
    if (!plik.flush() || plik.error() != QFileDevice::NoError)
        return blad(plik.errorString());
    if (plik.size() != bajty.size())
        return blad(QStringLiteral("short write"));
    if (!plik.commit()) {
        if (opis)
            *opis = plik.errorString();
        return false;
    }
    return true;
}

}  // namespace shell
