#include "Ui/DragDrop/TransferData.h"

#include "Ui/Controls/ListBox.h"
#include "Ui/Controls/ListControl.h"
#include "Ui/Controls/TreeControl.h"

namespace zuq::ui
{

TransferData::~TransferData() = default;
TransferSource::~TransferSource() = default;

Guid ListViewTransferData::kindId()
{
    return {0x32F4E751, 0xA035, 0x4909, {0x86, 0xA1, 0x9B, 0x86, 0x21, 0x62, 0x33, 0xAC}};
}

Guid ListBoxTransferData::kindId()
{
    return {0x1D1A96E3, 0x8FDD, 0x4C39, {0x94, 0x3C, 0xCD, 0x55, 0x4C, 0xCA, 0xBB, 0xE4}};
}

Guid TreeViewTransferData::kindId()
{
    return {0x438001F8, 0x3E91, 0x4C61, {0x98, 0x67, 0xD5, 0xA4, 0x1C, 0xD6, 0x79, 0x20}};
}

Guid FilePathsTransferData::kindId()
{
    return {0xF2106CC7, 0xE5E2, 0x4779, {0x86, 0xAD, 0xE9, 0x29, 0xF9, 0x64, 0x1E, 0x60}};
}

std::shared_ptr<Window> ListViewTransferData::getSourceWindow() const
{
    return list;
}

std::shared_ptr<Window> ListBoxTransferData::getSourceWindow() const
{
    return listBox;
}

std::shared_ptr<Window> TreeViewTransferData::getSourceWindow() const
{
    return tree;
}

} // namespace zuq::ui
