#include "ui/wrap_label.h"

#include "ui/theme/theme.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

QImage paint(const QString &text, Qt::LayoutDirection direction)
{
    ui::WrapLabel label;
    label.setLayoutDirection(direction);
    label.setText(text);
    label.resize(240, label.heightForWidth(240));
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    label.render(&image);
    return image;
}

} // namespace

TEST(WrapLabel, RightToLeftKeepsLatinRunsInTheirOrder)
{
    const QString text = u"العرض ≈ 20.140 m\nالعمق ≈ -9.086 m"_qs;
    const QString isolated = theme::pageText(Qt::RightToLeft, text);
    ASSERT_NE(isolated, text);
    // The label lays the text out as the page would with its runs isolated.
    EXPECT_EQ(paint(text, Qt::RightToLeft), paint(isolated, Qt::RightToLeft));
    EXPECT_NE(paint(text, Qt::RightToLeft), paint(text, Qt::LeftToRight));
    // A left-to-right page shows the text as it stands.
    EXPECT_EQ(theme::pageText(Qt::LeftToRight, text), text);
}
