#pragma once

#include "Core/Id/Guid.h"
#include "Ui/Export.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace zuq::node
{
class NodeInterface;
}

namespace zuq::ui
{

class ListBox;
class ListControl;
class TreeControl;
class Window;

// Data carried by a drag. Each kind is named by a Guid; the platform maps it
// to a clipboard format. The data of the drags of this library is offered by
// address and lives only for the length of the drag: it crosses no process.
class ZUQ_UI_API TransferData
{
public:
    TransferData() = default;
    TransferData(TransferData const&) = default;
    TransferData& operator=(TransferData const&) = default;
    virtual ~TransferData();

    virtual Guid getKind() const = 0;
    // The window the data is dragged from; null for data from elsewhere.
    virtual std::shared_ptr<Window> getSourceWindow() const { return nullptr; }
};

// Rows of a list control: unsorted rows, and the column of the cell dragged
// when the list selects cells.
class ZUQ_UI_API ListViewTransferData : public TransferData
{
public:
    static Guid kindId(); // {32F4E751-A035-4909-86A1-9B86216233AC}
    Guid getKind() const override { return kindId(); }
    std::shared_ptr<Window> getSourceWindow() const override;

    std::shared_ptr<ListControl> list;
    std::set<std::size_t> rows;
    std::optional<std::size_t> column;
};

// Items of a list box, by position.
class ZUQ_UI_API ListBoxTransferData : public TransferData
{
public:
    static Guid kindId(); // {1D1A96E3-8FDD-4C39-943C-CD554CCABBE4}
    Guid getKind() const override { return kindId(); }
    std::shared_ptr<Window> getSourceWindow() const override;

    std::shared_ptr<ListBox> listBox;
    std::set<std::size_t> items;
};

// Nodes of a tree control (not owned: the host's nodes).
class ZUQ_UI_API TreeViewTransferData : public TransferData
{
public:
    static Guid kindId(); // {438001F8-3E91-4C61-9867-D5A41CD67920}
    Guid getKind() const override { return kindId(); }
    std::shared_ptr<Window> getSourceWindow() const override;

    std::shared_ptr<TreeControl> tree;
    std::vector<zuq::node::NodeInterface*> nodes;
};

// Files dropped from anywhere, each path made from its UTF-8 name.
class ZUQ_UI_API FilePathsTransferData : public TransferData
{
public:
    static Guid kindId(); // {F2106CC7-E5E2-4779-86AD-E929F9641E60}
    Guid getKind() const override { return kindId(); }

    std::vector<std::filesystem::path> paths;
};

// What a drop target reads from a dragged data object. The platform derives
// it; the data it answers lives as long as the source. Null: nothing usable.
class ZUQ_UI_API TransferSource
{
public:
    explicit TransferSource(TransferData const* data = nullptr)
        : m_data(data)
    {
    }
    TransferSource(TransferSource const&) = delete;
    TransferSource& operator=(TransferSource const&) = delete;
    virtual ~TransferSource();

    TransferData const* getData() const { return m_data; }

protected:
    void setData(TransferData const* data) { m_data = data; }

private:
    TransferData const* m_data;
};

} // namespace zuq::ui
