// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

// Memory for a block of `bytes` bytes: a large one in whole huge pages of
// its own, which the system is asked to back with huge pages (mapped
// apart, so that no small page lies at either end); a small one from the
// heap. Throws std::bad_alloc when there is none. Give it back with
// FreeLargeBlock and the same size.
void *AllocateLargeBlock(std::size_t bytes);
// The same, every byte of it zero: a large block comes so from the system
// (its pages untouched until they are written), a small one is cleared.
void *AllocateZeroedBlock(std::size_t bytes);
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

// A fixed number of elements in memory that starts out as zero bytes, for a
// type whose value-initialized element is all zero: making the array writes
// nothing, so that its pages are first touched by whoever fills them (in a
// long file's table, each thread its own part), not once to clear and once
// to fill.
template<typename T>
class ZeroedArray
{
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    ZeroedArray() = default;
    explicit ZeroedArray(std::size_t count)
        : m_data(count > 0 ? static_cast<T *>(AllocateZeroedBlock(bytesFor(count))) : nullptr)
        , m_size(count)
    {
    }
    ZeroedArray(const ZeroedArray &other)
        : ZeroedArray(other.m_size)
    {
        if (m_size > 0)
            std::memcpy(static_cast<void *>(m_data), other.m_data, m_size * sizeof(T));
    }
    ZeroedArray(ZeroedArray &&other) noexcept
        : m_data(std::exchange(other.m_data, nullptr))
        , m_size(std::exchange(other.m_size, 0))
    {
    }
    ZeroedArray &operator=(ZeroedArray other) noexcept
    {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        return *this;
    }
    ~ZeroedArray() { FreeLargeBlock(m_data, bytesFor(m_size)); }

    std::size_t size() const { return m_size; }
    T *data() { return m_data; }
    const T *data() const { return m_data; }
    T &operator[](std::size_t i) { return m_data[i]; }
    const T &operator[](std::size_t i) const { return m_data[i]; }
    T *begin() { return m_data; }
    T *end() { return m_data + m_size; }
    const T *begin() const { return m_data; }
    const T *end() const { return m_data + m_size; }

private:
    static std::size_t bytesFor(std::size_t count)
    {
        if (count > std::size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return count * sizeof(T);
    }

    T *m_data = nullptr;
    std::size_t m_size = 0;
};
