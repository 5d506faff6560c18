#pragma once

#include "Core/Export.h"

#include <exception>
#include <string>

namespace zuq
{

// The base of the system's exceptions: a std::exception that owns its text.
class ZUQ_CORE_API exception : public std::exception
{
public:
    explicit exception(std::string message);
    char const* what() const noexcept override;

private:
    std::string m_message;
};

} // namespace zuq
