/*
 * Pins down the PV fault diagnosis at two levels: the model functions that score causes for a
 * symptom and a set of context flags, and the screen that shows, copies, shares and prints the
 * result. The model tests turn rankings into one line of text and compare that with a literal. The
 * screen tests work through visible labels on the fixture's open screen, then read the page, the
 * report text, or the PDF through poppler. A screen must be opened before a helper touches it, and
 * labels depend on the current language, so tests that switch it look their labels up afterwards.
 */
#include "screens/green_energy/pv_fault_diagnosis_assistant_screen.h"

#include "pdf/poppler.h"
#include "pv_test_support.h"
#include "screens/green_energy/pv_energy_menu_screen.h"
#include "ui/controls/chip.h"
#include "ui/fields/drop_down.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

using namespace pv_fault;

namespace {

using F = ContextFlag;
using S = PvFaultSymptom;

// Turns a list of flags into the model's array, using each enumerator's value as the index. An
// empty list gives a context with nothing set, and a flag named twice has the same effect as once.
Context flags(std::initializer_list<F> set)
{
    Context c{};
    for (F f : set)
        c[std::size_t(f)] = true;
    return c;
}

// One scored cause cut down to what the ranking table compares: short stem, score, and the tags
// that the context matched.
struct Ranked
{
    QString stem;
    qint64 score;
    QStringList matched;
};

// Keeps the order in which scoredDiagnosis returns the causes, since that order is itself under
// test. The first eight characters of each stem are dropped unchecked, so a stem with another
// prefix would appear mangled in the comparison.
QList<Ranked> ranked(S symptom, std::initializer_list<F> set)
{
    QList<Ranked> out;
    for (const ScoredDiagnosis &d : scoredDiagnosis(symptom, flags(set)))
        out << Ranked{d.item.stem.mid(8), d.score, d.matchedTags}; // without "pv_diag_"
    return out;
}

// Writes a ranking as one string, for example "inv_trip_riso 39 [riso,rain]; inv_trip_overcurrent
// 25 []". A cause without matched tags still gets its empty brackets. The literals in the ranking
// table must follow this format to the character.
QString show(const QList<Ranked> &list)
{
    QStringList out;
    for (const Ranked &r : list)
        out << r.stem + u' ' + QString::number(r.score) + u" ["_qs + r.matched.join(u',') + u']';
    return out.join(u"; "_qs);
}

class PvFaultDiagnosisTest : public pv_test::PvScreenTest
{
protected:
    // The cast is unchecked: it holds only after open<PvFaultDiagnosisAssistantScreen>() has put
    // that type into m_screen.
    PvFaultDiagnosisAssistantScreen *screen() const
    {
        return static_cast<PvFaultDiagnosisAssistantScreen *>(m_screen.get());
    }
    // Toggles the chip with this label: pressing the same one again switches its flag off.
    // Settling afterwards lets the page finish updating before a test reads it.
    void chip(const QString &label)
    {
        press(label);
        testing_ui::settle();
    }
    // Finds the drop-down by its English label, so it works only while the language is English.
    // The ASSERT leaves just this helper when it fails; the calling test carries on with the old
    // symptom.
    void pick(const QString &symptom)
    {
        ASSERT_TRUE(testing_ui::choose(m_screen.get(), u"Select symptom"_qs, symptom));
        testing_ui::settle();
    }
    QString report() const { return screen()->reportText(AppLocalizations::of()); }
    // The report with its date line's stamp replaced by "<date>".
    QString reportWithoutDate() const
    {
        static const QRegularExpression stamp(u"\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}"_qs);
        QString r = report();
        // Without this count, a report with no stamp or with two would pass through the
        // replacement unnoticed.
        EXPECT_EQ(r.count(stamp), 1);
        return r.replace(stamp, u"<date>"_qs);
    }
    // Every line of the text report is in the PDF, on its one page or flowing onto a second.
    void expectWholeReport(const QByteArray &pdf) const
    {
        // The text layer may name a CJK glyph by a radical's code point: ideographs and radicals
        // compare as one placeholder, so that a line is found where it stands whole.
        const auto plain = [](const QString &text) {
            // Compatibility normalization folds ligatures and wide forms into plain characters,
            // and simplified() turns line breaks and runs of blanks into single spaces. A report
            // line wrapped at a space in the PDF is thus still found as one piece.
            QString out = text.normalized(QString::NormalizationForm_KC).simplified();
            for (QChar &c : out)
                if ((c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF) || (c.unicode() >= 0x3400 && c.unicode() <= 0x9FFF))
                    c = QChar(0x4E00);
            return out;
        };
        const QString printed = plain(poppler::text(pdf));
        EXPECT_LE(poppler::pageCount(pdf), 2);
        for (const QString &line : report().split(u'\n', Qt::SkipEmptyParts)) {
            static const QRegularExpression stamp(u"\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}"_qs);
            if (line.contains(stamp))
                continue; // composed again when printed
            // Looks for presence only, not order or number: a line that occurs once per cause,
            // such as "Checks", is satisfied by a single printed copy.
            EXPECT_TRUE(printed.contains(plain(line))) << line.toStdString() << "\n" << printed.toStdString();
        }
    }
    // Looks the field up by its label in the current language, so call it after the language is
    // set and the screen opened. The result may be null, which is why callers assert on it.
    QPlainTextEdit *noteField() const
    {
        return testing_ui::find<QPlainTextEdit>(m_screen.get(), AppLocalizations::of().pv_diag_extra_note_optional());
    }
};

} // namespace

// Compares complete rankings, so a changed weight, a changed boost, another order or another
// matched tag each fail the row concerned.
TEST(PvFaultDiagnosisModel, RankingInTheSpecifiedCases)
{
    struct Case
    {
        S symptom;
        // An initializer_list only refers to its elements. They live as long as the table because
        // the rows are written inside its declaration; a list assigned to this member later would
        // dangle.
        std::initializer_list<F> set;
        const char16_t *expected;
    };
    // Each row isolates an effect. Morning lifts shading from 20 to 34, and adding afternoon
    // leaves it at 34. Rain lowers soiling from 17 to 15 without naming a tag. The two inverter
    // trips at 25 fix the order of equal scores. New install with maintenance reverses a ranking:
    // wrong data goes from 18 to 36 and passes cold voltage, which goes from 23 to 35.
    const Case cases[] = {
        {S::lowProduction, {},
         u"lowprod_string_loss 30 []; lowprod_derating 28 []; lowprod_pid 21 []; lowprod_shading 20 []; lowprod_soiling 17 []"},
        {S::lowProduction, {F::afterRain},
         u"lowprod_string_loss 30 []; lowprod_derating 28 []; lowprod_pid 21 []; lowprod_shading 20 []; lowprod_soiling 15 []"},
        {S::lowProduction, {F::onlyMorning},
         u"lowprod_shading 34 [shading,time_pattern]; lowprod_string_loss 30 []; lowprod_derating 28 []; lowprod_pid 21 []; "
         u"lowprod_soiling 17 []"},
        {S::lowProduction, {F::onlyMorning, F::onlyAfternoon},
         u"lowprod_shading 34 [shading,time_pattern]; lowprod_string_loss 30 []; lowprod_derating 28 []; lowprod_pid 21 []; "
         u"lowprod_soiling 17 []"},
        {S::lowProduction,
         {F::afterRain, F::afterMaintenance, F::newInstall, F::onlyMorning, F::onlyNoon, F::onlyAfternoon, F::gridSuspicion},
         u"lowprod_derating 57 [derating,grid,thermal,time_noon]; lowprod_string_loss 43 [connector,thermal]; "
         u"lowprod_shading 34 [shading,time_pattern]; lowprod_pid 28 [thermal]; lowprod_soiling 15 []"},
        {S::lowProduction, {F::onlyNoon, F::gridSuspicion},
         u"lowprod_derating 57 [derating,grid,thermal,time_noon]; lowprod_string_loss 37 [thermal]; lowprod_pid 28 [thermal]; "
         u"lowprod_shading 20 []; lowprod_soiling 17 []"},
        {S::inverterTripping, {}, u"inv_trip_riso 25 []; inv_trip_overcurrent 25 []; inv_trip_grid 20 []"},
        {S::inverterTripping, {F::afterRain},
         u"inv_trip_riso 39 [riso,rain]; inv_trip_overcurrent 25 []; inv_trip_grid 20 []"},
        {S::stringMissing, {},
         u"string_missing_mc4 25 []; string_missing_fuse 20 []; string_missing_cable_damage 20 []"},
        {S::communicationOffline, {}, u"comm_router_off 18 []; comm_rs485_ip 18 []"},
        {S::inverterNoPower, {},
         u"inv_nopower_dc_nostart 22 []; inv_nopower_ac_missing 20 []; inv_nopower_board_fault 14 []"},
        {S::inverterNoPower, {F::newInstall},
         u"inv_nopower_dc_nostart 34 [mppt_low,new_install]; inv_nopower_ac_missing 20 []; inv_nopower_board_fault 14 []"},
        {S::inverterNoPower, {F::gridSuspicion},
         u"inv_nopower_ac_missing 36 [ac_power,grid]; inv_nopower_dc_nostart 22 []; inv_nopower_board_fault 14 []"},
        {S::highDcVoltageAlarm, {}, u"dc_high_voc_cold 23 []; dc_high_wrong_data 18 []"},
        {S::highDcVoltageAlarm, {F::newInstall, F::afterMaintenance},
         u"dc_high_wrong_data 36 [wiring,new_install]; dc_high_voc_cold 35 [voc_high,new_install]"},
        {S::groundFault, {F::afterRain},
         u"gf_water_ingress 47 [rain,riso,cable_damage]; gf_insulation_damage 35 [cable_damage,riso]"},
        {S::mpptLowVoltage, {}, u"mppt_low_bypass_diode 23 []; mppt_low_dc_drop 20 []; mppt_low_few_modules 19 []"},
        {S::highTempDerating, {}, u"derating_airflow 22 []; derating_modules_hot 18 []"},
        {S::arcFault, {F::afterMaintenance},
         u"arc_connector 41 [connector,maintenance]; arc_cable_damage 21 []"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(show(ranked(c.symptom, c.set)), QString::fromUtf16(c.expected)) << symptomName(c.symptom).toStdString();
}

TEST(PvFaultDiagnosisModel, WeightsBoostsAndScoreRange)
{
    EXPECT_EQ(tagBaseWeight(u"grid"_qs), 6);
    EXPECT_EQ(tagBaseWeight(u"derating"_qs), 4);
    // Tags without a weight of their own count 1, not 0, and so does the empty string; a new tag
    // therefore already moves the score of its cause.
    for (const char16_t *t : {u"pid", u"short", u"cable", u"", u"unknown"})
        EXPECT_EQ(tagBaseWeight(QString::fromUtf16(t)), 1);
    // All seven flags at once, to show how boosts combine for a single tag.
    const Context all = flags({F::afterRain, F::afterMaintenance, F::newInstall, F::onlyMorning, F::onlyNoon,
                               F::onlyAfternoon, F::gridSuspicion});
    EXPECT_EQ(contextBoostForTag(u"wiring"_qs, all), 12);
    EXPECT_EQ(contextBoostForTag(u"shading"_qs, all), 7); // morning and afternoon count once
    EXPECT_EQ(contextBoostForTag(u"soiling"_qs, all), 0);
    EXPECT_EQ(contextBoostForTag(u"grid"_qs, Context{}), 0);

    // Over every symptom and every combination of flags the scores stay within 14 and 57.
    qint64 lowest = 1000, highest = 0;
    for (int s = 0; s < kSymptomCount; ++s)
        for (int mask = 0; mask < (1 << kFlagCount); ++mask) {
            Context c{};
            // Bit f of the mask decides flag f: mask 5, binary 101, sets flags 0 and 2. Counting
            // up to 1 << kFlagCount visits each combination once, the empty one included.
            for (int f = 0; f < kFlagCount; ++f)
                c[f] = mask & (1 << f);
            const QList<ScoredDiagnosis> list = scoredDiagnosis(S(s), c);
            // A symptom must offer at least two causes under any context. Being an ASSERT, it ends
            // the whole test at the first shorter list.
            ASSERT_GE(list.size(), 2);
            for (qsizetype i = 0; i < list.size(); ++i) {
                lowest = qMin(lowest, list[i].score);
                highest = qMax(highest, list[i].score);
                // Scores may stay equal from one place to the next but never rise, which is what
                // the numbering on the page and in the report relies on.
                if (i > 0) {
                    EXPECT_GE(list[i - 1].score, list[i].score);
                }
            }
        }
    // Both limits are reached, not just respected: 14 is the board fault of an inverter without
    // power and no flags, 57 is derating with noon and grid suspicion.
    EXPECT_EQ(lowest, 14);
    EXPECT_EQ(highest, 57);
}

// Keys are put together at run time from stems and numbers, so the compiler can't catch a wrong
// one. This walks the symptoms, their causes, tags and the chips, and looks each key up in the
// catalogue.
TEST(PvFaultDiagnosisModel, EveryKeyIsInTheCatalogueWithNoneLeftOver)
{
    auto has = [](const QString &key) { return AppLocalizations::keyIndex(key) >= 0; };
    for (int s = 0; s < kSymptomCount; ++s) {
        EXPECT_TRUE(has(symptomKey(S(s)))) << s;
        for (const DiagnosisItem &item : baseDiagnosis(S(s))) {
            EXPECT_TRUE(has(item.causeKey())) << item.stem.toStdString();
            for (const QString &k : item.checkKeys() + item.actionKeys())
                EXPECT_TRUE(has(k)) << k.toStdString();
            // The counts are whole: the next number is not in the catalogue.
            EXPECT_FALSE(has(item.stem + u"_check_"_qs + QString::number(item.checks + 1))) << item.stem.toStdString();
            // With 3 checks and 2 actions, as for lowprod_string_loss, the keys ending in _check_4
            // and _action_3 must be absent. A text added to the catalogue without raising the
            // count in the model fails here instead of staying unseen.
            EXPECT_FALSE(has(item.stem + u"_action_"_qs + QString::number(item.actions + 1))) << item.stem.toStdString();
            for (const QString &tag : item.tags) {
                // An empty key means that the tag has no display text; the page then shows the
                // code itself, so there is nothing to look up.
                if (!tagKey(tag).isEmpty()) {
                    EXPECT_TRUE(has(tagKey(tag))) << tag.toStdString();
                }
            }
        }
    }
    for (int f = 0; f < kFlagCount; ++f)
        EXPECT_TRUE(has(chipKey(F(f)))) << f;
    EXPECT_TRUE(tagKey(u"mppt_low"_qs).isEmpty());
    EXPECT_TRUE(tagKey(u"ac_power"_qs).isEmpty());
    EXPECT_EQ(tagKey(u"riso"_qs), u"pv_diag_tag_riso"_qs);
}

TEST_F(PvFaultDiagnosisTest, OpensFromTheMenuWithTheLowProductionRanking)
{
    // Index 3 ties this check to the order of the menu: moving the entry means changing the number
    // here.
    std::unique_ptr<ui::ToolScreen> fromMenu(PvEnergyMenuScreen::openItem(3));
    EXPECT_TRUE(qobject_cast<PvFaultDiagnosisAssistantScreen *>(fromMenu.get()));
    fromMenu.reset();

    open<PvFaultDiagnosisAssistantScreen>();
    EXPECT_EQ(screen()->symptom(), S::lowProduction);
    EXPECT_TRUE(shows(u"Selected context: -"_qs));
    EXPECT_TRUE(shows(u"1."_qs));
    EXPECT_TRUE(shows(u"3."_qs));
    // The list of likely causes stops at three, while the flow below numbers all five as "(1)" to
    // "(5)".
    EXPECT_FALSE(shows(u"4."_qs));
    EXPECT_TRUE(shows(u"String loss / connector issue / blown fuse"_qs));
    // The colon tells the two places apart: "Score: 30" belongs to a top cause, "Score 30" to a
    // tile of the flow.
    for (const char16_t *line : {u"Score: 30", u"Score: 28", u"Score: 21"})
        EXPECT_TRUE(shows(QString::fromUtf16(line))) << QString::fromUtf16(line).toStdString();
    EXPECT_FALSE(shows(u"Score: 20"_qs)); // shading is fourth: in the flow only
    for (const char16_t *tile : {u"(1) String loss / connector issue / blown fuse", u"(4) Shading (seasonal, new building/antenna)",
                                 u"(5) Soiling / dust / bird droppings / snow", u"Score 30", u"Score 17"})
        EXPECT_TRUE(shows(QString::fromUtf16(tile))) << QString::fromUtf16(tile).toStdString();
    EXPECT_TRUE(shows(u"•"_qs));
    EXPECT_FALSE(shows(u"(6) "_qs));
}

TEST_F(PvFaultDiagnosisTest, ChipsAndSymptomRankAgain)
{
    open<PvFaultDiagnosisAssistantScreen>();
    chip(u"Morning only"_qs);
    EXPECT_TRUE(shows(u"Selected context: Morning only"_qs));
    EXPECT_TRUE(shows(u"Score: 34  (reasons: shading • time pattern)"_qs));
    EXPECT_TRUE(shows(u"Context effect: shading • time pattern"_qs));
    EXPECT_TRUE(shows(u"(1) Shading (seasonal, new building/antenna)"_qs));
    chip(u"After rain"_qs);
    // Morning was pressed first but rain is named first: the context follows a fixed order of
    // flags, not the order of presses.
    EXPECT_TRUE(shows(u"Selected context: After rain • Morning only"_qs));
    // The second press takes the flag away again, and the ranking with it: soiling ends at 15, its
    // score for rain alone.
    chip(u"Morning only"_qs);
    EXPECT_TRUE(shows(u"Selected context: After rain"_qs));
    EXPECT_TRUE(shows(u"Score 15"_qs));

    pick(u"Ground fault / insulation alarm"_qs);
    // Changing the symptom keeps the chips. Rain is still set, which is why the first cause scores
    // 47 with three reasons.
    EXPECT_EQ(screen()->symptom(), S::groundFault);
    EXPECT_TRUE(shows(u"Score: 47  (reasons: after rain • insulation (Riso) • cable damage)"_qs));
    EXPECT_TRUE(shows(u"2."_qs));
    // This symptom has two causes, so neither the list nor the flow may show a third, although the
    // heading still says "Top 3".
    EXPECT_FALSE(shows(u"3."_qs));
    EXPECT_FALSE(shows(u"(3) "_qs));
    // The report joins reasons with commas where the page uses bullets. Its top list labels the
    // score "puan" and its details "score", so the two sections can be told apart in the checks
    // below.
    const QString r = report();
    EXPECT_TRUE(r.contains(u"\nTop 3 Likely Causes\n"
                           u" 1) DC cable/junction box water ingress (often after rain)  (puan: 47) [after rain, insulation (Riso), cable damage]\n"
                           u" 2) Insulation breakdown / crushed cable  (puan: 35) [cable damage, insulation (Riso)]\n—\n"_qs))
        << r.toStdString();
    EXPECT_TRUE(r.contains(u"Context effect: after rain, insulation (Riso), cable damage\n"_qs));
    EXPECT_EQ(r.count(u"(score: "_qs), 2);

    // Codes without a display text show as they are.
    pick(u"Inverter no power / not running"_qs);
    // Rain has stayed on since the earlier steps, so this press switches it off and leaves new
    // install as the one flag.
    chip(u"After rain"_qs);
    chip(u"New install"_qs);
    EXPECT_TRUE(shows(u"Score: 34  (reasons: mppt_low • new install)"_qs));
}

// Compares the untouched page's report as a whole, so blank lines and the double space before a
// score count too. The opening is a literal; the details are composed from the catalogue.
TEST_F(PvFaultDiagnosisTest, ReportOfTheFreshPage)
{
    open<PvFaultDiagnosisAssistantScreen>();
    const AppLocalizations &l = AppLocalizations::of();
    // Empty values print as "-". The inverter line holds two values, hence two dashes; the site
    // starts out filled in.
    QString expected = u"PV Diagnosis Report\n—\nSite: Saha-1\nCustomer: -\nInverter: - -\nContext: -\nDate: <date>\n\n—\n"
                       u"Symptom: Low production\n—\nTop 3 Likely Causes\n"
                       u" 1) String loss / connector issue / blown fuse  (puan: 30)\n"
                       u" 2) Inverter derating (temperature / high grid voltage)  (puan: 28)\n"
                       u" 3) PID / module degradation / hotspot  (puan: 21)\n—\nDetails\n\n"_qs;
    // Scores and numbers of checks and actions in ranked order. All five causes have details,
    // though only three stand in the top list above.
    const struct
    {
        const char16_t *stem;
        int score;
        int checks;
        int actions;
    } details[] = {{u"lowprod_string_loss", 30, 3, 2}, {u"lowprod_derating", 28, 3, 3}, {u"lowprod_pid", 21, 3, 2},
                   {u"lowprod_shading", 20, 3, 2}, {u"lowprod_soiling", 17, 3, 2}};
    int rank = 0;
    for (const auto &d : details) {
        const QString stem = u"pv_diag_"_qs + QString::fromUtf16(d.stem);
        expected += QString::number(++rank) + u") "_qs + l.textOf(stem + u"_cause"_qs) + u"  (score: "_qs
                    + QString::number(d.score) + u")\nChecks\n"_qs;
        // Texts are numbered from 1 in the catalogue: three checks read the keys _check_1 to
        // _check_3.
        for (int i = 1; i <= d.checks; ++i)
            expected += u" - "_qs + l.textOf(stem + u"_check_"_qs + QString::number(i)) + u'\n';
        expected += u"Actions\n"_qs;
        for (int i = 1; i <= d.actions; ++i)
            expected += u" - "_qs + l.textOf(stem + u"_action_"_qs + QString::number(i)) + u'\n';
        expected += u'\n';
    }
    expected += u"Note: This output is an automated suggestion. Measurements, procedures, and safety rules are essential.\n"_qs;
    EXPECT_EQ(reportWithoutDate(), expected);

    const QDateTime now = QDateTime::currentDateTime();
    // Only the day is compared, so a minute passing between the two calls makes no difference.
    EXPECT_TRUE(screen()->headerBlock(l).contains(u"Date: "_qs + now.toString(u"yyyy-MM-dd"_qs)));
}

TEST_F(PvFaultDiagnosisTest, HeaderTakesTrimmedFieldsAndTheNote)
{
    open<PvFaultDiagnosisAssistantScreen>();
    const AppLocalizations &l = AppLocalizations::of();
    // Blanks alone count as empty: the site becomes "-" and doesn't fall back to the name it
    // started with.
    type(u"Site name"_qs, u"   "_qs);
    type(u"Customer (optional)"_qs, u"  Acme  "_qs);
    type(u"Inverter model (optional)"_qs, u"X-10"_qs);
    QPlainTextEdit *note = noteField();
    ASSERT_TRUE(note);
    note->setFocus();
    // Blanks typed into the note must not produce a note line; the header then ends after its
    // date.
    QTest::keyClicks(note, u"   "_qs);
    // Pressed in the reverse of the order in which the header must name them.
    chip(u"Grid suspicion"_qs);
    chip(u"After maintenance"_qs);
    QString header = screen()->headerBlock(l);
    EXPECT_TRUE(header.startsWith(u"Site: -\nCustomer: Acme\nInverter: - X-10\nContext: After maintenance • Grid suspicion\nDate: "_qs))
        << header.toStdString();
    EXPECT_TRUE(header.endsWith(u'\n'));
    EXPECT_FALSE(header.contains(u"Note:"_qs));
    // Trimming takes the blanks and the line break at both ends but keeps the break between the
    // two lines.
    note->setPlainText(u" first line\nsecond line \n"_qs);
    header = screen()->headerBlock(l);
    EXPECT_TRUE(header.endsWith(u"\nNote: first line\nsecond line\n"_qs)) << header.toStdString();
    EXPECT_TRUE(report().contains(u"\nNote: first line\nsecond line\n\n—\nSymptom: "_qs));
}

// The steps build on each other: the recorded print dialogs and jobs add up through the test, so
// inserting a print changes the later counts.
TEST_F(PvFaultDiagnosisTest, CopyShareAndOnePagePdf)
{
    open<PvFaultDiagnosisAssistantScreen>();
    chip(u"Noon only"_qs);
    chip(u"Grid suspicion"_qs);
    press(u"Copy"_qs);
    // Copy and share must hand over the very text that reportText gives, with nothing added or
    // reformatted.
    EXPECT_EQ(m_clipboard.text(), report());
    EXPECT_TRUE(m_clipboard.text().contains(u" 1) Inverter derating (temperature / high grid voltage)  (puan: 57) [derating, grid, thermal, noon pattern]\n"_qs));
    EXPECT_EQ(snack(), u"Copied"_qs);
    press(u"Share"_qs);
    ASSERT_EQ(m_share.texts().size(), 1);
    EXPECT_EQ(m_share.texts()[0].text, report());
    EXPECT_EQ(m_share.texts()[0].subject, u"PV Diagnosis Report"_qs);

    // Five long causes fit the one page with shorter spacing, nothing left off.
    press(u"PDF"_qs);
    ASSERT_EQ(m_print.jobs().size(), 1);
    EXPECT_EQ(m_print.dialogs(), QStringList{QString()});
    EXPECT_EQ(m_print.jobs()[0].pages, 1);
    expectWholeReport(m_print.jobs()[0].bytes);
    const QStringList lines = poppler::lines(m_print.jobs()[0].bytes);
    ASSERT_GE(lines.size(), 6);
    // The title stands twice: once as the heading of the page, and again below the subtitle as the
    // first line of the report.
    EXPECT_EQ(lines[0], u"PV Diagnosis Report"_qs);
    EXPECT_EQ(lines[1], u"Field note / maintenance report draft"_qs);
    EXPECT_EQ(lines[2], u"PV Diagnosis Report"_qs);
    EXPECT_TRUE(lines.contains(u"Site: Saha-1"_qs));
    EXPECT_TRUE(lines.contains(u"Context: Noon only • Grid suspicion"_qs));
    // The report has two spaces before the score; read back from the PDF there is one.
    EXPECT_TRUE(lines.contains(u"1) Inverter derating (temperature / high grid voltage) (score: 57)"_qs));
    // Title at 18 points, subtitle at 10, report at 9.6 on every page; nothing runs into the
    // bottom margin.
    const std::vector<poppler::Word> words = poppler::words(m_print.jobs()[0].bytes);
    // Gives 0 for a word that isn't on the page. The assertion on "Field" below keeps that 0 from
    // becoming a divisor.
    auto height = [&words](const QString &word) {
        const poppler::Word *w = poppler::find(words, word);
        return w ? w->yMax - w->yMin : 0.0;
    };
    ASSERT_GT(height(u"Field"_qs), 0);
    // Word heights grow with the type size, so ratios test the sizes without knowing the font's
    // metrics: 9.6 / 10 is 0.96 and 18 / 10 is 1.8.
    EXPECT_NEAR(height(u"Site:"_qs) / height(u"Field"_qs), 0.96, 0.01);
    EXPECT_NEAR(height(u"PV"_qs) / height(u"Field"_qs), 1.8, 0.02);
    // An A4 page is 841.89 points high. Less the margin of 24 that leaves 817.89, and half a point
    // is allowed for rounding.
    for (const poppler::Word &w : words)
        EXPECT_LE(w.yMax, 841.89 - 24 + 0.5) << w.text.toStdString();

    // A short report fits whole, footer included.
    pick(u"Communication offline"_qs);
    press(u"PDF"_qs);
    ASSERT_EQ(m_print.jobs().size(), 2);
    EXPECT_EQ(m_print.jobs()[1].pages, 1);
    expectWholeReport(m_print.jobs()[1].bytes);

    // A cancelled dialog leaves the page as it was, without a message.
    const QString before = snack();
    m_print.setCancelled(true);
    press(u"PDF"_qs);
    // Cancelling still counts as a dialog, the third, but adds no job to the two already recorded.
    EXPECT_EQ(m_print.dialogs().size(), 3);
    EXPECT_EQ(m_print.jobs().size(), 2);
    // Without the font: no dialog and no message.
    m_fonts.setMissingAsset(u"OpenSans-Regular.ttf"_qs);
    press(u"PDF"_qs);
    // Cancelling is still switched on, so the number of jobs would tell nothing here. The dialog
    // count staying at 3 shows that the press ended before the dialog.
    EXPECT_EQ(m_print.dialogs().size(), 3);
    EXPECT_EQ(snack(), before);
}

TEST_F(PvFaultDiagnosisTest, PdfKeepsTheWholeReportInEveryScript)
{
    // The five causes of the opening symptom, in languages of longer and of denser texts.
    for (const QString &language : {u"tr"_qs, u"zh"_qs}) {
        // Set before the screen is opened, so that the page is built in this language and its
        // button can be found by the matching label.
        pv_test::setLanguage(language);
        open<PvFaultDiagnosisAssistantScreen>();
        press(AppLocalizations::of().pv_diag_btn_pdf());
        ASSERT_FALSE(m_print.jobs().isEmpty());
        // Jobs add up over the rounds, so the last one is the one just printed.
        expectWholeReport(m_print.jobs().last().bytes);
    }
    // Tests that look for English labels need the language put back.
    pv_test::setLanguage(u"en"_qs);
}

// The report is one A4 page with the longest context in any language: whole where smaller type
// lets it fit, else cut at a line that says it was shortened.
TEST_F(PvFaultDiagnosisTest, PdfIsOnePageWithTheLongestContext)
{
    QStringList threeLines{u"Inverter fan noisy since Monday"_qs, u"String 3 connector warm"_qs, u"Customer reports dust"_qs};
    QStringList fortyLines;
    // Numbering makes each line unique, so a failure names the one that is missing from the page.
    for (int i = 1; i <= 40; ++i)
        fortyLines << u"note line %1 about the site"_qs.arg(i);
    const struct
    {
        const char16_t *language;
        bool chips;
        QStringList note;
        // Whether the report is expected to fit uncut; it selects which half of the checks below
        // applies.
        bool whole;
    } cases[] = {
        {u"tr", true, threeLines, true},
        {u"ar", false, {}, true},
        {u"ar", true, threeLines, true},
        {u"zh", true, threeLines, true},
        {u"en", true, fortyLines, false},
    };
    for (const auto &c : cases) {
        const QString language = QString::fromUtf16(c.language);
        SCOPED_TRACE(language.toStdString() + (c.chips ? " with chips" : "") + " note of " + std::to_string(c.note.size()));
        pv_test::setLanguage(language);
        open<PvFaultDiagnosisAssistantScreen>();
        // Fetched after the switch, since chips, note field and button are found by their labels
        // in the page's language.
        const AppLocalizations &l = AppLocalizations::of();
        if (c.chips)
            for (const QString &label : {l.pv_diag_chip_after_rain(), l.pv_diag_chip_after_maintenance(),
                                         l.pv_diag_chip_new_install(), l.pv_diag_chip_only_morning(),
                                         l.pv_diag_chip_grid_suspicion()})
                chip(label);
        QPlainTextEdit *note = noteField();
        ASSERT_TRUE(note);
        note->setPlainText(c.note.join(u'\n'));
        press(l.pv_diag_btn_pdf());
        ASSERT_FALSE(m_print.jobs().isEmpty());
        const QByteArray pdf = m_print.jobs().last().bytes;
        EXPECT_EQ(poppler::pageCount(pdf), 1);
        // The page count read from the file and the one recorded with the job must agree.
        EXPECT_EQ(m_print.jobs().last().pages, 1);
        const QStringList lines = poppler::lines(pdf);
        if (c.whole) {
            // Compared in compatibility forms and without marks, which the text layer may hold
            // in another order.
            const auto bare = [](const QString &read) {
                QString text = read.normalized(QString::NormalizationForm_KC);
                // Drops combining marks and invisible format characters such as direction
                // isolates. Both sides go through this, so neither their order nor their presence
                // affects the match.
                text.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Other_Format; });
                return text;
            };
            // Searches for the second and third word of the notice only. The notice needs at least
            // two words separated by spaces in these languages: otherwise section() yields an
            // empty string, which any text contains, and the check fails.
            EXPECT_FALSE(bare(poppler::text(pdf)).contains(bare(l.pv_diag_pdf_shortened().section(u' ', 1, 2))));
            // Read back, right-to-left lines hold the marks that isolate their Latin runs.
            if (language != u"ar")
                expectWholeReport(pdf);
            // The checks after this point describe a shortened report and would fail for a whole
            // one.
            continue;
        }
        // Cut: the page says so on its last line, after the whole note and the ranked causes.
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.last(), l.pv_diag_pdf_shortened());
        const QString printed = lines.join(u'\n');
        // The note is plain ASCII, so its lines can be compared as read, without the normalization
        // used above.
        for (const QString &line : c.note)
            EXPECT_TRUE(printed.contains(line)) << line.toStdString();
        EXPECT_TRUE(lines.contains(l.pv_diag_report_top3()));
        // Shortening must also keep the last line, the notice itself, above the bottom margin.
        for (const poppler::Word &w : poppler::words(pdf))
            EXPECT_LE(w.yMax, 841.89 - 24 + 0.5) << w.text.toStdString();
    }
    pv_test::setLanguage(u"en"_qs);
}

// Switches the language of a page already in use. Typed text, pressed chips and the chosen symptom
// must survive, while the labels and the report change language.
TEST_F(PvFaultDiagnosisTest, LanguageSwitchRelabelsAndKeepsInput)
{
    open<PvFaultDiagnosisAssistantScreen>();
    type(u"Customer (optional)"_qs, u"Customer A"_qs);
    chip(u"After rain"_qs);
    pv_test::setLanguage(u"tr"_qs);
    // The order matters: the new language is set first, then the open page rebuilds its labels
    // from it, and settling completes the update.
    screen()->retranslate();
    testing_ui::settle();
    const AppLocalizations &l = AppLocalizations::of();
    EXPECT_TRUE(shows(l.pv_diag_selected_context(l.pv_diag_chip_after_rain())));
    EXPECT_TRUE(shows(l.pv_diag_top3_title()));
    auto *picker = testing_ui::find<QComboBox>(m_screen.get(), l.pv_diag_symptom_select());
    ASSERT_TRUE(picker);
    // The selection stays on the same symptom, now named in the new language.
    EXPECT_EQ(picker->currentText(), l.pv_diag_symptom_lowProduction());
    auto *chipButton = testing_ui::find<ui::Chip>(m_screen.get(), l.pv_diag_chip_after_rain());
    ASSERT_TRUE(chipButton);
    EXPECT_TRUE(chipButton->isChecked());
    const QString r = report();
    EXPECT_TRUE(r.startsWith(l.pv_diag_report_title() + u"\n—\n"_qs + l.pv_diag_report_site(u"Saha-1"_qs) + u'\n'
                             + l.pv_diag_report_customer(u"Customer A"_qs) + u'\n'));
    EXPECT_TRUE(r.contains(u" 1) "_qs + l.pv_diag_lowprod_string_loss_cause() + u"  (puan: 30)\n"_qs));
    // Soiling at 15 instead of 17 shows that the rain flag still counts in the score, not just
    // that its chip looks pressed.
    EXPECT_TRUE(r.contains(l.pv_diag_report_cause_line(5, l.pv_diag_lowprod_soiling_cause(), 15)));
    EXPECT_TRUE(r.endsWith(l.pv_diag_report_footer_note() + u'\n'));
}
