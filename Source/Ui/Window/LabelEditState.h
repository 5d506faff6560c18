#pragma once

#include "Ui/Export.h"
#include "Ui/Window/WindowClass.h"

#include <map>
#include <memory>

namespace zuq::ui
{

class WindowHandle;

// Edits one label (a list cell, a tree node) in place for one window class.
class ZUQ_UI_API WindowLabelEditer
{
public:
    virtual ~WindowLabelEditer();
    // Keys pressed while editing; false consumes the key.
    virtual bool onKeyDown(int key) = 0;
    // Ends the edit; `accept` keeps the edited text.
    virtual void stopEditing(bool accept) = 0;
};

// The process's single label-edit state: whether an edit is under way, in
// which window, and one editer per editable window class (owned).
class ZUQ_UI_API LabelEditState
{
public:
    LabelEditState();
    LabelEditState(LabelEditState const&) = delete;
    LabelEditState& operator=(LabelEditState const&) = delete;
    virtual ~LabelEditState();

    virtual void vOnStarted(WindowHandle const& window) = 0;
    virtual void vOnStopped() = 0;
    virtual void stop(bool accept) = 0;
    virtual bool isActive() const = 0;
    virtual WindowClass getWindowClass() const = 0;
    virtual WindowHandle& getWindowHandle() = 0;

    // Null when no editer is registered for the class.
    WindowLabelEditer* getLabelEditer(WindowClass windowClass) const;
    bool hasLabelEditer(WindowClass windowClass) const;
    void setLabelEditer(WindowClass windowClass, std::unique_ptr<WindowLabelEditer> editer);

private:
    std::map<WindowClass, std::unique_ptr<WindowLabelEditer>> m_editers;
};

} // namespace zuq::ui
