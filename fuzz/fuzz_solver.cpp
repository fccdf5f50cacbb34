// The solver on arbitrary cell texts: the fast search must make exactly the host calls of
// the literal enumeration (lines, keys, dispatches, stop reads, end steps), with a stop
// requested at a dispatch chosen by the input, or none.
//
// The literal enumeration needs up to 600 million passes for ten letters, far too slow for
// fuzzing, so inputs with more than six letters in use only run the fast solver (still
// under the sanitizers): a seventh letter would cost the comparison more than three quarters
// of the inputs it could try. The long tests compare the two on every catalogue puzzle and on
// thousands of generated ten-letter ones.
#include "fuzz_input.h"

#include "engine/search/listing_run.h"
#include "tests/support/literal_solver.h"
#include "tests/support/puzzle_cells.h"
#include "tests/support/recording_host.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte picks the dispatch at which Enter or Esc arrives (0: never).
    if (size == 0)
        return 0;
    const int stopAt = data[0] % 100;
    const zb::CellTexts cells = zb::fuzz::cellsFromBytes(data + 1, size - 1);

    zb::test::RecordingHost fast(cells, stopAt);
    zb::ListAllSolutions(fast);
    if (zb::test::lettersInUse(cells) > 6)
        return 0;

    zb::test::RecordingHost literal(cells, stopAt);
    zb::test::literalListAllSolutions(literal, zb::test::LiteralTests::EachLoop);
    if (fast.log() != literal.log())
        std::abort();
    return 0;
}
