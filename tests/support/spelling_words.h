// A small spelling dictionary of the given words in the user folder's "Data/polski.dic", so
// that it stands before the one the build made.
#pragma once

#include "platform/text/iso8859_2.h"
#include "support/test_environment.h"
#include "tools/spelling/dictionary_records.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace vtest {

inline void writeSpellingWords(TestEnvironment &env, const QStringList &words)
{
    QByteArray b;
    unsigned char key = 0x2A;
    for (const QString &w : words)
        b += tools::rekordSlowa(*platform::iso8859_2::encode(w), key += 17);
    QDir().mkpath(env.userFolder() + "/Data");
    QFile f(env.userFolder() + "/Data/polski.dic");
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(b), b.size());
}

}  // namespace vtest
