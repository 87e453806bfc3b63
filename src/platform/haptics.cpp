/*
 * Keeps one current Haptics, the do-nothing system one at first; nested scopes must end in reverse
 * order, each restoring its predecessor.
 */
#include "platform/haptics.h"

namespace platform {

namespace {

Haptics *&current()
{
    static SystemHaptics system;
    static Haptics *installed = &system;
    return installed;
}

} // namespace

Haptics &haptics()
{
    return *current();
}

ScopedHaptics::ScopedHaptics(Haptics &haptics) : m_previous(current())
{
    current() = &haptics;
}

ScopedHaptics::~ScopedHaptics()
{
    current() = m_previous;
}

} // namespace platform
