// Faults in putting files in place, for testing that a worksheet's pages are put in place all
// or not at all, and only where the names still hold what was checked. Loaded with LD_PRELOAD
// into the program under test; rename, renameat2 and link (which puts a file at a free name)
// alike:
//
//   ZB_FAIL_RENAME_TO      a path: the first rename onto it fails with EIO
//   ZB_FAIL_RENAME_FROM    a path: the first rename of it (to anywhere) fails with EIO
//   ZB_APPEAR_BEFORE_RENAME_TO  a path: just before the first rename onto it, a file holding
//                          "gerade gespeichert" is saved there, as another program would
//
// Every other rename (putting the old page back onto the same path too) goes on to the C
// library untouched.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool isNamed(const char* variable, const char* path)
{
    const char* wanted = std::getenv(variable);
    return wanted != nullptr && std::strcmp(path, wanted) == 0;
}

// True when this rename is to fail.
bool intercepted(const char* from, const char* to)
{
    static bool failedOnce = false;
    static bool appeared = false;
    if (!appeared && isNamed("ZB_APPEAR_BEFORE_RENAME_TO", to)) {
        appeared = true;
        const int fd = ::open(to, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            const char saved[] = "gerade gespeichert";
            [[maybe_unused]] const ssize_t n = ::write(fd, saved, sizeof saved - 1);
            ::close(fd);
        }
    }
    if (!failedOnce && (isNamed("ZB_FAIL_RENAME_TO", to) || isNamed("ZB_FAIL_RENAME_FROM", from))) {
        failedOnce = true;
        errno = EIO;
        return true;
    }
    return false;
}

} // namespace

extern "C" int rename(const char* from, const char* to)
{
    static const auto next = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    return intercepted(from, to) ? -1 : next(from, to);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags)
{
    static const auto next
        = reinterpret_cast<int (*)(int, const char*, int, const char*, unsigned)>(dlsym(RTLD_NEXT, "renameat2"));
    return intercepted(from, to) ? -1 : next(fromFolder, from, toFolder, to, flags);
}

extern "C" int link(const char* from, const char* to)
{
    static const auto next = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "link"));
    return intercepted(from, to) ? -1 : next(from, to);
}
