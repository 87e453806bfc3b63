#include "screens/green_energy/pv_optimal_tilt_screen.h"

#include "pv_test_support.h"
#include "screens/green_energy/pv_energy_menu_screen.h"
#include "ui/overlays/dialog.h"
#include "ui/fields/drop_down.h"
#include "ui/controls/switch.h"

namespace {

const QString kLat = u"Latitude (°)"_qs;
const QString kRoof = u"Roof tilt (°)"_qs;

class PvOptimalTiltTest : public pv_test::PvScreenTest
{
protected:
    PvOptimalTiltScreen *screen() const { return static_cast<PvOptimalTiltScreen *>(m_screen.get()); }
    void setMode(const QString &title) { ASSERT_TRUE(testing_ui::choose(m_screen.get(), u"Target"_qs, title)); }
    void setRoof(bool on)
    {
        auto *toggle = testing_ui::find<ui::Switch>(m_screen.get(), u"Roof tilt is fixed (compare)"_qs);
        ASSERT_TRUE(toggle);
        if (toggle->isChecked() != on)
            toggle->click();
        testing_ui::settle();
    }
    QString deg(const std::optional<double> &v) const { return pv::fixedOrDash(v, 1); }
    void calculate()
    {
        if (ui::SnackBar *bar = ui::SnackBar::current())
            bar->dismiss();
        testing_ui::settle();
        press(u"Calculate"_qs);
    }
};

} // namespace

TEST_F(PvOptimalTiltTest, TheMenuOpensTheScreen)
{
    std::unique_ptr<ui::ToolScreen> page(PvEnergyMenuScreen::openItem(20));
    EXPECT_TRUE(qobject_cast<PvOptimalTiltScreen *>(page.get()));
}

TEST_F(PvOptimalTiltTest, RecommendationsByLatitudeAndSeason)
{
    open<PvOptimalTiltScreen>();
    EXPECT_TRUE(shows(u"No calculation yet."_qs));
    EXPECT_FALSE(testing_ui::find<QLineEdit>(m_screen.get(), kRoof)->isVisible());
    calculate();
    const auto &r = screen()->results();
    EXPECT_EQ(deg(r.selected), u"39.0");
    ASSERT_TRUE(r.recommendations);
    EXPECT_EQ(deg(r.recommendations->winter), u"54.0");
    EXPECT_EQ(deg(r.recommendations->summer), u"24.0");
    EXPECT_EQ(deg(r.recommendations->springFall), u"39.0");
    EXPECT_TRUE(shows(u"39.0°"_qs));
    EXPECT_TRUE(shows(u"Face SOUTH (azimuth ~180°)"_qs));
    EXPECT_TRUE(shows(u"All year"_qs));
    EXPECT_FALSE(r.roof);
    EXPECT_EQ(snack(), QString());

    // A mode change alone keeps the shown results.
    setMode(u"Winter (maximize winter yield)"_qs);
    EXPECT_EQ(deg(screen()->results().selected), u"39.0");

    const struct
    {
        const char16_t *lat;
        QString mode;
        const char16_t *selected;
        QString months;
        bool highLatitude;
    } cases[] = {
        {u"-33.9", u"Winter (maximize winter yield)"_qs, u"48.9", u"May–Aug"_qs, false},
        {u"0", u"Summer (maximize summer yield)"_qs, u"0.0", u"May–Aug"_qs, false},
        {u"80", u"Winter (maximize winter yield)"_qs, u"90.0", u"Nov–Feb"_qs, true},
        {u"60", u"Spring/Fall"_qs, u"60.0", u"Mar–Apr and Sep–Oct"_qs, true},
        {u"-60", u"Annual (general optimum)"_qs, u"60.0", u"All year"_qs, true},
        {u"59.9", u"Annual (general optimum)"_qs, u"59.9", u"All year"_qs, false},
    };
    for (const auto &c : cases) {
        type(kLat, QString::fromUtf16(c.lat));
        setMode(c.mode);
        calculate();
        EXPECT_EQ(deg(screen()->results().selected), QString::fromUtf16(c.selected)) << QString::fromUtf16(c.lat).toStdString();
        EXPECT_EQ(screen()->results().months, c.months) << QString::fromUtf16(c.lat).toStdString();
        EXPECT_EQ(snack() == u"At high latitudes (=60°+), the simple rule may drift; local climate and snow loads matter."_qs,
                  c.highLatitude)
            << QString::fromUtf16(c.lat).toStdString();
    }
    type(kLat, u"-33.9"_qs);
    calculate();
    const QString report = screen()->reportText();
    EXPECT_TRUE(report.contains(u"\nLatitude: 33.90°\nHemisphere: Southern\nPanel facing: Face NORTH (azimuth ~0°)\n"_qs)) << report.toStdString();
}

TEST_F(PvOptimalTiltTest, RoofComparison)
{
    open<PvOptimalTiltScreen>();
    setRoof(true);
    const struct
    {
        const char16_t *lat, *roof, *diff, *loss;
        QString note;
    } cases[] = {
        {u"39", u"20", u"−19.0°", u"~7.6%", u"Large difference. Significant gain potential if adjustable."_qs},
        {u"39", u"34", u"−5.0°", u"~2.0%", u"Very close. Not worth adjusting on a fixed roof."_qs},
        {u"39", u"29", u"−10.0°", u"~4.0%", u"Moderate difference. Small gains if adjustable."_qs},
        {u"39", u"28.9", u"−10.1°", u"~4.0%", u"Large difference. Significant gain potential if adjustable."_qs},
        {u"39", u"39", u"+0.0°", u"~0.0%", u"Very close. Not worth adjusting on a fixed roof."_qs},
        {u"20", u"90", u"+70.0°", u"~12.0%", u"Large difference. Significant gain potential if adjustable."_qs},
    };
    for (const auto &c : cases) {
        type(kLat, QString::fromUtf16(c.lat));
        type(kRoof, QString::fromUtf16(c.roof));
        calculate();
        const QString where = QString::fromUtf16(c.roof);
        EXPECT_TRUE(shows(QString::fromUtf16(c.diff) + u" (roof − recommendation)"_qs)) << where.toStdString();
        EXPECT_TRUE(shows(QString::fromUtf16(c.loss) + u" approx (very rough)"_qs)) << where.toStdString();
        EXPECT_TRUE(shows(c.note)) << where.toStdString();
    }
    EXPECT_TRUE(screen()->reportText().contains(u"\nFixed roof tilt: 90.0°\n"_qs));
    EXPECT_TRUE(screen()->reportText().contains(
        u"\nSelected mode recommendation: 20.0°\nRoof comparison: +70.0° (roof − recommendation)\n"
        u"Loss estimate: ~12.0% approx (very rough)\nComment: Large difference. Significant gain potential if adjustable.\n"_qs));
    // Turning the switch off keeps the comparison until the next Calculate; the report drops
    // only its roof line.
    setRoof(false);
    EXPECT_TRUE(screen()->results().roof);
    EXPECT_FALSE(screen()->reportText().contains(u"Fixed roof tilt"_qs));
    EXPECT_TRUE(screen()->reportText().contains(u"Roof comparison"_qs));
    calculate();
    EXPECT_FALSE(screen()->results().roof);
}

TEST_F(PvOptimalTiltTest, ValidationReportsAndReset)
{
    open<PvOptimalTiltScreen>();
    press(u"Copy"_qs);
    EXPECT_EQ(m_clipboard.text(),
              u"PV Optimal Tilt Angle (Rule-of-Thumb)\n—\nLatitude: -°\nHemisphere: -\nPanel facing: -\n"
              u"Season mode: Annual (general optimum)\nWhen to apply?: -\n—\n—\n—\n"
              u"Note: Uses a quick rule-of-thumb: annual=latitude, summer=lat−15°, winter=lat+15°.\n"
              u"Azimuth (direction) errors often cause more loss than tilt. Face the right direction first, then fine-tune tilt.\n"_qs);
    EXPECT_EQ(snack(), u"Report copied to clipboard"_qs);

    const struct
    {
        QString field;
        const char16_t *text;
        QString message;
    } cases[] = {
        {kLat, u"91", u"Max: 90.0"_qs},  {kLat, u"-91", u"Min: -90.0"_qs},     {kLat, u"", u"Enter a number"_qs},
        {kLat, u"1.2.3", u"Enter a number"_qs}, {kRoof, u"-1", u"Min: 0.0"_qs}, {kRoof, u"", u"Enter a number"_qs},
    };
    setRoof(true);
    for (const auto &c : cases) {
        type(kLat, u"39"_qs);
        type(kRoof, u"20"_qs);
        type(c.field, QString::fromUtf16(c.text));
        calculate();
        EXPECT_EQ(errorOf(c.field), c.message) << QString::fromUtf16(c.text).toStdString();
        EXPECT_FALSE(screen()->results().selected);
    }
    type(kLat, u"1,5"_qs);
    type(kRoof, u"20"_qs);
    calculate();
    EXPECT_EQ(deg(screen()->results().selected), u"1.5");

    press(u"Share"_qs);
    ASSERT_EQ(m_share.texts().size(), 1);
    EXPECT_EQ(m_share.texts()[0].subject, u"PV Optimal Tilt Angle"_qs);
    EXPECT_TRUE(m_share.texts()[0].text.contains(u"\nAnnual recommendation: 1.5°\nWinter recommendation: 16.5°\n"
                                                 u"Summer recommendation: 0.0°\nSpring/Fall recommendation: 1.5°\n—\n"_qs));

    press(u"How to pick tilt?"_qs);
    auto *dialog = m_screen->window()->findChild<ui::Dialog *>();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(testing_ui::press(dialog, u"OK"_qs));
    testing_ui::settle();

    // The facing text keeps the language of its calculation.
    pv_test::setLanguage(u"tr"_qs);
    screen()->retranslate();
    EXPECT_EQ(screen()->results().facing, u"Face SOUTH (azimuth ~180°)"_qs);
    EXPECT_TRUE(screen()->reportText().startsWith(AppLocalizations::of().pv_tilt_reportTitle()));

    press(AppLocalizations::of().pv_common_reset());
    EXPECT_FALSE(screen()->results().selected);
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), AppLocalizations::of().pv_tilt_latDeg())->text(), u"39.0"_qs);
    EXPECT_FALSE(testing_ui::find<QLineEdit>(m_screen.get(), AppLocalizations::of().pv_tilt_roofTiltDeg())->isVisible());
}
