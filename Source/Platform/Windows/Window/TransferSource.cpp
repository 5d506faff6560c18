// Reading dropped data objects back.
#include "Platform/Windows/Window/TransferSource.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Platform/Windows/Window/DragDrop/DataObject.h"

#include <cstring>

namespace zuq::platform::windows
{

TransferSource::TransferSource(IDataObject& dataObject, unsigned short clipFormat)
{
    setData(loadGlobalObject(dataObject, clipFormat));
}

TransferSource::TransferSource(std::nullptr_t) {}

TransferSource::~TransferSource()
{
    if (m_mediumHeld)
        ReleaseStgMedium(&m_medium);
}

std::optional<FORMATETC> TransferSource::findFormat(IDataObject& dataObject, unsigned short clipFormat)
{
    ComPtr<IEnumFORMATETC> formats;
    if (FAILED(dataObject.EnumFormatEtc(DATADIR_GET, formats.put())) || !formats)
        return std::nullopt;
    FORMATETC format{};
    ULONG fetched = 0;
    while (formats->Next(1, &format, &fetched) == S_OK && fetched == 1)
    {
        // The target device belongs to the caller of Next.
        if (format.ptd != nullptr)
        {
            CoTaskMemFree(format.ptd);
            format.ptd = nullptr;
        }
        if (format.cfFormat == clipFormat)
            return format;
    }
    return std::nullopt;
}

std::optional<STGMEDIUM> TransferSource::createMedium(IDataObject& dataObject, FORMATETC& format,
                                                      bool checkStorage)
{
    if (m_mediumHeld)
    {
        assert::fail("This function should not be called more than once successfully.");
        return m_medium;
    }
    STGMEDIUM medium{};
    if (FAILED(dataObject.GetData(&format, &medium)))
        return std::nullopt;
    m_medium = medium;
    m_mediumHeld = true;
    if (checkStorage && m_medium.tymed != format.tymed)
        return std::nullopt;
    return m_medium;
}

zuq::ui::TransferData const* TransferSource::loadGlobalObject(IDataObject& dataObject,
                                                              unsigned short clipFormat)
{
    FORMATETC format{clipFormat, nullptr, 0, -1, TYMED_HGLOBAL};
    auto const medium = createMedium(dataObject, format, true);
    if (!medium || medium->hGlobal == nullptr)
        return nullptr;
    auto const* data = getDataFromGlobalMemory(medium->hGlobal);
    // The address is looked at, never followed, until it proves to be this
    // process's own drag in this very format.
    if (!DataObject::isDragUnderway(data, clipFormat))
        return nullptr;
    auto const kind = DataObject::findKind(clipFormat);
    return kind && data->getKind() == *kind ? data : nullptr;
}

zuq::ui::TransferData const* TransferSource::getDataFromGlobalMemory(HGLOBAL memory)
{
    zuq::ui::TransferData const* data = nullptr;
    // Moveable blocks are rounded up; a block shorter than the address is
    // not ours.
    if (GlobalSize(memory) < sizeof(zuq::ui::TransferData const*))
        return nullptr;
    GlobalLockScope<void> const lock(memory);
    if (!lock)
        return nullptr;
    std::memcpy(&data, lock.get(), sizeof(zuq::ui::TransferData const*));
    return data;
}

} // namespace zuq::platform::windows
