// A class set for `print --generate K`: K new puzzles a sheet, of the levels asked for (or of
// any), ordered from easy to hard; with several versions (A, B, ...) each version has its own
// puzzles of the same levels, so neighbours work on different puzzles. Reproducible: a seed
// gives the same set every time.
#pragma once

#include "command_parser.h"
#include "engine/reasoning/level.h"
#include "model/puzzle_file.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace zb::cli {

inline constexpr int MaxVersions = 8;

// How many puzzles of each of `levels` levels a sheet of `count` has: as even as they can be,
// the easier levels taking the rest.
std::vector<int> levelShares(int count, int levels);

// The version's letter: "A" for version 0.
QString versionLetter(int version);

struct ClassSet {
    std::vector<std::vector<PuzzleRecord>> versions; // each in order from easy to hard
    QString error; // set when fewer puzzles of a level were found than asked for
};

// `levels` empty: any level. `made` hears now and then how many puzzles are made in all.
ClassSet makeClassSet(std::uint64_t seed, int count, const std::vector<Level>& levels, int versions,
                      const std::function<void(std::size_t made)>& made = {});

// Whether the command line asks `print` for a class set: --generate, and no file or catalogue
// besides (which the puzzle choice refuses).
bool classSetAsked(const CommandParser& parser);

// The class set --generate K [--seed N] [--difficulty STUFEN] asks for, in `versions`
// versions, with progress on a terminal; nothing after a mistake or failure is reported (the
// exit status in `status`).
std::optional<std::vector<std::vector<PuzzleRecord>>> chooseClassSet(const CommandParser& parser, int versions,
                                                                     int& status);

// The file of a version: "blatt.pdf" as "blatt-A.pdf".
QString versionedOutput(const QString& name, const QString& letter);

} // namespace zb::cli
