#pragma once

// Pictures of a calibration sheet with a result at 360 and 1400 px in four languages, and its
// PDF reports, for looking at by hand: <dir>/<Name>_<width>_<language>.png and
// <dir>/<Name>_<language>.pdf, where <dir> is $VELMORA_SHOTS_DIR or else /tmp/shots.

#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/localization_controller.h"
#include "platform/print_service.h"
#include "platform/share_service.h"
#include "support/ui_driver.h"
#include "tools/hold.h"
#include "ui/frame/tool_screen.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <gtest/gtest.h>

#include <functional>

namespace calibration_shots {

inline QString shotsDir()
{
    const QString dir = qEnvironmentVariable("VELMORA_SHOTS_DIR");
    return dir.isEmpty() ? u"/tmp/shots"_qs : dir;
}

using Fill = std::function<void(ui::ToolScreen *)>;

// Fields are found by their position, so that the same steps work in every language.
inline void typeAt(ui::ToolScreen *screen, int index, const QString &text)
{
    ASSERT_TRUE(testing_ui::setTextAt(screen, index, text)) << index;
}

inline void save(const QString &name, const QString &lang, const QByteArray &bytes)
{
    QFile f(u"%1/%2_%3.pdf"_qs.arg(shotsDir(), name, lang));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

inline void shoot(const QString &name, const std::function<ui::ToolScreen *()> &make, const Fill &fill,
           const std::function<void(ui::ToolScreen *)> &report = {})
{
    QDir().mkpath(shotsDir());
    for (const QString &lang : {u"tr"_qs, u"zh"_qs, u"ar"_qs, u"en"_qs}) {
        for (int width : {360, 1400}) {
            VelmoraApp root;
            root.resize(width, width < 800 ? 2600 : 1500);
            root.show();
            ui::ToolScreen *screen = make();
            root.navigator()->push(screen);
            localizationController().setLocale(Locale(lang));
            tools::hold(50);
            fill(screen);
            tools::hold(200);
            root.grab().save(u"%1/%2_%3_%4.png"_qs.arg(shotsDir(), name).arg(width).arg(lang));
            // Anything that reaches past the window's width.
            for (QWidget *w : screen->findChildren<QWidget *>()) {
                if (!w->isVisibleTo(screen) || w->parentWidget()->inherits("QAbstractScrollArea"))
                    continue;
                const QRect r(w->mapTo(&root, QPoint(0, 0)), w->size());
                bool inTable = false;
                for (QWidget *a = w; a && !inTable; a = a->parentWidget())
                    inTable = a->inherits("ui::SidewaysScroll") || a->inherits("calibration::CalibrationTable");
                if (r.right() >= width + 1 && !inTable)
                    ADD_FAILURE() << name.toStdString() << " " << lang.toStdString() << " " << width << ": "
                                  << w->metaObject()->className() << " " << w->objectName().toStdString() << " right "
                                  << r.right();
            }
            if (report && width == 1400) {
                platform::FakePrintService print;
                platform::ScopedPrintService printScope(print);
                platform::FakeShareService share;
                platform::ScopedShareService shareScope(share);
                report(screen);
                for (const auto &job : print.jobs())
                    save(name, lang, job.bytes);
                for (const auto &shared : print.shared())
                    save(name, lang, shared.bytes);
            }
            localizationController().setLocale(Locale(u"tr"_qs));
        }
    }
}

} // namespace calibration_shots
