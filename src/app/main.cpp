/*
 * Enters the installation folder, then runs the game and returns its exit code.
 */
#include "app/install_folder.h"
#include "app/startup.h"

int main() {
  enterInstallationFolder();
  return runGame();
}
