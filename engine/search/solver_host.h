// What a solver run needs of its surroundings: the fifteen cell fields, the hidden listing,
// the end caption, the solution key, the event dispatch and the stop flag. The window
// provides it on Qt; tests and the command-line tool provide it in plain C++.
#pragma once

#include <string>

namespace zb {

class SolverHost {
public:
    virtual ~SolverHost() = default;
    // The text of cell field 1 ... 15 in record order (E4 ... E18), as single-byte characters.
    virtual std::string cellField(int recordPosition) const = 0;
    virtual void clearListing() = 0;
    // Lines are UTF-8 ("keine weiteren Lösungen").
    virtual void appendListingLine(const std::string& line) = 0;
    virtual void setEndCaption(const std::string& caption) = 0;
    virtual void setSolutionKey(const std::string& key) = 0;
    // Lets pending events run; afterwards the run reads solverIdle() to see a stop request.
    virtual void dispatchPendingEvents() = 0;
    virtual bool solverIdle() const = 0;
};

} // namespace zb
