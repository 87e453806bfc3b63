#include "screens/electronic/ohms_law.h"

namespace ohms_law {
namespace {

bool positive(Num x)
{
    return x && *x > 0;
}

// Absent, zero or negative; a value that is not a number is not missing.
bool missing(Num x)
{
    return !x || *x <= 0;
}

} // namespace

Outcome calc(Num v, Num i, Num r)
{
    if (int(positive(v)) + int(positive(i)) + int(positive(r)) < 2)
        return {v, i, r, std::nullopt, true};
    if (missing(v)) {
        if (positive(i) && positive(r))
            v = *i * *r;
    } else if (missing(i)) {
        if (positive(r))
            i = *v / *r;
    } else if (missing(r)) {
        if (*i > 0)
            r = *v / *i;
    }
    Num p;
    if (v && i)
        p = *v * *i;
    return {v, i, r, p, false};
}

} // namespace ohms_law
