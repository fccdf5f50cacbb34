// A rename that fails once, for testing that a worksheet's pages are put in place all or not at
// all. Loaded with LD_PRELOAD into the program under test:
//
//   ZB_FAIL_RENAME_TO  a path: the first rename onto it fails with EIO
//
// Every other rename (putting the old page back onto the same path too) goes on to the C
// library untouched.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

extern "C" int rename(const char* from, const char* to)
{
    static const auto next = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    static bool failedOnce = false;
    const char* target = std::getenv("ZB_FAIL_RENAME_TO");
    if (!failedOnce && target != nullptr && std::strcmp(to, target) == 0) {
        failedOnce = true;
        errno = EIO;
        return -1;
    }
    return next(from, to);
}
