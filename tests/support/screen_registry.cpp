#include "support/screen_registry.h"

#include "screens/main_menu_screen.h"

#include <map>

namespace testing_ui {

namespace {

using Factory = std::function<ui::ToolScreen *()>;

const std::map<QString, Factory> &registry()
{
    static const std::map<QString, Factory> screens = {
        {u"MainMenuScreen"_qs, [] { return new MainMenuScreen; }},
    };
    return screens;
}

} // namespace

ui::ToolScreen *createScreen(const QString &name)
{
    const auto &r = registry();
    const auto it = r.find(name);
    return it == r.end() ? nullptr : it->second();
}

QStringList screenNames()
{
    QStringList names;
    for (const auto &entry : registry())
        names << entry.first;
    return names;
}

} // namespace testing_ui
