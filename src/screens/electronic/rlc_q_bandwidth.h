#pragma once

#include "screens/electronic/electronic_common.h"

// Resonance, quality factor, bandwidth and damping of a series or parallel RLC circuit.
namespace rlc_q_bandwidth {

using electronic::Num;

enum class RlcTopology { Series, Parallel };

struct Result
{
    Num f0;     // Hz
    Num omega0; // rad/s
    Num q;
    Num bandwidth; // Hz
    Num zeta;
};

// Ohms, henries, farads.
Result calc(RlcTopology topology, Num r, Num l, Num c);

} // namespace rlc_q_bandwidth
