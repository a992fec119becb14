#pragma once

#include <cstddef>
#include <string>

// Heap bytes in use right now, counted exactly (the sanitizers' own count
// under ASan; a count kept by this test program's operator new otherwise,
// since glibc's figures include the chunks its per-thread caches keep).
std::size_t LiveHeapBytes();

// The heap room a string holds, on the same count (0 for a short string
// kept inside the object).
std::size_t HeapRoom(const std::string& text);
