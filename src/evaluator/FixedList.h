#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace tilvane::evaluator {

// A list with its room built in, so that judging a hand never allocates.
// Each use is sized for the most that the rules can produce.
template <typename T, std::uint8_t CAPACITY>
class FixedList {
public:
    using value_type = T;
    using const_iterator = const T*;

    std::size_t size() const { return m_Size; }
    bool empty() const { return m_Size == 0; }
    bool full() const { return m_Size == CAPACITY; }

    const T& operator[](std::size_t index) const { return m_Items[index]; }
    const T* begin() const { return m_Items.data(); }
    const T* end() const { return begin() + m_Size; }
    T* begin() { return m_Items.data(); }
    T* end() { return begin() + m_Size; }

    // A full list stays as it is.
    void push_back(const T& item) {
        if (m_Size < CAPACITY) m_Items[m_Size++] = item;
    }

    void erase(T* position) {
        std::copy(position + 1, end(), position);
        --m_Size;
    }

    void clear() { m_Size = 0; }

    bool operator==(const FixedList& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

private:
    std::array<T, CAPACITY> m_Items{};
    std::uint8_t m_Size = 0;
};

}  // namespace tilvane::evaluator
