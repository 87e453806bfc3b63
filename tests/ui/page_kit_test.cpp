/*
 * Builds the kit's small page pieces (cards, labels, fields, key and value lines, result rows,
 * button rows) and checks that each style value reaches the widget it is meant for. Checks on
 * properties read a freshly built widget back at once, without putting it on screen. Checks on
 * geometry place the widget in a page, give that a size, show it and call testing_ui::settle()
 * before reading positions, because Qt assigns layout geometry when a widget is shown or its
 * events run. Expected widths are worked out from the page's width, so any extra side margin would
 * upset the sums.
 */
#include "support/layout_check.h"
#include "support/ui_driver.h"
#include "ui/page/action_row.h"
#include "ui/layout/bullet_line.h"
#include "ui/layout/card.h"
#include "ui/controls/chip.h"
#include "ui/fields/form_grid.h"
#include "ui/page/key_value_row.h"
#include "ui/layout/page_parts.h"
#include "ui/page/result_row.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"
#include "ui/text/wrap_label.h"

#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

TEST(PageKit, CardStyleDefaultsAreThoseOfAPlainCard)
{
    // A style value left at its defaults must build the card a bare Card is.
    const ui::Card bare;
    // The builder's widget has no parent here, so the unique_ptr owns it. Once a widget goes into
    // a layout, its parent widget deletes it instead.
    std::unique_ptr<ui::Card> styled(ui::card());
    EXPECT_EQ(styled->radius(), bare.radius());
    EXPECT_EQ(styled->elevation(), bare.elevation());
    EXPECT_EQ(styled->color(), bare.color());
    // Margins are compared with those of a bare card and not with numbers, since a card with
    // elevation also keeps room for its shadow.
    EXPECT_EQ(styled->contentLayout()->contentsMargins(), bare.contentLayout()->contentsMargins());
    EXPECT_EQ(styled->contentLayout()->spacing(), bare.contentLayout()->spacing());
}

TEST(PageKit, CardStyleAndTitledAndErrorCards)
{
    const QColor tint(0x12, 0x34, 0x56);
    // The four numbers all differ, so a mix-up between two of them, such as padding 14 landing in
    // spacing 6, fails a check below.
    std::unique_ptr<ui::Card> flat(ui::card({.radius = 12, .elevation = 0, .padding = 14, .spacing = 6, .color = tint}));
    EXPECT_EQ(flat->radius(), 12);
    EXPECT_EQ(flat->elevation(), 0);
    EXPECT_EQ(flat->color(), tint);
    // No shadow: the padding is the whole margin.
    EXPECT_EQ(flat->contentLayout()->contentsMargins(), QMargins(14, 14, 14, 14));
    EXPECT_EQ(flat->contentLayout()->spacing(), 6);

    QLabel *title = ui::titleLabel();
    // The card takes the label over by placing it in its layout, so the raw pointer is valid for
    // as long as the card lives.
    std::unique_ptr<ui::Card> titled(ui::titledCard(title, {}, u"speed"_qs));
    // The icon's row comes first, the title after the icon and taking the rest.
    auto *row = titled->contentLayout()->itemAt(0)->layout();
    // An item that holds a widget instead of a layout gives null here, and the next lines use the
    // pointer, so the test has to stop.
    ASSERT_TRUE(row);
    EXPECT_EQ(row->itemAt(1)->widget(), title);
    // The icon is a label with a pixmap; a null pixmap would mean that the name gave no picture.
    EXPECT_FALSE(qobject_cast<QLabel *>(row->itemAt(0)->widget())->pixmap().isNull());

    // The builder hands the label back through this pointer. Starting from null lets the assertion
    // below tell whether it was set.
    QLabel *message = nullptr;
    std::unique_ptr<ui::Card> error(ui::errorCard(&message));
    ASSERT_TRUE(message);
    EXPECT_TRUE(error->isHidden());
    EXPECT_EQ(error->color(), theme::colors().errorContainer);
    EXPECT_EQ(message->palette().color(QPalette::WindowText), theme::colors().onErrorContainer);
    EXPECT_EQ(message->font().weight(), QFont::Bold);
}

TEST(PageKit, LabelStylesTakeOnlyWhatTheyGive)
{
    // Taken from a fresh QLabel, so the expected values follow the font of the machine. For a font
    // set in points pixelSize() is -1, and the plain label must keep that too.
    const QFont base = QLabel().font();
    std::unique_ptr<QLabel> plain(ui::styledLabel({}));
    EXPECT_EQ(plain->font().pixelSize(), base.pixelSize());
    EXPECT_EQ(plain->font().weight(), base.weight());
    // Wrapping comes with the widget's type: an empty style gives no ui::WrapLabel, a title does.
    EXPECT_FALSE(qobject_cast<ui::WrapLabel *>(plain.get()));

    std::unique_ptr<QLabel> title(ui::titleLabel(18, QFont::Black));
    EXPECT_TRUE(qobject_cast<ui::WrapLabel *>(title.get()));
    EXPECT_EQ(title->font().pixelSize(), 18);
    EXPECT_EQ(title->font().weight(), QFont::Black);

    std::unique_ptr<QLabel> muted(ui::mutedLabel(12));
    EXPECT_EQ(muted->font().pixelSize(), 12);
    EXPECT_EQ(muted->palette().color(QPalette::WindowText), theme::colors().onSurfaceVariant);

    std::unique_ptr<QLabel> error(ui::errorLine());
    EXPECT_TRUE(error->isHidden());
    ui::showLine(error.get(), u"Span must be above zero"_qs);
    EXPECT_FALSE(error->isHidden());
    // An empty text hides the line again, so one call serves both to report an error and to clear
    // it.
    ui::showLine(error.get(), QString());
    EXPECT_TRUE(error->isHidden());
}

TEST(PageKit, PageSideLabelFollowsTheDirectionOfThePage)
{
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    QLabel *label = ui::styledLabel({.pageSide = true});
    layout->addWidget(label);
    // The text is Latin throughout, so a change of side below can come from the page's direction
    // but not from the text.
    label->setText(u"f0"_qs);
    // The mask drops the vertical bits. AlignAbsolute has to stay in the result: without it Qt
    // itself swaps left and right in a right-to-left widget, and the same flags would mean another
    // side.
    const auto side = [label] { return label->alignment() & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute); };
    EXPECT_EQ(side(), Qt::AlignLeft | Qt::AlignAbsolute);
    // The label has no direction of its own, so it inherits the page's and is told of the change
    // by an event; no builder is called again.
    page.setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(side(), Qt::AlignRight | Qt::AlignAbsolute);
    // Changing the side must leave the vertical part of the alignment as it was.
    EXPECT_EQ(label->alignment() & Qt::AlignVertical_Mask, Qt::AlignVCenter);
    page.setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(side(), Qt::AlignLeft | Qt::AlignAbsolute);
}

TEST(PageKit, NumberFieldOptions)
{
    std::unique_ptr<ui::NumberField> any(ui::numberField(u"1,5"_qs));
    EXPECT_EQ(any->text(), u"1,5"_qs);
    // The decimal comma is understood as a point for the value, while the text above keeps the
    // comma.
    EXPECT_EQ(any->value(), 1.5);
    EXPECT_TRUE(any->suffix().isEmpty());

    std::unique_ptr<ui::NumberField> full(ui::numberField(
        u"20"_qs, {.unit = u"°C"_qs, .hint = u"20"_qs, .width = 110}));
    EXPECT_EQ(full->suffix(), u"°C"_qs);
    EXPECT_EQ(full->hint(), u"20"_qs);
    // Equal minimum and maximum make the width fixed, so a layout can neither stretch nor squeeze
    // the field.
    EXPECT_EQ(full->minimumWidth(), 110);
    EXPECT_EQ(full->maximumWidth(), 110);
    // What is typed stays as it came.
    full->edit()->clear();
    // Real key events are sent, so a validator or input mask on the edit would swallow the letter;
    // all five characters must arrive.
    QTest::keyClicks(full->edit(), u"1a2.5"_qs);
    EXPECT_EQ(full->text(), u"1a2.5"_qs);
}

TEST(PageKit, SeededTextFieldShowsItsTextFromTheStart)
{
    std::unique_ptr<ui::TextField> field(ui::textField(u"Korvane Mekatronik Enerji Sistemleri"_qs));
    EXPECT_EQ(field->text(), u"Korvane Mekatronik Enerji Sistemleri"_qs);
    // QLineEdit puts the cursor at the end of a text it is given and scrolls there, which would
    // leave the start of a long name out of sight. The cursor has to be brought back to 0.
    EXPECT_EQ(field->edit()->cursorPosition(), 0);
}

TEST(PageKit, FieldRowKeepsSetWidthsAndSharesTheRest)
{
    QWidget page;
    auto *a = ui::numberField();
    auto *b = ui::numberField();
    auto *unit = new QWidget;
    // A width of 0 marks a field that shares what is left. Of 400 pixels, 92 and two gaps of 10 go
    // off, so 288 remain and each number field gets 144.
    QHBoxLayout *row = ui::fieldRow({{a, 0}, {unit, 92}, {b, 0}}, 10);
    // A layout set on a widget takes the style's margins unless told otherwise, and they would be
    // missing from the sum of 400 below.
    row->setContentsMargins(0, 0, 0, 0);
    page.setLayout(row);
    page.resize(400, 100);
    page.show();
    testing_ui::settle();
    EXPECT_EQ(unit->width(), 92);
    EXPECT_EQ(a->width(), b->width());
    EXPECT_EQ(a->width() + b->width() + 92 + 2 * 10, 400);
}

TEST(PageKit, BulletLineKeepsItsGapOnEitherSide)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QWidget page;
        page.setLayoutDirection(direction);
        auto *layout = new QVBoxLayout(&page);
        layout->setContentsMargins(0, 0, 0, 0);
        // The 2 comes back below as the margin above and under the line.
        QWidget *line = ui::bulletLine(u"Torque in three passes, crosswise, to the final value"_qs, 2);
        layout->addWidget(line);
        page.resize(160, 200);
        page.show();
        testing_ui::settle();
        const QList<QLabel *> labels = line->findChildren<QLabel *>();
        ASSERT_EQ(labels.size(), 2);
        QLabel *mark = labels[0];
        // QRect::right() is x + width - 1, hence the extra 1 in the gap. A mark at x 0 and 6 wide
        // ends at 5; with the text at 14 the gap is 14 - 5 - 1 = 8.
        QLabel *text = labels[1];
        EXPECT_EQ(line->layout()->contentsMargins(), QMargins(0, 2, 0, 2));
        // The text wraps in its own column after the mark, two blanks away from it.
        const int gap = direction == Qt::LeftToRight ? text->x() - mark->geometry().right() - 1
                                                     : mark->x() - text->geometry().right() - 1;
        EXPECT_EQ(gap, mark->fontMetrics().horizontalAdvance(u"  "_qs));
        // Text left on one line would be about as tall as the mark and fail. With a mark of 16
        // pixels the text must be taller than 30.
        EXPECT_GT(text->height(), 2 * mark->height() - 2);
    }
}

TEST(PageKit, ResultRowStyle)
{
    std::unique_ptr<ui::ResultRow> plain(ui::resultRow());
    const ui::ResultRow bare;
    EXPECT_EQ(plain->layout()->contentsMargins(), bare.layout()->contentsMargins());
    EXPECT_EQ(plain->valueLabel()->font(), bare.valueLabel()->font());

    std::unique_ptr<ui::ResultRow> row(ui::resultRow(
        {.labelWeight = QFont::DemiBold, .valueWeight = QFont::Bold, .monoValue = true, .wrapValue = true, .verticalPadding = 8}));
    EXPECT_EQ(row->labelLabel()->font().weight(), QFont::DemiBold);
    EXPECT_EQ(row->valueLabel()->font().weight(), QFont::Bold);
    // QFontInfo describes the font that was really matched, whereas QFont would just repeat what
    // was asked for.
    EXPECT_TRUE(QFontInfo(row->valueLabel()->font()).fixedPitch());
    EXPECT_TRUE(row->valueLabel()->wordWrap());
    EXPECT_EQ(row->layout()->contentsMargins(), QMargins(0, 8, 0, 8));
}

TEST(PageKit, KeyValueLinesKeepTheKeyColumnOrShareTheLine)
{
    // A fixed key column: the value starts one gap after it, also on a right-to-left page.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QWidget page;
        page.setLayoutDirection(direction);
        QLabel *key = ui::resultLabel();
        QLabel *value = ui::resultLabel();
        QHBoxLayout *line = ui::keyValueLine(key, value, {.keyWidth = 110, .spacing = 8, .alignment = Qt::AlignTop});
        page.setLayout(line);
        key->setText(u"L corrected"_qs);
        value->setText(u"12.5 s"_qs);
        page.resize(400, 60);
        page.show();
        testing_ui::settle();
        EXPECT_EQ(line->contentsMargins(), QMargins());
        EXPECT_EQ(key->width(), 110);
        // The value takes all the rest: 400 - 110 - 8 = 282.
        EXPECT_EQ(value->width(), 400 - 110 - 8);
        // Top alignment puts both labels at 0, though the page is taller than one line of text.
        EXPECT_EQ(key->y(), 0);
        EXPECT_EQ(value->y(), 0);
        if (direction == Qt::LeftToRight)
            EXPECT_EQ(value->x(), 110 + 8);
        else
            EXPECT_EQ(key->x(), 400 - 110);
    }

    // Shared by stretches, the value at the line's end, in a row of its own with room above and below.
    std::unique_ptr<QWidget> row(ui::keyValueRow(ui::mutedLabel(), ui::resultLabel(), u"Flash point"_qs, u"-11 °C"_qs,
                                                 {.keyStretch = 6, .valueStretch = 5, .spacing = 0, .verticalPadding = 3,
                                                  .valueAtEnd = true}));
    // The stretches 6 and 5 make 11 parts, so 1100 pixels give 100 a part: 600 for the key and 500
    // for the value. The spacing of 0 keeps the division exact.
    row->resize(1100, 60);
    row->show();
    testing_ui::settle();
    const QList<QLabel *> labels = row->findChildren<QLabel *>();
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[0]->text(), u"Flash point"_qs);
    EXPECT_EQ(labels[1]->text(), u"-11 °C"_qs);
    EXPECT_EQ(labels[0]->width(), 600);
    EXPECT_EQ(labels[1]->width(), 500);
    // The mask contains the AlignAbsolute bit, so equality also says that it is off, and Qt moves
    // the value to the left end on a right-to-left page.
    EXPECT_EQ(labels[1]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignTrailing);
    EXPECT_EQ(row->layout()->contentsMargins(), QMargins(0, 3, 0, 3));

    // A result row with its label in a fixed column: the value follows at the leading edge.
    std::unique_ptr<ui::ResultRow> result(ui::keyColumnRow(170, {.valueWeight = QFont::Bold}));
    result->set(u"Relieving pressure"_qs, u"11.0 barg"_qs);
    result->resize(500, 40);
    result->show();
    testing_ui::settle();
    EXPECT_EQ(result->labelLabel()->width(), 170);
    EXPECT_EQ(result->valueLabel()->font().weight(), QFont::Bold);
    EXPECT_EQ(result->valueLabel()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeading);
    // A lower bound: the value must fill the row after the label's 170 pixels, less two spacings
    // at the most. With a spacing of 8 it has to be wider than 313.
    EXPECT_GT(result->valueLabel()->width(), 500 - 170 - 2 * result->layout()->spacing() - 1);
}

// Choices sharing a row equally wrap between their words, each as tall as the tallest; where a
// word would not fit its share (and break with a hyphen) they stand one under the other across
// the row, each whole.
TEST(PageKit, ActionRowOfWrappedSharesStacksWhereAWordWouldBreak)
{
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *row = new ui::ActionRow(ui::ActionRow::Widths::EqualWrapped, ui::ActionRow::Stacked::FullWidth);
    row->setSpacing(8);
    QList<ui::Chip *> chips;
    for (const QString &label : {u"Conforme (OK)"_qs, u"Non conforme"_qs, u"N/A"_qs}) {
        auto *chip = new ui::Chip(label);
        QSizePolicy policy = chip->sizePolicy();
        // An ignored size hint keeps a long label from claiming more than its share, so the three
        // chips can come out equally wide.
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
        chip->setSizePolicy(policy);
        row->addButton(chip);
        chips << chip;
    }
    layout->addWidget(row);
    layout->addStretch(1);
    // Over all chips, widest is the least width that leaves every word whole, and oneLine the
    // width that holds every label unwrapped.
    int widest = 0, oneLine = 0;
    for (const ui::Chip *chip : chips) {
        widest = qMax(widest, chip->unbrokenWidth());
        oneLine = qMax(oneLine, chip->sizeHint().width());
    }
    // Without room between the two widths there would be no case where labels wrap but words stay
    // whole, and the second case below would prove nothing.
    ASSERT_LT(widest, oneLine);
    page.show();
    // The 16 is two gaps of 8. If widest is 90 and oneLine 130, the row is 406 wide, then 286,
    // where each share is just 90 and still fits. Six pixels less leave 264 for three, or 88 each,
    // too narrow for the widest word, so the row stacks.
    const struct
    {
        int width;
        bool stacked;
    } cases[] = {{3 * oneLine + 16, false}, {3 * widest + 16, false}, {3 * widest + 16 - 6, true}, {240, true}};
    for (const auto &c : cases) {
        // One page goes through the widths in turn, so the row must also change its arrangement on
        // a resize and not just when first shown.
        page.resize(c.width, 400);
        testing_ui::settle();
        EXPECT_EQ(row->isStacked(), c.stacked) << c.width;
        EXPECT_EQ(testing_ui::layoutProblems(&page), QStringList()) << c.width;
        for (const ui::Chip *chip : chips) {
            if (c.stacked) {
                EXPECT_EQ(chip->width(), row->width()) << c.width;
            } else {
                // A width that does not divide by three leaves a spare pixel somewhere, hence the
                // tolerance of 1.
                EXPECT_NEAR(chip->width(), chips.first()->width(), 1) << c.width;
                EXPECT_EQ(chip->y(), chips.first()->y()) << c.width;
                EXPECT_EQ(chip->height(), chips.first()->height()) << c.width;
            }
        }
    }
}

TEST(PageKit, ActionRowStacksItsButtonsAtTheirOwnOrTheWholeWidth)
{
    for (const ui::ActionRow::Stacked stacked : {ui::ActionRow::Stacked::OwnWidth, ui::ActionRow::Stacked::FullWidth}) {
        QWidget page;
        auto *layout = new QVBoxLayout(&page);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *calculate = new QPushButton(u"Calculate"_qs);
        auto *pdf = new QPushButton(u"PDF"_qs);
        auto *row = new ui::ActionRow({calculate, pdf}, stacked);
        layout->addWidget(row);
        layout->addStretch(1);
        const int sideBySide = calculate->sizeHint().width() + pdf->sizeHint().width() + 12;
        // The 40 spare pixels keep the buttons side by side at first, but are far fewer than the
        // longer text adds later.
        page.resize(sideBySide + 40, 300);
        page.show();
        testing_ui::settle();
        EXPECT_FALSE(row->isStacked());
        EXPECT_EQ(calculate->y(), pdf->y());

        // A longer text alone (no resize) calls for the other arrangement.
        calculate->setText(u"Calculate the whole calibration table again"_qs);
        // The new text posts a layout request, and the row rearranges when that event is handled.
        testing_ui::settle();
        // Side by side, the checks on position and width below would say nothing about the stacked
        // modes.
        ASSERT_TRUE(row->isStacked());
        EXPECT_GT(pdf->y(), calculate->y());
        // Measured on the short button, whose own width differs clearly from the row's; the long
        // one could fill the row in either mode.
        if (stacked == ui::ActionRow::Stacked::FullWidth)
            EXPECT_EQ(pdf->width(), row->width());
        else
            EXPECT_EQ(pdf->width(), pdf->sizeHint().width());
    }
}
