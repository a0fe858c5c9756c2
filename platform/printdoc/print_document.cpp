// The print-document control.
#include "platform/printdoc/print_document.h"

#include <algorithm>

namespace platform::printdoc {

PrintDocument::PrintDocument(forms::Form* form, std::string name, int index)
    : Control(form, forms::ControlKind::PrintDocument, std::move(name), index) {}

// Clamped again on reading, because the page count may have dropped since the page was stored. The
// inner max keeps the upper bound at 1 or more, as std::clamp needs.
int PrintDocument::previewPage() const {
    return std::clamp(previewPage_, 1, std::max(1, pageCount()));
}

void PrintDocument::userShowPage(int page) {
    previewPage_ = std::clamp(page, 1, std::max(1, pageCount()));
}

// New content starts the preview at page 1 again.
void PrintDocument::contentChanged() {
    previewPage_ = 1;
    changed(forms::Property::Appearance);
}

void PrintDocument::resetState() {
    Control::resetState();
    resetDocument();
}

} // namespace platform::printdoc
