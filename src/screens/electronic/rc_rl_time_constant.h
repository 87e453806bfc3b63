#pragma once

#include "screens/electronic/electronic_common.h"

// First-order RC and RL circuits sharing one resistance.
namespace rc_rl_time_constant {

using electronic::Num;

struct Result
{
    Num rcTau, rcFiveTau; // s
    Num cutoff;           // Hz
    Num rlTau, rlFiveTau; // s
};

// Ohms, farads, henries.
Result calc(Num r, Num c, Num l);

} // namespace rc_rl_time_constant
