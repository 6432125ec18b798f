// What the outside programs' refresh needs of the main window beyond shell::OknoGlowne. The
// main window implements it.
#pragma once

namespace tools {

class ProgramsHost {
public:
    virtual ~ProgramsHost() = default;
    // The toolbar menu's check marks; nothing to do until the window has a toolbar layout.
    virtual void statusPaskow() {}
    virtual void pozycjeProjektu() = 0;  // the project items follow the open project
};

}  // namespace tools
