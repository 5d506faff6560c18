// The process-wide registry of drag-and-drop formats, and the record of the
// drag under way.
#include "Platform/Windows/Window/DragDrop/DataObject.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Window/TransferSource.h"

namespace zuq::platform::windows
{
namespace
{

// Windows' private clipboard formats run from 0x200 to 0x2FF; the counter
// stands below the first and the last number is never handed out.
constexpr unsigned short s_privateFirst = 0x200;
constexpr unsigned short s_privateLast = 0x2FF;

std::map<zuq::Guid, DataObject::ClipboardFormatEntry>& registry()
{
    static std::map<zuq::Guid, DataObject::ClipboardFormatEntry> s_registry;
    return s_registry;
}

unsigned short s_privateCounter = s_privateFirst;

struct DragUnderway
{
    zuq::ui::TransferData const* data = nullptr;
    unsigned short clipFormat = 0;
};

DragUnderway s_dragUnderway;

} // namespace

std::optional<unsigned short> DataObject::registerPrivateFormat(zuq::Guid const& kind, SourceFactory factory)
{
    // The counter is raised whatever follows, but it stops at the end of the
    // private range: a 16-bit counter raised on would come round to the
    // standard formats and hand them out as private ones.
    if (s_privateCounter < s_privateLast)
        ++s_privateCounter;
    unsigned short const format = s_privateCounter;
    if (format >= s_privateLast)
    {
        assert::fail("Too many private formats have been registered.");
        return std::nullopt;
    }
    auto& formats = registry();
    if (auto const found = formats.find(kind); found != formats.end())
    {
        assert::fail("Format already registered.");
        return found->second.clipFormat;
    }
    formats.emplace(kind, ClipboardFormatEntry{format, std::move(factory)});
    return format;
}

void DataObject::registerFormat(zuq::Guid const& kind, unsigned short clipFormat, SourceFactory factory)
{
    assert::check(clipFormat < s_privateFirst || clipFormat > s_privateLast,
                  "Use registerPrivateFormat() for private formats.");
    auto& formats = registry();
    if (!assert::check(!formats.contains(kind), "Format has already been added."))
        return;
    formats.emplace(kind, ClipboardFormatEntry{clipFormat, std::move(factory)});
}

std::optional<unsigned short> DataObject::findClipFormat(zuq::Guid const& kind)
{
    auto const& formats = registry();
    auto const found = formats.find(kind);
    if (found == formats.end())
        return std::nullopt;
    return found->second.clipFormat;
}

std::optional<zuq::Guid> DataObject::findKind(unsigned short clipFormat)
{
    for (auto const& [kind, entry] : registry())
        if (entry.clipFormat == clipFormat)
            return kind;
    return std::nullopt;
}

std::unique_ptr<zuq::ui::TransferSource> DataObject::createSource(IDataObject& dataObject)
{
    // A copy: a factory may register or reset formats.
    auto const formats = registry();
    for (auto const& [kind, entry] : formats)
    {
        if (!TransferSource::findFormat(dataObject, entry.clipFormat))
            continue;
        auto source = entry.createSource(dataObject, entry.clipFormat);
        if (source != nullptr && source->getData() != nullptr)
            return source;
    }
    return nullptr;
}

void DataObject::unregisterAllFormats()
{
    registry().clear();
    s_privateCounter = s_privateFirst;
}

void DataObject::setDragUnderway(zuq::ui::TransferData const* data, unsigned short clipFormat)
{
    s_dragUnderway = {data, clipFormat};
}

bool DataObject::isDragUnderway(zuq::ui::TransferData const* data, unsigned short clipFormat)
{
    return data != nullptr && s_dragUnderway.data == data && s_dragUnderway.clipFormat == clipFormat;
}

} // namespace zuq::platform::windows
