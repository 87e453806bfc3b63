#include "screens/process/dead_time.h"
#include "screens/process/dead_time_screen.h"

#include "platform/clipboard.h"
#include "process_test_support.h"
#include "ui/layout/card.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <memory>

using namespace dead_time;
using testing_ui::press;
using testing_ui::showsText;
using testing_ui::typeInto;

namespace {

constexpr Micros kSecond = 1000000;

// A clock the test moves by hand; the time of day starts at 09:15:00.
struct FakeClock
{
    Micros now = 5 * kSecond;
    DeadTimeScreen::Clocks clocks()
    {
        return {[this] { return now; }, [this] { return QTime(9, 15, 0).addMSecs(int(now / 1000)); }};
    }
};

} // namespace

TEST(DeadTimeModel, DurationsAndSecondsAsText)
{
    const struct
    {
        Micros us;
        const char16_t *text;
    } durations[] = {
        {3207000, u"00:03.20"},      {75300000, u"01:15.30"},    {3725500000LL, u"01:02:05.50"},
        {360000000000LL, u"100:00:00.00"}, {-2000000, u"-00:02.00"}, {0, u"00:00.00"},
        {999, u"00:00.00"}, // truncated to whole milliseconds
    };
    for (const auto &d : durations)
        EXPECT_EQ(fmtDuration(d.us), QString::fromUtf16(d.text)) << d.us;
    EXPECT_EQ(prettySeconds(59.999), u"60.00 sn");
    EXPECT_EQ(prettySeconds(90), u"1.50 dk");
    EXPECT_EQ(prettySeconds(5400), u"1.50 saat");
    EXPECT_EQ(prettySeconds(NAN), u"—");
    EXPECT_EQ(fmtWall(std::nullopt), u"—");
    EXPECT_EQ(fmtWall(QTime(7, 5, 9)), u"07:05:09");
    EXPECT_EQ(toSeconds(3200999), 3.2);
}

TEST(DeadTimeModel, ManualTimesTauDampingAndClasses)
{
    EXPECT_EQ(manualDeadTime(u"0"_qs, u"12,5"_qs), 12500000);
    EXPECT_EQ(manualDeadTime(u"0"_qs, u"1.2346"_qs), 1235000);
    EXPECT_EQ(manualDeadTime(u" 5 "_qs, u"3"_qs), -2000000);
    EXPECT_FALSE(manualDeadTime(QString(), u"3"_qs));
    EXPECT_FALSE(manualDeadTime(u"0"_qs, u"Infinity"_qs));
    EXPECT_FALSE(manualDeadTime(u"0"_qs, u"1e300"_qs)); // does not fit 64-bit microseconds

    EXPECT_EQ(tauSeconds(true, u"30"_qs), 30);
    EXPECT_FALSE(tauSeconds(true, u"0"_qs));
    EXPECT_FALSE(tauSeconds(true, u"-3"_qs));
    EXPECT_FALSE(tauSeconds(true, u"NaN"_qs));
    EXPECT_FALSE(tauSeconds(false, u"30"_qs));
    EXPECT_EQ(dampingSeconds(true, u"0"_qs), 0);
    EXPECT_FALSE(dampingSeconds(true, u"-1"_qs));
    EXPECT_EQ(correctedSeconds(3200000, 1.5), 1.7000000000000002);
    EXPECT_EQ(correctedSeconds(3200000, 0.0), 3.2);
    EXPECT_EQ(correctedSeconds(3200000, 5.0), 0);
    EXPECT_EQ(correctedSeconds(-2000000, std::nullopt), 0);
    EXPECT_FALSE(correctedSeconds(std::nullopt, 1.0));

    const struct
    {
        std::optional<Micros> l;
        std::optional<double> tau;
        Risk risk;
        bool byRatio;
    } classes[] = {
        {std::nullopt, 30.0, Risk::None, false},
        {1999000, std::nullopt, Risk::Low, false},
        {2000000, std::nullopt, Risk::Medium, false},
        {3200000, std::nullopt, Risk::Medium, false},
        {10000000, std::nullopt, Risk::High, false},
        {-2000000, std::nullopt, Risk::Low, false},
        {3200000, 30.0, Risk::Low, true},
        {3000000, 5.0, Risk::High, true},   // exactly 0.6
        {1000000, 5.0, Risk::Medium, true}, // exactly 0.2
        {600000, 3.0, Risk::Medium, true},  // 0.6 / 3 lies just below 0.2 in binary
    };
    for (const auto &c : classes) {
        const Classification got = classify(c.l, c.tau);
        EXPECT_EQ(got.risk, c.risk) << c.l.value_or(-1);
        EXPECT_EQ(got.byRatio, c.byRatio) << c.l.value_or(-1);
    }
}

TEST(DeadTimeModel, StopwatchPausesAndResets)
{
    Micros now = 0;
    Stopwatch sw([&now] { return now; });
    EXPECT_FALSE(sw.isRunning());
    sw.start();
    now += kSecond;
    sw.stop();
    now += 5 * kSecond;
    EXPECT_EQ(sw.elapsed(), kSecond);
    sw.start();
    now += kSecond;
    EXPECT_EQ(sw.elapsed(), 2 * kSecond);
    sw.reset();
    EXPECT_TRUE(sw.isRunning());
    now += 300000;
    EXPECT_EQ(sw.elapsed(), 300000);
}

class DeadTimeScreenTest : public process_test::ScreenTest<DeadTimeScreen>
{
protected:
    DeadTimeScreen *make() override { return new DeadTimeScreen(clock.clocks()); }

    // One period of the ticker, without waiting for it.
    void tick(Micros advance = 100000)
    {
        clock.now += advance;
        QMetaObject::invokeMethod(screen->ticker(), "timeout");
    }
    QString valueBeside(const QString &key)
    {
        const QStringList texts = testing_ui::visibleTexts(screen);
        const int i = texts.indexOf(key);
        return i >= 0 && i + 1 < texts.size() ? texts[i + 1] : QString();
    }
    void setSwitch(const QString &name, bool on)
    {
        auto *box = testing_ui::find<ui::Switch>(screen, name);
        ASSERT_TRUE(box);
        if (box->isChecked() != on)
            box->click();
    }

    FakeClock clock;
};

TEST_F(DeadTimeScreenTest, AFreshScreenShowsNothingMeasured)
{
    EXPECT_EQ(screen->ticker()->interval(), 100);
    EXPECT_TRUE(screen->ticker()->isActive());
    EXPECT_EQ(screen->ticker()->parent(), screen);
    EXPECT_FALSE(screen->isManualMode());
    EXPECT_TRUE(showsText(screen, u"Select t0/t1 to calc"_qs));
    EXPECT_EQ(valueBeside(u"Dead Time (L)"_qs), u"—");
    EXPECT_EQ(valueBeside(u"L_corrected"_qs), u"—");
    EXPECT_EQ(valueBeside(u"L / τ"_qs), u"—");
    EXPECT_TRUE(showsText(screen, u"00:00.00"_qs));
    EXPECT_EQ(valueBeside(u"t0 (Step time)"_qs), u"00:00.00  •  —");
    EXPECT_EQ(valueBeside(u"t1 (Response time)"_qs), u"—");
    EXPECT_FALSE(showsText(screen, AppLocalizations::of().deadtime_msg_23()));
    for (const QString &name : {u"τ (s)"_qs, u"Damping (sec)"_qs})
        EXPECT_TRUE(edit(name)->text().isEmpty() && !edit(name)->isEnabled()) << qPrintable(name);
    EXPECT_EQ(screen->buildReport(),
              u"Dead Time Calculator\n"
              "Mode: STOPWATCH\n"
              "t0 (Step time): — | -\n"
              "t1 (Response time): — | -\n"
              "L: -\n"
              "Note: This includes transport delay + measurement lag together. Separating them is usually not "
              "possible.\n"_qs);

    // Ticks of a stopped stopwatch change nothing.
    tick(kSecond);
    EXPECT_EQ(screen->displayedElapsed(), 0);
}

TEST_F(DeadTimeScreenTest, StepThenResponseMeasuresTheDeadTime)
{
    ASSERT_TRUE(press(screen, u"Step Applied (Start)"_qs));
    EXPECT_TRUE(screen->isRunning());
    EXPECT_TRUE(showsText(screen, u"Pause"_qs) || testing_ui::find<QAbstractButton>(screen, u"Pause"_qs));
    for (int i = 0; i < 32; ++i)
        tick();
    EXPECT_EQ(screen->displayedElapsed(), 3200000);
    EXPECT_TRUE(showsText(screen, u"00:03.20"_qs));
    clock.now += 5000; // the mark takes the live reading, not the one displayed
    ASSERT_TRUE(press(screen, u"Response Started (Mark)"_qs));
    EXPECT_EQ(screen->deadTime(), 3205000);
    clock.now -= 5000;

    ASSERT_TRUE(press(screen, u"Step Applied (Start)"_qs));
    EXPECT_FALSE(screen->deadTime());
    clock.now += 3200000;
    press(screen, u"Response Started (Mark)"_qs);
    EXPECT_EQ(valueBeside(u"t0 (Step time)"_qs), u"00:00.00  •  09:15:08");
    EXPECT_EQ(valueBeside(u"t1 (Response time)"_qs), u"00:03.20  •  09:15:11");
    EXPECT_TRUE(showsText(screen, u"Medium dead time"_qs));
    EXPECT_EQ(valueBeside(u"Dead Time (L)"_qs), u"3.20 s  •  3.20 s  •  00:03.20");
    EXPECT_TRUE(showsText(screen, AppLocalizations::of().deadtime_msg_23()));

    setSwitch(u"Optional: Evaluate with Time Constant (τ)"_qs, true);
    ASSERT_TRUE(typeInto(screen, u"τ (s)"_qs, u"30"_qs));
    EXPECT_TRUE(showsText(screen, u"Good (low L/τ)"_qs));
    EXPECT_EQ(valueBeside(u"L / τ"_qs), u"0.107");
    setSwitch(u"Optional: Transmitter Damping (sec)"_qs, true);
    ASSERT_TRUE(typeInto(screen, u"Damping (sec)"_qs, u"1,5"_qs));
    EXPECT_EQ(valueBeside(u"L_corrected"_qs), u"1.70 s  •  1.70 s");

    platform::FakeClipboard clipboard;
    platform::ScopedClipboard scope(clipboard);
    ASSERT_TRUE(press(screen, u"Copy Report"_qs));
    EXPECT_EQ(clipboard.text(),
              u"Dead Time Calculator\n"
              "Mode: STOPWATCH\n"
              "t0 (Step time): 09:15:08 | 00:00.00\n"
              "t1 (Response time): 09:15:11 | 00:03.20\n"
              "L: 3.20 sn (3.20 sn)\n"
              "Damping (sec): 1.50 sn\n"
              "L_corrected: 1.70 sn (1.70 sn)\n"
              "τ: 30.00 sn\n"
              "L/τ: 0.107\n"
              "Note: This includes transport delay + measurement lag together. Separating them is usually not "
              "possible.\n"_qs);
    EXPECT_EQ(process_test::takeSnack(), u"Report copied to clipboard.");

    // A second mark replaces the first.
    clock.now += kSecond;
    press(screen, u"Response Started (Mark)"_qs);
    EXPECT_EQ(screen->deadTime(), 4200000);
    // Switched off, τ no longer counts although its text stays.
    setSwitch(u"Optional: Evaluate with Time Constant (τ)"_qs, false);
    EXPECT_TRUE(showsText(screen, u"Medium dead time"_qs));
    EXPECT_EQ(edit(u"τ (s)"_qs)->text(), u"30");
}

TEST_F(DeadTimeScreenTest, PausedTimeIsNotCountedAndTheDisplayKeepsItsLastValue)
{
    press(screen, u"Step Applied (Start)"_qs);
    tick(kSecond);
    clock.now += 50000;
    ASSERT_TRUE(press(screen, u"Pause"_qs));
    EXPECT_FALSE(screen->isRunning());
    EXPECT_EQ(screen->displayedElapsed(), kSecond); // up to one period behind the true reading
    tick(5 * kSecond);
    EXPECT_EQ(screen->displayedElapsed(), kSecond);
    ASSERT_TRUE(press(screen, u"Resume"_qs));
    tick(950000);
    press(screen, u"Response Started (Mark)"_qs);
    EXPECT_EQ(screen->deadTime(), 2000000);
    EXPECT_TRUE(showsText(screen, u"Medium dead time"_qs)); // exactly 2 s
}

TEST_F(DeadTimeScreenTest, TheResponseMarkNeedsARunningOrPausedStopwatch)
{
    ASSERT_TRUE(press(screen, u"Response Started (Mark)"_qs));
    EXPECT_EQ(process_test::takeSnack(), u"Start with 'Step Applied' first.");
    EXPECT_EQ(valueBeside(u"t1 (Response time)"_qs), u"—");

    // Started with Resume: no step mark, so the response is shown but there is no L.
    press(screen, u"Resume"_qs);
    clock.now += kSecond;
    press(screen, u"Response Started (Mark)"_qs);
    EXPECT_EQ(valueBeside(u"t1 (Response time)"_qs), u"00:01.00  •  09:15:06");
    EXPECT_FALSE(screen->deadTime());
    EXPECT_TRUE(showsText(screen, u"Select t0/t1 to calc"_qs));

    // After a reset the mark is refused again.
    for (QAbstractButton *b : screen->findChildren<QAbstractButton *>())
        if (testing_ui::accessibleName(b) == u"Reset")
            b->click();
    EXPECT_FALSE(screen->isRunning());
    press(screen, u"Response Started (Mark)"_qs);
    EXPECT_EQ(process_test::takeSnack(), u"Start with 'Step Applied' first.");
}

TEST_F(DeadTimeScreenTest, ManualModeKeepsTheStopwatchRunningAndResetKeepsTheMode)
{
    press(screen, u"Step Applied (Start)"_qs);
    auto *modeButton = testing_ui::find<QAbstractButton>(screen, u"Manual input mode"_qs);
    ASSERT_TRUE(modeButton);
    modeButton->click();
    EXPECT_TRUE(screen->isManualMode());
    EXPECT_TRUE(showsText(screen, u"MANUAL"_qs) || testing_ui::find<QWidget>(screen, u"MANUAL"_qs));
    ASSERT_TRUE(typeInto(screen, u"t1 (s)"_qs, u"12,5"_qs));
    EXPECT_TRUE(showsText(screen, u"Select t0/t1 to calc"_qs));
    ASSERT_TRUE(press(screen, u"t0 = 0"_qs));
    EXPECT_EQ(edit(u"t0 (s)"_qs)->text(), u"0");
    EXPECT_TRUE(showsText(screen, u"Long dead time"_qs));
    EXPECT_EQ(valueBeside(u"Dead Time (L)"_qs), u"12.50 s  •  12.50 s  •  00:12.50");

    typeInto(screen, u"t0 (s)"_qs, u"5"_qs);
    typeInto(screen, u"t1 (s)"_qs, u"3"_qs);
    setSwitch(u"Optional: Transmitter Damping (sec)"_qs, true);
    typeInto(screen, u"Damping (sec)"_qs, u"0"_qs);
    EXPECT_TRUE(showsText(screen, u"Short dead time"_qs));
    EXPECT_EQ(valueBeside(u"L_corrected"_qs), u"0.00 s  •  0.00 s");
    typeInto(screen, u"t0 (s)"_qs, QString());
    EXPECT_TRUE(screen->buildReport().contains(u"\nMode: MANUAL\nt0: - sn\nt1: 3 sn\nL: -\nDamping (sec): 0.00 sn\n"
                                               "L_corrected: -\n"));

    // Back in stopwatch mode the stopwatch has kept running and its step mark is still there.
    clock.now += 2 * kSecond;
    testing_ui::find<QAbstractButton>(screen, u"Stopwatch mode"_qs)->click();
    EXPECT_TRUE(screen->isRunning());
    press(screen, u"Response Started (Mark)"_qs);
    EXPECT_EQ(screen->deadTime(), 2 * kSecond);

    testing_ui::find<QAbstractButton>(screen, u"Manual input mode"_qs)->click();
    typeInto(screen, u"t1 (s)"_qs, u"4"_qs);
    for (QAbstractButton *b : screen->findChildren<QAbstractButton *>())
        if (testing_ui::accessibleName(b) == u"Reset")
            b->click();
    EXPECT_TRUE(screen->isManualMode());
    EXPECT_FALSE(screen->isRunning());
    for (const QString &name : {u"t0 (s)"_qs, u"t1 (s)"_qs, u"τ (s)"_qs, u"Damping (sec)"_qs})
        EXPECT_TRUE(edit(name)->text().isEmpty()) << qPrintable(name);
    EXPECT_FALSE(testing_ui::find<ui::Switch>(screen, u"Optional: Transmitter Damping (sec)"_qs)->isChecked());
}

TEST_F(DeadTimeScreenTest, TauWithoutDeadTimeAddsNoTauLinesAndLanguageChangesAtOnce)
{
    setSwitch(u"Optional: Evaluate with Time Constant (τ)"_qs, true);
    typeInto(screen, u"τ (s)"_qs, u"30"_qs);
    EXPECT_EQ(valueBeside(u"L / τ"_qs), u"—");
    EXPECT_FALSE(screen->buildReport().contains(u"τ: "));

    switchLanguage(u"ar"_qs);
    EXPECT_TRUE(showsText(screen, AppLocalizations::of().deadtime_msg_5()));
    EXPECT_TRUE(showsText(screen, AppLocalizations::of().deadtime_msg_16()));
    EXPECT_TRUE(testing_ui::find<QAbstractButton>(screen, AppLocalizations::of().deadtime_msg_17()));
    EXPECT_TRUE(screen->buildReport().startsWith(AppLocalizations::of().deadtime_msg_1() + u'\n'));
}

// The page's time units, field labels and damping example are in the page's language; the
// report's units are the same in every language.
TEST_F(DeadTimeScreenTest, TimeUnitsOfThePageAndTheReport)
{
    auto *modeButton = testing_ui::find<QAbstractButton>(screen, u"Manual input mode"_qs);
    ASSERT_TRUE(modeButton);
    modeButton->click();
    ASSERT_TRUE(typeInto(screen, u"t0 (s)"_qs, u"0"_qs));
    auto *t1 = edit(u"t1 (s)"_qs);
    ASSERT_TRUE(t1);
    struct Case
    {
        const char16_t *lang;
        const char16_t *s;
        const char16_t *minutes;
        const char16_t *example;
    };
    for (const Case &c : {Case{u"tr", u"sn", u"1.50 dk", u"ör: 2.0"}, Case{u"en", u"s", u"1.50 min", u"e.g. 2.0"},
                          Case{u"ru", u"с", u"1.50 мин", u"напр.: 2.0"}, Case{u"zh", u"秒", u"1.50 分钟", u"例：2.0"}}) {
        const QString lang = QString::fromUtf16(c.lang);
        const QString s = QString::fromUtf16(c.s);
        SCOPED_TRACE(lang.toStdString());
        switchLanguage(lang);
        EXPECT_EQ(edit(u"t1 ("_qs + s + u')'), t1);
        EXPECT_TRUE(edit(u"τ ("_qs + s + u')'));
        t1->setText(u"90"_qs);
        EXPECT_TRUE(showsText(screen, u"90.00 "_qs + s + u"  •  "_qs + QString::fromUtf16(c.minutes) + u"  •  01:30.00"_qs));
        t1->setText(u"5400"_qs);
        EXPECT_TRUE(screen->buildReport().contains(u"\nL: 5400.00 sn (1.50 saat)\n"_qs)) << qPrintable(screen->buildReport());
        bool hinted = false;
        for (const ui::TextField *f : screen->findChildren<ui::TextField *>())
            hinted = hinted || f->hint() == QString::fromUtf16(c.example);
        EXPECT_TRUE(hinted);
    }
}

// Each mode panel is as high as its own content: its title sits at the card's top and no empty
// room is left below its last part, whichever panel is the taller one.
TEST_F(DeadTimeScreenTest, EachModePanelTakesItsOwnHeight)
{
    screen->resize(400, 1000);
    testing_ui::settle();
    const AppLocalizations &l = AppLocalizations::of();
    // The title's offset in its card, and the room the card has beyond its content.
    const auto measure = [this](const QString &title) -> std::pair<int, int> {
        QLabel *label = nullptr;
        for (QLabel *candidate : screen->findChildren<QLabel *>())
            if (candidate->isVisibleTo(screen) && candidate->text() == title)
                label = candidate;
        if (!label)
            return {-1, -1};
        QWidget *card = label->parentWidget();
        while (card && !qobject_cast<ui::Card *>(card))
            card = card->parentWidget();
        if (!card)
            return {-1, -1};
        const int natural = card->hasHeightForWidth() ? card->heightForWidth(card->width()) : card->sizeHint().height();
        return {label->mapTo(card, QPoint()).y(), card->height() - natural};
    };
    const auto [stopwatchTop, stopwatchSlack] = measure(l.deadtime_msg_16());
    ASSERT_GE(stopwatchTop, 0);
    EXPECT_LE(stopwatchSlack, 1);
    testing_ui::find<QAbstractButton>(screen, u"Manual input mode"_qs)->click();
    testing_ui::settle();
    const auto [manualTop, manualSlack] = measure(l.deadtime_msg_24());
    ASSERT_GE(manualTop, 0);
    EXPECT_EQ(manualTop, stopwatchTop);
    EXPECT_LE(manualSlack, 1);
    testing_ui::find<QAbstractButton>(screen, u"Stopwatch mode"_qs)->click();
    testing_ui::settle();
    EXPECT_EQ(measure(l.deadtime_msg_16()), (std::pair{stopwatchTop, stopwatchSlack}));
}

// The summary and stopwatch keys keep to one line wherever that line leaves room for the value,
// instead of wrapping a word per line in a narrow column.
TEST(DeadTimeLayout, KeysTakeOneLineWhereTheyFit)
{
    for (const QString &code : {u"ar"_qs, u"de"_qs, u"ru"_qs, u"en"_qs}) {
        process_test::setLanguage(code);
        const AppLocalizations &l10n = AppLocalizations::of();
        const QStringList keys = {l10n.deadtime_msg_15(), l10n.deadtime_msg_39(), l10n.deadtime_msg_21(),
                                  l10n.deadtime_msg_22()};
        DeadTimeScreen screen;
        screen.resize(360, 1400);
        screen.show();
        testing_ui::settle();
        int found = 0;
        for (QLabel *label : screen.findChildren<QLabel *>()) {
            QString text = label->text();
            text.remove(QChar(0x00AD));
            if (!keys.contains(text) || !label->isVisibleTo(&screen))
                continue;
            ++found;
            // The line's room less the spacing and a value of about ten characters.
            const int room = label->parentWidget()->contentsRect().width() - 8 - 10 * label->fontMetrics().averageCharWidth();
            if (label->fontMetrics().horizontalAdvance(text) < room) {
                EXPECT_LT(label->height(), 2 * label->fontMetrics().lineSpacing())
                    << code.toStdString() << " " << text.toStdString();
            }
        }
        EXPECT_EQ(found, keys.size()) << code.toStdString();
    }
    process_test::setLanguage(u"tr"_qs);
}
