// The hidden text stores that the handlers share, as 8-bit text the way the files hold it.
#pragma once

#include <string>

namespace vestora {

struct TextStores {
    std::string For1; // the last kit's configuration text
    std::string For2; // the selected folder's file names
    std::string For3; // the settings text
    std::string Fil1; // the save template being filled
};

} // namespace vestora
