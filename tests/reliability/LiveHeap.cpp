#include "tests/reliability/LiveHeap.h"

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count (GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

std::size_t LiveHeapBytes() {
    return __sanitizer_get_current_allocated_bytes();
}

std::size_t HeapRoom(const std::string& text) {
    return text.capacity() > std::string().capacity() ? text.capacity() + 1 : 0;
}

#else
#include <malloc.h>

namespace {
std::size_t g_liveBytes = 0;
}

// The replacement pair must use malloc and free; GCC cannot see that the two
// belong together.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    void* p = std::malloc(size != 0 ? size : 1);
    if (p == nullptr)
        throw std::bad_alloc();
    g_liveBytes += malloc_usable_size(p);
    return p;
}

void operator delete(void* p) noexcept {
    if (p != nullptr) {
        g_liveBytes -= malloc_usable_size(p);
        std::free(p);
    }
}

void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}

std::size_t LiveHeapBytes() {
    return g_liveBytes;
}

std::size_t HeapRoom(const std::string& text) {
    if (text.capacity() <= std::string().capacity())
        return 0;
    return malloc_usable_size(const_cast<char*>(text.data()));
}
#endif
