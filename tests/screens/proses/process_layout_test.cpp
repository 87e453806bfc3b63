// The four process tools at the narrowest width in every language: nothing reaches past the
// page's edge, and every input is named by its visible label.
#include "screens/proses/dead_time_screen.h"
#include "screens/proses/dp_sqrt_scaling_screen.h"
#include "screens/proses/heat_power_delta_t_screen.h"
#include "screens/proses/pid_tuning_wizard_screen.h"

#include "process_test_support.h"
#include "ui/switch.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>

#include <functional>

namespace {

const QStringList kLanguages = {u"ar"_qs, u"az"_qs, u"de"_qs, u"en"_qs, u"es"_qs, u"fr"_qs,
                                u"hi"_qs, u"it"_qs, u"ru"_qs, u"tr"_qs, u"uk"_qs, u"zh"_qs};

void checkScreen(const std::function<ui::ToolScreen *()> &make)
{
    for (const QString &lang : kLanguages) {
        process_test::setLanguage(lang);
        std::unique_ptr<ui::ToolScreen> screen(make());
        screen->resize(360, 900);
        screen->show();
        testing_ui::settle();
        // Press every body button once, so that results, messages and both modes are laid out.
        for (QAbstractButton *b : screen->findChildren<QAbstractButton *>())
            if (b->isVisibleTo(screen.get()) && !b->inherits("ui::Switch") && !b->inherits("QToolButton"))
                b->click();
        testing_ui::settle();
        auto *scroll = screen->findChild<QScrollArea *>();
        ASSERT_TRUE(scroll);
        const int right = scroll->viewport()->width();
        for (QWidget *w : scroll->widget()->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(screen.get()))
                continue;
            const QRect r(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size());
            EXPECT_LE(r.right(), right) << qPrintable(lang) << ' ' << w->metaObject()->className() << ' '
                                        << qPrintable(testing_ui::accessibleName(w)) << ' '
                                        << qPrintable(testing_ui::visibleTexts(w).join(u" | ").left(160));
            EXPECT_GE(r.left(), 0) << qPrintable(lang) << ' ' << w->metaObject()->className();
        }
        for (QWidget *w : screen->findChildren<QWidget *>()) {
            if (!(qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<ui::Switch *>(w)))
                continue;
            EXPECT_FALSE(testing_ui::accessibleName(w).isEmpty()) << qPrintable(lang) << ' '
                                                                  << w->metaObject()->className();
        }
    }
    process_test::setLanguage(u"tr"_qs);
}

} // namespace

TEST(ProcessToolLayout, FitsTheNarrowestPageInEveryLanguage)
{
    checkScreen([] { return new DPSqrtScalingScreen; });
    checkScreen([] { return new PidTuningWizardScreen; });
    checkScreen([] { return new DeadTimeScreen; });
    checkScreen([] { return new HeatPowerDeltaTScreen; });
}
