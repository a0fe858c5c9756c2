// The diagram scene: the drawn controls (images, lines, shapes, labels) that a scene canvas holds, most
// of them copies loaded at run time from the hidden templates of control arrays. These helpers give the
// copies their life (loaded behind everything, brought to the front on request, removed highest index
// first) and read the scene back to front, for the Qt painter, the capture and the tests alike.
#pragma once

#include "platform/forms/containers.h"
#include "platform/forms/control_array.h"

#include <vector>

namespace platform::diagram {

// Loads copy `index` of a template array: a hidden copy of the template placed behind every other item
// of its canvas, so that only what the drawing brings to the front covers what was drawn before.
// std::logic_error when the index is taken.
template <class C> C& loadCopy(forms::ControlArray<C>& array, int index) {
    C& copy = array.load(index);
    copy.zOrder(1);
    return copy;
}

// Shows an item in front of every other item of its canvas.
void showInFront(forms::Control& item);

// Removes every copy loaded at run time, highest index first, whatever gaps the indices have; the
// template (the lowest index) stays.
void unloadCopies(forms::ControlArrayBase& array);

// The visible images, lines, shapes and labels that sit directly on the canvas, back to front.
std::vector<forms::Control*> sceneItems(const forms::PictureBox& canvas);

// The front-most visible item with a tip text under the point (twips on the canvas); a line counts
// within `lineTolerance` of its path. Null when there is none.
forms::Control* tipItemAt(const forms::PictureBox& canvas, forms::Twips x, forms::Twips y,
                          forms::Twips lineTolerance = 45);

} // namespace platform::diagram
