#pragma once

#include "Ui/DragDrop/DropAction.h"
#include "Ui/DragDrop/TransferData.h"
#include "Ui/Export.h"
#include "Ui/Geometry.h"

#include <memory>
#include <set>
#include <string>

namespace zuq::ui
{

// What a window that accepts drops decides. The platform hands each handler
// a transfer source of its own for every drag (owned here until the drag
// leaves, ends or the next one begins) and the latest key state and cursor
// position (client pixels of the target window) before each question.
class ZUQ_UI_API DropTargetHandlerBase
{
public:
    // Handlers of the first pass are asked first; the second pass only when
    // no handler of the first wanted the drop.
    enum ProcessingPass : int
    {
        firstPass = 0,
        secondPass = 1,
    };

    DropTargetHandlerBase();
    DropTargetHandlerBase(DropTargetHandlerBase const&) = delete;
    DropTargetHandlerBase& operator=(DropTargetHandlerBase const&) = delete;
    virtual ~DropTargetHandlerBase();

    // Takes over `source` (null: nothing dragged), dropping the previous one.
    void setSource(std::unique_ptr<TransferSource> source);
    // The dragged data; null without a source or when it offers nothing.
    TransferData const* getSourceData() const;
    // `keyFlags`: DropKeyFlags bits.
    void setInput(int keyFlags, Position const& position);
    int getKeyFlags() const { return m_keyFlags; }
    Position getPosition() const { return m_position; }
    // Whether there is data of a type this handler takes.
    bool isSourceFormatSupported() const;

    // Feedback of the window the data comes from (its drop-source handler's
    // feedback objects), while the drag is over this handler's window.
    void onBeginFeedback(TransferData const& data, DropAction action);
    void onFeedback(TransferData const& data, DropAction action);
    void onEndFeedback(TransferData const& data, DropAction action);

    virtual std::string getToolTipText() { return {}; }
    // The action the drop would take; none refuses it.
    virtual DropAction onEnter() { return onOver(); }
    virtual DropAction onOver() = 0;
    virtual void onLeave() {}
    // Performs the drop; answers the action taken.
    virtual DropAction onDrop() = 0;
    virtual int getProcessingPass() const { return firstPass; }
    // Where the tooltip stands from the cursor.
    virtual Position getToolTipOffset() const { return {32, 8}; }

protected:
    virtual bool isSupportedData(TransferData const& data) const = 0;
    // Copy while Ctrl is held, otherwise move; none when that action is not
    // in `allowed`.
    DropAction getRequestedAction(std::set<DropAction> const& allowed) const;

private:
    std::unique_ptr<TransferSource> m_source;
    int m_keyFlags = 0;
    Position m_position{};
};

// A handler for data of type T.
template<typename T> class DropTargetHandler : public DropTargetHandlerBase
{
public:
    // Null when no data of type T is dragged.
    T const* getTypedData() const { return dynamic_cast<T const*>(getSourceData()); }

protected:
    bool isSupportedData(TransferData const& data) const override
    {
        return data.getKind() == T::kindId() && dynamic_cast<T const*>(&data) != nullptr;
    }
};

} // namespace zuq::ui
