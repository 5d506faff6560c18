#pragma once

#include "Platform/Windows/Export.h"
#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Platform/Windows/Window/Window.h"
#include "Ui/Dialog/DialogInterface.h"

#include <windows.h>

#include <memory>
#include <string>
#include <utility>

namespace zuq::platform::windows
{

// The platform object behind a user-interface dialog. Its messages come
// through the exported dialog procedure (DialogCallback::iDialogCb), not
// through subclassing.
class ZUQ_PLATFORM_API Dialog : public Window, public virtual zuq::ui::DialogInterface
{
public:
    Dialog();
    ~Dialog() override;

    // zuq::ui::DialogInterface
    std::string getHeading() const override;
    void setHeading(std::string const& heading) override;
    void onDestroy() override;
    void initializeControls() override;
    void activateNextOrPreviousEnabledControl(int id, bool next) override;
    // A second call replaces (and deletes) the brush made by the first.
    void overrideDefaultBackgroundColour(zuq::attr::Colour const& colour) override;
    std::shared_ptr<zuq::ui::Button> getPropertySheetButton(PropertySheetButton button) override;

    // zuq::ui::WindowInterface
    std::pair<bool, bool> onContextMenuPreProcess(zuq::ui::Position& position,
                                                  std::unique_ptr<zuq::ui::ContextMenuInfo>& info) override;

    // A splitter in a dialog is never moved by the dialog itself.
    virtual bool canSplitterControlBeMovedNow(int id, int dx, int dy) const;

    // The brush of WM_CTLCOLORDLG; null until a colour is set. Owned.
    HBRUSH getBackgroundBrush() const { return m_backgroundBrush.get(); }

    // EnumChildWindows callback of initializeControls; `dialog` is this object.
    static BOOL CALLBACK boDlgControlAdd(HWND child, LPARAM dialog);

private:
    UniqueBrush m_backgroundBrush;
};

} // namespace zuq::platform::windows
