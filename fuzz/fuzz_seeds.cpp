// Writes the fuzzers' seed corpora: every catalogue record (as a puzzle file for the reader,
// as fifteen cell lines for the solver) and generated puzzles from fixed seeds.
#include "engine/generation/generator.h"
#include "engine/seeded_random.h"
#include "model/catalogue.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

void write(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string cellLines(const zb::CellTexts& cells)
{
    std::string text;
    for (const auto& cell : cells)
        text += cell + "\n";
    return text;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "Aufruf: fuzz_seeds KATALOG READER-ORDNER SOLVER-ORDNER\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    const zb::VectorCatalogueLines catalogue(lines);
    const auto count = zb::catalogueCount(catalogue);
    if (!count.ok()) {
        std::fprintf(stderr, "fuzz_seeds: %s\n", count.error.c_str());
        return 1;
    }
    const std::string readerDir = argv[2];
    const std::string solverDir = argv[3];
    for (int n = 1; n <= count.value; ++n) {
        const auto record = zb::catalogueRecord(catalogue, n).value;
        const std::string cells = cellLines(record.cells);
        write(readerDir + "/catalogue-" + std::to_string(n), "[" + std::to_string(n) + "\n" + cells + record.key + "\n");
        write(solverDir + "/catalogue-" + std::to_string(n), std::string(1, '\0') + cells);
    }
    zb::SeededRandom random(20261215);
    for (int i = 0; i < 32; ++i) {
        const auto puzzle = zb::generatePuzzle(random);
        const std::string cells = cellLines(puzzle.cells);
        write(readerDir + "/generated-" + std::to_string(i), cells + puzzle.key + "\n");
        // A stop at dispatch i % 7 for some of them.
        write(solverDir + "/generated-" + std::to_string(i), std::string(1, char(i % 7)) + cells);
    }
    return 0;
}
