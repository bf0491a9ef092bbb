#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <vector>

// Memory for a block of `bytes` bytes: a large one in whole huge pages of
// its own, which the system is asked to back with huge pages (mapped
// apart, so that no small page lies at either end); a small one from the
// heap. Throws std::bad_alloc when there is none. Give it back with
// FreeLargeBlock and the same size.
void *AllocateLargeBlock(std::size_t bytes);
void FreeLargeBlock(void *block, std::size_t bytes) noexcept;

// An allocator for the long arrays of a conversion (line ends, event rows):
// their memory is written from end to end as they fill, and in small pages
// every 4 KB of it would cost a page fault.
template<typename T>
struct HugePageAllocator
{
    using value_type = T;
    // Any one frees what another gave: containers move their memory.
    using is_always_equal = std::true_type;
    using propagate_on_container_move_assignment = std::true_type;
    HugePageAllocator() = default;
    template<typename U>
    HugePageAllocator(const HugePageAllocator<U> &)
    {
    }
    T *allocate(std::size_t count)
    {
        if (count > std::size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T *>(AllocateLargeBlock(count * sizeof(T)));
    }
    void deallocate(T *data, std::size_t count) noexcept { FreeLargeBlock(data, count * sizeof(T)); }
    template<typename U>
    bool operator==(const HugePageAllocator<U> &) const
    {
        return true;
    }
};

template<typename T>
using LargeVector = std::vector<T, HugePageAllocator<T>>;
