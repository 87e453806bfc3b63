#include "support/drawn_text.h"

#include "ui/text/wrap_label.h"

#include "ui/theme/theme.h"

#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

QImage paint(const QString &text, Qt::LayoutDirection direction)
{
    ui::WrapLabel label;
    label.setLayoutDirection(direction);
    label.setText(text);
    label.resize(240, label.heightForWidth(240));
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    label.render(&image);
    return image;
}

} // namespace

TEST(WrapLabel, RightToLeftKeepsLatinRunsInTheirOrder)
{
    const QString text = u"العرض ≈ 20.140 m\nالعمق ≈ -9.086 m"_qs;
    const QString isolated = theme::pageText(Qt::RightToLeft, text);
    ASSERT_NE(isolated, text);
    // The label lays the text out as the page would with its runs isolated.
    EXPECT_EQ(paint(text, Qt::RightToLeft), paint(isolated, Qt::RightToLeft));
    EXPECT_NE(paint(text, Qt::RightToLeft), paint(text, Qt::LeftToRight));
    // A left-to-right page shows the text as it stands.
    EXPECT_EQ(theme::pageText(Qt::LeftToRight, text), text);
}

TEST(WrapLabel, LatinOnlyTextKeepsItsOwnOrderOnARightToLeftPage)
{
    // "1.4003 (3CR12)" has no right-to-left letters: laid out as on a left-to-right page, only
    // at the page's side.
    const QString text = u"1.4003 (3CR12)"_qs;
    ui::WrapLabel label;
    label.setLayoutDirection(Qt::RightToLeft);
    label.setText(text);
    label.resize(240, label.heightForWidth(240));
    QImage rtl(label.size(), QImage::Format_ARGB32);
    rtl.fill(Qt::white);
    label.render(&rtl);
    ui::WrapLabel plain;
    plain.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    plain.setText(text);
    plain.resize(label.size());
    QImage ltr(plain.size(), QImage::Format_ARGB32);
    ltr.fill(Qt::white);
    plain.render(&ltr);
    EXPECT_EQ(rtl, ltr);

    // Cut to one line with an ellipsis, it keeps that order too.
    label.setText(text + u" EN:X2CrNi12 ASTM:A240 S41003 UNS:S41003"_qs);
    plain.setText(label.text());
    label.setMaximumLines(1);
    plain.setMaximumLines(1);
    label.resize(120, label.heightForWidth(120));
    plain.resize(label.size());
    ASSERT_TRUE(label.isElided());
    QImage cutRtl(label.size(), QImage::Format_ARGB32);
    cutRtl.fill(Qt::white);
    label.render(&cutRtl);
    QImage cutLtr(plain.size(), QImage::Format_ARGB32);
    cutLtr.fill(Qt::white);
    plain.render(&cutLtr);
    EXPECT_EQ(cutRtl, cutLtr);
}

// A word wider than the line breaks inside with a hyphen at the line's end; words that fit
// break between them, with none.
TEST(WrapLabel, AWordBrokenInsideShowsAHyphen)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        ui::WrapLabel label;
        label.setLayoutDirection(direction);
        label.setText(u"Tag (Anlagenkennzeichnung)"_qs);
        const int narrow = label.fontMetrics().horizontalAdvance(u"(Anlagenkenn"_qs);
        label.resize(narrow, label.heightForWidth(narrow));
        const auto runs = test::drawnText(&label);
        ASSERT_FALSE(runs.isEmpty());
        const QString read = test::readDrawnText(runs, Qt::LeftToRight);
        EXPECT_TRUE(read.startsWith(u"Tag("_qs)) << qPrintable(read);
        EXPECT_GE(read.count(u'-'), 1) << qPrintable(read);
        EXPECT_EQ(QString(read).remove(u'-'), u"Tag(Anlagenkennzeichnung)"_qs);
        EXPECT_FALSE(read.endsWith(u'-')) << qPrintable(read);
        // The hyphen stands at the end of the broken piece, inside the label.
        for (const auto &run : runs)
            EXPECT_LE(run.origin.x() + run.width, label.width() + 0.5) << qPrintable(run.text);

        label.setText(u"Tag Hersteller Nummer"_qs);
        label.resize(narrow, label.heightForWidth(narrow));
        EXPECT_EQ(test::readDrawnText(test::drawnText(&label), Qt::LeftToRight).count(u'-'), 0);
    }
}

TEST(WrapLabel, ForgetsItsLinesWhenTextFontDirectionOrLimitChanges)
{
    // Each change after the label was measured and drawn at the same width: it measures and
    // draws as a label given the changed state from the start.
    const auto render = [](const ui::WrapLabel &label) {
        QImage image(label.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        const_cast<ui::WrapLabel &>(label).render(&image);
        return image;
    };
    const QString start = u"Anschlussquerschnitt des Schutzleiters 16 mm²"_qs;
    QFont big;
    big.setPixelSize(26);
    const std::vector<std::pair<const char *, std::function<void(ui::WrapLabel &)>>> changes{
        {"text", [](ui::WrapLabel &l) { l.setText(u"Kurz"_qs); }},
        {"font", [&](ui::WrapLabel &l) { l.setFont(big); }},
        {"direction", [](ui::WrapLabel &l) { l.setLayoutDirection(Qt::RightToLeft); }},
        {"alignment", [](ui::WrapLabel &l) { l.setAlignment(Qt::AlignRight); }},
        {"line limit", [](ui::WrapLabel &l) { l.setMaximumLines(1); }},
        {"buddy", [](ui::WrapLabel &l) { l.setText(u"R&&D &Wert"_qs), l.setBuddy(&l); }},
    };
    for (const auto &[what, change] : changes) {
        ui::WrapLabel used;
        used.setText(start);
        used.resize(120, used.heightForWidth(120));
        render(used);
        change(used);
        ui::WrapLabel fresh;
        fresh.setText(start);
        change(fresh);
        EXPECT_EQ(used.heightForWidth(120), fresh.heightForWidth(120)) << what;
        used.resize(120, fresh.heightForWidth(120));
        fresh.resize(used.size());
        EXPECT_EQ(used.isElided(), fresh.isElided()) << what;
        EXPECT_TRUE(render(used) == render(fresh)) << what;
    }
}

// A line that ends inside a word takes a hyphen only where it breaks between two letters: never
// after a digit, inside a number or between a number and its unit, on either page.
TEST(WrapLabel, NoHyphenAfterADigit)
{
    const struct
    {
        QString text;
        QString narrowAs; // the label's width: this piece's
    } cases[] = {
        {u"GCR ≈ 0.75712345678901"_qs, u"0.757123"_qs},
        {u"ASTM:A240904316317321"_qs, u"ASTM:A2409"_qs},
        {u"Parallel strings: 6 A/m²"_qs, u"strings: 6"_qs},
        {u"(ΔT=20.0) °C"_qs, u"(ΔT=20.0"_qs},
        {u"النسبة ≈ 0.75712345678901"_qs, u"0.757123"_qs},
    };
    for (const auto &c : cases) {
        ui::WrapLabel label;
        label.setLayoutDirection(theme::hasRightToLeftLetters(c.text) ? Qt::RightToLeft : Qt::LeftToRight);
        label.setText(c.text);
        const int narrow = label.fontMetrics().horizontalAdvance(c.narrowAs);
        label.resize(narrow, label.heightForWidth(narrow));
        const auto runs = test::drawnText(&label);
        ASSERT_GT(test::drawnLines(runs).size(), 1) << qPrintable(c.text);
        EXPECT_TRUE(std::none_of(runs.cbegin(), runs.cend(), [](const test::DrawnRun &run) { return run.text == u"-"; }))
            << qPrintable(test::drawnLines(runs).join(u" / "_qs));
    }
}

// A label that is another widget's buddy shows its "&" as written, drawn by the style or by the
// kit's wrapping label.
TEST(WrapLabel, ABuddyLabelShowsItsAmpersand)
{
    QWidget page;
    auto *field = new QWidget(&page);
    auto *plain = new QLabel(&page);
    QLabel *wrap = new ui::WrapLabel(&page);
    for (QLabel *label : {plain, wrap}) {
        label->setBuddy(field);
        label->setText(u"I will enter pump & motor efficiency"_qs);
        label->resize(400, 40);
    }
    page.resize(400, 100);
    page.show();
    page.grab();
    for (QLabel *label : {plain, wrap}) {
        const QString read = test::readDrawnText(test::drawnText(label), Qt::LeftToRight);
        EXPECT_EQ(read, u"Iwillenterpump&motorefficiency"_qs) << label->metaObject()->className();
    }
}

// A Latin term too wide for a right-to-left line breaks with its hyphen straight after the
// broken piece, and every hyphen stands inside the label, at the start or the centre.
TEST(WrapLabel, AHyphenInARightToLeftLineTouchesItsPiece)
{
    for (const Qt::Alignment alignment : {Qt::AlignLeading, Qt::AlignHCenter}) {
        for (const QString &text : {u"توريسفيريك بنسبة 10% (Torispherical)"_qs, u"إهليلجي بنسبة 2:1 (Ellipsoidal)"_qs}) {
            ui::WrapLabel label;
            label.setLayoutDirection(Qt::RightToLeft);
            label.setAlignment(alignment | Qt::AlignTop);
            label.setText(text);
            const int narrow = label.fontMetrics().horizontalAdvance(u"(Torisphe"_qs) + 6;
            label.resize(narrow, label.heightForWidth(narrow));
            const auto runs = test::drawnText(&label);
            QStringList drawn;
            for (const auto &run : runs)
                drawn << u"%1 @%2,%3 w%4"_qs.arg(run.text).arg(run.origin.x()).arg(run.origin.y()).arg(run.width);
            const QString where = text + u" at "_qs + QString::number(int(alignment)) + u":\n"_qs + drawn.join(u'\n');
            int latin = 0;
            for (const auto &hyphen : runs) {
                // A soft hyphen is drawn with its piece, at its end.
                if (hyphen.text.size() > 1 && hyphen.text.endsWith(u'-') && hyphen.text.front().script() == QChar::Script_Latin) {
                    ++latin;
                    EXPECT_GE(hyphen.origin.x(), -0.5) << qPrintable(where);
                    EXPECT_LE(hyphen.origin.x() + hyphen.width, label.width() + 0.5) << qPrintable(where);
                    continue;
                }
                if (hyphen.text != u"-")
                    continue;
                EXPECT_GE(hyphen.origin.x(), -0.5) << qPrintable(where);
                EXPECT_LE(hyphen.origin.x() + hyphen.width, label.width() + 0.5) << qPrintable(where);
                // The run that ends nearest before it on its line.
                const test::DrawnRun *piece = nullptr;
                for (const auto &run : runs)
                    if (&run != &hyphen && std::abs(run.origin.y() - hyphen.origin.y()) < 1 && !run.text.trimmed().isEmpty()
                        && run.origin.x() < hyphen.origin.x()
                        && (!piece || run.origin.x() + run.width > piece->origin.x() + piece->width))
                        piece = &run;
                if (!piece || piece->text.back().script() != QChar::Script_Latin)
                    continue;
                ++latin;
                EXPECT_NEAR(hyphen.origin.x(), piece->origin.x() + piece->width, 1.0) << qPrintable(where);
            }
            EXPECT_EQ(latin, 1) << qPrintable(where);
        }
    }
}

TEST(WrapLabel, AHugeTextIsCutToWhatTheLabelCanShow)
{
    // A 5 MB text (a stored value): the label measures and draws its start, the text stays whole.
    const QString huge = u"LM317 Ω ب 中 "_qs.repeated(5 * 1024 * 1024 / 12);
    const QString surrogates = QString(u"\U0001F600"_qs).repeated(ui::kMostShownCharacters);
    EXPECT_EQ(ui::shownPart(u"short"_qs), u"short"_qs);
    EXPECT_EQ(ui::shownPart(huge), huge.left(ui::kMostShownCharacters) + u'\u2026');
    EXPECT_EQ(ui::shownPart(huge, 2), huge.left(2 * ui::kMostCharactersPerLine));
    // Never half of a character made of two code units.
    EXPECT_EQ(ui::shownPart(surrogates.mid(1)).chopped(1), surrogates.mid(1, ui::kMostShownCharacters - 1));
    EXPECT_FALSE(ui::shownPart(surrogates).chopped(1).back().isHighSurrogate());

    for (const int lines : {0, 1, 3}) {
        ui::WrapLabel label;
        label.setMaximumLines(lines);
        label.setText(huge);
        EXPECT_EQ(label.text(), huge);
        label.resize(360, label.heightForWidth(360));
        EXPECT_LT(label.height(), 40000) << lines;
        if (lines > 0) {
            EXPECT_TRUE(label.isElided()) << lines;
            EXPECT_LE(label.height(), lines * 2 * label.fontMetrics().height()) << lines;
        }
        QImage image(label.size(), QImage::Format_ARGB32);
        label.render(&image);
    }
}
