/*
 * Holds the DC of the whole screen for an object's lifetime and reads the horizontal DPI through
 * it, falling back to 96 when there is no DC or the value is not positive.
 */
#include "Mfc/Gdi/ScreenDc.h"

namespace zuq::mfc
{
namespace
{

constexpr int s_baseDpi = 96;

} // namespace

ScreenDc::ScreenDc()
{
    m_hDC = ::GetDC(nullptr);
}

ScreenDc::~ScreenDc()
{
    if (m_hDC != nullptr)
        ::ReleaseDC(nullptr, Detach());
}

int screenDpi()
{
    ScreenDc const screen;
    if (screen.GetSafeHdc() == nullptr)
        return s_baseDpi;
    int const dpi = ::GetDeviceCaps(screen.GetSafeHdc(), LOGPIXELSX);
    return dpi > 0 ? dpi : s_baseDpi;
}

} // namespace zuq::mfc
