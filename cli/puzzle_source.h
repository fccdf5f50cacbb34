// Where a command's puzzles come from: a puzzle file, standard input ("-"), or numbers of the
// catalogue compiled into the tool. Every record leaves here with a name to show: its header,
// "Beispiel N" for the catalogue, "Aufgabe K" for the k-th record of a file without one.
#pragma once

#include "model/puzzle_file.h"

#include <QString>

#include <string_view>
#include <vector>

namespace zb::cli {

// Empty when every record of the text reads; otherwise "NAME:LINE: message" for standard
// error. Nothing is kept, so a large file costs no more than its text.
QString puzzleTextFault(std::string_view text, const QString& shownName);

// A record of a file without a header line is called by its place: "Aufgabe 3".
void nameUnnamedRecord(PuzzleRecord& record, std::size_t place);

// The whole catalogue compiled into the tool, named "Beispiel 1" ... in its order.
std::vector<PuzzleRecord> cataloguePuzzles();

} // namespace zb::cli
