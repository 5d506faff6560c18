#pragma once

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"
#include "Platform/Windows/Window/Controls/ComboBox/ComboBoxImpl.h"
#include "Platform/Windows/Window/Window.h"
#include "Ui/Controls/ComboBox.h"
#include "Ui/Controls/EditBox.h"

namespace zuq::platform::windows
{

// A combo box: its items, the sorting beside it, its type-ahead filter (a
// drop-down list that is not owner-drawn) and its edit part (a drop-down).
template<typename W, template<typename> class DC>
class ComboBox : public DC<W>, public zuq::ui::ComboBoxInterface
{
public:
    ComboBox() = default;
    ComboBox(ComboBox const&) = delete;
    ComboBox& operator=(ComboBox const&) = delete;
    ~ComboBox() override
    {
        m_editBox.reset();
        m_filterer.reset();
    }

    void attach(zuq::ui::WindowHandle const& handle, std::shared_ptr<zuq::ui::Window>& uiWindow,
                bool subclass) override
    {
        W::attach(handle, uiWindow, subclass);
        ComboBoxImpl::adjustItemHeightAccordingToDPIScale(handle);
        if (!isEditBoxAttachmentSkipped())
            ComboBoxImpl::boAttachToEditBox(handle, m_editBox);
        if (!ComboBoxImpl::boOwnerDraw(own()) && ComboBoxImpl::isDropListCombo(this->hwnd()))
            m_filterer = std::make_unique<ComboBoxFilterer>(this->hwnd());
    }
    void detach(bool destroy, std::function<void()> const& before,
                std::function<void()> const& after) override
    {
        if (!isEditBoxAttachmentSkipped() && m_editBox != nullptr)
            m_editBox->detach(false);
        W::detach(destroy, before, after);
    }
    bool isOwnerDrawWindow() const override { return ComboBoxImpl::boOwnerDraw(own()); }
    std::optional<LRESULT> onWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return ComboBoxImpl::onPreprocessMessage(message, wParam, lParam, data());
    }
    // A right click opens the sort menu where sorting is possible.
    std::optional<bool> onMouseButtonEvent(zuq::ui::MouseButtonEvent event, unsigned,
                                           zuq::ui::Position) override
    {
        if (event != zuq::ui::MouseButtonEvent::rightDown || !isSortingPossible())
            return std::nullopt;
        auto record = data();
        ComboBoxImpl::boOnSortStateMenu(record);
        m_sorted = record.sorted;
        return true;
    }

    bool addItems(std::vector<std::string> const& items, bool replace) override
    {
        return ComboBoxImpl::addItems(data(), items, replace);
    }
    bool insertItem(std::string const& item, std::optional<std::size_t> index) override
    {
        return ComboBoxImpl::insertItem(data(), item, index);
    }
    bool updateItem(std::string const& item, std::size_t index) override
    {
        return ComboBoxImpl::updateItem(data(), item, index);
    }
    std::string getItem(std::size_t index) const override { return ComboBoxImpl::getItem(data(), index); }
    bool deleteItem(std::size_t index) override { return ComboBoxImpl::deleteItem(data(), index); }
    void deleteAllItems() override { ComboBoxImpl::deleteAllItems(data()); }
    std::size_t getItemCount() const override { return ComboBoxImpl::getItemCount(data()); }
    std::optional<std::size_t> getSelectedItemIndex() const override
    {
        return ComboBoxImpl::getSelectedItemIndex(data());
    }
    bool selectItemIndex(std::size_t index) override { return ComboBoxImpl::selectItemIndex(data(), index); }
    bool resetSelection() override { return ComboBoxImpl::resetSelection(own()); }
    bool selectItem(std::string_view text) override { return ComboBoxImpl::selectItem(own(), text); }
    std::optional<std::size_t> findItem(std::string const& text) const override
    {
        return ComboBoxImpl::findItem(data(), text);
    }
    void setWidthInPixelsOfDroppedListBox(std::size_t width) override
    {
        ComboBoxImpl::setWidthInPixelsOfDroppedListBox(own(), width);
    }
    void setScrollableWidthInPixelsOfDroppedListBox(std::size_t width) override
    {
        ComboBoxImpl::setScrollableWidthInPixelsOfDroppedListBox(own(), width);
    }
    void setScrollableOfDroppedListBoxFromContent() override
    {
        ComboBoxImpl::setScrollableOfDroppedListBoxFromContent(own());
    }
    void setHeightInPixels(std::size_t height) override { ComboBoxImpl::setHeightInPixels(own(), height); }
    bool isSortingPossible() const override { return !ComboBoxImpl::boOwnerDraw(own()) || !m_items.empty(); }
    bool isSorted() const override { return m_sorted; }
    std::size_t getUnsortedItemIndexFromSorted(std::size_t sorted) const override
    {
        return ComboBoxImpl::getUnsortedItemIndexFromSorted(sorted, data());
    }
    std::size_t getSortedItemIndexFromUnsorted(std::size_t unsorted) const override
    {
        return ComboBoxImpl::getSortedItemIndexFromUnsorted(unsorted, data());
    }
    void setOwnerDrawSortStrings(std::vector<std::string> const& strings, bool fromHandlers) override
    {
        if (!assert::check(isOwnerDrawWindow(), "Function only applies for owner draw combo boxes"))
            return;
        m_ownerDrawStringsFromHandlers = fromHandlers;
        m_items.clear();
        std::vector<std::wstring> texts;
        texts.reserve(strings.size());
        for (auto const& text : strings)
            texts.push_back(zuq::str::toUtf16(text));
        m_items.append(std::move(texts));
    }
    bool isOwnerDrawStringFromHandler() const override { return m_ownerDrawStringsFromHandlers; }
    void activateSorting(bool activate) override
    {
        auto record = data();
        ComboBoxImpl::activateSorting(activate, record);
        m_sorted = activate;
    }
    void clearOwnerDrawSortStrings() override { m_items.clear(); }
    std::string onSortedItemOwnerDrawStringGet(std::size_t sorted) const override
    {
        if (!assert::check(m_sorted, "Combo box isn't sorted."))
            return {};
        if (!assert::check(sorted < m_items.size(), "Invalid index for sorted owner draw combo box"))
            return {};
        return zuq::str::toUtf8(m_items.textAtSorted(sorted));
    }
    bool isEditBoxAttachmentSkipped() const override { return false; }
    std::shared_ptr<zuq::ui::EditBox>& editBox() override { return m_editBox; }
    void setEditBox(std::shared_ptr<zuq::ui::EditBox> const& editBox) override { m_editBox = editBox; }
    unsigned getStyle() const override { return ComboBoxImpl::getStyle(own()); }
    void onShowListBox() override
    {
        if (m_filterer)
            m_filterer->onShowListBox();
    }
    void onHideListBox() override
    {
        if (m_filterer)
            m_filterer->onHideListBox();
    }
    std::optional<std::size_t> getSelectedIndex() const override
    {
        return ComboBoxImpl::getSelectedIndex(data());
    }

    // The filter, for its owner's tests and the host; null when none.
    ComboBoxFilterer* filterer() const { return m_filterer.get(); }

private:
    WindowHandle const& own() const { return m_ownHandle = WindowHandle(this->hwnd()); }
    ComboBoxData data() const
    {
        auto* self = const_cast<ComboBox*>(this);
        return ComboBoxData{&own(), m_sorted, &self->m_items, &self->m_filterer};
    }

    bool m_sorted = false;
    bool m_ownerDrawStringsFromHandlers = false;
    ComboBoxItems m_items;
    std::unique_ptr<ComboBoxFilterer> m_filterer;
    std::shared_ptr<zuq::ui::EditBox> m_editBox;
    mutable WindowHandle m_ownHandle;
};

} // namespace zuq::platform::windows
