#include "support/layout_check.h"
#include "support/ui_driver.h"
#include "ui/kernel/accessibility.h"
#include "ui/overlays/bottom_sheet.h"
#include "ui/controls/check_box.h"
#include "ui/controls/chip.h"
#include "ui/page/expansion_tile.h"
#include "ui/frame/keyboard.h"
#include "ui/controls/segmented_button.h"
#include "ui/controls/wrap_button.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<QWidget> page(QWidget *child, int width = 360)
{
    auto root = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(root.get());
    if (child)
        layout->addWidget(child);
    layout->addStretch();
    root->resize(width, 640);
    root->show();
    testing_ui::settle();
    return root;
}

} // namespace

TEST(SegmentedButton, ChoosesOneSegmentAndKeepsItAcrossRelabelling)
{
    auto *seg = new ui::SegmentedButton;
    seg->addSegment(u"ANSI/FCI 70-2"_qs, u"fci702"_qs);
    seg->addSegment(u"IEC 60534-4"_qs, u"iec"_qs);
    seg->addSegment(u"ISA S75.19.01"_qs, u"isa"_qs);
    auto root = page(seg);
    EXPECT_EQ(seg->currentData().toString(), u"fci702"_qs);

    QSignalSpy changed(seg, &ui::SegmentedButton::currentIndexChanged);
    ASSERT_TRUE(testing_ui::press(root.get(), u"ISA S75.19.01"_qs));
    EXPECT_EQ(seg->currentIndex(), 2);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(seg->segment(0)->isChecked());

    seg->setSegmentLabel(2, u"ISA (neu)"_qs);
    EXPECT_EQ(seg->currentData().toString(), u"isa"_qs);
    EXPECT_EQ(testing_ui::accessibleName(seg->segment(2)), u"ISA (neu)"_qs);
    EXPECT_TRUE(seg->setCurrentData(u"iec"_qs));
    EXPECT_FALSE(seg->setCurrentData(u"none"_qs));
    EXPECT_EQ(seg->currentIndex(), 1);

    // The rounded ends follow the visual order.
    EXPECT_EQ(seg->segment(0)->property("segment").toString(), u"left"_qs);
    root->setLayoutDirection(Qt::RightToLeft);
    testing_ui::settle();
    EXPECT_EQ(seg->segment(0)->property("segment").toString(), u"right"_qs);
    EXPECT_GT(seg->segment(0)->x(), seg->segment(2)->x());
}

// Every segment of a group takes the height of the tallest, however many lines its own label
// takes: one label wrapping does not make its segment stand out of the row.
TEST(SegmentedButton, SegmentsOfAGroupAreAsTallAsTheTallest)
{
    auto *seg = new ui::SegmentedButton;
    seg->addSegment(u"Konform"_qs, 0);
    seg->addSegment(u"Nicht konform oder mit Mangel behaftet"_qs, 1);
    seg->addSegment(u"k. A."_qs, 2);
    auto root = page(seg, 300);
    testing_ui::settle();
    const int tallest = seg->segment(1)->heightForWidth(seg->segment(1)->width());
    EXPECT_GT(tallest, seg->segment(0)->heightForWidth(seg->segment(0)->width()));
    for (int i = 0; i < seg->count(); ++i) {
        EXPECT_EQ(seg->segment(i)->height(), seg->segment(1)->height()) << i;
        EXPECT_EQ(seg->segment(i)->y(), 0) << i;
        EXPECT_GE(seg->segment(i)->height(), tallest) << i;
    }
}

// A segmented control is one Tab stop, its chosen segment; the arrow keys move the choice along
// the row as it shows, in both directions, and screen readers hear a group of radio buttons.
TEST(SegmentedButton, IsOneTabStopWhoseArrowsMoveTheChoice)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        auto *before = new QLineEdit;
        auto *seg = new ui::SegmentedButton;
        seg->addSegment(u"mm"_qs, 0);
        seg->addSegment(u"inch"_qs, 1);
        seg->addSegment(u"ft"_qs, 2);
        auto *after = new QLineEdit;
        auto root = page(nullptr);
        root->setLayoutDirection(direction);
        auto *layout = static_cast<QVBoxLayout *>(root->layout());
        for (QWidget *w : std::initializer_list<QWidget *>{before, seg, after})
            layout->insertWidget(layout->count() - 1, w);
        root->activateWindow();
        QApplication::setActiveWindow(root.get());
        testing_ui::settle();
        const auto tab = [](Qt::Key key = Qt::Key_Tab) {
            QTest::keyClick(QApplication::focusWidget(), key);
            return QApplication::focusWidget();
        };
        const Qt::Key forward = direction == Qt::LeftToRight ? Qt::Key_Right : Qt::Key_Left;
        const Qt::Key back = direction == Qt::LeftToRight ? Qt::Key_Left : Qt::Key_Right;

        before->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(tab(), seg->segment(0));
        EXPECT_EQ(tab(), after);
        EXPECT_EQ(tab(Qt::Key_Backtab), seg->segment(0));
        QSignalSpy changed(seg, &ui::SegmentedButton::currentIndexChanged);
        EXPECT_EQ(tab(forward), seg->segment(1));
        EXPECT_EQ(seg->currentIndex(), 1);
        EXPECT_EQ(tab(forward), seg->segment(2));
        EXPECT_EQ(tab(forward), seg->segment(2)); // the row's end
        EXPECT_EQ(tab(back), seg->segment(1));
        EXPECT_EQ(changed.count(), 3);
        // The chosen segment is the stop, from either side and after a choice made elsewhere.
        EXPECT_EQ(tab(), after);
        EXPECT_EQ(tab(Qt::Key_Backtab), seg->segment(1));
        EXPECT_EQ(tab(Qt::Key_Backtab), before);
        seg->setCurrentIndex(2);
        EXPECT_EQ(tab(), seg->segment(2));

        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(seg->segment(2));
        ASSERT_TRUE(iface);
        EXPECT_EQ(iface->role(), QAccessible::RadioButton);
        EXPECT_EQ(iface->text(QAccessible::Name), u"ft");
        EXPECT_TRUE(iface->state().checked);
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(seg->segment(0))->state().checked);
    }
}

TEST(SegmentedButton, LongLabelsFitANarrowRow)
{
    auto *seg = new ui::SegmentedButton;
    for (const char16_t *label : {u"Sıcaklık farkı ölçümü", u"Basınç düşümü hesabı", u"Debi ve yoğunluk"})
        seg->addSegment(QString::fromUtf16(label));
    auto root = page(seg);
    EXPECT_LE(seg->geometry().right(), root->width());
    for (int i = 0; i < seg->count(); ++i) {
        QPushButton *s = seg->segment(i);
        // Whole, on as many lines as the segment needs, each word within it.
        EXPECT_EQ(ui::WrapButton::shownText(s->text()), s->accessibleName()) << i;
        EXPECT_FALSE(s->text().contains(QChar(0x2026)));
        EXPECT_GE(s->height(), s->heightForWidth(s->width())) << i;
        EXPECT_GT(s->heightForWidth(s->width()), s->heightForWidth(100000)) << i;
        for (const QString &word : s->accessibleName().split(u' '))
            EXPECT_LE(s->fontMetrics().horizontalAdvance(word), s->width()) << i;
    }
}

TEST(Chip, TogglesAndIsNamedByItsLabel)
{
    auto *chip = new ui::Chip(u"Dusts & fibres"_qs);
    auto root = page(chip);
    EXPECT_EQ(testing_ui::find<QAbstractButton>(root.get(), u"Dusts & fibres"_qs), chip);
    EXPECT_FALSE(chip->isChecked());
    QTest::mouseClick(chip, Qt::LeftButton);
    EXPECT_TRUE(chip->isChecked());
}

// Chips of which one only is chosen are announced as radio buttons, the chosen one selected; a
// chip chosen on its own stays a check box, and a chip that only shows a fact is read as text.
TEST(Chip, OneChoiceOfSeveralIsARadioButtonAndAFactIsText)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    auto *group = new QButtonGroup(row);
    group->setExclusive(true);
    QList<ui::Chip *> choices;
    for (const char16_t *factor : {u"1.20×", u"1.25×", u"1.30×"}) {
        auto *chip = new ui::Chip(QString::fromUtf16(factor));
        group->addButton(chip);
        layout->addWidget(chip);
        choices << chip;
    }
    choices[1]->setChecked(true);
    ui::markChipChoice(group);
    auto *filter = new ui::Chip(u"Gas"_qs);
    layout->addWidget(filter);
    ui::Chip *fact = ui::infoChip(u"category"_qs, u"Stainless steel"_qs);
    layout->addWidget(fact);
    auto root = page(row);
    for (qsizetype i = 0; i < choices.size(); ++i) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(choices[i]);
        ASSERT_TRUE(iface);
        EXPECT_EQ(iface->role(), QAccessible::RadioButton) << i;
        EXPECT_EQ(iface->state().selected, i == 1) << i;
        EXPECT_EQ(iface->text(QAccessible::Name), choices[i]->label()) << i;
    }
    QAccessible::queryAccessibleInterface(choices[2])->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(choices[2]->isChecked());
    EXPECT_FALSE(choices[1]->isChecked());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(filter)->role(), QAccessible::CheckBox);
    QAccessibleInterface *factIface = QAccessible::queryAccessibleInterface(fact);
    EXPECT_EQ(factIface->role(), QAccessible::StaticText);
    EXPECT_EQ(factIface->text(QAccessible::Name), u"Stainless steel"_qs);
}

// A row made one choice, of chips or of plain buttons: one Tab stop, radio buttons, Space keeps
// the chosen one, the arrow keys move the choice along the row in either direction.
TEST(Chip, ARowMadeOneChoiceIsOneStopMovedByTheArrows)
{
    for (const bool chips : {true, false})
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            auto *row = new QWidget;
            auto *layout = new QHBoxLayout(row);
            QList<QAbstractButton *> buttons;
            for (const char16_t *label : {u"m³/h", u"t/d", u"kg/h"}) {
                QAbstractButton *b = chips ? static_cast<QAbstractButton *>(new ui::Chip(QString::fromUtf16(label)))
                                           : new QPushButton(QString::fromUtf16(label));
                layout->addWidget(b);
                buttons << b;
            }
            auto *after = new QLineEdit;
            layout->addWidget(after);
            QButtonGroup *group = ui::chipChoice(buttons, row);
            buttons[0]->setChecked(true);
            auto root = page(row);
            root->setLayoutDirection(direction);
            testing_ui::settle();
            const std::string at = (chips ? "chips " : "buttons ") + std::to_string(int(direction));
            EXPECT_EQ(group->checkedId(), 0) << at;
            EXPECT_EQ(ui::tabStops(root.get()), (QList<QWidget *>{buttons[0], after})) << at;
            for (QAbstractButton *b : buttons)
                EXPECT_EQ(QAccessible::queryAccessibleInterface(b)->role(), QAccessible::RadioButton) << at;
            buttons[0]->setFocus(Qt::TabFocusReason);
            QTest::keyClick(buttons[0], Qt::Key_Space);
            EXPECT_TRUE(buttons[0]->isChecked()) << at;
            // Towards the row's far end, as the page reads.
            const Qt::Key onward = direction == Qt::LeftToRight ? Qt::Key_Right : Qt::Key_Left;
            QTest::keyClick(buttons[0], onward);
            EXPECT_TRUE(buttons[1]->isChecked()) << at;
            EXPECT_EQ(QApplication::focusWidget(), buttons[1]) << at;
            EXPECT_EQ(ui::tabStops(root.get()), (QList<QWidget *>{buttons[1], after})) << at;
        }
}

TEST(Chip, LongLabelWrapsInsteadOfWideningThePage)
{
    auto *chip = new ui::Chip(u"A chip label long enough to need two lines at a narrow width"_qs);
    auto root = page(chip);
    const QSize oneLine = chip->sizeHint();
    EXPECT_LT(chip->minimumSizeHint().width(), oneLine.width() / 2);
    EXPECT_GT(chip->heightForWidth(oneLine.width() / 3), oneLine.height());
    EXPECT_LT(chip->heightForWidth(oneLine.width()), chip->heightForWidth(oneLine.width() / 3));
}

// A check box's long text wraps beside its box in a narrow row instead of being cut, in either
// direction; a click on the text toggles it, and it is named by its text. A plain check box in
// the same row is given less than its text needs, which the layout check reports.
TEST(CheckBox, LongTextWrapsBesideTheBoxAndToggles)
{
    const QString text = u"Извлечение квадратного корня на ТХ (√)"_qs;
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QWidget page;
        page.setLayoutDirection(direction);
        auto *column = new QVBoxLayout(&page);
        auto *box = new ui::CheckBox;
        box->setText(text);
        column->addWidget(box);
        column->addStretch(1);
        page.resize(800, 400);
        page.show();
        testing_ui::settle();
        const int oneLine = box->height();
        EXPECT_GE(box->width(), box->sizeHint().width());

        page.resize(200, 400);
        testing_ui::settle();
        EXPECT_GT(box->height(), oneLine + 10);
        EXPECT_EQ(box->height(), box->heightForWidth(box->width()));
        EXPECT_LT(box->minimumSizeHint().width(), 200);
        EXPECT_EQ(testing_ui::layoutProblems(&page), QStringList());
        EXPECT_EQ(testing_ui::accessibleName(box), text);

        // The text's far end, away from the box, toggles it.
        const QPoint farEnd(direction == Qt::LeftToRight ? box->width() - 10 : 10, box->height() / 2);
        QTest::mouseClick(box, Qt::LeftButton, {}, farEnd);
        EXPECT_TRUE(box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton, {}, farEnd);
        EXPECT_FALSE(box->isChecked());
    }

    QWidget page;
    auto *column = new QVBoxLayout(&page);
    auto *plain = new QCheckBox(text);
    column->addWidget(plain);
    page.resize(200, 400);
    page.show();
    testing_ui::settle();
    const QStringList problems = testing_ui::layoutProblems(&page);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems.first().contains(u"under its own minimum"_qs)) << qPrintable(problems.first());
}

TEST(ExpansionTile, ShowsItsContentOnlyWhenExpanded)
{
    auto *tile = new ui::ExpansionTile(u"Formulas"_qs);
    tile->setSubtitle(u"Used in this calculation"_qs);
    tile->contentLayout()->addWidget(new QLabel(u"Q = Kv · √(ΔP / SG)"_qs));
    auto root = page(tile);
    EXPECT_FALSE(testing_ui::showsText(root.get(), u"Q = Kv · √(ΔP / SG)"_qs));
    const int collapsed = tile->height();

    // Screen readers meet an expandable button, not a check box; it opens by its press action.
    QAccessibleInterface *header = QAccessible::queryAccessibleInterface(tile->header());
    ASSERT_TRUE(header);
    EXPECT_EQ(header->role(), QAccessible::Button);
    EXPECT_TRUE(header->state().expandable);
    EXPECT_FALSE(header->state().expanded);
    EXPECT_FALSE(header->state().checkable);

    QSignalSpy spy(tile, &ui::ExpansionTile::expandedChanged);
    header->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    testing_ui::settle();
    EXPECT_TRUE(tile->isExpanded());
    EXPECT_TRUE(header->state().expanded);
    EXPECT_TRUE(testing_ui::showsText(root.get(), u"Q = Kv · √(ΔP / SG)"_qs));
    EXPECT_GT(tile->height(), collapsed);
    EXPECT_EQ(spy.count(), 1);

    tile->setTitle(u"Formüller"_qs);
    ASSERT_TRUE(testing_ui::press(root.get(), u"Formüller"_qs));
    EXPECT_FALSE(tile->isExpanded());
}

TEST(BottomSheet, TakesAFixedShareOfTheWindowWhenAsked)
{
    auto root = page(nullptr);
    QPointer<ui::BottomSheet> sheet = ui::BottomSheet::open(root.get());
    sheet->contentLayout()->addWidget(new QPushButton(u"One"_qs));
    testing_ui::settle();
    const int byContent = sheet->sheet()->height();
    sheet->setHeightFraction(0.78);
    testing_ui::settle();
    EXPECT_EQ(sheet->sheet()->height(), int(root->height() * 0.78));
    EXPECT_GT(sheet->sheet()->height(), byContent);
    EXPECT_EQ(sheet->sheet()->geometry().bottom(), root->rect().bottom());
    sheet->dismiss();
    testing_ui::settle();
}

TEST(BottomSheet, RisesFromTheBottomAndClosesOnEscapeOrOutsideClick)
{
    for (const bool byEscape : {true, false}) {
        auto root = page(nullptr);
        QPointer<ui::BottomSheet> sheet = ui::BottomSheet::open(root.get());
        ASSERT_TRUE(sheet);
        for (int i = 0; i < 4; ++i)
            sheet->contentLayout()->addWidget(new QPushButton(u"Unit %1"_qs.arg(i)));
        testing_ui::settle();
        EXPECT_EQ(sheet->geometry(), root->rect());
        EXPECT_EQ(sheet->sheet()->geometry().bottom(), root->rect().bottom());
        EXPECT_GT(sheet->sheet()->height(), 4 * 36);
        EXPECT_LT(sheet->sheet()->height(), root->height());
        EXPECT_TRUE(testing_ui::press(root.get(), u"Unit 3"_qs));

        QSignalSpy closed(sheet.data(), &ui::BottomSheet::closed);
        if (byEscape)
            QTest::keyClick(sheet.data(), Qt::Key_Escape);
        else
            QTest::mouseClick(sheet.data(), Qt::LeftButton, {}, QPoint(root->width() / 2, 10));
        EXPECT_EQ(closed.count(), 1);
        testing_ui::settle();
        EXPECT_TRUE(sheet.isNull());
    }
}
