// The print document as a control of a window: the document and, when the window is shown, its page
// preview. The preview shows every page; the page the user scrolled to is the current page that a page
// image is taken from. Unloading the window drops the document with the window's other state.
#pragma once

#include "platform/forms/control.h"
#include "platform/printdoc/document.h"

namespace platform::printdoc {

class PrintDocument : public forms::Control, public Document {
public:
    PrintDocument(forms::Form* form, std::string name, int index = -1);

    // The page shown in the preview (from 1; 1 for a document without pages).
    int previewPage() const;
    // The user scrolled the preview to the page.
    void userShowPage(int page);

protected:
    void contentChanged() override;
    void resetState() override;

private:
    int previewPage_ = 1;
};

} // namespace platform::printdoc
