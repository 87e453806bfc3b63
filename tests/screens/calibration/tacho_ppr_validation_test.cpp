/*
 * Drives the tacho screen through its own controls and compares the report it writes with worked
 * figures. Most tests type into fields found by caption, press Calculate and read resultText(), so
 * the expected numbers also rest on the defaults left in Gate Time (10), Timebase Accuracy (50)
 * and Period Average (1). The rest measure layout: buttons, title, field rows and the drawn lines
 * of the Arabic report. The language is shared by the whole process, so a fixture test that
 * switches it calls retranslate() before it looks up a translated caption.
 */
#include "screens/calibration/tacho_ppr_validation_screen.h"

#include "app/navigator.h"
#include "app/velmora_app.h"
#include "calibration_test_support.h"
#include "level_sheets_fixture.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_controller.h"
#include "support/drawn_text.h"
#include "support/title_check.h"
#include "support/ui_driver.h"
#include "ui/fields/text_field.h"

#include <QLabel>

namespace {

using level_sheets::SheetTest;

// base() and result() look up English captions, so they have to run before a test switches the
// language.
class TachoTest : public SheetTest<TachoPprValidationScreen>
{
protected:
    void base()
    {
        type(u"RPM (Reference)"_qs, u"1500"_qs);
        type(u"Pulse Count"_qs, u"25000"_qs);
    }
    // When a field fails validation the screen keeps its former report, so this then returns the
    // old text, not an empty one.
    QString result()
    {
        press(u"Calculate"_qs);
        return screen->resultText();
    }
    QString text(const QString &field) { return testing_ui::find<QLineEdit>(page(), field)->text(); }
    // The caption finds the inner line edit, and the climb through its parents reaches the field
    // that also holds the hint and the error. Gives null when there is no such line edit or no
    // field above it.
    ui::TextField *fieldNamed(const QString &name)
    {
        QWidget *w = testing_ui::find<QLineEdit>(page(), name);
        while (w && !qobject_cast<ui::TextField *>(w))
            w = w->parentWidget();
        return qobject_cast<ui::TextField *>(w);
    }
};

} // namespace

TEST_F(TachoTest, MechanicalOnly)
{
    base();
    // 1500 rpm is 25 rev/s, so 10 s make 250 revolutions, and 25000 / 250 = 100 PPR. The
    // uncertainty is a plain sum: 1/25000 = 0.004 % plus 50 ppm = 0.005 % gives 0.009 %. Without a
    // tick the gate term is zero.
    EXPECT_EQ(result(), u"**Speed / Tacho – PPR Verification**\n\n"
                        "[Mechanical] Mechanical: Pulse Counting with Gate Time\n"
                        "• Gate Time: 10.000 s  →  Revolutions ≈ 250.000000  • Pulse N = 25000\n"
                        "• Actual PPR (mechanical): 100.000000\n"
                        "• Theoretical uncertainty (±): ≈ %0.009   [components → 1/N=0.004%, ppm=0.005%, Δt/T=0.000%]\n"
                        "• Hint: Enter PPR from tag to see coefficient and error %.\n"
                        "[Instrumental] Instrumental: Frequency / Period\n"
                        "• Data missing for instrumental method.\n"
                        "• Suggestion: Enter period info (f or RPM_ref+PPR_nom) for comparative uncertainty.\n"_qs);
    EXPECT_TRUE(shows(screen->resultText()));
}

TEST_F(TachoTest, MethodTagsInThePagesLanguage)
{
    base();
    // The tags are written out here, while the words after them come from the localizations, so a
    // tag left in another language fails.
    struct Case
    {
        const char *lang;
        const char16_t *mechanical, *instrumental;
    };
    for (const Case &c : {Case{"tr", u"[Mekanik] ", u"[Enstrümantal] "}, Case{"de", u"[Mechanisch] ", u"[Instrumentell] "},
                          Case{"zh", u"[机械法] ", u"[仪表法] "}, Case{"en", u"[Mechanical] ", u"[Instrumental] "}}) {
        SCOPED_TRACE(c.lang);
        level_sheets::useLanguage(c.lang);
        // The captions must change first, because the next press finds the button by its
        // translated name.
        screen->retranslate();
        const AppLocalizations &l = AppLocalizations::of();
        press(l.speed_msg_39());
        EXPECT_TRUE(screen->resultText().contains(u"\n\n"_qs + QString::fromUtf16(c.mechanical) + l.speed_msg_2() + u'\n'));
        EXPECT_TRUE(screen->resultText().contains(u'\n' + QString::fromUtf16(c.instrumental) + l.speed_msg_12() + u'\n'));
    }
    level_sheets::useLanguage("en");
}

TEST_F(TachoTest, NominalPprAndExpectedPeriod)
{
    base();
    type(u"Nominal PPR"_qs, u"100"_qs);
    const QString r = result();
    // 250 revolutions × 100 PPR = 25000 expected pulses, just what was counted, so the difference
    // is 0 and k is 1.
    EXPECT_TRUE(r.contains(u"• Expected pulses (with nom PPR): 25000.00 pulse\n"
                           "• Diff: 0.00 pulse  (≈ %0.000)\n"
                           "• DCS/PLC scale factor (RPM_corr = RPM_meas × k): k = 1.000000\n"
                           "• Suggested PPR_set: ≈ 100.000\n\n"_qs))
        << r.toStdString();
    // With no frequency entered the signal line shows a dash, but the period is still worked out
    // from the nominal PPR: 25 rev/s × 100 = 2500 Hz, or 0.4 ms. Its 0.005 % is below the 0.009 %
    // of counting, hence the suggestion to measure the period.
    EXPECT_TRUE(r.contains(u"[Instrumental] Instrumental: Frequency / Period\n"
                           "• Signal frequency: — Hz \n\n\n"
                           "• Period T ≈ 0.400000 ms, M=1\n"
                           "• Theoretical uncertainty (±): ≈ %0.005   [components → Δt/T/M=0.000%, ppm=0.005%]\n\n"
                           "• Suggestion: Period-based measurement looks lower uncertainty.\n"_qs))
        << r.toStdString();
}

TEST_F(TachoTest, FrequencyAndTick)
{
    base();
    type(u"Nominal PPR"_qs, u"100"_qs);
    type(u"Frequency (optional)"_qs, u"2500"_qs);
    type(u"Tick / Resolution (opt.)"_qs, u"100"_qs);
    type(u"Timebase Frequency (opt.)"_qs, u"1000"_qs);
    QString r = result();
    // The period term comes from the tick even though a timebase frequency is entered too: 1e-7 s
    // / 0.4 ms = 0.025 %, plus 0.005 % for the ppm = 0.030 %. The PPR is 2500 Hz × 60 / 1500 =
    // 100.
    EXPECT_TRUE(r.contains(u"• Signal frequency: 2500.000 Hz \n"
                           "• Actual PPR (with f and RPM_ref): 100.000000\n"
                           "  – k relative to Nom PPR = 1.000000  (RPM_corr = RPM_meas × k)\n\n"
                           "• Period T ≈ 0.400000 ms, M=1\n"
                           "• Theoretical uncertainty (±): ≈ %0.030   [components → Δt/T/M=0.025%, ppm=0.005%]\n"_qs))
        << r.toStdString();
    // The tick enters the gate term too: 1e-7 / 10 s.
    EXPECT_TRUE(r.contains(u"≈ %0.009   [components → 1/N=0.004%, ppm=0.005%, Δt/T=0.000%]"_qs));
    // 0.030 % for the period against 0.009 % for counting turns the suggestion round.
    EXPECT_TRUE(r.endsWith(u"• Suggestion: Gate (counting) method seems sufficient; increase Gate Time if needed.\n"_qs));

    // M of 4 divides the period term; a period wins over the frequency.
    type(u"Period Average (M)"_qs, u"4"_qs);
    EXPECT_TRUE(result().contains(u"Δt/T/M=0.006%"_qs));
    type(u"Period Average (M)"_qs, u"0.5"_qs);
    // An average below 1 counts as 1: dividing by 0.5 would have doubled the term to 0.050 %.
    EXPECT_TRUE(result().contains(u"Δt/T/M=0.025%"_qs));
    type(u"Period (optional)"_qs, u"2"_qs);
    type(u"RPM (Measured – PLC/DCS, opt.)"_qs, u"1480"_qs);
    r = result();
    EXPECT_TRUE(r.contains(u"• Signal frequency: 500.000 Hz (derived from period)\n"_qs)) << r.toStdString();
    // A period of 2 ms is 500 Hz, which replaces the 2500 Hz still in its field. 500 × 60 / 1480 =
    // 20.270270 PPR, k = 1500 / 1480 = 1.013514, and against the nominal value 100 / 20.270270 =
    // 4.933333.
    EXPECT_TRUE(r.contains(u"• PPR (with f and RPM_meas): 20.270270\n"
                           "  – Scale factor (RPM_corr = RPM_meas × k): k = 1.013514 | k relative to Nom PPR = 4.933333\n"_qs))
        << r.toStdString();
}

TEST_F(TachoTest, ZeroPulsesAndEdges)
{
    type(u"RPM (Reference)"_qs, u"1500"_qs);
    type(u"Pulse Count"_qs, u"0"_qs);
    type(u"Nominal PPR"_qs, u"100"_qs);
    // An emptied accuracy is accepted and counts as 0 ppm, unlike an emptied Gate Time, which is
    // an error.
    type(u"Timebase Accuracy"_qs, QString());
    const QString r = result();
    EXPECT_TRUE(r.contains(u"• Actual PPR (mechanical): 0.000000\n"_qs));
    // No pulse to divide by: the long dash.
    EXPECT_TRUE(r.contains(u"≈ %0.000   [components → 1/N=—%, ppm=0.000%, Δt/T=0.000%]"_qs)) << r.toStdString();
    // 0 pulses against 25000 expected is −100 %. The scale factor has no finite value at a zero
    // count, so it prints the dash as well.
    EXPECT_TRUE(r.contains(u"(≈ %-100.000)"_qs));
    EXPECT_TRUE(r.contains(u"k = —\n"_qs));
    EXPECT_FALSE(r.contains(u"NaN"_qs) || r.contains(u"Infinity"_qs));
    // Speeds that make the method impossible.
    type(u"RPM (Reference)"_qs, u"-5"_qs);
    EXPECT_TRUE(result().contains(u"• Data missing for mechanical method.\n"_qs));
    // 1e400 is beyond the range of a double (about 1.8e308), and the report treats it like a
    // missing speed.
    type(u"RPM (Reference)"_qs, u"1e400"_qs);
    EXPECT_TRUE(result().contains(u"• Data missing for mechanical method.\n"_qs));
    // The speed is positive, but 10 s at it give about 1.7e-301 revolutions, too few to divide the
    // pulses by.
    type(u"RPM (Reference)"_qs, u"1e-300"_qs);
    EXPECT_TRUE(result().contains(u"• Revolution count too small (increase RPM or Gate Time).\n"_qs));
}

TEST_F(TachoTest, ValidationAndClear)
{
    base();
    EXPECT_FALSE(result().isEmpty());
    const QString before = screen->resultText();
    // An optional field may stay empty, but once filled it must hold a number. Gate Time has to be
    // filled.
    type(u"Tick / Resolution (opt.)"_qs, u"fast"_qs);
    type(u"Gate Time"_qs, QString());
    EXPECT_EQ(result(), before);
    // An empty string means that the field has no error, or that no field of that name was found.
    auto error = [this](const QString &name) {
        for (QWidget *w = testing_ui::find<QLineEdit>(page(), name); w; w = w->parentWidget())
            if (auto *f = qobject_cast<ui::TextField *>(w))
                return f->errorText();
        return QString();
    };
    EXPECT_EQ(error(u"Tick / Resolution (opt.)"_qs), u"Enter a valid number"_qs);
    EXPECT_EQ(error(u"Gate Time"_qs), u"Enter a valid number"_qs);
    EXPECT_EQ(error(u"Frequency (optional)"_qs), QString());
    type(u"Timebase Accuracy"_qs, u"7"_qs);
    type(u"Period Average (M)"_qs, u"3"_qs);
    press(u"Clear"_qs);
    EXPECT_TRUE(screen->resultText().isEmpty());
    // Clear puts the starting values back into these fields and empties the ones that start empty.
    EXPECT_EQ(text(u"Gate Time"_qs), u"10"_qs);
    EXPECT_EQ(text(u"Timebase Accuracy"_qs), u"50"_qs);
    EXPECT_EQ(text(u"Period Average (M)"_qs), u"1"_qs);
    EXPECT_TRUE(text(u"Tick / Resolution (opt.)"_qs).isEmpty());
}

// The Calculate and Clear buttons are drawn whole: their row is as tall as they are, at a
// phone's width and a desktop's.
TEST_F(TachoTest, ActionButtonsAreShownWhole)
{
    for (const int width : {360, 900}) {
        screen->resize(width, 1400);
        testing_ui::settle();
        for (const QString &name : {u"Calculate"_qs, u"Clear"_qs}) {
            auto *button = testing_ui::find<QAbstractButton>(page(), name);
            ASSERT_NE(button, nullptr) << qPrintable(name);
            const QWidget *row = button->parentWidget();
            EXPECT_GE(button->height(), button->sizeHint().height()) << width << qPrintable(name);
            // QRect::bottom() is the last pixel row inside the rectangle, so the limit is the
            // row's height less one.
            EXPECT_LE(button->geometry().bottom(), row->height() - 1) << width << qPrintable(name);
        }
    }
}

TEST_F(TachoTest, TitleStaysOneLineAndShrinksAtTheStart)
{
    testing_ui::expectOneLineTitle(screen.get(), testing_ui::TitleAt::Start);
}

// The four pairs of fields stand side by side at every desktop width, in English and in German;
// a hint too long for half the row shows whole below its field, in two lines at most.
TEST_F(TachoTest, PairsStayRowsWithTheirHintsWhole)
{
    using Label = QString (AppLocalizations::*)() const;
    // Member pointers rather than strings, so that a caption is read anew in the language of the
    // current pass.
    const std::pair<Label, Label> pairs[] = {
        {&AppLocalizations::speed_msg_3, &AppLocalizations::speed_msg_6},
        {&AppLocalizations::speed_msg_13, &AppLocalizations::speed_msg_16},
        {&AppLocalizations::speed_msg_27, &AppLocalizations::speed_msg_30},
        {&AppLocalizations::speed_msg_33, &AppLocalizations::speed_msg_36},
    };
    for (const char *language : {"en", "de"}) {
        level_sheets::useLanguage(language);
        screen->retranslate();
        const AppLocalizations &l = AppLocalizations::of();
        for (const int width : {600, 800, 1100, 1400, 2000}) {
            screen->resize(width, 1400);
            testing_ui::settle();
            for (const auto &[first, second] : pairs) {
                const QString where = QString::fromLatin1(language) + u' ' + QString::number(width) + u' ' + (l.*first)();
                level_sheets::expectFieldRow(page(), {fieldNamed((l.*first)()), fieldNamed((l.*second)())}, where);
            }
        }
    }
}

// The report's lines stay inside its card in Arabic at a phone's width: a Latin term kept whole
// with the words held to it ("[المكونات → Δt/T/M=…, ppm=…]") never makes a line wider than the card.
TEST(TachoReport, ArabicLinesStayInsideTheCard)
{
    for (const int width : {360, 400}) {
        SCOPED_TRACE(width);
        VelmoraApp root;
        root.resize(width, 2600);
        root.show();
        auto *s = new TachoPprValidationScreen;
        root.navigator()->push(s);
        localizationController().setLocale(Locale(u"ar"_qs));
        testing_ui::settle();
        // RPM_ref, pulses, frequency, RPM_meas, PPR_nom and the tick, by their place.
        for (const auto &[i, t] : std::initializer_list<std::pair<int, const char16_t *>>{
                 {0, u"1500"}, {2, u"25000"}, {3, u"2500"}, {5, u"1480"}, {6, u"100"}, {10, u"100"}})
            ASSERT_TRUE(testing_ui::setTextAt(s, i, QString::fromUtf16(t)));
        // Called directly, because the button's caption is in Arabic here; the fields are filled
        // by place for the same reason.
        s->calc();
        testing_ui::settle();
        // Counts the runs measured, so the test can't pass when no label with the uncertainty
        // terms was found.
        int checked = 0;
        for (QLabel *label : s->findChildren<QLabel *>()) {
            if (!label->isVisibleTo(s) || !label->text().contains(u"ppm="_qs))
                continue;
            const QRect own = label->contentsRect();
            for (const test::DrawnRun &run : test::drawnText(label, false)) {
                ++checked;
                // A run may be drawn shifted or scaled, so it is mapped into the label's
                // coordinates first. One pixel of height will do, as the sides alone are compared.
                const QRectF r = run.transform.mapRect(QRectF(run.origin.x(), run.origin.y(), run.width, 1));
                // QRect::right() lies one pixel short of the true edge, so 3 on the right and 2 on
                // the left both allow two pixels.
                EXPECT_TRUE(r.left() >= own.left() - 2 && r.right() <= own.right() + 3)
                    << qPrintable(run.text) << " at " << r.left() << ".." << r.right() << " in " << own.left() << ".." << own.right();
            }
        }
        EXPECT_GT(checked, 0);
        localizationController().setLocale(Locale(u"tr"_qs));
    }
}
