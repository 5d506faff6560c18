// List-view groups.
#include "Platform/Windows/Window/Controls/ListControl/ListControlImpl.h"

#include "Core/String/String.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace zuq::platform::windows
{

namespace
{
using Group = zuq::ui::ListControlGroup;

// The size of LVGROUP with the subtitle, task, description, image, item and
// subset fields: what the list view of common controls 6 reads.
constexpr UINT groupRecordSize = 152;
// Room for a text read back by LVM_GETGROUPINFO.
constexpr std::size_t textRoom = 1024;

// An LVGROUP with UTF-16 copies of the group's texts that live as long as it.
class GroupRecord
{
public:
    GroupRecord(Group const& group, bool forReading)
    {
        m_group.cbSize = groupRecordSize;
        if (group.fields & Group::groupIdField)
        {
            m_group.mask |= LVGF_GROUPID;
            m_group.iGroupId = group.groupId;
        }
        auto const text =
            [&](Group::Field field, std::string const& value, UINT flag, LPWSTR& pointer, auto& length)
        {
            if (!(group.fields & field))
                return;
            auto& copy = m_texts[index(field)];
            copy = zuq::str::toUtf16(value);
            if (forReading)
                copy.resize(std::max(copy.size(), textRoom), L'\0');
            m_group.mask |= flag;
            pointer = copy.data();
            using Length = std::remove_reference_t<decltype(length)>;
            if (forReading || !group.keepLengthsZero)
                length = static_cast<Length>(copy.size());
        };
        text(Group::headerField, group.header, LVGF_HEADER, m_group.pszHeader, m_group.cchHeader);
        if ((group.fields & Group::headerField) && group.keepLengthsZero && group.header.empty() &&
            !forReading)
            addState(LVGS_NOHEADER);
        text(Group::footerField, group.footer, LVGF_FOOTER, m_group.pszFooter, m_group.cchFooter);
        text(Group::taskField, group.task, LVGF_TASK, m_group.pszTask, m_group.cchTask);
        text(Group::subtitleField, group.subtitle, LVGF_SUBTITLE, m_group.pszSubtitle, m_group.cchSubtitle);
        text(Group::descriptionTopField, group.descriptionTop, LVGF_DESCRIPTIONTOP, m_group.pszDescriptionTop,
             m_group.cchDescriptionTop);
        text(Group::descriptionBottomField, group.descriptionBottom, LVGF_DESCRIPTIONBOTTOM,
             m_group.pszDescriptionBottom, m_group.cchDescriptionBottom);
        if (group.collapsible)
            addState(LVGS_COLLAPSIBLE);
        if (group.collapsed)
            addState(LVGS_COLLAPSED);
        if (forReading)
        {
            m_group.mask |= LVGF_STATE | LVGF_ALIGN;
            m_group.stateMask |= LVGS_COLLAPSIBLE | LVGS_COLLAPSED;
        }
        if (group.fields & Group::headerAlignmentField)
            addAlignment(group.headerAlignment, LVGA_HEADER_CENTER, LVGA_HEADER_LEFT, LVGA_HEADER_RIGHT);
        if (group.fields & Group::footerAlignmentField)
            addAlignment(group.footerAlignment, LVGA_FOOTER_CENTER, LVGA_FOOTER_LEFT, LVGA_FOOTER_RIGHT);
    }

    LVGROUP* get() { return &m_group; }

    // The text read back for a field, cut at its first NUL.
    std::string text(Group::Field field) const
    {
        auto const& copy = m_texts[index(field)];
        return zuq::str::toUtf8(copy.substr(0, copy.find(L'\0')));
    }

private:
    static std::size_t index(Group::Field field)
    {
        switch (field)
        {
        case Group::headerField: return 0;
        case Group::footerField: return 1;
        case Group::taskField: return 2;
        case Group::subtitleField: return 3;
        case Group::descriptionTopField: return 4;
        default: return 5;
        }
    }
    void addState(UINT state)
    {
        m_group.mask |= LVGF_STATE;
        m_group.stateMask |= state;
        m_group.state |= state;
    }
    void addAlignment(std::uint32_t alignment, UINT centre, UINT left, UINT right)
    {
        m_group.mask |= LVGF_ALIGN;
        switch (alignment)
        {
        case Group::centre: m_group.uAlign |= centre; break;
        case Group::left: m_group.uAlign |= left; break;
        case Group::right: m_group.uAlign |= right; break;
        default: break;
        }
    }

    LVGROUP m_group{};
    std::array<std::wstring, 6> m_texts;
};

std::uint32_t alignmentFrom(UINT align, UINT centre, UINT left, UINT right, std::uint32_t current)
{
    if (align & centre)
        return Group::centre;
    if (align & left)
        return Group::left;
    if (align & right)
        return Group::right;
    return current;
}
} // namespace

void ListControlImpl::enableGroupView(bool enable, ListControlData const& data)
{
    if (isAttached(data))
        SendMessageW(data.hwnd(), LVM_ENABLEGROUPVIEW, enable ? TRUE : FALSE, 0);
}

bool ListControlImpl::isGroupViewEnabled(ListControlData const& data)
{
    return isAttached(data) && SendMessageW(data.hwnd(), LVM_ISGROUPVIEWENABLED, 0, 0) != 0;
}

std::size_t ListControlImpl::getGroupCount(ListControlData const& data)
{
    if (!isAttached(data))
        return 0;
    auto const count = SendMessageW(data.hwnd(), LVM_GETGROUPCOUNT, 0, 0);
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

void ListControlImpl::removeAllGroups(ListControlData const& data)
{
    if (isAttached(data))
        SendMessageW(data.hwnd(), LVM_REMOVEALLGROUPS, 0, 0);
}

std::optional<std::size_t> ListControlImpl::removeGroup(int groupId, ListControlData const& data)
{
    if (!isAttached(data))
        return std::nullopt;
    auto const index = SendMessageW(data.hwnd(), LVM_REMOVEGROUP, static_cast<WPARAM>(groupId), 0);
    return index >= 0 ? std::optional{static_cast<std::size_t>(index)} : std::nullopt;
}

bool ListControlImpl::setGroupData(int groupId, Group const& group, ListControlData const& data)
{
    if (!isAttached(data))
        return false;
    GroupRecord record(group, false);
    return SendMessageW(data.hwnd(), LVM_SETGROUPINFO, static_cast<WPARAM>(groupId),
                        reinterpret_cast<LPARAM>(record.get())) >= 0;
}

bool ListControlImpl::insertOrAddGroup(std::optional<std::size_t> position, Group const& group,
                                       std::size_t& index, ListControlData const& data)
{
    if (!isAttached(data))
        return false;
    GroupRecord record(group, false);
    auto const at = position ? static_cast<WPARAM>(*position) : static_cast<WPARAM>(-1);
    auto const answer =
        SendMessageW(data.hwnd(), LVM_INSERTGROUP, at, reinterpret_cast<LPARAM>(record.get()));
    if (answer < 0)
        return false;
    index = static_cast<std::size_t>(answer);
    return true;
}

bool ListControlImpl::getGroupData(int groupId, Group& group, ListControlData const& data)
{
    if (!isAttached(data))
        return false;
    GroupRecord record(group, true);
    if (SendMessageW(data.hwnd(), LVM_GETGROUPINFO, static_cast<WPARAM>(groupId),
                     reinterpret_cast<LPARAM>(record.get())) < 0)
        return false;
    auto const& answer = *record.get();
    if (answer.stateMask & LVGS_COLLAPSIBLE)
    {
        group.fields |= Group::collapsibleStateRead;
        group.collapsible = (answer.state & LVGS_COLLAPSIBLE) != 0;
    }
    if (answer.mask & LVGF_ALIGN)
    {
        if (group.fields & Group::headerAlignmentField)
            group.headerAlignment = alignmentFrom(answer.uAlign, LVGA_HEADER_CENTER, LVGA_HEADER_LEFT,
                                                  LVGA_HEADER_RIGHT, group.headerAlignment);
        if (group.fields & Group::footerAlignmentField)
            group.footerAlignment = alignmentFrom(answer.uAlign, LVGA_FOOTER_CENTER, LVGA_FOOTER_LEFT,
                                                  LVGA_FOOTER_RIGHT, group.footerAlignment);
    }
    // The texts are handed back.
    auto const read = [&](Group::Field field, std::string& value)
    {
        if (group.fields & field)
            value = record.text(field);
    };
    read(Group::headerField, group.header);
    read(Group::footerField, group.footer);
    read(Group::taskField, group.task);
    read(Group::subtitleField, group.subtitle);
    read(Group::descriptionTopField, group.descriptionTop);
    read(Group::descriptionBottomField, group.descriptionBottom);
    return true;
}

} // namespace zuq::platform::windows
