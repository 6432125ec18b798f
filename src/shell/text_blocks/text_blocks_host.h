// What the block commands need of the main window beyond its core. The main window implements it.
#pragma once

class QClipboard;

namespace shell {

class TextBlocksHost {
public:
    virtual ~TextBlocksHost() = default;
    // SchowekSystemowy: the clipboard "Wklej jako" reads; nullptr for the application's.
    virtual QClipboard *schowekSystemowy() = 0;
};

}  // namespace shell
