/*
 * Finds a record in the flat list of lines by index arithmetic alone. The count on the last line
 * bounds the record number first; the header and end mark are not looked at.
 */
#include "catalogue.h"

#include <charconv>

namespace zb {

Checked<int> catalogueCount(const CatalogueLines& lines)
{
    const int total = lines.lineCount();
    if (total <= 0)
        return {0, "Der Katalog ist leer."};
    const std::string last = lines.line(total - 1);
    int count = 0;
    const auto* end = last.data() + last.size();
    const auto [rest, failure] = std::from_chars(last.data(), end, count);
    // from_chars accepts a minus sign, so "-3" parses and is refused only by count <= 0; "12x"
    // parses as 12 and fails on rest != end.
    if (failure != std::errc() || rest != end || count <= 0)
        return {0, "Die letzte Zeile des Katalogs ist keine Anzahl: \"" + last + "\""};
    // Each record needs 17 lines, and the end mark and the count follow them.
    if (static_cast<long long>(count) * CatalogueRecordLength + 2 > total)
        return {0, "Der Katalog ist zu kurz für " + std::to_string(count) + " Aufgaben."};
    return {count, {}};
}

Checked<CatalogueRecord> catalogueRecord(const CatalogueLines& lines, int record)
{
    const auto count = catalogueCount(lines);
    if (!count.ok())
        return {{}, count.error};
    if (record < 1 || record > count.value)
        return {{}, "Aufgabe " + std::to_string(record) + " gibt es nicht (1 bis "
                     + std::to_string(count.value) + ")."};
    CatalogueRecord result;
    // k starts at 1 to skip the header: record 2 has its cells at 18 to 32.
    for (int k = 1; k <= RecordCellCount; ++k)
        result.cells[static_cast<std::size_t>(k - 1)] = lines.line(catalogueLineIndex(record, k));
    result.key = lines.line(catalogueLineIndex(record, RecordCellCount + 1));
    return {std::move(result), {}};
}

} // namespace zb
