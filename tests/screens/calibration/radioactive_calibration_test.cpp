#include "screens/calibration/radioactive_calibration.h"
#include "screens/calibration/radioactive_calibration_pro.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "level_sheets_fixture.h"
#include "pdf/poppler.h"
#include "platform/clipboard.h"
#include "platform/network_time.h"
#include "platform/print_service.h"
#include "ui/overlays/dialog.h"
#include "ui/frame/modal_layer.h"
#include "ui/fields/text_field.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include <cmath>
#include <limits>
#include <tuple>

using namespace radioactive;

namespace {

const QDateTime kNow(QDate(2025, 6, 1), QTime(12, 0));

Inputs start()
{
    Inputs in;
    in.clockNow = kNow;
    in.installDate = kNow.addSecs(-31536000);
    return in;
}

} // namespace

TEST(RadioactiveModel, StartValuesAndTheirVariants)
{
    const Result r = recalc(start());
    EXPECT_EQ(core::toFixed(r.years, 6), u"0.999316"_qs);
    EXPECT_NEAR(r.years, 525600.0 / 1440 / 365.25, 1e-15);
    EXPECT_NEAR(r.natt, 10450 * std::exp(5.5), 1e-6);
    EXPECT_EQ(fmt(r.activity, 0), u"977,302,562"_qs);
    EXPECT_NEAR(r.activity, 977302561.5, 0.5);
    EXPECT_NEAR(r.countNc, 2616416.65, 0.01);
    EXPECT_EQ(fmt(r.countNc), u"2,616,417"_qs);
    EXPECT_EQ(r.level, 100);
    EXPECT_EQ(r.seriesA.size(), 101u);
    EXPECT_EQ(r.seriesN.size(), 101u);
    EXPECT_DOUBLE_EQ(r.seriesA.back().x(), 10.0);
    EXPECT_DOUBLE_EQ(r.seriesN.front().y(), 12000);

    Inputs off = start();
    off.useAttenuation = false;
    const Result o = recalc(off);
    EXPECT_EQ(o.natt, 10450);
    EXPECT_NEAR(o.level, 87.083333333, 1e-8);
    EXPECT_EQ(fmt(o.level, 2), u"87.08"_qs);
    EXPECT_EQ(fmt(o.countNc), u"10,692.7"_qs);

    struct Case
    {
        const char *what;
        std::function<void(Inputs &)> change;
        double level, nc;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {"background above the count", [](Inputs &i) { i.n = u"40"_qs; }, 0, 0},
        {"one point: the tank height", [](Inputs &i) { i.points = {{500, 20}}; }, 2, nan},
        {"no point, a high tank height", [](Inputs &i) { i.points = {}; i.tankH = u"250"_qs; }, 250, nan},
        {"a comma in the tank height", [](Inputs &i) { i.points = {}; i.tankH = u"2,5"_qs; }, 0, nan},
        {"a comma in N reads as 0", [](Inputs &i) { i.n = u"10,5"_qs; }, 0, 0},
        {"exactly 6000 from the segment below", [](Inputs &i) { i.useAttenuation = false; i.n = u"6050"_qs; }, 50, nan},
        {"exactly 12000", [](Inputs &i) { i.useAttenuation = false; i.n = u"12050"_qs; }, 100, nan},
        {"any order", [](Inputs &i) {
             i.useAttenuation = false;
             i.points = {{3000, 25}, {200, 0}, {12000, 100}, {6000, 50}};
         },
         87.083333333, nan},
        {"a negative path counts as 0", [](Inputs &i) { i.path = u"-5"_qs; }, 87.083333333, nan},
        {"a level beyond the limits", [](Inputs &i) { i.points = {{0, 0}, {1, 5000}}; }, 1000, nan},
        // Not-a-number and infinities read as unreadable fields.
        {"NaN in N", [](Inputs &i) { i.n = u"NaN"_qs; }, 0, 0},
        {"an infinite path", [](Inputs &i) { i.path = u"Infinity"_qs; i.useAttenuation = true; }, 87.083333333, nan},
    };
    for (const Case &c : cases) {
        Inputs in = start();
        c.change(in);
        if (QString::fromLatin1(c.what).contains(u"path"))
            in.useAttenuation = true;
        const Result res = recalc(in);
        EXPECT_NEAR(res.level, c.level, 1e-8) << c.what;
        if (!std::isnan(c.nc)) {
            EXPECT_EQ(res.countNc, c.nc) << c.what;
        }
    }

    // A path beyond a million centimetres counts as a million: the corrected count overflows and
    // takes the top point's level by the end-point rules; with nothing above the background
    // there is no count to correct, whatever the wall.
    Inputs million = start();
    million.path = u"1000000"_qs;
    const Result top = recalc(million);
    Inputs far = start();
    far.path = u"2000000"_qs;
    EXPECT_EQ(recalc(far).natt, top.natt);
    EXPECT_TRUE(std::isinf(top.natt));
    struct Overflow
    {
        const char *what;
        const char *n;
        double natt, level, nc;
        const char *shownLevel;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Overflow overflows[] = {
        {"an infinite count", "10500", inf, 100, inf, "100"},
        {"the count at the background", "50", 0, 0, 0, "0"},
        {"the count below the background", "40", 0, 0, 0, "0"},
    };
    for (const Overflow &o : overflows) {
        far.n = QString::fromLatin1(o.n);
        const Result r = recalc(far);
        EXPECT_EQ(r.natt, o.natt) << o.what;
        EXPECT_EQ(r.level, o.level) << o.what;
        EXPECT_EQ(r.countNc, o.nc) << o.what;
        EXPECT_EQ(fmt(r.level, 2), QString::fromLatin1(o.shownLevel)) << o.what;
    }
    // The end points hold for counts beyond any number, and a count that is not one takes the
    // last point.
    for (const auto &[count, level] : {std::pair{inf, 100.0}, {-inf, 0.0}, {std::nan(""), 100.0}})
        EXPECT_EQ(interpLevelFromCount(startPoints(), count, u"2"_qs), level) << count;
}

TEST(RadioactiveModel, TimeAndActivity)
{
    Inputs later = start();
    later.installDate = kNow.addDays(30);
    const Result future = recalc(later);
    EXPECT_LT(future.years, 0);
    EXPECT_GT(future.activity, 1e9);
    EXPECT_LT(future.countNc, future.natt);

    Inputs manual = start();
    manual.autoTime = false;
    manual.t = QString();
    Result m = recalc(manual);
    EXPECT_EQ(m.years, 0);
    EXPECT_EQ(m.activity, 1e9);
    EXPECT_DOUBLE_EQ(m.countNc, m.natt);
    manual.t = u"30.17"_qs;
    m = recalc(manual);
    EXPECT_DOUBLE_EQ(m.activity, 5e8);
    EXPECT_DOUBLE_EQ(m.countNc, 2 * m.natt);

    // The network time stands for today.
    Inputs ntp = start();
    ntp.ntpNow = kNow.addDays(365);
    EXPECT_NEAR(recalc(ntp).years, 730.0 / 365.25, 1e-12);

    Inputs zero = start();
    zero.a0 = QString();
    const Result z = recalc(zero);
    EXPECT_EQ(z.activity, 0);
    EXPECT_EQ(z.countNc, 0);
    EXPECT_EQ(z.level, 100);
    EXPECT_TRUE(std::isnan(z.seriesN[5].y()));
    zero.a0 = u"-5"_qs;
    EXPECT_LT(recalc(zero).activity, 0);
    EXPECT_EQ(recalc(zero).countNc, 0);

    // Whole minutes, the rest dropped toward zero.
    EXPECT_EQ(yearsSince(kNow, kNow.addSecs(119)), 1.0 / 1440 / 365.25);
    EXPECT_EQ(yearsSince(kNow.addSecs(119), kNow), -1.0 / 1440 / 365.25);
    EXPECT_EQ(halfLifeOf(u"Co-60"_qs), 5.2714);
    EXPECT_FALSE(halfLifeOf(u"U-235"_qs));
    EXPECT_EQ(muOf(u"rad_mat_lead"_qs), 1.25);
    EXPECT_EQ(muOf(u"wood"_qs), 0);
}

TEST(RadioactiveModel, NumberTextAndDates)
{
    const std::tuple<double, int, const char16_t *> cases[] = {
        {1234567.891, 3, u"1,234,568"}, {1234.5, 3, u"1,234.5"}, {12.3456, 3, u"12.346"},
        {100, 2, u"100"},               {0.55, 6, u"0.55"},      {0.00012, 6, u"0.00012"},
        {0.0001, 3, u"0"},              {5.25, 0, u"5"},         {-1234567.4, 3, u"-1,234,567"},
        {-123.4567, 3, u"-123.457"},    {5.2714, 4, u"5.271"},   {0.008928571, 6, u"0.008929"},
        {std::nan(""), 3, u"-"},        {-INFINITY, 2, u"-"},
    };
    for (const auto &[v, frac, text] : cases)
        EXPECT_EQ(fmt(v, frac), QString::fromUtf16(text)) << v;
    EXPECT_EQ(ymd(QDate(987, 3, 4)), u"0987-03-04"_qs);
    EXPECT_EQ(ymdHms(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5))), u"2025-01-02 03:04:05"_qs);
}

TEST(RadioactiveCharts, DecayChartGeometry)
{
    const QSizeF size(416, 200); // plot 384 x 168
    Result r = recalc(start());
    DecayChart c = decayChart(r.seriesA, r.seriesN, r.years, 10, size);
    ASSERT_TRUE(c.grid);
    EXPECT_EQ(c.plot, QRectF(16, 16, 384, 168));
    ASSERT_EQ(c.lineA.size(), 101u);
    EXPECT_EQ(c.lineA.front(), QPointF(16, 16));
    // Down to about 79 % of the height at year 10; the count along the bottom.
    EXPECT_NEAR((184 - c.lineA.back().y()) / 168, std::pow(0.5, 10 / 30.17), 1e-9);
    EXPECT_NEAR(c.lineN.front().y(), 184, 0.01);
    ASSERT_TRUE(c.markerX);
    EXPECT_NEAR(*c.markerX, 16 + 0.0999316 * 384, 0.01);

    Inputs zero = start();
    zero.a0 = u"0"_qs;
    r = recalc(zero);
    c = decayChart(r.seriesA, r.seriesN, r.years, 10, size);
    EXPECT_TRUE(c.grid);
    EXPECT_TRUE(c.lineA.empty());
    EXPECT_TRUE(c.lineN.empty());
    EXPECT_TRUE(c.markerX);

    c = decayChart(r.seriesA, r.seriesN, 12, 10, size);
    EXPECT_GT(*c.markerX, c.plot.right());
    Inputs negative = start();
    negative.a0 = u"-1000"_qs;
    r = recalc(negative);
    c = decayChart(r.seriesA, r.seriesN, r.years, 10, size);
    EXPECT_GT(c.lineA.front().y(), c.plot.bottom());
    EXPECT_LT(c.lineN.front().y(), c.plot.bottom());
    c = decayChart({}, r.seriesN, 1, 10, size);
    EXPECT_FALSE(c.grid);
    EXPECT_FALSE(c.markerX);
}

TEST(RadioactiveCharts, LevelChartGeometryAndPainting)
{
    const QSizeF size(416, 200);
    EXPECT_FALSE(levelChart({{1, 1}}, size).grid);
    EXPECT_FALSE(levelChart({}, size).grid);
    const LevelChart c = levelChart(startPoints(), size);
    ASSERT_TRUE(c.grid);
    ASSERT_EQ(c.line.size(), 4u);
    EXPECT_EQ(c.line.front(), QPointF(16, 184));
    EXPECT_EQ(c.line.back(), QPointF(400, 16));
    EXPECT_EQ(levelChart({{3000, 25}, {12000, 100}, {200, 0}, {6000, 50}}, size).line, c.line);
    const LevelChart same = levelChart({{5, 1}, {5, 2}}, size);
    EXPECT_TRUE(same.grid);
    EXPECT_TRUE(same.line.empty());
    const LevelChart flat = levelChart({{1, 0}, {2, 0}}, size);
    EXPECT_EQ(flat.line[1], QPointF(400, 184));

    // Painted: white rounded background, grey grid, black line and dots; nothing with one point.
    const auto render = [&](const std::vector<NHPoint> &points) {
        QImage img(size.toSize(), QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        NHChart::paint(p, size, levelChart(points, size));
        return img;
    };
    const QImage drawn = render(startPoints());
    EXPECT_EQ(drawn.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(drawn.pixelColor(208, 100), QColor(Qt::white));
    // The grid's left line (anti-aliased on the pixel edge).
    EXPECT_LT(drawn.pixelColor(16, 100).red(), 240);
    EXPECT_EQ(drawn.pixelColor(16, 100).red(), drawn.pixelColor(16, 100).blue());
    EXPECT_EQ(drawn.pixelColor(400, 16), QColor(Qt::black));
    const QImage bare = render({{1, 1}});
    EXPECT_EQ(bare.pixelColor(16, 100), QColor(Qt::white));
}

TEST(RadioactiveReport, TextLines)
{
    level_sheets::useLanguage("en");
    const AppLocalizations &l = AppLocalizations::of();
    Inputs in = start();
    Result r = recalc(in);
    const QString text = reportText(in, r, l, kNow);
    const QStringList expected{
        u"Isotope: Cs-137"_qs,
        u"T1/2: 30.17"_qs,
        u"Install Date: 2024-06-01"_qs,
        u"Today: 2025-06-01 12:00:00"_qs,
        u"t (year): 0.999316"_qs,
        QString(),
        u"A0 (Bq): 1,000,000,000"_qs,
        u"A  (Bq): 977,302,562"_qs,
        QString(),
        u"N0  (cps): 12,000"_qs,
        u"N   (cps): 10,500"_qs,
        u"Nb  (cps): 50"_qs,
        u"Nnet(cps): 10,450"_qs,
        u"Nc  (cps): 2,616,417"_qs,
        QString(),
        u"Level (%) [Interp]: 100"_qs,
        QString(),
        u"Tank H (m) (opt): 2"_qs,
        QString(),
        u"Attenuation: On"_qs,
        u"Material-mu: Stainless Steel (0.55), mu=0.55"_qs,
        u"Path (cm): 10"_qs,
        QString(),
        u"Calibration Points (N->H):"_qs,
        u"  - N=12,000, H=100%"_qs,
        u"  - N=6,000, H=50%"_qs,
        u"  - N=3,000, H=25%"_qs,
        u"  - N=200, H=0%"_qs,
    };
    EXPECT_EQ(text, expected.join(u'\n') + u'\n');

    in.useAttenuation = false;
    in.n0 = u"abc"_qs;
    in.isotope = u"Co-60"_qs;
    in.ntpNow = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));
    in.points = {};
    r = recalc(in);
    const QStringList lines = reportText(in, r, l, kNow).split(u'\n');
    EXPECT_EQ(lines[1], u"T1/2: 5.271"_qs);
    EXPECT_EQ(lines[3], u"Today: 2026-01-02 03:04:05"_qs);
    EXPECT_EQ(lines[9], u"N0  (cps): 0"_qs);
    EXPECT_EQ(lines[19], u"Attenuation: Off"_qs);
    EXPECT_EQ(lines[20], u"Material-mu: -"_qs);
    EXPECT_EQ(lines[21], u"Path (cm): -"_qs);
    EXPECT_TRUE(reportText(in, r, l, kNow).endsWith(u"Calibration Points (N->H):\n\n"_qs));
    level_sheets::useLanguage("tr");
}

namespace {

class RadioactiveScreenTest : public level_sheets::SheetTest<RadioactiveCalibrationPro>
{
protected:
    QString card(int i)
    {
        const QString titles[] = {u"New Activity (Bq)"_qs, u"Corrected Count Nc (cps)"_qs,
                                  u"Level (%) — interpolation"_qs, u"t (year)"_qs};
        const QStringList texts = testing_ui::visibleTexts(page());
        const qsizetype at = texts.indexOf(titles[i]);
        return at < 0 || at + 1 >= texts.size() ? QString() : texts[at + 1];
    }
    QStringList pdfLines()
    {
        return printer.jobs().isEmpty() ? QStringList() : poppler::lines(printer.jobs().last().bytes);
    }
    QLineEdit *field(const QString &name) { return testing_ui::find<QLineEdit>(page(), name); }

    platform::FakeClipboard clipboard;
    platform::ScopedClipboard clipboardScope{clipboard};
    platform::FakePrintService printer;
    platform::ScopedPrintService printerScope{printer};
    platform::FakeNetworkTime time;
    platform::ScopedNetworkTime timeScope{time};
};

} // namespace

TEST_F(RadioactiveScreenTest, CardsAtOpeningAndAfterChanges)
{
    EXPECT_EQ(card(0), u"977,302,562"_qs);
    EXPECT_EQ(card(1), u"2,616,417"_qs);
    EXPECT_EQ(card(2), u"100"_qs);
    EXPECT_EQ(card(3), u"0.999316"_qs);
    EXPECT_EQ(field(u"t (Year, Auto)"_qs)->text(), u"0.999316"_qs);
    EXPECT_TRUE(field(u"t (Year, Auto)"_qs)->isReadOnly());
    EXPECT_EQ(field(u"T1/2 (years)"_qs)->text(), u"30.17"_qs);

    press(u"Apply attenuation (mu) & geometry correction"_qs);
    EXPECT_EQ(card(1), u"10,692.7"_qs);
    EXPECT_EQ(card(2), u"87.08"_qs);
    EXPECT_FALSE(fieldShown(u"Path (cm)"_qs));

    type(u"N (cps) — Today"_qs, u"10500,5"_qs);
    EXPECT_EQ(card(1), u"0"_qs);
    EXPECT_EQ(card(2), u"0"_qs);
    type(u"N (cps) — Today"_qs, u"40"_qs);
    EXPECT_EQ(card(2), u"0"_qs);
    type(u"A0 (Bq)"_qs, u"0"_qs);
    EXPECT_EQ(card(0), u"0"_qs);
    EXPECT_EQ(card(1), u"0"_qs);

    choose(u"Isotope"_qs, u"Co-60"_qs);
    EXPECT_EQ(field(u"T1/2 (years)"_qs)->text(), u"5.2714"_qs);
    choose(u"Isotope"_qs, u"Ir-192"_qs);
    EXPECT_EQ(field(u"T1/2 (years)"_qs)->text(), u"0.201"_qs);

    // Manual time keeps the last automatic t as its start.
    press(u"Calculate time automatically (Install Date)"_qs);
    QLineEdit *manual = field(u"t (year, manual)"_qs);
    ASSERT_TRUE(manual);
    EXPECT_FALSE(manual->isReadOnly());
    EXPECT_EQ(manual->text(), u"0.999316"_qs);
    type(u"A0 (Bq)"_qs, u"1000"_qs);
    type(u"t (year, manual)"_qs, u"0.201"_qs);
    EXPECT_EQ(card(0), u"500"_qs);
    EXPECT_FALSE(testing_ui::showsText(page(), u"Update Time from Network Now"_qs));
}

TEST_F(RadioactiveScreenTest, CalibrationTableActions)
{
    screen->loadDefaults();
    EXPECT_EQ(screen->points(), defaultPoints());
    screen->sortPoints();
    EXPECT_EQ(screen->points(), (std::vector<NHPoint>{{200, 0}, {1000, 10}, {6000, 50}, {12000, 100}}));
    press(u"Load defaults"_qs);
    press(u"Sort by N"_qs);
    EXPECT_EQ(screen->points().front(), (NHPoint{200, 0}));
    for (int i = 0; i < 3; ++i)
        screen->removePoint(0);
    EXPECT_EQ(screen->points().size(), 1u);
    EXPECT_EQ(card(2), u"2"_qs);

    // The add-point dialog: only two readable numbers add a point, at the end.
    const auto addVia = [&](const QString &n, const QString &h, const QString &button) {
        press(u"Add Point"_qs);
        QWidget *dialog = ui::ModalLayer::top(screen.get());
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(testing_ui::typeInto(dialog, u"N (cps)"_qs, n));
        ASSERT_TRUE(testing_ui::typeInto(dialog, u"H (%)"_qs, h));
        ASSERT_TRUE(testing_ui::press(dialog, button));
        testing_ui::settle();
    };
    addVia(u"500"_qs, u"20"_qs, u"Add"_qs);
    addVia(u"5,5"_qs, u"20"_qs, u"Add"_qs);
    addVia(u"700"_qs, u"30"_qs, u"Cancel"_qs);
    addVia(u" 100 "_qs, u"-1e1"_qs, u"Add"_qs);
    EXPECT_EQ(screen->points(), (std::vector<NHPoint>{{12000, 100}, {500, 20}, {100, -10}}));
    // The table on the page keeps the user's order.
    const QStringList texts = testing_ui::visibleTexts(page());
    const qsizetype table = texts.indexOf(u"Multi-Point Calibration (N↔H table)"_qs);
    ASSERT_GE(table, 0);
    EXPECT_LT(texts.indexOf(u"12,000"_qs, table), texts.indexOf(u"500"_qs, table));
    EXPECT_LT(texts.indexOf(u"500"_qs, table), texts.indexOf(u"-10"_qs, table));
}

TEST_F(RadioactiveScreenTest, NetworkTimeSetsTodayOrShowsTheError)
{
    time.setResult({std::nullopt, u"Received empty response."_qs});
    press(u"Update Time from Network Now"_qs);
    ASSERT_TRUE(ui::SnackBar::current());
    EXPECT_EQ(ui::SnackBar::current()->text(), u"Network Time Error: Received empty response."_qs);
    EXPECT_FALSE(screen->ntpNow());

    const QDateTime ntp = screen->installDate().addDays(730);
    time.setResult({ntp, {}});
    press(u"Update Time from Network Now"_qs);
    ASSERT_TRUE(screen->ntpNow());
    EXPECT_EQ(*screen->ntpNow(), ntp);
    EXPECT_EQ(card(3), u"1.999"_qs);
    EXPECT_EQ(screen->result().years, 730.0 / 365.25);
    EXPECT_TRUE(testing_ui::find<QAbstractButton>(page(), u"NTP: "_qs + ntp.toString(Qt::ISODate).left(19)));
    EXPECT_TRUE(screen->reportText().contains(u"Today: "_qs + ymdHms(ntp) + u'\n'));
    EXPECT_EQ(time.queries(), 2);
}

// A network time failure is told in the page's language, whatever words the client gave.
TEST_F(RadioactiveScreenTest, NetworkTimeFailuresInThePagesLanguage)
{
    using F = platform::NetworkTimeFailure;
    const QString server = u"pool.ntp.org"_qs;
    struct Case
    {
        platform::NetworkTimeResult answer;
        const char16_t *zh;
        const char16_t *en;
    };
    const Case cases[] = {
        {{std::nullopt, u"Could not resolve address for pool.ntp.org."_qs, F::Unresolved, server},
         u"网络时间错误: 无法解析 pool.ntp.org 的地址。",
         u"Network Time Error: Could not resolve address for pool.ntp.org."},
        {{std::nullopt, u"Timed out: no answer from pool.ntp.org within 5 s."_qs, F::TimedOut, server, 5000},
         u"网络时间错误: 超时：pool.ntp.org 在 5 秒内没有应答。",
         u"Network Time Error: Timed out: no answer from pool.ntp.org within 5 s."},
        {{std::nullopt, u"Network unreachable"_qs, F::Network, server},
         u"网络时间错误: 无法连接网络。",
         u"Network Time Error: The network could not be reached."},
        {{std::nullopt, u"Received empty response."_qs, F::EmptyAnswer}, u"网络时间错误: 收到空响应。",
         u"Network Time Error: Received empty response."},
        {{std::nullopt, u"The network time module is missing."_qs, F::NoModule}, u"网络时间错误: 缺少网络时间模块。",
         u"Network Time Error: The network time module is missing."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer.error.toStdString());
        for (const auto &[lang, expected] : {std::pair("zh", c.zh), std::pair("en", c.en)}) {
            level_sheets::useLanguage(lang);
            screen->retranslate();
            time.setResult(c.answer);
            press(AppLocalizations::of().rad_msg_6());
            ASSERT_TRUE(ui::SnackBar::current());
            EXPECT_EQ(ui::SnackBar::current()->text(), QString::fromUtf16(expected));
        }
    }
    level_sheets::useLanguage("en");
    screen->retranslate();
}

TEST_F(RadioactiveScreenTest, ShareAndPdfReport)
{
    // The report carries the clock's second: the copy equals the text of just before or after.
    const QString before = screen->reportText();
    press(AppLocalizations::of().common_share());
    const QString after = screen->reportText();
    EXPECT_TRUE(clipboard.text() == before || clipboard.text() == after) << clipboard.text().toStdString();
    EXPECT_EQ(ui::SnackBar::current()->text(), u"Report copied to clipboard (ready to share)"_qs);

    printer.setOfferedFormat(pdf::PageFormat::letter());
    press(u"PDF"_qs);
    ASSERT_EQ(printer.jobs().size(), 1);
    EXPECT_EQ(poppler::pageSize(printer.jobs()[0].bytes), u"595 x 842"_qs);
    const QStringList lines = pdfLines();
    const auto has = [&lines](const QString &t) { return lines.contains(t); };
    EXPECT_EQ(lines.count(u"Radioactive Level Calibration Report"_qs), printer.jobs()[0].pages);
    EXPECT_TRUE(has(u"Page 1 / "_qs + QString::number(printer.jobs()[0].pages)));
    EXPECT_TRUE(has(u"Date: "_qs + ymd(QDate::currentDate())));
    EXPECT_TRUE(has(u"Plant: __________________________"_qs));
    EXPECT_TRUE(has(u"Technician: _______________________"_qs));
    EXPECT_TRUE(has(u"Isotope: Cs-137"_qs));
    EXPECT_TRUE(has(u"Nc (cps): 2,616,417"_qs));
    EXPECT_TRUE(has(u"ABBREVIATIONS"_qs));
    EXPECT_TRUE(has(u"• Normalized count (cps), aging reversed."_qs));
    EXPECT_TRUE(has(u"Linearization Table (N -> H)"_qs));
    // The points table rises by count; one segment per pair of neighbours.
    const qsizetype first = lines.indexOf(u"200 0"_qs);
    ASSERT_GT(first, 0);
    EXPECT_EQ(lines.mid(first, 4),
              (QStringList{u"200 0"_qs, u"3,000 25"_qs, u"6,000 50"_qs, u"12,000 100"_qs}));
    EXPECT_TRUE(has(u"200 -> 3,000 0 -> 25 0.008929 -1.786"_qs));
    EXPECT_TRUE(has(u"3,000 -> 6,000 25 -> 50 0.008333 0"_qs));
    EXPECT_TRUE(has(u"6,000 -> 12,000 50 -> 100 0.008333 0"_qs));
    EXPECT_TRUE(has(u"Delta I (Hmax - Hmin): 100.00 %"_qs));
    EXPECT_TRUE(has(u"Comment: If Delta I < 10%, measurement may be critical."_qs));

    // One point: its table alone, no segments, no span.
    for (int i = 0; i < 3; ++i)
        screen->removePoint(0);
    screen->exportPdf();
    const QString one = poppler::text(printer.jobs().last().bytes);
    EXPECT_FALSE(one.contains(u"Segment Summary"_qs));
    EXPECT_FALSE(one.contains(u"Delta I"_qs));
    EXPECT_FALSE(one.contains(u"Comment:"_qs));
}

TEST_F(RadioactiveScreenTest, QuickReportFollowsTheLanguage)
{
    level_sheets::useLanguage("de");
    screen->retranslate();
    const QString line = u"Material-mu: "_qs + AppLocalizations::of().rad_mat_ss() + u", mu=0.55"_qs;
    bool found = false;
    for (const QString &t : testing_ui::visibleTexts(page()))
        found = found || t.contains(line);
    EXPECT_TRUE(found);
    level_sheets::useLanguage("en");
}

// The action buttons and the half-life field are named in the page's language (the Turkish page
// gives the Turkish words); the isotope menu keeps its names.
TEST_F(RadioactiveScreenTest, ActionsAndLabelsInThePageLanguage)
{
    for (const char *lang : {"tr", "en", "ar", "zh"}) {
        SCOPED_TRACE(lang);
        level_sheets::useLanguage(lang);
        screen->retranslate();
        const AppLocalizations &l = AppLocalizations::of();
        const bool turkish = QString::fromLatin1(lang) == "tr";
        for (const auto &[name, tooltip, turkishTooltip] :
             {std::tuple(l.rad_msg_40(), l.rad_tip_abbrev(), u"Kısaltmalar"_qs),
              std::tuple(l.common_share(), l.rad_tip_share(), u"Paylaş"_qs)}) {
            auto *button = testing_ui::find<QAbstractButton>(page(), name);
            ASSERT_TRUE(button) << name.toStdString();
            EXPECT_EQ(button->toolTip(), tooltip);
            EXPECT_EQ(tooltip == turkishTooltip, turkish) << tooltip.toStdString();
        }
        // The isotope row's labels are the page's own.
        EXPECT_TRUE(testing_ui::showsText(page(), l.radio_msg_2()));
        EXPECT_TRUE(testing_ui::showsText(page(), l.rad_lbl_half_life_years()));
        EXPECT_EQ(QString::fromLatin1(lang) == "tr", testing_ui::showsText(page(), u"T1/2 (yıl)"_qs));
        EXPECT_EQ(field(l.rad_lbl_half_life_years())->text(), u"30.17"_qs);
        choose(l.radio_msg_2(), u"Co-60"_qs);
        EXPECT_EQ(field(l.rad_lbl_half_life_years())->text(), u"5.2714"_qs);
        choose(l.radio_msg_2(), u"Cs-137"_qs);
    }
    level_sheets::useLanguage("en");
}

TEST_F(RadioactiveScreenTest, AbbreviationsDictionary)
{
    press(AppLocalizations::of().rad_msg_40());
    QWidget *dialog = ui::ModalLayer::top(screen.get());
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(testing_ui::showsText(dialog, u"Abbreviations Dictionary"_qs));
    EXPECT_TRUE(testing_ui::showsText(dialog, u"Gamma path length (cm)."_qs));
    EXPECT_TRUE(testing_ui::showsText(dialog, u"T1/2"_qs));
    // The dialog's button reads "Kapat" in every language; a screen reader says "Close" in the
    // page's language.
    const auto closeShown = [](QWidget *on) {
        for (QAbstractButton *b : on->findChildren<QAbstractButton *>())
            if (b->text() == u"Kapat"_qs && b->isVisibleTo(on))
                return true;
        return false;
    };
    EXPECT_TRUE(closeShown(dialog));
    ASSERT_TRUE(testing_ui::press(dialog, u"Close"_qs));
    testing_ui::settle();
    EXPECT_FALSE(ui::ModalLayer::top(screen.get()));
    for (const char *lang : {"tr", "ar"}) {
        SCOPED_TRACE(lang);
        level_sheets::useLanguage(lang);
        screen->retranslate();
        press(AppLocalizations::of().rad_msg_40());
        QWidget *shown = ui::ModalLayer::top(screen.get());
        ASSERT_TRUE(shown);
        EXPECT_TRUE(closeShown(shown));
        ASSERT_TRUE(testing_ui::press(shown, AppLocalizations::of().weld_close()));
        testing_ui::settle();
        EXPECT_FALSE(ui::ModalLayer::top(screen.get()));
    }
    level_sheets::useLanguage("en");
    screen->retranslate();
    // Info marks: the background field describes N, the t field reads "t".
    ui::TextField *nb = nullptr;
    ui::TextField *t = nullptr;
    for (ui::TextField *f : screen->findChildren<ui::TextField *>()) {
        if (f->label() == u"Nb (cps) — Background")
            nb = f;
        if (f->label() == u"t (Year, Auto)")
            t = f;
    }
    ASSERT_TRUE(nb && t);
    EXPECT_EQ(nb->trailingIcon()->toolTip(), u"Measured count today (cps)."_qs);
    EXPECT_EQ(t->trailingIcon()->toolTip(), u"t"_qs);
    // The material drop-down's mark stands at the trailing end of its box.
    press(u"Apply attenuation (mu) & geometry correction"_qs);
    auto *material = testing_ui::find<QComboBox>(screen.get(), u"Material (mu, 1/cm)"_qs);
    ASSERT_TRUE(material);
    const QList<QLabel *> marks = material->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ(marks[0]->toolTip(), AppLocalizations::of().rad_abbr_mu());
    EXPECT_FALSE(marks[0]->isHidden());
    EXPECT_GT(marks[0]->geometry().left(), material->width() - 40);
}

// What the two charts draw, read out: the decay's two series at both ends of its years and the
// marked time, the linearization's points from the lowest count, both in the page's language.
TEST(RadioactiveCharts, DescriptionsSayWhatTheChartsDraw)
{
    level_sheets::useLanguage("en");
    Result r;
    r.seriesA = {{0, 1000}, {5, 707.1}, {10, 500}};
    r.seriesN = {{0, 12000}, {10, 6000}};
    r.years = 0.999316;
    EXPECT_EQ(decayDescription(r, AppLocalizations::of()),
              u"Decay Curve (A & N). t (year) 0 → 10: A 1,000 → 500 Bq, N 12,000 → 6,000 cps. t (year): 0.999316");
    r.seriesA.clear();
    EXPECT_EQ(decayDescription(r, AppLocalizations::of()), u"Decay Curve (A & N)");
    EXPECT_EQ(levelDescription({{500, 50}, {100, 0}, {900, 100}}, AppLocalizations::of()),
              u"Linearization Graph (N --> H): N 100 cps → H 0 %; N 500 cps → H 50 %; N 900 cps → H 100 %");
    EXPECT_EQ(levelDescription({}, AppLocalizations::of()), u"Linearization Graph (N --> H)");
    level_sheets::useLanguage("tr");
}

TEST_F(RadioactiveScreenTest, ChartsAreDescribedInThePageLanguage)
{
    for (const char *lang : {"en", "ar"}) {
        SCOPED_TRACE(lang);
        level_sheets::useLanguage(lang);
        screen->retranslate();
        const AppLocalizations &l = AppLocalizations::of();
        auto *decay = page()->findChild<ActivityChartWhiteBg *>();
        auto *level = page()->findChild<NHChart *>();
        ASSERT_TRUE(decay && level);
        EXPECT_EQ(decay->accessibleName(), l.rad_msg_14());
        EXPECT_TRUE(decay->accessibleDescription().startsWith(l.rad_msg_14() + u". "_qs + l.rad_msg_39() + u" 0 → 10: A "_qs))
            << decay->accessibleDescription().toStdString();
        EXPECT_EQ(level->accessibleName(), l.rad_msg_16());
        EXPECT_EQ(level->accessibleDescription(), levelDescription(startPoints(), l));
    }
    // A new point shows in the description at once.
    level_sheets::useLanguage("en");
    screen->retranslate();
    const QString before = page()->findChild<NHChart *>()->accessibleDescription();
    type(u"A0 (Bq)"_qs, u"1000"_qs);
    EXPECT_TRUE(page()->findChild<ActivityChartWhiteBg *>()->accessibleDescription().contains(u": A 1,000 → "_qs));
    EXPECT_EQ(page()->findChild<NHChart *>()->accessibleDescription(), before);
}
