// What the screens draw at the display's scale: these cases run at 100 % with the others, and
// by themselves at 125 % and 150 % (ctest sets QT_SCALE_FACTOR).
#include "support/glyph_steps.h"
#include "ui/page/result_row.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Glyph centres as the widget draws "1111111111", each copy evenly apart: at fractional places
// the steps differ by a quarter of a pixel, on whole device pixels by one.
void expectEvenDigits(QWidget *widget, const char *what)
{
    const qreal ratio = qApp->devicePixelRatio();
    ASSERT_DOUBLE_EQ(widget->grab().devicePixelRatio(), ratio) << what;
    const QList<double> centres = test::glyphCentres(widget);
    ASSERT_EQ(centres.size(), 10) << what << " at " << ratio * 100 << " %";
    EXPECT_LT(test::stepSpread(centres), 0.6)
        << what << " at " << ratio * 100 << " %: glyph centres " << testing::PrintToString(centres);
}

} // namespace

TEST(DisplayScale, DigitsOfResultValuesStandEvenlyApart)
{
    // The scale asked for is the one drawn at.
    ASSERT_DOUBLE_EQ(qApp->devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR", u"1"_qs).toDouble());
    const struct
    {
        const char *what;
        ui::ResultRowStyle style;
    } rows[] = {
        {"value", {}},
        {"bold value", {.valueWeight = 700}},
        {"fixed-width value", {.monoValue = true}},
    };
    for (const auto &r : rows) {
        std::unique_ptr<ui::ResultRow> row(ui::resultRow(r.style));
        row->set(u"Current"_qs, u"1111111111"_qs, u"A"_qs);
        row->adjustSize();
        ASSERT_GE(row->valueLabel()->width(), row->valueLabel()->sizeHint().width()) << r.what;
        expectEvenDigits(row->valueLabel(), r.what);
    }
    // Labels in the application's font, from small print to a headline.
    for (const int pixels : {11, 12, 16, 20, 28}) {
        QLabel label(u"1111111111"_qs);
        QFont font = label.font();
        font.setPixelSize(pixels);
        label.setFont(font);
        label.adjustSize();
        expectEvenDigits(&label, qPrintable(u"label of %1 px"_qs.arg(pixels)));
    }
}
