// Cutting a finding's support down to the steps it needs; see minimalSteps in path_round.h.
#include "engine/reasoning/path/path_round.h"

namespace zb {

namespace {

bool sameDeduction(const Deduction& a, const Deduction& b)
{
    return a.rule == b.rule && a.equation == b.equation && a.equation2 == b.equation2 && a.place == b.place
           && a.word == b.word && a.letter == b.letter && a.digit == b.digit;
}

struct Replay {
    const PathRound& round;
    Candidates now;
    unsigned known;

    Candidates written() const
    {
        Candidates w{};
        for (std::size_t l = 0; l < 10; ++l)
            w[l] = (known & (1u << l)) ? now[l] : AllDigits;
        return w;
    }

    // In a branch a letter left with one digit is fixed, and no other letter keeps that digit;
    // true when that leaves `letter` without a digit.
    bool fixSingles(int letter)
    {
        bool emptied = false;
        for (int l = 0; l < 10; ++l) {
            const DigitSet digit = now[static_cast<std::size_t>(l)];
            if (!(round.puzzle.lettersInUse & (1u << l)) || (known & (1u << l)) || digitCount(digit) != 1)
                continue;
            known |= 1u << l;
            for (int other = 0; other < 10; ++other)
                if (other != l && (round.puzzle.lettersInUse & (1u << other)))
                    now[static_cast<std::size_t>(other)] &= static_cast<DigitSet>(~digit);
        }
        if (letter >= 0)
            emptied = now[static_cast<std::size_t>(letter)] == 0;
        return emptied;
    }

    // The step worked out again from what is known now; nothing when its rule no longer says it.
    std::optional<Deduction> again(const Deduction& step) const
    {
        if (step.rule == PathRule::Vergeben && step.contradiction)
            return step;
        std::vector<Deduction> found;
        PathView view{round.puzzle, now, round.found, known, round.longLists};
        view.onlyEquation = step.equation;
        pathRuleRow(step.rule).finder(view, found);
        for (const Deduction& d : found)
            if (sameDeduction(d, step))
                return d;
        return std::nullopt;
    }
};

// The steps `chosen` replayed from the round's start; nothing when the last no longer finds
// what the original did: the same letters fixed, or a contradiction.
std::optional<std::vector<RecordedStep>> replay(const PathRound& round, const RoundOutcome& outcome,
                                                const std::vector<int>& chosen, bool branch)
{
    Replay r{round, round.found, round.startKnown};
    std::vector<RecordedStep> steps;
    for (std::size_t k = 0; k < chosen.size(); ++k) {
        const Deduction& original = round.steps[static_cast<std::size_t>(chosen[k])].deduction;
        const bool last = k + 1 == chosen.size();
        if (last && original.rule == PathRule::Vergeben && original.contradiction) {
            if (r.now[static_cast<std::size_t>(original.letter)] != 0)
                return std::nullopt;
            steps.push_back({original, r.written()});
            return steps;
        }
        auto d = r.again(original);
        if (!d)
            return std::nullopt;
        if (d->contradiction != (last && outcome.contradiction))
            return std::nullopt;
        steps.push_back({*d, r.written()});
        for (std::size_t l = 0; l < 10; ++l)
            r.now[l] &= d->after[l];
        if (branch)
            r.fixSingles(-1);
    }
    for (int l = 0; l < 10; ++l)
        if ((outcome.letters & (1u << l)) && r.now[static_cast<std::size_t>(l)] != outcome.target[static_cast<std::size_t>(l)])
            return std::nullopt;
    return steps;
}

} // namespace

std::vector<RecordedStep> minimalSteps(const PathRound& round, const RoundOutcome& outcome, bool branch)
{
    std::vector<int> chosen = outcome.support;
    // The last step is the finding itself; every other is left out where the finding follows
    // without it, the latest first, so a step that only serves a left-out one goes too.
    for (std::size_t k = chosen.size() - 1; k-- > 0;) {
        std::vector<int> without = chosen;
        without.erase(without.begin() + static_cast<std::ptrdiff_t>(k));
        if (replay(round, outcome, without, branch))
            chosen = std::move(without);
    }
    if (auto steps = replay(round, outcome, chosen, branch))
        return *steps;
    std::vector<RecordedStep> steps;
    for (const int index : outcome.support)
        steps.push_back(round.steps[static_cast<std::size_t>(index)]);
    return steps;
}

} // namespace zb
