// What the basic edit commands need of the main window beyond its core: the design page, which
// takes them over while it shows. The main window implements it.
#pragma once

namespace shell {

class EditHost {
public:
    virtual ~EditHost() = default;
    // StronaProjektu: there is a design page and it shows.
    virtual bool stronaProjektuWidoczna() const = 0;
    // StronaProjektu->polecenie: one of the design page's commands.
    virtual void polecenieStronyProjektu(int polecenie) = 0;
};

}  // namespace shell
