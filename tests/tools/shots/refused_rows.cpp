// Pictures of rows of fields where one field refuses what was typed, for looking at by hand:
//   shots RefusedRowShots
// writes /tmp/shots/<Screen>_refused_<width>_<language>.png.
#include "l10n/app_localizations.h"
#include "screens/calibration/psv_combined_screen.h"
#include "screens/green_energy/pv_dc_cable_size_screen.h"
#include "screens/green_energy/pv_fill_factor_screen.h"
#include "support/ui_driver.h"
#include "tools/shots/tool_shots.h"

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Types `text` into the field labelled `label`, then Return there where `enter`.
void refuse(ui::ToolScreen *page, const QString &label, const QString &text, bool enter)
{
    ASSERT_TRUE(testing_ui::typeInto(page, label, text));
    if (enter)
        QTest::keyClick(testing_ui::find<QLineEdit>(page, label), Qt::Key_Return);
}

} // namespace

TEST(RefusedRowShots, Pictures)
{
    QDir().mkpath(u"/tmp/shots"_qs);
    const QStringList languages{u"zh"_qs, u"de"_qs, u"ar"_qs};
    testing_ui::shoot(
        u"PvFillFactor_refused"_qs, [] { return new PvFillFactorScreen; },
        [](ui::ToolScreen *s) { refuse(s, AppLocalizations::of().pv_ff_vmpField(), u"abc"_qs, true); }, languages,
        {360, 1200}, [](int) { return 1400; });
    testing_ui::shoot(
        u"PsvCombinedScreen_refused"_qs, [] { return new PsvCombinedScreen; },
        [](ui::ToolScreen *s) { refuse(s, AppLocalizations::of().psv_accumulation(), u"-5"_qs, false); }, languages,
        {360, 1200}, [](int) { return 1400; });
    testing_ui::shoot(
        u"PvDcCableSize_refused"_qs, [] { return new PvDcCableSizeScreen; },
        [](ui::ToolScreen *s) {
            refuse(s, AppLocalizations::of().pv_dc_voltage(), u"0"_qs, false);
            for (QAbstractButton *b : s->calculateActions())
                b->click();
        },
        languages, {360, 1200}, [](int) { return 1400; });
}
