// The grid control: the table plus its place on the window and its share of the focus protocol.
#include "platform/forms/grid_control.h"

namespace platform::forms {

namespace {

// Joins a table to the window's control protocol: both grid() accessors touch the control first,
// and focus changes are passed on to the table. A refused entry travels from the table's handler
// slot, filled by the constructor, to this one notice, which every grid control shares. Resetting
// replaces the table but keeps its handlers.
GridControl::EntryRefusedNotice refusedNotice;

} // namespace

GridControl::GridControl(Form* form, std::string name, int index)
    : Control(form, ControlKind::Grid, std::move(name), index) {
    grid_.setEventName(displayName());
    grid_.handlers().entryRefused = [this](const EntryResult& result) {
        // Looked up at the time of the refusal, so a notice set after this control was built still
        // applies; an empty one is skipped.
        if (refusedNotice) refusedNotice(*this, result);
    };
}

void GridControl::setEntryRefusedNotice(EntryRefusedNotice notice) {
    refusedNotice = std::move(notice);
}

Grid& GridControl::grid() {
    touch();
    return grid_;
}

const Grid& GridControl::grid() const {
    touch();
    return grid_;
}

BorderStyle GridControl::borderStyle() const {
    touch();
    return borderStyle_;
}

void GridControl::setBorderStyle(BorderStyle style) {
    touch();
    if (borderStyle_ == style) return;
    borderStyle_ = style;
    changed(Property::Appearance);
}

void GridControl::focusEntered() {
    Control::focusEntered();
    grid_.userFocusIn();
}

void GridControl::focusLeft() {
    grid_.userFocusOut();
    Control::focusLeft();
}

void GridControl::resetState() {
    Control::resetState();
    // The handlers are taken out before the table is replaced and put back after, otherwise the
    // bindings and the constructor's refusal hook would be lost.
    GridHandlers handlers = std::move(grid_.handlers());
    grid_ = Grid();
    grid_.handlers() = std::move(handlers);
    grid_.setEventName(displayName());
    borderStyle_ = BorderStyle::FixedSingle;
}

void GridControl::copyStateFrom(const Control& source) {
    Control::copyStateFrom(source);
    const auto& other = static_cast<const GridControl&>(source);
    grid_.setColumnCount(other.grid_.columnCount());
    grid_.setRowCount(other.grid_.rowCount());
    grid_.setHeadRowCount(other.grid_.headRowCount());
    // The bound is inclusive: with 3 columns this visits 0 to 3. Cell texts are not copied.
    for (int col = 0; col <= other.grid_.columnCount(); ++col) {
        for (int head = 0; head < other.grid_.headRowCount(); ++head)
            grid_.setHeadText(col, head, other.grid_.headText(col, head));
        grid_.setColumnWidth(col, other.grid_.columnWidth(col));
        grid_.setColumnHidden(col, other.grid_.isColumnHidden(col));
    }
    borderStyle_ = other.borderStyle_;
}

} // namespace platform::forms
