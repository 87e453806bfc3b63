#include "screens/green_energy/pv_inclined_irradiance_screen.h"

#include "pv_test_support.h"
#include "screens/green_energy/pv_energy_menu_screen.h"
#include "screens/green_energy/pv_page_parts.h"
#include "support/line_height_check.h"
#include "ui/overlays/dialog.h"
#include "ui/controls/switch.h"

#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace {

const QString kDni = u"DNI (W/m²)"_qs;
const QString kDhi = u"DHI (W/m²)"_qs;
const QString kGhi = u"GHI (W/m²)"_qs;
const QString kTilt = u"Tilt β (°)"_qs;
const QString kZenith = u"Zenith θz (°)"_qs;
const QString kDaz = u"ΔAz (sun-surface) (°)"_qs;
const QString kAlbedo = u"Albedo (0–1)"_qs;

class PvTiltedIrradianceTest : public pv_test::PvScreenTest
{
protected:
    PvTiltedIrradianceScreen *screen() const { return static_cast<PvTiltedIrradianceScreen *>(m_screen.get()); }
    void setAutoGhi(bool on)
    {
        auto *toggle = testing_ui::find<ui::Switch>(m_screen.get(), u"Auto-calc GHI"_qs);
        ASSERT_TRUE(toggle);
        if (toggle->isChecked() != on)
            toggle->click();
        testing_ui::settle();
    }
    // cos θi, beam, diffuse, ground and POA as the page writes them.
    QStringList figures() const
    {
        const auto &r = screen()->results();
        if (!r)
            return {};
        return {pv::fixedOrDash(r->cosTheta, 3), pv::fixedOrDash(r->beam, 0), pv::fixedOrDash(r->diffuse, 0),
                pv::fixedOrDash(r->ground, 0), pv::fixedOrDash(r->poa, 0)};
    }
};

} // namespace

TEST_F(PvTiltedIrradianceTest, TheMenuOpensTheScreen)
{
    std::unique_ptr<ui::ToolScreen> page(PvEnergyMenuScreen::openItem(21));
    EXPECT_TRUE(qobject_cast<PvTiltedIrradianceScreen *>(page.get()));
}

TEST_F(PvTiltedIrradianceTest, InitialValuesAndTheModelsCases)
{
    open<PvTiltedIrradianceScreen>();
    EXPECT_TRUE(shows(u"No calculation yet."_qs));
    EXPECT_FALSE(testing_ui::find<QLineEdit>(m_screen.get(), kGhi)->isVisible());
    press(u"Calculate"_qs);
    EXPECT_EQ(figures(), (QStringList{u"0.985"_qs, u"689"_qs, u"114"_qs, u"6"_qs, u"810"_qs}));
    EXPECT_EQ(snack(), u"GHI was auto-estimated (= DNI·cos(zenith)+DHI)."_qs);
    EXPECT_TRUE(shows(u"POA: 810 W/m²"_qs));
    // The result rows' labels are drawn grey, their values in the text colour.
    const AppLocalizations &l = AppLocalizations::of();
    const auto darkest = [](QLabel *label) {
        const QImage image = label->grab().toImage();
        int gray = 255;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                gray = qMin(gray, qGray(image.pixel(x, y)));
        return gray;
    };
    for (const QString &name : {l.pv_poa_costiShort(), l.pv_poa_beamShort(), l.pv_poa_diffuseShort(), l.pv_poa_groundShort()}) {
        QLabel *label = testing_ui::labelShowing(m_screen.get(), name);
        ASSERT_TRUE(label) << qPrintable(name);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), pv::greyText()) << qPrintable(name);
        EXPECT_NEAR(darkest(label), qGray(pv::greyText().rgb()), 8) << qPrintable(name);
    }
    QLabel *value = testing_ui::labelShowing(m_screen.get(), u"689 W/m²"_qs);
    ASSERT_TRUE(value);
    EXPECT_LT(darkest(value), qGray(pv::greyText().rgb()) - 40);
    EXPECT_TRUE(screen()->reportText().contains(u"\nAuto-calc GHI: 693 W/m²\n"_qs));

    const struct
    {
        const char16_t *tilt, *zenith, *daz;
        QStringList expected;
    } cases[] = {
        {u"25", u"35", u"180", {u"0.500"_qs, u"350"_qs, u"114"_qs, u"6"_qs, u"471"_qs}},
        {u"90", u"80", u"180", {u"0.000"_qs, u"0"_qs, u"60"_qs, u"24"_qs, u"84"_qs}},
        // A flat plane: the diffuse part is DHI, no ground part, cos θi = cos θz.
        {u"0", u"35", u"0", {u"0.819"_qs, u"573"_qs, u"120"_qs, u"0"_qs, u"693"_qs}},
        // An empty ΔAz counts as 0.
        {u"25", u"35", u"", {u"0.985"_qs, u"689"_qs, u"114"_qs, u"6"_qs, u"810"_qs}},
    };
    for (const auto &c : cases) {
        type(kTilt, QString::fromUtf16(c.tilt));
        type(kZenith, QString::fromUtf16(c.zenith));
        type(kDaz, QString::fromUtf16(c.daz));
        press(u"Calculate"_qs);
        EXPECT_EQ(figures(), c.expected) << QString::fromUtf16(c.tilt).toStdString();
    }
    EXPECT_TRUE(screen()->reportText().contains(u"\nΔAz (sun-surface) (°): 0.0°\n"_qs));

    // Typed GHI: no message, the report names the field.
    type(kDaz, u"0"_qs);
    setAutoGhi(false);
    EXPECT_TRUE(testing_ui::find<QLineEdit>(m_screen.get(), kGhi)->isVisible());
    EXPECT_EQ(figures().value(4), u"810"_qs); // a toggle keeps the results
    EXPECT_TRUE(screen()->reportText().contains(u"\nGHI (W/m²): 693 W/m²\n"_qs));
    if (ui::SnackBar *bar = ui::SnackBar::current())
        bar->dismiss();
    testing_ui::settle();
    press(u"Calculate"_qs);
    EXPECT_EQ(figures(), (QStringList{u"0.985"_qs, u"689"_qs, u"114"_qs, u"6"_qs, u"810"_qs}));
    EXPECT_EQ(snack(), QString());
    EXPECT_TRUE(screen()->reportText().contains(u"\nGHI (W/m²): 650 W/m²\n"_qs));
}

TEST_F(PvTiltedIrradianceTest, ValidationAndTheSunBelowTheHorizon)
{
    open<PvTiltedIrradianceScreen>();
    press(u"Calculate"_qs);
    type(kZenith, u"90"_qs);
    press(u"Calculate"_qs);
    EXPECT_FALSE(screen()->results());
    EXPECT_TRUE(shows(u"No calculation yet."_qs));
    EXPECT_EQ(snack(), u"Sun below horizon (zenith ≥ 90°). POA is not meaningful in this model."_qs);

    const struct
    {
        QString field;
        const char16_t *text;
        QString message;
    } cases[] = {
        {kZenith, u"90.5", u"Max: 90.0"_qs},     {kAlbedo, u"1.5", u"Max: 1.0"_qs},
        {kDaz, u"-200", u"Min: -180.0"_qs},      {kDni, u"1.2.3", u"Enter a number"_qs},
        {kDhi, u"", u"Enter a number"_qs},       {kDni, u"1600", u"Max: 1500.0"_qs},
        {kDhi, u"-1", u"Min: 0.0"_qs},           {kTilt, u"91", u"Max: 90.0"_qs},
    };
    type(kZenith, u"35"_qs);
    press(u"Calculate"_qs);
    for (const auto &c : cases) {
        type(c.field, QString::fromUtf16(c.text));
        press(u"Calculate"_qs);
        EXPECT_EQ(errorOf(c.field), c.message) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(figures().value(4), u"810"_qs); // the results stay
        press(u"Reset"_qs);
        press(u"Calculate"_qs);
    }
    // A comma reads as the point; letters stay as typed and read as no number.
    type(kAlbedo, u"0,5"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(kAlbedo), QString());
    EXPECT_EQ(figures().value(3), u"16"_qs);
    type(kAlbedo, u"a0.3b"_qs);
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), kAlbedo)->text(), u"a0.3b"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(kAlbedo), u"Enter a number"_qs);
    EXPECT_EQ(figures().value(3), u"16"_qs); // the earlier results stay

    // With automatic GHI off the GHI field is checked too.
    setAutoGhi(false);
    type(kGhi, u""_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(kGhi), u"Enter a number"_qs);
    type(kGhi, u"1700"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(kGhi), u"Max: 1600.0"_qs);
}

TEST_F(PvTiltedIrradianceTest, ReportsResetAndLanguage)
{
    open<PvTiltedIrradianceScreen>();
    press(u"Copy"_qs);
    EXPECT_EQ(m_clipboard.text(), u"Tilted Plane Irradiance (POA) – Quick Model\n—\nDNI (W/m²): 700 W/m²\nDHI (W/m²): 120 W/m²\n"
                                  u"Tilt β (°): 25.0°\nZenith θz (°): 35.0°\nΔAz (sun-surface) (°): 0.0°\nAlbedo (0–1): 0.20\n—\n"
                                  u"Auto-calc GHI: - W/m²\n—\nNo calculation yet.\n"_qs);
    EXPECT_EQ(snack(), u"Report copied to clipboard"_qs);
    press(u"Calculate"_qs);
    press(u"Share"_qs);
    ASSERT_EQ(m_share.texts().size(), 1);
    EXPECT_EQ(m_share.texts()[0].subject, u"POA Irradiance"_qs);
    EXPECT_EQ(m_share.texts()[0].text,
              u"Tilted Plane Irradiance (POA) – Quick Model\n—\nDNI (W/m²): 700 W/m²\nDHI (W/m²): 120 W/m²\n"
              u"Tilt β (°): 25.0°\nZenith θz (°): 35.0°\nΔAz (sun-surface) (°): 0.0°\nAlbedo (0–1): 0.20\n—\n"
              u"Auto-calc GHI: 693 W/m²\n—\ncos(θi): 0.985\nBeam: 689 W/m²\nDiffuse (isotropic): 114 W/m²\n"
              u"Ground reflected: 6 W/m²\n—\nPOA: 810 W/m²\n\nNote: This isotropic diffuse model is a simplification. "
              u"Hay-Davies / Perez models are more accurate.\n"_qs);
    // The report card shows the report of the last rebuild: typing alone does not change it.
    type(kDni, u"800"_qs);
    EXPECT_TRUE(shows(m_share.texts()[0].text.chopped(1)));

    press(u"What is POA?"_qs);
    auto *dialog = m_screen->window()->findChild<ui::Dialog *>();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(testing_ui::press(dialog, u"OK"_qs));
    testing_ui::settle();

    setAutoGhi(false);
    type(kGhi, u"100"_qs);
    press(u"Reset"_qs);
    EXPECT_FALSE(screen()->results());
    EXPECT_FALSE(testing_ui::find<QLineEdit>(m_screen.get(), kGhi)->isVisible());
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), kDni)->text(), u"700"_qs);
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), kGhi)->text(), u"650"_qs);

    press(u"Calculate"_qs);
    pv_test::setLanguage(u"de"_qs);
    screen()->retranslate();
    const AppLocalizations &l = AppLocalizations::of();
    EXPECT_TRUE(shows(l.pv_poa_totalShort() + u": 810 W/m²"_qs));
    EXPECT_TRUE(screen()->reportText().startsWith(l.pv_poa_reportTitle()));
}

// The message of the calculation shows over the page's bottom: the result that stood there rises
// clear of the bar, a second message does not scroll the page again, and the room below the page's
// end goes with the bar.
TEST_F(PvTiltedIrradianceTest, TheMessageLeavesTheResultReadable)
{
    for (const QString &lang : {u"ar"_qs, u"en"_qs}) {
        pv_test::setLanguage(lang);
        open<PvTiltedIrradianceScreen>(360);
        m_screen->resize(360, 760);
        testing_ui::settle();
        auto *area = m_screen->findChild<QScrollArea *>();
        ASSERT_TRUE(area && area->widget());
        const QMargins margins = area->widget()->contentsMargins();
        press(AppLocalizations::of().pv_common_calculate());
        ui::SnackBar *bar = ui::SnackBar::current();
        ASSERT_TRUE(bar) << qPrintable(lang);
        testing_ui::settle();
        QLabel *cos = nullptr;
        for (QLabel *label : m_screen->findChildren<QLabel *>())
            if (label->text() == u"0.985"_qs && label->isVisible())
                cos = label;
        ASSERT_TRUE(cos) << qPrintable(lang);
        const QRect result(cos->mapTo(m_screen.get(), QPoint(0, 0)), cos->size());
        const QRect view(area->viewport()->mapTo(m_screen.get(), QPoint(0, 0)), area->viewport()->size());
        EXPECT_FALSE(result.intersects(bar->geometry())) << qPrintable(lang);
        EXPECT_TRUE(view.contains(result)) << qPrintable(lang);

        const int scrolled = area->verticalScrollBar()->value();
        EXPECT_GT(scrolled, 0) << qPrintable(lang) << ": the case needs a result under the bar";
        press(AppLocalizations::of().pv_common_calculate());
        testing_ui::settle();
        EXPECT_EQ(area->verticalScrollBar()->value(), scrolled) << qPrintable(lang);

        ui::SnackBar::current()->dismiss();
        testing_ui::settle();
        EXPECT_EQ(area->widget()->contentsMargins(), margins) << qPrintable(lang);
    }
}
