#include "tools/shots/tool_shots.h"

#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/localization_controller.h"
#include "support/ui_driver.h"
#include "tools/hold.h"

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <gtest/gtest.h>

namespace testing_ui {

void typeAt(ui::ToolScreen *screen, int index, const QString &text)
{
    QList<QLineEdit *> edits;
    for (QLineEdit *e : screen->findChildren<QLineEdit *>())
        if (e->isVisibleTo(screen))
            edits << e;
    ASSERT_LT(index, edits.size());
    edits[index]->setText(text);
}

void pressAt(ui::ToolScreen *screen, int index)
{
    QList<QAbstractButton *> buttons;
    for (QAbstractButton *b : screen->findChildren<QAbstractButton *>())
        if (!b->inherits("QToolButton") && !b->inherits("QCheckBox") && b->isVisibleTo(screen))
            buttons << b;
    ASSERT_LT(index, buttons.size());
    buttons[index]->click();
}

void shoot(const QString &name, const std::function<ui::ToolScreen *()> &make,
           const std::function<void(ui::ToolScreen *)> &fill, const QStringList &languages,
           std::initializer_list<int> widths, const std::function<int(int width)> &height)
{
    QDir().mkpath(u"/tmp/shots"_qs);
    for (const QString &lang : languages) {
        for (int width : widths) {
            VelmoraApp root;
            root.resize(width, height ? height(width) : 900);
            root.show();
            ui::ToolScreen *screen = make();
            root.navigator()->push(screen);
            localizationController().setLocale(Locale(lang));
            // Parts a page makes after its first frame are there before it is filled.
            tools::holdUntilStill(root, 50);
            fill(screen);
            tools::holdUntilStill(root, 300);
            root.grab().save(u"/tmp/shots/%1_%2_%3.png"_qs.arg(name).arg(width).arg(lang));
            localizationController().setLocale(Locale(u"tr"_qs));
        }
    }
}

} // namespace testing_ui
