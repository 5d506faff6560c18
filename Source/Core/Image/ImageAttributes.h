#pragma once

#include "Core/Export.h"
#include "Core/Image/ImageAttributesInterface.h"

#include <functional>
#include <memory>

namespace zuq
{

// The image library's front end of image attributes. A default-constructed
// object has no interface; `boInterfaceCreate` makes one with the
// process-wide creation function. Copies hold clones of the interface.
class ZUQ_CORE_API ImageAttributes
{
public:
    using InterfaceCreateFunc = std::function<std::unique_ptr<ImageAttributesInterface>()>;

    ImageAttributes();
    explicit ImageAttributes(std::unique_ptr<ImageAttributesInterface> attributes);
    ImageAttributes(ImageAttributes const& other);
    ImageAttributes& operator=(ImageAttributes const& other);
    ImageAttributes(ImageAttributes&&) noexcept;
    ImageAttributes& operator=(ImageAttributes&&) noexcept;
    ~ImageAttributes();

    // Replaces the creation function; an empty function creates nothing.
    static void vInterfaceCreateFuncSet(InterfaceCreateFunc func);

    // Replaces the interface by a new one; answers whether one was made.
    bool boInterfaceCreate();

    // Null when there is no interface.
    ImageAttributesInterface* pImageAttributesInterface() { return m_attributes.get(); }
    ImageAttributesInterface const* pImageAttributesInterface() const { return m_attributes.get(); }

private:
    std::unique_ptr<ImageAttributesInterface> m_attributes;
};

} // namespace zuq
