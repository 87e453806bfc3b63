/*
 * Drives the hydro page through its widgets: fields are found by their label, typed into, and the
 * texts on display compared with expected strings. Power, pipe loss and turbine choice sit on tabs
 * 0, 1 and 2, which the fixture selects through the tab bar. A test has to open the screen first,
 * because the helpers work on the screen held by the base fixture. The formulas are tested apart
 * from this; here it is about rounding, visibility, kept texts, language and swiping.
 */
#include "screens/green_energy/hydro_energy_screen.h"

#include "pv_test_support.h"
#include "ui/controls/switch.h"
#include "ui/frame/tab_bar.h"

#include <QLabel>
#include <QTest>

namespace {

class HydroEnergyScreenTest : public pv_test::PvScreenTest
{
protected:
    // The cast is unchecked, so it holds only after open<HydroEnergyScreen>().
    HydroEnergyScreen *screen() const { return static_cast<HydroEnergyScreen *>(m_screen.get()); }
    void tab(int index)
    {
        screen()->tabBar()->setCurrentIndex(index);
        testing_ui::settle();
    }
    // Looked up afresh on each call, because the same label also stands on the turbine tab with a
    // switch of its own.
    ui::Switch *lps() const { return testing_ui::find<ui::Switch>(m_screen.get(), u"I will enter the Q value as L/s"_qs); }
};

} // namespace

TEST_F(HydroEnergyScreenTest, PowerTab)
{
    open<HydroEnergyScreen>(360);
    for (const QString &text : {u"0.100 m³/s  |  100.0 L/s"_qs, u"25.01 kW"_qs, u"H=30.0m, η=85%, ρ=1000"_qs,
                                u"P = ρ·g·Q·H·η"_qs})
        EXPECT_TRUE(shows(text)) << text.toStdString();
    type(u"Flow (Q)"_qs, u""_qs);
    EXPECT_TRUE(shows(u"0.000 m³/s  |  0.0 L/s"_qs));
    EXPECT_TRUE(shows(u"0.00 kW"_qs));
    type(u"Flow (Q)"_qs, u"0.10"_qs);
    // The switch changes how the text is read, not the text: 0.10 now means 0.1 L/s. That is a
    // thousandth of the first flow, so 25.007 kW becomes 0.025 kW, shown as 0.03.
    lps()->click();
    EXPECT_TRUE(shows(u"0.000 m³/s  |  0.1 L/s"_qs));
    EXPECT_TRUE(shows(u"0.03 kW"_qs));
    // The turbine tab has its own flow and switch.
    tab(2);
    EXPECT_TRUE(shows(u"0.100 m³/s  |  100.0 L/s  |  H=30.0 m"_qs));
    EXPECT_FALSE(lps()->isChecked());
}

TEST_F(HydroEnergyScreenTest, PipeLossByEitherMethod)
{
    open<HydroEnergyScreen>();
    tab(1);
    // The total is rounded from the exact parts, 34.5595 + 3.2654 = 37.8249, so it reads 37.82
    // although the two shown figures add up to 37.83.
    for (const QString &text : {u"0.100 m³/s  |  100.0 L/s  |  v=5.66 m/s"_qs, u"Re=848826  |  f=0.0159"_qs,
                                u"34.56 m"_qs, u"3.27 m"_qs, u"37.82 m"_qs, u"3.709 bar"_qs})
        EXPECT_TRUE(shows(text)) << text.toStdString();
    EXPECT_TRUE(testing_ui::find<QLineEdit>(m_screen.get(), u"Viscosity (μ)"_qs)->isVisible());
    EXPECT_FALSE(shows(u"Hazen–Williams is practical for water; it ignores viscosity/temperature effects."_qs));

    auto *method = testing_ui::find<ui::Switch>(m_screen.get(), u"Darcy–Weisbach (general)"_qs);
    ASSERT_TRUE(method);
    // This first click goes from Darcy–Weisbach to Hazen–Williams. The second goes back so that
    // the density can be typed, and the third hides it again.
    method->click();
    testing_ui::settle();
    for (const QString &text : {u"43.63 m"_qs, u"3.27 m"_qs, u"46.90 m"_qs, u"4.599 bar"_qs,
                                u"Hazen–Williams is practical for water; it ignores viscosity/temperature effects."_qs})
        EXPECT_TRUE(shows(text)) << text.toStdString();
    EXPECT_FALSE(shows(u"Re=848826  |  f=0.0159"_qs));
    EXPECT_FALSE(testing_ui::find<QLineEdit>(m_screen.get(), u"Viscosity (μ)"_qs)->isVisible());
    type(u"Hazen C"_qs, u"150"_qs);
    EXPECT_FALSE(shows(u"43.63 m"_qs));
    // The hidden density still enters the pressure drop, and keeps its text.
    method->click();
    testing_ui::settle();
    auto *density = testing_ui::find<QLineEdit>(m_screen.get(), u"Density (ρ)"_qs);
    type(u"Density (ρ)"_qs, u"2000"_qs);
    method->click();
    testing_ui::settle();
    EXPECT_FALSE(density->isVisible());
    EXPECT_EQ(density->text(), u"2000");
    // With C back at 120 the head loss is the earlier 46.90 m, so doubling the density doubles the
    // pressure: 2 × 4.599 = 9.198 bar.
    type(u"Hazen C"_qs, u"120"_qs);
    EXPECT_TRUE(shows(u"9.198 bar"_qs));
}

TEST_F(HydroEnergyScreenTest, TurbinePickAndLanguage)
{
    open<HydroEnergyScreen>();
    tab(2);
    EXPECT_TRUE(shows(u"• 1 Results"_qs));
    for (const QString &text : {u"Francis"_qs, u"Alternatives"_qs, u"Crossflow (Banki)"_qs, u"PAT (Pump-as-Turbine)"_qs,
                                u"• Francis is the workhorse for medium head."_qs,
                                u"• Quick bands: Head 20–200m, Flow 0.05–0.5 m³/s"_qs})
        EXPECT_TRUE(shows(text)) << text.toStdString();

    // The count covers the primary choices and not the alternatives: Francis with two alternatives
    // was 1, Pelton and Turgo are 2.
    type(u"Net head (H)"_qs, u"300"_qs);
    testing_ui::settle();
    EXPECT_TRUE(shows(u"• 2 Results"_qs));
    EXPECT_TRUE(shows(u"Turgo"_qs));
    EXPECT_FALSE(shows(u"Alternatives"_qs));
    EXPECT_FALSE(shows(u"Crossflow (Banki)"_qs));

    // Invalid input still leaves a count of 1, while the message takes the place of notes and
    // alternatives.
    type(u"Net head (H)"_qs, u"abc"_qs);
    testing_ui::settle();
    EXPECT_TRUE(shows(u"• 1 Results"_qs));
    EXPECT_TRUE(shows(u"Enter valid Q and H."_qs));
    EXPECT_FALSE(shows(u"Notes"_qs));
    EXPECT_FALSE(shows(u"Alternatives"_qs));

    type(u"Net head (H)"_qs, u"10"_qs);
    pv_test::setLanguage(u"tr"_qs);
    screen()->retranslate();
    testing_ui::settle();
    // Fetched after the language switch, so the expected texts are Turkish. The literal
    // "Alternatifler" proves the switch took effect, which texts from the same table could not
    // show by themselves.
    const AppLocalizations &l = AppLocalizations::of();
    EXPECT_TRUE(shows(u"Alternatifler"_qs));
    EXPECT_TRUE(shows(u"• "_qs + l.hydro_turbine_note_low_head()));
    EXPECT_TRUE(shows(u"• "_qs + l.hydro_turbine_note_low_low()));
    EXPECT_TRUE(shows(u"• 1 "_qs + l.common_results()));
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), l.hydro_net_head_h())->text(), u"10");
}

TEST_F(HydroEnergyScreenTest, SwipingTheContentChangesTheTab)
{
    open<HydroEnergyScreen>();
    const auto swipe = [this](int dx) {
        QWidget *w = nullptr;
        // A hidden tab may hold a label with the same text, so the visible one is searched anew
        // for each swipe. The drag starts on this label, not on the tab bar.
        for (QLabel *label : m_screen->findChildren<QLabel *>())
            if (label->isVisible() && label->text() == u"Results"_qs)
                w = label;
        ASSERT_TRUE(w);
        const QPoint from(w->width() / 2, w->height() / 2);
        QTest::mousePress(w, Qt::LeftButton, {}, from);
        // The drag goes in two steps, half way and then the full distance. A negative dx moves to
        // the next tab, a positive one back.
        QTest::mouseMove(w, from + QPoint(dx / 2, 0));
        QTest::mouseMove(w, from + QPoint(dx, 0));
        QTest::mouseRelease(w, Qt::LeftButton, {}, from + QPoint(dx, 0));
        testing_ui::settle();
    };
    swipe(-150);
    EXPECT_EQ(screen()->tabBar()->currentIndex(), 1);
    swipe(150);
    EXPECT_EQ(screen()->tabBar()->currentIndex(), 0);
}
