// Reports in Arabic as a reader takes them from the PDF: numbers keep their signs, formulas and
// designations their order, and a justified paragraph spans its page.
#include "l10n/app_localizations.h"
#include "pdf/document.h"
#include "pdf/poppler.h"
#include "platform/font_source.h"
#include "screens/electric/compensation_calculator_screen.h"
#include "screens/electric/harmonics_calculator_screen.h"
#include "screens/green_energy/pv_ac_cable_breaker_screen.h"
#include "screens/green_energy/pv_ac_cable_drop_screen.h"
#include "screens/green_energy/pv_occupied_area_screen.h"
#include "screens/green_energy/pv_panel_degradation_screen.h"
#include "screens/green_energy/pv_solar_position_screen.h"
#include "screens/green_energy/pv_string_short_circuit_current_screen.h"
#include "screens/metal/flange_bolted_joint_integrity_screen.h"
#include "screens/process/psv_relief_field_check_screen.h"
#include "support/report_examples.h"
#include "support/report_walk.h"
#include "support/screen_fixture.h"
#include "support/screen_registry.h"
#include "support/ui_driver.h"
#include "ui/frame/tool_screen.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

namespace {

class ArabicReports : public ::testing::Test
{
protected:
    void SetUp() override
    {
        screen_test::setLanguage(u"ar"_qs);
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    }
    void TearDown() override
    {
        m_screen.reset();
        testing_ui::settle();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        screen_test::setLanguage(u"en"_qs);
    }

    // The screen in the current language (Arabic unless a test sets another) at a phone's width,
    // its calculate actions run on its example values.
    ui::ToolScreen *calculated(const QString &name)
    {
        m_screen.reset(testing_ui::calculatedPage(name));
        return m_screen.get();
    }

    // What reads wrong in a PDF's text: a number whose sign stands after it ("0.757-", "Ω 0.0138-").
    static QStringList misread(const QString &text)
    {
        static const QRegularExpression signAfter(u"(?<![\\w.,])\\d+(?:[.,]\\d+)*[-−](?=\\s|$)"_qs,
                                                  QRegularExpression::MultilineOption);
        QStringList out;
        for (auto m = signAfter.globalMatch(text); m.hasNext();)
            out << m.next().captured();
        return out;
    }

    using Build = std::function<std::optional<pdf::Document>(ui::ToolScreen *)>;
    using Steps = std::function<QString(ui::ToolScreen *)>;

    // The report of the calculated screen: from the model where build is given, else behind its
    // PDF button, after the steps its report needs (empty where they or the report failed).
    QByteArray reportOf(const QString &name, const Build &build, const Steps &steps)
    {
        ui::ToolScreen *screen = calculated(name);
        if (steps) {
            const QString problem = steps(screen);
            EXPECT_TRUE(problem.isEmpty()) << qPrintable(name) << ": " << qPrintable(problem);
            if (!problem.isEmpty())
                return {};
            testing_ui::settle();
        }
        if (!build)
            return m_outlets.press(screen);
        const std::optional<pdf::Document> document = build(screen);
        EXPECT_TRUE(document) << qPrintable(name);
        return document ? document->save() : QByteArray();
    }

    testing_ui::ReportOutlets m_outlets;
    platform::FakeFontSource m_fonts;
    platform::ScopedFontSource m_scopedFonts{m_fonts};
    std::unique_ptr<ui::ToolScreen> m_screen;
};

// A justified Arabic paragraph: every line ends at the page's right margin, and its figures
// read with their signs and in order.
TEST_F(ArabicReports, OccupiedAreaParagraphSpansThePage)
{
    auto *screen = static_cast<PvOccupiedAreaScreen *>(calculated(u"PvOccupiedAreaScreen"_qs));
    const std::optional<pdf::Document> document = screen->pdfDocument();
    ASSERT_TRUE(document);
    const QByteArray bytes = document->save();
    const QString text = poppler::text(bytes);
    EXPECT_TRUE(misread(text).isEmpty()) << qPrintable(misread(text).join(u", "_qs));
    EXPECT_TRUE(text.contains(u"0.757"_qs)) << qPrintable(text);
    // The right end of each line of the paragraph (below the title) that holds Arabic words.
    std::map<int, double> rightEnds;
    std::map<int, bool> arabic;
    std::map<int, QString> lineText;
    for (const poppler::Word &word : poppler::words(bytes)) {
        // Words of one line: tops within a few points (Arabic letters' boxes differ in height).
        int top = int(word.yMin);
        for (const auto &[known, end] : rightEnds)
            if (std::abs(known - word.yMin) < 4)
                top = known;
        lineText[top] += word.text + u' ';
        rightEnds[top] = std::max(rightEnds[top], word.xMax);
        arabic[top] = arabic[top] || std::any_of(word.text.cbegin(), word.text.cend(), [](QChar c) {
                          return c.script() == QChar::Script_Arabic;
                      });
    }
    rightEnds.erase(rightEnds.begin());
    std::erase_if(rightEnds, [&](const auto &line) { return !arabic[line.first]; });
    ASSERT_GT(rightEnds.size(), 5u);
    const double right = std::max_element(rightEnds.cbegin(), rightEnds.cend(), [](const auto &a, const auto &b) {
                             return a.second < b.second;
                         })->second;
    EXPECT_GT(right, 560); // the page's right margin, not the longest line's end
    // Nearly every line starts there (poppler may split a line whose words' boxes differ).
    QStringList elsewhere;
    for (const auto &[top, end] : rightEnds)
        if (std::abs(end - right) > 2.0)
            elsewhere << lineText[top];
    EXPECT_LE(elsewhere.size() * 4, qsizetype(rightEnds.size())) << qPrintable(elsewhere.join(u'\n'));
}

// The relief check's report: its formula labels and signed values in their written order.
TEST_F(ArabicReports, ReliefCheckFormulasReadInOrder)
{
    ui::ToolScreen *screen = calculated(u"PsvReliefFieldCheckScreen"_qs);
    ASSERT_TRUE(testing_ui::press(screen, AppLocalizations::of().psv_btn_pdf()));
    ASSERT_EQ(m_outlets.print().jobs().size(), 1);
    const QByteArray bytes = m_outlets.print().jobs().last().bytes;
    const QString text = poppler::text(bytes);
    EXPECT_TRUE(misread(text).isEmpty()) << qPrintable(misread(text).join(u", "_qs));
    // The formulas as drawn, left to right.
    const std::vector<poppler::Word> words = poppler::words(bytes);
    for (const QString &formula : {u"(=Set×(1+Acc))"_qs, u"(=Set×(1-Blow))"_qs, u"12,013"_qs, u"10,313"_qs}) {
        QStringList near;
        for (const poppler::Word &w : words)
            if (w.text.contains(formula.mid(3, 3)))
                near << w.text;
        EXPECT_TRUE(poppler::find(words, formula)) << qPrintable(formula) << ": " << qPrintable(near.join(u" | "_qs));
    }
}

// The reports a page builds on its own, each once: no sign after a number, and its Latin terms
// (formulas, values with their units) read as written, left to right.
TEST_F(ArabicReports, ReportsReadInOrder)
{
    struct Case
    {
        QString screen;
        std::function<std::optional<pdf::Document>(ui::ToolScreen *)> build;
        QStringList terms; // words as poppler reads them, each whole and in order
    };
    const Case cases[] = {
        {u"PvAcCableDropScreen"_qs, [](ui::ToolScreen *s) { return static_cast<PvAcCableDropScreen *>(s)->pdfDocument(); },
         {u"cosφ:"_qs, u"0.1350066666666667"_qs, u"3.478835978835979"_qs}},
        {u"PvAcCableBreakerScreen"_qs, [](ui::ToolScreen *s) { return static_cast<PvAcCableBreakerScreen *>(s)->pdfDocument(); },
         {u"(Ib):"_qs, u"cosφ:"_qs}},
        {u"PvPanelDegradationScreen"_qs, [](ui::ToolScreen *s) { return static_cast<PvPanelDegradationScreen *>(s)->pdfDocument(); },
         {u"P0:"_qs, u"Pn:"_qs, u"LID/LeTID"_qs}},
        {u"PvSolarPositionScreen"_qs, [](ui::ToolScreen *s) { return static_cast<PvSolarPositionScreen *>(s)->pdfDocument(); },
         {u"(UTC):"_qs, u"(Declination):"_qs}},
        {u"PvStringShortCircuitCurrentScreen"_qs,
         [](ui::ToolScreen *s) { return static_cast<PvStringShortCircuitCurrentScreen *>(s)->pdfDocument(); },
         {u"Isc(STC):"_qs, u"α(Isc):"_qs, u"(ΔT=20.0)"_qs, u"(1.25×1.25)"_qs}},
    };
    // A resistance with its sign drawn after it, as a reader would take it from the PDF.
    EXPECT_EQ(misread(u"الانحراف: Ω 0.0138-"_qs), QStringList{u"0.0138-"_qs});
    for (const Case &c : cases) {
        const std::optional<pdf::Document> document = c.build(calculated(c.screen));
        ASSERT_TRUE(document) << qPrintable(c.screen);
        const QByteArray bytes = document->save();
        const QString text = poppler::text(bytes);
        EXPECT_TRUE(misread(text).isEmpty()) << qPrintable(c.screen) << ": " << qPrintable(misread(text).join(u", "_qs));
        const std::vector<poppler::Word> words = poppler::words(bytes);
        for (const QString &term : c.terms)
            EXPECT_TRUE(poppler::readsInOrder(words, term)) << qPrintable(c.screen) << ": " << qPrintable(term);
    }
}

// Every other report behind a PDF button, built as the page builds it from its example values
// (through the model where the page offers it): no sign after a number, and the named terms
// read as written, left to right.
TEST_F(ArabicReports, EveryPdfReportReadsInOrder)
{
    const auto font = [this](const QString &file) { return m_fonts.assetFont(file); };
    struct Case
    {
        QString screen;
        // The document from the model; none: the page's PDF button.
        Build build;
        QStringList terms;
        // What the page needs after its calculate actions before its report has content; what
        // went wrong, empty when it has.
        Steps steps = {};
    };
    const Case cases[] = {
        {u"CompensationCalculatorScreen"_qs,
         [](ui::ToolScreen *s) {
             return static_cast<CompensationCalculatorScreen *>(s)->buildPdf(AppLocalizations::of(), pdf::PageFormat::a4());
         },
         {u"Bank: 50.00 kVAr --> Ic=72.17 A"_qs, u"Factor: 1.30 --> Ic(sel)=93.82 A"_qs, u"µF/faz = 331.6"_qs,
          u"Detune p: 7.00% --> ft=189.0 Hz"_qs}},
        {u"HarmonicsCalculatorScreen"_qs,
         [](ui::ToolScreen *s) {
             return std::optional(static_cast<HarmonicsCalculatorScreen *>(s)->buildPdf(AppLocalizations::of(), pdf::PageFormat::a4()));
         },
         {}},
        {u"FlangeBoltedJointIntegrityScreen"_qs,
         [font](ui::ToolScreen *s) {
             auto *flange = static_cast<FlangeBoltedJointIntegrityScreen *>(s);
             return std::optional(FlangeBoltedJointIntegrityScreen::reportDocument(
                 flange->buildRecordFromForm(), AppLocalizations::of(), font(u"OpenSans-Regular.ttf"_qs),
                 font(u"OpenSans-Bold.ttf"_qs), Qt::RightToLeft));
         },
         {u"ASME B16.5"_qs, u"30% <-- 60% <-- 100%"_qs}},
        {u"PsvCombinedScreen"_qs, {}, {u"PSV / PRV"_qs, u"(Set Pressure)"_qs, u"10,00 bar(g)"_qs}},
        {u"RadioactiveCalibrationPro"_qs, {}, {u"Isotope: Cs-137"_qs, u"A = A0 · 0.5^(t / T1/2)"_qs, u"- N=12,000, H=100%"_qs, u"b (H = m*N + b)"_qs}},
        {u"PvCombinerBuilderScreen"_qs, {}, {u"Isc_design = Isc × 1.25:"_qs, u"Array Isc_design = Np × Isc_design:"_qs, u"Backfeed = (Np − 1) × Isc_design:"_qs}},
        {u"PvEnergyYieldAdvancedScreen"_qs, {}, {u"tilt=30°, az=0°, tiltOpt=30°"_qs, u"PSH=1.70 exp=479 kWh act=- dev=-"_qs}},
        {u"PvFaultDiagnosisAssistantScreen"_qs, {}, {u"(L-L / L-N)"_qs}},
        {u"PvInverterSizingScreen"_qs, {}, {u"(DC/AC): 1.25"_qs}},
        {u"PvMaintenanceChecklistReportScreen"_qs, {}, {u"(I-V Curve)"_qs}},
        {u"PvSpdFuseCombinerAssistantScreen"_qs, {}, {u"gPV 20A (=1.25×Isc = 16.88A)"_qs, u"Ucpv ≥ 780 V"_qs}},
        {u"PvSpdSelectorScreen"_qs, {}, {u"Voc_cold: 550 V"_qs, u"Ucpv: 1.20"_qs, u"Iimp/In"_qs}},
        {u"PvStringSizingVocScreen"_qs, {}, {u"(STC): 49.5 V"_qs, u"Voc: -0.29 %/°C"_qs, u"(Tmax): 70 °C"_qs, u"(MPPT min): 6"_qs}},
        {u"PvYieldPrScreen"_qs, {}, {u"PSH (kWh/m²-day): 4.50"_qs, u"DC (kWp): 10.00"_qs}},
        {u"ValveLeakageScreen"_qs, {}, {u"0.00000 Nl/min"_qs}},
        {u"AtexHelperScreen"_qs, {}, {u"II 2G Ex db IIC T6 Gb IP66 Ta -20..+40°C"_qs, u"AIT(180°C)"_qs}},
        {u"AlarmSwitchCalibrationScreen"_qs, {}, {u"(Span): 0.0 – 100.0"_qs, u"(Hysteresis): 1.500 % (1.50 %)"_qs},
         // LAH without its OFF value: the largest hysteresis is LAL's.
         [](ui::ToolScreen *s) { return testing_ui::alarmSwitchExample(s); }},
        {u"GeneralLinearityCalibrationScreen"_qs, {}, {u"(Span): 0.0 .. 100.0"_qs, u"0.800 % (0.80 % FS)"_qs},
         testing_ui::linearityExample},
        {u"LevelSwitchCalibrationScreen"_qs, {}, {u"(Hysteresis): 100.0 mm (5.00 % span)"_qs, u"(100,0 mm / 5,00 % span)"_qs},
         testing_ui::levelSwitchExample},
        {u"DeviationCalibrationScreen"_qs, {}, {u"(σ): 0.0668 Ω"_qs, u"PT100/1000"_qs, u"IEC 60584-1"_qs, u"ITS-90"_qs},
         testing_ui::deviationExample},
        {u"ValveStrokeCalibrationScreen"_qs, {}, {}, testing_ui::valveStrokeExample},
        {u"PvDcCableStringScreen"_qs, {}, {u"Imp: 10.5 A"_qs, u"Vmpp: 550 V"_qs}},
    };
    for (const Case &c : cases) {
        const QByteArray bytes = reportOf(c.screen, c.build, c.steps);
        EXPECT_FALSE(bytes.isEmpty()) << qPrintable(c.screen) << ": no PDF";
        if (bytes.isEmpty())
            continue;
        const QString text = poppler::text(bytes);
        EXPECT_TRUE(misread(text).isEmpty()) << qPrintable(c.screen) << ": " << qPrintable(misread(text).join(u", "_qs));
        const std::vector<poppler::Word> words = poppler::words(bytes);
        for (const QString &term : c.terms)
            EXPECT_TRUE(poppler::readsInOrder(words, term)) << qPrintable(c.screen) << ": " << qPrintable(term);
    }
}

// The reports whose pages lay out left to right in every language, with their texts: in Arabic
// no line with letters stands at the left margin short of the right one (a short line, the lines
// a paragraph wraps onto, a line of Latin letters and figures among Arabic lines, which stands
// with them at the right); in every other language each line starts in the page's left half.
TEST_F(ArabicReports, ParagraphsStandAtTheSideTheyReadFrom)
{
    struct Case
    {
        QString screen;
        Build build = {};
        QString latinLine = {}; // the start of a line without Arabic letters among Arabic ones
    };
    const Case cases[] = {
        {u"PvSpdSelectorScreen"_qs, {}, u"Voc_cold:"_qs},
        {u"PvSpdFuseCombinerAssistantScreen"_qs},
        {u"PvFaultDiagnosisAssistantScreen"_qs},
        {u"PvAcCableBreakerScreen"_qs, {}, u"cosφ:"_qs},
        {u"PvAcCableDropScreen"_qs},
        {u"PvCombinerBuilderScreen"_qs},
        {u"PvEnergyYieldAdvancedScreen"_qs},
        {u"PvInverterSizingScreen"_qs},
        {u"PvSolarPositionScreen"_qs},
        {u"PvStringSizingVocScreen"_qs},
        {u"PvYieldPrScreen"_qs},
        {u"PvMaintenanceChecklistReportScreen"_qs, {}, u"DC Voc:"_qs},
        {u"PvDcCableStringScreen"_qs},
        {u"CompensationCalculatorScreen"_qs,
         [](ui::ToolScreen *s) {
             return static_cast<CompensationCalculatorScreen *>(s)->buildPdf(AppLocalizations::of(), pdf::PageFormat::a4());
         },
         u"4) kVAr"_qs},
    };
    const auto arabic = [](const QString &text) {
        return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.script() == QChar::Script_Arabic; });
    };
    const auto letters = [](const QString &text) {
        return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
    };
    // A line that falls short of a margin by more than this does not reach it.
    constexpr double kShort = 8;
    for (const QString &lang : {u"ar"_qs, u"en"_qs, u"ru"_qs, u"zh"_qs}) {
        screen_test::setLanguage(lang);
        QGuiApplication::setLayoutDirection(lang == u"ar" ? Qt::RightToLeft : Qt::LeftToRight);
        for (const Case &c : cases) {
            SCOPED_TRACE(qPrintable(c.screen + u' ' + lang));
            const std::vector<poppler::Word> lines = poppler::lineBoxes(reportOf(c.screen, c.build, {}));
            ASSERT_GT(lines.size(), 5u);
            // The margins: the outermost ends of the page's lines.
            std::map<int, std::pair<double, double>> margins;
            for (const poppler::Word &line : lines) {
                auto [it, added] = margins.try_emplace(line.page, line.xMin, line.xMax);
                it->second = {std::min(it->second.first, line.xMin), std::max(it->second.second, line.xMax)};
            }
            QStringList misplaced;
            bool latinSeen = false;
            for (const poppler::Word &line : lines) {
                const auto [left, right] = margins[line.page];
                if (lang != u"ar") {
                    if (line.xMin > (left + right) / 2)
                        misplaced << line.text;
                } else if (letters(line.text) && line.xMin < left + 1 && line.xMax < right - kShort) {
                    // At the left margin, short of the right one (a cell of a table's left
                    // column stands inside its border).
                    misplaced << line.text;
                } else if (!c.latinLine.isEmpty() && line.text.startsWith(c.latinLine)) {
                    latinSeen = true;
                    EXPECT_FALSE(arabic(line.text)) << qPrintable(line.text);
                    EXPECT_NEAR(line.xMax, right, 1) << qPrintable(line.text);
                }
            }
            EXPECT_TRUE(misplaced.isEmpty()) << qPrintable(misplaced.join(u'\n'));
            EXPECT_TRUE(c.latinLine.isEmpty() || lang != u"ar" || latinSeen) << qPrintable(c.latinLine);
        }
    }
}

} // namespace
