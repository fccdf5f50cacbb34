// Reading the built-in catalogue: a list of text lines, 17 per record (header, fifteen cells,
// key), closed by "[#" and the number of records. The list is only ever read through its
// line count and the line at an index, so the window's hidden list box and a plain vector
// serve alike.
#pragma once

#include "board.h"

#include <string>
#include <vector>

namespace zb {

inline constexpr int CatalogueRecordLength = 17;

class CatalogueLines {
public:
    virtual ~CatalogueLines() = default;
    virtual int lineCount() const = 0;
    virtual std::string line(int index) const = 0;
};

class VectorCatalogueLines final : public CatalogueLines {
public:
    explicit VectorCatalogueLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    int lineCount() const override { return static_cast<int>(lines_.size()); }
    std::string line(int index) const override { return lines_.at(static_cast<std::size_t>(index)); }

private:
    std::vector<std::string> lines_;
};

struct CatalogueRecord {
    CellTexts cells;
    std::string key;
};

// Line k (0 = header, 1 ... 15 = cells, 16 = key) of record n (from 1).
constexpr int catalogueLineIndex(int record, int k)
{
    return (record - 1) * CatalogueRecordLength + k;
}

// Either a value or a German message saying what is wrong; never both.
template <class T>
struct Checked {
    T value{};
    std::string error;
    bool ok() const { return error.empty(); }
};

// The number of records, from the last line. Refused when the list is empty, the last line
// is no positive decimal number, or the list is too short to hold that many records.
Checked<int> catalogueCount(const CatalogueLines& lines);

// Record n, checked against the count first, so a number outside 1 ... count reads nothing.
Checked<CatalogueRecord> catalogueRecord(const CatalogueLines& lines, int record);

} // namespace zb
