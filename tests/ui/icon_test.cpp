#include "ui/theme/theme.h"
#include "ui/kernel/icon.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

QRawFont rawFont(const QString &file)
{
    QFile f(u":/fonts/"_qs + file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QRawFont(f.readAll(), 24);
}

// The glyph that the font's own ligature makes of the icon's name, so the code point in the
// table is checked against the font's naming rather than against another list.
quint32 ligatureGlyph(const QString &family, const QString &name)
{
    QFont font(family);
    font.setPixelSize(24);
    font.setStyleStrategy(QFont::NoFontMerging);
    QTextLayout layout(name, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const auto runs = layout.glyphRuns();
    if (runs.size() != 1 || runs.first().glyphIndexes().size() != 1)
        return 0;
    return runs.first().glyphIndexes().first();
}

int inkPixels(const QImage &img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qAlpha(img.pixel(x, y)) > 128;
    return n;
}

} // namespace

using ui::Icon;

TEST(Icon, EveryNameIsItsLigatureInTheFilledFont)
{
    const QRawFont raw = rawFont(u"MaterialIcons-Regular.ttf"_qs);
    ASSERT_TRUE(raw.isValid());
    const QString family = Icon::family(Icon::Style::Filled);
    const QStringList names = Icon::names();
    ASSERT_GE(names.size(), 100);
    for (const QString &name : names) {
        const char32_t cp = Icon::codePoint(name);
        ASSERT_TRUE(raw.supportsCharacter(cp)) << qPrintable(name);
        const auto glyph = raw.glyphIndexesForString(Icon::glyph(name));
        ASSERT_EQ(glyph.size(), 1);
        EXPECT_EQ(ligatureGlyph(family, name), glyph.first()) << qPrintable(name);
    }
}

TEST(Icon, HubNamesResolveInTheirVariantFonts)
{
    const struct
    {
        const char16_t *name;
        Icon::Style style;
        const char16_t *file;
    } cases[] = {
        {u"analytics_outlined", Icon::Style::Outlined, u"material-icons-outlined.woff2"},
        {u"calculate_outlined", Icon::Style::Outlined, u"material-icons-outlined.woff2"},
        {u"thermostat_outlined", Icon::Style::Outlined, u"material-icons-outlined.woff2"},
        {u"notification_important_outlined", Icon::Style::Outlined, u"material-icons-outlined.woff2"},
        {u"warning_amber_outlined", Icon::Style::Outlined, u"material-icons-outlined.woff2"},
        {u"shield_outlined", Icon::Style::Outlined, u"material-icons-outlined.woff2"},
        {u"science_outlined", Icon::Style::Outlined, u"material-icons-outlined.woff2"},
        {u"local_fire_department_outlined", Icon::Style::Outlined, u"material-icons-outlined.woff2"},
        {u"swap_horiz_rounded", Icon::Style::Round, u"material-icons-round.woff2"},
    };
    for (const auto &c : cases) {
        const QString name = QString::fromUtf16(c.name);
        const Icon icon = Icon::material(name);
        ASSERT_FALSE(icon.isNull()) << qPrintable(name);
        EXPECT_EQ(icon.style(), c.style) << qPrintable(name);
        const QRawFont raw = rawFont(QString::fromUtf16(c.file));
        ASSERT_TRUE(raw.isValid()) << qPrintable(name);
        EXPECT_TRUE(raw.supportsCharacter(icon.codePoint())) << qPrintable(name);
        const QString base = name.left(name.lastIndexOf(u'_'));
        EXPECT_EQ(ligatureGlyph(Icon::family(c.style), base), raw.glyphIndexesForString(icon.glyphText()).value(0))
            << qPrintable(name);
    }
}

TEST(Icon, FontAwesomeGlyphsOfTheCalibrationHubExist)
{
    const QRawFont raw = rawFont(u"fa-solid-900.ttf"_qs);
    ASSERT_TRUE(raw.isValid());
    for (char32_t cp : {char32_t(0xF7D9), char32_t(0xF7B9)}) {
        EXPECT_TRUE(raw.supportsCharacter(cp));
        const QImage img = Icon::fontAwesome(cp).toPixmap(32, Qt::black, false, 1.0).toImage();
        EXPECT_GT(inkPixels(img), 40) << std::hex << uint32_t(cp);
    }
}

TEST(Icon, UnknownNamesGiveNothing)
{
    EXPECT_TRUE(Icon::material(u"no_such_icon").isNull());
    EXPECT_EQ(Icon::codePoint(u"no_such_icon"), 0u);
    EXPECT_TRUE(Icon::glyph(u"no_such_icon").isEmpty());
}

TEST(Icon, PixmapIsDrawnInItsColourAndMirrorsExactly)
{
    const QColor red(0xD3, 0x2F, 0x2F);
    const QImage plain = Icon::pixmap(u"arrow_back", 48, red).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage flipped = Icon::pixmap(u"arrow_back", 48, red, true).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_GT(inkPixels(plain), 100);
    // The arrow's tip points to the left: more ink in the left half.
    int left = 0, right = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (qAlpha(plain.pixel(x, y)) == 255) {
                (x < plain.width() / 2 ? left : right)++;
                EXPECT_EQ(QColor(plain.pixel(x, y)).rgb(), red.rgb());
            }
    EXPECT_GT(left, right);
    EXPECT_EQ(flipped, plain.mirrored(true, false));
}

// An icon is drawn exactly as its glyph set as a centred line of text in the icon font at that
// size: every style, odd and even sizes, at the device pixel ratios of scaled screens.
TEST(Icon, DrawnAsTheCentredGlyphOfItsSize)
{
    int compared = 0;
    for (const char16_t *name : {u"menu", u"home", u"calculate", u"arrow_back", u"precision_manufacturing"})
        for (const Icon::Style style : {Icon::Style::Filled, Icon::Style::Outlined, Icon::Style::Round})
            for (const qreal dpr : {1.0, 1.5, 2.0})
                for (const int size : {13, 18, 24, 33, 48}) {
                    const Icon icon = Icon::material(name, style);
                    ASSERT_FALSE(icon.isNull()) << QString::fromUtf16(name).toStdString();
                    QImage text(QSize(size, size) * dpr, QImage::Format_ARGB32_Premultiplied);
                    text.setDevicePixelRatio(dpr);
                    text.fill(Qt::transparent);
                    QImage drawn = text.copy();
                    {
                        QPainter p(&text);
                        p.setRenderHint(QPainter::TextAntialiasing);
                        p.setPen(Qt::black);
                        p.setFont(icon.font(size));
                        p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter | Qt::TextDontClip, icon.glyphText());
                    }
                    {
                        QPainter p(&drawn);
                        icon.paint(p, QRectF(0, 0, size, size), Qt::black, false);
                    }
                    ASSERT_GT(inkPixels(drawn), 0);
                    EXPECT_EQ(drawn, text) << QString::fromUtf16(name).toStdString() << " style " << int(style)
                                           << " size " << size << " dpr " << dpr;
                    ++compared;
                }
    EXPECT_EQ(compared, 225);
}
