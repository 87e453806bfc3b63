// The process tools at the narrowest width in every language: nothing reaches past the
// page's edge, and every input is named by its visible label.
#include "screens/process/fraction_coeff_screen.h"
#include "screens/process/pipe_pressure_drop_screen.h"
#include "screens/process/scale_factor_screen.h"
#include "screens/process/chemical_density_table_screen.h"
#include "screens/process/density_compensation_screen.h"
#include "screens/process/pump_hydraulic_power_screen.h"
#include "screens/process/steam_condens_quick_calc_screen.h"
#include "screens/process/time_constant_response_screen.h"
#include "screens/process/dead_time_screen.h"
#include "screens/process/dp_sqrt_scaling_screen.h"
#include "screens/process/heat_power_delta_t_screen.h"
#include "screens/process/pid_tuning_wizard_screen.h"

#include "process_test_support.h"
#include "ui/controls/switch.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>

#include <functional>

namespace {

const QStringList kLanguages = {u"ar"_qs, u"az"_qs, u"de"_qs, u"en"_qs, u"es"_qs, u"fr"_qs,
                                u"hi"_qs, u"it"_qs, u"ru"_qs, u"tr"_qs, u"uk"_qs, u"zh"_qs};

// Tells whether a widget sits in a scroll area nested deeper in the page. Only ancestors are
// looked at, so the inner scroll area itself must still fit. One placed directly in the given area
// does not count, and what it holds is checked like the rest.
bool insideInnerScroll(const QWidget *w, const QWidget *area)
{
    for (const QWidget *a = w->parentWidget(); a && a != area; a = a->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(a) && a->parentWidget() != area)
            return true;
    return false;
}

// Builds a new page for each language, operates it and measures it. It takes a factory instead of
// a page because the language is set before construction, so that the texts are right from the
// start.
void checkScreen(const std::function<ui::ToolScreen *()> &make)
{
    for (const QString &lang : kLanguages) {
        process_test::setLanguage(lang);
        // Takes over the raw pointer from the factory, so each page is destroyed before the next
        // language is set.
        std::unique_ptr<ui::ToolScreen> screen(make());
        screen->resize(360, 900);
        screen->show();
        testing_ui::settle();
        // Press every body button once, so that results, messages and both modes are laid out.
        for (QAbstractButton *b : screen->findChildren<QAbstractButton *>())
            if (b->isVisibleTo(screen.get()) && !b->inherits("ui::Switch") && !b->inherits("QToolButton"))
                b->click();
        // The clicks may have added results or messages, and their geometry is only meaningful
        // after another layout pass.
        testing_ui::settle();
        // The page's scroll area, or the page itself where a table fills it; what an inner
        // scroll area holds may reach past its edge on purpose.
        auto *scroll = screen->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
        // Measuring against the viewport leaves out the frame and any scroll bar, which the full
        // page width would include.
        QWidget *area = scroll ? scroll->viewport() : screen.get();
        const int right = area->width();
        for (QWidget *w : (scroll ? scroll->widget() : screen.get())->findChildren<QWidget *>()) {
            // Hidden widgets are skipped because their geometry may never have been laid out.
            if (!w->isVisibleTo(screen.get()) || insideInnerScroll(w, area))
                continue;
            const QRect r(w->mapTo(area, QPoint(0, 0)), w->size());
            // QRect::right() is left + width - 1, so a widget that exactly fills an area 360 wide
            // gives 359. The failure text names the language, the class and the start of the
            // visible texts, since one run covers many pages.
            EXPECT_LE(r.right(), right) << qPrintable(lang) << ' ' << w->metaObject()->className() << ' '
                                        << qPrintable(testing_ui::accessibleName(w)) << ' '
                                        << qPrintable(testing_ui::visibleTexts(w).join(u" | ").left(160));
            // In a right-to-left layout content that is too wide can run out on the left, where
            // the check on the right edge would miss it.
            EXPECT_GE(r.left(), 0) << qPrintable(lang) << ' ' << w->metaObject()->className();
        }
        // This pass covers the whole page, hidden inputs and those in inner scroll areas included,
        // because an input needs its name wherever it sits.
        for (QWidget *w : screen->findChildren<QWidget *>()) {
            if (!(qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<ui::Switch *>(w)))
                continue;
            EXPECT_FALSE(testing_ui::accessibleName(w).isEmpty()) << qPrintable(lang) << ' '
                                                                  << w->metaObject()->className();
        }
    }
    // The language is shared by the whole test program, so it must not stay at the last one in the
    // list.
    process_test::setLanguage(u"tr"_qs);
}

} // namespace

// Each lambda hands over a new page that checkScreen owns from then on.
TEST(ProcessToolLayout, FitsTheNarrowestPageInEveryLanguage)
{
    checkScreen([] { return new DPSqrtScalingScreen; });
    checkScreen([] { return new PidTuningWizardScreen; });
    checkScreen([] { return new DeadTimeScreen; });
    checkScreen([] { return new HeatPowerDeltaTScreen; });
}

TEST(ProcessToolLayout, SecondGroupFitsTheNarrowestPageInEveryLanguage)
{
    checkScreen([] { return new FractionCoeffScreen; });
    checkScreen([] { return new PipePressureDropScreen; });
    checkScreen([] { return new ScaleFactorScreen; });
    checkScreen([] { return new ChemicalDensityTableScreen; });
    checkScreen([] { return new DensityCompensationScreen; });
    checkScreen([] { return new PumpHydraulicPowerScreen; });
    checkScreen([] { return new SteamCondensQuickCalcScreen; });
    checkScreen([] { return new TimeConstantResponseScreen; });
}
