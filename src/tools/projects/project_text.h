// The text of the project's files: UTF-8, or Windows-1250 where the bytes are not UTF-8.
#pragma once

#include <QByteArray>
#include <QString>

namespace tools {

QString tekstProjektu(const QByteArray &bajty);

}  // namespace tools
