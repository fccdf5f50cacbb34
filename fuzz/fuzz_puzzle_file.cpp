// The puzzle-file reader on arbitrary bytes: it must never crash, read out of bounds or
// leave both records and an error; and what it accepts must read back the same when written.
#include "model/puzzle_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const zb::PuzzleFileContent content = zb::readPuzzleFile(text);
    if (!content.ok()) {
        if (!content.records.empty() || content.errorLine < 1)
            std::abort();
        return 0;
    }
    std::string written;
    for (const auto& record : content.records)
        written += zb::formatPuzzleRecord(record);
    const zb::PuzzleFileContent again = zb::readPuzzleFile(written);
    if (!again.ok() || again.records.size() != content.records.size())
        std::abort();
    for (std::size_t i = 0; i < again.records.size(); ++i) {
        const auto& a = again.records[i];
        const auto& b = content.records[i];
        if (a.name != b.name || a.cells != b.cells || a.key != b.key)
            std::abort();
    }
    return 0;
}
