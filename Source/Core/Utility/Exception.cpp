/*
 * Stores the message by value, so what() stays valid while the exception lives.
 */
#include "Core/Utility/Exception.h"

#include <utility>

namespace zuq
{

exception::exception(std::string message)
    : m_message(std::move(message))
{
}

char const* exception::what() const noexcept
{
    return m_message.c_str();
}

} // namespace zuq
