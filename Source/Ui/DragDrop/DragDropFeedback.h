#pragma once

#include "Core/Id/Guid.h"
#include "Ui/DragDrop/DropAction.h"
#include "Ui/DragDrop/TransferData.h"
#include "Ui/Export.h"

namespace zuq::ui
{

// Visual help shown while data of one kind is dragged: an insert line,
// scrolling or selecting in the control the data comes from. A drop-source
// handler owns its feedback objects and calls them for every drag; each acts
// only on data of its own kind.
class ZUQ_UI_API DragDropFeedbackBase
{
public:
    explicit DragDropFeedbackBase(Guid kind)
        : m_kind(kind)
    {
    }
    DragDropFeedbackBase(DragDropFeedbackBase const&) = delete;
    DragDropFeedbackBase& operator=(DragDropFeedbackBase const&) = delete;
    virtual ~DragDropFeedbackBase();

    virtual bool isForTransferData(TransferData const& data) const { return data.getKind() == m_kind; }
    virtual void beginDrag(TransferData const& data, DropAction action) = 0;
    virtual void feedback(TransferData const& data, DropAction action) = 0;
    virtual void endDrag(TransferData const& data, DropAction action) = 0;

    Guid const& getKind() const { return m_kind; }

private:
    Guid m_kind;
};

// Feedback for transfer data of type T (which names its kind by T::kindId).
// Data of another type, or of T's kind but another class, is passed over.
template<typename T> class DragDropFeedback : public DragDropFeedbackBase
{
public:
    DragDropFeedback()
        : DragDropFeedbackBase(T::kindId())
    {
    }

    void beginDrag(TransferData const& data, DropAction action) override
    {
        if (T const* typed = typedData(data))
            onBeginDrag(*typed, action);
    }
    void feedback(TransferData const& data, DropAction action) override
    {
        if (T const* typed = typedData(data))
            onFeedback(*typed, action);
    }
    void endDrag(TransferData const& data, DropAction action) override
    {
        if (T const* typed = typedData(data))
            onEndDrag(*typed, action);
    }

    virtual void onBeginDrag(T const& data, DropAction action) { (void)data, (void)action; }
    virtual void onFeedback(T const& data, DropAction action) = 0;
    virtual void onEndDrag(T const& data, DropAction action) { (void)data, (void)action; }

private:
    T const* typedData(TransferData const& data) const
    {
        return isForTransferData(data) ? dynamic_cast<T const*>(&data) : nullptr;
    }
};

} // namespace zuq::ui
