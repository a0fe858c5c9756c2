// The case store as a whole: emptying it, the case shown and the number of cases, and a snapshot of the
// whole project (store, case list, file) that a failed open puts back.
#pragma once

#include <string>
#include <vector>

namespace gFileHandle {

// Column count `columns`, every cell empty, the note row an edit cell for long multi-line texts.
void resetCaseStore(int columns);

// The case the window's inputs belong to: the case list's text as a whole number; an empty or unreadable
// text is taken as case 1 and the text becomes "1".
int shownCase();
// The number of cases: the entries of the case list (a project has at least one).
int caseCount();

// The switch sequence that puts a stored case into the window: Auto Design off, sketch drawing off,
// mCaseToForm, the pass table settled on its stored flows (settleShownCase), drawing on.
void putCaseIntoWindow(int caseNo);
// What follows putting case caseNo into the window, after a switch as after loading: the pass table's
// follow-ups on the internal flows it was stored with (its mass balance from the shown cells when the
// stored case holds none), the feeds' flows as their shares of the pass-1 feed with the texts they were
// stored with, the pass table's active cell, the system temperature check (which gives the total feed,
// the scaling and the feeds the system temperature), the feeds' own temperatures back, and the feed tabs
// for the case's number of feeds.
void settleShownCase(int caseNo);
// Whether stored case caseNo holds pass 1's internal permeate, recovery and feed as numbers.
bool keepsPassFlows(int caseNo);

// The design window's sketch is not redrawn while this lives (each handler that a case being put back
// sets off would redraw it); drawing comes back on however the work ends.
class DrawingOff {
public:
    DrawingOff();
    ~DrawingOff();
    DrawingOff(const DrawingOff&) = delete;
    DrawingOff& operator=(const DrawingOff&) = delete;

private:
    bool previous_;
};

class ProjectSnapshot {
public:
    // Stores the shown case first, so that the store holds every input.
    static ProjectSnapshot take();
    void restore() const;

private:
    std::vector<std::vector<std::string>> columns_;
    std::vector<std::string> entries_;
    std::string caseText_;
    std::string fileName_;
    std::string displayName_;
};

} // namespace gFileHandle
