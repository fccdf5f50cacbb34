// A linear relation between letters, as a person writes one: "E + G = 10 + B".
#pragma once

#include <cstdint>
#include <vector>

namespace zb {

struct LinearTerm {
    int coefficient = 1;
    int letter = -1; // 0 ... 9 = A ... J
};

// left terms + leftConstant = right terms + rightConstant
struct LinearRelation {
    std::vector<LinearTerm> left, right;
    std::int64_t leftConstant = 0, rightConstant = 0;
    int equation = -1; // the equation (0 ... 5) it comes from; -1: combined

    bool operator==(const LinearRelation&) const = default;
};

} // namespace zb
