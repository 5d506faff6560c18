#pragma once

#include <utility>

namespace zuq::platform::windows
{

// The one owner of a handle or pointer: `Close` is called once on a held
// value that differs from `Empty` when the owner is reset or destroyed.
// Move only.
template<typename T, auto Close, auto Empty = T{}> class Owned
{
public:
    Owned() = default;
    explicit Owned(T value)
        : m_value(value)
    {
    }
    Owned(Owned&& other) noexcept
        : m_value(std::exchange(other.m_value, Empty))
    {
    }
    Owned& operator=(Owned&& other) noexcept
    {
        if (this != &other)
            reset(std::exchange(other.m_value, Empty));
        return *this;
    }
    Owned(Owned const&) = delete;
    Owned& operator=(Owned const&) = delete;
    ~Owned() { reset(); }

    T get() const { return m_value; }
    explicit operator bool() const { return m_value != Empty; }
    // For out-parameters: frees what is held and answers the slot.
    T* put()
    {
        reset();
        return &m_value;
    }
    void reset(T value = Empty)
    {
        if (m_value != Empty)
            Close(m_value);
        m_value = value;
    }
    [[nodiscard]] T release() { return std::exchange(m_value, Empty); }

private:
    T m_value = Empty;
};

} // namespace zuq::platform::windows
