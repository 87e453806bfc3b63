#include "screens/green_energy/pv_sun_hours_screen.h"

#include "core/decimal_text.h"
#include "pv_test_support.h"
#include "screens/green_energy/pv_energy_menu_screen.h"
#include "ui/controls/segmented_button.h"
#include "ui/controls/switch.h"

namespace {

const QString kAnnual = u"Annual irradiation"_qs;
const QString kDaily = u"Daily PSH"_qs;
const QString kDays = u"Number of days"_qs;
const QString kPdc = u"System power (Pdc)"_qs;
const QString kPr = u"PR (0–1)"_qs;

class PvSunHoursTest : public pv_test::PvScreenTest
{
protected:
    PvSunHoursScreen *screen() const { return static_cast<PvSunHoursScreen *>(m_screen.get()); }
    void setDaily(bool daily)
    {
        m_screen->findChild<ui::SegmentedButton *>()->setCurrentIndex(daily ? 1 : 0);
        testing_ui::settle();
    }
    void setEnergy(bool on)
    {
        auto *toggle = testing_ui::find<ui::Switch>(m_screen.get(), u"Also estimate annual energy"_qs);
        ASSERT_TRUE(toggle);
        if (toggle->isChecked() != on)
            toggle->click();
    }
    QStringList figures() const
    {
        const auto &r = screen()->result();
        if (!r)
            return {};
        const auto f = [](const std::optional<double> &v, int d) { return v ? core::toFixed(*v, d) : u"-"_qs; };
        return {f(r->annual, 0), f(r->daily, 2), f(r->energy, 0), f(r->capacityFactor, 2)};
    }
};

} // namespace

TEST_F(PvSunHoursTest, TheMenuOpensTheScreen)
{
    std::unique_ptr<ui::ToolScreen> page(PvEnergyMenuScreen::openItem(24));
    EXPECT_TRUE(qobject_cast<PvSunHoursScreen *>(page.get()));
}

TEST_F(PvSunHoursTest, TheExamples)
{
    open<PvSunHoursScreen>();
    EXPECT_TRUE(shows(u"No calculation yet."_qs));
    press(u"Calculate"_qs);
    EXPECT_EQ(figures(), (QStringList{u"1700"_qs, u"4.66"_qs, u"13600"_qs, u"15.53"_qs}));
    EXPECT_TRUE(shows(u"1700 hours/year"_qs));
    EXPECT_TRUE(shows(u"15.53 %"_qs));
    type(kDays, u"366"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(figures(), (QStringList{u"1700"_qs, u"4.64"_qs, u"13600"_qs, u"15.53"_qs}));
    type(kDays, u"365"_qs);
    setDaily(true);
    EXPECT_EQ(figures().value(1), u"4.64"_qs); // a mode change computes nothing
    press(u"Calculate"_qs);
    EXPECT_EQ(figures(), (QStringList{u"1643"_qs, u"4.50"_qs, u"13140"_qs, u"15.00"_qs}));
    type(kDaily, u"0"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(figures(), (QStringList{u"0"_qs, u"0.00"_qs, u"0"_qs, u"0.00"_qs}));
    type(kPr, u"1"_qs);
    setEnergy(false);
    press(u"Calculate"_qs);
    EXPECT_EQ(figures().mid(2), (QStringList{u"-"_qs, u"-"_qs}));
    setEnergy(true);
    EXPECT_TRUE(shows(u"- kWh/year"_qs));
    EXPECT_TRUE(shows(u"- %"_qs));
}

TEST_F(PvSunHoursTest, TheValidators)
{
    struct Case
    {
        QString field;
        QString text;
        QString message;
    };
    const Case cases[] = {
        {kAnnual, u"3000.1"_qs, u"Max: 3000"_qs}, {kAnnual, u"1.2.3"_qs, u"Enter a number"_qs},
        {kAnnual, u""_qs, u"Enter a number"_qs},  {kDays, u"0"_qs, u"Must be > 0"_qs},
        {kDays, u"367"_qs, u"Max: 366"_qs},       {kDays, QString(30, u'9'), u"Enter a number"_qs},
        {kPdc, u"0"_qs, u"Must be > 0"_qs},       {kPr, u"0"_qs, u"Must be 0..1"_qs},
        {kPr, u"1.01"_qs, u"Must be 0..1"_qs},    {kAnnual, QString(400, u'9'), u"Max: 3000"_qs},
    };
    open<PvSunHoursScreen>();
    press(u"Calculate"_qs);
    for (const Case &c : cases) {
        press(u"Reset"_qs);
        type(c.field, c.text);
        press(u"Calculate"_qs);
        EXPECT_EQ(errorOf(c.field), c.message) << c.text.toStdString();
        EXPECT_FALSE(screen()->result());
    }
    press(u"Reset"_qs);
    press(u"Calculate"_qs);
    setDaily(true);
    type(kDaily, u"12.5"_qs);
    type(kAnnual, u"x"_qs); // hidden, not validated
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(kDaily), u"Max: 12"_qs);
    EXPECT_EQ(figures().value(0), u"1700"_qs); // the old tiles stay
    // What is typed stays: a negative is refused as one, letters read as no number.
    type(kDaily, u"-1"_qs);
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), kDaily)->text(), u"-1"_qs);
    type(kDays, u"3a6"_qs);
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), kDays)->text(), u"3a6"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(kDaily), u"Min: 0"_qs);
    EXPECT_EQ(errorOf(kDays), u"Enter a number"_qs);
    type(kDays, u"-3"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(kDays), u"Must be > 0"_qs);
}

TEST_F(PvSunHoursTest, ReportsAndReset)
{
    open<PvSunHoursScreen>();
    press(u"Calculate"_qs);
    type(kPdc, u" 12 "_qs);
    press(u"Copy"_qs);
    const QString note = m_clipboard.text().section(u"—\n"_qs, -1);
    EXPECT_TRUE(note.startsWith(u"Note: PSH is"_qs));
    EXPECT_EQ(m_clipboard.text(), u"PV – Sun Hours (PSH) Report\n—\nAnnual irradiation: 1700 kWh/m²/year\n"
                                  u"Number of days: 365\n—\nPSH (day): 4.66 hours/day\nPSH (year): 1700 hours/year\n—\n"
                                  u"Installed power (Pdc): 12 kWp\nPR: 0.80\nAnnual Energy: 13600 kWh/year\n"
                                  u"Capacity Factor: 15.53 %\n—\n"_qs +
                                      note);
    EXPECT_EQ(snack(), u"Report copied to clipboard"_qs);
    setEnergy(false);
    setDaily(true);
    type(kDays, QString());
    press(u"Share"_qs);
    ASSERT_EQ(m_share.texts().size(), 1);
    EXPECT_EQ(m_share.texts()[0].subject, u"PV – Sun Hours (PSH)"_qs);
    EXPECT_EQ(m_share.texts()[0].text, u"PV – Sun Hours (PSH) Report\n—\nDaily PSH: 4.5 hours/day\nNumber of days: 365\n—\n"
                                       u"PSH (day): 4.66 hours/day\nPSH (year): 1700 hours/year\n—\n"_qs +
                                           note);
    pv_test::setLanguage(u"tr"_qs);
    EXPECT_FALSE(screen()->reportText().contains(u"hours/day"_qs));
    pv_test::setLanguage(u"en"_qs);
    press(u"Reset"_qs);
    EXPECT_FALSE(screen()->result());
    EXPECT_TRUE(testing_ui::find<ui::Switch>(m_screen.get(), u"Also estimate annual energy"_qs)->isChecked());
    EXPECT_TRUE(testing_ui::find<QLineEdit>(m_screen.get(), kAnnual)->isVisible());
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), kDays)->text(), u"365"_qs);
    EXPECT_TRUE(shows(u"No calculation yet."_qs));
}

TEST_F(PvSunHoursTest, TheReportEchoesAZeroWithoutItsSign)
{
    open<PvSunHoursScreen>();
    type(kPr, u"-0"_qs);
    press(u"Calculate"_qs);
    EXPECT_TRUE(screen()->reportText().contains(u"\nPR: 0\n"_qs)) << screen()->reportText().toStdString();
    type(kAnnual, u"-0.0"_qs);
    EXPECT_TRUE(screen()->reportText().contains(u"\nAnnual irradiation: 0.0 kWh/m²/year\n"_qs));
}
