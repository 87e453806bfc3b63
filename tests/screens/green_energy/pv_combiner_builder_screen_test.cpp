/*
 * Checks the combiner report as text: a helper opens a page, types the given fields over the
 * defaults, builds and returns the report split into lines. The default Isc of 13.2 A gives a
 * design current of 13.2 × 1.25 = 16.5 A, from which the fuse, backfeed, outgoing protection and
 * isolator figures follow. Whole lines are compared, so wording and rounding matter, and in the
 * example report their order too. Further tests cover refused input, the copy, share and PDF
 * actions, and the placing of the two main buttons at several widths and languages.
 */
#include "screens/green_energy/pv_combiner_builder_screen.h"

#include "pdf/poppler.h"
#include "pv_test_support.h"

namespace {

class PvCombinerBuilderTest : public pv_test::PvScreenTest
{
protected:
    PvCombinerBuilderScreen *screen() const { return static_cast<PvCombinerBuilderScreen *>(m_screen.get()); }
    // Starts from a new page on each call, so typed fields and menu choices do not carry over. The
    // labels are the English ones, and the report's closing newline leaves an empty last entry in
    // the returned list.
    QStringList build(std::initializer_list<std::pair<const char16_t *, const char16_t *>> fields = {})
    {
        open<PvCombinerBuilderScreen>();
        for (const auto &[field, text] : fields)
            type(QString::fromUtf16(field), QString::fromUtf16(text));
        press(u"Build Report"_qs);
        return screen()->reportText().split(u'\n');
    }
};

} // namespace

TEST_F(PvCombinerBuilderTest, ExampleReportLineByLine)
{
    open<PvCombinerBuilderScreen>();
    EXPECT_TRUE(shows(u"Enter values and press “Build Report”."_qs));
    // isVisibleTo() asks whether the button would show within the page, whatever the state of the
    // window around it.
    EXPECT_FALSE(testing_ui::find<QPushButton>(m_screen.get(), u"Copy"_qs)->isVisibleTo(m_screen.get()));
    const AppLocalizations &l = AppLocalizations::of();
    const QStringList lines = build();
    // Four strings give 4 × 16.5 = 66 A, for which 80 A is chosen. The backfeed of 3 × 16.5 = 49.5
    // A is above the module's 20 A, so string fuses are required, and 20 A is the rating that
    // covers 16.5 A. The long texts come from the translations, so rewording them there does not
    // break this list.
    const QStringList expected{
        u"PV Combiner Builder Report"_qs, u"—"_qs, u"Location: Near Array (Roof/Field)"_qs, u"Earthing: TN"_qs,
        u"LPS: No"_qs, u"String count (Np): 4"_qs, u"Voc_cold: 550 V"_qs, u"Inverter max DC: 1000 V"_qs,
        u"Distance (one-way): 15.0 m"_qs, u"—"_qs, u"Current Calculations (design)"_qs,
        u"Isc_design = Isc × 1.25: 16.50 A"_qs, u"Array Isc_design = Np × Isc_design: 66.00 A"_qs,
        u"Backfeed = (Np-1) × Isc_design: 49.50 A"_qs, u"—"_qs, u"String Protection (gPV fuse)"_qs,
        u"Required?: YES"_qs, u"Suggestion: 20 A gPV (module max: 20 A)"_qs, u"—"_qs,
        u"Outgoing Protection / Isolator"_qs, u"Main outgoing protection (fuse/MCB): 80 A"_qs,
        u"DC Isolator: ≥ 1000 V, ≥ 80 A"_qs, u"—"_qs, u"DC SPD"_qs, u"Type: Type 2 (DC)"_qs, u"Ucpv (min): 660 V"_qs,
        u"Placement: DC SPD: at combiner + near inverter DC input (long distance)."_qs, u"—"_qs,
        u"Enclosure / Hardware Checklist"_qs, u"Input count (string inputs): 4"_qs, u"Recommended IP rating: IP65/66"_qs,
        u"Terminals: "_qs + l.pv_comb_encl_busbars(), u"Labels: "_qs + l.pv_comb_encl_labels(),
        u"Glands/UV/Torque: "_qs + l.pv_comb_encl_glands(), u"—"_qs, u"Notes"_qs, l.pv_comb_note_1(), l.pv_comb_note_2(),
        QString()};
    EXPECT_EQ(lines, expected) << screen()->reportText().toStdString();
    // The entry taken off is the empty one behind the last newline.
    EXPECT_EQ(lines.size() - 1, 38);
    EXPECT_TRUE(testing_ui::find<QPushButton>(m_screen.get(), u"Copy"_qs)->isVisibleTo(m_screen.get()));

    press(u"Reset"_qs);
    EXPECT_TRUE(screen()->reportText().isEmpty());
    EXPECT_TRUE(shows(u"Enter values and press “Build Report”."_qs));
}

TEST_F(PvCombinerBuilderTest, FuseRulesBoundariesAndTheLargestRating)
{
    const QString overRating = AppLocalizations::of().pv_comb_warn_fuse_over_rating();
    // A single string has no others to feed back into it: (1 - 1) × 16.5 = 0 A. Fuses are then not
    // required, yet a size is still suggested.
    QStringList r = build({{u"Parallel string count (Np)", u"1"}});
    EXPECT_TRUE(r.contains(u"Backfeed = (Np-1) × Isc_design: 0.00 A"_qs));
    EXPECT_TRUE(r.contains(u"Required?: NO"_qs));
    EXPECT_TRUE(r.contains(u"Suggestion: 20 A gPV (module max: 20 A)"_qs));

    // A design current of 16.5 A calls for 20 A, but the module allows 15 A, so the suggestion is
    // held at 15 A and a warning follows because that is below the design current.
    r = build({{u"Parallel string count (Np)", u"2"}, {u"Module max series fuse rating", u"15"}});
    EXPECT_TRUE(r.contains(u"Backfeed = (Np-1) × Isc_design: 16.50 A"_qs));
    EXPECT_TRUE(r.contains(u"Required?: YES"_qs));
    const qsizetype at = r.indexOf(u"Suggestion: 15 A gPV (module max: 15 A)"_qs);
    // indexOf() gives -1 for a missing line, and at + 1 would then read the report's title instead
    // of the line after the suggestion.
    ASSERT_GE(at, 0);
    EXPECT_EQ(r.value(at + 1), overRating);

    // 12 × 1.25 = 15 A is both the backfeed and the module's limit. Fuses become required only
    // above the limit, and a 15 A fuse for a 15 A design current draws no warning.
    r = build({{u"Parallel string count (Np)", u"2"}, {u"Module Isc", u"12"}, {u"Module max series fuse rating", u"15"}});
    EXPECT_TRUE(r.contains(u"Backfeed = (Np-1) × Isc_design: 15.00 A"_qs));
    EXPECT_TRUE(r.contains(u"Required?: NO"_qs));
    EXPECT_TRUE(r.contains(u"Suggestion: 15 A gPV (module max: 15 A)"_qs));
    EXPECT_FALSE(r.contains(overRating));

    // 12.8 × 1.25 = 16 A: a rating equal to the design current is taken, not the next one up.
    r = build({{u"Module Isc", u"12.8"}});
    EXPECT_TRUE(r.contains(u"Isc_design = Isc × 1.25: 16.00 A"_qs));
    EXPECT_TRUE(r.contains(u"Suggestion: 16 A gPV (module max: 20 A)"_qs));

    // Above the largest rating: 200 A is named and a warning follows it.
    r = build({{u"Parallel string count (Np)", u"20"}});
    // 20 × 16.5 = 330 A, with 200 A as the top of the ratings. The warning has to come directly
    // after the isolator line, as that is where the index below looks.
    EXPECT_TRUE(r.contains(u"Array Isc_design = Np × Isc_design: 330.00 A"_qs));
    EXPECT_TRUE(r.contains(u"Main outgoing protection (fuse/MCB): 200 A"_qs));
    const qsizetype iso = r.indexOf(u"DC Isolator: ≥ 1000 V, ≥ 200 A"_qs);
    ASSERT_GE(iso, 0);
    EXPECT_EQ(r.value(iso + 1), u"⚠ 330.00 A exceeds the largest standard rating: no standard fuse or isolator "
                                u"suffices; split the array or choose a larger device."_qs);
    // 170 × 1.25 = 212.5 A passes the top rating although the module would allow 250 A, so here
    // the list of ratings sets the limit and not the module.
    r = build({{u"Module Isc", u"170"}, {u"Module max series fuse rating", u"250"}});
    const qsizetype fuse = r.indexOf(u"Suggestion: 200 A gPV (module max: 250 A)"_qs);
    ASSERT_GE(fuse, 0);
    EXPECT_TRUE(r.value(fuse + 1).startsWith(u"⚠ 212.50 A exceeds"_qs));
}

TEST_F(PvCombinerBuilderTest, PlacementAndVoltageWarnings)
{
    const AppLocalizations &l = AppLocalizations::of();
    const QString both = u"Placement: "_qs + l.pv_comb_spd_place_both_ends();
    const QString near = u"Placement: "_qs + l.pv_comb_spd_place_near_inverter();
    // The change lies at 10 m, which already counts as a long run; 9.9 m still gets the single SPD
    // near the inverter.
    EXPECT_TRUE(build({{u"PV --> Inverter DC distance (one-way)", u"10"}}).contains(both));
    EXPECT_TRUE(build({{u"PV --> Inverter DC distance (one-way)", u"9.9"}}).contains(near));
    const QString vocOver = u"Warning: "_qs + l.pv_comb_warn_voc_over_inv();
    const QString spdClose = u"Warning: "_qs + l.pv_comb_warn_spd_close_to_inv();
    struct Case
    {
        const char16_t *voc;
        QString warning;
    };
    // Against the inverter's 1000 V, a Voc of 800 V draws neither warning, 850 V and exactly 1000
    // V draw the SPD one, and 1001 V draws the over-voltage one alone. Both texts are checked for
    // each case, so the two can never appear together unnoticed.
    for (const Case &c : {Case{u"1000", spdClose}, Case{u"800", QString()}, Case{u"850", spdClose},
                          Case{u"1001", vocOver}}) {
        const QStringList r = build({{u"Voc (cold-corrected)", c.voc}});
        EXPECT_EQ(r.contains(vocOver), c.warning == vocOver) << QString::fromUtf16(c.voc).toStdString();
        EXPECT_EQ(r.contains(spdClose), c.warning == spdClose) << QString::fromUtf16(c.voc).toStdString();
    }
    // The isolator's voltage is the larger of Voc and the inverter's limit: 1001 V here, 1000 V
    // with the default Voc of 550 V.
    EXPECT_TRUE(build({{u"Voc (cold-corrected)", u"1001"}}).contains(u"DC Isolator: ≥ 1001 V, ≥ 80 A"_qs));
    // Called for the fresh page with default values that the two choices below are made on; the
    // lines themselves are not needed.
    const QStringList lps = build();
    (void)lps;
    ASSERT_TRUE(testing_ui::choose(m_screen.get(), u"External lightning protection (LPS)"_qs, u"Yes"_qs));
    ASSERT_TRUE(testing_ui::choose(m_screen.get(), u"Combiner location"_qs, u"Near Inverter"_qs));
    // Pressed directly, because build() would open another page and lose the two choices.
    press(u"Build Report"_qs);
    EXPECT_TRUE(screen()->reportText().contains(u"Type: Type 1+2 (DC)\n"_qs));
    EXPECT_TRUE(screen()->reportText().contains(u"Recommended IP rating: IP54 (minimum)\n"_qs));
}

TEST_F(PvCombinerBuilderTest, MalformedInputKeepsTheEarlierReport)
{
    struct Case
    {
        const char16_t *field;
        const char16_t *text;
        const char16_t *error;
    };
    // The string count takes whole numbers, so 4.0 and 4,0 are refused just like abc, while 0 and
    // -3 are read and then fail on size. For Isc, Infinity, NaN and 1e999, which is past the range
    // of a double, share one message.
    const Case cases[] = {
        {u"Parallel string count (Np)", u"4.0", u"Required"}, {u"Parallel string count (Np)", u"4,0", u"Required"},
        {u"Parallel string count (Np)", u"abc", u"Required"}, {u"Parallel string count (Np)", u"0", u"Must be > 0"},
        {u"Parallel string count (Np)", u"-3", u"Must be > 0"}, {u"Module Isc", u"Infinity", u"Invalid"},
        {u"Module Isc", u"NaN", u"Invalid"},                   {u"Module Isc", u"1e999", u"Invalid"},
        {u"PV --> Inverter DC distance (one-way)", u"0", u"Must be > 0"},
    };
    for (const Case &c : cases) {
        build();
        // Taken after a good build on this page, since a refused press must leave the shown report
        // as it was instead of clearing it.
        const QString before = screen()->reportText();
        type(QString::fromUtf16(c.field), QString::fromUtf16(c.text));
        press(u"Build Report"_qs);
        EXPECT_EQ(errorOf(QString::fromUtf16(c.field)), QString::fromUtf16(c.error)) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(screen()->reportText(), before);
    }
    EXPECT_TRUE(build({{u"Parallel string count (Np)", u" 1 2 "}}).contains(u"String count (Np): 12"_qs));
    EXPECT_TRUE(build({{u"Module Isc", u"1 3,2"}}).contains(u"Isc_design = Isc × 1.25: 16.50 A"_qs));
}

TEST_F(PvCombinerBuilderTest, ActionsAndThePdfWithoutPictographs)
{
    pv_test::setLanguage(u"zh"_qs);
    const AppLocalizations &l = AppLocalizations::of();
    open<PvCombinerBuilderScreen>();
    // Without a built report the PDF button must not start a print job.
    press(l.pv_comb_btn_pdf());
    EXPECT_TRUE(m_print.jobs().isEmpty());
    // The labels are translated here, so the field is addressed by position. Entry 3 takes Voc,
    // and 1001 V against 1000 V brings up the warning the rest of the test needs.
    testing_ui::setTextAt(m_screen.get(), 3, u"1001"_qs);
    press(l.pv_comb_btn_build());
    const QString report = screen()->reportText();
    ASSERT_TRUE(report.contains(l.pv_comb_warn_voc_over_inv()));
    const QString warning = l.pv_comb_warn_voc_over_inv();
    // The warning starts with a character outside the Basic Multilingual Plane, stored as two
    // UTF-16 units, hence left(2) below. Copied and shared text keep it, while the PDF has to
    // leave it out.
    ASSERT_TRUE(warning.at(0).isHighSurrogate());
    press(l.pv_comb_btn_copy());
    EXPECT_EQ(m_clipboard.text(), report);
    EXPECT_EQ(snack(), l.pv_comb_snack_copied());
    press(l.pv_comb_btn_share());
    ASSERT_EQ(m_share.texts().size(), 1);
    EXPECT_EQ(m_share.texts()[0].text, report);
    EXPECT_EQ(m_share.texts()[0].subject, l.pv_comb_share_subject());
    press(l.pv_comb_btn_pdf());
    ASSERT_EQ(m_print.jobs().size(), 1);
    const QString pdf = poppler::text(m_print.jobs()[0].bytes);
    EXPECT_FALSE(pdf.contains(warning.left(2)));
    EXPECT_TRUE(pdf.contains(u"Velmora"_qs));
    EXPECT_TRUE(pdf.contains(u"1001"_qs));
}

// Build Report and Reset stand side by side, as tall as each other, Build Report taking the width
// Reset leaves, where both labels fit on one line beside their icons; otherwise one under the
// other, each across the page, the label on one line and the icon kept.
TEST_F(PvCombinerBuilderTest, BuildTakesTheFreeWidthOrTheButtonsStack)
{
    // German appears at 800 and at 360, so the same labels are seen side by side and stacked: the
    // layout depends on the room they need and not on the language alone.
    const struct
    {
        const char16_t *language;
        int width;
        bool stacked;
    } cases[] = {{u"en", 420, false}, {u"de", 800, false}, {u"de", 360, true}, {u"ru", 360, true}, {u"ar", 360, true}};
    for (const auto &c : cases) {
        pv_test::setLanguage(QString::fromUtf16(c.language));
        open<PvCombinerBuilderScreen>(c.width);
        const AppLocalizations &l = AppLocalizations::of();
        // This local hides the fixture's build() for the rest of the loop body; the page comes
        // from open(), which takes the width of the case.
        auto *build = testing_ui::find<QPushButton>(m_screen.get(), l.pv_comb_btn_build());
        auto *reset = testing_ui::find<QPushButton>(m_screen.get(), l.pv_comb_btn_reset());
        ASSERT_TRUE(build && reset);
        // Names the case in failure messages, as the loop runs the same checks for each language
        // and width.
        const std::string where = QString::fromUtf16(c.language).toStdString() + ' ' + std::to_string(c.width);
        EXPECT_EQ(reset->y() > build->y(), c.stacked) << where;
        if (c.stacked) {
            EXPECT_EQ(build->width(), reset->width()) << where;
        } else {
            EXPECT_EQ(build->height(), reset->height()) << where;
            // Reset gets no more than its own hint, the larger one where the two differ, so spare
            // width can go only to the other button.
            EXPECT_EQ(reset->width(), qMax(reset->sizeHint().width(), reset->minimumSizeHint().width())) << where;
            const QWidget *row = build->parentWidget();
            // 12 is the gap between the buttons; with it they fill the row and leave nothing over.
            EXPECT_EQ(build->width() + 12 + reset->width(), row->width()) << where;
        }
        for (const QPushButton *b : {build, reset}) {
            // A button narrower than its size hint would have to break its label, in either
            // arrangement.
            EXPECT_GE(b->width(), b->sizeHint().width()) << where << ": " << b->text().toStdString() << " wraps";
            EXPECT_FALSE(b->icon().isNull());
        }
    }
}
