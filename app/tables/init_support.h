// Small helpers the default routines share: the design window, value boxes with an internal twin, and
// the tip look of the design and result tables.
#pragma once

#include "app/frame/app_windows.h"
#include "app/frame/gUnit.h"
#include "app/input/frmSubMain.h"
#include "app/tables/design_tables.h"
#include "platform/base/number_format.h"
#include "platform/grid/grid_events.h"

#include <string>

namespace gInit::detail {

inline app::frmSubMain& window() {
    return app::appWindow<app::frmSubMain>();
}

// A value box keeps its internal value (deg C, gpm) as its tag and shows it in its tip ("C = 25").
inline void setInternal(platform::forms::TextBox& box, double value, const char* tipPrefix) {
    box.setTag(platform::numberText(value));
    box.setTipText(std::string(tipPrefix) + box.tag());
}

// Floating tips in Verdana 10, navy on yellow: the look of every tip of the input and result tables.
inline platform::TipStyle tableTipStyle() {
    platform::TipStyle style;
    style.mode = platform::TipMode::Floating;
    style.fontName = "Verdana";
    style.fontSize = 10;
    style.bold = false;
    style.italic = false;
    style.backColor = app::tables::COLOR_TIP_BACK;
    style.textColor = app::tables::COLOR_TIP_TEXT;
    return style;
}

// An internal value in the display unit of its kind (shared converter).
inline double shownValue(int kind, double internal) {
    double shown = 0.0;
    gUnit::mConvertUnit(kind, internal, shown, true);
    return shown;
}

// Locks or opens a cell, column, row or table and gives it the matching colour.
inline void setOpen(platform::Grid& t, int col, int row, bool open) {
    t.setLocked(col, row, !open);
    t.setBackColor(col, row, open ? app::tables::COLOR_OPEN : app::tables::COLOR_LOCKED);
}

} // namespace gInit::detail
