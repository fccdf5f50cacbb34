// The tool's exit statuses, the same for every command.
#pragma once

namespace zb::cli {

inline constexpr int ExitOk = 0;
// A check found a fault, or an output could not be written.
inline constexpr int ExitFailed = 1;
// Wrong command line, or an input that cannot be read or is malformed; nothing was written.
inline constexpr int ExitUsage = 2;

} // namespace zb::cli
