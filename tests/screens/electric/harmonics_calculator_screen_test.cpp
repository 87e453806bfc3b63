#include "l10n/app_localizations.h"
#include "l10n/loader.h"
#include "pdf/poppler.h"
#include "platform/font_source.h"
#include "platform/pdf_preview.h"
#include "platform/print_service.h"
#include "screens/electric/compensation_calculator_screen.h"
#include "screens/electric/harmonics_calculator_screen.h"
#include "support/layout_check.h"
#include "support/ui_driver.h"
#include "ui/kernel/accessibility.h"
#include "support/swipe_drag.h"
#include "ui/frame/tab_bar.h"
#include "ui/fields/text_field.h"
#include "ui/layout/capsule_label.h"
#include "ui/layout/card.h"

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

namespace {

const QString kFund = u"H1 (Fundamental) – A RMS"_qs;
const QString kIl = u"IL (Demand Current) – for TDD"_qs;
const QString kPeak = u"Peak Value – for Crest Factor"_qs;
const QString kThd = u"THD (Total Harmonic Distortion)"_qs;
const QString kRms = u"Total RMS"_qs;
const QString kDist = u"Distortion RMS"_qs;
const QString kTdd = u"TDD (Total Demand Distortion)"_qs;
const QString kCrest = u"Crest Factor"_qs;
const QString kK = u"K-Factor (Transformer)"_qs;

QString order(int h)
{
    return QString::number(h) + u". harmonic (RMS)"_qs;
}

// "value grade" of the summary's result card with this title, "hidden" where it is not shown.
QString tileOf(QWidget *page, const QString &title)
{
    for (auto *card : page->findChildren<ui::Card *>()) {
        const QList<QLabel *> labels = card->findChildren<QLabel *>();
        if (labels.size() < 3 || labels[0]->text() != title || !qobject_cast<ui::CapsuleLabel *>(labels[1]))
            continue;
        return card->isVisibleTo(page) ? labels[2]->text() + u' ' + labels[1]->text() : u"hidden"_qs;
    }
    return u"<no card>"_qs;
}

// "value ratio" of the Details row of an order, as shown.
QString detailOf(QWidget *page, int h)
{
    for (auto *number : page->findChildren<ui::CapsuleLabel *>()) {
        if (number->text() != QString::number(h) || !number->isVisibleTo(page))
            continue;
        const QList<QLabel *> labels = number->parentWidget()->parentWidget()->findChildren<QLabel *>();
        if (labels.size() == 3)
            return labels[1]->text() + u' ' + labels[2]->text();
    }
    return u"<no row>"_qs;
}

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

TEST_F(HarmonicsScreenTest, MalformedInputReadsAsZeroOrIsRefusedWhereItIsNotANumber)
{
    // Unreadable text reads as 0, with no word.
    for (const QString &bad : {u"abc"_qs, u""_qs, u"--3"_qs})
        type(u"H1 (Fundamental) – A RMS"_qs, bad);
    auto *fund = qobject_cast<ui::TextField *>(
        testing_ui::find<QLineEdit>(screen.get(), u"H1 (Fundamental) – A RMS"_qs)->parentWidget());
    ASSERT_TRUE(fund);
    EXPECT_FALSE(fund->hasError());
    tab(1);
    EXPECT_EQ(tileOf(screen.get(), kThd), u"0.00% —"_qs);
    // What is not a number is refused under its field; what is computed from it is withheld.
    const QString valid = u"Must be a valid number."_qs;
    for (const QString &bad : {u"NaN"_qs, u"Infinity"_qs, u"1e400"_qs, u"-1e400"_qs}) {
        SCOPED_TRACE(bad.toStdString());
        tab(0);
        type(u"H1 (Fundamental) – A RMS"_qs, u"100"_qs);
        type(u"2. harmonic (RMS)"_qs, bad);
        type(kPeak, u"150"_qs);
        tab(1);
        for (const QString &title : {kThd, kRms, kDist, kTdd, kCrest, kK})
            EXPECT_EQ(tileOf(screen.get(), title), u"— —"_qs) << title.toStdString();
        tab(2);
        EXPECT_EQ(detailOf(screen.get(), 2), u"— A —"_qs);
        EXPECT_EQ(detailOf(screen.get(), 3), u"0.0000 A 0.00%"_qs);
        tab(0);
        type(u"2. harmonic (RMS)"_qs, u"0"_qs);
        type(kPeak, bad);
        tab(1);
        EXPECT_EQ(tileOf(screen.get(), kCrest), u"— —"_qs);
        EXPECT_EQ(tileOf(screen.get(), kThd), u"0.00% —"_qs);
        EXPECT_EQ(tileOf(screen.get(), kRms), u"100.000 A Good"_qs);
    }
    auto *peak = qobject_cast<ui::TextField *>(testing_ui::find<QLineEdit>(screen.get(), kPeak)->parentWidget());
    EXPECT_EQ(peak->errorText(), valid);
    const QStringList lines = poppler::lines(pdf());
    // The reader joins the dash and the unit.
    EXPECT_TRUE(lines.contains(u"Peak — A"_qs) || lines.contains(u"Peak —A"_qs)) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(u"Crest Factor —"_qs)) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(u"THD 0.00%"_qs)) << lines.join(u'\n').toStdString();
    for (const QString &line : lines)
        EXPECT_FALSE(line.contains(u"NaN"_qs) || line.contains(u"Infinity"_qs)) << line.toStdString();
    tab(4);
    ASSERT_NE(screen->preview(), nullptr);
    EXPECT_GE(screen->preview()->pageCount(), 1);
}

// Finite entries whose squares leave a double's range still give their figures; a ratio too
// large to compute reads as the dash with its word, graded nothing.
TEST_F(HarmonicsScreenTest, HugeAndTinyEntriesGiveTheirFiguresOrTheWord)
{
    type(kFund, u"1e200"_qs);
    type(order(2), u"1e200"_qs);
    type(kIl, u"1e200"_qs);
    type(kPeak, u"1e200"_qs);
    tab(1);
    EXPECT_EQ(tileOf(screen.get(), kThd), u"100.00% Risk"_qs);
    EXPECT_EQ(tileOf(screen.get(), kTdd), u"100.00% Risk"_qs);
    EXPECT_EQ(tileOf(screen.get(), kCrest), u"0.707 Good"_qs);
    EXPECT_EQ(tileOf(screen.get(), kK), u"5.000 Warn"_qs);
    tab(0);
    type(kFund, u"1e-300"_qs);
    type(order(2), u"1e10"_qs);
    tab(1);
    const QString tooLarge = u"— (too large to compute)"_qs;
    EXPECT_EQ(tileOf(screen.get(), kThd), tooLarge + u" —"_qs);
    EXPECT_EQ(tileOf(screen.get(), kK), tooLarge + u" —"_qs);
    EXPECT_EQ(tileOf(screen.get(), kRms), u"10000000000.000 A Good"_qs);
    tab(2);
    EXPECT_EQ(detailOf(screen.get(), 2), u"10000000000.0000 A —"_qs);
    EXPECT_TRUE(shows(tooLarge));
    const QStringList lines = poppler::lines(pdf());
    EXPECT_TRUE(lines.contains(u"THD "_qs + tooLarge)) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(tooLarge)) << lines.join(u'\n').toStdString();
    tab(0);
    type(order(2), u"1"_qs);
    tab(2);
    EXPECT_FALSE(shows(tooLarge));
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


// Every spectrum the tool is documented to compute, read from the summary and the Details tab as
// shown: the defaults, the example spectrum in both modes, negative entries (counted by their
// magnitude, shown with their sign), no fundamental, no demand current or peak, a decimal comma,
// blanks, letters, the exponent form and a lower highest order.
TEST_F(HarmonicsScreenTest, DocumentedSpectraCompute)
{
    using Tiles = QList<std::pair<QString, QString>>;
    const Tiles example{{kThd, u"24.41% Risk"_qs}, {kRms, u"102.937 A Good"_qs}, {kDist, u"24.413 A Warn"_qs},
                        {kTdd, u"12.21% Risk"_qs}, {kCrest, u"1.457 Good"_qs},   {kK, u"2.960 Good"_qs}};
    const QList<std::pair<QString, QString>> spectrum{
        {kFund, u"100"_qs}, {order(5), u"20"_qs}, {order(7), u"14"_qs}, {kIl, u"200"_qs}, {kPeak, u"150"_qs}};
    const auto with = [&spectrum](QList<std::pair<QString, QString>> changes) {
        QList<std::pair<QString, QString>> typed = spectrum;
        typed << changes;
        return typed;
    };
    struct Case
    {
        const char *what;
        QList<std::pair<QString, QString>> typed;
        bool voltage;
        int maxOrder;
        Tiles tiles;
        QList<std::pair<int, QString>> details;
    };
    const Case cases[] = {
        {"defaults",
         {},
         false,
         25,
         {{kThd, u"0.00% —"_qs}, {kRms, u"10.000 A Good"_qs}, {kDist, u"0.000 A —"_qs}, {kTdd, u"0.00% —"_qs},
          {kCrest, u"— —"_qs}, {kK, u"1.000 Good"_qs}},
         {{2, u"0.0000 A 0.00%"_qs}, {25, u"0.0000 A 0.00%"_qs}}},
        {"the example spectrum", spectrum, false, 25, example,
         {{5, u"20.0000 A 20.00%"_qs}, {7, u"14.0000 A 14.00%"_qs}, {6, u"0.0000 A 0.00%"_qs}}},
        {"the example in voltage mode",
         spectrum,
         true,
         25,
         {{kThd, u"24.41% Risk"_qs}, {kRms, u"102.937 V Good"_qs}, {kDist, u"24.413 V Warn"_qs}, {kTdd, u"hidden"_qs},
          {kCrest, u"1.457 Good"_qs}, {kK, u"hidden"_qs}},
         {{5, u"20.0000 V 20.00%"_qs}}},
        {"a negative fundamental", with({{kFund, u"-100"_qs}}), false, 25, example,
         {{5, u"20.0000 A 20.00%"_qs}, {7, u"14.0000 A 14.00%"_qs}}},
        {"a negative peak", with({{kPeak, u"-150"_qs}}), false, 25, example, {}},
        {"negative harmonics", with({{order(5), u"-20"_qs}, {order(7), u"-14"_qs}}), false, 25, example,
         {{5, u"-20.0000 A 20.00%"_qs}, {7, u"-14.0000 A 14.00%"_qs}}},
        {"no fundamental",
         with({{kFund, u"0"_qs}}),
         false,
         25,
         {{kThd, u"0.00% —"_qs}, {kRms, u"24.413 A Good"_qs}, {kDist, u"24.413 A Warn"_qs}, {kTdd, u"12.21% Risk"_qs},
          {kCrest, u"6.144 Risk"_qs}, {kK, u"— —"_qs}},
         {{5, u"20.0000 A 0.00%"_qs}, {7, u"14.0000 A 0.00%"_qs}}},
        {"an empty fundamental", with({{kFund, QString()}}), false, 25,
         {{kThd, u"0.00% —"_qs}, {kRms, u"24.413 A Good"_qs}, {kK, u"— —"_qs}}, {{5, u"20.0000 A 0.00%"_qs}}},
        {"letters for the fundamental", with({{kFund, u"abc"_qs}}), false, 25,
         {{kThd, u"0.00% —"_qs}, {kK, u"— —"_qs}}, {}},
        {"no demand current", with({{kIl, u"0"_qs}}), false, 25, {{kTdd, u"0.00% —"_qs}, {kThd, u"24.41% Risk"_qs}}, {}},
        {"an empty demand current", with({{kIl, QString()}}), false, 25, {{kTdd, u"0.00% —"_qs}}, {}},
        {"an unreadable demand current", with({{kIl, u"2-0"_qs}}), false, 25, {{kTdd, u"0.00% —"_qs}}, {}},
        {"no peak", with({{kPeak, u"0"_qs}}), false, 25, {{kCrest, u"— —"_qs}}, {}},
        {"an empty peak", with({{kPeak, QString()}}), false, 25, {{kCrest, u"— —"_qs}}, {}},
        {"a decimal comma",
         {{kFund, u"1,5"_qs}, {order(2), u"0,15"_qs}},
         false,
         25,
         {{kThd, u"10.00% Warn"_qs}, {kRms, u"1.507 A Good"_qs}, {kDist, u"0.150 A Warn"_qs}, {kTdd, u"0.75% Good"_qs},
          {kK, u"1.040 Good"_qs}},
         {{2, u"0.1500 A 10.00%"_qs}}},
        {"blanks and the exponent form", with({{kFund, u" 1e2 "_qs}}), false, 25, example, {}},
        {"orders above the highest", with({{order(20), u"50"_qs}}), false, 15, example, {{15, u"0.0000 A 0.00%"_qs}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        screen = std::make_unique<HarmonicsCalculatorScreen>();
        screen->resize(800, 1400);
        screen->show();
        testing_ui::settle();
        for (const auto &[name, text] : c.typed)
            type(name, text);
        if (c.maxOrder != 25)
            chooseMax(c.maxOrder);
        if (c.voltage) {
            ASSERT_TRUE(press(screen.get(), u"Voltage (V)"_qs));
        }
        tab(1);
        for (const auto &[title, shown] : c.tiles)
            EXPECT_EQ(tileOf(screen.get(), title), shown) << title.toStdString();
        for (ui::NumberField *f : screen->findChildren<ui::NumberField *>())
            EXPECT_FALSE(f->hasError()) << f->label().toStdString();
        tab(2);
        for (const auto &[h, shown] : c.details)
            EXPECT_EQ(detailOf(screen.get(), h), shown) << h;
        EXPECT_TRUE(c.maxOrder != 15 || detailOf(screen.get(), 20) == u"<no row>");
    }
}

// A negative entry counts by its magnitude: the results are those of its magnitude, the tables
// and the PDF show the entry as typed, with its sign, and no field refuses it.
TEST_F(HarmonicsScreenTest, NegativeEntriesCountByTheirMagnitude)
{
    typeSpectrum();
    type(kFund, u"-100"_qs);
    type(order(5), u"-20"_qs);
    type(kPeak, u"-150"_qs);
    for (ui::NumberField *f : screen->findChildren<ui::NumberField *>())
        EXPECT_FALSE(f->hasError()) << f->label().toStdString();
    tab(1);
    EXPECT_EQ(tileOf(screen.get(), kThd), u"24.41% Risk"_qs);
    EXPECT_EQ(tileOf(screen.get(), kK), u"2.960 Good"_qs);
    EXPECT_EQ(tileOf(screen.get(), kCrest), u"1.457 Good"_qs);
    tab(2);
    EXPECT_EQ(detailOf(screen.get(), 5), u"-20.0000 A 20.00%"_qs);
    const QStringList lines = poppler::lines(pdf());
    const QString all = lines.join(u'\n');
    EXPECT_TRUE(all.contains(u"-100.0000 A"_qs)) << all.toStdString();
    EXPECT_TRUE(all.contains(u"-150.0000 A"_qs)) << all.toStdString();
    EXPECT_TRUE(all.contains(u"-20.000000 A"_qs)) << all.toStdString();
    EXPECT_TRUE(lines.contains(u"THD 24.41%"_qs)) << all.toStdString();
    EXPECT_TRUE(lines.contains(u"K-Factor 2.9604"_qs)) << all.toStdString();
    EXPECT_TRUE(lines.contains(u"Crest Factor 1.4572"_qs)) << all.toStdString();
    EXPECT_TRUE(lines.contains(u"5 -20.000000 A 20.00%"_qs)) << all.toStdString();
    // A zero typed with its sign is shown without it.
    tab(0);
    type(order(5), u"-0"_qs);
    tab(2);
    EXPECT_EQ(detailOf(screen.get(), 5), u"0.0000 A 0.00%"_qs);
}
