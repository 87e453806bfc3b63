#include "screens/green_energy/pv_row_spacing_screen.h"

#include "pv_test_support.h"
#include "support/drawn_text.h"
#include "screens/green_energy/pv_calculator_parts.h"
#include "screens/green_energy/pv_energy_menu_screen.h"
#include "ui/controls/switch.h"
#include "ui/frame/modal_layer.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QMap>
#include <QSet>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace {

const QString kLength = u"Module length (along slope)"_qs;
const QString kTilt = u"Tilt"_qs;
const QString kClearance = u"Front edge ground clearance"_qs;
const QString kLat = u"Latitude"_qs;
const QString kLon = u"Longitude"_qs;
const QString kTz = u"Time zone (UTC)"_qs;
const QString kAltitude = u"Solar altitude"_qs;
const QString kWarning = u"⚠️ Solar altitude is extremely low. Clamped to 0.5° to avoid numeric blow-ups."_qs;

class PvRowSpacingTest : public pv_test::PvScreenTest
{
protected:
    PvRowSpacingScreen *screen() const { return static_cast<PvRowSpacingScreen *>(m_screen.get()); }
    void setAuto(bool on)
    {
        auto *toggle = testing_ui::find<ui::Switch>(m_screen.get(), u"Auto compute solar altitude"_qs);
        ASSERT_TRUE(toggle);
        if (toggle->isChecked() != on)
            toggle->click();
        testing_ui::settle();
    }
    // Picks the design moment through the date and time pickers, as a user would.
    void pickMoment(const QDate &date, const QTime &time)
    {
        whenShown<QCalendarWidget>([this, date, time](QCalendarWidget *calendar) {
            calendar->setSelectedDate(date);
            pressInDialog(u"OK"_qs);
            whenShown<QTimeEdit>([this, time](QTimeEdit *edit) {
                edit->setTime(time);
                pressInDialog(u"OK"_qs);
            });
        });
        ASSERT_NE(dateTimeButton(), nullptr);
        dateTimeButton()->click();
        testing_ui::settle();
    }
    QAbstractButton *dateTimeButton() const
    {
        for (QAbstractButton *b : m_screen->findChildren<QAbstractButton *>())
            if (b->text().startsWith(u"Date/Time: "_qs))
                return b;
        return nullptr;
    }
    // The same button in any language: the one that shows the moment with its bullet.
    QAbstractButton *momentButton() const
    {
        for (QAbstractButton *b : m_screen->findChildren<QAbstractButton *>())
            if (b->text().contains(u" • "_qs))
                return b;
        return nullptr;
    }
    // The page at this width in this language, its dates in the language's words and the
    // window's direction the language's, as the app sets them.
    void openIn(const QString &lang, int width)
    {
        pv_test::setLanguage(lang);
        if (!m_restoreLocale)
            m_restoreLocale = QLocale();
        QLocale::setDefault(QLocale(lang));
        QApplication::setLayoutDirection(lang == u"ar" ? Qt::RightToLeft : Qt::LeftToRight);
        open<PvRowSpacingScreen>(width);
        testing_ui::settle();
    }
    // The page in this language at this width: opened where the language changed, else the
    // open page resized.
    void openOrResize(const QString &lang, int width)
    {
        if (m_screen && lang == m_openLanguage) {
            m_screen->resize(width, m_screen->height());
            testing_ui::settle();
            return;
        }
        openIn(lang, width);
        m_openLanguage = lang;
    }
    QString m_openLanguage;
    void TearDown() override
    {
        if (m_restoreLocale)
            QLocale::setDefault(*m_restoreLocale);
        QApplication::setLayoutDirection(Qt::LeftToRight);
        pv_test::PvScreenTest::TearDown();
    }
    std::optional<QLocale> m_restoreLocale;
    QStringList figures() const
    {
        const auto &r = screen()->results();
        if (!r)
            return {};
        return {pv::fixedOrDash(r->altitude, 2), pv::fixedOrDash(r->h, 3), pv::fixedOrDash(r->b, 3),
                pv::fixedOrDash(r->s, 3), pv::fixedOrDash(r->p, 3)};
    }
};

} // namespace

TEST_F(PvRowSpacingTest, TheMenuOpensTheScreen)
{
    std::unique_ptr<ui::ToolScreen> page(PvEnergyMenuScreen::openItem(22));
    EXPECT_TRUE(qobject_cast<PvRowSpacingScreen *>(page.get()));
}

TEST(PvRowSpacingModel, DayOfYearAndSolarAltitude)
{
    EXPECT_EQ(pv_row::dayOfYear(QDateTime(QDate(2026, 1, 1), QTime(0, 0))), 1);
    EXPECT_EQ(pv_row::dayOfYear(QDateTime(QDate(2026, 12, 21), QTime(12, 0))), 355);
    EXPECT_EQ(pv_row::dayOfYear(QDateTime(QDate(2024, 12, 31), QTime(23, 59))), 366);
    EXPECT_NEAR(pv_row::solarAltitudeDeg(QDateTime(QDate(2026, 12, 21), QTime(12, 0)), 41.0082, 28.9784, 3), 23.99, 0.005);
    EXPECT_LT(pv_row::solarAltitudeDeg(QDateTime(QDate(2026, 12, 21), QTime(0, 0)), 41.0082, 28.9784, 3), 0);
    const pv_row::Result r = pv_row::calculate(1.72, 25, 0.30, 0.3);
    EXPECT_TRUE(r.clamped);
    EXPECT_EQ(r.altitude, 0.5);
    EXPECT_TRUE(pv_row::calculate(1.72, 25, 0.30, 0.5).clamped);
    EXPECT_FALSE(pv_row::calculate(1.72, 25, 0.30, 0.51).clamped);
}

TEST_F(PvRowSpacingTest, ManualAndAutomaticSun)
{
    open<PvRowSpacingScreen>();
    EXPECT_TRUE(shows(u"No calculation yet."_qs));
    EXPECT_EQ(screen()->designDateTime(), QDateTime(QDate(QDate::currentDate().year(), 12, 21), QTime(12, 0)));
    EXPECT_FALSE(testing_ui::find<QLineEdit>(m_screen.get(), kAltitude)->isVisible());
    setAuto(false);
    EXPECT_TRUE(shows(u"Enter altitude manually."_qs));
    press(u"Calculate"_qs);
    EXPECT_EQ(figures(), (QStringList{u"20.00"_qs, u"0.727"_qs, u"1.559"_qs, u"2.821"_qs, u"4.380"_qs}));
    EXPECT_TRUE(shows(u"20.00 °"_qs));
    EXPECT_TRUE(shows(u"4.380 m"_qs));
    EXPECT_EQ(screen()->warningText(), QString());

    type(kAltitude, u"0.3"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(figures(), (QStringList{u"0.50"_qs, u"0.727"_qs, u"1.559"_qs, u"117.671"_qs, u"119.230"_qs}));
    EXPECT_TRUE(shows(kWarning));
    type(kAltitude, u"0.5"_qs);
    press(u"Calculate"_qs);
    EXPECT_TRUE(shows(kWarning));
    // An invalid field removes the warning and keeps the old results.
    type(kAltitude, u"90"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(kAltitude), u"Must be within 0..90"_qs);
    EXPECT_FALSE(shows(kWarning));
    EXPECT_EQ(figures().value(3), u"117.671"_qs);
    for (const char16_t *bad : {u"0", u"-5"}) {
        type(kAltitude, QString::fromUtf16(bad));
        press(u"Calculate"_qs);
        EXPECT_EQ(errorOf(kAltitude), u"Must be within 0..90"_qs);
    }
    type(kAltitude, u"89.9"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(kAltitude), QString());

    setAuto(true);
    pickMoment(QDate(2026, 12, 21), QTime(12, 0));
    press(u"Calculate"_qs);
    EXPECT_EQ(figures().value(0), u"23.99"_qs);
    EXPECT_EQ(figures().value(3), u"2.308"_qs);
    EXPECT_EQ(figures().value(4), u"3.867"_qs);
    pickMoment(QDate(2026, 12, 21), QTime(0, 0));
    EXPECT_EQ(screen()->designDateTime(), QDateTime(QDate(2026, 12, 21), QTime(0, 0)));
    press(u"Calculate"_qs);
    EXPECT_EQ(figures().value(0), u"0.50"_qs);
    EXPECT_TRUE(shows(kWarning));

    // Cancelling the time picker keeps the stored moment.
    whenShown<QCalendarWidget>([this](QCalendarWidget *) {
        pressInDialog(u"OK"_qs);
        whenShown<QTimeEdit>([this](QTimeEdit *) { pressInDialog(u"Cancel"_qs); });
    });
    dateTimeButton()->click();
    testing_ui::settle();
    EXPECT_EQ(screen()->designDateTime(), QDateTime(QDate(2026, 12, 21), QTime(0, 0)));
}

TEST_F(PvRowSpacingTest, FieldChecks)
{
    open<PvRowSpacingScreen>();
    const struct
    {
        QString field;
        const char16_t *text;
        QString message;
    } cases[] = {
        {kTilt, u"0", u"Must be > 0"_qs},         {kClearance, u"0", u"Must be > 0"_qs},
        {kLength, u"", u"Required"_qs},           {kLength, u"-1", u"Must be > 0"_qs},
        {kLat, u"90.1", u"-90 .. +90"_qs},        {kLon, u"180.1", u"-180 .. +180"_qs},
        {kTz, u"-12.5", u"-12 .. +14"_qs},        {kTz, u"14.5", u"-12 .. +14"_qs},
        {kLat, u"", u"Required"_qs},
    };
    for (const auto &c : cases) {
        type(c.field, QString::fromUtf16(c.text));
        press(u"Calculate"_qs);
        EXPECT_EQ(errorOf(c.field), c.message) << QString::fromUtf16(c.text).toStdString();
        EXPECT_FALSE(screen()->results());
        press(u"Calculate"_qs);
        type(kLength, u"1.72"_qs);
        type(kTilt, u"25"_qs);
        type(kClearance, u"0.30"_qs);
        type(kLat, u"41"_qs);
        type(kLon, u"29"_qs);
        type(kTz, u"3"_qs);
    }
    type(kLength, QString(400, u'9'));
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(kLength), u"Invalid"_qs);
    for (const auto &[field, text] : {std::pair{kLat, u"90"}, std::pair{kLat, u"-90"}, std::pair{kLon, u"180"},
                                      std::pair{kLon, u"-180"}, std::pair{kTz, u"-12"}, std::pair{kTz, u"14"}}) {
        type(kLength, u"1 72"_qs); // spaces are dropped: 172
        type(field, QString::fromUtf16(text));
        press(u"Calculate"_qs);
        EXPECT_EQ(errorOf(field), QString()) << QString::fromUtf16(text).toStdString();
    }
    EXPECT_EQ(pv::fixedOrDash(screen()->results()->b, 3), u"155.885"_qs); // 172 · cos 25°
    // The manual altitude is checked only while it is on the page.
    type(kLength, u"1,72"_qs);
    testing_ui::find<QLineEdit>(m_screen.get(), kAltitude)->setText(u""_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(pv::fixedOrDash(screen()->results()->h, 3), u"0.727"_qs);
}

TEST_F(PvRowSpacingTest, ReportMixesCurrentInputsWithTheLastResults)
{
    open<PvRowSpacingScreen>();
    pickMoment(QDate(2026, 12, 21), QTime(12, 0));
    press(u"Copy"_qs);
    const QString before = m_clipboard.text();
    EXPECT_TRUE(before.startsWith(u"PV Row Spacing (Self-Shading) Report\n—\nModule length (along slope): 1.72 m\nTilt: 25°\n"
                                  u"Front edge ground clearance: 0.30 m\n—\nMode: Auto (NOAA approx.)\nLatitude: 41.0082°\n"
                                  u"Longitude: 28.9784°\nTime zone (UTC): UTC3\nDate/Time: "_qs))
        << before.toStdString();
    EXPECT_TRUE(before.contains(u" • 12:00\n—\nSolar altitude: -°\nH = L·sin(β): - m\nB = L·cos(β): - m\n"
                                u"S ≈ (H + clearance) / tan(α): - m\nMinimum Pitch P = B + S: - m\n—\n"_qs));
    EXPECT_EQ(snack(), u"Report copied to clipboard"_qs);

    press(u"Calculate"_qs);
    setAuto(false);
    press(u"Share"_qs);
    ASSERT_EQ(m_share.texts().size(), 1);
    EXPECT_EQ(m_share.texts()[0].subject, u"PV Row Spacing (Pitch) Calculation"_qs);
    EXPECT_TRUE(m_share.texts()[0].text.contains(
        u"—\nMode: Manual (Altitude)\nSolar altitude: 20°\n—\nSolar altitude: 23.99°\nH = L·sin(β): 0.727 m\n"
        u"B = L·cos(β): 1.559 m\nS ≈ (H + clearance) / tan(α): 2.308 m\nMinimum Pitch P = B + S: 3.867 m\n—\n"_qs))
        << m_share.texts()[0].text.toStdString();

    // The warning keeps the language of its calculation.
    type(kAltitude, u"0.2"_qs);
    press(u"Calculate"_qs);
    pv_test::setLanguage(u"de"_qs);
    screen()->retranslate();
    EXPECT_EQ(screen()->warningText(), kWarning);
    EXPECT_TRUE(screen()->reportText().startsWith(AppLocalizations::of().pv_row_spacing_reportTitle()));
}

// The design moment's day, month and year stay together on one line of the narrow button, with
// its bullet and time, in the Latin digits of the page's other numbers in every language.
TEST_F(PvRowSpacingTest, TheMomentsDateAndTimeStayOnOneLineOfTheButton)
{
    for (const QString &lang : {u"ar"_qs, u"en"_qs, u"de"_qs}) {
        pv_test::setLanguage(lang);
        // The date in the language's own words, as the app sets it.
        const QLocale before;
        QLocale::setDefault(QLocale(lang));
        open<PvRowSpacingScreen>(360);
        QLocale::setDefault(before);
        QAbstractButton *button = nullptr;
        for (QAbstractButton *b : m_screen->findChildren<QAbstractButton *>())
            if (b->text().contains(u"•"_qs))
                button = b;
        ASSERT_NE(button, nullptr) << qPrintable(lang);
        EXPECT_FALSE(std::any_of(button->text().cbegin(), button->text().cend(),
                                 [](QChar c) { return c.isDigit() && (c < u'0' || c > u'9'); }))
            << qPrintable(lang) << ": " << qPrintable(button->text());
        const QDate date = screen()->designDateTime().date();
        const QString month = QLocale(lang).monthName(date.month(), QLocale::LongFormat);
        const QStringList lines = test::drawnLines(test::drawnText(button));
        EXPECT_GT(lines.size(), 1) << qPrintable(lang) << ": the case needs a label that wraps";
        const auto withTime = std::find_if(lines.cbegin(), lines.cend(), [](const QString &line) { return line.contains(u"12:00"_qs); });
        ASSERT_NE(withTime, lines.cend()) << qPrintable(lines.join(u" | "_qs));
        for (const QString &part : {u"•"_qs, QString::number(date.year()), QString::number(date.day())})
            EXPECT_TRUE(withTime->contains(part)) << qPrintable(lang) << ": " << qPrintable(part) << " in "
                                                 << qPrintable(lines.join(u" | "_qs));
        // Drawn lines hold a right-to-left word's letters from the left.
        QString mirrored = month;
        std::reverse(mirrored.begin(), mirrored.end());
        EXPECT_TRUE(withTime->contains(month) || withTime->contains(mirrored))
            << qPrintable(lang) << ": " << qPrintable(lines.join(u" | "_qs));
    }
}

namespace {

// Where a user clicking at this point of the window lands, clicked there.
QWidget *clickInWindow(QWidget *window, QPoint at)
{
    QWidget *hit = window->childAt(at);
    if (hit)
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window, at));
    return hit;
}

// What the day grid draws in each cell: the text, and the colour of a day's number.
struct DrawnCell
{
    QString text;
    QColor color;
};

QMap<std::pair<int, int>, DrawnCell> drawnCells(QTableView *grid)
{
    QMap<std::pair<int, int>, DrawnCell> cells;
    for (const test::DrawnRun &run : test::drawnText(grid->viewport())) {
        const QModelIndex index = grid->indexAt((run.origin + QPointF(run.width / 2, -2)).toPoint());
        if (!index.isValid())
            continue;
        DrawnCell &cell = cells[{index.row(), index.column()}];
        // A selected cell draws its text again over its highlight.
        if (cell.text.isEmpty())
            cell = {run.text, run.pen.color()};
    }
    return cells;
}

} // namespace

// The date picker's seven day columns stand whole inside the dialog at every width down to
// 250 px in every language, each heading drawn uncut, and a click on any day of the month shown
// picks that day. The page opens once per language and is resized through the widths.
TEST_F(PvRowSpacingTest, EveryDayOfTheMonthCanBeSeenAndClickedInTheDatePicker)
{
    for (const QString &lang : {u"ar"_qs, u"az"_qs, u"de"_qs, u"en"_qs, u"es"_qs, u"fr"_qs, u"hi"_qs, u"it"_qs,
                                u"ru"_qs, u"tr"_qs, u"uk"_qs, u"zh"_qs})
        for (const int width : {250, 300, 360, 1400}) {
            SCOPED_TRACE(qPrintable(lang + u' ' + QString::number(width)));
            openOrResize(lang, width);
            int picked = 0;
            whenShown<QCalendarWidget>([&](QCalendarWidget *calendar) {
                QWidget *window = m_screen->window();
                auto *grid = calendar->findChild<QTableView *>(u"qt_calendar_calendarview"_qs);
                ui::ModalLayer *layer = ui::ModalLayer::top(window);
                ASSERT_TRUE(grid && layer);
                const QRect panel(layer->panel()->mapTo(window, QPoint()), layer->panel()->size());
                EXPECT_TRUE(window->rect().contains(panel)) << panel.x() << ' ' << panel.width();
                const QAbstractItemModel *model = grid->model();
                ASSERT_EQ(model->columnCount(), 7);
                const int margin = (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) * 2;
                const QFontMetrics metrics(grid->font());
                const QMap<std::pair<int, int>, DrawnCell> drawn = drawnCells(grid);
                for (int column = 0; column < 7; ++column) {
                    const QRect cell = grid->visualRect(model->index(0, column));
                    EXPECT_TRUE(grid->viewport()->rect().contains(cell)) << column << ": " << cell.x() << '+' << cell.width();
                    const QString heading = drawn.value({0, column}).text;
                    EXPECT_FALSE(heading.isEmpty()) << column;
                    EXPECT_LE(metrics.horizontalAdvance(heading) + margin, cell.width()) << qPrintable(heading);
                }
                const int month = calendar->monthShown();
                const int year = calendar->yearShown();
                for (int row = 1; row < model->rowCount(); ++row)
                    for (int column = 0; column < 7; ++column) {
                        const int day = model->index(row, column).data().toInt();
                        // The first row's late days are the month before's, the last rows' early days the next one's.
                        if ((row == 1 && day > 7) || (row >= 5 && day < 15))
                            continue;
                        const QRect cell = grid->visualRect(model->index(row, column));
                        const QPoint centre = grid->viewport()->mapTo(window, cell.center());
                        EXPECT_TRUE(grid->viewport()->rect().contains(cell)) << day << ": " << cell.x() << '+' << cell.width();
                        EXPECT_TRUE(panel.contains(centre)) << day;
                        EXPECT_EQ(clickInWindow(window, centre), grid->viewport()) << day;
                        if (calendar->selectedDate() == QDate(year, month, day))
                            ++picked;
                        else
                            ADD_FAILURE() << day << " clicked, " << qPrintable(calendar->selectedDate().toString(Qt::ISODate)) << " picked";
                    }
                QTest::keyClick(layer, Qt::Key_Escape);
            });
            ASSERT_TRUE(momentButton());
            momentButton()->click();
            testing_ui::settle();
            EXPECT_EQ(picked, QDate(screen()->designDateTime().date()).daysInMonth());
        }
}

// The time picker writes the time as the page's button does, on the 24-hour clock in every
// language (English's own clock writes 12:00 PM).
TEST_F(PvRowSpacingTest, TheTimePickerShowsTheTimeAsTheButton)
{
    for (const QString &lang : {u"en"_qs, u"ar"_qs, u"hi"_qs, u"de"_qs}) {
        SCOPED_TRACE(qPrintable(lang));
        openIn(lang, 360);
        ASSERT_TRUE(momentButton());
        const auto buttonTime = [this] { return momentButton()->text().section(u" • "_qs, -1); };
        EXPECT_EQ(buttonTime(), u"12:00"_qs);
        QStringList shown;
        whenShown<QCalendarWidget>([&](QCalendarWidget *calendar) {
            QTest::keyClick(calendar->focusProxy(), Qt::Key_Return);
            whenShown<QTimeEdit>([&](QTimeEdit *edit) {
                auto *value = m_screen->window()->findChild<QLabel *>(u"pickerValue"_qs);
                ASSERT_TRUE(value);
                shown << edit->text() << value->text();
                edit->setTime(QTime(13, 5));
                shown << edit->text() << value->text();
                pressInDialog(QCoreApplication::translate("QPlatformTheme", "OK"));
            });
        });
        momentButton()->click();
        testing_ui::settle();
        EXPECT_EQ(shown, (QStringList{u"12:00"_qs, u"12:00"_qs, u"13:05"_qs, u"13:05"_qs}));
        EXPECT_EQ(buttonTime(), u"13:05"_qs);
        EXPECT_EQ(screen()->designDateTime().time(), QTime(13, 5));
    }
}

// The time typed into the time picker is the moment's, hours first, in a right-to-left window
// too: "1405" typed as the field opens gives 14:05 on the page's button and in its calculation.
TEST_F(PvRowSpacingTest, TheTimeTypedInThePickerIsTheMomentsTime)
{
    for (const QString &lang : {u"ar"_qs, u"en"_qs})
        for (const int width : {250, 800}) {
            SCOPED_TRACE(qPrintable(lang + u' ' + QString::number(width)));
            openIn(lang, width);
            ASSERT_TRUE(momentButton());
            QString field;
            whenShown<QCalendarWidget>([&](QCalendarWidget *calendar) {
                QTest::keyClick(calendar->focusProxy(), Qt::Key_Return);
                whenShown<QTimeEdit>([&](QTimeEdit *edit) {
                    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }, testing_ui::kHangGuardMs));
                    QTest::keyClicks(edit, u"1405"_qs);
                    field = edit->text();
                    pressInDialog(QCoreApplication::translate("QPlatformTheme", "OK"));
                });
            });
            momentButton()->click();
            testing_ui::settle();
            EXPECT_EQ(field, u"14:05"_qs);
            EXPECT_TRUE(momentButton()->text().endsWith(u" • 14:05"_qs)) << qPrintable(momentButton()->text());
            const QDateTime moment = screen()->designDateTime();
            EXPECT_EQ(moment.time(), QTime(14, 5));
            for (QAbstractButton *action : m_screen->calculateActions())
                if (action->isVisible())
                    action->click();
            testing_ui::settle();
            EXPECT_EQ(figures().value(0),
                      pv::fixedOrDash(pv_row::solarAltitudeDeg(QDateTime(moment.date(), QTime(14, 5)), 41.0082, 28.9784, 3), 2));
        }
}

// In every language the date picker heads its day columns with the language's day names, never
// with digits, a narrow name whole; it marks the days the language's own locale takes as the
// weekend, and only those; and it shows the month's name whole, or its short form where the
// whole one does not fit. The page opens once per language and is resized through the widths.
TEST_F(PvRowSpacingTest, TheDatePickerHeadsItsDaysWithNamesAndMarksTheLanguagesWeekend)
{
    const std::map<QString, QStringList> narrowHeads = {
        {u"az"_qs, {u"B"_qs, u"Ç"_qs, u"Ç"_qs, u"C"_qs, u"C"_qs, u"Ş"_qs, u"B"_qs}},
        {u"hi"_qs, {u"र"_qs, u"सो"_qs, u"मं"_qs, u"बु"_qs, u"गु"_qs, u"शु"_qs, u"श"_qs}},
    };
    for (const QString &lang : {u"ar"_qs, u"az"_qs, u"de"_qs, u"en"_qs, u"es"_qs, u"fr"_qs, u"hi"_qs, u"it"_qs,
                                u"ru"_qs, u"tr"_qs, u"uk"_qs, u"zh"_qs})
        for (const int width : {250, 360, 800}) {
            SCOPED_TRACE(qPrintable(lang + u' ' + QString::number(width)));
            openOrResize(lang, width);
            const QLocale locale(lang);
            whenShown<QCalendarWidget>([&](QCalendarWidget *calendar) {
                auto *grid = calendar->findChild<QTableView *>(u"qt_calendar_calendarview"_qs);
                auto *month = calendar->findChild<QToolButton *>(u"qt_calendar_monthbutton"_qs);
                ASSERT_TRUE(grid && month);
                const QMap<std::pair<int, int>, DrawnCell> cells = drawnCells(grid);
                QStringList heads;
                QSet<QRgb> weekend, workdays;
                for (int column = 0; column < 7; ++column) {
                    const QString head = cells.value({0, column}).text;
                    heads << head;
                    EXPECT_TRUE(std::any_of(head.cbegin(), head.cend(), [](QChar c) { return c.isLetter(); })
                                && std::none_of(head.cbegin(), head.cend(), [](QChar c) { return c.isDigit(); }))
                        << column << ": " << qPrintable(head);
                    const auto day = Qt::DayOfWeek((int(locale.firstDayOfWeek()) - 1 + column) % 7 + 1);
                    for (int row = 1; row < grid->model()->rowCount(); ++row) {
                        const DrawnCell cell = cells.value({row, column});
                        const QDate date(calendar->yearShown(), calendar->monthShown(), cell.text.toInt());
                        // Days of the months beside it are drawn alike; the chosen one is highlighted.
                        if ((row == 1 && date.day() > 7) || (row >= 5 && date.day() < 15) || date == calendar->selectedDate())
                            continue;
                        EXPECT_EQ(date.dayOfWeek(), int(day)) << qPrintable(cell.text);
                        (locale.weekdays().contains(day) ? workdays : weekend).insert(cell.color.rgb());
                    }
                }
                EXPECT_EQ(weekend.size(), 1);
                EXPECT_EQ(workdays.size(), 1);
                EXPECT_FALSE(weekend.intersects(workdays));
                if (width == 250 && narrowHeads.count(lang)) {
                    EXPECT_EQ(heads, narrowHeads.at(lang)) << qPrintable(heads.join(u' '));
                }

                const QString whole = locale.standaloneMonthName(calendar->monthShown(), QLocale::LongFormat);
                const QString brief = locale.standaloneMonthName(calendar->monthShown(), QLocale::ShortFormat);
                EXPECT_TRUE(month->text() == whole || month->text() == brief) << qPrintable(month->text());
                if (width == 800) {
                    EXPECT_EQ(month->text(), whole);
                }
                QString drawn;
                for (const test::DrawnRun &run : test::drawnText(month))
                    drawn += run.text;
                EXPECT_EQ(drawn, month->text());
                QTest::keyClick(ui::ModalLayer::top(m_screen->window()), Qt::Key_Escape);
            });
            ASSERT_TRUE(momentButton());
            momentButton()->click();
            testing_ui::settle();
        }
}

TEST_F(PvRowSpacingTest, ATiltPastUprightIsRefusedAndTheResultsGo)
{
    const QString atMost = ui::ruleMessage(AppLocalizations::of(), core::FieldRule::atMost(90, u"°"_qs));
    open<PvRowSpacingScreen>();
    setAuto(false);
    // B = L·cos(β): -1.694 m at 170°, -0.299 m at 100°, -2.834 m at 1e12° before.
    for (const char16_t *text : {u"170", u"100", u"90.000001", u"1e12"}) {
        SCOPED_TRACE(QString::fromUtf16(text).toStdString());
        type(kTilt, u"25"_qs);
        press(u"Calculate"_qs);
        ASSERT_TRUE(screen()->results());
        type(kTilt, QString::fromUtf16(text));
        press(u"Calculate"_qs);
        EXPECT_EQ(errorOf(kTilt), atMost);
        EXPECT_FALSE(screen()->results());
        EXPECT_TRUE(shows(u"No calculation yet."_qs));
        press(u"Copy"_qs);
        EXPECT_TRUE(m_clipboard.text().contains(u"\nB = L·cos(β): - m\nS ≈ (H + clearance) / tan(α): - m\n"
                                                u"Minimum Pitch P = B + S: - m\n"_qs))
            << m_clipboard.text().toStdString();
    }
    // Upright is the end of the range: the module covers no ground.
    type(kTilt, u"90"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(kTilt), QString());
    EXPECT_EQ(figures().value(2), u"0.000"_qs);
    EXPECT_EQ(figures().value(4), u"5.550"_qs) << figures().join(u' ').toStdString();

    type(kTilt, u"100"_qs);
    press(u"Calculate"_qs);
    pv_test::setLanguage(u"it"_qs);
    m_screen->retranslate();
    const AppLocalizations &l = AppLocalizations::of();
    EXPECT_EQ(errorOf(l.pv_row_spacing_tiltLabel()), ui::ruleMessage(l, core::FieldRule::atMost(90, u"°"_qs)));
}
