// An allocator for buffers of many megabytes that are filled soon after they are
// taken (the kept spans of every record of a large file). The system hands out
// fresh memory a page at a time, one fault for each 4 KiB the first time it is
// written, and on a virtual machine each fault costs microseconds: a 14 MB
// buffer cost more to fault in than to fill. Buffers of 2 MiB and more are
// therefore taken whole from the system, aligned to 2 MiB and marked for huge
// pages, so that where the system offers them filling the buffer takes one
// fault per 2 MiB. Where it does not, they behave as any other memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <sys/mman.h>

namespace tw {

namespace huge_pages {

constexpr size_t kHugePageBytes = size_t{2} << 20;

inline size_t RoundedLength(size_t bytes) { return (bytes + kHugePageBytes - 1) & ~(kHugePageBytes - 1); }

inline void* Take(size_t bytes)
{
    const size_t length = RoundedLength(bytes);
    // Room to move the start up to the next 2 MiB boundary; the rest goes back.
    void* taken = ::mmap(nullptr, length + kHugePageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (taken == MAP_FAILED) throw std::bad_alloc();
    const uintptr_t at = reinterpret_cast<uintptr_t>(taken);
    const uintptr_t start = (at + kHugePageBytes - 1) & ~(uintptr_t{kHugePageBytes} - 1);
    if (start > at) ::munmap(taken, start - at);
    const size_t after = kHugePageBytes - (start - at);
    if (after > 0) ::munmap(reinterpret_cast<void*>(start + length), after);
    void* buffer = reinterpret_cast<void*>(start);
    ::madvise(buffer, length, MADV_HUGEPAGE);   // advice only: without huge pages the buffer works the same
    return buffer;
}

inline void Give(void* buffer, size_t bytes) { ::munmap(buffer, RoundedLength(bytes)); }

}  // namespace huge_pages

template <class T>
struct HugePageAllocator {
    using value_type = T;

    HugePageAllocator() = default;
    template <class U>
    HugePageAllocator(const HugePageAllocator<U>&) noexcept {}

    T* allocate(size_t n)
    {
        const size_t bytes = n * sizeof(T);
        if (bytes < huge_pages::kHugePageBytes) return static_cast<T*>(::operator new(bytes));
        return static_cast<T*>(huge_pages::Take(bytes));
    }
    void deallocate(T* p, size_t n) noexcept
    {
        const size_t bytes = n * sizeof(T);
        if (bytes < huge_pages::kHugePageBytes) ::operator delete(p);
        else huge_pages::Give(p, bytes);
    }

    template <class U>
    bool operator==(const HugePageAllocator<U>&) const noexcept { return true; }
};

}  // namespace tw
