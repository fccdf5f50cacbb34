// The shipped catalogue, read from the source tree for tests, benchmarks and tools that run
// without a window.
#pragma once

#include "model/catalogue.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zb::test {

// The catalogue file byte for byte.
inline std::string shippedCatalogueText()
{
    std::ifstream in(ZB_SOURCE_DIR "/resources/catalogue.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline VectorCatalogueLines shippedCatalogue()
{
    std::istringstream in(shippedCatalogueText());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return VectorCatalogueLines(std::move(lines));
}

inline CatalogueRecord shippedRecord(int n)
{
    return catalogueRecord(shippedCatalogue(), n).value;
}

} // namespace zb::test
