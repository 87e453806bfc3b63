// Temporary: screenshots of states the screenshot tool cannot reach.
#include "app/localization_controller.h"
#include "app/navigator.h"
#include "app/velmora_app.h"
#include "screens/main_menu_screen.h"
#include "support/screen_registry.h"
#include "support/ui_driver.h"
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

TEST(Shots, DISABLED_Drawer)
{
    for (const char *lang : {"tr", "en", "ar"})
        for (int w : {360, 800}) {
            VelmoraApp app;
            app.resize(w, 900);
            app.show();
            localizationController().setLocale(Locale(QString::fromLatin1(lang)));
            auto *menu = qobject_cast<MainMenuScreen *>(app.navigator()->page(0));
            menu->openDrawer();
            testing_ui::settle(200);
            app.grab().save(QStringLiteral("/tmp/h3s/drawer_%1_%2.png").arg(QString::fromLatin1(lang)).arg(w));
        }
    localizationController().setLocale(Locale(u"tr"_qs));
}

TEST(Shots, DISABLED_Short)
{
    for (const char *name : {"MainMenuScreen", "MeasurementScreen", "GreenEnergyHubScreen"}) {
        VelmoraApp app;
        app.resize(360, 420);
        app.show();
        if (QString::fromLatin1(name) != u"MainMenuScreen")
            app.navigator()->push(testing_ui::createScreen(QString::fromLatin1(name)));
        localizationController().setLocale(Locale(u"de"_qs));
        testing_ui::settle(200);
        app.grab().save(QStringLiteral("/tmp/h3s/short_%1.png").arg(QString::fromLatin1(name)));
    }
    localizationController().setLocale(Locale(u"tr"_qs));
}

#include "screens/process_screen.h"
#include <cstdio>
TEST(Shots, DISABLED_Geometry)
{
    VelmoraApp app;
    app.resize(360, 900);
    app.show();
    localizationController().setLocale(Locale(u"en"_qs));
    auto *hub = new ProcessScreen;
    app.navigator()->push(hub);
    testing_ui::settle(200);
    for (auto *b : hub->buttons())
        std::printf("%d %d hfw=%d %s\n", b->y(), b->height(), b->heightForWidth(b->width()), qPrintable(b->label()));
    localizationController().setLocale(Locale(u"tr"_qs));
}
#include "ui/icon.h"
#include <QApplication>
static int leftMass(const QImage &img)
{
    // x-centroid of the middle row
    double s = 0, w = 0;
    const int y = img.height() / 2;
    for (int x = 0; x < img.width(); ++x) {
        const QRgb px = img.pixel(x, y);
        const int a = qAlpha(px) * (255 - qGray(px)) / 255 + (qAlpha(px) < 250 ? qAlpha(px) : 0);
        s += a * x;
        w += a;
    }
    return w > 0 ? int(s / w) : -1;
}
TEST(Shots, DISABLED_Chevron)
{
    for (auto dir : {Qt::LeftToRight, Qt::RightToLeft}) {
        QApplication::setLayoutDirection(dir);
        std::printf("dir %d left=%d right=%d\n", int(dir),
                    leftMass(ui::Icon::pixmap(u"chevron_left", 24, Qt::black).toImage()),
                    leftMass(ui::Icon::pixmap(u"chevron_right", 24, Qt::black).toImage()));
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
}
#include "screens/green_energy_hub_screen.h"
#include "ui/card.h"
#include <QLabel>
TEST(Shots, DISABLED_GeZoom)
{
    VelmoraApp app;
    app.resize(360, 800);
    app.show();
    auto *hub = new GreenEnergyHubScreen;
    app.navigator()->push(hub);
    localizationController().setLocale(Locale(u"ar"_qs));
    testing_ui::settle(200);
    for (QLabel *l : hub->cards().first()->findChildren<QLabel *>())
        if (!l->pixmap().isNull())
            std::printf("label %d,%d centroid %d grabbed %d size %dx%d dir %d\n", l->x(), l->y(), leftMass(l->pixmap().toImage()),
                        leftMass(l->grab().toImage()), l->width(), l->height(), int(l->layoutDirection()));
    for (QLabel *l : hub->cards().first()->findChildren<QLabel *>())
        if (!l->pixmap().isNull()) {
            const QImage img = l->pixmap().toImage();
            for (int y = 4; y < 20; y += 2) {
                for (int x = 0; x < img.width(); ++x)
                    std::printf("%c", qAlpha(img.pixel(x, y)) > 128 ? '#' : '.');
                std::printf("\n");
            }
            break;
        }
    QPixmap pm = hub->cards().first()->grab();
    pm.scaled(pm.size() * 3).save(u"/tmp/h3s/gezoom.png"_qs);
    localizationController().setLocale(Locale(u"tr"_qs));
}
TEST(Shots, DISABLED_Crop)
{
    QImage a(u"/tmp/h3s/ProcessScreen_ar_360.png"_qs);
    a.copy(20, 80, 80, 50).scaled(320, 200).save(u"/tmp/h3s/crop_proc.png"_qs);
    QImage b(u"/tmp/h3s/ge_ar_800_v2.png"_qs);
    b.copy(190, 255, 80, 50).scaled(320, 200).save(u"/tmp/h3s/crop_ge.png"_qs);
}
#include "ui/hub_button.h"
#include <QPainter>
namespace {
class Bare : public QWidget
{
public:
    QString name;
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        ui::Icon::material(name).paint(p, rect(), Qt::black);
    }
};
void dump(const QImage &img, int x0, int y0, int w, int h)
{
    for (int y = y0; y < y0 + h; y += 2) {
        for (int x = x0; x < x0 + w; ++x)
            std::printf("%c", qGray(img.pixel(x, y)) < 128 ? '#' : '.');
        std::printf("\n");
    }
}
}
TEST(Shots, DISABLED_Mirror)
{
    for (auto dir : {Qt::LeftToRight, Qt::RightToLeft}) {
        QApplication::setLayoutDirection(dir);
        for (const char16_t *n : {u"chevron_left", u"chevron_right"}) {
            Bare b;
            b.name = QString::fromUtf16(n);
            b.resize(24, 24);
            std::printf("dir %d %s\n", int(dir), qPrintable(b.name));
            dump(b.grab().toImage(), 0, 4, 24, 16);
        }
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
}
TEST(Shots, DISABLED_DumpGe)
{
    QImage b(u"/tmp/h3s/ge_ar_800_v3.png"_qs);
    dump(b, 196, 264, 30, 24);
}
