#include "platform/formula_renderer.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using platform::formulaRenderer;

namespace {

QFont font16()
{
    QFont f = QApplication::font();
    f.setPixelSize(16);
    return f;
}

} // namespace

TEST(FormulaRenderer, LaysOutTheCopperResistivityLine)
{
    const auto f = formulaRenderer().layout(
        u"\\rho_{\\text{Kupfer}} \\approx 1.68 \\cdot 10^{-8}\\ \\Omega\\cdot\\text{m}"_qs, font16());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->plainText(), u"ρKupfer ≈ 1.68 · 10−8 Ω · m");
    EXPECT_GT(f->size().width(), 100);
    EXPECT_GT(f->size().height(), 16);
    EXPECT_GT(f->baseline(), 0);

    QImage image(f->size().toSize() + QSize(4, 4), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    f->paint(p, QPointF(2, 2), Qt::black);
    p.end();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(dark, 50);
}

TEST(FormulaRenderer, SubsetAndItsLimits)
{
    const QFont font = font16();
    const auto plain = [&](const char16_t *tex) {
        const auto f = formulaRenderer().layout(QString::fromUtf16(tex), font);
        return f ? f->plainText() : u"<none>"_qs;
    };
    EXPECT_EQ(plain(u"V=IR"), u"V = IR");
    EXPECT_EQ(plain(u""), u"");
    EXPECT_EQ(plain(u"x^2_i"), u"xi2");
    EXPECT_EQ(plain(u"\\alpha\\,\\beta"), u"α β");
    EXPECT_EQ(plain(u"a \\le b \\quad c\\times d"), u"a ≤ b c × d");
    EXPECT_EQ(plain(u"\\text{a {b} c}"), u"a {b} c");
    // Outside the subset or malformed: no formula, the caller shows the plain line.
    for (const char16_t *bad : {u"a$ and $b", u"\\frac{1}{2}", u"x^", u"x^{2", u"x}", u"x^2^3", u"\\", u"\\text{a",
                                u"50%", u"a & b"})
        EXPECT_EQ(plain(bad), u"<none>") << QString::fromUtf16(bad).toStdString();
    // Deep nesting is refused rather than recursing without end.
    EXPECT_EQ(formulaRenderer().layout(QString(100, u'{') + QString(100, u'}'), font), nullptr);
}
