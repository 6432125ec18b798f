// Link paths: a chosen file's path as a link from the current document.
#pragma once

#include <QString>

class QWidget;

namespace shell {

// What the link path needs of the current document and of the message table.
struct LinkSource {
    bool hasDocument = false;
    QString documentPath;  // the current document's file name
    QString untitledName;  // message slot 0: an untitled document's name begins with it
    QString outsideMessage;  // slot 27: the file lies outside the document's folder tree
    QString untitledMessage;  // slot 28: the document is not saved yet
};

// The path of `path` relative to the current document's folder when it lies in that folder
// or below (folders compared with case, as the file system does); otherwise the full path
// after the matching message. Every "\" becomes "/". With no document, `path` unchanged.
QString Sciezka(QWidget *parent, const QString &path, const LinkSource &source);

}  // namespace shell
