#include "support/screen_registry.h"

namespace testing_ui {

void addElectronicScreens(ScreenTable &)
{
}

} // namespace testing_ui
