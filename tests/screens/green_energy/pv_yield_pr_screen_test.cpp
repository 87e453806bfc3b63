#include "screens/green_energy/pv_yield_pr_screen.h"
#include "screens/green_energy/pv_yield_pr.h"

#include "pdf/poppler.h"
#include "pv_test_support.h"
#include "support/drawn_text.h"
#include "support/swipe_drag.h"

#include <QPlainTextEdit>
#include <QRegularExpression>

#include <cmath>

using pv_yield::Check;

namespace {

const QRegularExpression kDate(u"Date: \\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}"_qs);

class PvYieldPrTest : public pv_test::PvScreenTest
{
protected:
    PvYieldPrScreen *screen() const { return static_cast<PvYieldPrScreen *>(m_screen.get()); }
    QString fieldText(const QString &name) const { return testing_ui::find<QLineEdit>(m_screen.get(), name)->text(); }
    // Whether a button with this text shows on the current tab.
    bool buttonShown(const QString &text) const
    {
        for (QAbstractButton *b : m_screen->findChildren<QAbstractButton *>())
            if (b->text() == text && b->isVisibleTo(m_screen.get()))
                return true;
        return false;
    }
    void lossTab() { press(u"Loss Budget"_qs); }
    // The report with its date lines as "Date: D".
    static QString undated(const QString &report) { return QString(report).replace(kDate, u"Date: D"_qs); }
};

} // namespace

TEST(PvYieldPrModel, ChecksAndLargestLoss)
{
    EXPECT_EQ(pv_yield::positiveCheck(std::nullopt), Check::required);
    EXPECT_EQ(pv_yield::positiveCheck(HUGE_VAL), Check::invalid);
    EXPECT_EQ(pv_yield::positiveCheck(std::nan("")), Check::invalid);
    EXPECT_EQ(pv_yield::positiveCheck(0.0), Check::notPositive);
    EXPECT_EQ(pv_yield::prCheck(1.0), Check::ok);
    EXPECT_EQ(pv_yield::prCheck(0.1 + 0.2 + 0.7), Check::ok); // 1.0000000000000002 counts as 1
    EXPECT_EQ(pv_yield::prCheck(std::nan("")), Check::outOfRange);
    EXPECT_EQ(pv_yield::daysCheck(std::nullopt), Check::ok);
    EXPECT_EQ(pv_yield::daysCheck(std::nan("")), Check::outOfRange);
    EXPECT_EQ(pv_yield::percentCheck(-0.0), Check::ok);
    EXPECT_EQ(pv_yield::percentCheck(HUGE_VAL), Check::outOfRange);

    const pv_yield::LossBudget zero = pv_yield::lossBudget({0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(zero.largest, 0);
    EXPECT_DOUBLE_EQ(zero.pr, 1);
    EXPECT_EQ(pv_yield::lossBudget({2, 5, 5, 1, 0, 5, 0}).largest, 1); // the earlier of equal losses
    EXPECT_EQ(pv_yield::lossBudget({2, 5, 5, 1, 0, 5, 9}).largest, 6);

    EXPECT_EQ(pv_yield::dateTime(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 59))), u"2026-03-07 09:05"_qs);
    EXPECT_EQ(pv_yield::pdfSafe(u"📌 A — b −1"_qs), u" A - b -1"_qs);
}

TEST_F(PvYieldPrTest, DefaultYieldAndItsActionBar)
{
    open<PvYieldPrScreen>();
    EXPECT_EQ(screen()->currentTab(), 0);
    EXPECT_EQ(screen()->yieldRowValues(), (QStringList{u"- kWh"_qs, u"- kWh"_qs, u"- kWh"_qs}));
    EXPECT_FALSE(buttonShown(u"Copy"_qs));
    press(u"Calculate"_qs);
    EXPECT_EQ(screen()->yieldRowValues(), (QStringList{u"36.00 kWh"_qs, u"1080.0 kWh"_qs, u"13140 kWh"_qs}));
    EXPECT_TRUE(buttonShown(u"Copy"_qs));
    // The other tab still has no result and no action bar.
    lossTab();
    EXPECT_EQ(screen()->lossRowValues(), (QStringList{u"- %"_qs, u"-"_qs, u"-"_qs}));
    EXPECT_FALSE(buttonShown(u"Copy"_qs));
    EXPECT_TRUE(buttonShown(u"Go to Yield Tab"_qs));
}

TEST_F(PvYieldPrTest, YieldFieldsMessagesAndReading)
{
    open<PvYieldPrScreen>();
    const QString kwp = u"DC Installed Power (kWp)"_qs, psh = u"PSH (kWh/m²-day)"_qs, pr = u"PR (0..1)"_qs,
                  days = u"Days in Month (opt.)"_qs;
    struct Case
    {
        QString field, text, error;
    };
    const QList<Case> cases = {
        {kwp, u""_qs, u"Required"_qs},        {kwp, u"abc"_qs, u"Required"_qs},   {kwp, u"1e400"_qs, u"Invalid"_qs},
        {kwp, u"NaN"_qs, u"Invalid"_qs},      {kwp, u"0"_qs, u"Must be > 0"_qs}, {kwp, u"-2"_qs, u"Must be > 0"_qs},
        {psh, u"Infinity"_qs, u"Invalid"_qs}, {pr, u""_qs, u"Required"_qs},      {pr, u"0"_qs, u"Must be within 0..1"_qs},
        {pr, u"1.01"_qs, u"Must be within 0..1"_qs}, {pr, u"NaN"_qs, u"Must be within 0..1"_qs},
        {days, u"0"_qs, u"1..31"_qs},         {days, u"31.5"_qs, u"1..31"_qs},   {days, u"-1"_qs, u"1..31"_qs},
    };
    type(kwp, u"0"_qs);
    EXPECT_EQ(errorOf(kwp), QString()); // no message while typing
    type(kwp, u"10"_qs);
    press(u"Calculate"_qs);
    for (const Case &c : cases) {
        type(c.field, c.text);
        press(u"Calculate"_qs);
        EXPECT_EQ(errorOf(c.field), c.error) << c.field.toStdString() << " " << c.text.toStdString();
        // The earlier results stay.
        EXPECT_EQ(screen()->dailyYield(), 36.0);
        type(c.field, c.field == kwp ? u"10"_qs : c.field == psh ? u"4.5"_qs : c.field == pr ? u"0.80"_qs : u"30"_qs);
    }

    struct Good
    {
        QString kwp, psh, pr, days;
        QStringList rows;
    };
    for (const Good &g : {Good{u"1 0"_qs, u"4,5"_qs, u"1"_qs, u""_qs, {u"45.00 kWh"_qs, u"1350.0 kWh"_qs, u"16425 kWh"_qs}},
                          Good{u" 10 "_qs, u"4.5"_qs, u"0.8"_qs, u"xyz"_qs, {u"36.00 kWh"_qs, u"1080.0 kWh"_qs, u"13140 kWh"_qs}},
                          Good{u"10"_qs, u"4.5"_qs, u"0.8"_qs, u"0.5"_qs, {u"36.00 kWh"_qs, u"18.0 kWh"_qs, u"13140 kWh"_qs}},
                          Good{u"10"_qs, u"4.5"_qs, u"0.8"_qs, u"31"_qs, {u"36.00 kWh"_qs, u"1116.0 kWh"_qs, u"13140 kWh"_qs}}}) {
        type(kwp, g.kwp);
        type(psh, g.psh);
        type(pr, g.pr);
        type(days, g.days);
        press(u"Calculate"_qs);
        for (const QString &f : {kwp, psh, pr, days})
            EXPECT_EQ(errorOf(f), QString()) << f.toStdString();
        EXPECT_EQ(screen()->yieldRowValues(), g.rows) << g.kwp.toStdString() << " " << g.days.toStdString();
    }

    // A product beyond the number range is no result.
    type(kwp, u"1e300"_qs);
    type(psh, u"1e300"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(kwp), u"Invalid"_qs);
    EXPECT_EQ(errorOf(psh), u"Invalid"_qs);
    EXPECT_EQ(screen()->yieldRowValues()[2], u"13140 kWh"_qs);
}

TEST_F(PvYieldPrTest, LossBudgetWritesThePrIntoTheYieldTab)
{
    open<PvYieldPrScreen>();
    lossTab();
    press(u"Go to Yield Tab"_qs);
    EXPECT_EQ(screen()->currentTab(), 0);
    EXPECT_EQ(snack(), u"PR updated. Calculate in Yield tab."_qs);
    EXPECT_EQ(fieldText(u"PR (0..1)"_qs), u"0.80"_qs);

    lossTab();
    press(u"Calculate"_qs);
    EXPECT_EQ(screen()->lossRowValues(), (QStringList{u"17.0 %"_qs, u"0.83"_qs, u"Temperature (%6.0)"_qs}));
    EXPECT_EQ(fieldText(u"PR (0..1)"_qs), u"0.83"_qs);
    EXPECT_FALSE(screen()->dailyYield()); // the Yield tab is not recomputed
    press(u"Go to Yield Tab"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(screen()->yieldRowValues(), (QStringList{u"37.35 kWh"_qs, u"1120.5 kWh"_qs, u"13633 kWh"_qs}));

    // Losses above 100 % give PR 0, which the Yield tab refuses.
    lossTab();
    const QStringList fields = {u"Temperature Loss"_qs, u"Soiling Loss"_qs, u"Mismatch Loss"_qs, u"DC Cable Loss"_qs,
                                u"Inverter Loss"_qs,    u"Shading Loss"_qs, u"Degradation (opt.)"_qs};
    const QStringList big = {u"60"_qs, u"30"_qs, u"20"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs};
    for (int i = 0; i < 7; ++i)
        type(fields[i], big[i]);
    press(u"Calculate"_qs);
    EXPECT_EQ(screen()->lossRowValues(), (QStringList{u"110.0 %"_qs, u"0.00"_qs, u"Temperature (%60.0)"_qs}));
    press(u"Go to Yield Tab"_qs);
    EXPECT_EQ(fieldText(u"PR (0..1)"_qs), u"0.00"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(u"PR (0..1)"_qs), u"Must be within 0..1"_qs);
    EXPECT_EQ(screen()->yieldRowValues()[0], u"37.35 kWh"_qs);

    // Messages of the loss fields; a failed calculation keeps the results and the PR field.
    lossTab();
    struct Case
    {
        QString text, error;
    };
    for (const Case &c : {Case{u""_qs, u"Required"_qs}, Case{u"x"_qs, u"Required"_qs}, Case{u"-1"_qs, u"0..100"_qs},
                          Case{u"100.5"_qs, u"0..100"_qs}, Case{u"NaN"_qs, u"0..100"_qs}}) {
        type(fields[3], c.text);
        press(u"Calculate"_qs);
        EXPECT_EQ(errorOf(fields[3]), c.error) << c.text.toStdString();
        EXPECT_EQ(screen()->totalLoss(), 110.0);
    }
    for (int i = 0; i < 7; ++i)
        type(fields[i], i == 0 ? u"100"_qs : u"0"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(screen()->lossRowValues(), (QStringList{u"100.0 %"_qs, u"0.00"_qs, u"Temperature (%100.0)"_qs}));
    // Equal largest losses name the earlier one.
    const QStringList ties = {u"2"_qs, u"5"_qs, u"1"_qs, u"0"_qs, u"5"_qs, u"0"_qs, u"3"_qs};
    for (int i = 0; i < 7; ++i)
        type(fields[i], ties[i]);
    press(u"Calculate"_qs);
    EXPECT_EQ(screen()->lossRowValues(), (QStringList{u"16.0 %"_qs, u"0.84"_qs, u"Soiling (%5.0)"_qs}));
}

TEST_F(PvYieldPrTest, ReportDetailsAreSharedByBothTabs)
{
    open<PvYieldPrScreen>();
    type(u"Project Name"_qs, u"Roof A"_qs);
    lossTab();
    EXPECT_EQ(fieldText(u"Project Name"_qs), u"Roof A"_qs);
    EXPECT_TRUE(testing_ui::find<QLineEdit>(m_screen.get(), u"Project Name"_qs)->isVisible());
    type(u"Customer (opt.)"_qs, u"ACME"_qs);
    press(u"Yield Estimation"_qs);
    EXPECT_EQ(fieldText(u"Customer (opt.)"_qs), u"ACME"_qs);
    EXPECT_TRUE(testing_ui::find<QLineEdit>(m_screen.get(), u"Customer (opt.)"_qs)->isVisible());
}

TEST_F(PvYieldPrTest, YieldReportPairsCurrentInputsWithStoredResults)
{
    open<PvYieldPrScreen>();
    const QString before = screen()->yieldReportText();
    EXPECT_EQ(undated(before),
              u"📌 PV Yield Estimate Report\n—\nProject: PV Report\nCustomer: -\nLocation: -\nDate: D\n\n—\n"_qs
              u"DC Power (kWp): 10.00\nPSH (kWh/m²-day): 4.50\nPR: 0.80\nDays in month: 30\n—\n"_qs
              u"Daily yield: - kWh\nMonthly yield: - kWh\nYearly yield: - kWh\n—\n"_qs
              u"Note: Quick feasibility only. For an accurate study, use meteorological data + site survey.\n"_qs)
        << before.toStdString();
    press(u"Calculate"_qs);
    type(u"DC Installed Power (kWp)"_qs, u"12,345"_qs);
    type(u"PR (0..1)"_qs, u"abc"_qs);
    type(u"Days in Month (opt.)"_qs, u""_qs);
    type(u"Project Name"_qs, u"  Roof A  "_qs);
    type(u"Location"_qs, u"   "_qs);
    auto *note = testing_ui::find<QPlainTextEdit>(m_screen.get(), u"Note (opt.)"_qs);
    ASSERT_TRUE(note);
    note->setPlainText(u"   "_qs);
    QString report = undated(screen()->yieldReportText());
    EXPECT_TRUE(report.contains(u"\nProject: Roof A\nCustomer: -\nLocation: -\nDate: D\n\n—\n"_qs)) << report.toStdString();
    EXPECT_TRUE(report.contains(u"\nDC Power (kWp): 12.35\nPSH (kWh/m²-day): 4.50\nPR: -\nDays in month: 30\n—\n"_qs
                                u"Daily yield: 36.00 kWh\nMonthly yield: 1080.0 kWh\nYearly yield: 13140 kWh\n"_qs))
        << report.toStdString();
    note->setPlainText(u" check inverter \n"_qs);
    report = undated(screen()->yieldReportText());
    EXPECT_TRUE(report.contains(u"\nDate: D\nNote: check inverter\n\n—\n"_qs)) << report.toStdString();

    press(u"Copy"_qs);
    EXPECT_EQ(undated(m_clipboard.text()), report);
    EXPECT_EQ(snack(), u"Copied"_qs);
    press(u"Share"_qs);
    ASSERT_EQ(m_share.texts().size(), 1);
    EXPECT_EQ(undated(m_share.texts()[0].text), report);
    EXPECT_EQ(m_share.texts()[0].subject, u"PV Yield Estimate"_qs);

    press(u"PDF"_qs);
    ASSERT_EQ(m_share.files().size(), 1);
    EXPECT_EQ(m_share.files()[0].fileName, u"pv_report.pdf"_qs);
    EXPECT_EQ(m_share.files()[0].mimeType, u"application/pdf"_qs);
    EXPECT_EQ(m_print.jobs().size(), 0);
    const QByteArray bytes = m_share.files()[0].bytes;
    EXPECT_EQ(poppler::pageCount(bytes), 1);
    const QString pdf = poppler::text(bytes);
    EXPECT_EQ(pdf.count(u"PV Yield Estimate Report"_qs), 2) << pdf.toStdString();
    EXPECT_FALSE(pdf.contains(u"📌"_qs));
    EXPECT_FALSE(pdf.contains(u"—"_qs));
    EXPECT_TRUE(pdf.contains(u"Velmora"_qs));
    EXPECT_TRUE(pdf.contains(u"Daily yield: 36.00 kWh"_qs));
    EXPECT_TRUE(pdf.contains(u"Note: check inverter"_qs));
    EXPECT_EQ(pdf.count(kDate), 2); // in the details and at the foot
    const QStringList lines = poppler::lines(bytes);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(kDate.match(lines.last()).hasMatch()) << lines.last().toStdString();
}

TEST_F(PvYieldPrTest, LossReportKeepsTheTypedTextsAndTheLanguageOfTheLargestLoss)
{
    open<PvYieldPrScreen>();
    lossTab();
    type(u"Inverter Loss"_qs, u" 2,5"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(screen()->totalLoss(), 17.0);
    EXPECT_TRUE(buttonShown(u"PDF"_qs));
    const QString report = undated(screen()->lossReportText());
    EXPECT_EQ(report,
              u"📌 PV Loss Budget Report\n—\nProject: PV Report\nCustomer: -\nLocation: -\nDate: D\n\n—\n"_qs
              u"Temperature: 6%\nSoiling: 3%\nMismatch: 2%\nDC Cable: 1.5%\nInverter:  2,5%\nShading: 2%\nDegradation: 0%\n—\n"_qs
              u"Total loss: 17.0 %\nPR (from loss): 0.83\nLargest loss: Temperature (%6.0)\n—\n"_qs
              u"Note: PR is calculated using PR = 1 − total_loss (practical).\n"_qs)
        << report.toStdString();
    press(u"Share"_qs);
    ASSERT_EQ(m_share.texts().size(), 1);
    EXPECT_EQ(m_share.texts()[0].subject, u"PV Loss Budget"_qs);
    press(u"PDF"_qs);
    ASSERT_EQ(m_share.files().size(), 1);
    const QString pdf = poppler::text(m_share.files()[0].bytes);
    EXPECT_TRUE(pdf.contains(u"PR = 1 - total_loss"_qs)) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(u"Inverter:  2,5%"_qs) || pdf.contains(u"Inverter: 2,5%"_qs));

    // After a language switch the report and the rows follow, the largest-loss text does not.
    pv_test::setLanguage(u"tr"_qs);
    screen()->retranslate();
    const AppLocalizations &l = AppLocalizations::of();
    EXPECT_TRUE(shows(l.pv_total_loss()));
    EXPECT_EQ(screen()->lossRowValues()[2], u"Temperature (%6.0)"_qs);
    const QString tr = screen()->lossReportText();
    EXPECT_TRUE(tr.startsWith(l.pv_report_loss_title() + u"\n"_qs));
    EXPECT_TRUE(tr.contains(l.pv_biggest_loss_label() + u": Temperature (%6.0)\n"_qs)) << tr.toStdString();
    press(l.pv_common_calculateBtn());
    EXPECT_EQ(screen()->largestLossText(), l.pv_loss_temp_short() + u" (%6.0)"_qs);
    pv_test::setLanguage(u"en"_qs);
}

TEST_F(PvYieldPrTest, PdfInArabicCarriesTheText)
{
    pv_test::setLanguage(u"ar"_qs);
    open<PvYieldPrScreen>();
    const AppLocalizations &l = AppLocalizations::of();
    press(l.pv_common_calculateBtn());
    press(l.common_pdf());
    ASSERT_EQ(m_share.files().size(), 1);
    const QString pdf = poppler::text(m_share.files()[0].bytes);
    EXPECT_TRUE(pdf.contains(u"kWh 36.00"_qs) || pdf.contains(u"36.00 kWh"_qs)) << pdf.toStdString();
    EXPECT_FALSE(pdf.contains(QChar(0xFFFD)));
}

TEST_F(PvYieldPrTest, InfoCardLinesStayInsideTheirLabelsInArabic)
{
    // Wrapped right-to-left bullet lines ("… بين 0.70 و 0.85 حتماً).") are drawn whole at every width.
    pv_test::setLanguage(u"ar"_qs);
    open<PvYieldPrScreen>(360);
    for (int width = 340; width <= 430; width += 2) {
        m_screen->resize(width, 1000);
        testing_ui::settle();
        int lines = 0;
        for (QLabel *label : m_screen->findChildren<QLabel *>()) {
            if (!label->isVisibleTo(m_screen.get()) || !label->text().startsWith(u'•'))
                continue;
            ++lines;
            for (const test::DrawnRun &run : test::drawnText(label))
                EXPECT_TRUE(run.origin.x() >= -0.5 && run.origin.x() + run.width <= label->width() + 0.5)
                    << width << ": " << run.text.toStdString() << " at " << run.origin.x() << " in " << label->width();
        }
        ASSERT_GE(lines, 3) << width;
    }
}

TEST_F(PvYieldPrTest, SwipingOrTappingChangesTheTab)
{
    open<PvYieldPrScreen>();
    testing_ui::expectSwipesBetweenTabs(screen());
}

TEST_F(PvYieldPrTest, TheReportsWriteNoValueThatIsNotFiniteAndNoSignedZero)
{
    open<PvYieldPrScreen>();
    for (const QString &bad : {u"1e400"_qs, u"-1e400"_qs, u"Infinity"_qs, u"NaN"_qs}) {
        type(u"DC Installed Power (kWp)"_qs, bad);
        type(u"Days in Month (opt.)"_qs, bad);
        press(u"Calculate"_qs);
        const QString report = screen()->yieldReportText();
        EXPECT_TRUE(report.contains(u"\nDC Power (kWp): -\n"_qs)) << report.toStdString();
        EXPECT_TRUE(report.contains(u"\nDays in month: -\n"_qs)) << report.toStdString();
        EXPECT_FALSE(report.contains(u"Infinity"_qs) || report.contains(u"NaN"_qs)) << report.toStdString();
    }
    lossTab();
    type(u"Inverter Loss"_qs, u"-0"_qs);
    press(u"Calculate"_qs);
    EXPECT_TRUE(screen()->lossReportText().contains(u"\nInverter: 0%\n"_qs)) << screen()->lossReportText().toStdString();
}
