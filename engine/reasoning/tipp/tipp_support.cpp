// What the Tipp's first stage points at; see tipp_support.h. The lines of a placement keep the
// rule and the equations of each step, so nothing here runs the path a second time.
#include "engine/reasoning/tipp/tipp_support.h"

#include "engine/reasoning/path/path_rules.h"

#include <bit>

namespace zb::tipp {

namespace {

void mark(unsigned& equations, int e)
{
    if (e >= 0 && std::popcount(equations) < MostMarkedEquations)
        equations |= 1u << e;
}

// Up to two: the equations of the latest lines that look at one, from the end, which is what
// the step rests on most closely.
void markLatest(unsigned& equations, const std::vector<PathLine>& lines)
{
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        mark(equations, line->equation);
        mark(equations, line->equation2);
    }
}

} // namespace

Pointer pointerOf(const PathPlacement& placement)
{
    Pointer pointer;
    if (placement.level == Level::Knifflig) {
        // The equations the try's reasons look at first.
        for (const PathLine& line : placement.lines) {
            mark(pointer.equations, line.equation);
            mark(pointer.equations, line.equation2);
        }
        return pointer;
    }
    for (const PathLine& line : placement.lines)
        if (!pointer.step || pathRuleRow(line.rule).level >= pathRuleRow(pointer.step->rule).level)
            pointer.step = &line;
    if (!pointer.step)
        return pointer;
    // The step's own equations first, then what it rests on.
    mark(pointer.equations, pointer.step->equation);
    mark(pointer.equations, pointer.step->equation2);
    markLatest(pointer.equations, placement.lines);
    return pointer;
}

} // namespace zb::tipp
