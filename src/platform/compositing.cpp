#include "platform/compositing.h"

namespace platform {

void Compositing::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit changed(active);
}

} // namespace platform
