// The engine commands: "Neue Aufgabe" (D1Click), Enter (D4C) and Esc (S13Click).
//
// Placeholders: the generator and the solver are wired in by a later change. Until then Esc
// only closes the window (no solver can be running) and Enter and "Neue Aufgabe" do nothing.
#include "uzahlo.h"

void Tform10k::D1Click() {}

void Tform10k::D4C() {}

void Tform10k::S13Click()
{
    if (gameState_.solverIdle)
        close();
}
