// Shared variables of the projection engine, as the rest of the program knows them by name.
#pragma once

// psi that every element subtracts from its driving pressure: the pressure pass 2 needs from the pass-1
// permeate when there is no high-pressure pump before pass 2; 0 otherwise.
extern double gdblPass1PermBackPress;
// Pass-1 computations with Split checked in the current projection; the split is made at the second.
extern int gintSplitPassCnt;

// The chemical actually dosed before pass 2 and in the post-treatment, as a position of the chemical
// lists (0 H2SO4, 1 HCl, 2 NaOH): an acid asked to raise the pH doses caustic and the other way round;
// -1 when nothing was dosed.
extern int gintSys2ndDosedChem;
extern int gintSysPostDosedChem;

namespace app {
void resetEngineGlobals();
} // namespace app
