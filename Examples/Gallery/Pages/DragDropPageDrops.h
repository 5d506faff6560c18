#pragma once

#include "Pages/DragDropPageModel.h"

#include "Ui/Controls/ListBox.h"
#include "Ui/Controls/ListControl.h"
#include "Ui/Controls/TreeControl.h"
#include "Ui/Dialog/Dialog.h"
#include "Ui/DragDrop/TransferData.h"
#include "Ui/Geometry.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zuq::gallery
{

// A row of the page's list: its place in the Order column and its task.
struct DragDropRow
{
    int order;
    std::string name;
};

// What the page keeps while its window lives.
struct DragDropPageState
{
    std::function<void(std::string const&)> showEvent;
    std::shared_ptr<zuq::ui::Dialog> dialog = std::make_shared<zuq::ui::Dialog>();
    std::vector<DragDropRow> rows{{1, "Write the brief"},
                                  {2, "Build the drop line"},
                                  {3, "Test with real input"},
                                  {4, "Look at the screenshot"},
                                  {5, "Send the report"}};
    std::shared_ptr<zuq::ui::ListControl> list = std::make_shared<zuq::ui::ListControl>();
    MovableNode shelves{"Shelves", nullptr};
    std::shared_ptr<zuq::ui::TreeControl> tree = std::make_shared<zuq::ui::TreeControl>();
    std::shared_ptr<zuq::ui::ListBox> box = std::make_shared<zuq::ui::ListBox>();
    std::shared_ptr<zuq::ui::Window> area = std::make_shared<zuq::ui::Window>();
    HWND areaHwnd = nullptr;
};

// What a drop on each control of the page does: each reports through the
// page's show event, and answers false when it takes nothing. The list is
// shown sorted by Order: a drop renumbers the rows in their new order (a
// copy adds rows) and sorts again.
bool dropRows(DragDropPageState& state, zuq::ui::ListViewTransferData const& data, zuq::ui::Position at,
              zuq::ui::DropAction action);
bool moveNode(DragDropPageState& state, zuq::ui::TreeViewTransferData const& data, zuq::ui::Position at,
              zuq::ui::DropAction action);
bool moveItem(DragDropPageState& state, zuq::ui::ListBoxTransferData const& data, zuq::ui::Position at,
              zuq::ui::DropAction action);
bool listFiles(DragDropPageState& state, zuq::ui::FilePathsTransferData const& data, zuq::ui::Position at,
               zuq::ui::DropAction action);

} // namespace zuq::gallery
