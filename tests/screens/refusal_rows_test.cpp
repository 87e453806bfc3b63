// A field that refuses its value shows the message below its box; beside it in the row, the
// other fields' boxes stay where they were, in line with its own.
#include "l10n/app_localizations.h"
#include "support/lazy_tabs.h"
#include "support/screen_registry.h"
#include "support/ui_driver.h"
#include "ui/fields/text_field.h"
#include "ui/frame/tool_screen.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct Case
{
    const char *screen;
    std::function<QString()> refused, neighbour; // the fields' labels
    const char16_t *text;                       // typed into the refused one
    bool enter;                                 // then Return pressed there, which calculates
};

const Case kCases[] = {
    {"PvFillFactorScreen", [] { return AppLocalizations::of().pv_ff_vmpField(); },
     [] { return AppLocalizations::of().pv_ff_impField(); }, u"abc", true},
    {"PvFillFactorScreen", [] { return AppLocalizations::of().pv_ff_iscField(); },
     [] { return AppLocalizations::of().pv_ff_vocField(); }, u"abc", true},
    {"PsvCombinedScreen", [] { return AppLocalizations::of().psv_accumulation(); },
     [] { return AppLocalizations::of().psv_blowdown_target(); }, u"-5", false},
    {"PsvCombinedScreen", [] { return AppLocalizations::of().psv_blowdown_target(); },
     [] { return AppLocalizations::of().psv_accumulation(); }, u"-5", false},
};

ui::TextField *fieldNamed(QWidget *page, const QString &label)
{
    QLineEdit *edit = testing_ui::find<QLineEdit>(page, label);
    for (QWidget *w = edit; w; w = w->parentWidget())
        if (auto *field = qobject_cast<ui::TextField *>(w))
            return field;
    return nullptr;
}

QRect inPage(const QWidget *w, const QWidget *page)
{
    return QRect(w->mapTo(page, QPoint(0, 0)), w->size());
}

class RefusalRows : public ::testing::TestWithParam<Case>
{
};

TEST_P(RefusalRows, KeepTheFieldsBoxesInLineAndTheMessageBelow)
{
    for (const int width : {360, 800, 1400}) {
        SCOPED_TRACE(width);
        std::unique_ptr<ui::ToolScreen> page(testing_ui::createScreen(QString::fromLatin1(GetParam().screen)));
        ASSERT_TRUE(page);
        page->resize(width, 1000);
        page->show();
        testing_ui::buildLazyTabs(page.get());
        testing_ui::settle();
        ui::TextField *refused = fieldNamed(page.get(), GetParam().refused());
        ui::TextField *neighbour = fieldNamed(page.get(), GetParam().neighbour());
        ASSERT_TRUE(refused && neighbour);
        const int topBefore = inPage(neighbour->edit(), page.get()).top();
        ASSERT_TRUE(testing_ui::typeInto(page.get(), GetParam().refused(), QString::fromUtf16(GetParam().text)));
        if (GetParam().enter)
            QTest::keyClick(refused->edit(), Qt::Key_Return);
        testing_ui::settle();
        ASSERT_TRUE(refused->hasError());
        EXPECT_FALSE(neighbour->hasError());

        const QRect box = inPage(refused->edit(), page.get());
        const QRect other = inPage(neighbour->edit(), page.get());
        const QRect a = inPage(refused, page.get()), b = inPage(neighbour, page.get());
        // Side by side from a phone's width up.
        ASSERT_TRUE(a.top() < b.bottom() && b.top() < a.bottom())
            << "fields on separate lines: " << a.top() << " and " << b.top();
        EXPECT_EQ(box.top(), other.top()) << "the refused field's box against its neighbour's";
        EXPECT_EQ(box.height(), other.height());
        EXPECT_EQ(other.top(), topBefore) << "the neighbour moved";
        EXPECT_EQ(inPage(refused->labelWidget(), page.get()).top(), inPage(neighbour->labelWidget(), page.get()).top());
        // The message below the box, whole.
        bool below = false;
        for (QLabel *l : refused->findChildren<QLabel *>())
            if (l->isVisible() && l->text() == refused->errorText()) {
                const QRect message = inPage(l, page.get());
                EXPECT_GE(message.top(), box.bottom());
                EXPECT_LE(message.bottom(), a.bottom());
                below = true;
            }
        EXPECT_TRUE(below) << "no message shown under the field";
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, RefusalRows, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return std::string(info.param.screen) + std::to_string(info.index);
                         });

} // namespace
