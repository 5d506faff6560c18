// Fonts the platform window makes for its native window and its children.
#include "Platform/Windows/Window/Window.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Core/Math/Epsilon.h"
#include "Core/String/String.h"
#include "Ui/Factory/WindowInterfaceFactory.h"

#include <cmath>
#include <cwchar>

namespace zuq::platform::windows
{
namespace
{

using Factory = zuq::ui::details::WindowInterfaceFactory;

constexpr wchar_t s_defaultFace[] = L"Microsoft Sans Serif";
constexpr double s_defaultHeight = -11.0;
constexpr int s_pointsPerInch = 72;

constexpr BYTE s_families[] = {FF_DECORATIVE, FF_MODERN, FF_ROMAN, FF_SCRIPT, FF_SWISS, FF_DONTCARE};

void setFace(LOGFONTW& font, wchar_t const* face)
{
    wcsncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    font.lfFaceName[LF_FACESIZE - 1] = L'\0';
}

LOGFONTW defaultChildFont()
{
    LOGFONTW font{};
    font.lfHeight = static_cast<LONG>(std::trunc(Factory::dCustomDPIScaleFactor_() * s_defaultHeight));
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    setFace(font, s_defaultFace);
    return font;
}

std::optional<LOGFONTW> readFont(HWND hwnd)
{
    auto const font = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
    LOGFONTW description{};
    if (font == nullptr || GetObjectW(font, sizeof(description), &description) == 0)
        return std::nullopt;
    return description;
}

// One unit larger in magnitude.
LONG enlargedHeight(LONG height)
{
    return height < 0 ? height - 1 : height + 1;
}

} // namespace

void Window::retireOwnFont()
{
    HFONT const font = std::exchange(m_ownFont, nullptr);
    if (font == nullptr)
        return;
    // Children that were lent the font still draw with it: it lives on until
    // detach.
    if (std::exchange(m_ownFontLent, false))
        m_retiredFonts.push_back(font);
    else
        DeleteObject(font);
}

void Window::deleteFonts()
{
    for (HFONT font : m_retiredFonts)
        DeleteObject(font);
    m_retiredFonts.clear();
    m_ownFontLent = false;
    if (m_ownFont != nullptr)
        DeleteObject(std::exchange(m_ownFont, nullptr));
    if (m_enlargedFont != nullptr)
        DeleteObject(std::exchange(m_enlargedFont, nullptr));
}

bool Window::setFont(zuq::ui::FontParams const& params)
{
    if (!assert::check(hwnd() != nullptr, "Not attached to a window"))
        return false;
    retireOwnFont();

    BYTE family = FF_DONTCARE;
    if (assert::check(params.family >= 0 && params.family <= 5, "Unknown font family id"))
        family = s_families[params.family];
    BYTE const pitchAndFamily =
        static_cast<BYTE>((params.fixedPitch ? FIXED_PITCH : VARIABLE_PITCH) | 4 | family);

    WindowDc const dc(hwnd());
    int const height = MulDiv(params.size, GetDeviceCaps(dc.get(), LOGPIXELSY), s_pointsPerInch);
    m_ownFont =
        CreateFontW(height, 0, 0, 0, params.weight, params.italic, params.underline, FALSE,
                    static_cast<DWORD>(GetTextCharset(dc.get())), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    PROOF_QUALITY, pitchAndFamily, zuq::str::toUtf16(params.faceName).c_str());
    if (m_ownFont == nullptr)
        return false;
    SendMessageW(hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(m_ownFont), TRUE);
    return true;
}

bool Window::setChildWindowDefaultFont(zuq::ui::WindowInterface& child)
{
    HWND const childHwnd = WindowHandle::hWndFromHandle(child.getWindowHandle());
    if (!assert::check(childHwnd != nullptr, "Child doesn't hold a Windows window handle."))
        return false;
    if (!assert::check(hwnd() != nullptr, "Window doesn't hold a Windows window handle."))
        return false;

    HFONT font = nullptr;
    if (!Factory::boDefaultDPIScale_() && child.needsEnlargedFont())
        font = m_enlargedFont != nullptr ? m_enlargedFont : makeEnlargedFont(childHwnd);
    else
    {
        font = m_ownFont != nullptr ? m_ownFont : makeOwnFontFromCurrent();
        m_ownFontLent = font != nullptr;
    }

    if (assert::check(font != nullptr, "Unable to obtain default child window font"))
        SendMessageW(childHwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return false;
}

HFONT Window::makeEnlargedFont(HWND child)
{
    LOGFONTW description = defaultChildFont();
    if (auto const current = readFont(child))
    {
        description = *current;
        description.lfCharSet = DEFAULT_CHARSET;
        description.lfHeight = enlargedHeight(description.lfHeight);
    }
    m_enlargedFont = CreateFontIndirectW(&description);
    return m_enlargedFont;
}

HFONT Window::makeOwnFontFromCurrent()
{
    LOGFONTW description = defaultChildFont();
    if (auto const current = readFont(hwnd()))
    {
        description = *current;
        description.lfCharSet = DEFAULT_CHARSET;
        description.lfWeight = FW_NORMAL;
        setFace(description, s_defaultFace);
    }
    m_ownFont = CreateFontIndirectW(&description);
    return m_ownFont;
}

void Window::vFontSizeAdjust()
{
    assert::check(m_ownFont == nullptr, "Font already set.");
    assert::check(hwnd() != nullptr, "Not attached to a window");
    double const factor = Factory::dCustomDPIScaleFactor_();
    if (std::fabs(factor - 1.0) <= zuq::math::Epsilon::current())
        return;
    retireOwnFont();
    if (hwnd() == nullptr)
        return;
    auto description = readFont(hwnd());
    if (!description)
        return;
    description->lfHeight = static_cast<LONG>(description->lfHeight * factor);
    m_ownFont = CreateFontIndirectW(&*description);
    HFONT last = m_ownFont;
    if (needsEnlargedFont())
    {
        description->lfHeight = enlargedHeight(description->lfHeight);
        // Children may have been lent the old one: it lives on until detach.
        if (m_enlargedFont != nullptr)
            m_retiredFonts.push_back(m_enlargedFont);
        m_enlargedFont = CreateFontIndirectW(&*description);
        last = m_enlargedFont;
    }
    if (last != nullptr)
        SendMessageW(hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(last), FALSE);
}

} // namespace zuq::platform::windows
