#include "l10n/localization_controller.h"
#include "support/contrast.h"
#include "support/drawn_text.h"
#include "support/screen_fixture.h"
#include "support/ui_driver.h"
#include "ui/kernel/accessibility.h"
#include "ui/overlays/bottom_sheet.h"
#include "ui/layout/card.h"
#include "ui/page/data_table.h"
#include "ui/overlays/date_picker.h"
#include "ui/overlays/dialog.h"
#include "ui/frame/keyboard.h"
#include "ui/page/list_tile.h"
#include "ui/controls/progress_indicator.h"
#include "ui/kernel/shadow.h"
#include "ui/layout/sideways_scroll.h"
#include "ui/controls/switch.h"
#include "ui/frame/tab_bar.h"
#include "ui/overlays/time_picker.h"
#include "ui/controls/wrap_button.h"
#include "ui/text/wrap_label.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

std::unique_ptr<QWidget> page(QWidget *child, int width = 360, Qt::LayoutDirection direction = Qt::LeftToRight)
{
    auto root = std::make_unique<QWidget>();
    root->setLayoutDirection(direction);
    auto *layout = new QVBoxLayout(root.get());
    if (child)
        layout->addWidget(child);
    layout->addStretch();
    root->resize(width, 640);
    root->show();
    testing_ui::settle();
    return root;
}

QAccessibleInterface *accessible(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w);
}

// Runs action on the next turn of the event loop (inside a dialog's wait).
void later(std::function<void()> action)
{
    QTimer::singleShot(0, qApp, std::move(action));
}

QPushButton *button(QWidget *root, const QString &text)
{
    for (QPushButton *b : root->findChildren<QPushButton *>())
        if (b->text() == text && b->isVisible())
            return b;
    return nullptr;
}

} // namespace

TEST(WrapButton, DrawsAnEscapedAmpersandOnce)
{
    EXPECT_EQ(ui::WrapButton::shownText(u"Save && Close"_qs), u"Save & Close");
    EXPECT_EQ(ui::WrapButton::shownText(u"&Open"_qs), u"Open");
    EXPECT_EQ(ui::WrapButton::shownText(u"a&&&&b&"_qs), u"a&&b");
    // The one-line width is that of the text as drawn.
    ui::WrapButton escaped(u"Save && Close"_qs);
    ui::WrapButton plain(u"Save + Close"_qs);
    EXPECT_EQ(escaped.sizeHint().width() - ui::WrapButton::oneLineWidth(escaped.fontMetrics(), u"Save & Close"_qs),
              plain.sizeHint().width() - ui::WrapButton::oneLineWidth(plain.fontMetrics(), u"Save + Close"_qs));
}

TEST(Switch, TogglesAndIsACheckBoxNamedByItsLabelInBothDirections)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        auto *sw = new ui::Switch(u"Level"_qs);
        auto root = page(sw, 360, direction);
        QSignalSpy toggled(sw, &QAbstractButton::toggled);
        QTest::mouseClick(sw, Qt::LeftButton, {}, sw->trackRect().center());
        EXPECT_TRUE(sw->isChecked());
        sw->setFocus(Qt::TabFocusReason);
        QTest::keyClick(sw, Qt::Key_Space);
        EXPECT_FALSE(sw->isChecked());
        EXPECT_EQ(toggled.count(), 2);

        // The track at the leading edge, the text after it.
        const bool rtl = direction == Qt::RightToLeft;
        EXPECT_EQ(rtl ? sw->trackRect().right() > sw->width() / 2 : sw->trackRect().left() < sw->width() / 2, true);
        sw->setTextSide(ui::Switch::TextSide::Before);
        EXPECT_EQ(rtl ? sw->trackRect().left() < sw->width() / 2 : sw->trackRect().right() > sw->width() / 2, true);

        QAccessibleInterface *iface = accessible(sw);
        ASSERT_TRUE(iface);
        // A check box (never a push button), checked while on; toggled by its action.
        EXPECT_EQ(iface->role(), QAccessible::CheckBox);
        for (const bool on : {false, true}) {
            sw->setChecked(on);
            EXPECT_TRUE(iface->state().checkable);
            EXPECT_EQ(iface->state().checked, on);
        }
        ASSERT_TRUE(iface->actionInterface());
        EXPECT_TRUE(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_FALSE(sw->isChecked());
        EXPECT_FALSE(iface->state().checked);
        EXPECT_EQ(iface->text(QAccessible::Name), u"Level");
        // A text that follows the state leaves a fixed name in place.
        sw->setAccessibleName(u"Input Type:"_qs);
        sw->setText(u"Transmitter"_qs);
        EXPECT_EQ(iface->text(QAccessible::Name), u"Input Type:");

        sw->setEnabled(false);
        QTest::mouseClick(sw, Qt::LeftButton, {}, sw->trackRect().center());
        EXPECT_FALSE(sw->isChecked());
        EXPECT_FALSE(sw->grab().isNull());
    }
}

// Names read from a text as it is drawn: a doubled "&" is one "&", and the break chances of long
// words are not read.
TEST(KitNames, KeepTheAmpersandAndDropBreakChances)
{
    auto *sw = new ui::Switch(u"Hot && Cold &Water"_qs);
    auto root = page(sw, 360);
    QAccessibleInterface *iface = accessible(sw);
    ASSERT_TRUE(iface);
    EXPECT_EQ(iface->text(QAccessible::Name), u"Hot & Cold Water");
    sw->setText(u"Cal\u00ADi\u00ADbra\u00ADtion&&"_qs);
    EXPECT_EQ(iface->text(QAccessible::Name), u"Calibration&");

    root->activateWindow();
    QApplication::setActiveWindow(root.get());
    QPointer<ui::Dialog> dialog = ui::confirm(root.get(), u"Add Cal\u00ADi\u00ADbra\u00ADtion Point"_qs, u"?"_qs,
                                              u"Cancel"_qs, u"Add"_qs, [](bool) {});
    testing_ui::settle();
    QAccessibleInterface *dialogFace = accessible(dialog);
    ASSERT_TRUE(dialogFace);
    EXPECT_EQ(dialogFace->text(QAccessible::Name), u"Add Calibration Point");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    testing_ui::settle();
    EXPECT_TRUE(dialog.isNull());
}

// A control repeated in the points of a calibration says which point it belongs to, in the
// page's language and with its script's comma.
TEST(RowNames, PointsAreNamedInThePagesLanguage)
{
    const std::pair<const char16_t *, const char16_t *> cases[] = {
        {u"en", u"Point 3, Mass"}, {u"tr", u"Nokta 3, Mass"}, {u"ar", u"النقطة 3، Mass"}, {u"zh", u"测点 3，Mass"}};
    for (const auto &[language, name] : cases) {
        screen_test::setLanguage(QString::fromUtf16(language));
        EXPECT_EQ(ui::pointName(3, u"Mass"_qs), QString::fromUtf16(name));
    }
    screen_test::setLanguage(u"tr"_qs);
    EXPECT_EQ(ui::rowName(3, u"Type"_qs), u"3. Type");
}

TEST(Switch, LongTextWrapsInsteadOfWidening)
{
    auto *sw = new ui::Switch(u"Square Root Transmitter with a label much longer than the page is wide"_qs);
    auto root = page(sw, 200);
    EXPECT_LE(sw->width(), 200);
    EXPECT_GT(sw->height(), sw->fontMetrics().height() * 2 - 1);
}

TEST(TabBar, ChangesTabByClickAndArrowsAlongTheReadingDirection)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        auto *bar = new ui::TabBar;
        bar->addTab(u"°C --> mV"_qs);
        bar->addTab(u"mV --> °C"_qs);
        auto root = page(bar, 360, direction);
        QSignalSpy changed(bar, &ui::TabBar::currentChanged);
        EXPECT_EQ(bar->currentIndex(), 0);
        // The first tab at the leading edge.
        const bool rtl = direction == Qt::RightToLeft;
        EXPECT_EQ(bar->tabRect(0).left() > bar->tabRect(1).left(), rtl);

        QTest::mouseClick(bar->tab(1), Qt::LeftButton);
        EXPECT_EQ(bar->currentIndex(), 1);
        QTest::mouseClick(bar->tab(1), Qt::LeftButton);
        EXPECT_EQ(bar->currentIndex(), 1);
        EXPECT_TRUE(bar->tab(1)->isChecked());
        // Towards the first tab: left in left-to-right, right in right-to-left.
        QTest::keyClick(bar->tab(1), rtl ? Qt::Key_Right : Qt::Key_Left);
        EXPECT_EQ(bar->currentIndex(), 0);
        EXPECT_EQ(changed.count(), 2);
        EXPECT_EQ(changed.at(1).at(0).toInt(), 0);

        QAccessibleInterface *iface = accessible(bar->tab(0));
        ASSERT_TRUE(iface);
        EXPECT_EQ(iface->role(), QAccessible::PageTab);
        EXPECT_EQ(iface->text(QAccessible::Name), u"°C --> mV");
        EXPECT_TRUE(iface->state().selected);
        ASSERT_TRUE(iface->actionInterface());
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(bar->currentIndex(), 0);
        accessible(bar->tab(1))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(bar->currentIndex(), 1);
    }
}

TEST(TabBar, LongLabelsWrapOrScaleAndAreNeverCutInAHalf)
{
    auto *bar = new ui::TabBar;
    bar->addTab(u"من درجة مئوية --> مللي فولت mV"_qs);
    bar->addTab(u"Short"_qs);
    auto root = page(bar, 300);
    // The bar grows for a second line; both tabs keep the same width.
    EXPECT_GE(bar->height(), 48 + bar->fontMetrics().height() / 2);
    EXPECT_EQ(bar->tabRect(0).width(), bar->tabRect(1).width());
    EXPECT_LE(bar->tabRect(0).right(), 300);

    // Scrollable: natural widths, the chosen tab scrolled into view.
    auto *scrolling = new ui::TabBar;
    scrolling->setScrollable(true);
    for (const QString &t : {u"Field"_qs, u"As-Found"_qs, u"As-Left"_qs, u"Report"_qs, u"Standards and references"_qs})
        scrolling->addTab(t);
    auto other = page(scrolling, 240);
    scrolling->setCurrentIndex(4);
    testing_ui::settle();
    const QRect last = scrolling->tabRect(4);
    EXPECT_GE(last.left(), 0);
    EXPECT_LE(last.right(), scrolling->width());

    // A label wider than the bar takes the bar's width and wraps.
    scrolling->setTabText(4, u"Standards, references and further reading for the field technician"_qs);
    scrolling->setCurrentIndex(3);
    scrolling->setCurrentIndex(4);
    testing_ui::settle();
    const QRect wide = scrolling->tabRect(4);
    EXPECT_GE(wide.left(), 0);
    EXPECT_LE(wide.right(), scrolling->width());
    EXPECT_GT(wide.height(), last.height());
}

// A bar labelled and moved on while hidden (a page names its tabs before it shows, a bar waits
// hidden while its page loads) lays its tabs out once shown, as one changed while shown: the
// chosen tab in view.
TEST(TabBar, ABarChangedWhileHiddenIsLaidOutWhenShown)
{
    const QStringList labels{u"Field"_qs, u"As-Found"_qs, u"As-Left"_qs, u"Report"_qs, u"Standards and references"_qs};
    const auto make = [&labels](bool hiddenMeanwhile) {
        auto *bar = new ui::TabBar;
        bar->setScrollable(true);
        for (qsizetype i = 0; i < labels.size(); ++i)
            bar->addTab(QString());
        auto root = page(bar, 240);
        if (hiddenMeanwhile)
            bar->hide();
        for (qsizetype i = 0; i < labels.size(); ++i)
            bar->setTabText(int(i), labels[i]);
        bar->setCurrentIndex(4);
        bar->show();
        testing_ui::settle();
        return std::pair{std::move(root), bar};
    };
    const auto [shownRoot, shown] = make(false);
    const auto [hiddenRoot, hidden] = make(true);
    EXPECT_EQ(hidden->isScrollable(), shown->isScrollable());
    for (int i = 0; i < int(labels.size()); ++i)
        EXPECT_EQ(hidden->tabRect(i), shown->tabRect(i)) << i;
    EXPECT_GE(hidden->tabRect(4).left(), 0);
    EXPECT_LE(hidden->tabRect(4).right(), hidden->width());
}

// The arrows at the edge of a bar that scrolls are a picture to screen readers, in the bar's
// tree, in either direction, and never a stop of the keyboard.
TEST(TabBar, TheEdgeArrowsAreAPictureInTheBarsTree)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        auto *bar = new ui::TabBar;
        bar->setScrollable(true);
        for (const QString &t : {u"الكيمياء"_qs, u"الحزمة"_qs, u"وقت التشغيل"_qs, u"الشحن"_qs, u"BMS"_qs, u"الحجم"_qs})
            bar->addTab(t);
        auto root = page(bar, 240);
        root->setLayoutDirection(direction);
        testing_ui::settle();
        auto *edges = bar->findChild<QWidget *>(u"tabEdges"_qs);
        ASSERT_TRUE(edges && edges->isVisible()) << int(direction);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(edges);
        ASSERT_TRUE(iface);
        EXPECT_EQ(iface->role(), QAccessible::Graphic) << int(direction);
        EXPECT_FALSE(iface->state().focusable) << int(direction);
        EXPECT_GE(QAccessible::queryAccessibleInterface(bar)->indexOfChild(iface), 0) << int(direction);
        EXPECT_FALSE(ui::tabStops(root.get()).contains(edges));
    }
}

TEST(TabBar, ALongWordTakesWidthFromShortLabelsBeforeItShrinks)
{
    auto *bar = new ui::TabBar;
    bar->setIndicator(ui::TabBar::Indicator::Pill);
    for (const QString &t : {u"Leistung"_qs, u"Rohrleitungsverlust"_qs, u"Turbine"_qs})
        bar->addTab(t);
    auto root = page(bar, 400);
    // One word that cannot wrap: its tab grows, the others stay wide enough for theirs, and
    // the tabs still fill the bar without overlapping.
    EXPECT_GT(bar->tabRect(1).width(), bar->tabRect(0).width());
    QFont f = bar->tab(1)->font();
    f.setPixelSize(14);
    f.setWeight(QFont::DemiBold);
    EXPECT_GE(bar->tabRect(1).width(), QFontMetrics(f).horizontalAdvance(u"Rohrleitungsverlust"_qs) + 2 * (12 + 6));
    EXPECT_EQ(bar->tabRect(0).right() + 1, bar->tabRect(1).left());
    EXPECT_EQ(bar->tabRect(2).right() + 1, bar->width());

    // Labels that fit their equal shares keep equal widths.
    bar->setTabText(1, u"Rohr"_qs);
    testing_ui::settle();
    EXPECT_EQ(bar->tabRect(0).width(), bar->tabRect(1).width());
}

TEST(ConfirmDialog, AnswersYesNoAndNoOnDismissal)
{
    auto root = page(nullptr, 400);
    for (const int way : {0, 1, 2, 3}) {
        std::optional<bool> answer;
        int calls = 0;
        ui::Dialog *dialog = ui::confirm(root.get(), u"Delete history"_qs, u"Delete all history?"_qs, u"Cancel"_qs,
                                         u"Delete"_qs, [&](bool yes) {
                                             answer = yes;
                                             ++calls;
                                         });
        QPointer<ui::Dialog> guard(dialog);
        testing_ui::settle();
        EXPECT_TRUE(testing_ui::showsText(dialog, u"Delete all history?"_qs));
        // Centred over the window.
        EXPECT_NEAR(dialog->panel()->geometry().center().x(), root->width() / 2, 2);
        switch (way) {
        case 0:
            button(dialog, u"Delete"_qs)->click();
            break;
        case 1:
            button(dialog, u"Cancel"_qs)->click();
            break;
        case 2:
            QTest::keyClick(dialog, Qt::Key_Escape);
            break;
        case 3:
            QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(5, 5));
            break;
        }
        testing_ui::settle();
        EXPECT_EQ(calls, 1) << way;
        EXPECT_EQ(answer, way == 0) << way;
        EXPECT_TRUE(guard.isNull()) << way;
    }
}

// A dialog or sheet is a dialog to screen readers, named by its title, and takes the focus to its
// first control; Escape there closes it.
TEST(ModalLayer, IsANamedDialogWithTheFocusOnItsFirstControl)
{
    auto root = page(nullptr, 400);
    root->activateWindow();
    QApplication::setActiveWindow(root.get());

    QPointer<ui::Dialog> dialog = ui::confirm(root.get(), u"Delete history"_qs, u"Delete all history?"_qs,
                                              u"Cancel"_qs, u"Delete"_qs, [](bool) {});
    testing_ui::settle();
    QAccessibleInterface *iface = accessible(dialog);
    ASSERT_TRUE(iface);
    EXPECT_EQ(iface->role(), QAccessible::Dialog);
    EXPECT_EQ(iface->text(QAccessible::Name), u"Delete history");
    EXPECT_EQ(QApplication::focusWidget(), button(dialog, u"Cancel"_qs));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    testing_ui::settle();
    EXPECT_TRUE(dialog.isNull());

    QPointer<ui::BottomSheet> sheet = ui::BottomSheet::open(root.get());
    auto *title = new QLabel(u"Choose a unit"_qs);
    auto *field = new QLineEdit;
    sheet->contentLayout()->addWidget(title);
    sheet->contentLayout()->addWidget(field);
    testing_ui::settle();
    iface = accessible(sheet);
    ASSERT_TRUE(iface);
    EXPECT_EQ(iface->role(), QAccessible::Dialog);
    EXPECT_EQ(iface->text(QAccessible::Name), u"Choose a unit");
    EXPECT_EQ(QApplication::focusWidget(), field);
    QTest::keyClick(field, Qt::Key_Escape);
    testing_ui::settle();
    EXPECT_TRUE(sheet.isNull());
}

TEST(ModalLayer, GoesAwayWithThePageThatOpenedIt)
{
    auto root = page(nullptr, 400);
    auto *owner = new QWidget(root.get());
    bool answered = true;
    QPointer<ui::Dialog> dialog = ui::confirm(owner, u"T"_qs, u"Q"_qs, u"No"_qs, u"Yes"_qs, [&](bool yes) { answered = yes; });
    testing_ui::settle();
    EXPECT_EQ(ui::ModalLayer::top(root.get()), dialog.data());
    delete owner;
    testing_ui::settle();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_FALSE(answered);
    EXPECT_EQ(ui::ModalLayer::top(root.get()), nullptr);
}

TEST(DatePicker, OffersOnlyTheAllowedDaysAndCancelGivesNothing)
{
    auto root = page(nullptr, 400);
    const QDate first(1970, 1, 1);
    const QDate last(2026, 6, 30);
    QCalendarWidget *calendar = nullptr;
    later([&] {
        calendar = root->findChild<QCalendarWidget *>();
        ASSERT_TRUE(calendar);
        EXPECT_EQ(calendar->minimumDate(), first);
        EXPECT_EQ(calendar->maximumDate(), last);
        EXPECT_EQ(calendar->selectedDate(), QDate(2025, 3, 4));
        EXPECT_EQ(calendar->accessibleName(), u"Isotope Install");
        // A day after the last one cannot be chosen.
        calendar->setSelectedDate(QDate(2027, 1, 1));
        EXPECT_EQ(calendar->selectedDate(), last);
        calendar->setSelectedDate(QDate(2000, 2, 29));
        button(root.get(), u"OK"_qs)->click();
    });
    EXPECT_EQ(ui::DatePicker::pick(root.get(), QDate(2025, 3, 4), first, last, u"Isotope Install"_qs), QDate(2000, 2, 29));

    // The initial date is clamped into the allowed days; Cancel and Escape give nothing.
    later([&] {
        calendar = root->findChild<QCalendarWidget *>();
        ASSERT_TRUE(calendar);
        EXPECT_EQ(calendar->selectedDate(), last);
        button(root.get(), u"Cancel"_qs)->click();
    });
    EXPECT_EQ(ui::DatePicker::pick(root.get(), QDate(2030, 1, 1), first, last), std::nullopt);
    later([&] { QTest::keyClick(ui::ModalLayer::top(root.get()), Qt::Key_Escape); });
    EXPECT_EQ(ui::DatePicker::pick(root.get(), QDate(2020, 1, 1), first, last), std::nullopt);
    EXPECT_EQ(ui::DatePicker::pick(root.get(), QDate(2020, 1, 1), last, first), std::nullopt);
}

// The picker opens in its day grid, named by the title; the month arrows are named by the month
// they turn to, and follow the month shown; every Tab stop of the dialog has a name.
TEST(DatePicker, OpensInTheNamedDayGridAndNamesTheMonthArrows)
{
    screen_test::setLanguage(u"en"_qs);
    auto root = page(nullptr, 400);
    later([&] {
        auto *calendar = root->findChild<QCalendarWidget *>();
        ASSERT_TRUE(calendar);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == calendar->focusProxy(); }, testing_ui::kHangGuardMs));
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(testing_ui::screenReaderName(QApplication::focusWidget()), u"Isotope Install");
        const auto arrowName = [&](const char *objectName) {
            auto *arrow = calendar->findChild<QWidget *>(QString::fromLatin1(objectName));
            return arrow ? testing_ui::screenReaderName(arrow) : QString();
        };
        EXPECT_EQ(arrowName("qt_calendar_prevmonth"), u"February 2025");
        EXPECT_EQ(arrowName("qt_calendar_nextmonth"), u"April 2025");
        calendar->showPreviousMonth();
        calendar->showPreviousMonth();
        calendar->showPreviousMonth();
        EXPECT_EQ(arrowName("qt_calendar_prevmonth"), u"November 2024");
        EXPECT_EQ(arrowName("qt_calendar_nextmonth"), u"January 2025");
        ui::ModalLayer *layer = ui::ModalLayer::top(root.get());
        ASSERT_TRUE(layer);
        for (QWidget *stop : ui::tabStops(layer->panel())) {
            EXPECT_FALSE(testing_ui::screenReaderName(stop).trimmed().isEmpty())
                << stop->metaObject()->className() << " " << stop->objectName().toStdString();
        }
        button(root.get(), u"Cancel"_qs)->click();
    });
    EXPECT_EQ(ui::DatePicker::pick(root.get(), QDate(2025, 3, 4), QDate(1970, 1, 1), QDate(2030, 1, 1),
                                   u"Isotope Install"_qs),
              std::nullopt);
    screen_test::setLanguage(u"tr"_qs);
}

// In Arabic the day grid, the year, the month arrows' names and the clock show Latin digits, as
// every date and time of the program does; the day and month names stay Arabic.
TEST(DatePicker, ArabicDaysYearAndClockInLatinDigits)
{
    screen_test::setLanguage(u"ar"_qs);
    auto root = page(nullptr, 400);
    later([&] {
        auto *calendar = root->findChild<QCalendarWidget *>();
        ASSERT_TRUE(calendar);
        auto *grid = calendar->findChild<QTableView *>(u"qt_calendar_calendarview"_qs);
        ASSERT_TRUE(grid);
        // A cell shows its text, or its number as the grid's locale writes it.
        const QAbstractItemModel *model = grid->model();
        const auto shown = [&](const QModelIndex &index) {
            const QVariant v = index.data();
            return v.typeId() == QMetaType::QString ? v.toString() : grid->locale().toString(v.toInt());
        };
        QStringList days;
        for (int row = 1; row < model->rowCount(); ++row)
            for (int column = 0; column < model->columnCount(); ++column)
                days << shown(model->index(row, column));
        const QString heading = shown(model->index(0, 0));
        EXPECT_TRUE(days.contains(u"21"_qs)) << days.join(u' ').toStdString();
        EXPECT_EQ(QChar::script(heading.at(0).unicode()), QChar::Script_Arabic) << heading.toStdString();
        auto *year = calendar->findChild<QToolButton *>(u"qt_calendar_yearbutton"_qs);
        ASSERT_TRUE(year);
        EXPECT_EQ(year->text(), u"2025"_qs);
        auto *next = calendar->findChild<QToolButton *>(u"qt_calendar_nextmonth"_qs);
        ASSERT_TRUE(next);
        EXPECT_TRUE(next->accessibleName().endsWith(u" 2025"_qs)) << next->accessibleName().toStdString();
        EXPECT_EQ(QChar::script(next->accessibleName().at(0).unicode()), QChar::Script_Arabic);
        QTest::keyClick(ui::ModalLayer::top(root.get()), Qt::Key_Escape);
    });
    EXPECT_EQ(ui::DatePicker::pick(root.get(), QDate(2025, 3, 4), QDate(1970, 1, 1), QDate(2030, 1, 1), u"T"_qs),
              std::nullopt);

    later([&] {
        auto *edit = root->findChild<QTimeEdit *>();
        ASSERT_TRUE(edit);
        EXPECT_TRUE(edit->text().contains(u"7:45"_qs)) << edit->text().toStdString();
        QTest::keyClick(ui::ModalLayer::top(root.get()), Qt::Key_Escape);
    });
    EXPECT_EQ(ui::TimePicker::pick(root.get(), QTime(7, 45), u"T"_qs), std::nullopt);
    screen_test::setLanguage(u"tr"_qs);
}

TEST(TimePicker, GivesHourAndMinuteOrNothing)
{
    auto root = page(nullptr, 400);
    later([&] {
        auto *edit = root->findChild<QTimeEdit *>();
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->time(), QTime(12, 0));
        edit->setTime(QTime(7, 45, 30));
        button(root.get(), u"OK"_qs)->click();
    });
    EXPECT_EQ(ui::TimePicker::pick(root.get(), QTime(12, 0, 15)), QTime(7, 45));
    later([&] { button(root.get(), u"Cancel"_qs)->click(); });
    EXPECT_EQ(ui::TimePicker::pick(root.get(), QTime(12, 0)), std::nullopt);
}

// A time reads hours first, left to right, in a right-to-left window too, and typed digits fill
// the hours, then the minutes, whichever section was clicked before; two digits typed in the
// minutes set the minutes alone.
TEST(TimePicker, ReadsHoursFirstAndTypedDigitsFillTheHoursFirst)
{
    enum Where { AsOpened, Hours, Minutes };
    struct Case
    {
        const char *language;
        std::vector<std::pair<Where, QString>> typing; // a click on the section, then the keys
        QTime result;
    };
    const Case cases[] = {
        {"ar", {{AsOpened, u"1405"_qs}}, QTime(14, 5)},
        {"ar", {{Hours, u"1405"_qs}}, QTime(14, 5)},
        {"ar", {{Minutes, u"1405"_qs}}, QTime(14, 5)},
        {"ar", {{Minutes, u"7:15"_qs}}, QTime(7, 15)},
        {"ar", {{Minutes, u"45"_qs}}, QTime(9, 45)},
        {"ar", {{Minutes, u"453"_qs}}, QTime(4, 53)},
        {"ar", {{Minutes, u"14"_qs}, {Hours, u"05"_qs}}, QTime(5, 14)},
        {"ar", {{Hours, u"7"_qs}}, QTime(7, 30)},
        {"en", {{AsOpened, u"1405"_qs}}, QTime(14, 5)},
        {"en", {{Minutes, u"1405"_qs}}, QTime(14, 5)},
        {"en", {{Hours, u"2359"_qs}}, QTime(23, 59)},
    };
    for (const Case &c : cases) {
        const QString language = QString::fromLatin1(c.language);
        SCOPED_TRACE(c.language + (u' ' + c.typing.front().second).toStdString());
        const Qt::LayoutDirection direction = language == u"ar" ? Qt::RightToLeft : Qt::LeftToRight;
        screen_test::setLanguage(language);
        QApplication::setLayoutDirection(direction);
        auto root = page(nullptr, 360, direction);
        QStringList shown;
        later([&] {
            auto *edit = root->findChild<QTimeEdit *>();
            auto *value = root->findChild<QLabel *>(u"pickerValue"_qs);
            ASSERT_TRUE(edit && value);
            QLineEdit *line = edit->findChild<QLineEdit *>();
            ASSERT_TRUE(line);
            ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }, testing_ui::kHangGuardMs));
            // The field draws its text as one run from the left (and the selection over it).
            const QList<test::DrawnRun> drawn = test::drawnText(line);
            ASSERT_FALSE(drawn.isEmpty());
            EXPECT_FALSE(drawn.front().rightToLeft);
            shown << edit->text() << value->text() << drawn.front().text;
            for (const auto &[where, keys] : c.typing) {
                if (where != AsOpened) {
                    // The hours' digits stand left of the middle of the centred text, the minutes' right.
                    const int quarter = QFontMetrics(line->font()).horizontalAdvance(edit->text()) / 4;
                    const QPoint at(line->width() / 2 + (where == Hours ? -quarter : quarter), line->height() / 2);
                    QTest::mouseClick(line, Qt::LeftButton, {}, at);
                    EXPECT_EQ(edit->currentSection(), where == Hours ? QDateTimeEdit::HourSection : QDateTimeEdit::MinuteSection);
                }
                // Typed as on a keyboard that shifts for ":".
                for (const QChar key : keys) {
                    const Qt::KeyboardModifiers shift = key == u':' ? Qt::ShiftModifier : Qt::NoModifier;
                    if (shift)
                        QTest::keyPress(edit, Qt::Key_Shift);
                    QTest::keyClick(edit, key.toLatin1(), shift);
                    if (shift)
                        QTest::keyRelease(edit, Qt::Key_Shift, shift);
                }
            }
            shown << value->text();
            button(root.get(), QCoreApplication::translate("QPlatformTheme", "OK"))->click();
        });
        EXPECT_EQ(ui::TimePicker::pick(root.get(), QTime(9, 30), u"T"_qs), c.result);
        EXPECT_EQ(shown.join(u' ').toStdString(), "09:30 09:30 09:30 " + c.result.toString(u"HH:mm"_qs).toStdString());
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
    screen_test::setLanguage(u"tr"_qs);
}

TEST(Card, AClickableCardIsAButtonWithAPressAction)
{
    auto *card = new ui::Card;
    card->setClickable(true);
    card->setAccessibleName(u"Measurement"_qs);
    auto root = page(card);
    QSignalSpy clicked(card, &ui::Card::clicked);
    QAccessibleInterface *iface = accessible(card);
    ASSERT_TRUE(iface);
    EXPECT_EQ(iface->role(), QAccessible::Button);
    EXPECT_EQ(iface->text(QAccessible::Name), u"Measurement");
    ASSERT_TRUE(iface->actionInterface());
    EXPECT_TRUE(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked.count(), 1);
}

TEST(DataTable, TrailingCellsOfDigitsAndWordsShareTheirSideInBothDirections)
{
    auto *table = new ui::DataTable;
    table->setHeader({u"Stud"_qs, u"Total"_qs});
    table->setRows({{u"3/4"_qs, u"260"_qs}});
    table->setColumnAlignment(1, Qt::AlignTrailing);
    table->setHeaderRowColor(Qt::yellow);
    auto root = page(table, 360, Qt::RightToLeft);
    const QLabel *header = table->findChildren<QLabel *>().value(1);
    ASSERT_EQ(header->text(), u"Total");
    // A digit cell's trailing side is the left in right-to-left, like the header's.
    EXPECT_EQ(table->cellLabel(0, 1)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft | Qt::AlignAbsolute);
    EXPECT_EQ(header->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft | Qt::AlignAbsolute);
    root->setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(table->cellLabel(0, 1)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight | Qt::AlignAbsolute);
    EXPECT_EQ(table->cellLabel(0, 0)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft | Qt::AlignAbsolute);
    // The header's band stands behind the header row.
    bool band = false;
    for (QWidget *w : table->findChildren<QWidget *>())
        band = band || (w->autoFillBackground() && w->palette().color(QPalette::Window) == QColor(Qt::yellow));
    EXPECT_TRUE(band);
}

// A table is named by its header until the page names it by its title. An area wider than its
// room is a Tab stop whose arrow keys scroll it along the reading direction; where it fits, it is
// no stop. An area holding a control is no stop: the control scrolls into view as it takes the
// focus.
TEST(SidewaysScroll, TheKeyboardReachesWhatItHides)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(int(direction));
        auto *table = new ui::DataTable;
        table->setHeader({u"Condition"_qs, u"Pressure"_qs, u"Temperature\n(°C)"_qs});
        auto *wide = new ui::SidewaysScroll;
        auto *text = new QLabel(u"Operating 101.325 kPa 15.000 °C"_qs);
        text->setMinimumWidth(600);
        wide->setContent(text);
        auto *strip = new ui::SidewaysScroll;
        auto *row = new QWidget;
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->addSpacing(600);
        auto *field = new QLineEdit;
        rowLayout->addWidget(field);
        strip->setContent(row);
        auto root = page(table, 200, direction);
        root->layout()->addWidget(wide);
        root->layout()->addWidget(strip);
        root->activateWindow();
        QApplication::setActiveWindow(root.get());
        testing_ui::settle();

        EXPECT_EQ(table->accessibleName(), u"Condition, Pressure, Temperature (°C)");
        table->setAccessibleName(u"Calibration Table"_qs);
        table->setHeader({u"Condition"_qs, u"Pressure"_qs, u"Temperature"_qs});
        EXPECT_EQ(testing_ui::screenReaderName(table), u"Calibration Table");

        ASSERT_TRUE(wide->focusPolicy() & Qt::TabFocus);
        QScrollBar *bar = wide->horizontalScrollBar();
        wide->setFocus(Qt::TabFocusReason);
        const int start = bar->value();
        QTest::keyClick(wide, direction == Qt::LeftToRight ? Qt::Key_Right : Qt::Key_Left);
        EXPECT_NE(bar->value(), start);
        QTest::keyClick(wide, direction == Qt::LeftToRight ? Qt::Key_Left : Qt::Key_Right);
        EXPECT_EQ(bar->value(), start);

        EXPECT_FALSE(strip->focusPolicy() & Qt::TabFocus);
        field->setFocus(Qt::TabFocusReason);
        testing_ui::settle();
        const QRect shown = strip->viewport()->rect();
        EXPECT_TRUE(shown.contains(QRect(field->mapTo(strip->viewport(), QPoint()), field->size())));

        root->resize(1400, 640);
        testing_ui::settle();
        EXPECT_FALSE(wide->focusPolicy() & Qt::TabFocus);
    }
}

TEST(DataTable, TheOuterColumnsKeepTheirTextOffTheEdges)
{
    // The first and the last column's text keep a margin from the table's edges (where a
    // wide table scrolls sideways, at either end), in both directions.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(int(direction));
        auto *table = new ui::DataTable;
        auto root = page(table, 360, direction);
        table->setHeader({u"双头螺栓 (Ø x TPI)"_qs, u"总扭矩 (Nm)"_qs, u"第 1 遍 (30%)"_qs, u"最终检查"_qs});
        table->setRows({{u"3/4 x 10"_qs, u"260"_qs, u"78"_qs, u"260"_qs}});
        table->setColumnAlignment(3, Qt::AlignTrailing);
        testing_ui::settle();
        const QWidget *content = table->widget();
        for (const QLabel *cell : {table->cellLabel(0, 0), table->cellLabel(0, 3)}) {
            const QRect text = cell->contentsRect().translated(cell->mapTo(content, QPoint()));
            EXPECT_GE(text.left(), 8) << qPrintable(cell->text());
            EXPECT_LE(text.right(), content->width() - 1 - 8) << qPrintable(cell->text());
        }
    }
}

TEST(DataTable, AWideTableOpensAtItsFirstColumnInBothDirections)
{
    // Built on a left-to-right page that then turns right to left (a language switch), built
    // right to left, and filled after it is shown: the first column is in view.
    const QStringList header{u"الترباس"_qs, u"العزم الكلي (Nm)"_qs, u"المرور 1 (30%)"_qs, u"المرور 2 (60%)"_qs,
                             u"الفحص النهائي"_qs};
    const std::vector<QStringList> rows{{u"3/4 x 10"_qs, u"260"_qs, u"78"_qs, u"156"_qs, u"260"_qs}};
    for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(variant);
        auto *table = new ui::DataTable;
        if (variant != 2) {
            table->setHeader(header);
            table->setRows(rows);
        }
        auto root = page(table, 240, variant == 1 ? Qt::RightToLeft : Qt::LeftToRight);
        if (variant != 1)
            root->setLayoutDirection(Qt::RightToLeft);
        if (variant == 2) {
            table->setHeader(header);
            table->setRows(rows);
        }
        testing_ui::settle();
        ASSERT_GT(table->widget()->width(), table->viewport()->width());
        const QLabel *first = table->cellLabel(0, 0);
        const QRect cell(first->mapTo(table->viewport(), QPoint()), first->size());
        EXPECT_TRUE(table->viewport()->rect().contains(cell)) << cell.x() << " " << cell.width();
        // The start is the right side.
        EXPECT_GT(cell.x(), table->viewport()->width() / 2);
    }
}

// A text on a right-to-left page opens at its start, the right end, wherever a line of it stands
// at the page's side: an Arabic title or verdict beside a table shows its first words. Only a
// text wholly of left-to-right lines laid out from the left (a table alone, its header in
// Arabic) opens at its left end, the table's first column. Each again once new text widens it after the user scrolled.
TEST(SidewaysScroll, ATextOpensAtItsStartOnARightToLeftPage)
{
    const QString table = u"| No | Mass (kg) | Pressure (bar) | Error (%) | Result |\n|---|---:|---:|---:|---|\n"
                          "| 1 | 10.000 | 12.345 | 0.12 | OK |"_qs;
    const struct
    {
        const char *what;
        QString text;
        bool leftEnd;
    } cases[] = {
        {"a table alone, its header in Arabic",
         u"| رقم | الكتلة (kg) | الضغط (bar) | الخطأ (%) | النتيجة |\n| 1 | 10.000 | 12.345 | 0.12 | OK |"_qs, true},
        {"an Arabic title over a table", u"التقرير\n"_qs + table, false},
        {"a table and an Arabic verdict shorter than the view", table + u"\n\nراسب ❌"_qs, false},
        {"Arabic lines", u"التقرير الكامل للمعايرة بعد الفحص الميداني\nالنتيجة مقبولة ضمن الحدود المسموح بها في الاختبار"_qs,
         false},
    };
    for (const auto &c : cases) {
        auto *scroll = new ui::SidewaysScroll;
        auto *label = new QLabel;
        label->setWordWrap(false);
        scroll->setContent(label);
        auto root = page(scroll, 200, Qt::RightToLeft);
        for (int round = 0; round < 2; ++round) {
            // The second time every line longer, the content wider.
            label->setText(round == 0 ? c.text : QString(c.text).replace(u"\n"_qs, u" 22\n"_qs) + u" 22"_qs);
            testing_ui::settle();
            ASSERT_GT(label->width(), scroll->viewport()->width()) << c.what;
            const int x = label->mapTo(scroll->viewport(), QPoint()).x();
            if (c.leftEnd)
                EXPECT_EQ(x, 0) << c.what << ", round " << round;
            else
                EXPECT_EQ(x + label->width(), scroll->viewport()->width()) << c.what << ", round " << round;
            scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum() / 2);
        }
    }
}

TEST(WrapLabel, AMaximumOfLinesEndsTheLastOneWithAnEllipsis)
{
    auto *label = new ui::WrapLabel;
    label->setText(u"A rather long text that needs several lines in a narrow label to be read whole"_qs);
    auto root = page(label, 160);
    const int free = label->heightForWidth(label->width());
    EXPECT_FALSE(label->isElided());
    label->setMaximumLines(2);
    testing_ui::settle();
    const int lineHeight = label->fontMetrics().height();
    EXPECT_LT(label->heightForWidth(label->width()), free);
    EXPECT_LE(label->heightForWidth(label->width()), 2 * lineHeight + 2);
    EXPECT_TRUE(label->isElided());
    // A short text is not cut.
    label->setText(u"Short"_qs);
    EXPECT_FALSE(label->isElided());
}

TEST(ListTile, TitleAndSubtitleKeepToTheirLines)
{
    auto *tile = new ui::ListTile;
    tile->setTitle(u"EN AW-6061 (AlMg1SiCu) aluminium alloy for structural parts"_qs);
    tile->setSubtitle(u"Aluminum • EN:EN AW-6061 • DIN:AlMg1SiCu • ASTM:6061 • JIS:A6061 • UNS:A96061"_qs);
    tile->setMaximumLines(1, 2);
    auto root = page(tile, 200);
    const auto labels = tile->findChildren<ui::WrapLabel *>();
    ASSERT_EQ(labels.size(), 2);
    const int line = labels[0]->fontMetrics().height();
    EXPECT_LE(labels[0]->height(), line + 2);
    EXPECT_TRUE(labels[0]->isElided());
    EXPECT_LE(labels[1]->height(), 2 * labels[1]->fontMetrics().height() + 2);
    EXPECT_EQ(tile->accessibleName(), tile->title());
}

TEST(BottomSheet, DragsByItsHandleWithinItsRange)
{
    auto root = page(nullptr, 400);
    root->resize(400, 800);
    ui::BottomSheet *sheet = ui::BottomSheet::open(root.get());
    sheet->setHeightFraction(0.72);
    sheet->setDragRange(0.35, 0.92);
    sheet->setCornerRadius(18);
    testing_ui::settle();
    QWidget *panel = sheet->panel();
    EXPECT_EQ(panel->height(), int(800 * 0.72));
    const QPoint handle(panel->width() / 2, 20);
    QTest::mousePress(panel, Qt::LeftButton, {}, handle);
    QTest::mouseMove(panel, handle - QPoint(0, 600));
    QTest::mouseRelease(panel, Qt::LeftButton, {}, panel->mapFromGlobal(QCursor::pos()));
    testing_ui::settle();
    EXPECT_EQ(panel->height(), int(800 * 0.92));
    EXPECT_DOUBLE_EQ(sheet->heightFraction(), 0.92);
    const QPoint top(panel->width() / 2, 20);
    QTest::mousePress(panel, Qt::LeftButton, {}, top);
    QTest::mouseMove(panel, top + QPoint(0, 700));
    QTest::mouseRelease(panel, Qt::LeftButton, {}, top + QPoint(0, 700));
    testing_ui::settle();
    EXPECT_DOUBLE_EQ(sheet->heightFraction(), 0.35);
    EXPECT_FALSE(sheet->isClosing());
    sheet->dismiss();
}

TEST(ProgressIndicator, TurnsOnlyWhileShown)
{
    auto *spinner = new ui::ProgressIndicator(40);
    auto root = page(spinner);
    EXPECT_TRUE(spinner->isTurning());
    EXPECT_EQ(spinner->size(), QSize(40, 40));
    spinner->hide();
    EXPECT_FALSE(spinner->isTurning());
}

// An opaque shape painted over its shadow hides the shadow's middle, which may be left out: the
// picture stays the same to the pixel, for round and square corners, low and high elevations,
// shapes at half pixels and shapes too small for slices.
TEST(Shadow, OpaqueShapeHidesTheLeftOutMiddle)
{
    struct Case
    {
        QRectF shape;
        qreal radius;
        int elevation;
    };
    const Case cases[] = {{{20, 20, 180, 150}, 18, 2},  {{20, 20, 180, 150}, 0, 2},  {{30, 30, 120, 90}, 4, 12},
                          {{25.5, 24.5, 140, 70}, 12, 6}, {{20, 20, 200, 48}, 24, 24}, {{30, 30, 20, 20}, 8, 3}};
    for (const Case &c : cases) {
        QImage pictures[2];
        for (const bool opaque : {false, true}) {
            QImage &img = pictures[opaque];
            img = QImage(260, 230, QImage::Format_ARGB32_Premultiplied);
            img.fill(QColor(0xF5, 0xF5, 0xF5));
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            ui::paintShadow(p, c.shape, c.radius, c.elevation, opaque);
            QPainterPath path;
            path.addRoundedRect(c.shape, c.radius, c.radius);
            p.fillPath(path, QColor(0xFA, 0xFA, 0xFA));
        }
        EXPECT_EQ(pictures[0], pictures[1]) << c.radius << " " << c.elevation;
    }
}

namespace {

// The largest difference of one colour channel between two pictures of one size.
int worstChannelDifference(const QImage &one, const QImage &other)
{
    int worst = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y), b = other.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    return worst;
}

} // namespace

// A shape on whole pixels takes its shadow as one picture made once from the slices: painted so,
// the shadow is the one the slices paint straight onto the page (to a unit of rounding), the
// second time (from the held picture) as the first, and a shape of a size painted before as well
// at another place.
TEST(Shadow, AWholeShadowPaintsAsItsSlices)
{
    struct Case
    {
        QRectF shape;
        qreal radius;
        int elevation;
        bool opaque;
    };
    const Case cases[] = {{{20, 20, 180, 150}, 18, 2, true}, {{20, 20, 180, 150}, 0, 2, false},
                          {{30, 30, 120, 90}, 4, 12, true},  {{20, 20, 200, 48}, 24, 24, false},
                          {{30, 30, 20, 20}, 8, 3, true},    {{41, 37, 180, 150}, 18, 2, true},
                          {{41, 37, 150, 120}, 12, 1, false}};
    const auto paint = [](const Case &c, const QTransform &transform) {
        QImage img(260, 230, QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor(0xF5, 0xF5, 0xF5));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(transform);
        ui::paintShadow(p, c.shape, c.radius, c.elevation, c.opaque);
        return img;
    };
    // A shift too small to move a pixel keeps the shape off whole pixels: the slices' way.
    const QTransform sliced = QTransform::fromTranslate(1e-9, 1e-9);
    for (const Case &c : cases) {
        const QImage expected = paint(c, sliced);
        for (int round = 0; round < 2; ++round) {
            const QImage whole = paint(c, QTransform());
            const int worst = worstChannelDifference(whole, expected);
            EXPECT_LE(worst, 1) << c.radius << " " << c.elevation << " round " << round;
        }
        EXPECT_NE(expected, paint({c.shape, c.radius, 0, c.opaque}, QTransform())) << "no shadow painted";
    }
}

// A shape filled over its shadow, on whole pixels from one held picture, paints as the shadow's
// slices and the fill straight onto the page (to a unit of rounding): the first time and from the
// held picture, for opaque and translucent fills, and a colour painted before never stands in for
// another of a shape of the same size.
TEST(Shadow, AShadowedShapePaintsAsItsShadowAndFill)
{
    struct Case
    {
        QRectF shape;
        qreal radius;
        int elevation;
        QColor fill;
    };
    const Case cases[] = {{{20, 20, 180, 150}, 18, 2, QColor(0xFA, 0xFA, 0xFA)},
                          {{20, 20, 180, 150}, 18, 2, QColor(0x1E, 0x88, 0xE5)},
                          {{41, 37, 180, 150}, 18, 2, QColor(0x1E, 0x88, 0xE5, 0x80)},
                          {{30, 30, 120, 90}, 4, 12, QColor(0xFF, 0xFF, 0xFF)},
                          {{30, 30, 20, 20}, 8, 3, QColor(0x43, 0xA0, 0x47)},
                          {{25, 25, 120, 90}, 10, 0, QColor(0x43, 0xA0, 0x47)}};
    const auto paint = [](const Case &c, const QTransform &transform, bool shadowed) {
        QImage img(260, 230, QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor(0xF5, 0xF5, 0xF5));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(transform);
        if (shadowed) {
            ui::paintShadowedShape(p, c.shape, c.radius, c.elevation, c.fill);
        } else {
            ui::paintShadow(p, c.shape, c.radius, c.elevation, c.fill.alpha() == 255);
            QPainterPath path;
            path.addRoundedRect(c.shape, c.radius, c.radius);
            p.fillPath(path, c.fill);
        }
        return img;
    };
    const QTransform sliced = QTransform::fromTranslate(1e-9, 1e-9);
    for (const Case &c : cases) {
        const QImage expected = paint(c, sliced, false);
        for (int round = 0; round < 2; ++round) {
            const QImage whole = paint(c, QTransform(), true);
            const int worst = worstChannelDifference(whole, expected);
            EXPECT_LE(worst, 1) << c.fill.name(QColor::HexArgb).toStdString() << " " << c.elevation << " round "
                                << round;
        }
        EXPECT_EQ(paint(c, sliced, true), expected) << "off whole pixels the shadow and the fill are painted as they are";
    }
}

// The year typed into the month bar: its field stands beside the month's name in either
// direction, inside the bar, its digits whole and readable on what is drawn under them, and the
// year it leaves on the bar is in Latin digits.
TEST(DatePicker, TheYearFieldStandsBesideTheMonthReadableAndLeavesLatinDigits)
{
    for (const QString &language : {u"ar"_qs, u"en"_qs}) {
        SCOPED_TRACE(language.toStdString());
        screen_test::setLanguage(language);
        const QLocale restore;
        QLocale::setDefault(QLocale(language));
        const bool rtl = language == u"ar"_qs;
        auto root = page(nullptr, 360, rtl ? Qt::RightToLeft : Qt::LeftToRight);
        later([&] {
            auto *calendar = root->findChild<QCalendarWidget *>();
            ASSERT_TRUE(calendar);
            auto *month = calendar->findChild<QToolButton *>(u"qt_calendar_monthbutton"_qs);
            auto *year = calendar->findChild<QToolButton *>(u"qt_calendar_yearbutton"_qs);
            auto *field = calendar->findChild<QSpinBox *>(u"qt_calendar_yearedit"_qs);
            QWidget *bar = calendar->findChild<QWidget *>(u"qt_calendar_navigationbar"_qs);
            ASSERT_TRUE(month && year && field && bar);
            EXPECT_EQ(month->text(), QLocale(language).standaloneMonthName(12));
            year->click();
            ASSERT_TRUE(QTest::qWaitFor([&] { return field->isVisible() && field->hasFocus(); }, testing_ui::kHangGuardMs));
            QTest::keyClicks(field, u"2026"_qs);
            testing_ui::settle();
            const QRect place = field->geometry();
            EXPECT_TRUE(bar->rect().contains(place)) << place.x() << ',' << place.y() << ' ' << place.width() << 'x' << place.height();
            EXPECT_FALSE(place.intersects(month->geometry())) << place.x() << " over " << month->geometry().x();
            if (rtl)
                EXPECT_LE(month->geometry().left() - place.right(), 8);
            else
                EXPECT_LE(place.left() - month->geometry().right(), 8);
            EXPECT_GE(rtl ? month->geometry().left() - place.right() : place.left() - month->geometry().right(), 1);

            QString digits;
            const QImage shot = bar->grab().toImage();
            for (const test::DrawnRun &run : test::drawnText(field)) {
                digits += run.text;
                const QFontMetricsF metrics(run.font);
                const QPoint origin = field->mapTo(bar, run.origin.toPoint());
                // The glyphs' whole height inside the field's text box, which clips them.
                const QLineEdit *box = field->findChild<QLineEdit *>();
                ASSERT_TRUE(box);
                const QRect shown(box->mapTo(bar, QPoint()), box->size());
                EXPECT_GE(origin.y() - metrics.ascent(), shown.top()) << run.text.toStdString();
                EXPECT_LE(origin.y() + metrics.descent(), shown.bottom() + 1) << run.text.toStdString();
                // What the digits stand on: the field's pixels beside the text, inside its frame.
                const QColor ground = shot.pixelColor(qBound(place.left() + 3, origin.x() - 2, place.right() - 3),
                                                      place.center().y());
                EXPECT_GE(testing_ui::contrast(run.pen.color(), ground), 4.5)
                    << run.pen.color().name().toStdString() << " on " << ground.name().toStdString();
            }
            EXPECT_EQ(digits, u"2026"_qs);
            QTest::keyClick(field, Qt::Key_Return);
            EXPECT_EQ(calendar->yearShown(), 2026);
            EXPECT_EQ(year->text(), u"2026"_qs);
            EXPECT_EQ(month->text(), QLocale(language).standaloneMonthName(12));

            // However the field closes, the bar's year is in Latin digits and the picker stays.
            const std::pair<const char *, std::function<void()>> endings[] = {
                {"Return", [&] { QTest::keyClick(field, Qt::Key_Return); }},
                {"Escape", [&] { QTest::keyClick(field, Qt::Key_Escape); }},
                {"a click beside it",
                 [&] { QTest::mouseClick(ui::ModalLayer::top(root.get())->panel(), Qt::LeftButton, {}, QPoint(3, 3)); }},
            };
            for (const auto &[name, close] : endings) {
                SCOPED_TRACE(name);
                year->click();
                ASSERT_TRUE(QTest::qWaitFor([&] { return field->isVisible() && field->hasFocus(); }, 5000));
                field->selectAll();
                QTest::keyClicks(field, u"2027"_qs);
                close();
                ASSERT_TRUE(QTest::qWaitFor([&] { return !field->isVisible(); }, 5000));
                testing_ui::settle();
                EXPECT_EQ(year->text(), QString::number(calendar->yearShown()));
                EXPECT_TRUE(calendar->isVisible());
            }
            QTest::keyClick(ui::ModalLayer::top(root.get()), Qt::Key_Escape);
        });
        EXPECT_EQ(ui::DatePicker::pick(root.get(), QDate(2025, 12, 4), QDate(1970, 1, 1), QDate(2030, 12, 31), u"T"_qs),
                  std::nullopt);
        QLocale::setDefault(restore);
    }
    screen_test::setLanguage(u"tr"_qs);
}

// The month arrows, the month and the year are Tab stops of the picker; Space turns the month
// and opens the year for the arrow keys, Return takes the year.
TEST(DatePicker, TheKeyboardTurnsMonthsAndChangesTheYear)
{
    screen_test::setLanguage(u"en"_qs);
    auto root = page(nullptr, 400);
    later([&] {
        auto *calendar = root->findChild<QCalendarWidget *>();
        ASSERT_TRUE(calendar);
        const auto part = [&](const char *objectName) {
            return calendar->findChild<QWidget *>(QString::fromLatin1(objectName));
        };
        ui::ModalLayer *layer = ui::ModalLayer::top(root.get());
        ASSERT_TRUE(layer);
        const QList<QWidget *> stops = ui::tabStops(layer->panel());
        for (const char *name : {"qt_calendar_prevmonth", "qt_calendar_monthbutton", "qt_calendar_yearbutton",
                                 "qt_calendar_nextmonth"}) {
            ASSERT_TRUE(part(name)) << name;
            EXPECT_TRUE(stops.contains(part(name))) << name << " is no Tab stop";
        }
        part("qt_calendar_nextmonth")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_EQ(calendar->monthShown(), 4);
        part("qt_calendar_prevmonth")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_EQ(calendar->monthShown(), 2);
        part("qt_calendar_yearbutton")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QWidget *yearField = part("qt_calendar_yearedit");
        ASSERT_TRUE(yearField);
        EXPECT_TRUE(QTest::qWaitFor([&] { return yearField->isVisible() && yearField->hasFocus(); }, testing_ui::kHangGuardMs));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(calendar->yearShown(), 2023);
        EXPECT_FALSE(yearField->isVisible());
        button(root.get(), u"Cancel"_qs)->click();
    });
    EXPECT_EQ(ui::DatePicker::pick(root.get(), QDate(2025, 3, 4), QDate(1970, 1, 1), QDate(2030, 1, 1),
                                   u"Isotope Install"_qs),
              std::nullopt);
    screen_test::setLanguage(u"tr"_qs);
}
