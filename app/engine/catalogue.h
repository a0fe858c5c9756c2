// Reading the element catalogue and the ion table of the element data table into the model's values.
#pragma once

#include "app/engine/element_model.h"

#include <string_view>

namespace platform {
class Grid;
}

namespace app::engine {

// A model name without the blanks around it (spaces only: a tab is part of a cell's text).
std::string_view trimSpaces(std::string_view s);

// The first catalogue row whose model name equals the given one (both with surrounding blanks removed
// when trimmed is set); 0 when there is none.
int findModelRow(const platform::Grid& data, std::string_view model, bool trimmed);

// Rows 7-13 of a model column of an array or hybrid table (area, A, C, pressure-drop coefficient,
// temperature coefficient, reference pressure, pressure-drop exponent) from a catalogue row, as text. The
// temperature coefficient is the one below 25 C or the one from 25 C on.
void copyModelRows(const platform::Grid& data, int row, platform::Grid& target, int col, double tempC);

// A catalogue row; a cell that does not read as a number gives 0.
ElementData elementDataFromRow(const platform::Grid& data, int row);

IonConstants ionConstantsFrom(const platform::Grid& data);

} // namespace app::engine
