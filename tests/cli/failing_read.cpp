// A read that fails partway, for testing that the tool never takes a read error for the end
// of its input. Loaded with LD_PRELOAD into the program under test:
//
//   ZB_FAIL_READ_OF    "-" for standard input, or the path of a file
//   ZB_FAIL_READ_AFTER how many bytes of it read normally before every further read fails
//                      with EIO
//
// Every other read goes on to the C library untouched.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace {

using ReadFunction = ssize_t (*)(int, void*, size_t);

bool isTarget(int fd, const char* target)
{
    if (std::strcmp(target, "-") == 0)
        return fd == STDIN_FILENO;
    char path[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = readlink(link.c_str(), path, sizeof path - 1);
    if (length < 0)
        return false;
    path[length] = '\0';
    return std::strcmp(path, target) == 0;
}

} // namespace

extern "C" ssize_t read(int fd, void* buffer, size_t size)
{
    static const auto next = reinterpret_cast<ReadFunction>(dlsym(RTLD_NEXT, "read"));
    static std::size_t delivered = 0;
    const char* target = std::getenv("ZB_FAIL_READ_OF");
    const char* after = std::getenv("ZB_FAIL_READ_AFTER");
    if (target == nullptr || after == nullptr || !isTarget(fd, target))
        return next(fd, buffer, size);
    const std::size_t limit = std::strtoul(after, nullptr, 10);
    if (delivered >= limit) {
        errno = EIO;
        return -1;
    }
    const ssize_t n = next(fd, buffer, std::min(size, limit - delivered));
    if (n > 0)
        delivered += static_cast<std::size_t>(n);
    return n;
}
