#pragma once

#include "Platform/Windows/Window/WindowInterfaceFactory.h"

#include <windows.h>

namespace zuq::bench
{

// The host factory of the benchmark: windows are made with this program's
// instance, and no native dialog has a user-interface dialog. Make it the
// current factory while the library's controls run, so that they find their
// user-interface objects from their windows.
class BenchFactory : public platform::windows::WindowInterfaceFactory
{
public:
    BenchFactory() { m_programInstance = GetModuleHandleW(nullptr); }
    std::shared_ptr<ui::Dialog> pDialogFromHandle(ui::WindowHandle const&, bool) override { return nullptr; }
};

} // namespace zuq::bench
