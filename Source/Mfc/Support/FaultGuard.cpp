/*
 * Keeps one process-wide reporter and passes it the text of stopped exceptions, or writes to the
 * debugger output when none is set. A failure of the reporter itself is caught too.
 */
#include "Mfc/Support/FaultGuard.h"

#include <windows.h>

#include <exception>
#include <string>

namespace zuq::mfc
{
namespace
{

// Created on first use, so it exists even for calls during static initialisation.
FaultReporter& reporter()
{
    static FaultReporter s_reporter;
    return s_reporter;
}

} // namespace

void setFaultReporter(FaultReporter newReporter)
{
    reporter() = std::move(newReporter);
}

void reportFault(std::string_view what) noexcept
{
    try
    {
        if (reporter())
        {
            reporter()(what);
            return;
        }
        std::string const text = "ZuqMfc: " + std::string(what) + "\n";
        OutputDebugStringA(text.c_str());
    }
    catch (...)
    {
        OutputDebugStringA("ZuqMfc: the fault reporter failed\n");
    }
}

void reportCurrentException() noexcept
{
    try
    {
        // Rethrows the exception being handled to learn its type, so this must be called inside a
        // catch block; elsewhere it ends the process.
        throw;
    }
    catch (std::exception const& error)
    {
        reportFault(error.what());
    }
    catch (...)
    {
        reportFault("Unknown exception in a window procedure.");
    }
}

} // namespace zuq::mfc
