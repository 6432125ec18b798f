// The preview's mouse zoom: the left button on a whole page gives 100 %, otherwise doubles the
// scale up to 400 %; any other button halves it down to 25 %.
#pragma once

namespace shell::printing {

constexpr int NajmniejszaSkala = 25;
constexpr int NajwiekszaSkala = 400;

int skalaPoKliknieciu(int skala, bool calaStrona, bool lewy);

}  // namespace shell::printing
