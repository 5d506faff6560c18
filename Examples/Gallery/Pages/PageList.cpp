/*
 * Keeps the gallery's pages as one fixed table of names and factory functions; a further page
 * needs its header and a row here, with a factory whose signature is that of PageFactory.
 */
#include "Pages/PageList.h"

#include "Pages/ControlsPage.h"
#include "Pages/DialogPage.h"
#include "Pages/DragDropPage.h"
#include "Pages/ImagePage.h"
#include "Pages/ListPage.h"
#include "Pages/PropertyGridPage.h"
#include "Pages/SystemPage.h"
#include "Pages/TreePage.h"

namespace zuq::gallery
{

std::vector<Page> const& pages()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static std::vector<Page> const s_pages = {
        {L"Controls", &createControlsPage},
        {L"Dialogs", &createDialogPage},
        {L"Drag and drop", &createDragDropPage},
        {L"Images", &createImagePage},
        {L"List", &createListPage},
        {L"Property grid", &createPropertyGridPage},
        {L"System", &createSystemPage},
        {L"Tree", &createTreePage},
    };
    return s_pages;
}

} // namespace zuq::gallery
