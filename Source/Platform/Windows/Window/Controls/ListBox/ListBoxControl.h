#pragma once

#include "Platform/Windows/Window/Controls/ListBox/ListBoxImpl.h"
#include "Platform/Windows/Window/Window.h"
#include "Ui/Controls/ListBox.h"

namespace zuq::platform::windows
{

template<typename W, template<typename> class DC>
class ListBox : public DC<W>, public zuq::ui::ListBoxInterface
{
public:
    bool isOwnerDrawWindow() const override { return ListBoxImpl::boOwnerDraw(handle()); }

    std::size_t getItemCount() const override { return ListBoxImpl::getItemCount(handle()); }
    void deleteAllItems() override { ListBoxImpl::deleteAllItems(handle()); }
    bool addItems(std::vector<std::string> const& items, bool replace) override
    {
        return ListBoxImpl::addItems(handle(), items, replace);
    }
    void insertItem(std::string const& item, std::size_t index) override
    {
        ListBoxImpl::insertItem(handle(), item, index);
    }
    void addItem(std::string const& item) override { ListBoxImpl::addItem(handle(), item); }
    bool deleteItem(std::size_t index) override { return ListBoxImpl::deleteItem(handle(), index); }
    std::string getItemString(std::size_t index) const override
    {
        return ListBoxImpl::getItemString(handle(), index);
    }
    void setOwnerDrawItemCount(std::size_t count) override
    {
        ListBoxImpl::setOwnerDrawItemCount(handle(), count);
    }
    bool isMultipleSelectionAllowed() const override
    {
        return ListBoxImpl::isMultipleSelectionAllowed(handle());
    }
    std::size_t getSelectedItemCount() const override { return ListBoxImpl::getSelectedItemCount(handle()); }
    std::optional<std::size_t> getSelectedItem() const override
    {
        return ListBoxImpl::getSelectedItem(handle());
    }
    std::set<std::size_t> getSelectedItems() const override
    {
        return ListBoxImpl::getSelectedItems(handle());
    }
    bool selectItem(std::size_t index) override { return ListBoxImpl::selectItem(handle(), index); }
    bool setItemSelectionState(bool select, std::size_t index) override
    {
        return ListBoxImpl::setItemSelectionState(handle(), select, index);
    }
    bool selectItemRange(bool select, std::size_t first, std::size_t last) override
    {
        return ListBoxImpl::selectItemRange(handle(), select, first, last);
    }
    bool getItemFromPoint(zuq::ui::Position const& position, std::size_t& item) const override
    {
        return ListBoxImpl::getItemFromPoint(handle(), position, item);
    }
    void setScrollableWidthInPixels(std::size_t width) override
    {
        ListBoxImpl::setScrollableWidthInPixels(handle(), width);
    }
    void setScrollableWidthFromContent() override { ListBoxImpl::setScrollableWidthFromContent(handle()); }

private:
    WindowHandle handle() const { return WindowHandle(this->hwnd()); }
};

} // namespace zuq::platform::windows
