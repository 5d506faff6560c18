/*
 * Numbers the kinds of native window that `WindowHandle::getWindowClass` answers and
 * `Window::isCompatibleWith` is asked about.
 */
#pragma once

namespace zuq::ui
{

// The kind of a native window, as the platform recognises it.
enum class WindowClass : int
{
    dialog = 0,
    listBox = 1,
    listControl = 2,
    comboBox = 3,
    treeControl = 4,
    header = 5,
    pushButton = 6,
    splitButton = 7,
    radioButton = 8,
    checkBox = 9,
    editBox = 10,
    groupBox = 11,
    staticText = 12,
    ownerDrawControl = 13,
    image = 14,
    propertyGrid = 15,
    spin = 16,
    dateTimePicker = 17,
    chmControl = 18,
    htmlControl = 19,
    thumbnailListControl = 20,
    view = 21,
    applicationWindow = 22,
    toolBar = 23,
    linkControl = 24,
    trackbar = 25,
    // The numbering jumps from 25 to 28 here and skips 30 below; with each value written out,
    // adding an entry shifts no other.
    tabControl = 28,
    splitter = 29,
    other = 31,
};

} // namespace zuq::ui
