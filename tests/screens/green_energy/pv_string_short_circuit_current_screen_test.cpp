#include "screens/green_energy/pv_string_short_circuit_current_screen.h"

#include "pdf/poppler.h"
#include "pv_test_support.h"
#include "ui/fields/drop_down.h"

#include <QComboBox>
#include <QRegularExpression>

namespace {

const QString kExample = u"Isc(STC): 14.00 A\n"
                         u"G: 1000 W/m² (ratio: 1.000), Tcell: 45.0 °C (ΔT=20.0)\n"
                         u"α(Isc): 0.050 %/°C\n"
                         u"Parallel strings: 6\n"
                         u"\n"
                         u"Single-string Isc =: 14.140 A\n"
                         u"Isc (array): 84.840 A\n"
                         u"Safety factor: 1.56 (1.25×1.25)\n"
                         u"Isc (design): 132.350 A\n"
                         u"\n"
                         u"Practical notes:\n"
                         u"• For string fuse/protection, also check the manufacturer “max series fuse” rating.\n"
                         u"• On long DC runs, heating/derating affects cable sizing.\n"_qs;

class PvStringIscTest : public pv_test::PvScreenTest
{
protected:
    PvStringShortCircuitCurrentScreen *screen() const
    {
        return static_cast<PvStringShortCircuitCurrentScreen *>(m_screen.get());
    }
    void calc() { press(u"Calculate"_qs); }
    void choose(int index)
    {
        auto *combo = testing_ui::find<QComboBox>(m_screen.get(), u"Safety factor"_qs);
        ASSERT_TRUE(combo);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        testing_ui::settle();
    }
    QString reportBody() const
    {
        // The date line changes with the clock.
        QString r = screen()->reportText();
        r.replace(QRegularExpression(u"Date: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}(\\d{3})?\n"_qs), u"Date: *\n"_qs);
        return r;
    }
};

} // namespace

TEST_F(PvStringIscTest, ExampleAndTheThreeFactors)
{
    open<PvStringShortCircuitCurrentScreen>();
    EXPECT_FALSE(shows(u"Results"_qs));
    EXPECT_FALSE(testing_ui::find<QPushButton>(m_screen.get(), u"Copy"_qs)->isVisible());
    calc();
    EXPECT_EQ(screen()->resultText(), kExample);
    EXPECT_EQ(screen()->warningsText(), QString());
    EXPECT_TRUE(shows(u"Results"_qs));

    // A new mode waits for the next Calculate.
    choose(1);
    EXPECT_EQ(screen()->resultText(), kExample);
    calc();
    EXPECT_TRUE(screen()->resultText().contains(u"Safety factor: 1.25\nIsc (design): 106.050 A\n"_qs));
    choose(0);
    calc();
    EXPECT_TRUE(screen()->resultText().contains(u"Safety factor: None (1.00)\nIsc (design): 84.840 A\n"_qs));
}

TEST_F(PvStringIscTest, ValidationMessagesInTheirOrder)
{
    struct Case
    {
        const char16_t *field;
        const char16_t *text;
        const char16_t *message;
    };
    const Case cases[] = {
        {u"Module Isc(STC) (A)", u"", u"Invalid"},
        {u"Module Isc(STC) (A)", u"-", u"Invalid"},
        {u"Module Isc(STC) (A)", u".", u"Invalid"},
        {u"Module Isc(STC) (A)", u"1-2", u"Invalid"},
        {u"Parallel strings", u"1 0", u"Invalid"},
        {u"Parallel strings", u"6.0", u"Invalid"},
        {u"Tcell (°C)", u"", u"Invalid"},
        {u"α(Isc) (%/°C)", u"-", u"Invalid"},
        {u"Irradiance G (W/m²)", u"", u"Invalid"},
        {u"Module Isc(STC) (A)", u"0", u"Isc and the number of parallel strings must be > 0."},
        {u"Module Isc(STC) (A)", u"-1", u"Isc and the number of parallel strings must be > 0."},
        {u"Parallel strings", u"0", u"Isc and the number of parallel strings must be > 0."},
        {u"Parallel strings", u"-3", u"Isc and the number of parallel strings must be > 0."},
        {u"Irradiance G (W/m²)", u"-1", u"Irradiance (G) cannot be negative."},
    };
    for (const Case &c : cases) {
        open<PvStringShortCircuitCurrentScreen>();
        calc();
        type(QString::fromUtf16(c.field), QString::fromUtf16(c.text));
        calc();
        EXPECT_EQ(screen()->warningsText(), QString::fromUtf16(c.message)) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(screen()->resultText(), QString());
        EXPECT_TRUE(shows(QString::fromUtf16(c.message)));
    }
    // A value too large for a double is no number.
    open<PvStringShortCircuitCurrentScreen>();
    type(u"Module Isc(STC) (A)"_qs, QString(400, u'9'));
    calc();
    EXPECT_EQ(screen()->warningsText(), u"Invalid"_qs);
    // The missing field reports before the positivity check.
    open<PvStringShortCircuitCurrentScreen>();
    type(u"Module Isc(STC) (A)"_qs, u"0"_qs);
    type(u"Tcell (°C)"_qs, u""_qs);
    calc();
    EXPECT_EQ(screen()->warningsText(), u"Invalid"_qs);
}

TEST_F(PvStringIscTest, ReadingWarningsAndEdges)
{
    struct Case
    {
        const char16_t *field;
        const char16_t *text;
        const char16_t *contains;
        const char16_t *warnings;
    };
    const Case cases[] = {
        {u"Module Isc(STC) (A)", u"14,5", u"Isc(STC): 14.50 A\n", u""},
        {u"Irradiance G (W/m²)", u"1 000", u"G: 1000 W/m² (ratio: 1.000)", u""},
        {u"Irradiance G (W/m²)", u"0", u"(ratio: 0.000)", u""},
        {u"Irradiance G (W/m²)", u"0", u"Single-string Isc =: 0.000 A\n", u""},
        {u"Irradiance G (W/m²)", u"1200", u"G: 1200 W/m²", u""},
        {u"Irradiance G (W/m²)", u"1200.5", u"G: 1201 W/m²",
         u"⚠ Irradiance above 1200 W/m² is a rare “peak” field condition."},
        {u"α(Isc) (%/°C)", u"0", u"α(Isc): 0.000 %/°C\n", u""},
        {u"α(Isc) (%/°C)", u"-0.05", u"Single-string Isc =: 13.860 A\n",
         u"⚠ Isc temperature coefficient is usually slightly positive (e.g., +0.05)."},
        {u"Tcell (°C)", u"10", u"Tcell: 10.0 °C (ΔT=-15.0)\n", u""},
        {u"Tcell (°C)", u"10", u"Single-string Isc =: 13.895 A\n", u""},
    };
    for (const Case &c : cases) {
        open<PvStringShortCircuitCurrentScreen>();
        type(QString::fromUtf16(c.field), QString::fromUtf16(c.text));
        calc();
        EXPECT_TRUE(screen()->resultText().contains(QString::fromUtf16(c.contains)))
            << QString::fromUtf16(c.text).toStdString() << "\n" << screen()->resultText().toStdString();
        EXPECT_EQ(screen()->warningsText(), QString::fromUtf16(c.warnings)) << QString::fromUtf16(c.text).toStdString();
    }
    // Both warnings: the coefficient first.
    open<PvStringShortCircuitCurrentScreen>();
    type(u"α(Isc) (%/°C)"_qs, u"-0.05"_qs);
    type(u"Irradiance G (W/m²)"_qs, u"1300"_qs);
    calc();
    EXPECT_EQ(screen()->warningsText(),
              u"⚠ Isc temperature coefficient is usually slightly positive (e.g., +0.05).\n"
              u"⚠ Irradiance above 1200 W/m² is a rare “peak” field condition."_qs);
}

TEST_F(PvStringIscTest, FieldsKeepWhatIsTyped)
{
    open<PvStringShortCircuitCurrentScreen>();
    type(u"Tcell (°C)"_qs, u"4a5e-1, x"_qs);
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), u"Tcell (°C)"_qs)->text(), u"4a5e-1, x"_qs);
}

TEST_F(PvStringIscTest, ReportsAfterResultAndAfterMessage)
{
    open<PvStringShortCircuitCurrentScreen>();
    type(u"Irradiance G (W/m²)"_qs, u"1300"_qs);
    calc();
    const QString body = reportBody();
    EXPECT_TRUE(body.startsWith(u"PV – Array Short-Circuit Current (Isc)\n—\nDate: *\n—\nIsc(STC): 14.00 A\n"_qs)) << body.toStdString();
    EXPECT_TRUE(body.endsWith(u"cable sizing.\n\n—\nWarnings:\n⚠ Irradiance above 1200 W/m² is a rare “peak” field condition.\n"_qs))
        << body.toStdString();
    press(u"Copy"_qs);
    EXPECT_TRUE(m_clipboard.text().startsWith(u"PV – Array Short-Circuit Current (Isc)\n"_qs));
    // The time stamp carries microsecond digits unless the microseconds are a whole millisecond.
    static const QRegularExpression micro(u"Date: \\S+ \\d\\d:\\d\\d:\\d\\d\\.\\d{6}\n"_qs);
    bool withMicroseconds = false;
    for (int i = 0; i < 5 && !withMicroseconds; ++i)
        withMicroseconds = micro.match(screen()->reportText()).hasMatch();
    EXPECT_TRUE(withMicroseconds) << screen()->reportText().toStdString();
    EXPECT_EQ(snack(), u"Copied to clipboard"_qs);
    press(u"Share"_qs);
    ASSERT_EQ(m_share.texts().size(), 1);
    EXPECT_EQ(m_share.texts()[0].subject, u"PV Array Isc"_qs);

    press(u"PDF"_qs);
    ASSERT_EQ(m_print.jobs().size(), 1);
    EXPECT_EQ(m_print.jobs()[0].name, QString());
    const QString pdf = poppler::text(m_print.jobs()[0].bytes);
    EXPECT_TRUE(pdf.contains(u"PV – Array Short-Circuit Current (Isc)"_qs));
    EXPECT_TRUE(pdf.contains(u"Isc (design): 172.056 A"_qs)) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(u"Irradiance above 1200 W/m²"_qs));
    EXPECT_TRUE(pdf.contains(u"Warnings:"_qs));
    EXPECT_FALSE(pdf.contains(u"Velmora"_qs));

    // After a failed calculation the report holds the not-calculated line and the message.
    type(u"Irradiance G (W/m²)"_qs, u"-5"_qs);
    calc();
    EXPECT_EQ(reportBody(), u"PV – Array Short-Circuit Current (Isc)\n—\nDate: *\n—\n(Not calculated)\n—\n"
                            u"Warnings:\nIrradiance (G) cannot be negative.\n"_qs);
}

TEST_F(PvStringIscTest, MissingFontBuildsNoDocumentAndTriesAgain)
{
    open<PvStringShortCircuitCurrentScreen>();
    calc();
    m_fonts.setMissingAsset(u"OpenSans-Bold.ttf"_qs);
    press(u"PDF"_qs);
    EXPECT_TRUE(m_print.jobs().isEmpty());
    EXPECT_FALSE(screen()->pdfDocument());
}

TEST_F(PvStringIscTest, ResultKeepsTheLanguageOfItsCalculation)
{
    open<PvStringShortCircuitCurrentScreen>();
    calc();
    pv_test::setLanguage(u"de"_qs);
    m_screen->retranslate();
    EXPECT_EQ(screen()->resultText(), kExample);
    EXPECT_TRUE(screen()->reportText().startsWith(AppLocalizations::of().pv_isc_report_title() + u'\n'));
    press(AppLocalizations::of().pv_common_btn_calculate());
    EXPECT_TRUE(screen()->resultText().startsWith(AppLocalizations::of().pv_isc_lbl_isc_stc() + u": 14.00 A\n"_qs));
}

// A cell below absolute zero, or a coefficient and temperature whose linear correction turns the
// current negative, is refused under its field: no result, no report to copy. Just inside, and on
// the bound (a current of zero, as at no irradiance), the result stands and the PDF says the same
// as the page.
TEST_F(PvStringIscTest, TemperaturesOutsideTheCorrectionAreRefusedUnderTheField)
{
    const QString tcell = u"Tcell (°C)"_qs;
    const QString alpha = u"α(Isc) (%/°C)"_qs;
    const QString isc = u"Module Isc(STC) (A)"_qs;
    const QString absoluteZero = u"Must be above absolute zero (-273.15 °C)."_qs;
    const QString linear =
        u"Outside the coefficient's linear range: at this cell temperature the current would fall below zero."_qs;
    struct Case
    {
        QList<std::pair<QString, QString>> typed;
        QString tcellError, alphaError;
        QString warnings; // the page's own message, where one applies as well
    };
    const Case cases[] = {
        {{{tcell, u"-273.16"_qs}}, absoluteZero, {}, {}},
        {{{tcell, u"-273.15"_qs}}, absoluteZero, {}, {}},
        {{{tcell, u"-1000"_qs}}, absoluteZero, {}, {}},
        {{{tcell, u"-1e300"_qs}}, absoluteZero, {}, {}},
        {{{alpha, u"-1000"_qs}}, linear, linear, {}},   // Isc x (1 - 10 x 20) before: -2786.000 A
        {{{alpha, u"-1e300"_qs}}, linear, linear, {}},
        {{{alpha, u"-0.05"_qs}, {tcell, u"2025.01"_qs}}, linear, linear, {}}, // just below 0
        {{{tcell, u"-300"_qs}, {isc, u"-1"_qs}}, absoluteZero, {}, u"Isc and the number of parallel strings must be > 0."_qs},
        {{{tcell, u"-300"_qs}, {alpha, u""_qs}}, absoluteZero, {}, u"Invalid"_qs},
    };
    open<PvStringShortCircuitCurrentScreen>();
    for (const Case &c : cases) {
        SCOPED_TRACE((c.typed[0].first + u' ' + c.typed[0].second).toStdString());
        for (const QString &f : {tcell, alpha, isc})
            type(f, f == tcell ? u"45"_qs : f == alpha ? u"0.05"_qs : u"14.0"_qs);
        calc();
        ASSERT_EQ(screen()->resultText(), kExample);
        for (const auto &[field, text] : c.typed)
            type(field, text);
        calc();
        EXPECT_EQ(errorOf(tcell), c.tcellError);
        EXPECT_EQ(errorOf(alpha), c.alphaError);
        EXPECT_EQ(errorOf(isc), QString());
        EXPECT_EQ(screen()->resultText(), QString());
        EXPECT_EQ(screen()->warningsText(), c.warnings);
        EXPECT_FALSE(shows(u"Single-string Isc =: "_qs));
        EXPECT_EQ(testing_ui::find<QPushButton>(m_screen.get(), u"Copy"_qs)->isVisible(), !c.warnings.isEmpty());
    }

    // On the bound, 1 - 0.0005 x 2000 = 0: no current, as at no irradiance.
    type(alpha, u"-0.05"_qs);
    type(tcell, u"2025"_qs);
    calc();
    EXPECT_EQ(errorOf(tcell), QString());
    EXPECT_TRUE(screen()->resultText().contains(u"Single-string Isc =: 0.000 A\n"_qs)) << screen()->resultText().toStdString();
    EXPECT_TRUE(screen()->resultText().contains(u"Isc (design): 0.000 A\n"_qs)) << screen()->resultText().toStdString();

    // Just above absolute zero: a result, the messages gone; the PDF reads as the page.
    type(alpha, u"0.05"_qs);
    type(tcell, u"-273.14"_qs);
    calc();
    EXPECT_EQ(errorOf(tcell), QString());
    EXPECT_EQ(errorOf(alpha), QString());
    for (const QString &line : {u"Tcell: -273.1 °C (ΔT=-298.1)\n"_qs, u"Single-string Isc =: 11.913 A\n"_qs,
                                u"Isc (array): 71.478 A\n"_qs, u"Isc (design): 111.506 A\n"_qs})
        EXPECT_TRUE(screen()->resultText().contains(line)) << line.toStdString();
    press(u"PDF"_qs);
    ASSERT_EQ(m_print.jobs().size(), 1);
    const QString pdf = poppler::text(m_print.jobs()[0].bytes);
    EXPECT_TRUE(pdf.contains(u"Isc (design): 111.506 A"_qs)) << pdf.toStdString();
    press(u"Copy"_qs);
    EXPECT_TRUE(m_clipboard.text().contains(u"Isc (design): 111.506 A\n"_qs));

    // The messages follow the language.
    pv_test::setLanguage(u"fr"_qs);
    m_screen->retranslate();
    const AppLocalizations &l = AppLocalizations::of();
    type(l.pv_isc_in_tcell(), u"-300"_qs);
    press(l.pv_common_btn_calculate());
    EXPECT_EQ(errorOf(l.pv_isc_in_tcell()), u"Doit être au-dessus du zéro absolu (-273.15 °C)."_qs);
    type(l.pv_isc_in_tcell(), u"45"_qs);
    type(l.pv_isc_in_alpha(), u"-1000"_qs);
    press(l.pv_common_btn_calculate());
    pv_test::setLanguage(u"zh"_qs);
    m_screen->retranslate();
    const AppLocalizations &zh = AppLocalizations::of();
    EXPECT_EQ(errorOf(zh.pv_isc_in_alpha()), u"超出系数的线性范围：在此电池温度下电流将降至零以下。"_qs);
    EXPECT_EQ(errorOf(zh.pv_isc_in_tcell()), u"超出系数的线性范围：在此电池温度下电流将降至零以下。"_qs);
    EXPECT_EQ(screen()->resultText(), QString());
}
