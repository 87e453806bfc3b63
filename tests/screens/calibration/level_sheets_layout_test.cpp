// The sheets with a result fit a 360 px window in every language: nothing extends past the
// page's right edge (tables scroll inside their own area).
#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/locale.h"
#include "l10n/localization_controller.h"
#include "support/ui_driver.h"

#include "level_sheets_cases.h"
#include "screens/calibration/calibration_widgets.h"

#include <gtest/gtest.h>

namespace {

const char *const kLanguages[] = {"es", "fr", "ru", "zh", "ar", "az", "de", "en", "hi", "it", "tr", "uk"};

// Visible widgets that reach past the page, outside the tables' own scrolling area.
QStringList overflowing(ui::ToolScreen *screen)
{
    QStringList out;
    for (QWidget *w : screen->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(screen) || w->width() <= 0)
            continue;
        bool inTable = false;
        for (QWidget *p = w->parentWidget(); p && p != screen; p = p->parentWidget())
            if (qobject_cast<calibration::CalibrationTable *>(p))
                inTable = true;
        if (inTable)
            continue;
        const QRect box(w->mapTo(screen, QPoint(0, 0)), w->size());
        if (box.left() < 0 || box.right() >= screen->width())
            out << QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
    }
    return out;
}

} // namespace

TEST(LevelSheetLayout, FitsANarrowWindowInEveryLanguage)
{
    for (const level_sheets::SheetCase &sheet : level_sheets::sheetCases()) {
        VelmoraApp root;
        root.resize(360, 900);
        root.show();
        ui::ToolScreen *screen = sheet.make();
        root.navigator()->push(screen);
        testing_ui::settle();
        const QString problem = sheet.fill(screen);
        EXPECT_TRUE(problem.isEmpty()) << qPrintable(sheet.name) << ": " << qPrintable(problem);
        for (const char *lang : kLanguages) {
            SCOPED_TRACE(qPrintable(sheet.name + u' ' + QString::fromLatin1(lang)));
            localizationController().setLocale(Locale(QString::fromLatin1(lang)));
            testing_ui::settle();
            EXPECT_EQ(overflowing(screen), QStringList());
        }
        localizationController().setLocale(Locale(u"tr"_qs));
    }
}
