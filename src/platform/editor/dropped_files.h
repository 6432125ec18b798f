// The local files a drag carries (a uri-list, alone or with text), in the drag's order.
#pragma once

#include <QStringList>

class QMimeData;

namespace platform {

QStringList droppedLocalFiles(const QMimeData *mime);

}  // namespace platform
