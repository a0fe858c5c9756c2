// The element picker: a modal list of the element catalogue. Double-clicking a row stores the row in
// gintSelEleIdx and hides the window (it stays loaded, so its grid keeps the first fill); the callers take
// the model from the grid. Picker row r is catalogue row r + 10 of the element data table.
#pragma once

#include "app/frame/app_windows.h"
#include "platform/forms/forms.h"

namespace app {

class frmEleProp : public platform::forms::Form {
public:
    explicit frmEleProp(WindowKey);

    platform::forms::GridControl grdssEleProp{this, "grdssEleProp"};

    void grdssEleProp_Pick(int col, int row);
    void grdssEleProp_LeaveCell(int col, int row, int newCol, int newRow, bool& cancel);

protected:
    void design() override;
    void Form_Load() override;
};

} // namespace app
