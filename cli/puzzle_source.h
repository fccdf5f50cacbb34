// Where a command's puzzles come from: a puzzle file, standard input ("-"), or numbers of the
// catalogue compiled into the tool. Every record leaves here with a name to show: its header,
// "Beispiel N" for the catalogue, "Aufgabe K" for the k-th record of a file without one.
#pragma once

#include "model/puzzle_file.h"

#include <QString>

#include <vector>

namespace zb::cli {

struct LoadedPuzzles {
    std::vector<PuzzleRecord> records;
    // Already formatted for standard error ("FILE:LINE: message", or a message about the
    // file as a whole); empty when the puzzles were read.
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Files larger than this are refused before they are read: no puzzle file comes near it.
inline constexpr qint64 MaxPuzzleFileSize = 16 * 1024 * 1024;

LoadedPuzzles loadPuzzleFile(const QString& path);

// The whole catalogue compiled into the tool, named "Beispiel 1" ... in its order.
std::vector<PuzzleRecord> cataloguePuzzles();

} // namespace zb::cli
