#include "screens/green_energy/pv_yearly_daylight_hours_screen.h"

#include "pv_test_support.h"
#include "screens/green_energy/pv_yearly_daylight_hours.h"

#include <QRegularExpression>

namespace {

const QString kNote = u"Note: This is an astronomical day-length estimate. Clouds, terrain, true horizon, time zone "
                      u"effects, etc. are not included."_qs;
const QString kPolar = u"⚠ Above 66° (polar region): 24h day / 0h night periods occur (model clamps)."_qs;
const QString kLat = u"Latitude (°)"_qs;
const QString kDoy = u"Day of year (1–365)"_qs;

QString resultOf(const QString &lat, int day, const QString &decl, const QString &length, const QString &total)
{
    return u"Latitude φ: "_qs + lat + u"°\nDay (day-of-year): "_qs + QString::number(day) + u"\nDeclination δ =: "_qs
           + decl + u"°\n\nDay length (approx.) =: "_qs + length + u" hours\nAnnual total daylight =: "_qs + total
           + u" hours/year\n\n"_qs + kNote + u'\n';
}

class PvDaylightTest : public pv_test::PvScreenTest
{
protected:
    void SetUp() override
    {
        PvScreenTest::SetUp();
        open<PvYearlyDaylightHoursScreen>();
    }
    PvYearlyDaylightHoursScreen *screen() const { return static_cast<PvYearlyDaylightHoursScreen *>(m_screen.get()); }
    void run(const QString &lat, const QString &day)
    {
        type(kLat, lat);
        type(kDoy, day);
        press(u"Calculate"_qs);
    }
    QString line(int index) const { return screen()->resultText().split(u'\n').value(index); }
};

} // namespace

TEST_F(PvDaylightTest, DefaultsAndPolarClamps)
{
    EXPECT_FALSE(testing_ui::find<QPushButton>(m_screen.get(), u"Copy"_qs)->isVisible());
    press(u"Calculate"_qs);
    EXPECT_EQ(screen()->resultText(), resultOf(u"39.900"_qs, 172, u"23.450"_qs, u"14.84"_qs, u"4380"_qs));
    EXPECT_EQ(screen()->warningText(), QString());
    EXPECT_TRUE(shows(screen()->resultText().chopped(1)));
    EXPECT_TRUE(testing_ui::find<QPushButton>(m_screen.get(), u"Copy"_qs)->isVisible());

    struct Case
    {
        QString lat, day, dayLine, lengthLine;
        bool polar;
    };
    const Case cases[] = {
        {u"0"_qs, u"172"_qs, u"Day (day-of-year): 172"_qs, u"Day length (approx.) =: 12.00 hours"_qs, false},
        {u"0"_qs, u"1"_qs, u"Day (day-of-year): 1"_qs, u"Day length (approx.) =: 12.00 hours"_qs, false},
        {u"70"_qs, u"172"_qs, u"Day (day-of-year): 172"_qs, u"Day length (approx.) =: 24.00 hours"_qs, true},
        {u"70"_qs, u"355"_qs, u"Day (day-of-year): 355"_qs, u"Day length (approx.) =: 0.00 hours"_qs, true},
        {u"-70"_qs, u"355"_qs, u"Day (day-of-year): 355"_qs, u"Day length (approx.) =: 24.00 hours"_qs, true},
        {u"66"_qs, u"172"_qs, u"Day (day-of-year): 172"_qs, u"Day length (approx.) =: 22.26 hours"_qs, false},
        {u"66.01"_qs, u"1.4"_qs, u"Day (day-of-year): 1"_qs, u"Day length (approx.) =: 2.32 hours"_qs, true},
        {u"-66,01"_qs, u"364.5"_qs, u"Day (day-of-year): 365"_qs, u"Day length (approx.) =: 21.77 hours"_qs, true},
        {u"90"_qs, u"80"_qs, u"Day (day-of-year): 80"_qs, u"Day length (approx.) =: 0.00 hours"_qs, true},
    };
    for (const Case &c : cases) {
        run(c.lat, c.day);
        EXPECT_EQ(line(1), c.dayLine) << c.lat.toStdString() << " " << c.day.toStdString();
        EXPECT_EQ(line(4), c.lengthLine) << c.lat.toStdString() << " " << c.day.toStdString();
        EXPECT_EQ(screen()->warningText(), c.polar ? kPolar : QString()) << c.lat.toStdString();
        // Strictly inside the poles the year holds 4380 hours.
        if (!c.lat.startsWith(u"9"_qs)) {
            EXPECT_EQ(line(5), u"Annual total daylight =: 4380 hours/year"_qs) << c.lat.toStdString();
        }
    }
}

TEST_F(PvDaylightTest, ModelValues)
{
    EXPECT_NEAR(pv_daylight::declinationDeg(172), 23.45, 0.0005);
    EXPECT_DOUBLE_EQ(pv_daylight::dayLengthHours(0, 10), 12);
    EXPECT_EQ(pv_daylight::dayLengthHours(80, 20), 24);
    EXPECT_EQ(pv_daylight::dayLengthHours(80, -20), 0);
    EXPECT_EQ(pv_daylight::calculate(10, 400).day, 365);
}

TEST_F(PvDaylightTest, ValidatorsAndReset)
{
    struct Case
    {
        QString lat, day, latError, dayError;
    };
    const QString enter = AppLocalizations::of().pv_common_enterNumber();
    const Case cases[] = {
        {u""_qs, u"172"_qs, enter, {}},          {u"-"_qs, u"1..2"_qs, enter, enter},
        {u"90.01"_qs, u"0.5"_qs, u"-90 .. +90"_qs, u"1 .. 365"_qs},
        {u"-91"_qs, u"365.01"_qs, u"-90 .. +90"_qs, u"1 .. 365"_qs},
        {QString(400, u'9'), u"366"_qs, u"-90 .. +90"_qs, u"1 .. 365"_qs},
        {u"-90"_qs, u"1 000"_qs, {}, u"1 .. 365"_qs},
    };
    for (const Case &c : cases) {
        open<PvYearlyDaylightHoursScreen>();
        press(u"Calculate"_qs);
        ASSERT_FALSE(screen()->resultText().isEmpty());
        run(c.lat, c.day);
        EXPECT_EQ(errorOf(kLat), c.latError) << c.lat.toStdString();
        EXPECT_EQ(errorOf(kDoy), c.dayError) << c.day.toStdString();
        EXPECT_EQ(screen()->resultText(), QString());
        EXPECT_FALSE(testing_ui::find<QPushButton>(m_screen.get(), u"Copy"_qs)->isVisible());
    }
    run(u"70"_qs, u"172"_qs);
    press(u"Reset"_qs);
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), kLat)->text(), u"39.9"_qs);
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), kDoy)->text(), u"172"_qs);
    EXPECT_EQ(screen()->resultText(), QString());
    EXPECT_EQ(screen()->warningText(), QString());
    EXPECT_EQ(errorOf(kLat), QString());
}

TEST_F(PvDaylightTest, ReportCopyShareAndLanguage)
{
    run(u"70"_qs, u"172"_qs);
    QString report = screen()->reportText();
    const QRegularExpression date(u"\nDate: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}(\\d{3})?\n"_qs);
    ASSERT_TRUE(date.match(report).hasMatch()) << report.toStdString();
    report.replace(date, u"\nDate: *\n"_qs);
    EXPECT_EQ(report, u"PV – Yearly Daylight Hours\n—\nDate: *\n—\n"_qs
                          + resultOf(u"70.000"_qs, 172, u"23.450"_qs, u"24.00"_qs, u"4380"_qs)
                          + u"\n—\nWarnings:\n"_qs + kPolar + u'\n');
    press(u"Copy"_qs);
    EXPECT_TRUE(m_clipboard.text().startsWith(u"PV – Yearly Daylight Hours\n"_qs));
    EXPECT_EQ(snack(), u"Report copied to clipboard"_qs);
    press(u"Share"_qs);
    ASSERT_EQ(m_share.texts().size(), 1);
    EXPECT_EQ(m_share.texts()[0].subject, u"PV – Daylight Hours"_qs);

    // The composed texts keep their language; the report's frame follows the new one.
    pv_test::setLanguage(u"fr"_qs);
    m_screen->retranslate();
    EXPECT_TRUE(screen()->resultText().startsWith(u"Latitude φ: 70.000°"_qs));
    EXPECT_EQ(screen()->warningText(), kPolar);
    EXPECT_TRUE(screen()->reportText().startsWith(AppLocalizations::of().pv_daylight_reportTitle() + u'\n'));
    EXPECT_TRUE(shows(AppLocalizations::of().pv_daylight_latField()));
}
