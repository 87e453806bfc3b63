#include "ui/theme/theme.h"
#include "support/ui_driver.h"
#include "ui/layout/card.h"
#include "ui/controls/hub_button.h"
#include "ui/page/result_row.h"
#include "ui/frame/snack_bar.h"
#include "ui/page/status_box.h"
#include "ui/kernel/style.h"
#include "ui/frame/tool_screen.h"
#include "ui/controls/wrap_button.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

using ui::HubButton;

namespace {

std::unique_ptr<QWidget> window(int width, int height = 640)
{
    auto w = std::make_unique<QWidget>();
    w->resize(width, height);
    w->show();
    testing_ui::settle();
    return w;
}

} // namespace

TEST(ResultRow, ShowsPlainLabelsWithoutAccessibleNames)
{
    auto root = window(360);
    auto *layout = new QVBoxLayout(root.get());
    auto *row = new ui::ResultRow(u"Allowed leakage"_qs, u"12.35"_qs, u"ml/min"_qs);
    layout->addWidget(row);
    testing_ui::settle();
    for (const char16_t *text : {u"Allowed leakage", u"12.35", u"ml/min"})
        EXPECT_TRUE(testing_ui::showsText(root.get(), QString::fromUtf16(text)));
    for (QLabel *l : row->findChildren<QLabel *>())
        EXPECT_TRUE(l->accessibleName().isEmpty());

    row->set(u"Zulässige Leckage"_qs, u"1,2"_qs, QString());
    EXPECT_TRUE(testing_ui::showsText(root.get(), u"Zulässige Leckage"_qs));
    EXPECT_TRUE(row->unitLabel()->isHidden());
    // Label and value share the width without overlapping.
    EXPECT_LE(row->labelLabel()->geometry().right(), row->valueLabel()->x());
}

TEST(ResultRow, LatinLabelStandsAtThePageSideRightToLeft)
{
    auto root = window(360);
    auto *layout = new QVBoxLayout(root.get());
    auto *row = new ui::ResultRow(u"F1"_qs, u"50 kmol/h"_qs);
    layout->addWidget(row);
    testing_ui::settle();
    EXPECT_EQ(row->labelLabel()->alignment() & (Qt::AlignLeft | Qt::AlignRight), Qt::AlignLeft);
    root->setLayoutDirection(Qt::RightToLeft);
    testing_ui::settle();
    EXPECT_EQ(row->labelLabel()->alignment() & (Qt::AlignLeft | Qt::AlignRight), Qt::AlignRight);
    EXPECT_TRUE(row->labelLabel()->alignment() & Qt::AlignAbsolute);
    // The label keeps the row's free width at the page side, the value the other end.
    EXPECT_GT(row->labelLabel()->x(), row->valueLabel()->x());
}

TEST(StatusBox, EachKindHasItsOwnColourAndIcon)
{
    using K = ui::StatusBox::Kind;
    auto root = window(360);
    auto *layout = new QVBoxLayout(root.get());
    auto *box = new ui::StatusBox(K::Info, u"Note"_qs);
    layout->addWidget(box);
    testing_ui::settle();
    QList<QRgb> colours;
    QList<QImage> icons;
    for (K kind : {K::Pass, K::Fail, K::Warning, K::Info, K::Neutral}) {
        box->setKind(kind);
        QLabel *text = box->findChild<QLabel *>(u"statusText"_qs);
        // The style sheet colours the text through the kind property.
        EXPECT_EQ(text->palette().color(QPalette::WindowText).rgb(), box->foreground().rgb());
        colours << box->foreground().rgb();
        const QLabel *icon = box->findChildren<QLabel *>().first();
        icons << icon->pixmap().toImage();
    }
    EXPECT_EQ(QSet<QRgb>(colours.begin(), colours.end()).size(), 5);
    for (int i = 1; i < icons.size(); ++i)
        EXPECT_NE(icons[i], icons[0]);
    box->setTitle(u"PASS"_qs);
    box->setText(u"Within limit"_qs);
    EXPECT_TRUE(testing_ui::showsText(root.get(), u"PASS"_qs));
    EXPECT_TRUE(testing_ui::showsText(root.get(), u"Within limit"_qs));
}

TEST(HubButton, IsNamedByItsLabelAndClicks)
{
    const QString label = u"Tx & DCS Range Calculator"_qs;
    auto root = window(360);
    auto *layout = new QVBoxLayout(root.get());
    auto *button = new HubButton(HubButton::Form::Pill, ui::Icon::material(u"calculate_outlined"), label,
                                 theme::toColor(0xFF212121));
    layout->addWidget(button);
    layout->addStretch();
    testing_ui::settle();
    EXPECT_EQ(testing_ui::find<QAbstractButton>(root.get(), label), button);
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    ASSERT_TRUE(testing_ui::press(root.get(), label));
    EXPECT_EQ(clicked.count(), 1);
    button->setLabel(u"Tx ve DCS Aralık Hesaplayıcı"_qs);
    EXPECT_EQ(testing_ui::accessibleName(button), u"Tx ve DCS Aralık Hesaplayıcı"_qs);
}

TEST(HubButton, PillStaysOneLineAndRowWraps)
{
    const QString longLabel = u"HART/Profibus/Fieldbus Address Converter for every bus in the plant"_qs;
    const struct
    {
        HubButton::Form form;
        bool grows;
        bool elides;
    } cases[] = {{HubButton::Form::Pill, false, true}, {HubButton::Form::Row, true, false}};
    for (const auto &c : cases) {
        // A column sized to its height for its width, as the content of a scroll area is.
        auto column = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(column.get());
        layout->setContentsMargins(16, 20, 16, 28);
        auto *shortButton = new HubButton(c.form, ui::Icon::material(u"dns"), u"Dead Time"_qs, Qt::darkBlue);
        auto *longButton = new HubButton(c.form, ui::Icon::material(u"dns"), longLabel, Qt::darkBlue);
        layout->addWidget(shortButton);
        layout->addWidget(longButton);
        column->show();
        column->setGeometry(0, 0, 360, column->heightForWidth(360));
        testing_ui::settle();
        SCOPED_TRACE(int(c.form));
        EXPECT_EQ(longButton->width(), 360 - 32);
        EXPECT_EQ(longButton->height() > shortButton->height(), c.grows);
        EXPECT_EQ(longButton->isLabelElided(), c.elides);
        EXPECT_FALSE(shortButton->isLabelElided());
        for (const HubButton *b : {shortButton, longButton}) {
            const int wanted = b->hasHeightForWidth() ? b->heightForWidth(b->width()) : b->sizeHint().height();
            EXPECT_EQ(b->height(), wanted) << b->label().toStdString();
        }
    }
}

TEST(Card, PaintsItsOwnShadowAndBody)
{
    auto root = window(360, 200);
    root->setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(root.get());
    auto *card = new ui::Card;
    card->contentLayout()->addWidget(new QLabel(u"Body"_qs));
    layout->addWidget(card);
    testing_ui::settle();
    EXPECT_EQ(card->graphicsEffect(), nullptr);

    const QImage img = card->grab().toImage();
    const QRectF shape = card->shapeRect();
    const QColor centre = img.pixelColor(int(shape.center().x()), int(shape.top()) + 4);
    const QColor below = img.pixelColor(int(shape.center().x()), int(shape.bottom()) + 2);
    EXPECT_EQ(centre.rgb(), theme::colors().card.rgb());
    EXPECT_GT(below.alpha(), 0);
    EXPECT_GE(card->contentLayout()->contentsMargins().bottom(), int(card->height() - shape.bottom() - 1));
}

TEST(Card, ATapOnItClicksAndADragOverItDoesNot)
{
    auto root = window(360, 200);
    auto *layout = new QVBoxLayout(root.get());
    auto *card = new ui::Card;
    card->setClickable(true);
    auto *body = new QLabel(u"Body"_qs);
    card->contentLayout()->addWidget(body);
    layout->addWidget(card);
    testing_ui::settle();
    QSignalSpy clicks(card, &ui::Card::clicked);
    const QPoint middle = body->rect().center();
    // A tap on its text, a tap that slips a pixel, a sideways swipe and a drag down that end on it.
    QTest::mouseClick(body, Qt::LeftButton, {}, middle);
    EXPECT_EQ(clicks.size(), 1);
    QTest::mousePress(body, Qt::LeftButton, {}, middle);
    QTest::mouseRelease(body, Qt::LeftButton, {}, middle + QPoint(1, 0));
    EXPECT_EQ(clicks.size(), 2);
    for (const QPoint by : {QPoint(-40, 0), QPoint(0, 30)}) {
        QTest::mousePress(body, Qt::LeftButton, {}, middle);
        QTest::mouseMove(body, middle + by / 2);
        QTest::mouseMove(body, middle + by);
        QTest::mouseRelease(body, Qt::LeftButton, {}, middle + by);
        EXPECT_EQ(clicks.size(), 2) << by.x() << "," << by.y();
    }
}

TEST(Card, AThickerBorderGrowsInwards)
{
    auto root = window(360, 200);
    auto *layout = new QVBoxLayout(root.get());
    auto *card = new ui::Card;
    card->setElevation(0);
    card->setRadius(0);
    card->setBorderColor(Qt::red);
    card->contentLayout()->addWidget(new QLabel(u"Body"_qs));
    layout->addWidget(card);
    testing_ui::settle();
    // Reddish pixels from the left edge inwards.
    const auto redRun = [card] {
        const QImage img = card->grab().toImage();
        int n = 0;
        while (n < 6) {
            const QColor c = img.pixelColor(n, card->height() / 2);
            if (c.red() - c.green() < 40)
                break;
            ++n;
        }
        return n;
    };
    EXPECT_EQ(card->borderWidth(), 1);
    EXPECT_EQ(redRun(), 1);
    card->setBorderWidth(2);
    EXPECT_EQ(redRun(), 2);
    card->setBorderWidth(0);
    EXPECT_EQ(card->borderWidth(), 1);
}

TEST(Card, DrawsItsBorderInsideItsShapeAtTheSetWidth)
{
    auto root = window(360, 200);
    auto *layout = new QVBoxLayout(root.get());
    auto *thin = new ui::Card;
    auto *thick = new ui::Card;
    for (ui::Card *card : {thin, thick}) {
        card->setElevation(0);
        card->setRadius(4);
        card->setBorderColor(QColor(255, 0, 0));
        card->contentLayout()->addWidget(new QLabel(u"Body"_qs));
        layout->addWidget(card);
    }
    EXPECT_EQ(thin->borderWidth(), 1);
    thick->setBorderWidth(3);
    testing_ui::settle();
    // Red pixels across the left edge, at the middle of the card's height.
    const auto redAcross = [](ui::Card *card) {
        const QImage img = card->grab().toImage();
        const QRectF shape = card->shapeRect();
        const int y = int(shape.center().y());
        int red = 0;
        for (int x = int(shape.left()); x < int(shape.left()) + 8; ++x) {
            const QColor c = img.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 120 ? 1 : 0;
        }
        return red;
    };
    EXPECT_LE(redAcross(thin), 1);
    EXPECT_GE(redAcross(thick), 3);
    EXPECT_EQ(thick->grab().toImage().pixelColor(int(thick->shapeRect().center().x()),
                                                  int(thick->shapeRect().center().y()) - 4).rgb(),
              theme::colors().card.rgb());
}

TEST(SnackBar, AppearsAtTheBottomAndGoesAway)
{
    auto root = window(360);
    ui::SnackBar *bar = ui::SnackBar::show(root.get(), u"Copied"_qs, 60);
    ASSERT_TRUE(bar);
    testing_ui::settle();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(ui::SnackBar::current(), bar);
    EXPECT_TRUE(testing_ui::showsText(root.get(), u"Copied"_qs));
    EXPECT_TRUE(root->rect().contains(bar->geometry()));
    EXPECT_GT(bar->y(), root->height() / 2);

    QPointer<ui::SnackBar> gone = bar;
    EXPECT_TRUE(testing_ui::waitUntil([&] { return gone.isNull(); }));
    EXPECT_EQ(ui::SnackBar::current(), nullptr);
}

TEST(SnackBar, OneAtATimeAndItsActionRuns)
{
    auto root = window(800);
    QPointer<ui::SnackBar> first = ui::SnackBar::show(root.get(), u"First"_qs);
    EXPECT_GE(first->durationMs(), 3000);
    EXPECT_LE(first->durationMs(), 5000);
    int undone = 0;
    ui::SnackBar *second = ui::SnackBar::show(root.get(), u"Second"_qs, u"Undo"_qs, [&undone] { ++undone; });
    testing_ui::settle();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(ui::SnackBar::current(), second);
    EXPECT_LE(second->width(), 800);

    QPointer<ui::SnackBar> guard = second;
    QTest::mouseClick(second->actionButton(), Qt::LeftButton);
    testing_ui::settle();
    EXPECT_EQ(undone, 1);
    EXPECT_TRUE(guard.isNull());
}

// A message belongs to the page that showed it: another page opened over it, or the page
// closed, takes it away; over the page that showed it, it stays.
TEST(SnackBar, GoesWithThePageThatShowedIt)
{
    class Page : public ui::ToolScreen
    {
    public:
        void retranslate() override {}
    };
    for (const bool closeIt : {false, true}) {
        auto root = window(800);
        auto *stack = new QStackedWidget;
        (new QVBoxLayout(root.get()))->addWidget(stack);
        QPointer<Page> calculated = new Page;
        stack->addWidget(calculated);
        root->show();
        testing_ui::settle();
        QPointer<ui::SnackBar> bar = ui::SnackBar::show(calculated, u"Berechnet"_qs);
        testing_ui::settle();
        ASSERT_TRUE(bar && bar->isVisible());
        // A resize of the window keeps it in place over its page.
        root->resize(700, root->height());
        testing_ui::settle();
        EXPECT_TRUE(bar && bar->isVisible());
        auto *next = new Page;
        stack->addWidget(next);
        if (closeIt)
            delete calculated;
        else
            stack->setCurrentWidget(next);
        testing_ui::settle();
        EXPECT_TRUE(bar.isNull()) << (closeIt ? "closed" : "covered");
        EXPECT_EQ(ui::SnackBar::current(), nullptr);
        // The page's own message stays while it shows.
        ui::SnackBar *own = ui::SnackBar::show(next, u"Kopiert"_qs);
        testing_ui::settle();
        EXPECT_EQ(ui::SnackBar::current(), own);
        own->dismiss();
    }
}

// A message over a page's bottom makes room below the page's end and scrolls what it covers
// clear of it. However it goes (its time up, replaced by the next, its action, taken away), the
// page is then as it was: the same range, content height, scroll and control places, message
// after message, at the page's end and in its middle.
TEST(SnackBar, GivesBackTheRoomItTook)
{
    class Page : public ui::ToolScreen
    {
    public:
        void retranslate() override {}
    };
    // Long enough not to run out on a loaded machine before the test takes the bar away.
    constexpr int kLong = 60000;
    for (const bool atEnd : {true, false}) {
        auto root = window(800, 600);
        auto *rootLayout = new QVBoxLayout(root.get());
        rootLayout->setContentsMargins(0, 0, 0, 0);
        auto *stack = new QStackedWidget;
        rootLayout->addWidget(stack);
        auto *page = new Page;
        stack->addWidget(page);
        auto *column = new QWidget;
        auto *lines = new QVBoxLayout(column);
        for (int i = 0; i < 40; ++i)
            lines->addWidget(new ui::WrapButton(u"Line %1"_qs.arg(i)));
        auto *save = new QPushButton(u"Save"_qs);
        lines->addWidget(save);
        QScrollArea *area = ui::scrollPage(page, column);
        (new QVBoxLayout(page))->addWidget(area);
        testing_ui::settle();
        QScrollBar *scroll = area->verticalScrollBar();
        ASSERT_GT(scroll->maximum(), 300);
        scroll->setValue(atEnd ? scroll->maximum() : scroll->maximum() / 2);
        testing_ui::settle();
        const int range = scroll->maximum();
        const int value = scroll->value();
        const int height = column->height();
        const QPoint place = save->mapTo(root.get(), QPoint(0, 0));
        const auto expectAsBefore = [&](const char *how) {
            const QString where = (atEnd ? u"end, "_qs : u"middle, "_qs) + QLatin1String(how);
            EXPECT_EQ(scroll->maximum(), range) << qPrintable(where);
            EXPECT_EQ(scroll->value(), value) << qPrintable(where);
            EXPECT_EQ(column->height(), height) << qPrintable(where);
            EXPECT_EQ(save->mapTo(root.get(), QPoint(0, 0)), place) << qPrintable(where);
        };
        const auto expectRoom = [&](ui::SnackBar *bar) {
            ASSERT_TRUE(bar);
            EXPECT_GT(scroll->maximum(), range);
            EXPECT_GT(column->height(), height);
            EXPECT_GT(scroll->value(), value);
            if (atEnd) {
                const QRect saved(save->mapTo(root.get(), QPoint(0, 0)), save->size());
                EXPECT_LT(saved.bottom(), bar->y());
            }
        };

        for (int round = 0; round < 3; ++round) {
            // Its room is made as it shows, before its time can run out.
            QPointer<ui::SnackBar> timed = ui::SnackBar::show(save, u"At least: TAG"_qs, 50);
            expectRoom(timed);
            EXPECT_TRUE(testing_ui::runUntilDeleted(timed));
            expectAsBefore("its time up");

            QPointer<ui::SnackBar> first = ui::SnackBar::show(save, u"No printer"_qs, kLong);
            testing_ui::settle();
            const int shownAt = scroll->value();
            QPointer<ui::SnackBar> next = ui::SnackBar::show(save, u"No printer again"_qs, kLong);
            testing_ui::settle();
            EXPECT_EQ(scroll->value(), shownAt);
            EXPECT_TRUE(testing_ui::runUntilDeleted(first));
            expectRoom(next);
            next->dismiss();
            EXPECT_TRUE(testing_ui::runUntilDeleted(next));
            expectAsBefore("replaced, then taken away");

            int undone = 0;
            QPointer<ui::SnackBar> undo =
                ui::SnackBar::show(save, u"Removed"_qs, u"Undo"_qs, [&undone] { ++undone; }, kLong);
            testing_ui::settle();
            expectRoom(undo);
            QTest::mouseClick(undo->actionButton(), Qt::LeftButton);
            EXPECT_TRUE(testing_ui::runUntilDeleted(undo));
            EXPECT_EQ(undone, 1);
            expectAsBefore("its action");
        }

        // Scrolled by the user meanwhile: the page stays where they put it, its room gone.
        QPointer<ui::SnackBar> bar = ui::SnackBar::show(save, u"Saved"_qs, kLong);
        testing_ui::settle();
        scroll->setValue(10);
        bar->dismiss();
        EXPECT_TRUE(testing_ui::runUntilDeleted(bar));
        EXPECT_EQ(scroll->value(), 10);
        EXPECT_EQ(scroll->maximum(), range);
        EXPECT_EQ(column->height(), height);
    }
}

TEST(WrapButton, ShowsAnEscapedAmpersandOnceAndWrapsALongLabel)
{
    // The same picture as the label written with one "&" and no mnemonic.
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    auto *escaped = new ui::WrapButton(ui::escapeMnemonic(u"Ku & Pu"_qs));
    auto *plain = new ui::WrapButton(u"Ku + Pu"_qs);
    layout->addWidget(escaped);
    layout->addWidget(plain);
    page.resize(300, 200);
    page.show();
    testing_ui::settle();
    const int oneAmpersand = escaped->fontMetrics().horizontalAdvance(u"Ku & Pu"_qs);
    EXPECT_LE(escaped->sizeHint().width() - plain->sizeHint().width(),
              oneAmpersand - plain->fontMetrics().horizontalAdvance(u"Ku + Pu"_qs) + 1);

    // Narrower than its label: taller by the lines it wraps onto.
    auto *wide = new ui::WrapButton(u"Calculate the critical gain and the period of the loop"_qs);
    EXPECT_GT(wide->heightForWidth(120), wide->heightForWidth(1000));
    delete wide;
}

// A part shown before it is placed (a label filled as it is made) opens no window of its own: it
// shows once it is on the page; one hidden stays hidden there.
TEST(SetShown, APartNotPlacedYetShowsWithThePage)
{
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    page.show();
    testing_ui::settle();
    auto *shown = new QLabel(u"shown"_qs);
    ui::setShown(shown, true);
    EXPECT_FALSE(shown->isVisible());
    auto *hidden = new QLabel(u"hidden"_qs);
    ui::setShown(hidden, false);
    layout->addWidget(shown);
    layout->addWidget(hidden);
    testing_ui::settle();
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(hidden->isVisible());
}
