#pragma once

#include <string>
#include <vector>

namespace zuq::test
{

// A URL scheme, registered while the object lives, whose "open" command
// writes the address it was given to a file: a test sees what the shell was
// asked to open without starting a browser.
class ShellProbe
{
public:
    ShellProbe();
    ShellProbe(ShellProbe const&) = delete;
    ShellProbe& operator=(ShellProbe const&) = delete;
    ~ShellProbe();

    // Addresses that begin with this open through the probe.
    static std::wstring prefix();

    bool isRegistered() const { return m_registered; }
    // Every address opened so far, in order.
    std::vector<std::string> openedAddresses() const;

private:
    std::wstring m_file;
    bool m_registered = false;
};

} // namespace zuq::test
