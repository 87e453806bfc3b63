#include "support/screen_registry.h"

#include "screens/proses/process_screen.h"

namespace testing_ui {

void addProcessScreens(ScreenTable &table)
{
    table.insert({
        {u"ProcessScreen"_qs, [] { return new ProcessScreen; }},
    });
}

} // namespace testing_ui
