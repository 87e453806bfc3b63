#pragma once

#include "screens/green_energy/pv_common.h"

#include <utility>
#include <vector>

namespace ui {
class TextField;
}

namespace pv {

// The messages a calculation left under its fields, kept as catalogue members: shown again in
// the new language after a switch.
class FieldMessages
{
public:
    // Shows `message` under `field` (none clears it).
    void show(ui::TextField *field, Message message);
    void retranslate() const;

private:
    std::vector<std::pair<ui::TextField *, Message>> m_shown;
};

} // namespace pv
