#pragma once

#include <QString>

// The game's read-only files (the card pictures, the bell, the readme), named by their bare
// file names. They are looked up in the working directory first, the game folder of a
// build or of an installation the player may write to, and then in the installed folder
// that the launcher names in VANDPOKER_FILES, so that a per-user game folder needs to hold
// only the player's own files.
namespace GameFiles {
inline constexpr char kFolderVariable[] = "VANDPOKER_FILES";

// The path to open `fileName` by: the bare name when the working directory holds it, or
// when neither place does; else the file in the installed folder.
QString path(const QString& fileName);
} // namespace GameFiles
