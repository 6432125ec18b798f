// Files dropped on the editor are handed on instead of being inserted as their names.
#include "platform/editor/dropped_files.h"
#include "platform/editor/synedit.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace platform {

// Null data and data without URLs give an empty list. Web links are skipped, so a drop of links
// alone counts as no files and takes the control's usual way.
QStringList droppedLocalFiles(const QMimeData *mime)
{
    QStringList files;
    if (!mime || !mime->hasUrls())
        return files;
    for (const QUrl &url : mime->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}

}  // namespace platform

void TSynEdit::dragEnterEvent(QDragEnterEvent *event)
{
    if (!platform::droppedLocalFiles(event->mimeData()).isEmpty()) {
        // Without acceptance here Qt would not deliver the drop.
        event->acceptProposedAction();
        return;
    }
    QsciScintilla::dragEnterEvent(event);
}

void TSynEdit::dragMoveEvent(QDragMoveEvent *event)
{
    if (!platform::droppedLocalFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    QsciScintilla::dragMoveEvent(event);
}

// On false the event is untouched, so dropEvent() can pass it to the control; on true the text
// stays unchanged and the files go out through filesDropped().
bool TSynEdit::dropFiles(QDropEvent *event)
{
    const QStringList files = platform::droppedLocalFiles(event->mimeData());
    if (files.isEmpty())
        return false;
    event->acceptProposedAction();
    emit filesDropped(files);
    return true;
}
