// An allocation that fails, for testing that running out of memory ends a command with a
// message rather than an abort. Loaded with LD_PRELOAD into the program under test:
//
//   ZB_FAIL_NEW_FROM  a size in bytes: every operator new of at least this many bytes throws
//                     std::bad_alloc, as it does when the memory is used up
//
// Smaller allocations go to malloc as usual.
#include <cstdlib>
#include <new>

namespace {

void* allocate(std::size_t size)
{
    static const char* from = std::getenv("ZB_FAIL_NEW_FROM");
    if (from != nullptr && size >= std::strtoull(from, nullptr, 10))
        throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size)
{
    return allocate(size);
}

void* operator new[](std::size_t size)
{
    return allocate(size);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}
