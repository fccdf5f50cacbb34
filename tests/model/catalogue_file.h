// The shipped catalogue, read from the source tree for tests that run without a window.
#pragma once

#include "model/catalogue.h"

#include <fstream>
#include <string>
#include <vector>

namespace zb::test {

inline VectorCatalogueLines shippedCatalogue()
{
    std::ifstream in(ZB_SOURCE_DIR "/resources/catalogue.txt");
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
