/*
 * Exercises the compensation calculator page as a user would, pressing, typing and switching tabs,
 * then comparing the visible texts, the text report, the clipboard and the PDFs with fixed
 * figures. A fixture builds a fresh page in English for the tests that share it and stands fake
 * print and font services in for the platform's. Field values go in by label, figures are read
 * back tab by tab, and the report is checked as a list of lines. The expected figures follow from
 * one set of defaults, so changing a default on the page moves many of them at once. The installed
 * language is shared by the whole process, so it is set before a page is built and put back to
 * Turkish afterwards.
 */
#include "l10n/app_localizations.h"
#include "l10n/loader.h"
#include "pdf/poppler.h"
#include "platform/clipboard.h"
#include "platform/font_source.h"
#include "platform/print_service.h"
#include "screens/electric/compensation_calculator_screen.h"
#include "screens/electric/electric_calculators_screen.h"
#include "support/line_height_check.h"
#include "support/result_rules.h"
#include "support/screen_fixture.h"
#include "support/outcome_recorder.h"
#include "support/title_check.h"
#include "support/ui_driver.h"
#include "ui/overlays/dialog.h"
#include "ui/text/report_view.h"
#include "ui/frame/snack_bar.h"
#include "ui/page/status_box.h"
#include "ui/frame/tab_bar.h"
#include "ui/text/wrap_label.h"

#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QScreen>
#include <QTextLayout>
#include <QTextBlock>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <cmath>

using testing_ui::press;
using testing_ui::showsText;
using testing_ui::typeInto;

namespace {

// Replaces the catalogue for the whole process. A page that already exists keeps its old labels
// until retranslate() is called on it, so the tests that switch language midway do both, in this
// order.
void useLanguage(const char *code)
{
    l10n::installCatalogue(lookupAppLocalizations(Locale(QString::fromLatin1(code))));
}

// The report of the defaults in English, line by line.
QStringList defaultReport()
{
    // The list ends with an empty string because the report ends with a line feed: splitting it on
    // line feeds leaves one empty last element, and joining this list gives the same trailing line
    // feed back. Lines are compared whole, so the double spaces around "+" and "-->" count.
    return {
        u"VELMORA – COMPENSATION FIELD REPORT"_qs,
        QString(41, u'='),
        u"System: 3 Phase"_qs,
        u"V_L: 400 V   f: 50 Hz"_qs,
        u"Capacitor connection (for µF calc): 3Ph Delta (Δ)"_qs,
        QString(),
        u"1) P+cosφ --> kVAr"_qs,
        u"P: 100.00 kW"_qs,
        u"Current φ₁ = 36.9°   |   Target φ₂ = 18.2°"_qs,
        u"Qc: 42.13 kVAr"_qs,
        QString(),
        u"2) P+Q --> Target"_qs,
        u"P: 100.00 kW   Q: 75.00 kVAr"_qs,
        u"Q type: Inductive (Lagging)"_qs,
        u"S = 125.00 kVA   |   cosφ(| |) = 0.8000"_qs,
        u"Target |Q| = 32.87 kVAr"_qs,
        u"Suggested Capacitor (Qc) = 42.13 kVAr"_qs,
        u"Net Q (approx) = 32.87 kVAr  --> Inductive (Lagging)"_qs,
        QString(),
        u"3) kVAr --> Current"_qs,
        u"Bank: 50.00 kVAr  --> Ic=72.17 A"_qs,
        u"Factor: 1.30  --> Ic(sel)=93.82 A"_qs,
        QString(),
        u"4) kVAr --> µF"_qs,
        u"Bank: 50.00 kVAr"_qs,
        u"µF/faz = 331.6"_qs,
        QString(),
        u"5) Steps & Reactor"_qs,
        u"Scaled Step List (Scheme): 4.55  +  9.09  +  9.09  +  18.18  +  36.36  +  72.73"_qs,
        u"Total = 150.00 kVAr"_qs,
        QString(),
        u"6) Standard Step Optimization (NEAREST TOTAL)"_qs,
        u"Stds: 12.5, 25.0, 50.0, 75.0, 100.0 kVAr"_qs,
        u"Max: 6"_qs,
        u"Picked: 50.0  +  100.0"_qs,
        u"Total: 150.0 kVAr | Diff: 0.0 kVAr"_qs,
        u"Note: Hit the target exactly."_qs,
        QString(),
        u"7) Harmonic / Reactor (Detuned) + Voltage"_qs,
        u"THD-I: 0.0%   THD-V: 0.0%"_qs,
        u"Detune p: 7.00%  --> ft=189.0 Hz"_qs,
        u"Capacitor Voltage Suggestion: 440 V (Recommended)"_qs,
        QString(),
        u"Notes:"_qs,
        u"- Q>0 is considered Inductive, Q<0 Capacitive."_qs,
        u"- If harmonics exist, a reactor bank (detuned) provides significant advantage."_qs,
        QString(),
        u"Slogan: THE BEST • THE MOST COMPLETE"_qs,
        QString(), // the last line feed
    };
}

// Holds one page and its fake services per test. The helpers work on whatever page `screen` points
// to at the moment, so a test may replace the page and go on using them.
class CompensationScreenTest : public ::testing::Test
{
protected:
    // The language comes first because the labels, by which fields and buttons are found, are
    // taken from the installed catalogue. The tall window is 800 wide; the report dialog test
    // widens it for itself.
    void SetUp() override
    {
        useLanguage("en");
        screen = std::make_unique<CompensationCalculatorScreen>();
        screen->resize(800, 1400);
        screen->show();
    }
    // The page goes before the language changes, so no live page sees the catalogue replaced under
    // it. Turkish is left installed for whatever test runs next in this process.
    void TearDown() override
    {
        screen.reset();
        useLanguage("tr");
    }

    // Indices run from 0 to 5: general settings, the four conversions, then steps with the
    // reactor. Pending events are settled before returning, so texts may be read straight after
    // the call.
    void tab(int index)
    {
        screen->tabBar()->setCurrentIndex(index);
        testing_ui::settle();
    }
    // The assertion ends this helper only, not the test that called it: with a wrong label the
    // failure names the field and the test carries on with the old value. The field need not be on
    // the current tab, as tests here type the line voltage while the last tab is open.
    void type(const QString &field, const QString &text)
    {
        ASSERT_TRUE(typeInto(screen.get(), field, text)) << field.toStdString();
    }
    bool shows(const QString &text) { return showsText(screen.get(), text); }
    // Rebuilds the report from the current inputs on each call, in the installed language, so a
    // list taken before typing is out of date afterwards.
    QStringList report() { return screen->buildReport(AppLocalizations::of()).split(u'\n'); }
    // Entry 0 opens the report dialog, 1 shares the PDF and 2 prints it. An index beyond the three
    // entries is not handled here.
    void menu(int entry) { screen->reportMenu()->actions().at(entry)->trigger(); }

    // Declaration order matters: members are destroyed in reverse, so the page goes first, then
    // each scoped override, then the fake it was given. Moving a fake below its override would
    // leave the override holding a dead object for a moment.
    platform::FakePrintService printer;
    platform::ScopedPrintService scopedPrinter{printer};
    platform::FakeFontSource fonts;
    platform::ScopedFontSource scopedFonts{fonts};
    std::unique_ptr<CompensationCalculatorScreen> screen;
};

} // namespace

// Pins the untouched page. With P 100 kW, cosφ 0.80 has tangent 0.75 and cosφ 0.95 has 0.3287, so
// Qc = 100 × (0.75 − 0.3287) = 42.13 kVAr. The second tab and the third reach the same figure by
// different inputs, the third from Q = 75.
TEST_F(CompensationScreenTest, FirstOpeningShowsTheDefaultFiguresOnEveryTab)
{
    // Fatal, because the rest of the test selects tabs by index up to 5.
    ASSERT_EQ(screen->tabBar()->count(), 6);
    EXPECT_EQ(screen->tabBar()->tabText(1), u"P+cosφ --> kVAr");
    EXPECT_TRUE(shows(u"Capacitor connection (for µF calc)"_qs));
    const compensation::Inputs in = screen->inputs();
    EXPECT_EQ(in.p, u"100");
    EXPECT_EQ(in.pqP, u"100");
    EXPECT_EQ(in.cos1, u"0.80");
    EXPECT_EQ(in.minStep, u"12.5");

    tab(1);
    EXPECT_TRUE(shows(u"42.13 kVAr"_qs));
    EXPECT_TRUE(shows(u"Current φ₁ = 36.9°   |   Target φ₂ = 18.2°"_qs));
    tab(2);
    EXPECT_TRUE(shows(u"Q type: Inductive (Lagging)"_qs));
    EXPECT_TRUE(shows(u"S = 125.00 kVA   |   cosφ(| |) = 0.8000"_qs));
    EXPECT_TRUE(shows(u"Target |Q| = 32.87 kVAr"_qs));
    EXPECT_TRUE(shows(u"Suggested Capacitor (Qc) = 42.13 kVAr"_qs));
    EXPECT_TRUE(shows(u"Net Q (approx) = 32.87 kVAr  --> Inductive (Lagging)"_qs));
    EXPECT_TRUE(shows(AppLocalizations::of().comp_safe_info()));
    EXPECT_FALSE(shows(AppLocalizations::of().comp_already_capacitive_bad()));
    tab(3);
    // Three-phase current: 50 kVAr / (√3 × 400 V) = 72.17 A, and the selection factor 1.30 makes
    // it 93.82 A.
    EXPECT_TRUE(shows(u"72.17 A"_qs));
    EXPECT_TRUE(shows(u"93.82 A"_qs));
    EXPECT_TRUE(shows(u"Voltage: 400 V • Phase: 3"_qs));
    tab(4);
    // Per phase in delta: 50000 / (3 × 2π × 50 × 400²) = 331.6 µF.
    EXPECT_TRUE(shows(u"331.6 µF / faz"_qs));
    EXPECT_TRUE(shows(u"Connection: 3Ph Delta (Δ)"_qs));
    tab(5);
    // The scaled scheme shares the target in the ratio 1:2:2:4:8:16, 33 parts in all. 150 / 33 =
    // 4.55 is the first step and 16 parts give 72.73. The shown steps are rounded, the total is
    // not summed from them.
    EXPECT_TRUE(shows(u"4.55  +  9.09  +  9.09  +  18.18  +  36.36  +  72.73"_qs));
    EXPECT_TRUE(shows(u"Total = 150.00 kVAr"_qs));
    // The standard sizes are picked separately from the scaled scheme: 50 + 100 meets 150 exactly
    // with two of the six steps allowed.
    EXPECT_TRUE(shows(u"50.0  +  100.0"_qs));
    EXPECT_TRUE(shows(u"Total: 150.0 kVAr | Diff: 0.0 kVAr"_qs));
    EXPECT_TRUE(shows(u"Standards: 12.5, 25.0, 50.0, 75.0, 100.0 kVAr\nStep Limit: 6\nResult: Hit the target exactly."_qs));
    EXPECT_FALSE(shows(AppLocalizations::of().comp_std_over_target_warn()));
    // Tuning frequency is f / √p, here 50 / √0.07 = 189.0 Hz.
    EXPECT_TRUE(shows(u"189.0 Hz"_qs));
    EXPECT_TRUE(shows(u"440 V (Recommended)"_qs));
    EXPECT_TRUE(shows(AppLocalizations::of().comp_detune_advice_low() + u'\n' + AppLocalizations::of().comp_detune_practical_7()));
    EXPECT_TRUE(shows(AppLocalizations::of().comp_field_reality_bad()));
}

TEST_F(CompensationScreenTest, PageAndMessageBoxColours)
{
    // The page's own background, seen beside the cards.
    testing_ui::settle();
    // The sample point is two pixels in from the left and bottom edges, where no card reaches.
    // Moving cards to the window's edge would make this read a card's colour instead.
    const QImage page = screen->grab().toImage();
    EXPECT_EQ(page.pixelColor(2, page.height() - 2), QColor(0xF6, 0xF7, 0xFB));
    // Information, warning and danger boxes: fill and border of their own, and their icons.
    struct Case
    {
        ui::StatusBox::Kind kind;
        QColor fill, border, icon;
    };
    const Case cases[] = {
        {ui::StatusBox::Kind::Info, QColor(0xEF, 0xF6, 0xFF), QColor(0xBF, 0xDB, 0xFE), QColor(0x1D, 0x4E, 0xD8)},
        {ui::StatusBox::Kind::Warning, QColor(0xFF, 0xFB, 0xEB), QColor(0xFD, 0xE6, 0x8A), QColor(0xB4, 0x53, 0x09)},
        {ui::StatusBox::Kind::Fail, QColor(0xFE, 0xF2, 0xF2), QColor(0xFE, 0xCA, 0xCA), QColor(0xB9, 0x1C, 0x1C)},
    };
    // Finds the boxes of all tabs, including those not on screen, which is why their properties
    // are read here instead of pixels.
    const QList<ui::StatusBox *> boxes = screen->findChildren<ui::StatusBox *>();
    int wrapped = 0;
    for (const Case &c : cases) {
        int seen = 0;
        for (const ui::StatusBox *box : boxes)
            if (box->kind() == c.kind) {
                ++seen;
                EXPECT_EQ(box->background(), c.fill);
                EXPECT_EQ(box->border(), c.border);
                EXPECT_EQ(box->foreground(), c.icon);
                // The text's lines stand 1.3 times its type size apart.
                auto *text = box->findChild<ui::WrapLabel *>(u"statusText"_qs);
                ASSERT_TRUE(text) << qPrintable(box->text());
                // Their text in the page's dark slate, whatever the theme gives the kind.
                text->ensurePolished();
                EXPECT_EQ(text->palette().color(QPalette::WindowText), QColor(0x0F, 0x17, 0x2A)) << qPrintable(box->text());
                const qreal pitch = QFontInfo(text->font()).pixelSize() * 1.3;
                const int height = text->heightForWidth(200);
                // Dividing by the pitch and rounding gives the number of lines; multiplying back
                // and rounding up gives the whole-pixel height those lines should have. With 13 px
                // type the pitch is 16.9, so two lines take 33.8, reported as 34.
                EXPECT_NEAR(height, std::ceil(std::round(height / pitch) * pitch), 0.5) << qPrintable(box->text());
                // Counts texts of two lines or more at 200 px. Only those show the distance
                // between lines, so the check at the end demands at least one.
                wrapped += height > 1.5 * pitch;
            }
        // Without this a kind that has no box on the page would pass unchecked.
        EXPECT_GT(seen, 0) << int(c.kind);
    }
    EXPECT_GT(wrapped, 0);
}

TEST_F(CompensationScreenTest, PhaseAndConnectionChoices)
{
    // In star each capacitor sees the line voltage divided by √3, so a third of the squared
    // voltage, and needs three times the delta value: 3 × 331.57 = 994.7 µF.
    ASSERT_TRUE(press(screen.get(), u"3Ph Star (Y)"_qs));
    tab(4);
    EXPECT_TRUE(shows(u"994.7 µF / faz"_qs));
    EXPECT_TRUE(shows(u"Connection: 3Ph Star (Y)"_qs));

    tab(0);
    ASSERT_TRUE(press(screen.get(), u"1 Phase"_qs));
    EXPECT_FALSE(shows(u"Capacitor connection (for µF calc)"_qs));
    tab(3);
    // With one phase the √3 drops out: 50000 / 400 = 125 A. The capacitance, by contrast, is
    // withheld and replaced by a note.
    EXPECT_TRUE(shows(u"125.00 A"_qs));
    EXPECT_TRUE(shows(u"Voltage: 400 V • Phase: 1"_qs));
    tab(4);
    EXPECT_TRUE(shows(u"-"_qs));
    EXPECT_TRUE(shows(AppLocalizations::of().comp_singlephase_uf_note()));
    // The connection is kept while hidden.
    EXPECT_TRUE(shows(u"Connection: 3Ph Star (Y)"_qs));
    // Accepts either form of hiding: the button is no longer found, or it is found but not visible
    // within the page.
    EXPECT_TRUE(testing_ui::find<QWidget>(screen.get(), u"3Ph Star (Y)"_qs) == nullptr
                || !testing_ui::find<QWidget>(screen.get(), u"3Ph Star (Y)"_qs)->isVisibleTo(screen.get()));
}

TEST_F(CompensationScreenTest, TypedInputChangesTheFiguresLive)
{
    tab(1);
    // An empty field counts as 0. A cosφ of 0 reads as 90.0°, whose tangent has no bound, so Qc is
    // given as 0.00 and not as a huge number.
    type(u"Current cosφ₁"_qs, QString());
    EXPECT_TRUE(shows(u"0.00 kVAr"_qs));
    EXPECT_TRUE(shows(u"Current φ₁ = 90.0°   |   Target φ₂ = 18.2°"_qs));
    // The decimal comma is accepted like a point. With present and target values the other way
    // round, the same difference comes out negative; this tab shows it without clamping it.
    type(u"Current cosφ₁"_qs, u"0,95"_qs);
    type(u"Target cosφ₂"_qs, u"0,80"_qs);
    EXPECT_TRUE(shows(u"-42.13 kVAr"_qs));

    tab(2);
    // A Q that is already capacitive needs no capacitor, so the suggestion stops at 0.00 and the
    // net stays −10. This differs from the second tab, where a negative Qc is shown.
    type(u"Reactive Power Q (Inductive:+  Capacitive:-)"_qs, u"-10"_qs);
    EXPECT_TRUE(shows(u"Q type: Capacitive (Leading)"_qs));
    EXPECT_TRUE(shows(u"Suggested Capacitor (Qc) = 0.00 kVAr"_qs));
    EXPECT_TRUE(shows(u"Net Q (approx) = -10.00 kVAr  --> Capacitive (Leading)"_qs));
    EXPECT_TRUE(shows(AppLocalizations::of().comp_already_capacitive_bad()));
    EXPECT_FALSE(shows(AppLocalizations::of().comp_safe_info()));
    // With P and Q both 0, S is 0 and cosφ = P / S would be 0 / 0; the page gives 0.0000. Neutral
    // counts as the harmless case, so the information box comes back.
    type(u"Reactive Power Q (Inductive:+  Capacitive:-)"_qs, u"0"_qs);
    type(u"Active Power P"_qs, u"0"_qs);
    EXPECT_TRUE(shows(u"Q type: Neutral (Q=0)"_qs));
    EXPECT_TRUE(shows(u"S = 0.00 kVA   |   cosφ(| |) = 0.0000"_qs));
    EXPECT_TRUE(shows(u"Net Q (approx) = 0.00 kVAr  --> Neutral (Q=0)"_qs));
    EXPECT_TRUE(shows(AppLocalizations::of().comp_safe_info()));

    tab(5);
    // An empty target is 0, and the two lists treat it differently. The scaled scheme starts from
    // the minimum step of 12.5 and keeps its ratio, 12.5 × 33 = 412.50, while the standard
    // selection picks nothing and says so.
    type(u"Total Target"_qs, QString());
    EXPECT_TRUE(shows(u"12.50  +  25.00  +  25.00  +  50.00  +  100.00  +  200.00"_qs));
    EXPECT_TRUE(shows(u"Total = 412.50 kVAr"_qs));
    EXPECT_TRUE(shows(u"Total: 0.0 kVAr | Diff: 0.0 kVAr"_qs));
    EXPECT_TRUE(shows(u"Standards: 12.5, 25.0, 50.0, 75.0, 100.0 kVAr\nStep Limit: 6\nResult: Target 0"_qs));
    // With a single step allowed, 50 misses 60 by 10 and 75 misses it by 15, so the lower size
    // wins and no warning about exceeding the target appears.
    type(u"Total Target"_qs, u"60"_qs);
    type(u"Step Count (Limit)"_qs, u"1"_qs);
    EXPECT_TRUE(shows(u"50.0"_qs));
    EXPECT_TRUE(shows(u"Total: 50.0 kVAr | Diff: 10.0 kVAr"_qs));
    EXPECT_FALSE(shows(AppLocalizations::of().comp_std_over_target_warn()));
    // A tie: 12.5 and 25 both lie 6.25 from 18.75. The warning expected here means the larger one
    // is taken, so changing how ties are broken changes this result.
    type(u"Total Target"_qs, u"18.75"_qs);
    EXPECT_TRUE(shows(AppLocalizations::of().comp_std_over_target_warn()));

    ASSERT_TRUE(testing_ui::choose(screen.get(), u"Step Scheme (Scaled)"_qs, u"Equal steps"_qs));
    type(u"Total Target"_qs, u"150"_qs);
    type(u"Step Count (Limit)"_qs, u"6"_qs);
    EXPECT_TRUE(shows(u"25.00  +  25.00  +  25.00  +  25.00  +  25.00  +  25.00"_qs));

    // Without detuning and with no harmonics entered, the 400 V class suffices. A THD-V of 5 alone
    // raises it to 440 V, and a 440 V grid raises it again to the 480 V class.
    type(u"Detune p"_qs, u"0"_qs);
    EXPECT_TRUE(shows(u"400 V (Standard)"_qs));
    EXPECT_TRUE(shows(AppLocalizations::of().comp_detune_advice_low()));
    type(u"THD-V (optional)"_qs, u"5"_qs);
    EXPECT_TRUE(shows(u"440 V (Recommended)"_qs));
    EXPECT_TRUE(shows(AppLocalizations::of().comp_detune_advice_high()));
    tab(0);
    type(u"Line-Line Voltage (V)"_qs, u"440"_qs);
    tab(5);
    EXPECT_TRUE(shows(u"480 V Class (High Grid)"_qs));
}

TEST_F(CompensationScreenTest, MalformedAndOverflowingInputNeverBreaksThePage)
{
    tab(5);
    // 1e400 and its kin exceed the range of a double, while "abc" and "--" are no numbers at all.
    // The loop passes if the page survives them, above all as a step count, which must not turn
    // into an endless run. The line voltage keeps its last value, 1e99999, for the rest of the
    // test.
    for (const QString &bad : {u"abc"_qs, u"1e400"_qs, u"-1e400"_qs, u"NaN"_qs, u"--"_qs, u"1e99999"_qs}) {
        type(u"Total Target"_qs, bad);
        type(u"Step Count (Limit)"_qs, bad);
        type(u"Line-Line Voltage (V)"_qs, bad);
    }
    // An overflowing count or target gives no figure and no verdict.
    type(u"Total Target"_qs, u"1e400"_qs);
    // Only the target is out of range now, yet total, difference and verdict are all withheld,
    // while the valid step limit is still shown. The reverse follows: a valid target with an
    // unusable limit.
    type(u"Step Count (Limit)"_qs, u"6"_qs);
    EXPECT_TRUE(shows(u"Total: - kVAr | Diff: - kVAr"_qs));
    EXPECT_TRUE(shows(u"Standards: 12.5, 25.0, 50.0, 75.0, 100.0 kVAr\nStep Limit: 6\nResult: -"_qs));
    type(u"Total Target"_qs, u"150"_qs);
    type(u"Step Count (Limit)"_qs, u"1e400"_qs);
    EXPECT_TRUE(shows(u"Standards: 12.5, 25.0, 50.0, 75.0, 100.0 kVAr\nStep Limit: -\nResult: -"_qs));
    type(u"THD-I (optional)"_qs, u"1e400"_qs);
    EXPECT_TRUE(shows(u"-"_qs));
    EXPECT_FALSE(shows(u"440 V (Recommended)"_qs));
    EXPECT_FALSE(report().isEmpty());
}

TEST_F(CompensationScreenTest, TextReportOfTheDefaultsAndItsVariants)
{
    EXPECT_EQ(report(), defaultReport());

    tab(5);
    // No detuning means p = 0, and f / √p would divide by zero; the report writes 0.0 Hz for it.
    type(u"Detune p"_qs, u"0"_qs);
    type(u"Total Target"_qs, QString());
    QStringList lines = report();
    EXPECT_TRUE(lines.contains(u"Detune p: 0.00%  --> ft=0.0 Hz"_qs));
    EXPECT_TRUE(lines.contains(u"Picked: -"_qs));
    EXPECT_TRUE(lines.contains(u"Total: 0.0 kVAr | Diff: 0.0 kVAr"_qs));
    EXPECT_TRUE(lines.contains(u"Note: Target 0"_qs));

    tab(0);
    ASSERT_TRUE(press(screen.get(), u"1 Phase"_qs));
    lines = report();
    EXPECT_TRUE(lines.contains(u"System: 1 Phase"_qs));
    EXPECT_FALSE(lines.contains(u"Capacitor connection (for µF calc): 3Ph Delta (Δ)"_qs));
    // In the single-phase report this note takes the place of the capacitance figure, and the
    // connection line is left out, although the current is still computed.
    EXPECT_TRUE(lines.contains(u"Note: µF calc is for a 3-phase bank. 1-phase can be added if needed."_qs));
    EXPECT_TRUE(lines.contains(u"Bank: 50.00 kVAr  --> Ic=125.00 A"_qs));
}

TEST_F(CompensationScreenTest, ReportDialogCopiesTheText)
{
    platform::FakeClipboard clipboard;
    platform::ScopedClipboard scopedClipboard(clipboard);
    ASSERT_EQ(screen->reportMenu()->actions().size(), 3);
    EXPECT_EQ(screen->reportMenu()->actions().at(0)->text(), u"View report");
    // Widened from the fixture's 800 so that the dialog can give its text the full 680.
    screen->resize(1200, 1400);
    menu(0);
    testing_ui::settle();
    ui::Dialog *dialog = screen->reportDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    auto *body = dialog->findChild<ui::ReportView *>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->toPlainText(), defaultReport().join(u'\n'));
    // The text area is 680 wide where the window has room, in 12.5 px type, its lines 1.25 high.
    EXPECT_EQ(body->width(), 680);
    const QScreen *display = QGuiApplication::primaryScreen();
    ASSERT_TRUE(display);
    // This local name hides the fixture's type() helper until the end of the test.
    const QFont type = body->document()->defaultFont();
    // Converts points to pixels at the screen's own density: at 96 dpi, 9.375 pt is 12.5 px.
    EXPECT_NEAR(type.pointSizeF() * display->logicalDotsPerInchY() / 72, 12.5, 0.01);
    EXPECT_EQ(QFontInfo(type).pixelSize(), 13); // glyphs come in whole pixels
    testing_ui::expectLineHeight(body, 1.25);
    ASSERT_TRUE(press(dialog, u"COPY"_qs));
    // Copying also closes the dialog. Events are settled first, so that reportDialog() is already
    // null and the snack bar is up when they are read.
    testing_ui::settle();
    EXPECT_EQ(clipboard.text(), defaultReport().join(u'\n'));
    EXPECT_EQ(screen->reportDialog(), nullptr);
    ASSERT_NE(ui::SnackBar::current(), nullptr);
    EXPECT_EQ(ui::SnackBar::current()->text(), u"Text report copied to clipboard.");

    menu(0);
    ASSERT_TRUE(press(screen->reportDialog(), u"CLOSE"_qs));
    testing_ui::settle();
    EXPECT_EQ(screen->reportDialog(), nullptr);
    // Still the one write made by COPY: closing must leave the clipboard alone.
    EXPECT_EQ(clipboard.writes(), 1);
}

TEST_F(CompensationScreenTest, SharedPdfIsA4AndPrintedOneTakesTheDialogsPaper)
{
    menu(1);
    ASSERT_EQ(printer.shared().size(), 1);
    EXPECT_EQ(printer.shared()[0].fileName, u"compensation_field_report.pdf");
    const QByteArray shared = printer.shared()[0].bytes;
    // Page sizes are in points, 72 to the inch: A4 is 595 x 842, and Letter below is 8.5 × 72 by
    // 11 × 72, or 612 x 792.
    EXPECT_EQ(poppler::pageSize(shared), u"595 x 842");
    const QStringList lines = poppler::lines(shared);
    // Lines read back from the PDF have single spaces, hence "50.0 + 100.0" here against the
    // double spaces of the text report.
    for (const QString &line : {u"VELMORA – COMPENSATION FIELD REPORT"_qs, u"Qc: 42.13 kVAr"_qs, u"µF/faz = 331.6"_qs,
                                u"Picked: 50.0 + 100.0"_qs, u"Slogan: THE BEST • THE MOST COMPLETE"_qs})
        EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << lines.join(u'\n').toStdString();
    // Looks for the family anywhere in the name, since fonts embedded in a PDF often carry a
    // subset prefix.
    const QStringList faces = poppler::fonts(shared);
    EXPECT_TRUE(std::any_of(faces.begin(), faces.end(), [](const QString &f) { return f.contains(u"OpenSans"); }))
        << faces.join(u' ').toStdString();

    // Stands for the paper chosen in the print dialog. The new P of 200 kW doubles Qc to 84.26,
    // which shows that the PDF is made from the inputs at the time of the action.
    printer.setOfferedFormat(pdf::PageFormat::letter());
    tab(1);
    type(u"Active Power P"_qs, u"200"_qs);
    menu(2);
    ASSERT_EQ(printer.jobs().size(), 1);
    EXPECT_EQ(printer.jobs()[0].name, u"compensation_field_report.pdf");
    EXPECT_EQ(poppler::pageSize(printer.jobs()[0].bytes), u"612 x 792");
    EXPECT_TRUE(poppler::lines(printer.jobs()[0].bytes).contains(u"Qc: 84.26 kVAr"_qs));

    // From the dialog: it closes, then shares.
    menu(0);
    ASSERT_TRUE(press(screen->reportDialog(), u"Share PDF"_qs));
    testing_ui::settle();
    EXPECT_EQ(screen->reportDialog(), nullptr);
    EXPECT_EQ(printer.shared().size(), 2);
    menu(0);
    ASSERT_TRUE(press(screen->reportDialog(), u"Print PDF"_qs));
    EXPECT_EQ(printer.jobs().size(), 2);
}

// Without its fonts the report is neither shared nor printed (no dialog opens for it), and the
// page is told why each time.
TEST_F(CompensationScreenTest, MissingFontsEndTheActionAndAreTold)
{
    // Taken away after the page was built, so the page opens normally and the failure arises when
    // a PDF is asked for.
    fonts.setMissingAsset(u"OpenSans-Regular.ttf"_qs);
    // Must exist before the two actions, so that both outcomes are recorded: one for sharing, one
    // for printing.
    const testing_ui::OutcomeRecorder recorder;
    menu(1);
    EXPECT_TRUE(printer.shared().isEmpty());
    menu(2);
    EXPECT_TRUE(printer.dialogs().isEmpty());
    EXPECT_TRUE(printer.jobs().isEmpty());
    ASSERT_EQ(recorder.told.size(), 2);
    for (const platform::ReportOutcome &told : recorder.told) {
        EXPECT_EQ(told.kind, platform::ReportOutcome::Kind::NotMade);
        EXPECT_EQ(told.failure, platform::ReportFailure::FontsUnreadable);
    }
}

TEST_F(CompensationScreenTest, LanguageSwitchKeepsInputAndRecomputes)
{
    tab(1);
    type(u"Active Power P"_qs, u"200"_qs);
    useLanguage("de");
    screen->retranslate();
    // Taken after the switch, so the labels compared below are the German ones. The typed 200 must
    // survive retranslate(), and 84.26 shows the figures are still derived from it.
    const AppLocalizations &l = AppLocalizations::of();
    EXPECT_EQ(screen->tabBar()->tabText(0), l.comp_tab_gen());
    EXPECT_EQ(screen->inputs().p, u"200");
    EXPECT_TRUE(shows(u"84.26 "_qs + l.comp_kvar_unit()));
    EXPECT_TRUE(screen->buildReport(l).startsWith(l.comp_report_title()));
}

// Outside the fixture, so it installs English and puts Turkish back by itself.
TEST(ElectricHubEntries, OpenTheCompensationAndHarmonicsCalculators)
{
    useLanguage("en");
    ElectricCalculatorsScreen hub;
    hub.resize(400, 900);
    hub.show();
    QStringList opened;
    // The hub only asks for a page to be shown and hands it over. With no host to receive it, the
    // handler notes the class and deletes the page, which would otherwise leak.
    QObject::connect(&hub, &ui::ToolScreen::pushRequested, &hub, [&](ui::ToolScreen *page) {
        opened << QString::fromLatin1(page->metaObject()->className());
        delete page;
    });
    ASSERT_TRUE(press(&hub, AppLocalizations::of().comp_title()));
    ASSERT_TRUE(press(&hub, AppLocalizations::of().harm_title()));
    EXPECT_EQ(opened, (QStringList{u"CompensationCalculatorScreen"_qs, u"HarmonicsCalculatorScreen"_qs}));
    useLanguage("tr");
}

TEST_F(CompensationScreenTest, ReportDialogShowsTheStartOfEveryLineInArabic)
{
    useLanguage("ar");
    screen->setLayoutDirection(Qt::RightToLeft);
    screen->retranslate();
    testing_ui::settle();
    menu(0);
    testing_ui::settle();
    auto *body = screen->reportDialog()->findChild<ui::ReportView *>();
    ASSERT_NE(body, nullptr);
    // Hides the fixture's report() helper in this test; here the report is needed as one string.
    const QString report = screen->buildReport(AppLocalizations::of());
    EXPECT_EQ(body->report(), report);
    // Nothing of the text lies beside the visible area, there is nothing to scroll sideways to,
    // and every line that does not wrap stands at the edge its own reading direction starts from.
    EXPECT_EQ(body->horizontalScrollBar()->maximum(), 0);
    const int width = body->viewport()->width();
    const qreal margin = body->document()->documentMargin();
    int lines = 0, arabic = 0;
    for (QTextBlock block = body->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (block.textDirection() == Qt::RightToLeft)
            ++arabic;
        // Both counters step in the loop head, so empty lines skipped by `continue` are still
        // counted in `lines`. The minimum counts after the loop keep an empty or wholly
        // left-to-right document from passing.
        for (int i = 0; layout && i < layout->lineCount(); ++i, ++lines) {
            const QTextLine line = layout->lineAt(i);
            if (line.textLength() == 0)
                continue;
            // A line's rectangle is relative to its block's layout; adding the layout's position
            // puts it in document coordinates, which match the viewport because there is no
            // sideways scrolling.
            const QRectF box = line.naturalTextRect().translated(layout->position());
            EXPECT_GE(box.left(), -1) << qPrintable(block.text());
            EXPECT_LE(box.right(), width + 1) << qPrintable(block.text());
            // An Arabic line ends at the right edge; a Latin one may read from the left edge.
            if (layout->lineCount() == 1 && block.textDirection() == Qt::RightToLeft) {
                EXPECT_NEAR(box.right(), width - margin, 2) << qPrintable(block.text());
            } else if (layout->lineCount() == 1) {
                EXPECT_TRUE(qAbs(box.left() - margin) <= 2 || qAbs(box.right() - (width - margin)) <= 2)
                    << qPrintable(block.text());
            }
        }
    }
    EXPECT_GT(lines, 20);
    EXPECT_GT(arabic, 10);

    // Selecting all and copying gives the report's own characters, without direction marks.
    body->selectAll();
    // The view's own copy goes to the application's clipboard, so the text is read from there and
    // not from a fake.
    body->copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), report);
}

// Beside its actions the title is never cut: the long Russian one scales down, on two lines.
TEST_F(CompensationScreenTest, LongTitleBesideTheActionsIsWhole)
{
    useLanguage("ru");
    screen->retranslate();
    testing_ui::expectOneLineTitle(screen.get(), testing_ui::TitleAt::Centre);
}

// A frequency or a line voltage that is not above zero, and any number that is not finite, is
// refused under its field; what is computed from it reads "-" on the page and in the report,
// and no nature, box, advice or voltage class is drawn from it. The others still compute.
TEST_F(CompensationScreenTest, RefusedFieldsWithholdWhatIsComputedFromThem)
{
    // Written out in English, the language the fixture installs, so a change of wording fails
    // here. The German test below compares with the rule's own message instead.
    const QString positive = u"Must be greater than zero."_qs;
    const QString valid = u"Must be a valid number."_qs;
    const QString freq = u"Frequency (Hz)"_qs;
    const QString volts = u"Line-Line Voltage (V)"_qs;
    const AppLocalizations &l = AppLocalizations::of();
    struct Case
    {
        QString field, typed, error;
        QStringList shown, hidden, reportLines;
    };
    // `shown` and `reportLines` must match a whole text, while `hidden` must not occur even inside
    // one. For Q as NaN, "Neutral (Q=0)" is listed as hidden because NaN is neither above nor
    // below zero, and a plain sign test would end up calling it neutral.
    const Case cases[] = {
        {freq, u"-1"_qs, positive, {u"Voltage: 400 V • Freq: - Hz"_qs, u"Q type: Inductive (Lagging)"_qs},
         {u"0.0 µF / faz"_qs, u"-1 Hz"_qs},
         {u"V_L: 400 V   f: - Hz"_qs, u"µF/faz = -"_qs, u"Detune p: 7.00%  --> ft=- Hz"_qs}},
        {freq, u"0"_qs, positive, {u"Voltage: 400 V • Freq: - Hz"_qs}, {u"0.0 µF / faz"_qs}, {u"µF/faz = -"_qs}},
        {freq, u"NaN"_qs, valid, {u"Voltage: 400 V • Freq: - Hz"_qs}, {}, {u"µF/faz = -"_qs}},
        {freq, u"Infinity"_qs, valid, {}, {}, {u"V_L: 400 V   f: - Hz"_qs}},
        {volts, u"-400"_qs, positive, {u"Voltage: - V • Freq: 50 Hz"_qs},
         {u"0.00 A"_qs, u"440 V (Recommended)"_qs},
         {u"V_L: - V   f: 50 Hz"_qs, u"Bank: 50.00 kVAr  --> Ic=- A"_qs, u"Capacitor Voltage Suggestion: -"_qs}},
        {volts, u"1e400"_qs, valid, {}, {u"480 V Class (High Grid)"_qs}, {u"V_L: - V   f: 50 Hz"_qs}},
        {u"Reactive Power Q (Inductive:+  Capacitive:-)"_qs, u"NaN"_qs, valid, {u"Q type: -"_qs},
         {l.comp_safe_info(), l.comp_already_capacitive_bad(), u"Neutral (Q=0)"_qs},
         {u"Q type: -"_qs, u"Net Q (approx) = - kVAr  --> -"_qs}},
        {u"Detune p"_qs, u"-Infinity"_qs, valid, {}, {l.comp_detune_advice_low(), u"440 V (Recommended)"_qs},
         {u"Detune p: -%  --> ft=- Hz"_qs}},
        {u"THD-V (optional)"_qs, u"NaN"_qs, valid, {}, {l.comp_detune_advice_low()}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.field + u" = "_qs + c.typed).toStdString());
        // A new page for each case, so that one refused value cannot affect the next. The new page
        // is built before the old one is destroyed.
        screen = std::make_unique<CompensationCalculatorScreen>();
        screen->resize(800, 1400);
        screen->show();
        type(c.field, c.typed);
        EXPECT_EQ(screen_test::errorUnder(screen.get(), c.field), c.error);
        QStringList texts;
        // Gathers the texts of all six tabs, since one refused field can blank figures on several
        // of them.
        for (int i = 0; i < 6; ++i) {
            tab(i);
            texts << testing_ui::visibleTexts(screen.get());
        }
        for (const QString &text : c.shown)
            EXPECT_TRUE(texts.contains(text)) << text.toStdString();
        for (const QString &text : c.hidden)
            EXPECT_FALSE(texts.join(u'\n').contains(text)) << text.toStdString();
        const QStringList lines = report();
        for (const QString &line : c.reportLines)
            EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << lines.join(u'\n').toStdString();
        for (const QString &line : texts + lines)
            EXPECT_FALSE(testing_ui::showsNotANumber(line)) << line.toStdString();
        // The other tabs still compute.
        EXPECT_TRUE(texts.contains(u"42.13 kVAr"_qs));
        // Clearing the field also clears its error: empty input is not refused.
        type(c.field, QString());
        EXPECT_EQ(screen_test::errorUnder(screen.get(), c.field), QString());
    }
}

// The same on the German page: the refusals under the fields in German, the figure read from a
// refused frequency or voltage "-" on every tab and in the report, never echoed, and nothing
// reads "NaN" or "Infinity".
TEST_F(CompensationScreenTest, RefusedFieldsOnTheGermanPage)
{
    // Looked up before the switch, while the labels are still English. The pointers are used
    // afterwards, so retranslate() has to keep the field widgets and not rebuild them.
    ui::TextField *freq = screen_test::fieldNamed(screen.get(), u"Frequency (Hz)"_qs);
    ui::TextField *volts = screen_test::fieldNamed(screen.get(), u"Line-Line Voltage (V)"_qs);
    ASSERT_TRUE(freq && volts);
    useLanguage("de");
    screen->retranslate();
    const AppLocalizations &l = AppLocalizations::of();
    const QString positive = ui::ruleMessage(l, core::FieldRule::positive());
    const QString valid = ui::ruleMessage(l, core::FieldRule::finite());
    const struct
    {
        ui::TextField *field;
        const char16_t *typed;
        QString error;
        QString reportLine;
        const char16_t *echo; // never shown
    } cases[] = {
        {freq, u"-1", positive, u"V_L: 400 V   f: - Hz"_qs, u"-1 Hz"},
        {freq, u"NaN", valid, u"V_L: 400 V   f: - Hz"_qs, u"NaN"},
        {volts, u"1e400", valid, u"V_L: - V   f: 50 Hz"_qs, u"Infinity"},
        {volts, u"-400", positive, u"V_L: - V   f: 50 Hz"_qs, u"-400 V"},
    };
    // One page serves all the cases here, so each must leave the default behind: the expected
    // report lines hold the other value at 50 Hz or 400 V.
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        testing_ui::replaceText(c.field->edit(), QString::fromUtf16(c.typed), false);
        testing_ui::settle();
        EXPECT_EQ(c.field->errorText(), c.error);
        QStringList texts;
        for (int i = 0; i < 6; ++i) {
            tab(i);
            texts << testing_ui::visibleTexts(screen.get());
        }
        const QStringList lines = report();
        EXPECT_TRUE(lines.contains(c.reportLine)) << lines.join(u'\n').toStdString();
        for (const QString &line : texts + lines) {
            EXPECT_FALSE(testing_ui::showsNotANumber(line)) << line.toStdString();
            // The field itself still contains what was typed, such as "NaN", so this relies on the
            // gathered texts leaving out the content of the edits.
            EXPECT_FALSE(line.contains(QString::fromUtf16(c.echo))) << line.toStdString();
        }
        // Restores the default for the next case and checks that a valid value removes the
        // refusal.
        testing_ui::replaceText(c.field->edit(), c.field == freq ? u"50"_qs : u"400"_qs, false);
        testing_ui::settle();
        EXPECT_EQ(c.field->errorText(), QString());
    }
}
