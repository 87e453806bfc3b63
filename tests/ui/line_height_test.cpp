/*
 * Checks that a line height given as a factor of the font's pixel size reaches wrapped labels, a
 * status box's text, a selectable label and a text view. Most checks compare heightForWidth with
 * line count times pixel size times factor; the rest go through expectLineHeight. The factor is
 * set once and must outlast later changes of text or font.
 */
#include "ui/text/line_height.h"

#include "support/line_height_check.h"
#include "ui/layout/page_parts.h"
#include "ui/page/status_box.h"
#include "ui/text/wrap_label.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

TEST(LineHeight, WrapLabelPutsItsLinesThatFarApart)
{
    ui::WrapLabel label;
    QFont f = label.font();
    f.setPixelSize(14);
    label.setFont(f);
    label.setText(u"one two three four five six seven eight nine ten"_qs);
    const int plain = label.heightForWidth(70);
    // The line count comes from the unspaced height, so it holds whatever font the platform picks.
    const int lines = qRound(plain / QFontMetricsF(f).height());
    ASSERT_GE(lines, 3);
    ui::setLineHeight(&label, 1.5);
    // 14 px times 1.5 is 21 px a line: three lines give 63.
    EXPECT_EQ(label.heightForWidth(70), int(std::ceil(lines * 21.0)));
    // Tighter than the font's own spacing too.
    ui::setLineHeight(&label, 1.0);
    EXPECT_EQ(label.heightForWidth(70), lines * 14);
    // Zero takes the setting off again, back to the font's own spacing.
    ui::setLineHeight(&label, 0);
    EXPECT_EQ(label.heightForWidth(70), plain);
}

TEST(LineHeight, StatusBoxTextTakesIt)
{
    ui::StatusBox box(ui::StatusBox::Kind::Info, u"one two three four five six seven eight nine ten"_qs);
    auto *text = box.findChild<QLabel *>(u"statusText"_qs);
    ASSERT_NE(text, nullptr);
    QFont f = text->font();
    f.setPixelSize(14);
    text->setFont(f);
    const int lines = qRound(text->heightForWidth(70) / QFontMetricsF(f).height());
    ASSERT_GE(lines, 3);
    ui::setLineHeight(text, 1.3);
    // Rounded up once for the whole text: three lines of 18.2 px make 54.6, so 55, not 3 × 19.
    EXPECT_EQ(text->heightForWidth(70), int(std::ceil(lines * 14 * 1.3)));
}

TEST(LineHeight, SelectableLabelAndTextViewKeepItForEveryNewText)
{
    std::unique_ptr<QLabel> label(ui::resultLabel(16));
    ui::setLineHeight(label.get(), 1.5);
    label->setText(u"a\nb\nc"_qs);
    // Called only so that the label lays out its new text before the check.
    label->heightForWidth(300);
    testing_ui::expectLineHeight(label.get(), 1.5);
    // Three lines of 16 × 1.5 = 24 px.
    EXPECT_NEAR(label->heightForWidth(300), 72, 2);
    // A label makes a new document for a text that follows an empty one.
    label->clear();
    label->setText(u"a\nb"_qs);
    label->heightForWidth(300);
    testing_ui::expectLineHeight(label.get(), 1.5);
    EXPECT_NEAR(label->heightForWidth(300), 48, 2);

    QTextEdit view;
    ui::setLineHeight(&view, 1.25);
    view.setPlainText(u"first\nsecond\nthird"_qs);
    view.resize(300, 200);
    view.show();
    testing_ui::expectLineHeight(&view, 1.25);
    // A font set afterwards spaces the lines by its size.
    QFont f = view.font();
    f.setPixelSize(12);
    view.setFont(f);
    testing_ui::expectLineHeight(&view, 1.25);
}
