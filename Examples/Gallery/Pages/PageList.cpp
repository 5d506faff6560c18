#include "Pages/PageList.h"

#include "Pages/ImagePage.h"
#include "Pages/SystemPage.h"

namespace zuq::gallery
{

std::vector<Page> const& pages()
{
    static std::vector<Page> const s_pages = {
        {L"Images", &createImagePage},
        {L"System", &createSystemPage},
    };
    return s_pages;
}

} // namespace zuq::gallery
