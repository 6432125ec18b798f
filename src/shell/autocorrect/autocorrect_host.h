// What the autocorrection needs of the main window beyond its core. The main window implements it.
#pragma once

class QAction;

namespace shell {

class AutocorrectHost {
public:
    virtual ~AutocorrectHost() = default;
    // edycja().OpcCofnij: the undo command, which takes the last correction back.
    virtual QAction *pozycjaCofnij() = 0;
};

}  // namespace shell
