#include "support/ui_driver.h"
#include "ui/controls/floating_action_button.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The colour in the middle of the surface's start edge strip, where no icon or text is drawn.
QColor surfaceColour(ui::FloatingActionButton &fab)
{
    const QImage image = fab.grab().toImage();
    const QRect s = fab.surfaceRect();
    return image.pixelColor(s.left() + 6, s.center().y());
}

} // namespace

TEST(FloatingActionButton, FloatsAtTheBottomEndCornerInEitherDirection)
{
    QWidget page;
    page.resize(400, 600);
    auto *fab = new ui::FloatingActionButton(ui::Icon::material(u"picture_as_pdf"), u"PDF / Share"_qs, &page);
    page.show();
    testing_ui::settle();
    const QRect surface = fab->surfaceRect().translated(fab->pos());
    EXPECT_EQ(page.width() - 1 - surface.right(), ui::FloatingActionButton::kMargin);
    EXPECT_EQ(page.height() - 1 - surface.bottom(), ui::FloatingActionButton::kMargin);
    EXPECT_EQ(surface.height(), 56);
    // The extended form is wide enough for its whole label.
    EXPECT_GE(surface.width(), 16 + 24 + 12 + fab->fontMetrics().horizontalAdvance(fab->text()) + 20);
    EXPECT_EQ(testing_ui::accessibleName(fab), u"PDF / Share"_qs);

    page.resize(500, 700);
    testing_ui::settle();
    EXPECT_EQ(page.width() - 1 - fab->surfaceRect().translated(fab->pos()).right(), ui::FloatingActionButton::kMargin);

    page.setLayoutDirection(Qt::RightToLeft);
    testing_ui::settle();
    EXPECT_EQ(fab->surfaceRect().translated(fab->pos()).left(), ui::FloatingActionButton::kMargin);

    QSignalSpy clicked(fab, &QAbstractButton::clicked);
    QTest::mouseClick(fab, Qt::LeftButton, {}, fab->surfaceRect().center());
    EXPECT_EQ(clicked.count(), 1);
    // The shadow's room around the surface takes no click.
    QTest::mouseClick(fab, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(clicked.count(), 1);
}

TEST(FloatingActionButton, ShowsItsFocusRingForTheKeyboardOnly)
{
    QWidget page;
    page.resize(400, 600);
    auto *before = new QWidget(&page);
    before->setFocusPolicy(Qt::StrongFocus);
    auto *fab = new ui::FloatingActionButton(ui::Icon::material(u"add"), QString(), &page);
    page.show();
    testing_ui::settle();
    EXPECT_EQ(fab->surfaceRect().size(), QSize(56, 56));
    const QImage plain = fab->grab().toImage();

    fab->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(fab->grab().toImage(), plain);

    before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(&page, Qt::Key_Tab);
    ASSERT_TRUE(fab->hasFocus());
    EXPECT_NE(fab->grab().toImage(), plain);
    EXPECT_EQ(surfaceColour(*fab), QColor(plain.pixelColor(fab->surfaceRect().left() + 6, fab->surfaceRect().center().y())));
}
