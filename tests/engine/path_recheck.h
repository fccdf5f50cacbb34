// A checker of the person's path written apart from its code: it reads only the board's six
// equations, the solution and the sentences as text, and re-derives each sentence as a pupil
// with a pencil would. It keeps what the sentences said (digits stated found, lists stated) and
// checks: every digit a sentence shows in place of a letter was stated found before; a list
// only shrinks and never holds a digit another letter has; "Nur die d ist noch frei" is so;
// every "a op b = c" holds; a column's (or a units place's, or a product's last two places')
// conclusion follows by brute force over the digits said so far, with the carry it states
// checked from the places below, or the carry a column above allows on its own ("also ist der
// Übertrag in die Hunderterstelle 0"); digits the look alone allows but the sentence drops are named
// with a reason in the sentence (else the sentence counts as leaving a reason out); each tried
// digit ends in a contradiction.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace zb::test {

struct RecheckInput {
    std::vector<std::string> equations; // "GCC : BC = E", as the board writes them (ASCII - and *)
    std::string solution;               // ten characters, '0' ... '9' or ':'
    std::vector<std::pair<int, std::string>> lines; // depth, text (letters A ... J)
};

struct RecheckResult {
    std::vector<std::string> faults; // sentences that cannot be checked, with what is wrong
    std::vector<std::string> branchFaults; // the same inside a tried digit's branch
    int sentences = 0;
    int looks = 0;            // sentences of a place or column re-derived by brute force
    int reasonLeftOut = 0;    // among them: a digit dropped without its reason said
};

namespace recheck {

using Set = unsigned;
constexpr Set All = 0x3FF;

inline int count(Set s) { return __builtin_popcount(s); }

inline std::string normalised(std::string text)
{
    const auto replace = [&text](const std::string& from, const std::string& to) {
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    };
    replace("\xE2\x88\x92", "-"); // −
    replace("\xC2\xB7", "*");     // ·
    replace("\xC3\x97", "*");     // ×
    return text;
}

inline bool isLetter(char c) { return c >= 'A' && c <= 'J'; }

// "2, 4 oder 8" / "2 oder 8" / "5" -> digits
inline Set digitsIn(const std::string& text)
{
    Set s = 0;
    for (const char c : text)
        if (c >= '0' && c <= '9')
            s |= 1u << (c - '0');
    return s;
}

struct Board {
    std::array<std::array<std::string, 3>, 6> words; // left, right, result as written
    std::array<char, 6> op{};
    unsigned inUse = 0, leading = 0;
};

inline Board boardOf(const std::vector<std::string>& equations)
{
    Board b;
    for (std::size_t e = 0; e < equations.size() && e < 6; ++e) {
        std::istringstream in(normalised(equations[e]));
        std::string op, eq;
        in >> b.words[e][0] >> op >> b.words[e][1] >> eq >> b.words[e][2];
        b.op[e] = op.empty() ? '+' : op[0];
        for (const std::string& w : b.words[e]) {
            for (const char c : w)
                if (isLetter(c))
                    b.inUse |= 1u << (c - 'A');
            if (w.size() > 1 && isLetter(w[0]))
                b.leading |= 1u << (w[0] - 'A');
        }
    }
    return b;
}

struct State {
    std::array<int, 10> known{};
    std::array<Set, 10> list{};
    State() { known.fill(-1); list.fill(All); }
    Set takenBy(int except) const
    {
        Set s = 0;
        for (int l = 0; l < 10; ++l)
            if (l != except && known[static_cast<std::size_t>(l)] >= 0)
                s |= 1u << known[static_cast<std::size_t>(l)];
        return s;
    }
};

inline std::string shownWith(const std::string& word, const State& s)
{
    std::string out = word;
    for (char& c : out)
        if (isLetter(c) && s.known[static_cast<std::size_t>(c - 'A')] >= 0)
            c = static_cast<char>('0' + s.known[static_cast<std::size_t>(c - 'A')]);
    return out;
}

// Does the token stand for the end of a board word with the digits said? 0: yes; 1: only with
// a digit not said (a silent digit); 2: it is no board word at all (a figure, a relation).
inline int tokenFits(const std::string& token, const Board& b, const State& s, const std::string& solution)
{
    int best = 2;
    for (const auto& eq : b.words)
        for (const std::string& w : eq) {
            if (w.size() < token.size())
                continue;
            const std::string end = w.substr(w.size() - token.size());
            bool said = true, bySolution = true;
            for (std::size_t k = 0; k < token.size(); ++k) {
                const char t = token[k], c = end[k];
                if (t == c && (!isLetter(c) || s.known[static_cast<std::size_t>(c - 'A')] < 0))
                    continue;
                if (isLetter(c) && !isLetter(t)) {
                    const int digit = t - '0';
                    said = said && s.known[static_cast<std::size_t>(c - 'A')] == digit;
                    bySolution = bySolution && solution[static_cast<std::size_t>(c - 'A')] - '0' == digit;
                    continue;
                }
                said = bySolution = false;
            }
            if (said)
                return 0;
            if (bySolution)
                best = 1;
        }
    return best;
}

inline std::int64_t powerOf10(int n)
{
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// The digit of a code at `place` from the right; -1 for an open letter.
inline int digitAt(const std::string& word, int place, const std::array<int, 10>& v)
{
    if (place >= static_cast<int>(word.size()))
        return 0;
    const char c = word[word.size() - 1 - static_cast<std::size_t>(place)];
    return isLetter(c) ? v[static_cast<std::size_t>(c - 'A')] : c - '0';
}

// Brute force over the open letters of `letters`, each from its domain, all distinct and not a
// digit of a letter known: the digits each letter takes in some assignment that fits.
inline std::array<Set, 10> fitting(unsigned letters, const std::array<Set, 10>& domain, const State& s,
                                   const std::function<bool(const std::array<int, 10>&)>& fits)
{
    std::array<Set, 10> possible{};
    std::array<int, 10> v = s.known;
    std::vector<int> open;
    for (int l = 0; l < 10; ++l)
        if ((letters & (1u << l)) && s.known[static_cast<std::size_t>(l)] < 0)
            open.push_back(l);
    std::function<void(std::size_t, Set)> walk = [&](std::size_t k, Set used) {
        if (k == open.size()) {
            if (fits(v))
                for (const int l : open)
                    possible[static_cast<std::size_t>(l)] |= 1u << v[static_cast<std::size_t>(l)];
            return;
        }
        const auto l = static_cast<std::size_t>(open[k]);
        for (int d = 0; d < 10; ++d)
            if ((domain[l] & (1u << d)) && !(used & (1u << d))) {
                v[l] = d;
                walk(k + 1, used | (1u << d));
            }
        v[l] = -1;
    };
    walk(0, 0);
    return possible;
}


// A linear form: coefficient · letter summed, plus a constant; 0 when the relation holds.
struct Linear {
    std::array<std::int64_t, 10> c{};
    std::int64_t k = 0;
};

// One side of a written relation: "10 * A + 11 * B", "81 + 2 * H", "5 + D"; false if not read.
inline bool readSide(const std::string& side, std::int64_t sign, Linear& out)
{
    std::size_t from = 0;
    while (from <= side.size()) {
        const std::size_t to = std::min(side.find(" + ", from), side.size());
        const std::string term = side.substr(from, to - from);
        from = to + 3;
        if (term.empty())
            return false;
        const std::size_t times = term.find(" * ");
        if (times != std::string::npos) {
            const std::string letter = term.substr(times + 3);
            if (letter.size() != 1 || !isLetter(letter[0]))
                return false;
            out.c[static_cast<std::size_t>(letter[0] - 'A')] += sign * std::stoll(term.substr(0, times));
        } else if (term.size() == 1 && isLetter(term[0])) {
            out.c[static_cast<std::size_t>(term[0] - 'A')] += sign;
        } else if (term.find_first_not_of("0123456789") == std::string::npos) {
            out.k += sign * std::stoll(term);
        } else {
            return false;
        }
    }
    return true;
}

// The board's equation as a linear form with the digits said put in: a + b − c, a product
// with one factor known as k · b − c; nothing for a product of two open factors.
inline bool linearOf(const std::array<std::string, 3>& written, char op, const State& s, Linear& out)
{
    std::array<std::string, 3> w = written;
    if (op == '-' || op == ':')
        w = {written[1], written[2], written[0]};
    const auto value = [&s](const std::string& word, Linear& into, std::int64_t sign) {
        std::int64_t place = 1;
        for (std::size_t p = word.size(); p-- > 0; place *= 10) {
            const char c = word[p];
            const int d = isLetter(c) ? s.known[static_cast<std::size_t>(c - 'A')] : c - '0';
            if (d >= 0)
                into.k += sign * place * d;
            else
                into.c[static_cast<std::size_t>(c - 'A')] += sign * place;
        }
    };
    const auto known = [&s](const std::string& word, std::int64_t& v) {
        v = 0;
        for (const char c : word) {
            const int d = isLetter(c) ? s.known[static_cast<std::size_t>(c - 'A')] : c - '0';
            if (d < 0)
                return false;
            v = v * 10 + d;
        }
        return true;
    };
    if (op == '*' || op == ':') {
        std::int64_t f = 0;
        if (known(w[0], f))
            value(w[1], out, f);
        else if (known(w[1], f))
            value(w[0], out, f);
        else
            return false;
    } else {
        value(w[0], out, 1);
        value(w[1], out, 1);
    }
    value(w[2], out, -1);
    return true;
}

// a and b are the same relation up to a factor.
inline bool proportional(const Linear& a, const Linear& b)
{
    // a · x = b · y for the first nonzero entry, the same factor everywhere.
    std::int64_t x = 0, y = 0;
    const auto entry = [](const Linear& l, std::size_t i) { return i < 10 ? l.c[i] : l.k; };
    for (std::size_t i = 0; i <= 10; ++i)
        if (entry(a, i) != 0 || entry(b, i) != 0) {
            x = entry(b, i);
            y = entry(a, i);
            break;
        }
    if (x == 0 || y == 0)
        return false;
    for (std::size_t i = 0; i <= 10; ++i)
        if (entry(a, i) * x != entry(b, i) * y)
            return false;
    return true;
}

} // namespace recheck

inline RecheckResult recheckPath(const RecheckInput& input)
{
    using namespace recheck;
    RecheckResult result;
    const Board board = boardOf(input.equations);
    State main, branch;
    bool inBranch = false, branchClosed = true;
    Set tried = 0;
    int triedLetter = -1;
    const auto fault = [&](const std::string& text, const std::string& what) {
        (inBranch ? result.branchFaults : result.faults).push_back(what + ": " + text);
    };
    static const std::regex Sum(R"((?:^|[^\dA-J])(\d+) ([-+*:]) (\d+) = (\d+)(?![\dA-J]| Rest))");
    static const std::regex Token(R"([A-J0-9]*[A-J][A-J0-9]*)");
    static const std::regex ListEnd(R"(also bleibt f\xC3\xBCr ([A-J]) nur ([0-9, oder]+))");
    static const std::regex Single(R"((?:also|folgt|, ) ?([A-J]) = (\d)(?=[.,;)]| \(|$))");
    static const std::regex Heading(R"(^(Einer|Zehner|Hunderter|Tausender|Zehntausender|Hunderttausender|Millionen)stelle von ([A-J0-9]+) ([-+*:]) ([A-J0-9]+) = ([A-J0-9]+))");
    static const std::regex LastTwo(R"(^Letzte zwei Stellen von ([A-J0-9]+) ([-+*:]) ([A-J0-9]+) = ([A-J0-9]+))");
    static const std::regex Open(R"(^Wäre ([A-J]) = (\d):$)");
    static const std::regex Try(R"(^Probieren: ([A-J]) ist ([0-9, oder]+)\.$)");
    static const std::regex Close(R"(^Also ([A-J]) = (\d)\.$)");
    static const std::regex Free(R"(^Nur die (\d) ist noch frei, also ([A-J]) = (\d))");
    for (const auto& [depth, raw] : input.lines) {
        const std::string text = normalised(raw);
        std::smatch m;
        if (depth == 0 && inBranch && !std::regex_search(text, Open)) {
            inBranch = false;
            if (!branchClosed)
                fault(text, "a tried digit not refuted");
        }
        if (std::regex_match(text, m, Try)) {
            triedLetter = m[1].str()[0] - 'A';
            tried = digitsIn(m[2].str());
            const auto l = static_cast<std::size_t>(triedLetter);
            if (tried & ~(main.list[l] & ~main.takenBy(triedLetter)))
                fault(text, "a try names a digit ruled out");
            continue;
        }
        if (std::regex_match(text, m, Open)) {
            if (inBranch && !branchClosed)
                fault(text, "a tried digit not refuted");
            inBranch = true;
            branchClosed = false;
            branch = main;
            const int l = m[1].str()[0] - 'A', d = m[2].str()[0] - '0';
            if (l != triedLetter || !(tried & (1u << d)))
                fault(text, "a branch not among the digits tried");
            branch.known[static_cast<std::size_t>(l)] = d;
            branch.list[static_cast<std::size_t>(l)] = 1u << d;
            continue;
        }
        if (std::regex_match(text, m, Close)) {
            const int l = m[1].str()[0] - 'A', d = m[2].str()[0] - '0';
            main.known[static_cast<std::size_t>(l)] = d;
            main.list[static_cast<std::size_t>(l)] = 1u << d;
            continue;
        }
        if (text.rfind("L\xC3\xB6sung:", 0) == 0)
            continue;
        State& s = inBranch ? branch : main;
        ++result.sentences;
        // The sentence without the reasons in brackets.
        std::string body = text, reasons;
        if (const auto open = text.find(" ("); open != std::string::npos && text.size() > 2 && text[text.size() - 2] == ')') {
            if (text.find("(das hei") != open || text.find(" (", open + 1) != std::string::npos) {
                const auto last = text.rfind(" (");
                body = text.substr(0, last) + ".";
                reasons = text.substr(last + 2, text.size() - last - 4);
            }
        }
        // Every digit shown in place of a letter was stated found.
        std::string head = body;
        if (const auto also = head.rfind(", also"); also != std::string::npos)
            head = head.substr(0, also);
        for (auto it = std::sregex_iterator(head.begin(), head.end(), Token); it != std::sregex_iterator(); ++it) {
            const std::string token = it->str();
            if (token.size() < 2)
                continue;
            if (tokenFits(token, board, s, input.solution) == 1)
                fault(text, "a digit shown that was not stated found (" + token + ")");
        }
        // Arithmetic.
        for (auto it = std::sregex_iterator(body.begin(), body.end(), Sum); it != std::sregex_iterator(); ++it) {
            const std::int64_t a = std::stoll((*it)[1]), b = std::stoll((*it)[3]), c = std::stoll((*it)[4]);
            const char op = (*it)[2].str()[0];
            const bool ok = op == '+' ? a + b == c : op == '-' ? a - b == c : op == '*' ? a * b == c : b != 0 && a % b == 0 && a / b == c;
            if (!ok)
                fault(text, "false arithmetic");
        }
        static const std::regex Remainder(R"((\d+) : (\d+) = (\d+) Rest (\d+))");
        for (auto it = std::sregex_iterator(body.begin(), body.end(), Remainder); it != std::sregex_iterator(); ++it) {
            const std::int64_t a = std::stoll((*it)[1]), b = std::stoll((*it)[2]), q = std::stoll((*it)[3]), r = std::stoll((*it)[4]);
            if (b == 0 || q * b + r != a || r >= b || r <= 0)
                fault(text, "false division with remainder");
        }
        // "Nur die d ist noch frei" only when it is so.
        if (std::regex_search(text, m, Free)) {
            const int x = m[2].str()[0] - 'A', d = m[1].str()[0] - '0';
            Set held = 0;
            for (int l = 0; l < 10; ++l)
                if (l != x && (board.inUse & (1u << l))) {
                    if (s.known[static_cast<std::size_t>(l)] < 0)
                        fault(text, "a letter's digit not found yet");
                    else
                        held |= 1u << s.known[static_cast<std::size_t>(l)];
                }
            if ((All & ~held) != (1u << d))
                fault(text, "more than one digit is free");
        }
        const bool contradiction = body.find("keine Ziffer") != std::string::npos || body.find("das geht nicht") != std::string::npos
                                   || body.find("beide die") != std::string::npos || body.find(", nicht ") != std::string::npos
                                   || body.find("nicht auf") != std::string::npos;
        if (inBranch && contradiction)
            branchClosed = true;
        // The conclusion: one letter's list or digit (Ausrechnen: several digits).
        int x = -1;
        Set concluded = 0;
        if (std::regex_search(body, m, ListEnd)) {
            x = m[1].str()[0] - 'A';
            concluded = digitsIn(m[2].str());
        } else if (const auto also = std::min(body.find("also "), body.find("folgt ")); also != std::string::npos) {
            const std::string tail = body.substr(also);
            for (auto it = std::sregex_iterator(tail.begin(), tail.end(), Single); it != std::sregex_iterator(); ++it) {
                x = (*it)[1].str()[0] - 'A';
                concluded = 1u << ((*it)[2].str()[0] - '0');
                if (s.known[static_cast<std::size_t>(x)] >= 0 && s.known[static_cast<std::size_t>(x)] != (*it)[2].str()[0] - '0')
                    fault(text, "a digit stated twice, differently");
            }
        }
        if (x >= 0 && !contradiction) {
            const auto l = static_cast<std::size_t>(x);
            if (concluded & ~s.list[l])
                fault(text, "a list widens again");
            if (concluded & s.takenBy(x))
                fault(text, "a digit another letter has");
            if (!inBranch && !(concluded & (1u << (input.solution[l] - '0'))))
                fault(text, "the solution's digit ruled out");
        }
        // Two equations combined: the relation is their sum or difference, and its conclusion
        // follows by brute force over the digits said.
        static const std::regex Combined(R"(^Aus ([A-J0-9]+) ([-+*:]) ([A-J0-9]+) = ([A-J0-9]+) und ([A-J0-9]+) ([-+*:]) ([A-J0-9]+) = ([A-J0-9]+) folgt (.+?)(?:, also |, aber |\.$| \())");
        if (std::regex_search(body, m, Combined)) {
            std::array<int, 2> found{-1, -1};
            for (int k = 0; k < 2; ++k)
                for (int e = 0; e < 6; ++e) {
                    const auto& bw = board.words[static_cast<std::size_t>(e)];
                    if (shownWith(bw[0], s) == m[1 + 4 * k].str() && shownWith(bw[1], s) == m[3 + 4 * k].str()
                        && shownWith(bw[2], s) == m[4 + 4 * k].str())
                        found[static_cast<std::size_t>(k)] = e;
                }
            Linear r1, r2, stated;
            const std::string relation = m[9].str();
            const std::size_t eq = relation.find(" = ");
            if (found[0] < 0 || found[1] < 0 || eq == std::string::npos
                || !linearOf(board.words[static_cast<std::size_t>(found[0])], board.op[static_cast<std::size_t>(found[0])], s, r1)
                || !linearOf(board.words[static_cast<std::size_t>(found[1])], board.op[static_cast<std::size_t>(found[1])], s, r2)
                || !readSide(relation.substr(0, eq), 1, stated) || !readSide(relation.substr(eq + 3), -1, stated)) {
                fault(text, "two equations combined that cannot be read");
                continue;
            }
            Linear sum, difference;
            for (std::size_t l = 0; l < 10; ++l) {
                sum.c[l] = r1.c[l] + r2.c[l];
                difference.c[l] = r1.c[l] - r2.c[l];
            }
            sum.k = r1.k + r2.k;
            difference.k = r1.k - r2.k;
            if (!proportional(stated, sum) && !proportional(stated, difference))
                fault(text, "the relation is not the two equations added or taken apart");
            else if (x >= 0) {
                unsigned letters = 0;
                for (int l = 0; l < 10; ++l)
                    if (stated.c[static_cast<std::size_t>(l)] != 0)
                        letters |= 1u << l;
                std::array<Set, 10> said{};
                for (int l = 0; l < 10; ++l)
                    said[static_cast<std::size_t>(l)] = s.list[static_cast<std::size_t>(l)] & ~s.takenBy(l)
                                                        & ((board.leading & (1u << l)) ? ~1u : All);
                const auto holds = [&stated](const std::array<int, 10>& v) {
                    std::int64_t total = stated.k;
                    for (std::size_t l = 0; l < 10; ++l)
                        if (stated.c[l] != 0)
                            total += stated.c[l] * v[l];
                    return total == 0;
                };
                ++result.looks;
                const Set follows = fitting(letters, said, s, holds)[static_cast<std::size_t>(x)];
                if (follows & ~concluded)
                    fault(text, "the conclusion does not follow from the relation and what was said");
            }
        }
        // A place or column re-derived by brute force.
        int place = -1;
        std::array<std::string, 3> w;
        char op = '+';
        bool lastTwo = false;
        static const std::array<std::string, 7> Places = {"Einer", "Zehner", "Hunderter", "Tausender", "Zehntausender",
                                                          "Hunderttausender", "Millionen"};
        if (std::regex_search(body, m, Heading)) {
            for (std::size_t k = 0; k < Places.size(); ++k)
                if (m[1].str() == Places[k])
                    place = static_cast<int>(k);
        } else if (std::regex_search(body, m, LastTwo)) {
            place = 1;
            lastTwo = true;
        }
        if (place >= 0 && x >= 0) {
            const std::size_t first = lastTwo ? 1 : 2;
            // The board's equation, as it stands with the digits said.
            int equation = -1;
            for (int e = 0; e < 6; ++e)
                if (shownWith(board.words[static_cast<std::size_t>(e)][0], s) == m[first].str()
                    && shownWith(board.words[static_cast<std::size_t>(e)][1], s) == m[first + 2].str()
                    && shownWith(board.words[static_cast<std::size_t>(e)][2], s) == m[first + 3].str())
                    equation = e;
            if (equation < 0) {
                fault(text, "the equation is not the board's with the digits said");
                continue;
            }
            const auto& bw = board.words[static_cast<std::size_t>(equation)];
            op = board.op[static_cast<std::size_t>(equation)];
            // The check form: a + b = c or a * b = c.
            if (op == '-' || op == ':')
                w = {bw[1], bw[2], bw[0]};
            else
                w = bw;
            const bool product = op == '*' || op == ':';
            // What was said before: the lists, the digits taken, 0 not in front.
            std::array<Set, 10> said{};
            for (int l = 0; l < 10; ++l)
                said[static_cast<std::size_t>(l)] = s.list[static_cast<std::size_t>(l)] & ~s.takenBy(l)
                                                    & ((board.leading & (1u << l)) ? ~1u : All);
            // "…: H + Übertrag ergibt H, also ist der Übertrag in die Hunderterstelle 0;
            // Zehnerstelle: … bleibt unter 10 und endet auf E": the column at `place` allows that
            // carry only, and the place below is looked at with the carry it must give.
            static const std::regex CarryOut(R"(, also ist der Übertrag in die ([A-Za-z]+)stelle ([01]); ([A-Za-z]+)stelle: .* (bleibt unter 10|ergibt mindestens 10) und endet auf )");
            int carryOut = -1;
            std::smatch cm;
            if (!lastTwo && std::regex_search(body, cm, CarryOut)) {
                const bool samePlace = cm[1].str() + "stelle" == Places[static_cast<std::size_t>(place)] + "stelle";
                const int stated = cm[2].str()[0] - '0';
                const bool below = place > 0 && cm[3].str() == Places[static_cast<std::size_t>(place - 1)];
                if (product || !samePlace || !below || (cm[4].str() == "bleibt unter 10") != (stated == 0)) {
                    fault(text, "a carry sentence that cannot be read");
                    continue;
                }
                const bool topHere = place == static_cast<int>(w[2].size()) - 1;
                unsigned column = 0;
                for (const auto& word : w)
                    if (place < static_cast<int>(word.size()))
                        if (const char c = word[word.size() - 1 - static_cast<std::size_t>(place)]; isLetter(c))
                            column |= 1u << (c - 'A');
                Set carriesThatFit = 0;
                for (int c = 0; c <= 1; ++c) {
                    const auto fitsWith = [&](const std::array<int, 10>& v) {
                        const int total = digitAt(w[0], place, v) + digitAt(w[1], place, v) + c;
                        return topHere ? total == digitAt(w[2], place, v) : total % 10 == digitAt(w[2], place, v);
                    };
                    bool any = false;
                    unsigned open = 0;
                    for (int l = 0; l < 10; ++l)
                        if ((column & (1u << l)) && s.known[static_cast<std::size_t>(l)] < 0)
                            open |= 1u << l;
                    if (open == 0)
                        any = fitsWith(s.known);
                    else
                        any = fitting(open, said, s, fitsWith)[static_cast<std::size_t>(__builtin_ctz(open))] != 0;
                    if (any)
                        carriesThatFit |= 1u << c;
                }
                if (carriesThatFit != (1u << stated))
                    fault(text, "a carry into a column that does not follow from what was said");
                carryOut = stated;
                --place;
            }
            std::vector<int> carries{0};
            if (carryOut >= 0) {
                carries = place > 0 ? std::vector<int>{0, 1} : std::vector<int>{0};
            } else if (place > 0 && !lastTwo) {
                if (body.find("gibt 1 \xC3\x9C" "bertrag") != std::string::npos)
                    carries = {1};
                else if (body.find("gibt keinen \xC3\x9C" "bertrag") != std::string::npos)
                    carries = {0};
                else
                    carries = {0, 1};
                if (carries.size() == 1) { // the carry stated is the one the places below give
                    std::int64_t a = 0, b = 0;
                    bool all = true;
                    for (int p = place - 1; p >= 0; --p) {
                        const int da = digitAt(w[0], p, s.known), db = digitAt(w[1], p, s.known);
                        all = all && da >= 0 && db >= 0;
                        a = a * 10 + da;
                        b = b * 10 + db;
                    }
                    if (!all || (a + b) / powerOf10(place) != carries[0])
                        fault(text, "a carry not worked out from the places below");
                }
            }
            const bool top = place == static_cast<int>(w[2].size()) - 1;
            const auto fits = [&](const std::array<int, 10>& v) {
                if (lastTwo) {
                    const auto two = [&](const std::string& word) { return digitAt(word, 1, v) * 10 + digitAt(word, 0, v); };
                    return two(w[0]) * two(w[1]) % 100 == two(w[2]);
                }
                if (product)
                    return digitAt(w[0], 0, v) * digitAt(w[1], 0, v) % 10 == digitAt(w[2], 0, v);
                for (const int c : carries) {
                    const int total = digitAt(w[0], place, v) + digitAt(w[1], place, v) + c;
                    if (carryOut >= 0 ? total % 10 == digitAt(w[2], place, v) && total / 10 == carryOut
                                      : top ? total == digitAt(w[2], place, v) : total % 10 == digitAt(w[2], place, v))
                        return true;
                }
                return false;
            };
            unsigned letters = 0;
            for (const auto& word : w)
                for (int p = 0; p <= place && p < static_cast<int>(word.size()); ++p)
                    if (const char c = word[word.size() - 1 - static_cast<std::size_t>(p)]; isLetter(c) && (lastTwo || p == place))
                        letters |= 1u << (c - 'A');
            if (!(letters & (1u << x)))
                fault(text, "a conclusion about a letter the place does not hold");
            const Set follows = fitting(letters, said, s, fits)[static_cast<std::size_t>(x)];
            ++result.looks;
            if (follows & ~concluded)
                fault(text, "the conclusion does not follow from what was said");
            // The reasons named: digits the look alone allows that the sentence drops.
            std::array<Set, 10> alone{};
            alone.fill(All);
            const Set byLook = fitting(letters, alone, s, fits)[static_cast<std::size_t>(x)];
            std::array<Set, 10> named{};
            for (int l = 0; l < 10; ++l) // the legend's rules hold for the other letters unsaid
                named[static_cast<std::size_t>(l)] = All & ~s.takenBy(l) & ((board.leading & (1u << l)) ? ~1u : All);
            Set xNamed = All;
            std::size_t from = 0;
            while (from <= reasons.size() && !reasons.empty()) {
                const std::size_t to = std::min(reasons.find("; ", from), reasons.size());
                const std::string part = reasons.substr(from, to - from);
                from = to + 2;
                if (part.find("vergeben") != std::string::npos) {
                    if (digitsIn(part) & ~s.takenBy(x))
                        fault(text, "a digit named taken that no letter has");
                    xNamed &= ~digitsIn(part);
                } else if (part.rfind("0 geht nicht, denn ", 0) == 0) {
                    if (!(board.leading & (1u << x)))
                        fault(text, "0 ruled out for a letter not in front");
                    xNamed &= ~1u;
                } else if (part.rfind("vorher nur ", 0) == 0) {
                    if (digitsIn(part) != s.list[static_cast<std::size_t>(x)])
                        fault(text, "an earlier list named that was not said");
                    xNamed &= digitsIn(part);
                } else if (part.size() > 9 && isLetter(part[0]) && part.substr(1, 9) == " ist nur ") {
                    const auto y = static_cast<std::size_t>(part[0] - 'A');
                    if (digitsIn(part) != s.list[y])
                        fault(text, "another letter's list named that was not said");
                    named[y] = digitsIn(part);
                } else {
                    fault(text, "a reason not understood (" + part + ")");
                }
            }
            named[static_cast<std::size_t>(x)] = xNamed;
            const Set withReasons = fitting(letters, named, s, fits)[static_cast<std::size_t>(x)];
            if ((byLook & ~concluded) && (withReasons & ~concluded))
                ++result.reasonLeftOut;
        }
        if (x >= 0 && !contradiction) {
            const auto l = static_cast<std::size_t>(x);
            s.list[l] = concluded;
            if (count(concluded) == 1)
                s.known[l] = __builtin_ctz(concluded);
            // Ausrechnen states several digits.
            if (const auto also = std::min(body.find("also "), body.find("folgt ")); also != std::string::npos) {
                const std::string tail = body.substr(also);
                for (auto it = std::sregex_iterator(tail.begin(), tail.end(), Single); it != std::sregex_iterator(); ++it) {
                    const auto k = static_cast<std::size_t>((*it)[1].str()[0] - 'A');
                    s.known[k] = (*it)[2].str()[0] - '0';
                    s.list[k] = 1u << s.known[k];
                }
            }
        }
    }
    if (inBranch && !branchClosed)
        result.branchFaults.push_back("a tried digit not refuted at the end");
    return result;
}

} // namespace zb::test
