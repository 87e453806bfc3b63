/*
 * Checks the parts that tool pages are put together from, such as labels, capsules, rows, scroll
 * pages, buttons and the ToolScreen base, and then the layout check that the tests themselves lean
 * on. Properties are read right after building; positions are read after a root widget is shown
 * and testing_ui::settle() has run. The capsule tests go further and render the widget to an image
 * to measure its pixels. The last tests build broken layouts on purpose, to show that
 * testing_ui::layoutProblems reports them and is quiet once the layout is right.
 */
#include "ui/theme/theme.h"
#include "support/layout_check.h"
#include "support/ui_driver.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/capsule_label.h"
#include "ui/layout/card.h"
#include "ui/controls/hub_button.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/frame/tool_screen.h"
#include "ui/controls/wrap_button.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A minimal ToolScreen with an app bar, an empty second bar and a label as its body. The members
// are public so that the test can compare them with the items of the page's layout and fire the
// bar's signal by hand.
class Page : public ui::ToolScreen
{
public:
    Page()
        : bar(new ui::AppBar(ui::AppBar::Form::Centered, this))
        , tabs(new QWidget)
        , body(new QLabel(u"body"_qs))
    {
        setUpAppBar(bar);
        // The list gives the bars from the top down. The body goes under them with the stretch, so
        // it takes the height that the bars leave.
        setPage({bar, tabs}, body);
    }
    void retranslate() override {}

    ui::AppBar *bar;
    QWidget *tabs;
    QLabel *body;
};

} // namespace

TEST(PageParts, LabelsArePlainWrappingTextInTheirRoles)
{
    std::unique_ptr<QLabel> plain(ui::plainLabel());
    // Left at AutoText, a QLabel would treat a text that looks like markup as rich text and not
    // show it as typed.
    EXPECT_EQ(plain->textFormat(), Qt::PlainText);
    EXPECT_TRUE(plain->wordWrap());
    EXPECT_FALSE(plain->textInteractionFlags() & Qt::TextSelectableByMouse);
    // The role is a dynamic property, and property() gives an invalid value for one that was not
    // set. An unset role therefore differs from an empty one.
    EXPECT_FALSE(plain->property("textRole").isValid());

    std::unique_ptr<QLabel> titled(ui::textLabel(ui::TextRole::TitleMedium));
    EXPECT_EQ(titled->textFormat(), Qt::PlainText);
    EXPECT_TRUE(titled->wordWrap());
    EXPECT_EQ(titled->property("textRole").toString(), u"titleMedium"_qs);

    std::unique_ptr<QLabel> note(ui::noteLabel());
    EXPECT_EQ(note->textFormat(), Qt::PlainText);
    EXPECT_TRUE(note->wordWrap());
    EXPECT_EQ(note->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(note->property("textRole").toString(), u"bodySmall"_qs);
    // With an empty accessible name Qt reads out the label's own text, so screen readers follow
    // each change. A name set once would go stale.
    EXPECT_TRUE(note->accessibleName().isEmpty());
}

TEST(PageParts, ResultLabelIsSelectableAndTakesOnlyTheGivenFontParts)
{
    const QFont base = QLabel().font();
    struct Case
    {
        // A 0 in pixelSize or weight means that this part of the font is left as it was. The case
        // {16, 0} thus expects 16 pixels with the base weight.
        int pixelSize;
        int weight;
        int expectedPixels;
        int expectedWeight;
    };
    const Case cases[] = {
        {0, 0, base.pixelSize(), base.weight()},
        {16, 0, 16, base.weight()},
        {18, QFont::DemiBold, 18, QFont::DemiBold},
        {22, QFont::Bold, 22, QFont::Bold},
    };
    for (const Case &c : cases) {
        std::unique_ptr<QLabel> label(ui::resultLabel(c.pixelSize, c.weight));
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_TRUE(label->wordWrap());
        EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse);
        EXPECT_EQ(label->font().pixelSize(), c.expectedPixels) << c.pixelSize;
        EXPECT_EQ(label->font().weight(), c.expectedWeight) << c.weight;
        EXPECT_TRUE(label->accessibleName().isEmpty());
    }
}

TEST(PageParts, ResultLinesStandAtTheLeadingEdgeInEitherDirection)
{
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    QLabel *label = ui::resultLabel();
    layout->addWidget(label);
    page.setLayoutDirection(Qt::RightToLeft);
    ui::showResultLines(label, u"Kvs 12\nΔP 3 bar\n"_qs);
    // The line break at the end is dropped; kept, it would add an empty line to the label's
    // height.
    EXPECT_EQ(label->text(), u"Kvs 12\nΔP 3 bar"_qs);
    // The label must hold an absolute side, here the right one, because Qt would otherwise mirror
    // the flag a second time on a right-to-left page.
    EXPECT_EQ(label->alignment() & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute), Qt::AlignRight | Qt::AlignAbsolute);
    EXPECT_FALSE(label->isHidden());

    // The page's direction changes later: the lines follow without being shown again.
    page.setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(label->alignment() & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute), Qt::AlignLeft | Qt::AlignAbsolute);
    page.setLayoutDirection(Qt::RightToLeft);
    // Qt's horizontal mask already contains AlignAbsolute, so this reads the same bits as the
    // longer masks above.
    EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight | Qt::AlignAbsolute);

    // No lines means no label: it is hidden, so it takes no room in the page's layout.
    ui::showResultLines(label, QString());
    EXPECT_TRUE(label->isHidden());
}

TEST(PageParts, DividerAndTextColourSetTheWindowText)
{
    std::unique_ptr<QFrame> line(ui::divider());
    EXPECT_EQ(line->frameShape(), QFrame::HLine);
    EXPECT_EQ(line->frameShadow(), QFrame::Plain);
    // A plain QFrame line is drawn in the WindowText colour, so that palette entry is the
    // divider's colour.
    EXPECT_EQ(line->palette().color(QPalette::WindowText), theme::colors().outlineVariant);

    QLabel label;
    // Read before the call, to show that just WindowText changes. QLabel draws its text with that
    // role, while Text belongs to input fields.
    const QColor text = label.palette().color(QPalette::Text);
    ui::setTextColor(&label, QColor(0xFF, 0x57, 0x22));
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(0xFF, 0x57, 0x22));
    EXPECT_EQ(label.palette().color(QPalette::Text), text);
}

namespace {

// Draws the widget as it is now into an image of its size. The image starts out white, so whatever
// the widget leaves unpainted reads as white. The widget needs a size first, as an empty image has
// no pixels to read.
QImage rendered(QWidget *w)
{
    QImage image(w->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    // The flags leave out DrawWindowBackground; with it the palette's background would cover the
    // white, and depths could no longer be compared with 0.
    w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// How far a pixel is from white in its red channel (the test colour has no red).
int depth(const QImage &image, int x, int y)
{
    // Red falls from 255 by the share of the colour laid over white: at 12 % about 31 is lost, so
    // the pixel reads 224 and its depth is 31. A colour with red in it would give smaller depths.
    return 255 - qRed(image.pixel(x, y));
}

} // namespace

TEST(PageParts, CapsuleIsTintedInItsColourAndOutlinedOnlyWhenAsked)
{
    const QColor blue(0x00, 0x40, 0xC0);
    const struct
    {
        float outline;
        bool edgeDarker;
    } cases[] = {{0, false}, {0.35f, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.outline);
        ui::CapsuleLabel capsule({.pixelSize = 12, .padding = {10, 3, 10, 3}, .fill = 0.12f, .outline = c.outline,
                                  .wraps = false});
        capsule.setColor(blue);
        capsule.setText(u"OK"_qs);
        // The size comes from the hint, so this has to follow the text; resized earlier, the
        // capsule would not fit its label.
        capsule.resize(capsule.sizeHint());
        EXPECT_EQ(capsule.palette().color(QPalette::WindowText), blue);

        const QImage image = rendered(&capsule);
        // Beside the text, inside the round end: white under the colour at 12 %.
        const int inside = depth(image, 5, image.height() / 2);
        EXPECT_NEAR(inside, qRound(255 * 0.12), 2);
        // The pixel is in the middle of the top edge. The comparison is strict: without an outline
        // the edge is no darker than the fill, while one of 0.35 must show over it.
        EXPECT_EQ(depth(image, image.width() / 2, 0) > inside, c.edgeDarker);
        // The corner outside the round end stays white.
        EXPECT_EQ(depth(image, 0, 0), 0);
    }
}

TEST(PageParts, AWrappingCapsuleGrowsInLinesAndKeepsItsCornersAt18)
{
    const QString text = u"Group factor: 0.60 Temp factor: 0.89 Design factor: 1.00"_qs;
    ui::CapsuleLabel oneLine({.wraps = false});
    ui::CapsuleLabel wrapping;
    for (ui::CapsuleLabel *c : {&oneLine, &wrapping}) {
        c->setColor(QColor(0x00, 0x40, 0xC0));
        c->setText(text);
    }
    // Less than two lines and 12 pixels means one line. At a line height of 16 the bound is 44,
    // while the wrapping capsule below must reach 60.
    EXPECT_LT(oneLine.sizeHint().height(), 2 * oneLine.fontMetrics().height() + 12);
    // A fixed policy keeps a layout from squeezing the capsule, whose text has no second line to
    // move to.
    EXPECT_EQ(oneLine.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);

    // The height has to be asked for at the same width, since the number of lines depends on it.
    wrapping.resize(160, wrapping.heightForWidth(160));
    EXPECT_GE(wrapping.height(), 3 * wrapping.fontMetrics().height() + 12);
    // At a radius of half its height the point 8 pixels in from the corner would be outside.
    EXPECT_GT(depth(rendered(&wrapping), 8, 8), 0);
}

TEST(PageParts, SideBySideSharesTheWidthEquallyAtTheTop)
{
    QWidget root;
    auto *a = new QLabel(u"a"_qs);
    auto *b = new QLabel(u"bbbbbbbbbbbb"_qs);
    auto *outer = new QVBoxLayout(&root);
    QHBoxLayout *row = ui::sideBySide(a, b, 12);
    outer->addLayout(row);
    EXPECT_EQ(row->spacing(), 12);
    EXPECT_EQ(row->stretch(0), 1);
    EXPECT_EQ(row->stretch(1), 1);
    // Top alignment lets each widget keep its own height. Without it the shorter one would be
    // stretched to the height of the row.
    EXPECT_EQ(row->itemAt(0)->alignment(), Qt::AlignTop);
    EXPECT_EQ(row->itemAt(1)->alignment(), Qt::AlignTop);
    EXPECT_EQ(row->indexOf(a), 0);
    EXPECT_EQ(row->indexOf(b), 1);
    root.resize(400, 100);
    root.show();
    testing_ui::settle();
    // The second text is much longer, yet the equal stretches decide, as both texts fit in their
    // halves.
    EXPECT_EQ(a->width(), b->width());
    EXPECT_EQ(b->x() - a->geometry().right() - 1, 12);
}

TEST(PageParts, SideBySideFieldsLineUpWhenOneLabelWraps)
{
    QWidget root;
    auto *outer = new QVBoxLayout(&root);
    auto *shortOne = new ui::TextField(u"Tcell (°C)"_qs);
    auto *longOne = new ui::TextField(u"Number of strings connected in parallel to the combiner"_qs);
    outer->addLayout(ui::sideBySide(shortOne, longOne, 10));
    outer->addStretch(1);
    root.resize(300, 400);
    root.show();
    testing_ui::settle();
    // The two edits have different parents, so their own y values cannot be compared; both are
    // mapped to the root first.
    const auto fieldTop = [&root](ui::TextField *f) { return f->edit()->mapTo(&root, QPoint()).y(); };
    // The long label must really wrap at this width. With both on one line the fields would line
    // up by themselves.
    ASSERT_GT(longOne->labelWidget()->height(), 2 * shortOne->fontMetrics().height());
    EXPECT_EQ(fieldTop(shortOne), fieldTop(longOne));
    // Wide enough for both on one line, the labels give the height back.
    root.resize(1400, 400);
    testing_ui::settle();
    EXPECT_EQ(fieldTop(shortOne), fieldTop(longOne));
    // Height reserved for the wrapped label in the narrow page must not remain after the resize.
    EXPECT_LT(longOne->labelWidget()->height(), 2 * shortOne->fontMetrics().height());
}

TEST(PageParts, ScrollPagesScrollUpAndDownOnlyAndCentreTheColumn)
{
    QWidget root;
    auto *content = new QWidget;
    QScrollArea *plain = ui::scrollPage(&root, content);
    EXPECT_EQ(plain->parent(), &root);
    // The area holds the content itself, with no widget put in between, and takes ownership of it.
    EXPECT_EQ(plain->widget(), content);
    EXPECT_EQ(content->objectName(), u"scrollContent"_qs);
    EXPECT_EQ(plain->frameShape(), QFrame::NoFrame);
    // Together with widgetResizable this makes the content as wide as the viewport: it has to wrap
    // or shrink, as there is no bar for moving sideways.
    EXPECT_EQ(plain->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(plain->widgetResizable());

    auto *named = new QWidget;
    named->setObjectName(u"mine"_qs);
    // The returned area can be ignored because root is its parent and deletes it. A name given
    // beforehand is kept, and the default is for content without one.
    ui::scrollPage(&root, named);
    EXPECT_EQ(named->objectName(), u"mine"_qs);

    for (const int margin : {0, 12}) {
        QWidget page;
        auto *column = new QWidget;
        auto *layout = new QVBoxLayout(&page);
        layout->setContentsMargins(0, 0, 0, 0);
        QScrollArea *scroll = ui::centredScrollPage(&page, column, 500, margin);
        layout->addWidget(scroll);
        EXPECT_EQ(column->maximumWidth(), 500);
        EXPECT_EQ(scroll->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(scroll->widget()->objectName(), u"scrollContent"_qs);
        page.resize(1000, 400);
        page.show();
        testing_ui::settle();
        // The column stops at its maximum even though the page is twice as wide.
        EXPECT_EQ(column->width(), 500) << margin;
        const int left = column->mapTo(scroll->widget(), QPoint(0, 0)).x();
        // With a viewport of 1000 the column starts at 250. An odd viewport width leaves half a
        // pixel, hence the tolerance.
        EXPECT_NEAR(left, (scroll->viewport()->width() - 500) / 2, 1) << margin;
        EXPECT_EQ(column->mapTo(scroll->widget(), QPoint(0, 0)).y(), margin);

        page.resize(300, 400);
        testing_ui::settle();
        // Below its maximum the column fills the viewport except for the margins: 300 wide with a
        // margin of 12 gives 276. The viewport is measured, not the page, because a vertical
        // scroll bar may take some of the width.
        EXPECT_EQ(column->width(), scroll->viewport()->width() - 2 * margin) << margin;
    }
}

TEST(PageParts, ActionButtonIsABoldPillInItsColour)
{
    std::unique_ptr<ui::HubButton> button(ui::HubButton::action(QColor(0x0D, 0x47, 0xA1), 16));
    EXPECT_EQ(button->form(), ui::HubButton::Form::Pill);
    EXPECT_EQ(button->color(), QColor(0x0D, 0x47, 0xA1));
    EXPECT_TRUE(button->label().isEmpty());
    EXPECT_TRUE(button->glyph().isNull());

    // The same pill put together by hand, at 16 pixels and weight 700. Equal size hints for the
    // same label show that action() sets the same type.
    std::unique_ptr<ui::HubButton> plain(new ui::HubButton(ui::HubButton::Form::Pill, ui::Icon(), QString(),
                                                           QColor(0x0D, 0x47, 0xA1)));
    plain->setLabelStyle(16, 700);
    button->setLabel(u"Calculate"_qs);
    plain->setLabel(u"Calculate"_qs);
    EXPECT_EQ(button->sizeHint(), plain->sizeHint());
    // The label was set after building, so the accessible name has to follow it.
    EXPECT_EQ(button->accessibleName(), u"Calculate"_qs);

    std::unique_ptr<ui::HubButton> withIcon(
        ui::HubButton::action(QColor(0x28, 0x35, 0x93), 17, ui::Icon::material(u"calculate")));
    EXPECT_FALSE(withIcon->glyph().isNull());
}

TEST(PageParts, ToolPageStacksItsBarsAndPopsOnBack)
{
    Page page;
    auto *layout = qobject_cast<QVBoxLayout *>(page.layout());
    // Stops here on a null layout, which the checks below would otherwise use.
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->contentsMargins(), QMargins());
    EXPECT_EQ(layout->spacing(), 0);
    ASSERT_EQ(layout->count(), 3);
    EXPECT_EQ(layout->itemAt(0)->widget(), page.bar);
    EXPECT_EQ(layout->itemAt(1)->widget(), page.tabs);
    EXPECT_EQ(layout->itemAt(2)->widget(), page.body);
    EXPECT_EQ(layout->stretch(0), 0);
    // The body alone has a share of the spare height, so the bars keep their own.
    EXPECT_EQ(layout->stretch(2), 1);

    page.resize(360, 640);
    page.show();
    testing_ui::settle();
    // The spy records from here on, so it must exist before the signal is emitted.
    QSignalSpy popped(&page, &ui::ToolScreen::popRequested);
    emit page.bar->backRequested();
    // Exactly one: a back signal connected twice would ask for two pages to be popped.
    EXPECT_EQ(popped.count(), 1);
}

// The layout check sees a label line that breaks inside a word with no hyphen; a long word
// made breakable by the kit breaks with one.
TEST(PageParts, AWordBrokenWithoutAHyphenIsALayoutFault)
{
    const QString word = u"(Anlagenkennzeichnung)"_qs;
    // Gets a zero width space after each character, which lets the word break anywhere while
    // nothing is drawn at the break.
    QString silent;
    for (const QChar c : word)
        silent += QString(c) + QChar(0x200B);
    for (const bool kit : {false, true}) {
        auto root = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(root.get());
        QLabel *label = ui::plainLabel();
        label->setText(u"Tag-Nr. "_qs + (kit ? ui::breakableWords(word) : silent));
        layout->addWidget(label);
        layout->addStretch(1);
        // Two thirds of the word's width, so it cannot stand on one line even by itself. A word
        // 150 pixels wide gets a page of 100.
        root->resize(label->fontMetrics().horizontalAdvance(word) * 2 / 3, 400);
        root->show();
        testing_ui::settle();
        const QStringList found = testing_ui::layoutProblems(root.get());
        // Looks for this one message among all that were found, so other remarks on the narrow
        // page do not matter. It must appear for the silent breaks and be absent for the kit's.
        EXPECT_EQ(found.join(u'\n').contains(u"a word breaks inside without a hyphen"_qs), !kit) << qPrintable(found.join(u'\n'));
    }
}

// The layout check names a widget its parent is too short for.
TEST(PageParts, LayoutCheckFindsAWidgetCutAtTheBottom)
{
    QWidget page;
    page.resize(360, 400);
    auto *row = new QWidget(&page);
    // The row has no layout, so the sizes stay as set. The button is 40 high in a row of 20, and
    // its lower half is cut off.
    row->setGeometry(0, 0, 360, 20);
    auto *button = new QPushButton(u"Calculate"_qs, row);
    button->setGeometry(0, 0, 120, 40);
    page.show();
    testing_ui::settle();
    const QStringList problems = testing_ui::layoutProblems(&page);
    ASSERT_EQ(problems.size(), 1) << qPrintable(problems.join(u'\n'));
    EXPECT_TRUE(problems.first().contains(u"'Calculate': cut at the bottom"_qs)) << qPrintable(problems.first());
    // Now as tall as the button, the row cuts nothing, which shows that the height was the single
    // cause. With no layout at work the resize counts at once.
    row->resize(360, 40);
    EXPECT_TRUE(testing_ui::layoutProblems(&page).isEmpty());
}

// The layout check names a wrapping button too short for its label's lines, and tiles of one
// grid row, in columns of equal share, that are not as wide as each other.
TEST(PageParts, LayoutCheckFindsCutButtonLabelsAndUnequalGridTiles)
{
    QWidget page;
    page.resize(360, 400);
    auto *button = new ui::WrapButton(u"Ausgewählten Alarm hinzufügen und speichern"_qs, &page);
    auto *grid = new QGridLayout;
    auto *left = new ui::Card;
    auto *right = new ui::Card;
    grid->addWidget(left, 0, 0);
    grid->addWidget(right, 0, 1);
    // Equal shares are what make unequal tiles a problem here; both columns need the same stretch
    // for the check to expect the same width.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    auto *tiles = new QWidget(&page);
    tiles->setLayout(grid);
    tiles->setGeometry(0, 200, 360, 100);
    page.show();
    struct Case
    {
        int buttonHeight;    // 0: the height its lines need at 160 px (its longest word whole)
        int leftTileMinimum; // 0: none
        // A piece of the expected message, or null where the page must come out with no problem at
        // all.
        const char16_t *found;
    };
    const Case cases[] = {
        {0, 0, nullptr},
        {20, 0, u"cut at the top and bottom"},
        {0, 240, u"tiles of one row"},
    };
    for (const Case &c : cases) {
        // Both settings are written anew in each case, so the short button of the second case is
        // back at its full height when the tiles are tested.
        button->setGeometry(0, 0, 160, c.buttonHeight ? c.buttonHeight : button->heightForWidth(160));
        // A minimum of 240 in a grid 360 wide leaves less than 120 for the right tile, so the
        // equal stretches cannot be met.
        left->setMinimumWidth(c.leftTileMinimum);
        // A changed minimum marks the layout as out of date; activate() works it out now, before
        // the page is checked.
        tiles->layout()->activate();
        testing_ui::settle();
        const QStringList problems = testing_ui::layoutProblems(&page);
        if (!c.found)
            EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(u'\n'));
        else
            EXPECT_TRUE(problems.join(u'\n').contains(QString::fromUtf16(c.found))) << qPrintable(problems.join(u'\n'));
    }
}
