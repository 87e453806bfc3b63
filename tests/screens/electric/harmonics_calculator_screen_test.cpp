#include "l10n/app_localizations.h"
#include "l10n/loader.h"
#include "pdf/poppler.h"
#include "platform/font_source.h"
#include "platform/pdf_preview.h"
#include "platform/print_service.h"
#include "screens/electric/compensation_calculator_screen.h"
#include "screens/electric/harmonics_calculator_screen.h"
#include "support/screen_fixture.h"
#include "support/layout_check.h"
#include "support/ui_driver.h"
#include "ui/kernel/accessibility.h"
#include "support/swipe_drag.h"
#include "ui/frame/tab_bar.h"
#include "ui/fields/text_field.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using testing_ui::press;
using testing_ui::showsText;
using testing_ui::typeInto;

namespace {

void useLanguage(const char *code)
{
    l10n::installCatalogue(lookupAppLocalizations(Locale(QString::fromLatin1(code))));
}

class HarmonicsScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        useLanguage("en");
        screen = std::make_unique<HarmonicsCalculatorScreen>();
        screen->resize(800, 1400);
        screen->show();
    }
    void TearDown() override
    {
        screen.reset();
        useLanguage("tr");
    }

    void tab(int index)
    {
        screen->tabBar()->setCurrentIndex(index);
        testing_ui::settle();
    }
    void type(const QString &field, const QString &text)
    {
        ASSERT_TRUE(typeInto(screen.get(), field, text)) << field.toStdString();
    }
    QString field(const QString &name)
    {
        auto *edit = testing_ui::find<QLineEdit>(screen.get(), name);
        return edit && edit->isVisibleTo(screen.get()) ? edit->text() : u"<none>"_qs;
    }
    bool shows(const QString &text) { return showsText(screen.get(), text); }
    void chooseMax(int n) { ASSERT_TRUE(testing_ui::choose(screen.get(), u"Max"_qs, QString::number(n))); }
    // The example spectrum: X1 = 100, X5 = 20, X7 = 14, IL = 200, peak 150.
    void typeSpectrum()
    {
        type(u"H1 (Fundamental) – A RMS"_qs, u"100"_qs);
        type(u"5. harmonic (RMS)"_qs, u"20"_qs);
        type(u"7. harmonic (RMS)"_qs, u"14"_qs);
        type(u"IL (Demand Current) – for TDD"_qs, u"200"_qs);
        type(u"Peak Value – for Crest Factor"_qs, u"150"_qs);
    }
    QByteArray pdf(const pdf::PageFormat &format = pdf::PageFormat::a4())
    {
        return screen->buildPdf(AppLocalizations::of(), format).save();
    }

    platform::FakePrintService printer;
    platform::ScopedPrintService scopedPrinter{printer};
    platform::FakeFontSource fonts;
    platform::ScopedFontSource scopedFonts{fonts};
    std::unique_ptr<HarmonicsCalculatorScreen> screen;
};

} // namespace

TEST_F(HarmonicsScreenTest, FirstOpening)
{
    ASSERT_EQ(screen->tabBar()->count(), 5);
    EXPECT_EQ(screen->tabBar()->currentIndex(), 0);
    EXPECT_EQ(screen->harmonicFieldCount(), 24);
    EXPECT_EQ(field(u"H1 (Fundamental) – A RMS"_qs), u"10");
    EXPECT_EQ(field(u"IL (Demand Current) – for TDD"_qs), u"20");
    EXPECT_EQ(field(u"Peak Value – for Crest Factor"_qs), u"0");
    EXPECT_EQ(field(u"2. harmonic (RMS)"_qs), u"0");
    EXPECT_EQ(field(u"25. harmonic (RMS)"_qs), u"0");
    EXPECT_EQ(field(u"26. harmonic (RMS)"_qs), u"<none>");
    EXPECT_EQ(testing_ui::find<QComboBox>(screen.get(), u"Max"_qs)->currentText(), u"25");

    tab(1);
    const QStringList texts = testing_ui::visibleTexts(screen.get());
    for (const QString &t : {u"0.00%"_qs, u"10.000 A"_qs, u"0.000 A"_qs, u"—"_qs, u"1.000"_qs, u"Good"_qs})
        EXPECT_TRUE(texts.contains(t)) << t.toStdString();
    EXPECT_EQ(texts.count(u"Good"_qs), 2); // total RMS and K-factor
    EXPECT_FALSE(texts.contains(u"Warn"_qs));
    // The page's own background, seen beside the cards.
    const QImage page = screen->grab().toImage();
    EXPECT_EQ(page.pixelColor(2, page.height() - 2), QColor(0xF6, 0xF7, 0xFB));
}

TEST_F(HarmonicsScreenTest, SpectrumGradesOnSummaryAndDetails)
{
    typeSpectrum();
    tab(1);
    const QStringList texts = testing_ui::visibleTexts(screen.get());
    for (const QString &t : {u"24.41%"_qs, u"12.21%"_qs, u"102.937 A"_qs, u"24.413 A"_qs, u"1.457"_qs, u"2.960"_qs})
        EXPECT_TRUE(texts.contains(t)) << t.toStdString();
    EXPECT_EQ(texts.count(u"Risk"_qs), 2); // THD and TDD
    EXPECT_EQ(texts.count(u"Warn"_qs), 1); // distortion RMS
    EXPECT_EQ(texts.count(u"Good"_qs), 3);

    tab(2);
    const QStringList details = testing_ui::visibleTexts(screen.get());
    EXPECT_TRUE(details.contains(u"20.0000 A"_qs));
    EXPECT_TRUE(details.contains(u"20.00%"_qs));
    EXPECT_TRUE(details.contains(u"14.00%"_qs));
    EXPECT_EQ(details.count(u"0.00%"_qs), 22);
    // A decimal comma reads as a point; the table is built anew when shown.
    tab(0);
    type(u"H1 (Fundamental) – A RMS"_qs, u"1000,5"_qs);
    type(u"3. harmonic (RMS)"_qs, QString());
    tab(2);
    EXPECT_TRUE(testing_ui::visibleTexts(screen.get()).contains(u"2.00%"_qs));
    EXPECT_TRUE(testing_ui::visibleTexts(screen.get()).contains(u"0.0000 A"_qs));
}

TEST_F(HarmonicsScreenTest, SummaryTilesShareTheirRowsAtPhoneWidth)
{
    typeSpectrum();
    useLanguage("de");
    screen->retranslate();
    screen->resize(360, 800);
    tab(1);
    ASSERT_TRUE(shows(u"102.937 A"_qs));
    const QStringList problems = testing_ui::layoutProblems(screen.get());
    EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(u'\n'));
}

TEST_F(HarmonicsScreenTest, VoltageModeHidesCurrentOnlyParts)
{
    type(u"IL (Demand Current) – for TDD"_qs, u"33"_qs);
    ASSERT_TRUE(press(screen.get(), u"Voltage (V)"_qs));
    EXPECT_EQ(field(u"IL (Demand Current) – for TDD"_qs), u"<none>");
    EXPECT_EQ(field(u"H1 (Fundamental) – V RMS"_qs), u"10");
    tab(1);
    EXPECT_FALSE(shows(u"TDD (Total Demand Distortion)"_qs));
    EXPECT_FALSE(shows(u"K-Factor (Transformer)"_qs));
    EXPECT_TRUE(shows(u"10.000 V"_qs));
    EXPECT_TRUE(shows(AppLocalizations::of().harm_summary_read_v()));
    tab(3);
    EXPECT_FALSE(shows(u"K-Factor"_qs));
    EXPECT_FALSE(shows(u"TDD (IEEE 519 practical)"_qs));
    EXPECT_TRUE(shows(u"Crest Factor"_qs));

    tab(0);
    ASSERT_TRUE(press(screen.get(), u"Current (I)"_qs));
    EXPECT_EQ(field(u"IL (Demand Current) – for TDD"_qs), u"33");
    tab(3);
    EXPECT_TRUE(shows(u"K-Factor"_qs));
}

TEST_F(HarmonicsScreenTest, HighestOrderKeepsRemainingFieldsAndResetZeroes)
{
    type(u"10. harmonic (RMS)"_qs, u"3"_qs);
    type(u"20. harmonic (RMS)"_qs, u"4"_qs);
    chooseMax(15);
    EXPECT_EQ(screen->harmonicFieldCount(), 14);
    EXPECT_EQ(field(u"20. harmonic (RMS)"_qs), u"<none>");
    chooseMax(25);
    EXPECT_EQ(field(u"10. harmonic (RMS)"_qs), u"3");
    EXPECT_EQ(field(u"20. harmonic (RMS)"_qs), u"0");
    chooseMax(50);
    EXPECT_EQ(screen->harmonicFieldCount(), 49);

    ASSERT_TRUE(press(screen.get(), u"Reset"_qs));
    EXPECT_EQ(field(u"H1 (Fundamental) – A RMS"_qs), u"0");
    EXPECT_EQ(field(u"10. harmonic (RMS)"_qs), u"0");
    EXPECT_EQ(screen->harmonicFieldCount(), 49);
    type(u"3. harmonic (RMS)"_qs, u"2"_qs);
    tab(1);
    EXPECT_TRUE(shows(u"2.000 A"_qs)); // total RMS follows the harmonics
    tab(2);
    EXPECT_EQ(testing_ui::visibleTexts(screen.get()).count(u"0.00%"_qs), 49);
}

TEST_F(HarmonicsScreenTest, MalformedInputReadsAsZeroOrShowsTheFormattersText)
{
    for (const QString &bad : {u"abc"_qs, u""_qs, u"--3"_qs, u"1e400"_qs, u"NaN"_qs})
        type(u"H1 (Fundamental) – A RMS"_qs, bad);
    type(u"2. harmonic (RMS)"_qs, u"1e400"_qs);
    // An overflow is no number: refused under its field, never shown, never graded.
    EXPECT_EQ(screen_test::errorUnder(screen.get(), u"2. harmonic (RMS)"_qs), u"Must be a valid number."_qs);
    tab(1);
    EXPECT_FALSE(shows(u"NaN%"_qs));
    EXPECT_FALSE(shows(u"Risk"_qs));
    tab(4);
    ASSERT_NE(screen->preview(), nullptr);
    EXPECT_GE(screen->preview()->pageCount(), 1);
}

TEST_F(HarmonicsScreenTest, PdfOfTheDefaults)
{
    const QStringList lines = poppler::lines(pdf());
    const QStringList expected = {
        u"Harmonics Report"_qs, u"Inputs"_qs, u"Mode Current (I)"_qs, u"Unit A"_qs, u"Max harmonic 25"_qs,
        u"Fundamental (RMS) 10.0000 A"_qs, u"IL 20.0000 A"_qs, u"Peak 0.0000 A"_qs, u"Results"_qs, u"THD 0.00%"_qs,
        u"TDD 0.00%"_qs, u"Total RMS 10.0000 A"_qs, u"Distortion RMS 0.0000 A"_qs, u"Crest Factor —"_qs,
        u"K-Factor 1.0000"_qs, u"Harmonics Table"_qs, u"# RMS Value Ratio"_qs, u"2 0.000000 A 0.00%"_qs,
        u"25 0.000000 A 0.00%"_qs,
    };
    for (const QString &line : expected)
        EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << lines.join(u'\n').toStdString();
    EXPECT_FALSE(lines.contains(u"26 0.000000 A 0.00%"_qs));
    EXPECT_EQ(lines.filter(u" 0.000000 A 0.00%"_qs).size(), 24);
    EXPECT_TRUE(lines.filter(QRegularExpression(u"^Generated: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d$"_qs)).size() == 1);
    EXPECT_TRUE(lines.contains(AppLocalizations::of().harm_pdf_disclaimer()));
}

TEST_F(HarmonicsScreenTest, PdfInVoltageModeAndWithFiftyOrders)
{
    typeSpectrum();
    ASSERT_TRUE(press(screen.get(), u"Voltage (V)"_qs));
    QStringList lines = poppler::lines(pdf());
    EXPECT_TRUE(lines.contains(u"Mode Voltage (V)"_qs));
    EXPECT_TRUE(lines.contains(u"THD 24.41%"_qs));
    EXPECT_TRUE(lines.contains(u"Total RMS 102.9369 V"_qs));
    EXPECT_TRUE(lines.contains(u"Crest Factor 1.4572"_qs));
    EXPECT_TRUE(lines.contains(u"5 20.000000 V 20.00%"_qs));
    EXPECT_TRUE(lines.filter(u"TDD"_qs).isEmpty());
    EXPECT_TRUE(lines.filter(u"K-Factor"_qs).isEmpty());
    EXPECT_TRUE(lines.filter(QRegularExpression(u"^IL "_qs)).isEmpty());

    chooseMax(50);
    const QByteArray bytes = pdf();
    EXPECT_GE(poppler::pageCount(bytes), 2);
    lines = poppler::lines(bytes);
    EXPECT_EQ(lines.filter(QRegularExpression(u"^\\d+ -?\\d+\\.\\d{6} V \\d+\\.\\d\\d%$"_qs)).size(), 49);
    EXPECT_TRUE(lines.contains(u"50 0.000000 V 0.00%"_qs));
}

// The preview's page pictures read as the report's title and their page, in the page's language.
TEST_F(HarmonicsScreenTest, PreviewPagesAreDescribed)
{
    tab(4);
    platform::PdfPreview *preview = screen->preview();
    ASSERT_NE(preview, nullptr);
    testing_ui::settle();
    const auto pages = [preview] {
        QList<QLabel *> out;
        for (QLabel *label : preview->findChildren<QLabel *>())
            if (!label->pixmap().isNull() && label->width() > 100)
                out << label;
        return out;
    };
    ASSERT_EQ(pages().size(), preview->pageCount());
    const QString count = QString::number(preview->pageCount());
    EXPECT_EQ(pages().front()->accessibleDescription(), u"Harmonics Report: Page 1 / "_qs + count);
    useLanguage("ar");
    screen->retranslate();
    const AppLocalizations &l = AppLocalizations::of();
    EXPECT_EQ(pages().front()->accessibleName(), l.rad_msg_30() + u" 1 / "_qs + count);
}

TEST_F(HarmonicsScreenTest, PreviewOffersA4AndLetterAndShareIsAlwaysA4)
{
    tab(4);
    platform::PdfPreview *preview = screen->preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_GE(preview->pageCount(), 1);
    auto *paper = preview->findChild<QComboBox *>();
    ASSERT_NE(paper, nullptr);
    paper->setCurrentIndex(1);
    EXPECT_EQ(preview->format(), pdf::PageFormat::letter());

    preview->print();
    ASSERT_EQ(printer.jobs().size(), 1);
    EXPECT_EQ(printer.jobs()[0].name, u"harmonics_report.pdf");
    EXPECT_EQ(poppler::pageSize(printer.jobs()[0].bytes), u"612 x 792");
    preview->share();
    ASSERT_EQ(printer.shared().size(), 1);
    EXPECT_EQ(printer.shared()[0].fileName, u"harmonics_report.pdf");
    EXPECT_EQ(poppler::pageSize(printer.shared()[0].bytes), u"612 x 792");

    // The bar's Share, named apart from the preview's.
    const AppLocalizations &l = AppLocalizations::of();
    ASSERT_TRUE(press(screen.get(), ui::itemName(l.harm_pdf_btn_share(), l.harm_pdf_title())));
    ASSERT_EQ(printer.shared().size(), 2);
    EXPECT_EQ(printer.shared()[1].fileName, u"harmonics_report.pdf");
    EXPECT_EQ(poppler::pageSize(printer.shared()[1].bytes), u"595 x 842");

    // The preview follows the fields when shown again.
    tab(0);
    type(u"H1 (Fundamental) – A RMS"_qs, u"77"_qs);
    tab(4);
    preview->share();
    EXPECT_TRUE(poppler::lines(printer.shared().last().bytes).contains(u"Fundamental (RMS) 77.0000 A"_qs));
}

TEST_F(HarmonicsScreenTest, PdfWithoutFontFilesUsesHelvetica)
{
    fonts.setMissingAsset(u"OpenSans-Bold.ttf"_qs);
    const QByteArray bytes = pdf();
    EXPECT_TRUE(poppler::lines(bytes).contains(u"Harmonics Report"_qs));
    const QStringList faces = poppler::fonts(bytes);
    EXPECT_FALSE(std::any_of(faces.begin(), faces.end(), [](const QString &f) { return f.contains(u"OpenSans"); }))
        << faces.join(u' ').toStdString();
}

TEST_F(HarmonicsScreenTest, LanguageSwitchKeepsInputAndSpeaksInThePdf)
{
    typeSpectrum();
    useLanguage("tr");
    screen->retranslate();
    const AppLocalizations &l = AppLocalizations::of();
    EXPECT_EQ(screen->tabBar()->tabText(1), l.harm_tab_summary());
    EXPECT_EQ(field(l.harm_label_fund(u"A"_qs)), u"100");
    const QStringList lines = poppler::lines(pdf());
    EXPECT_TRUE(lines.contains(l.harm_pdf_title())) << lines.join(u'\n').toStdString();
}

TEST_F(HarmonicsScreenTest, SwipingOrTappingChangesTheTab)
{
    testing_ui::settle();
    testing_ui::expectSwipesBetweenTabs(screen.get());
}

// The tabs continue the app bar: one colour from the bar's top to the tabs, no shadow between.
TEST(TabsBelowTheAppBar, ContinueItWithoutAShadowBetween)
{
    useLanguage("en");
    const std::function<QWidget *()> screens[] = {[] { return new HarmonicsCalculatorScreen; },
                                                 [] { return new CompensationCalculatorScreen; }};
    for (const auto &make : screens) {
        std::unique_ptr<QWidget> screen(make());
        SCOPED_TRACE(screen->metaObject()->className());
        screen->resize(360, 640);
        screen->show();
        testing_ui::settle();
        const auto *tabs = screen->findChild<ui::TabBar *>();
        ASSERT_TRUE(tabs);
        const QImage drawn = screen->grab().toImage();
        const QColor bar = drawn.pixelColor(1, 1);
        for (int y = 0; y < tabs->mapTo(screen.get(), QPoint()).y() + 4; ++y)
            ASSERT_EQ(drawn.pixelColor(1, y).name(), bar.name()) << y;
    }
}

// The order column's heading keeps its closing mark with its word in the narrow column, in
// Russian ("№ Гарм.").
TEST_F(HarmonicsScreenTest, PdfOrderHeadingKeepsItsMarkInRussian)
{
    useLanguage("ru");
    screen->retranslate();
    const QByteArray bytes = pdf();
    const QStringList lines = poppler::lines(bytes);
    EXPECT_FALSE(lines.contains(u"."_qs));
    EXPECT_TRUE(poppler::find(poppler::words(bytes), u"Гарм."_qs));
}

// An RMS value or a peak cannot be negative: the field says so in the page's language, and no
// result has a value or a grade, on the page, in the details and in the PDF, until it is mended.
TEST_F(HarmonicsScreenTest, NegativeEntryIsRefusedAndNothingIsGraded)
{
    type(u"2. harmonic (RMS)"_qs, u"-1000"_qs);
    auto *second = qobject_cast<ui::TextField *>(
        testing_ui::find<QLineEdit>(screen.get(), u"2. harmonic (RMS)"_qs)->parentWidget());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->errorText(), u"Must not be negative."_qs);
    tab(1);
    const QStringList summary = testing_ui::visibleTexts(screen.get());
    for (const QString &grade : {u"Good"_qs, u"Warn"_qs, u"Risk"_qs})
        EXPECT_FALSE(summary.contains(grade)) << grade.toStdString();
    EXPECT_FALSE(summary.contains(u"10000.00%"_qs));
    EXPECT_GE(summary.count(u"—"_qs), 6);
    tab(2);
    const QStringList details = testing_ui::visibleTexts(screen.get());
    EXPECT_FALSE(details.join(u'\n').contains(u"-1000"_qs));
    EXPECT_FALSE(details.contains(u"10000.00%"_qs));
    const QStringList lines = poppler::lines(pdf());
    EXPECT_TRUE(lines.contains(u"THD —"_qs)) << lines.join(u'\n').toStdString();
    // The reader joins the dash and the unit.
    EXPECT_TRUE(lines.contains(u"2 — A —"_qs) || lines.contains(u"2 —A —"_qs)) << lines.join(u'|').toStdString();
    EXPECT_FALSE(lines.join(u'\n').contains(u"-1000"_qs));

    useLanguage("de");
    screen->retranslate();
    EXPECT_EQ(second->errorText(), u"Darf nicht negativ sein."_qs);
    useLanguage("en");
    screen->retranslate();
    tab(0);
    type(u"2. harmonic (RMS)"_qs, u"1"_qs);
    EXPECT_FALSE(second->hasError());
    tab(1);
    EXPECT_TRUE(shows(u"10.00%"_qs));
    EXPECT_TRUE(shows(u"Warn"_qs));
}
