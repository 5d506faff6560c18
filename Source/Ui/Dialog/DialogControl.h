#pragma once

#include "Ui/Export.h"
#include "Ui/Window/BaseInterface.h"
#include "Ui/Window/Window.h"

#include <memory>
#include <string>

namespace zuq::ui
{

// Settings a dialog control hands to its dialog for storage, and takes back
// when the dialog opens again. Each kind names itself ("SplitterControl",
// "PropertyGridControl"); together with the control id it keys the store.
class ZUQ_UI_API DialogControlStoredSettingsInterface
{
public:
    virtual ~DialogControlStoredSettingsInterface();
    virtual std::string getKind() const = 0;
    virtual int getId() const = 0;
    virtual std::unique_ptr<DialogControlStoredSettingsInterface> clone() const = 0;
};

// Data that the controls of one dialog share, set by the host.
class ZUQ_UI_API DialogControlSharedData
{
public:
    virtual ~DialogControlSharedData();
};

// The stored-settings side of a dialog control's platform object.
class ZUQ_UI_API DialogControlInterface : public virtual BaseInterface
{
public:
    virtual std::shared_ptr<DialogControlSharedData> getDialogControlSharedData() const = 0;
    virtual void onDialogResizerInitialized() = 0;
    // Null: the control keeps no settings.
    virtual std::unique_ptr<DialogControlStoredSettingsInterface> loadSettings() = 0;
    virtual std::unique_ptr<DialogControlStoredSettingsInterface> getSettings() = 0;
    virtual void saveSettings() = 0;
    virtual void updateFromSettings(DialogControlStoredSettingsInterface const& settings) = 0;
};

// A user-interface control that lives in a dialog.
class ZUQ_UI_API DialogControl : public Window
{
public:
    DialogControl();
    ~DialogControl() override;

    std::shared_ptr<DialogControlSharedData> const& getSharedData() const { return m_sharedData; }
    void setSharedData(std::shared_ptr<DialogControlSharedData> data) { m_sharedData = std::move(data); }

    // The platform's stored-settings side; null when the interface has none.
    DialogControlInterface* dialogControlInterface() const;

private:
    std::shared_ptr<DialogControlSharedData> m_sharedData;
};

} // namespace zuq::ui
