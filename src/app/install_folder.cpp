/*
 * Finds the folder holding the game's data and gfx folders, trying the executable's own folder
 * before ../share/tarnwick beside it, and makes that the working folder.
 */
#include "app/install_folder.h"

#include <cstdio>

#include "engine/files.h"

namespace {

// The content's two folders that every start reads from.
bool holdsContent(const std::string& folder) {
  return fileType(folder + "/data") == 2 && fileType(folder + "/gfx") == 2;
}

}  // namespace

std::string findInstallationFolder(const std::string& executableFolder) {
  if (executableFolder.empty()) return "";
  if (holdsContent(executableFolder)) return executableFolder;
  const std::string installed = absolutePath(executableFolder + "/../share/tarnwick");
  return holdsContent(installed) ? installed : "";
}

void enterInstallationFolder() {
  const std::string folder = findInstallationFolder(executableFolder());
  // With no folder found, the working folder stays as it was; a failed change is only reported,
  // and the start goes on.
  if (!folder.empty() && !changeDir(folder))
    std::fprintf(stderr, "Cannot enter the installation folder %s\n", folder.c_str());
}
