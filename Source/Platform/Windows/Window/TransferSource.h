#pragma once

#include "Platform/Windows/Export.h"
#include "Ui/DragDrop/TransferData.h"

#include <windows.h>
#include <objidl.h>

#include <optional>

namespace zuq::platform::windows
{

// Reads the data of a dropped data object back. For this library's own
// formats the data is the drag's transfer data, taken only when the block
// holds exactly the address of this process's drag under way in that drag's
// format; anything else (another program's object, a made-up address, a short
// block, another medium) offers nothing. Owns the medium it obtained.
class ZUQ_PLATFORM_API TransferSource : public zuq::ui::TransferSource
{
public:
    TransferSource(IDataObject& dataObject, unsigned short clipFormat);
    TransferSource(TransferSource const&) = delete;
    TransferSource& operator=(TransferSource const&) = delete;
    ~TransferSource() override;

    // The object's first format entry of `clipFormat`; none when it offers none.
    static std::optional<FORMATETC> findFormat(IDataObject& dataObject, unsigned short clipFormat);

protected:
    // Only for derived sources that read a medium of their own.
    explicit TransferSource(std::nullptr_t);

    // Asks the object for the medium once. With `checkStorage`, a medium of
    // another type than asked for answers none (it is still released).
    std::optional<STGMEDIUM> createMedium(IDataObject& dataObject, FORMATETC& format, bool checkStorage);
    zuq::ui::TransferData const* loadGlobalObject(IDataObject& dataObject, unsigned short clipFormat);
    // The address held by an 8-byte block; null for any other block.
    static zuq::ui::TransferData const* getDataFromGlobalMemory(HGLOBAL memory);

private:
    STGMEDIUM m_medium{};
    bool m_mediumHeld = false;
};

// The files of a file drop (CF_HDROP), read whole whatever their length.
class ZUQ_PLATFORM_API DraggedFilesTransferSource : public TransferSource
{
public:
    explicit DraggedFilesTransferSource(IDataObject& dataObject);

private:
    zuq::ui::FilePathsTransferData m_files;
};

} // namespace zuq::platform::windows
