// What the player does with a puzzle: choosing digits (Lx1Change), asking for a hint
// (D2Click) and the clock (Timer1Timer).
//
// Placeholders: these handlers are filled in by a later change.
#include "uzahlo.h"

void Tform10k::Lx1Change() {}

void Tform10k::D2Click() {}

void Tform10k::Timer1Timer() {}
