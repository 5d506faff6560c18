#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace zuq::test
{

// An in-memory template of a small captioned modal dialog (220 by 160
// dialog units, 8-point "MS Shell Dlg") with one OK push button at its
// lower right, for DialogBoxIndirectParamW.
inline std::vector<WORD> okDialogTemplate()
{
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
    auto* dialog = reinterpret_cast<DLGTEMPLATE*>(words.data());
    dialog->style = WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT;
    dialog->cdit = 1;
    dialog->cx = 220;
    dialog->cy = 160;
    words.insert(words.end(), {0, 0, 0, 8}); // no menu, default class, no title, 8 points
    for (wchar_t const c : std::wstring(L"MS Shell Dlg"))
        words.push_back(static_cast<WORD>(c));
    words.push_back(0);
    while (words.size() % 2 != 0)
        words.push_back(0);
    std::size_t const at = words.size();
    words.resize(at + sizeof(DLGITEMTEMPLATE) / sizeof(WORD), 0);
    auto* item = reinterpret_cast<DLGITEMTEMPLATE*>(words.data() + at);
    item->style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
    item->x = 160;
    item->y = 140;
    item->cx = 50;
    item->cy = 14;
    item->id = IDOK;
    words.insert(words.end(), {0xFFFF, 0x0080}); // the button class
    for (wchar_t const c : std::wstring(L"OK"))
        words.push_back(static_cast<WORD>(c));
    words.insert(words.end(), {0, 0});
    return words;
}

} // namespace zuq::test
