// The literal enumeration. Exact 64-bit arithmetic (a product of two words of at most eight
// significant characters stays below 2^63, and ':' holds only without remainder), and the
// loops run over the letters that occur, so a puzzle whose letters leave a gap is solved
// over exactly its own letters.
//
// Loop levels: level 0 ... n-1 are the n letters in use in alphabetical order, levels
// n ... 9 the letters not in use (each runs once with its value letter + 10, which equals no
// digit). Without a gap, level i is letter i: one loop per letter. The dispatch point
// sits where the loop of level 2 has ended, inside the body of level 1, so it comes once per
// pair of distinct values of the first two levels: 1 time for n = 0, 10 for n = 1, 90 for
// n >= 2. The stop flag can only change while events are dispatched, so it is read right
// after each dispatch; when it is true the loops of levels 1 and 0 end.
#include "literal_solver.h"

#include "engine/search/listing_run.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace zb::test {

namespace {

constexpr std::uint8_t EndCode = 255;

std::uint8_t operatorCode(const std::string& text)
{
    if (text.empty())
        return 0;
    switch (text[0]) {
    case '+': return 1;
    case '-': return 2;
    case '*': return 3;
    case ':': return 4;
    default: return 0;
    }
}

std::array<std::uint8_t, 8> encodeWord(const std::string& word)
{
    std::array<std::uint8_t, 8> codes{};
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (i >= word.size()) {
            codes[i] = EndCode;
            continue;
        }
        const auto c = static_cast<unsigned char>(word[i]);
        if (c >= 'A' && c <= 'J')
            codes[i] = static_cast<std::uint8_t>(c - 'A');
        else
            codes[i] = static_cast<std::uint8_t>((c - 38) & 0xFF);
    }
    return codes;
}

bool testEquation(bool flag, std::int64_t left, int op, std::int64_t right, std::int64_t result)
{
    if (!flag)
        return false;
    switch (op) {
    case 1: return left + right == result;
    case 2: return left - right == result;
    case 3: return left * right == result;
    case 4: return right != 0 && left % right == 0 && left / right == result;
    default: return false;
    }
}

// Values are kept per loop level; the word codes of letters are turned into level numbers
// once, so the loops read their values directly.
template <LiteralTests Tests>
class LiteralRun {
    static constexpr bool EachLoop = Tests != LiteralTests::InnermostBody;
    static constexpr bool Hoisted = Tests == LiteralTests::Hoisted;

public:
    explicit LiteralRun(SolverHost& host) : host_(host) {}

    void run()
    {
        // Operators of RowEquation 0, ColumnEquation 0, 2, 3, RowEquation 2, 3.
        static constexpr std::array<int, 6> OperatorFields = {2, 5, 6, 7, 9, 13};
        // Words E4, E6, E7, E11, E13, E14, E15, E17, E18.
        static constexpr std::array<int, 9> WordFields = {1, 3, 4, 8, 10, 11, 12, 14, 15};
        for (std::size_t i = 0; i < OperatorFields.size(); ++i)
            ops_[i] = operatorCode(host_.cellField(OperatorFields[i]));
        std::array<std::string, 9> words;
        for (std::size_t i = 0; i < WordFields.size(); ++i) {
            words[i] = host_.cellField(WordFields[i]).substr(0, 9);
            codes_[i] = encodeWord(words[i]);
        }

        for (int letter = 0; letter < 10; ++letter) {
            for (const auto& word : words)
                if (word.find(static_cast<char>('A' + letter)) != std::string::npos)
                    inUse_[static_cast<std::size_t>(letter)] = true;
        }
        int level = 0;
        for (int letter = 0; letter < 10; ++letter)
            if (inUse_[static_cast<std::size_t>(letter)]) {
                letterAt_[static_cast<std::size_t>(level++)] = letter;
                lastInUse_ = letter;
            }
        lettersInUse_ = level;
        for (int letter = 0; letter < 10; ++letter)
            if (!inUse_[static_cast<std::size_t>(letter)])
                letterAt_[static_cast<std::size_t>(level++)] = letter;
        std::array<std::uint8_t, 10> levelOf{};
        for (int l = 0; l < 10; ++l)
            levelOf[static_cast<std::size_t>(letterAt_[static_cast<std::size_t>(l)])] = static_cast<std::uint8_t>(l);
        for (auto& word : codes_)
            for (auto& code : word)
                if (code < 10)
                    code = levelOf[code];
        if constexpr (Hoisted) {
            // Each equation is tested in the loop of the last level it reads (a letter not in
            // use holds its value only inside its own loop), but no further out than the loop
            // of the third level, so no test skips a dispatch point.
            for (std::size_t e = 0; e < Chain.size(); ++e) {
                int last = 2;
                for (const int w : {Chain[e].left, Chain[e].right, Chain[e].result})
                    for (const std::uint8_t code : codes_[static_cast<std::size_t>(w)]) {
                        if (code == EndCode)
                            break;
                        if (code < 10)
                            last = std::max(last, int(code));
                    }
                testsAt_[static_cast<std::size_t>(last)] |= 1u << e;
            }
        }

        host_.clearListing();
        host_.appendListingLine(solverListingHeader());
        loop<0>();
        host_.setEndCaption(SolverEndCaption);
        host_.appendListingLine(SolverEndLine);
    }

private:
    int& valueAt(int level) { return value_[static_cast<std::size_t>(level)]; }

    template <int Level>
    void loop()
    {
        // The loop's own value in a local, stored for the levels inside; the innermost tests
        // get the value of 'J' directly.
        int v = Level < lettersInUse_ ? 0 : letterAt_[Level] + 10;
        do {
            value_[Level] = v;
            bool fresh = true;
            if constexpr (Level < 7 || EachLoop) {
                for (int j = 0; j < Level; ++j)
                    if (valueAt(j) == v) {
                        fresh = false;
                        break;
                    }
            }
            if (fresh) {
                if (!Hoisted || hoistedTestsHold(Level)) {
                    if constexpr (Level == 9)
                        innermost(v);
                    else if constexpr (Level == 6)
                        lastThreeLoops();
                    else
                        loop<Level + 1>();
                }
                if constexpr (Level == 1) {
                    host_.dispatchPendingEvents();
                    stopped_ = host_.solverIdle();
                }
            }
            if constexpr (Level <= 1) {
                if (stopped_)
                    return;
            }
            ++v;
        } while (v <= 9);
    }

    // The loops of the last three levels in a function of their own, so their few values
    // stay in registers.
    [[gnu::noinline]] void lastThreeLoops() { loop<7>(); }

    // Whether the value of a level equals that of any level before it.
    template <int Level>
    bool repeats() const
    {
        for (int j = 0; j < Level; ++j)
            if (value_[Level] == value_[static_cast<std::size_t>(j)])
                return true;
        return false;
    }

    std::int64_t wordValue(std::size_t word) const
    {
        std::int64_t v = 0;
        for (const std::uint8_t code : codes_[word]) {
            if (code == EndCode)
                break;
            v = v * 10 + (code < 10 ? value_[code] : code - 10);
        }
        return v;
    }

    struct ChainStep {
        std::size_t op;
        int left;
        int right;
        int result;
    };
    // The six equations in the order they are tested: operator slot and word slots.
    static constexpr std::array<ChainStep, 6> Chain = {{
        {0, 0, 1, 2}, {1, 0, 3, 6}, {2, 1, 4, 7}, {3, 2, 5, 8}, {5, 6, 7, 8}, {4, 3, 4, 5},
    }};

    bool hoistedTestsHold(int level) const
    {
        const unsigned tests = testsAt_[static_cast<std::size_t>(level)];
        for (std::size_t e = 0; e < Chain.size(); ++e)
            if ((tests & (1u << e))
                && !testEquation(true, wordValue(static_cast<std::size_t>(Chain[e].left)), ops_[Chain[e].op],
                                 wordValue(static_cast<std::size_t>(Chain[e].right)),
                                 wordValue(static_cast<std::size_t>(Chain[e].result))))
                return false;
        return true;
    }

    // The innermost body runs 604,800,000 times for ten letters: kept inline, with the
    // equations (reached 3,628,800 times) in a function of their own.
    [[gnu::always_inline]] void innermost(int j)
    {
        if constexpr (Hoisted) {
            record();
            return;
        }
        if constexpr (!EachLoop) {
            // 'J' against 'A' ... 'I', then 'H' against 'A' ... 'G', then 'I' against 'A' ... 'H'.
            for (std::size_t i = 0; i < 9; ++i)
                if (value_[i] == j)
                    return;
            if (repeats<7>() || repeats<8>())
                return;
        }
        equations();
    }

    [[gnu::noinline]] void equations()
    {
        std::array<std::int64_t, 9> w{};
        w[0] = wordValue(0);
        w[1] = wordValue(1);
        w[2] = wordValue(2);
        bool flag = testEquation(true, w[0], ops_[0], w[1], w[2]);
        if (!flag)
            return;
        w[3] = wordValue(3);
        w[6] = wordValue(6);
        flag = testEquation(flag, w[0], ops_[1], w[3], w[6]);
        if (!flag)
            return;
        w[4] = wordValue(4);
        w[7] = wordValue(7);
        flag = testEquation(flag, w[1], ops_[2], w[4], w[7]);
        if (!flag)
            return;
        w[5] = wordValue(5);
        w[8] = wordValue(8);
        flag = testEquation(flag, w[2], ops_[3], w[5], w[8]);
        if (!flag)
            return;
        flag = testEquation(flag, w[6], ops_[5], w[7], w[8]);
        if (!flag)
            return;
        flag = testEquation(flag, w[3], ops_[4], w[4], w[5]);
        if (!flag)
            return;
        record();
    }

    void record()
    {
        std::string key(10, ':');
        for (int l = 0; l < lettersInUse_; ++l)
            key[static_cast<std::size_t>(letterAt_[static_cast<std::size_t>(l)])] = static_cast<char>('0' + value_[static_cast<std::size_t>(l)]);
        std::string line;
        for (int letter = 0; letter < 10; ++letter) {
            const auto i = static_cast<std::size_t>(letter);
            if (letter <= lastInUse_) {
                line += key[i];
                line += '\t';
            }
        }
        host_.setSolutionKey(key);
        host_.appendListingLine(line);
    }

    SolverHost& host_;
    std::array<std::uint8_t, 6> ops_{};
    std::array<std::array<std::uint8_t, 8>, 9> codes_{};
    std::array<bool, 10> inUse_{};
    std::array<int, 10> letterAt_{};
    std::array<int, 10> value_{};
    std::array<unsigned, 10> testsAt_{};
    int lettersInUse_ = 0;
    int lastInUse_ = -1;
    bool stopped_ = false;
};

} // namespace

void literalListAllSolutions(SolverHost& host, LiteralTests tests)
{
    switch (tests) {
    case LiteralTests::InnermostBody: LiteralRun<LiteralTests::InnermostBody>(host).run(); break;
    case LiteralTests::EachLoop: LiteralRun<LiteralTests::EachLoop>(host).run(); break;
    case LiteralTests::Hoisted: LiteralRun<LiteralTests::Hoisted>(host).run(); break;
    }
}

} // namespace zb::test
