#include "drawn_text.h"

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

// A word wider than the line breaks inside with a hyphen at the line's end; words that fit
// break between them, with none.
TEST(WrapLabel, AWordBrokenInsideShowsAHyphen)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        ui::WrapLabel label;
        label.setLayoutDirection(direction);
        label.setText(u"Tag (Anlagenkennzeichnung)"_qs);
        const int narrow = label.fontMetrics().horizontalAdvance(u"(Anlagenkenn"_qs);
        label.resize(narrow, label.heightForWidth(narrow));
        const auto runs = test::drawnText(&label);
        ASSERT_FALSE(runs.isEmpty());
        const QString read = test::readDrawnText(runs, Qt::LeftToRight);
        EXPECT_TRUE(read.startsWith(u"Tag("_qs)) << qPrintable(read);
        EXPECT_EQ(read.count(u'-'), 1) << qPrintable(read);
        EXPECT_FALSE(read.endsWith(u'-')) << qPrintable(read);
        // The hyphen stands at the end of the broken piece, inside the label.
        for (const auto &run : runs)
            EXPECT_LE(run.origin.x() + run.width, label.width() + 0.5) << qPrintable(run.text);

        label.setText(u"Tag Hersteller Nummer"_qs);
        label.resize(narrow, label.heightForWidth(narrow));
        EXPECT_EQ(test::readDrawnText(test::drawnText(&label), Qt::LeftToRight).count(u'-'), 0);
    }
}
