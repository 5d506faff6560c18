// The MFC layer knows no assertion service: its window procedures report
// the exceptions they stop through ours, as every Windows boundary does.
#include "Core/Assert/Assert.h"
#include "Mfc/Support/FaultGuard.h"

#include <string>

namespace zuq::platform::windows
{
namespace
{

struct MfcFaultReporter
{
    MfcFaultReporter()
    {
        zuq::mfc::setFaultReporter(
            [](std::string_view what)
            {
                std::string const message = "Exception stopped at a Windows boundary: " + std::string(what);
                zuq::assert::Assert::addAssert({0, message, "zuq::mfc::reportFault", __FILE__, __LINE__});
            });
    }
};

MfcFaultReporter const s_installed;

} // namespace
} // namespace zuq::platform::windows
