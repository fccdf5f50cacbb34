// The solution path of a puzzle as the worksheet prints it: the lines `explain` writes, each
// with its depth in the case splits and its sentence, whose letters are drawn as pictures.
#pragma once

#include "model/puzzle_file.h"
#include "render/picture_text.h"

#include <vector>

namespace zb::cli {

struct SolutionPathLine {
    int depth = 0;
    PictureSentence sentence; // a piece's picture is the letter 0 ... 9
};

// Empty for a puzzle the reasoning cannot read.
std::vector<SolutionPathLine> solutionPath(const CellTexts& cells);

} // namespace zb::cli
