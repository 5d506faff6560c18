// The drag-and-drop formats registered when the factory starts.
#include "Platform/Windows/Window/DragDrop/DataObject.h"

#include "Platform/Windows/Window/TransferSource.h"

namespace zuq::platform::windows
{
namespace
{

std::unique_ptr<zuq::ui::TransferSource> readOwnFormat(IDataObject& dataObject, unsigned short clipFormat)
{
    return std::make_unique<TransferSource>(dataObject, clipFormat);
}

std::unique_ptr<zuq::ui::TransferSource> readFiles(IDataObject& dataObject, unsigned short)
{
    return std::make_unique<DraggedFilesTransferSource>(dataObject);
}

} // namespace

void registerClipboardFormats()
{
    DataObject::registerPrivateFormat(zuq::ui::ListViewTransferData::kindId(), &readOwnFormat);
    DataObject::registerPrivateFormat(zuq::ui::ListBoxTransferData::kindId(), &readOwnFormat);
    DataObject::registerPrivateFormat(zuq::ui::TreeViewTransferData::kindId(), &readOwnFormat);
    DataObject::registerFormat(zuq::ui::FilePathsTransferData::kindId(), CF_HDROP, &readFiles);
}

} // namespace zuq::platform::windows
