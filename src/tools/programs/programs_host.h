// What the outside programs' refresh needs of the main window beyond shell::OknoGlowne. The
// main window implements it.
#pragma once

namespace tools {

class ProgramsHost {
public:
    virtual ~ProgramsHost() = default;
    virtual void statusPaskow() = 0;  // StatusPaskow: the toolbar menu's check marks
    virtual void pozycjeProjektu() = 0;  // the project items follow the open project
};

}  // namespace tools
