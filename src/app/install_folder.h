#pragma once
// Where the game's installation folder is, wherever the game was started from: beside the
// executable in the build's layout (build/game/), or in share/tarnwick/ beside the bin/
// folder that `cmake --install` puts the executable in.

#include <string>

// The installation folder of an executable that lies in `executableFolder`: that folder
// itself when the content lies beside it, else ../share/tarnwick from it; "" when neither
// holds the content.
std::string findInstallationFolder(const std::string& executableFolder);

// Makes the installation folder the working folder, where the game reads its content.
// When none is found the game stays where it was started (from the folder itself).
void enterInstallationFolder();
