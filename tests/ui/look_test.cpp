// How the kit's parts look: disabled parts in Material's disabled colours, titles that scale
// down to the smallest type and then wrap, and widths under a part's own minimum found.
#include "support/contrast.h"
#include "support/layout_check.h"
#include "support/ui_driver.h"
#include "ui/controls/chip.h"
#include "ui/fields/drop_down.h"
#include "ui/text/fit_label.h"
#include "ui/controls/hub_button.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/frame/tab_bar.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

QColor over(const QColor &top, const QColor &bottom)
{
    const qreal a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + bottom.redF() * (1 - a)), float(top.greenF() * a + bottom.greenF() * (1 - a)),
                            float(top.blueF() * a + bottom.blueF() * (1 - a)));
}

int distance(const QColor &a, const QColor &b)
{
    return qMax(qMax(qAbs(a.red() - b.red()), qAbs(a.green() - b.green())), qAbs(a.blue() - b.blue()));
}

// The drawn colour farthest from the fill inside box: the content (text, glyph, thumb) where
// it covers whole pixels.
QColor contentColour(const QImage &image, const QRect &box, const QColor &fill)
{
    QColor best = fill;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (const QColor c = image.pixelColor(x, y); distance(c, fill) > distance(best, fill))
                best = c;
    return best;
}

QColor disabledText()
{
    QColor c = theme::colors().onSurface;
    c.setAlphaF(0.38f);
    return c;
}

QColor disabledFill()
{
    QColor c = theme::colors().onSurface;
    c.setAlphaF(0.12f);
    return c;
}

} // namespace

// Every part drawn disabled shows its content in the onSurface colour at 38 % (the icon's own
// colour at 38 %), on a container of onSurface at 12 % or none, whatever its variant or state.
TEST(DisabledLook, EveryPartDrawsItsContentInTheDisabledColours)
{
    struct Part
    {
        const char *name;
        std::function<QWidget *()> make;
        bool filled;                       // a container of its own
        std::function<QColor()> content = disabledText; // before it is laid over the background
    };
    const auto button = [](ui::ButtonVariant variant, bool checked = false) {
        return [variant, checked]() -> QWidget * {
            auto *b = new QPushButton(u"WWW"_qs);
            ui::setButtonVariant(b, variant);
            b->setCheckable(checked);
            b->setChecked(checked);
            return b;
        };
    };
    // The segments of a segmented button are buttons of the segment look.
    const auto segment = [](bool checked) {
        return [checked]() -> QWidget * {
            auto *b = new QPushButton(u"WWW"_qs);
            b->setProperty("segment", u"only"_qs);
            b->setCheckable(true);
            b->setChecked(checked);
            return b;
        };
    };
    const Part parts[] = {
        {"filled button", button(ui::ButtonVariant::Filled), true},
        {"tonal button", button(ui::ButtonVariant::Tonal), true},
        {"outlined button", button(ui::ButtonVariant::Outlined), false},
        {"text button", button(ui::ButtonVariant::Text), false},
        {"chip", [] { return new ui::Chip(u"WWW"_qs); }, false},
        {"selected chip",
         [] {
             auto *chip = new ui::Chip(u"WWW"_qs);
             chip->setCheckable(true);
             chip->setChecked(true);
             return chip;
         },
         true},
        {"segment", segment(false), false},
        {"selected segment", segment(true), true},
        {"drop-down",
         [] {
             auto *drop = new ui::DropDown;
             drop->addItem(u"WWW"_qs);
             return drop->combo();
         },
         false},
        {"switch", [] { return new ui::Switch; }, false},
        // A box and a radio button without a text of their own: the indicator alone.
        {"check box", [] { return new QCheckBox; }, false},
        {"checked check box",
         [] {
             auto *box = new QCheckBox;
             box->setChecked(true);
             return box;
         },
         false},
        {"chosen radio button",
         [] {
             auto *radio = new QRadioButton;
             radio->setChecked(true);
             return radio;
         },
         false},
    };
    for (const Part &part : parts) {
        SCOPED_TRACE(part.name);
        QWidget page;
        auto *layout = new QVBoxLayout(&page);
        QWidget *made = part.make();
        layout->addWidget(made->parentWidget() ? made->parentWidget() : made);
        layout->addStretch(1);
        page.resize(360, 240);
        page.show();
        testing_ui::settle();
        const QRect box(made->mapTo(&page, QPoint()), made->size());
        const QImage enabled = page.grab(box).toImage();
        made->window()->setFocus();
        made->parentWidget()->setEnabled(false);
        testing_ui::settle();
        const QImage disabled = page.grab(box).toImage();
        EXPECT_NE(enabled, disabled);

        const QColor background = page.grab(QRect(0, 0, 1, 1)).toImage().pixelColor(0, 0);
        // A container is sampled off its content, at the top of its middle.
        const QColor fill = part.filled ? disabled.pixelColor(disabled.width() / 2, 4) : background;
        if (part.filled) {
            EXPECT_LE(distance(fill, over(disabledFill(), background)), 6) << qPrintable(fill.name());
        }
        const QRect inside = disabled.rect().adjusted(6, 6, -6, -6);
        const QColor drawn = contentColour(disabled, inside, fill);
        const QColor wanted = over(part.content(), fill);
        EXPECT_LE(distance(drawn, wanted), 10) << qPrintable(drawn.name()) << " " << qPrintable(wanted.name());
    }
}

// A title kept on one line scales down as its bar narrows, never under the smallest type: past
// that it takes two lines, and only past two lines at that size is it cut.
TEST(FitLabelFloor, TitleScalesToTheSmallestTypeThenWraps)
{
    ui::FitLabel label(u"Tachometer PPR validation helper"_qs);
    QFont f = label.font();
    f.setPixelSize(20);
    label.setFont(f);
    ui::fitOnOneLine(&label);
    label.setContentsMargins(0, 0, 0, 0);
    const int natural = label.naturalWidth();
    const qreal least = qreal(theme::metrics::smallestTextSize) / 20;
    const struct
    {
        int width;
        int lines;
        bool elided;
    } cases[] = {
        {natural + 10, 1, false},
        {int(natural * 0.8), 1, false},
        {int(natural * (least + 0.02)), 1, false},
        {int(natural * (least - 0.1)), 2, false},
        {natural / 8, 1, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        label.resize(c.width, 60);
        EXPECT_EQ(label.lineCount(), c.lines);
        EXPECT_EQ(label.isElided(), c.elided);
        EXPECT_GE(label.scale() * 20, theme::metrics::smallestTextSize - 0.01);
        EXPECT_LE(label.scale(), 1.0);
    }
}

// The layout check names a field, drop-down or button given less width than its own minimum.
TEST(LayoutCheckMinimum, FixedWidthUnderAPartsMinimumIsFlagged)
{
    for (const bool tooNarrow : {true, false}) {
        SCOPED_TRACE(tooNarrow ? "fixed under the minimum" : "through the kit");
        QWidget page;
        auto *row = new QHBoxLayout(&page);
        auto *name = new ui::TextField(u"Alarm"_qs);
        auto *set = new ui::TextField(u"SET"_qs);
        auto *preset = new QPushButton(u"-32768..32767"_qs);
        auto *unit = new ui::DropDown(u"Unit"_qs);
        for (const QString &u : {u"bar"_qs, u"kPa"_qs, u"kg/cm²"_qs, u"inH₂O"_qs})
            unit->addItem(u, u);
        unit->setCurrentIndex(2);
        if (tooNarrow) {
            name->setFixedWidth(60);
            preset->ensurePolished();
            preset->setMinimumWidth(0);
            preset->setFixedWidth(40);
            unit->setFixedWidth(60);
        } else {
            name->setWidthInCharacters(4);
            ui::keepLabelWhole(preset);
            unit->setWidthToChoices(true);
        }
        row->addWidget(name);
        row->addWidget(set, 1);
        row->addWidget(preset);
        row->addWidget(unit);
        page.resize(500, 120);
        page.show();
        testing_ui::settle();
        const QString found = testing_ui::layoutProblems(&page).join(u'\n');
        EXPECT_EQ(found.contains(u"QLineEdit 'Alarm'"_qs), tooNarrow) << qPrintable(found);
        EXPECT_EQ(found.contains(u"QPushButton '-32768..32767'"_qs), tooNarrow)
            << qPrintable(found);
        EXPECT_EQ(found.contains(u"QComboBox 'Unit': 60 px wide, under its own minimum"_qs), tooNarrow)
            << qPrintable(found);
        if (!tooNarrow) {
            EXPECT_GE(name->edit()->width(), name->edit()->minimumWidth());
            EXPECT_LT(name->width(), set->width());
            EXPECT_GE(preset->width(), preset->sizeHint().width());
            // As wide as its longest choice: no wider, and the choice is whole.
            EXPECT_FALSE(found.contains(u"'Unit'"_qs)) << qPrintable(found);
            EXPECT_LT(unit->width(), set->width());
            EXPECT_GE(unit->combo()->width(), unit->combo()->minimumSizeHint().width());
        }
    }
}

// A drop-down as wide as its choices follows their texts (another language) and the page's
// direction, and never takes less than its longest choice in a row that is short of room.
TEST(LayoutCheckMinimum, ADropDownAsWideAsItsChoicesFollowsTheirTexts)
{
    QWidget page;
    auto *row = new QHBoxLayout(&page);
    row->setContentsMargins(0, 0, 0, 0);
    auto *field = new ui::NumberField(u"Full scale"_qs);
    field->setMinimumWidth(0);
    field->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *direction = new ui::DropDown(u"Direction"_qs);
    direction->setChoiceElided(true);
    direction->addItem(u"Up"_qs, 0);
    direction->addItem(u"Dn"_qs, 1);
    direction->setWidthToChoices(true);
    row->addWidget(field, 3);
    row->addWidget(direction, 1);
    page.resize(200, 120);
    page.show();
    testing_ui::settle();
    const int shortWords = direction->combo()->width();
    EXPECT_GE(shortWords, direction->combo()->minimumSizeHint().width());
    direction->setItemTexts({u"Aufwärts"_qs, u"Abwärts"_qs});
    direction->setCurrentIndex(1);
    testing_ui::settle();
    const int longWords = direction->combo()->width();
    EXPECT_GT(longWords, shortWords + direction->fontMetrics().horizontalAdvance(u"wärts"_qs) / 2);
    page.setLayoutDirection(Qt::RightToLeft);
    testing_ui::settle();
    EXPECT_EQ(direction->combo()->width(), longWords);
    EXPECT_TRUE(testing_ui::layoutProblems(&page).filter(u"QComboBox"_qs).isEmpty())
        << qPrintable(testing_ui::layoutProblems(&page).join(u'\n'));
}

// A bar that scrolls marks the edge past which it has more tabs, and keeps the chosen tab whole
// in view when it narrows.
TEST(ScrollingTabs, EdgeWithMoreIsMarkedAndTheChosenTabStaysInView)
{
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new ui::TabBar;
    bar->setScrollable(true);
    for (const QString &t : {u"Field"_qs, u"As-Found"_qs, u"As-Left"_qs, u"Report"_qs, u"Standards"_qs})
        bar->addTab(t);
    layout->addWidget(bar);
    layout->addStretch(1);
    page.resize(240, 200);
    page.show();
    testing_ui::settle();
    const auto *edges = bar->findChild<QWidget *>(u"tabEdges"_qs);
    ASSERT_TRUE(edges);
    EXPECT_TRUE(edges->isVisible());
    // The arrow at the trailing edge, in the chosen tab's colour (the chosen tab is the first).
    const auto arrowAtEnd = [&] {
        const QImage drawn = bar->grab().toImage();
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = drawn.width() - 22; x < drawn.width(); ++x)
                if (distance(drawn.pixelColor(x, y), theme::colors().primary) < 40)
                    return true;
        return false;
    };
    EXPECT_TRUE(arrowAtEnd());
    bar->setCurrentIndex(4);
    page.resize(200, 200);
    testing_ui::settle();
    EXPECT_GE(bar->tabRect(4).left(), 0);
    EXPECT_LE(bar->tabRect(4).right(), bar->width() - 1);
    EXPECT_TRUE(edges->isVisible());
    // Wide enough for every tab: nothing to mark.
    bar->setCurrentIndex(0);
    page.resize(900, 200);
    testing_ui::settle();
    EXPECT_FALSE(edges->isVisible());
    EXPECT_FALSE(arrowAtEnd());
}

// On the page's own surface, a scrolling bar of pills (white labels on the chosen pill) shows its
// arrow in the pill's colour, and the half-shown tab's label fades out under it: in both
// directions, whatever lies behind the bar.
TEST(ScrollingTabs, PillsOnThePageShowTheirArrowAndFadeTheLabelUnderIt)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "ltr" : "rtl");
        QWidget page;
        page.setLayoutDirection(direction);
        auto *layout = new QVBoxLayout(&page);
        layout->setContentsMargins(0, 0, 0, 0);
        ui::TabBar *bar = ui::pillTabs(6);
        bar->setScrollable(true);
        for (int i = 0; i < 6; ++i)
            bar->setTabText(i, u"Tab number %1"_qs.arg(i + 1));
        layout->addWidget(bar);
        layout->addStretch(1);
        page.resize(300, 200);
        page.show();
        testing_ui::settle();
        const QImage drawn = bar->grab().toImage();
        const bool rtl = direction == Qt::RightToLeft;
        // The arrow's pixels in the strip at the trailing edge.
        const auto inStrip = [&](int from, int to, const std::function<bool(const QColor &)> &test) {
            for (int y = 0; y < drawn.height(); ++y)
                for (int k = from; k < to; ++k)
                    if (test(drawn.pixelColor(rtl ? k : drawn.width() - 1 - k, y)))
                        return true;
            return false;
        };
        EXPECT_TRUE(inStrip(0, 22, [](const QColor &c) { return distance(c, theme::colors().primary) < 40; }));
        // The half-shown tab's label is dark text elsewhere; under the arrow's half of the strip none.
        const auto tabs = bar->findChildren<QAbstractButton *>();
        const QPoint edge(rtl ? 10 : bar->width() - 10, bar->height() / 2);
        ASSERT_TRUE(std::any_of(tabs.cbegin(), tabs.cend(), [&](QAbstractButton *t) { return t->geometry().contains(edge); }))
            << "a tab passes under the trailing edge";
        EXPECT_FALSE(inStrip(0, 20, [](const QColor &c) { return distance(c, theme::colors().text) < 60; }));
    }
}

// Labels are drawn at one size per bar, never under the smallest type: a bar whose labels fit
// none of its shares even so scrolls, each tab as wide as its label, with its arrow.
TEST(TabBar, LabelsThatFitNoShareAtTheSmallestTypeMakeTheBarScroll)
{
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new ui::TabBar;
    for (const QString &t : {u"Schnellprüfung"_qs, u"Gegendruckprüfung"_qs, u"Orifis"_qs, u"Hinweise"_qs})
        bar->addTab(t);
    layout->addWidget(bar);
    layout->addStretch(1);
    page.show();
    const auto edges = [&] { return bar->findChild<QWidget *>(u"tabEdges"_qs); };
    page.resize(900, 200);
    testing_ui::settle();
    EXPECT_FALSE(bar->isScrollable());
    EXPECT_EQ(bar->tabRect(3).right() + 1, bar->width());
    page.resize(300, 200);
    testing_ui::settle();
    EXPECT_TRUE(bar->isScrollable());
    ASSERT_TRUE(edges());
    EXPECT_TRUE(edges()->isVisible());
    QFont f = bar->tab(1)->font();
    f.setPixelSize(14);
    f.setWeight(QFont::DemiBold);
    EXPECT_GE(bar->tabRect(1).width(), QFontMetrics(f).horizontalAdvance(u"Gegendruckprüfung"_qs));
    EXPECT_TRUE(testing_ui::layoutProblems(&page).isEmpty()) << qPrintable(testing_ui::layoutProblems(&page).join(u'\n'));
    // Wide again: equal shares.
    page.resize(900, 200);
    testing_ui::settle();
    EXPECT_FALSE(bar->isScrollable());
    EXPECT_FALSE(edges()->isVisible());
}

// A menu page gives its first tile the focus for the keyboard; the ring shows once a key is
// pressed, and goes with the next click.
TEST(FocusRing, ShowsOnlyAfterAKeyPress)
{
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    auto *first = new ui::HubButton(ui::HubButton::Form::Tinted, ui::Icon::material(u"speed"), u"Pressure"_qs, Qt::darkCyan);
    auto *second = new ui::HubButton(ui::HubButton::Form::Tinted, ui::Icon::material(u"speed"), u"Flow"_qs, Qt::darkCyan);
    layout->addWidget(first);
    layout->addWidget(second);
    page.resize(360, 300);
    page.show();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(1, 1));
    testing_ui::settle();
    const QImage plain = first->grab().toImage();
    first->setFocus(Qt::TabFocusReason);
    testing_ui::settle();
    EXPECT_EQ(first->grab().toImage(), plain);
    QTest::keyClick(first, Qt::Key_Tab);
    QTest::keyClick(second, Qt::Key_Backtab);
    ASSERT_TRUE(first->hasFocus());
    EXPECT_NE(first->grab().toImage(), plain);
    QTest::mouseClick(second, Qt::LeftButton);
    first->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(first->grab().toImage(), plain);
}

// A button's keyboard focus is a ring that stands out from what lies under it at least as a
// mark must (3:1): on the fill of a filled or tonal button and on the page under an outlined or
// text one. Counted over the pixels the ring changes, it must go round the button.
TEST(FocusRing, ButtonsShowARingOfEnoughContrast)
{
    for (const char *variant : {"", "tonal", "outlined", "text"}) {
        SCOPED_TRACE(variant);
        QWidget page;
        page.setObjectName(u"page"_qs);
        auto *layout = new QVBoxLayout(&page);
        auto *before = new QPushButton(u"Reset"_qs);
        auto *button = new QPushButton(u"Save"_qs);
        if (*variant)
            button->setProperty("variant", QString::fromLatin1(variant));
        layout->addWidget(before);
        layout->addWidget(button);
        layout->addStretch(1);
        page.resize(360, 200);
        page.show();
        page.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
        before->setFocus(Qt::MouseFocusReason);
        testing_ui::settle();
        const QImage plain = page.grab(button->geometry()).toImage();
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_TRUE(button->hasFocus());
        testing_ui::settle();
        const QImage focused = page.grab(button->geometry()).toImage();
        ASSERT_EQ(plain.size(), focused.size());
        int strong = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (testing_ui::contrast(plain.pixelColor(x, y), focused.pixelColor(x, y)) >= testing_ui::kLeastContrast)
                    ++strong;
        // At least one solid pixel all round the button's edge.
        EXPECT_GE(strong, 2 * (plain.width() + plain.height()) - 8 * 20) << plain.width() << 'x' << plain.height();
    }
}
