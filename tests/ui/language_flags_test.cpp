// The language menu's flags, as its rows draw them: each icon a whole flag in its own colours,
// at the display scales Windows offers. (Also part of the Windows build's own suite.)
#include "ui/frame/language_menu_action.h"

#include <QAction>
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QSet>
#include <gtest/gtest.h>

#include <map>

using ui::LanguageMenuAction;

namespace {

enum class Tone { White, Black, Red, Yellow, Green, Blue, Other };

const char *toneName(Tone t)
{
    static const char *const names[] = {"white", "black", "red", "yellow", "green", "blue", "other"};
    return names[int(t)];
}

Tone toneOf(const QColor &c)
{
    const int h = c.hsvHue(), s = c.hsvSaturation(), v = c.value();
    if (v < 60)
        return Tone::Black;
    if (s < 60)
        return v > 190 ? Tone::White : Tone::Other;
    if (h < 15 || h >= 335)
        return Tone::Red;
    if (h < 68) // saffron and gold alike: the icon is too small to tell them apart
        return Tone::Yellow;
    if (h >= 80 && h < 175)
        return Tone::Green;
    if (h >= 185 && h < 265)
        return Tone::Blue;
    return Tone::Other;
}

} // namespace

TEST(LanguageFlags, EachMenuIconIsItsWholeFlagInItsColoursAtEveryScale)
{
    // The colours each flag shows in good measure at this size (the Saudi flag's script and the
    // Chinese stars are too fine to count); a flag cut to its middle (the French or Italian flag
    // to a white square) or a missing glyph lacks some.
    const std::map<QString, QSet<Tone>> expected{
        {u"tr"_qs, {Tone::Red, Tone::White}},
        {u"en"_qs, {Tone::Red, Tone::White, Tone::Blue}},
        {u"es"_qs, {Tone::Red, Tone::Yellow}},
        {u"fr"_qs, {Tone::Blue, Tone::White, Tone::Red}},
        {u"de"_qs, {Tone::Black, Tone::Red, Tone::Yellow}},
        {u"it"_qs, {Tone::Green, Tone::White, Tone::Red}},
        {u"uk"_qs, {Tone::Blue, Tone::Yellow}},
        {u"az"_qs, {Tone::Blue, Tone::Red, Tone::Green}},
        {u"hi"_qs, {Tone::Yellow, Tone::White, Tone::Green}},
        {u"ar"_qs, {Tone::Green}},
        {u"ru"_qs, {Tone::White, Tone::Blue, Tone::Red}},
        {u"zh"_qs, {Tone::Red, Tone::Yellow}},
    };
    LanguageMenuAction button;
    const QList<QAction *> actions = button.languageMenu()->actions();
    ASSERT_EQ(actions.size(), qsizetype(expected.size()));
    for (const qreal scale : {1.0, 1.25, 1.5, 2.0}) {
        for (QAction *action : actions) {
            const QString code = action->data().toString();
            ASSERT_TRUE(expected.count(code)) << code.toStdString();
            const QImage icon = action->icon().pixmap(QSize(24, 24), scale).toImage().convertToFormat(QImage::Format_ARGB32);
            const std::string where = code.toStdString() + " at " + std::to_string(scale);
            ASSERT_FALSE(icon.isNull()) << where;
            std::map<Tone, int> counts;
            int opaque = 0;
            for (int y = 0; y < icon.height(); ++y)
                for (int x = 0; x < icon.width(); ++x) {
                    const QColor c = icon.pixelColor(x, y);
                    if (c.alpha() < 250)
                        continue;
                    ++opaque;
                    ++counts[toneOf(c)];
                }
            // The flag fills much of the square (a wide flag a third of it at least).
            EXPECT_GT(opaque, icon.width() * icon.height() / 3) << where;
            std::string seen;
            for (const auto &[tone, count] : counts)
                seen += std::string(" ") + toneName(tone) + " " + std::to_string(count);
            for (const Tone tone : expected.at(code))
                EXPECT_GT(counts[tone], opaque / 40) << where << ": too little " << toneName(tone) << " among"
                                                     << seen;
        }
    }
}
