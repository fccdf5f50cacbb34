// Writes and opens that fail, for testing that a file not written whole never replaces
// anything and that a page that cannot be read is named with its reason. Loaded with
// LD_PRELOAD into the program under test:
//
//   ZB_FAIL_WRITE_IN     a folder: writes into the hidden files of this folder are counted
//                        (a print's temporary files; its lock is not counted)
//   ZB_FAIL_WRITE_AT     the number of the write that fails with ENOSPC, and every one after
//   ZB_FAIL_OPEN_OF      a path: opening it fails ...
//   ZB_FAIL_OPEN_ERROR   ... with this errno number
//
// Every other call goes on to the C library untouched.
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

std::string pathOf(int fd)
{
    char path[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = readlink(link.c_str(), path, sizeof path - 1);
    return length < 0 ? std::string() : std::string(path, static_cast<std::size_t>(length));
}

bool isCountedFile(int fd, const char* folder)
{
    const std::string path = pathOf(fd);
    const std::string prefix = std::string(folder) + "/.";
    const std::string lock = "-sperre";
    return path.compare(0, prefix.size(), prefix) == 0 && path.find('/', prefix.size()) == std::string::npos
        && (path.size() < lock.size() || path.compare(path.size() - lock.size(), lock.size(), lock) != 0);
}

} // namespace

extern "C" ssize_t write(int fd, const void* buffer, size_t size)
{
    static const auto next = reinterpret_cast<ssize_t (*)(int, const void*, size_t)>(dlsym(RTLD_NEXT, "write"));
    static long counted = 0;
    const char* folder = std::getenv("ZB_FAIL_WRITE_IN");
    const char* at = std::getenv("ZB_FAIL_WRITE_AT");
    if (folder != nullptr && at != nullptr && isCountedFile(fd, folder) && ++counted >= std::atol(at)) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd, buffer, size);
}

extern "C" int open(const char* path, int flags, ...)
{
    static const auto next = reinterpret_cast<int (*)(const char*, int, ...)>(dlsym(RTLD_NEXT, "open"));
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
    }
    const char* failing = std::getenv("ZB_FAIL_OPEN_OF");
    const char* error = std::getenv("ZB_FAIL_OPEN_ERROR");
    if (failing != nullptr && error != nullptr && std::strcmp(path, failing) == 0) {
        errno = std::atoi(error);
        return -1;
    }
    return next(path, flags, mode);
}
