// A rename that fails once, for testing that a worksheet's pages are put in place all or not at
// all. Loaded with LD_PRELOAD into the program under test:
//
//   ZB_FAIL_RENAME_TO    a path: the first rename onto it fails with EIO
//   ZB_FAIL_RENAME_FROM  a path: the first rename of it (to anywhere) fails with EIO
//
// Every other rename (putting the old page back onto the same path too) goes on to the C
// library untouched.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

namespace {

bool isNamed(const char* variable, const char* path)
{
    const char* wanted = std::getenv(variable);
    return wanted != nullptr && std::strcmp(path, wanted) == 0;
}

} // namespace

extern "C" int rename(const char* from, const char* to)
{
    static const auto next = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    static bool failedOnce = false;
    if (!failedOnce && (isNamed("ZB_FAIL_RENAME_TO", to) || isNamed("ZB_FAIL_RENAME_FROM", from))) {
        failedOnce = true;
        errno = EIO;
        return -1;
    }
    return next(from, to);
}
