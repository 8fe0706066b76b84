#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace LargeMemory {

// Memory for `bytes`, uninitialised, aligned to 2 MB and in 2 MB pages where the system
// offers them (transparent huge pages) for the whole pages of it; std::bad_alloc when
// there is none.
void* allocate(std::size_t bytes);
void release(void* memory);

} // namespace LargeMemory

// An array of trivial elements, uninitialised, for a large table read at random places:
// in large pages a look-up seldom has to walk the page tables before it reads memory.
template <typename T> class LargeArray
{
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    LargeArray() = default;
    explicit LargeArray(std::size_t count)
        : m_data(static_cast<T*>(LargeMemory::allocate(count * sizeof(T)))), m_count(count)
    {
    }

    T& operator[](std::size_t i) { return m_data.get()[i]; }
    const T& operator[](std::size_t i) const { return m_data.get()[i]; }
    std::size_t size() const { return m_count; }

private:
    struct Release
    {
        void operator()(T* data) const { LargeMemory::release(data); }
    };
    std::unique_ptr<T, Release> m_data;
    std::size_t m_count = 0;
};
