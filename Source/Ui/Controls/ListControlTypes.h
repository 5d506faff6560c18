#pragma once

#include "Ui/DeviceContext.h" // CheckBoxAlignment: where a cell's check box sits
#include "Ui/Export.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace zuq
{
class Image;
}

namespace zuq::ui
{

namespace listcontrolenums
{
// Only 0 has a meaning of its own to the platform: no mode chosen.
enum class ItemSelectionMode : std::uint32_t
{
    none = 0,
};
} // namespace listcontrolenums

// One cell. `row` is an unsorted row; `columnKnown` false means the column
// was not found (0 then); `emptyRecord` marks the extra row at the end of
// the list.
struct ListControlItemInfo
{
    std::size_t row = 0;
    std::size_t column = 0;
    std::int32_t groupId = 0;
    bool columnKnown = false;
    bool emptyRecord = false;
};

// One list-view group. `fields` tells which members are in use; with
// `keepLengthsZero` set an empty header makes the group header-less. The two
// description texts are only read back, never sent.
struct ZUQ_UI_API ListControlGroup
{
    enum Field : std::uint32_t
    {
        groupIdField = 1,
        headerField = 2,
        footerField = 4,
        taskField = 8,
        subtitleField = 16,
        descriptionTopField = 32,
        descriptionBottomField = 64,
        headerAlignmentField = 128,
        footerAlignmentField = 256,
        collapsibleStateRead = 512,
    };
    enum Alignment : std::uint32_t
    {
        centre = 0,
        left = 1,
        right = 2,
    };

    int groupId = 0;
    bool keepLengthsZero = false;
    std::string header;
    std::string footer;
    std::string task;
    std::string subtitle;
    std::string descriptionTop;
    std::string descriptionBottom;
    std::uint32_t headerAlignment = centre;
    std::uint32_t footerAlignment = centre;
    bool collapsible = false;
    bool collapsed = false;
    std::uint32_t fields = 0;
};

// One image of an image view, not owned; may be null.
struct ListControlImageElem
{
    Image const* image = nullptr;
};

// One image file of an image view, its name in UTF-8.
struct ListControlImageFileNameElem
{
    std::string fileName;
};

// The size every image of an image view is shown at, in pixels.
struct ListControlImageSize
{
    unsigned width = 0;
    unsigned height = 0;
};

// The gaps between the images of an image view, in pixels.
struct ListControlImageSpacing
{
    unsigned horizontal = 20;
    unsigned vertical = 13;
};

} // namespace zuq::ui
