// Every number field of every screen keeps what is typed or pasted as it came: no field drops a
// sign, an exponent or a letter and leaves another number behind for the tool to compute from.
#include "l10n/localization_controller.h"
#include "support/screen_registry.h"
#include "support/ui_driver.h"
#include "ui/fields/text_field.h"
#include "ui/frame/tool_screen.h"

#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

namespace {

class RegistryNumberFields : public ::testing::TestWithParam<QString>
{
};

TEST_P(RegistryNumberFields, KeepWhatIsTypedOrPasted)
{
    localizationController().setLocale(Locale(u"en"_qs));
    std::unique_ptr<ui::ToolScreen> page(testing_ui::createScreen(GetParam()));
    ASSERT_TRUE(page);
    page->resize(800, 1200);
    page->show();
    testing_ui::settle();
    QList<QPointer<ui::NumberField>> fields;
    for (ui::NumberField *f : page->findChildren<ui::NumberField *>())
        fields << f;
    QStringList faults;
    for (const QPointer<ui::NumberField> &field : std::as_const(fields)) {
        for (const QString &text : {u"-3"_qs, u"1e1"_qs, u"12abc"_qs}) {
            for (const bool pasted : {false, true}) {
                // A field a rebuilt page dropped, or one the page shows no more, takes nothing.
                if (!field || !field->isVisible() || !field->edit()->isEnabled() || field->edit()->isReadOnly())
                    continue;
                testing_ui::replaceText(field->edit(), text, pasted);
                if (field && field->text() != text)
                    faults << u"%1 %2 \"%3\" shows \"%4\""_qs.arg(field->label(), pasted ? u"pasted"_qs : u"typed"_qs,
                                                                  text, field->text());
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, RegistryNumberFields, ::testing::ValuesIn(testing_ui::screenNames()),
                         [](const ::testing::TestParamInfo<QString> &info) { return info.param.toStdString(); });

} // namespace
