// The grid as a control of a window: place, size, visibility and focus like any control, and the
// table itself (platform::Grid) with its own events. Writes to the table from code raise nothing (the
// table guarantees it); user input reaches the table through the view.
//
//   GridControl grdSSPass{this, "grdSSPass"};
//   grdSSPass.events().change = [this](int col, int row) { grdSSPass_Change(col, row); };  // constructor
//   grdSSPass.grid().setText(1, 2, "75");                                                   // anywhere
#pragma once

#include "platform/forms/control.h"
#include "platform/grid/grid.h"

#include <functional>
#include <string>

namespace platform::forms {

class GridControl : public Control {
public:
    GridControl(Form* form, std::string name, int index = -1);

    // The table (touches: a window is loaded when one of its tables is read).
    Grid& grid();
    const Grid& grid() const;
    // The table's handler slots, for binding (does not touch).
    GridHandlers& events() { return grid_.handlers(); }

    // Code changed the table's content or layout: the view shows it at once (it also catches up by
    // itself shortly after).
    void refreshView() { changed(Property::Grid); }

    BorderStyle borderStyle() const;
    void setBorderStyle(BorderStyle style);

    // What every table does when the user's entry is refused (not a number, outside the cell's range):
    // the program tells the user why, in its own words. Without a notice the refusal only restores the
    // cell's value.
    using EntryRefusedNotice = std::function<void(GridControl& table, const EntryResult& result)>;
    static void setEntryRefusedNotice(EntryRefusedNotice notice);

protected:
    void focusEntered() override;
    void focusLeft() override;
    void resetState() override;
    // A loaded element gets an empty table of the template's size, heads and widths.
    void copyStateFrom(const Control& source) override;

private:
    Grid grid_;
    BorderStyle borderStyle_ = BorderStyle::FixedSingle;
};

} // namespace platform::forms
