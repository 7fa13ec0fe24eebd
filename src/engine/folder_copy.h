#pragma once
// Copying a whole folder tree: start-up moves an old data folder over with it, and the
// launcher puts the package shipped with the game into the data folder.

#include <string>

// Copies a folder tree (links are not followed); false at the first entry that fails.
bool copyFolderTree(const std::string& from, const std::string& to);
