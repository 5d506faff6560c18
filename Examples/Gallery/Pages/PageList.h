#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace zuq::gallery
{

// Makes one page: a hidden child window of `parent` that the gallery sizes,
// shows and destroys; `showEvent` takes a line describing the page's last
// event. Made hidden, a page is painted once, whole, when it is shown.
using PageFactory = HWND (*)(HWND parent, HINSTANCE instance,
                             std::function<void(std::string const&)> showEvent);

struct Page
{
    wchar_t const* name;
    PageFactory create;
};

// The gallery's pages, in the order they are listed.
std::vector<Page> const& pages();

} // namespace zuq::gallery
