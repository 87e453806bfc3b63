#include "support/case_steps.h"

#include "support/ui_driver.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace testing_ui {

bool pick(QWidget *root, const QString &dropDownName, const QString &entry)
{
    if (!choose(root, dropDownName, entry))
        return false;
    auto *combo = find<QComboBox>(root, dropDownName);
    emit combo->activated(combo->currentIndex());
    settle();
    return true;
}

Step onTab(const QString &tab)
{
    return {Step::Kind::Tab, tab};
}

Step typing(const QString &field, const QString &text)
{
    return {Step::Kind::Type, field, text};
}

Step choosing(const QString &dropDown, const QString &entry)
{
    return {Step::Kind::Choose, dropDown, entry};
}

Step pressing(const QString &button)
{
    return {Step::Kind::Press, button};
}

void takeSteps(QWidget *page, const std::vector<Step> &steps, const std::function<void(const QString &tab)> &showTab)
{
    for (const Step &s : steps) {
        switch (s.kind) {
        case Step::Kind::Tab:
            ASSERT_NO_FATAL_FAILURE(showTab(s.name));
            break;
        case Step::Kind::Type:
            ASSERT_TRUE(typeInto(page, s.name, s.text)) << qPrintable(s.name);
            break;
        case Step::Kind::Choose:
            ASSERT_TRUE(pick(page, s.name, s.text)) << qPrintable(s.name) << ": " << qPrintable(s.text);
            break;
        case Step::Kind::Press:
            ASSERT_TRUE(press(page, s.name)) << qPrintable(s.name);
            break;
        }
        settle();
    }
}

} // namespace testing_ui
