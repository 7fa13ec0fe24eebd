#pragma once
// Start-up and shut-down: from process start to the title screen, and back out.

#include <string>

// The whole run: start-up, the controller's loop, shut-down. Returns the exit code.
int runGame();

// Everything the loading screen loads, without showing it (tools and tests).
void loadGameContent();

// Sets up the data folder below the common application-data folder, moving an old
// folder's files over when the new one does not exist yet. Returns the data folder.
std::string setupDataFolder(const std::string& appData, const std::string& product);
