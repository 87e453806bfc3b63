/*
 * Checks the ATEX marking rules and the substance list by feeding them fixed inputs and comparing
 * whole results. In the first half a marking text goes through parseMarking() to entries and
 * tokens, these fill an EvaluationInput, and evaluate() returns a level with a list of notes whose
 * order the tests rely on. The builder, number and recognised-text helpers are tested by their
 * exact output. In the second half stored JSON goes through readStoredSubstances() and back
 * through substancesToJson(), so that presets and unreadable elements both survive the round trip.
 * The clock behind custom ids is shared state: a test that sets it has to restore it.
 */
#include "screens/process/atex_helper.h"
#include "screens/process/atex_substances.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>

using namespace atex;

namespace {

// The baseline that passes every check for zone 1. T6 stands for 85 °C, so the gas ignition
// temperature of 180 lies well above the close band, which ends at 105. The cloud and layer values
// are filled in as well, which lets dustInput() reuse them; a gas evaluation does not read them.
EvaluationInput gasInput()
{
    EvaluationInput in;
    in.medium = u"G"_qs;
    in.category = u"2"_qs;
    in.epl = u"Gb"_qs;
    in.targetZone = u"1"_qs;
    in.temp = u"T6"_qs;
    in.labelIp = u"IP66"_qs;
    in.minIp = u"IP6X"_qs;
    in.aitGas = 180;
    in.aitCloud = 300;
    in.aitLayer = 250;
    in.layerMm = 0;
    in.taActual = 35;
    return in;
}

// The evaluation of a parsed marking for a zone, the rest as gasInput() gives it.
EvaluationInput markingInput(const Parsed &p, const QString &zone)
{
    // An entry the marking lacks comes out of QMap::value() as an empty string and replaces the
    // baseline's value, so a gap in the marking is not hidden by gasInput(). The minimum IP stays
    // IP6X and the ambient stays 35.
    EvaluationInput in = gasInput();
    in.medium = p.entries.value(u"medium"_qs);
    in.category = p.entries.value(u"category"_qs);
    in.epl = p.entries.value(u"epl"_qs);
    in.temp = p.entries.value(u"temp"_qs);
    in.labelIp = p.entries.value(u"ip"_qs);
    in.targetZone = zone;
    in.tokens = p.tokens;
    return in;
}

// The baseline for zone 21. Category 2 is kept from gasInput() because it suits this zone too. The
// cloud at 300 and the layer at 250 clear their limits for T6 (142.5 and 175). Without an ambient
// there is no TaActual note, so the expected lists for dust go straight to the final decision.
EvaluationInput dustInput()
{
    EvaluationInput in = gasInput();
    in.medium = u"D"_qs;
    in.epl = u"Db"_qs;
    in.targetZone = u"21"_qs;
    in.taActual.reset();
    return in;
}

// Reduces the notes to their kinds in their original order, for tests where the sequence matters
// but the arguments do not.
std::vector<NoteKey> keys(const Suitability &s)
{
    std::vector<NoteKey> out;
    for (const Note &n : s.notes)
        out.push_back(n.key);
    return out;
}

// The first note of a kind (an empty note when there is none).
Note noteOf(const Suitability &s, NoteKey key)
{
    // Returns the first match, so with two risks the cloud's note wins over the layer's. The
    // fallback has the FinalDecision key: a test can compare the returned key with the one it
    // asked for, or expect FinalDecision to show that the note is absent.
    for (const Note &n : s.notes)
        if (n.key == key)
            return n;
    return {NoteKey::FinalDecision, {u"missing"_qs}};
}

// Unlike markingInput(), this leaves the temperature and IP label of gasInput() in place. It
// therefore suits tests of the zone notes, which come first, and not tests of the temperature or
// dust ingress of the marking.
Suitability evaluateParsed(const QString &text, const QString &zone)
{
    const Parsed p = parseMarking(text);
    EvaluationInput in = gasInput();
    in.medium = p.entries.value(u"medium"_qs);
    in.category = p.entries.value(u"category"_qs);
    in.epl = p.entries.value(u"epl"_qs);
    in.targetZone = zone;
    in.tokens = p.tokens;
    return evaluate(in);
}

} // namespace

TEST(AtexModel, SampleLabelParsesAndPassesZoneOne)
{
    const Parsed p = parseMarking(u"II 2G Ex db IIC T6 Gb IP66 Ta -20..+40°C CE 0081 IECEx BAS 21.0001X"_qs);
    const QMap<QString, QString> expected{{u"group"_qs, u"II"_qs}, {u"category"_qs, u"2"_qs}, {u"medium"_qs, u"G"_qs},
                                          {u"protection"_qs, u"db"_qs}, {u"temp"_qs, u"T6"_qs},
                                          {u"epl"_qs, u"Gb"_qs}, {u"ip"_qs, u"IP66"_qs}};
    // The whole map is compared, so an additional entry fails the test as well. The gas group IIC,
    // the ambient range, the CE number and the certificate number leave no entry.
    EXPECT_EQ(p.entries, expected);
    ASSERT_TRUE(p.complete());

    const Suitability s = evaluate(gasInput());
    EXPECT_EQ(s.level, Level::Ok);
    // This order is what the index-based checks further down depend on: zone at 0, temperature at
    // 1, ignition from 2, then the ambient and the final decision. A new note put before the
    // ignition notes would shift notes[1] and notes[2] in those tests.
    const std::vector<Note> notes{{NoteKey::ZoneOk, {u"1"_qs}},
                                  {NoteKey::TempOk, {u"T6"_qs, u"85"_qs}},
                                  {NoteKey::AitOk, {u"180"_qs, u"85"_qs, u"Gas"_qs}},
                                  {NoteKey::TaActual, {u"35"_qs}},
                                  {NoteKey::FinalDecision}};
    EXPECT_EQ(s.notes, notes);
}

TEST(AtexModel, IgnitionMarginsForGasCloudAndLayer)
{
    struct Case
    {
        const char *medium;
        double gas, cloud, layer;
        Level level;
        std::vector<NoteKey> ignition;
        // The arguments expected at notes[2], the first ignition note: gas for "G", cloud for "D".
        // An empty list skips that comparison, as in the rows that vary the layer and have their
        // cloud note covered by earlier ones.
        QStringList firstArgs;
    };
    // The rows sit on both sides of each limit for T6, 85 °C. Arguments are rounded while the
    // decision uses the exact value: 90.4 is above 85 + 5 and only close, yet its note says 90.
    // Likewise 127.4 is a risk shown as 127, and 127.5 is close and shown as 128. The gas rows
    // leave cloud and layer at 0, which would be risks if gas read them.
    const std::vector<Case> cases{
        // Gas: at most Tmax + 5 is a risk, up to Tmax + 20 close.
        {"G", 90, 0, 0, Level::Bad, {NoteKey::AitRisk}, {u"90"_qs, u"5.0"_qs, u"85"_qs, u"Gas"_qs}},
        {"G", 90.4, 0, 0, Level::Warn, {NoteKey::AitWarn}, {u"90"_qs, u"Gas"_qs}},
        {"G", 105, 0, 0, Level::Warn, {NoteKey::AitWarn}, {u"105"_qs, u"Gas"_qs}},
        {"G", 106, 0, 0, Level::Ok, {NoteKey::AitOk}, {u"106"_qs, u"85"_qs, u"Gas"_qs}},
        // Cloud: below 1.5 × Tmax (127.5) a risk with the margin Tmax / 2, then a close band of 15.
        {"D", 0, 127.4, 500, Level::Bad, {NoteKey::AitRisk, NoteKey::AitOk}, {u"127"_qs, u"42.5"_qs, u"85"_qs, u"Cloud"_qs}},
        {"D", 0, 127.5, 500, Level::Warn, {NoteKey::AitWarn, NoteKey::AitOk}, {u"128"_qs, u"Cloud"_qs}},
        {"D", 0, 142.5, 500, Level::Warn, {NoteKey::AitWarn, NoteKey::AitOk}, {u"143"_qs, u"Cloud"_qs}},
        {"D", 0, 143, 500, Level::Ok, {NoteKey::AitOk, NoteKey::AitOk}, {u"143"_qs, u"85"_qs, u"Cloud"_qs}},
        // Layer: below Tmax + 75 (160) a risk, then a close band of 15.
        {"D", 0, 500, 159.9, Level::Bad, {NoteKey::AitOk, NoteKey::AitRisk}, {u"500"_qs, u"85"_qs, u"Cloud"_qs}},
        {"D", 0, 500, 160, Level::Warn, {NoteKey::AitOk, NoteKey::AitWarn}, {}},
        {"D", 0, 500, 175, Level::Warn, {NoteKey::AitOk, NoteKey::AitWarn}, {}},
        {"D", 0, 500, 176, Level::Ok, {NoteKey::AitOk, NoteKey::AitOk}, {}},
    };
    for (const Case &c : cases) {
        EvaluationInput in = QString::fromLatin1(c.medium) == u"G" ? gasInput() : dustInput();
        in.aitGas = c.gas;
        in.aitCloud = c.cloud;
        in.aitLayer = c.layer;
        const Suitability s = evaluate(in);
        EXPECT_EQ(s.level, c.level) << c.medium << c.gas << ' ' << c.cloud << ' ' << c.layer;
        // Picks out the ignition notes alone, so that the thickness and IP notes of a dust
        // evaluation do not enter the comparison. One entry is expected for gas and two for dust,
        // cloud before layer.
        std::vector<NoteKey> ignition;
        for (const Note &n : s.notes)
            if (n.key == NoteKey::AitOk || n.key == NoteKey::AitWarn || n.key == NoteKey::AitRisk)
                ignition.push_back(n.key);
        EXPECT_EQ(ignition, c.ignition) << c.cloud << ' ' << c.layer;
        if (!c.firstArgs.isEmpty()) {
            EXPECT_EQ(s.notes[2].args, c.firstArgs);
        }
    }
    // The layer risk names the 75 K margin; T135C gives a cloud margin of 67.5.
    EvaluationInput in = dustInput();
    // The cloud stays at 300 and passes, so the first risk found is the layer's: 100 is below 85 +
    // 75 = 160.
    in.aitLayer = 100;
    EXPECT_EQ(noteOf(evaluate(in), NoteKey::AitRisk).args, (QStringList{u"100"_qs, u"75.0"_qs, u"85"_qs, u"Layer"_qs}));
    // The limit for the cloud is now 1.5 × 135 = 202.5, so 200 is a risk with the margin 67.5. The
    // layer at 100 is still a risk too, but its note comes second and noteOf() does not reach it.
    in.temp = u"T135C"_qs;
    in.aitCloud = 200;
    EXPECT_EQ(noteOf(evaluate(in), NoteKey::AitRisk).args, (QStringList{u"200"_qs, u"67.5"_qs, u"135"_qs, u"Cloud"_qs}));
}

TEST(AtexModel, ZoneAgainstCategoryEplAndMedium)
{
    // Zone 0 for a category 2 Gb marking fails with what it needs.
    Suitability s = checkZoneSuitability(u"2"_qs, u"Gb"_qs, u"G"_qs, u" 0 "_qs);
    EXPECT_EQ(s.level, Level::Bad);
    EXPECT_EQ(s.notes, (std::vector<Note>{{NoteKey::ZoneFailNeed, {u"0"_qs, u"1G/Ga"_qs}}}));
    EXPECT_EQ(checkZoneSuitability(u"3"_qs, u"Gc"_qs, u"G"_qs, u"2"_qs).level, Level::Ok);
    // An unknown category does not block the zone when the EPL alone is enough for it.
    EXPECT_EQ(checkZoneSuitability(u"x"_qs, u"Gb"_qs, u"G"_qs, u"1"_qs).level, Level::Ok); // by EPL
    // With neither category nor EPL reaching zone 1 there are two notes: the failure, and the
    // separate hint about Gc.
    s = checkZoneSuitability(u"x"_qs, u"Gc"_qs, u"G"_qs, u"1"_qs);
    EXPECT_EQ(keys(s), (std::vector<NoteKey>{NoteKey::ZoneFailNeed, NoteKey::ZoneGcWeak}));
    // Category 2 carries the zone here, so the weaker Gc lowers the level to a warning and does
    // not fail it.
    s = checkZoneSuitability(u"2"_qs, u"Gc"_qs, u"G"_qs, u"1"_qs);
    EXPECT_EQ(s.level, Level::Warn);
    EXPECT_EQ(keys(s), (std::vector<NoteKey>{NoteKey::ZoneOk, NoteKey::ZoneGcWeak}));
    // A dust marking that is too low for its own zone gets ZoneFail with just the zone. The
    // variant that names what is needed appears for dust zones below, where the marking has no
    // dust part at all.
    EXPECT_EQ(checkZoneSuitability(u"3"_qs, u"Dc"_qs, u"D"_qs, u"21"_qs).notes,
              (std::vector<Note>{{NoteKey::ZoneFail, {u"21"_qs}}}));
    // An unknown zone number yields no note, neither a pass nor a failure.
    EXPECT_EQ(checkZoneSuitability(u"2"_qs, u"Gb"_qs, u"G"_qs, u"7"_qs).notes.size(), 0u);

    // A zone of the other medium fails unless the marking names that medium too.
    s = evaluateParsed(u"II 2G Ex db IIC T6 Gb"_qs, u"21"_qs);
    EXPECT_EQ(s.level, Level::Bad);
    EXPECT_EQ(s.notes.front(), (Note{NoteKey::ZoneFailNeed, {u"21"_qs, u"2D/Db"_qs}}));
    s = evaluateParsed(u"II 1D Ex ta IIIC T85C Da"_qs, u"2"_qs);
    EXPECT_EQ(s.notes.front(), (Note{NoteKey::ZoneFailNeed, {u"2"_qs, u"3G/Gc"_qs}}));
    for (const auto &[zone, need] : {std::pair{u"20"_qs, u"1D/Da"_qs}, {u"22"_qs, u"3D/Dc"_qs}})
        EXPECT_EQ(evaluateParsed(u"II 1G Ex ia IIC T4 Ga"_qs, zone).notes.front(),
                  (Note{NoteKey::ZoneFailNeed, {zone, need}}));
    // Dual markings are judged by their tokens of the zone's medium.
    s = evaluateParsed(u"II 2G 2D Ex db tb IIC T6 Gb Db IP66"_qs, u"21"_qs);
    EXPECT_EQ(s.notes.front(), (Note{NoteKey::ZoneOk, {u"21"_qs}}));
    // The 2G and Gb would satisfy category 2, but they belong to gas. For zone 21 just the 3D
    // counts, and it is too low.
    s = evaluateParsed(u"II 2G 3D Ex db tc IIC T6 Gb"_qs, u"21"_qs);
    EXPECT_EQ(s.notes.front(), (Note{NoteKey::ZoneFail, {u"21"_qs}}));
    // The category is for gas alone, yet the EPL Da is a dust token and carries zone 20 by itself.
    s = evaluateParsed(u"II 2G Ex db IIC T6 Gb Da"_qs, u"20"_qs);
    EXPECT_EQ(s.notes.front(), (Note{NoteKey::ZoneOk, {u"20"_qs}}));
    // The reverse case: Gc is the sole gas token and too weak for zone 1, so the failure comes
    // first and the Gc hint follows it.
    s = evaluateParsed(u"II 2D Ex tb IIIC T85C Db Gc"_qs, u"1"_qs);
    EXPECT_EQ(keys(s).front(), NoteKey::ZoneFailNeed);
    EXPECT_EQ(s.notes[1].key, NoteKey::ZoneGcWeak);
}

TEST(AtexModel, DualMarkingChecksFollowTheZonesMedium)
{
    // Each medium takes the temperature and IP from its own part of the marking on.
    const QString dual = u"II 2D Ex tb IIIC T200C Db II 2G Ex db IIC T4 Gb IP54"_qs;
    const Parsed p = parseMarking(dual);
    EXPECT_EQ(p.tokens.dustTemp, u"T200C");
    EXPECT_EQ(p.tokens.gasTemp, u"T4");
    // The one IP code stands at the end, within the gas part. The dust part precedes it and still
    // receives it, because the search runs on past the end of that part.
    EXPECT_EQ(p.tokens.dustIp, u"IP54");
    EXPECT_EQ(p.tokens.gasIp, u"IP54");

    // The same conditions serve both zones, so any difference in the notes comes from the zone's
    // medium. For gas at T4 the close band is 140 to 155, and 150 falls in it. For dust at T200C
    // the cloud needs more than 315 and the layer more than 290, so 400 and 300 both pass.
    const auto run = [&p](const QString &zone) {
        EvaluationInput in = markingInput(p, zone);
        in.aitGas = 150;
        in.aitCloud = 400;
        in.aitLayer = 300;
        in.layerMm = 6;
        return evaluate(in);
    };
    // Gas zone of a dust-first marking: the gas temperature and the gas check only.
    Suitability s = run(u"1"_qs);
    EXPECT_EQ(s.level, Level::Warn);
    // No layer or IP note appears, although the thickness of 6 and the IP54 label would each raise
    // a warning for dust.
    EXPECT_EQ(keys(s), (std::vector<NoteKey>{NoteKey::ZoneOk, NoteKey::TempOk, NoteKey::AitWarn, NoteKey::TaActual,
                                             NoteKey::FinalDecision}));
    EXPECT_EQ(s.notes[1].args, (QStringList{u"T4"_qs, u"135"_qs}));
    // Its own dust zone: cloud, layer, thickness and IP against the minimum.
    s = run(u"21"_qs);
    EXPECT_EQ(s.level, Level::Warn);
    EXPECT_EQ(keys(s), (std::vector<NoteKey>{NoteKey::ZoneOk, NoteKey::TempOk, NoteKey::AitOk, NoteKey::AitOk,
                                             NoteKey::LayerHigh, NoteKey::IpWarn, NoteKey::TaActual,
                                             NoteKey::FinalDecision}));
    EXPECT_EQ(s.notes[1].args, (QStringList{u"T200C"_qs, u"200"_qs}));
}

TEST(AtexModel, GasFirstDualMarkingInADustZoneIsJudgedByItsDustPart)
{
    // Zone 21 with a hot dust cloud and a thick layer: the cloud, layer and thickness checks run on
    // the dust part even though the gas part comes first.
    const Parsed p = parseMarking(u"II 2G Ex db IIC T6 Gb II 2D Ex tb IIIC T200C Db IP66"_qs);
    EvaluationInput in = markingInput(p, u"21"_qs);
    in.aitCloud = 100;
    in.aitLayer = 100;
    in.layerMm = 10;
    const Suitability s = evaluate(in);
    EXPECT_EQ(s.level, Level::Bad);
    const std::vector<NoteKey> got = keys(s);
    // Both risks are meant: at T200C the cloud would need 300 and the layer 275, and each has 100.
    EXPECT_EQ(std::count(got.begin(), got.end(), NoteKey::AitRisk), 2);
    EXPECT_NE(std::find(got.begin(), got.end(), NoteKey::LayerHigh), got.end());
    // This check tells the two temperatures apart. With the gas part's T6 the limits would be
    // 127.5 and 160, and a value of 100 would give the same two risks.
    EXPECT_EQ(s.notes[1].args, (QStringList{u"T200C"_qs, u"200"_qs}));
}

TEST(AtexModel, TemperatureLayerIpAndAmbient)
{
    // Case, outer blanks, a degree sign and a missing C are all tolerated. A single digit has to
    // be a known class, so T7 gives nothing, and four digits are refused as well.
    EXPECT_EQ(parseMaxSurfaceFromTemp(u"t4"_qs), 135);
    EXPECT_EQ(parseMaxSurfaceFromTemp(u" T135°C "_qs), 135);
    EXPECT_EQ(parseMaxSurfaceFromTemp(u"T100 °C"_qs), 100);
    EXPECT_EQ(parseMaxSurfaceFromTemp(u"T85"_qs), 85);
    EXPECT_FALSE(parseMaxSurfaceFromTemp(u"T1000"_qs));
    EXPECT_FALSE(parseMaxSurfaceFromTemp(u"T7"_qs));
    EXPECT_FALSE(looksLikeTempToken(u"T1000"_qs));
    EXPECT_EQ(parseMarking(u"II 2G Ex db IIC T135°C Gb"_qs).entries.value(u"temp"_qs), u"T135C");

    EvaluationInput in = gasInput();
    in.temp = u"T9"_qs;
    Suitability s = evaluate(in);
    EXPECT_EQ(s.level, Level::Warn);
    // An unresolved class leaves no surface temperature to compare with, so the ignition note is
    // missing between TempFail and TaActual. The note repeats the class as it was given.
    EXPECT_EQ(keys(s), (std::vector<NoteKey>{NoteKey::ZoneOk, NoteKey::TempFail, NoteKey::TaActual, NoteKey::FinalDecision}));
    EXPECT_EQ(s.notes[1].args, QStringList{u"T9"_qs});

    // A thickness of 5 mm already counts as high. Below that a positive layer gets a note without
    // lowering the level, and zero or a negative number counts as no layer.
    const std::vector<std::tuple<double, NoteKey, Level>> layers{{5.0, NoteKey::LayerHigh, Level::Warn},
                                                                 {4.99, NoteKey::LayerWarn, Level::Ok},
                                                                 {0.0, NoteKey::LayerOk, Level::Ok},
                                                                 {-2.0, NoteKey::LayerOk, Level::Ok}};
    for (const auto &[mm, key, level] : layers) {
        EvaluationInput d = dustInput();
        // High ignition temperatures keep the cloud and layer checks at Ok, so the level reflects
        // the thickness alone.
        d.aitCloud = 500;
        d.aitLayer = 500;
        d.layerMm = mm;
        const Suitability r = evaluate(d);
        EXPECT_EQ(r.level, level) << mm;
        EXPECT_EQ(noteOf(r, key).key, key) << mm;
    }
    EvaluationInput d = dustInput();
    d.layerMm = 7.25;
    // The thickness is shown with one decimal, and 7.25 rounds up to 7.3.
    EXPECT_EQ(noteOf(evaluate(d), NoteKey::LayerHigh).args, QStringList{u"7.3"_qs});

    // Dust ingress: a label without a 6 against an IP6X minimum.
    d = dustInput();
    d.labelIp = u"IP??"_qs;
    s = evaluate(d);
    EXPECT_EQ(noteOf(s, NoteKey::IpWarn).args, (QStringList{u"IP??"_qs, u"IP6X"_qs}));
    EXPECT_EQ(s.level, Level::Warn);
    d.labelIp = u"ip56"_qs;
    EXPECT_EQ(noteOf(evaluate(d), NoteKey::IpWarn).key, NoteKey::FinalDecision);
    d.labelIp = u"IP54"_qs;
    d.minIp = u"IP5X"_qs;
    // FinalDecision is the fallback of noteOf(), so this expects no IP warning: IP54 meets a
    // minimum of IP5X.
    EXPECT_EQ(noteOf(evaluate(d), NoteKey::IpWarn).key, NoteKey::FinalDecision);
    // A code with a letter in place of a digit is a minimum, not a rating, and the parser gives no
    // entry for it.
    EXPECT_EQ(parseMarking(u"II 2D Ex tb IIIC T85C Db IP6X"_qs).entries.value(u"ip"_qs), QString());

    // Absent numbers skip their checks; the ambient is only repeated.
    in = gasInput();
    in.aitGas.reset();
    in.taActual = 34.5;
    s = evaluate(in);
    EXPECT_EQ(keys(s), (std::vector<NoteKey>{NoteKey::ZoneOk, NoteKey::TempOk, NoteKey::TaActual, NoteKey::FinalDecision}));
    // The ambient is rounded to a whole degree in its note, 34.5 to 35. It stands at index 2 here
    // because the ignition note is gone.
    EXPECT_EQ(s.notes[2].args, QStringList{u"35"_qs});
}

// A refused condition withholds the note that would read it, in its place, and the level where
// that condition reaches it; a condition the medium does not read withholds nothing.
TEST(AtexModel, ARefusedConditionWithholdsOnlyWhatReadsIt)
{
    using K = NoteKey;
    struct Case
    {
        const char *what;
        bool dust;
        // A pointer to one of the flags, so that each row can name the condition it refuses.
        bool RefusedConditions::*refused;
        std::vector<NoteKey> notes;
        bool levelWithheld;
    };
    // A withheld note takes the exact position of the note it replaces. The ambient does not
    // influence the level, so refusing it leaves the level standing; refusing an ignition
    // temperature or the layer thickness withholds the level too, provided the medium reads that
    // value.
    const Case cases[] = {
        {"gas AIT", false, &RefusedConditions::aitGas, {K::ZoneOk, K::TempOk, K::Withheld, K::TaActual, K::FinalDecision}, true},
        {"ambient", false, &RefusedConditions::taActual, {K::ZoneOk, K::TempOk, K::AitOk, K::Withheld, K::FinalDecision}, false},
        {"a dust field under gas", false, &RefusedConditions::layerMm,
         {K::ZoneOk, K::TempOk, K::AitOk, K::TaActual, K::FinalDecision}, false},
        {"dust cloud AIT", true, &RefusedConditions::aitCloud, {K::ZoneOk, K::TempOk, K::Withheld, K::AitOk, K::LayerOk, K::FinalDecision}, true},
        {"dust layer AIT", true, &RefusedConditions::aitLayer, {K::ZoneOk, K::TempOk, K::AitOk, K::Withheld, K::LayerOk, K::FinalDecision}, true},
        {"layer thickness", true, &RefusedConditions::layerMm, {K::ZoneOk, K::TempOk, K::AitOk, K::AitOk, K::Withheld, K::FinalDecision}, true},
        {"the gas AIT under dust", true, &RefusedConditions::aitGas,
         {K::ZoneOk, K::TempOk, K::AitOk, K::AitOk, K::LayerOk, K::FinalDecision}, false},
    };
    for (const Case &c : cases) {
        EvaluationInput in = c.dust ? dustInput() : gasInput();
        // Member access binds tighter than .*, so this sets the flag chosen by the row inside
        // in.refused. The value itself stays filled in from the baseline, which shows that the
        // flag takes precedence over a usable number.
        in.refused.*c.refused = true;
        const Suitability s = evaluate(in);
        EXPECT_EQ(keys(s), c.notes) << c.what;
        EXPECT_EQ(s.levelWithheld, c.levelWithheld) << c.what;
    }
    // A temperature class that does not resolve skips the ignition checks: nothing to withhold.
    EvaluationInput in = gasInput();
    in.temp = u"TX"_qs;
    in.refused.aitGas = true;
    const Suitability s = evaluate(in);
    EXPECT_EQ(keys(s), (std::vector<NoteKey>{K::ZoneOk, K::TempFail, K::TaActual, K::FinalDecision}));
    EXPECT_FALSE(s.levelWithheld);
    EXPECT_EQ(s.level, Level::Warn);
}

TEST(AtexModel, ParseTokens)
{
    // The default "(none)" marks a missing entry, which an empty string could not do.
    const auto protection = [](const char16_t *text) { return parseMarking(QString::fromUtf16(text)).entries.value(u"protection"_qs, u"(none)"_qs); };
    // The marker has to be Ex or EX; the lower-case form starts no protection list.
    EXPECT_EQ(protection(u"II 2G ex db IIC"), u"(none)");
    EXPECT_EQ(protection(u"II 2G EX db IIC"), u"db");
    // The words after the marker are joined with a blank until another kind of token ends the
    // list. The following lines try the tokens that end it: the ambient label in either case, an
    // IP code and an EPL.
    EXPECT_EQ(protection(u"II 2G Ex d e IIC T4"), u"d e");
    EXPECT_EQ(protection(u"II 2G Ex db Ta -20..+40"), u"db");
    EXPECT_EQ(protection(u"II 2G Ex db TA"), u"db");
    EXPECT_EQ(protection(u"II 2G Ex db IP66"), u"db");
    EXPECT_EQ(protection(u"II 2G Ex db Gb"), u"db");
    EXPECT_EQ(protection(u"II 2G Ex"), u"(none)");

    EXPECT_TRUE(parseMarking(u"   "_qs).entries.isEmpty());
    // IIC without a preceding group or Ex leaves no entry and does not become the group.
    const Parsed only = parseMarking(u"IIC   T4"_qs);
    EXPECT_EQ(only.entries, (QMap<QString, QString>{{u"temp"_qs, u"T4"_qs}}));
    EXPECT_FALSE(only.complete());
    // An EPL is derived from category and medium when the text has none; lower-case "2g" is no token.
    EXPECT_EQ(parseMarking(u"I 3D Ex tc"_qs).entries.value(u"epl"_qs), u"Dc");
    EXPECT_EQ(parseMarking(u"II\t1G\nEx ia"_qs).entries.value(u"epl"_qs), u"Ga");
    // The EPL is present, but without a readable category the marking stays incomplete.
    EXPECT_FALSE(parseMarking(u"II 2g Ex db Gb"_qs).complete());
    EXPECT_EQ(parseMarking(u"III 2G Gb"_qs).entries.value(u"group"_qs), QString());
    // An EPL found in the text wins over the derived one, which would be Gb for category 2 and G.
    EXPECT_EQ(parseMarking(u"II 2G Mb"_qs).entries.value(u"epl"_qs), u"Mb");
}

TEST(AtexModel, BuilderStringAndNumbers)
{
    // The fields are filled by position. The empty sixth one is the second protection, and it
    // leaves no double blank in the result.
    BuilderFields f{u"II"_qs, u"2"_qs, u"G"_qs, u"Ex"_qs, u"db"_qs, u""_qs, u"IIC"_qs, u"T6"_qs, u"Gb"_qs,
                    u"IP66"_qs, u"-20..+40°C"_qs};
    EXPECT_EQ(buildAtexString(f), u"II 2G Ex db IIC T6 Gb IP66 Ta -20..+40°C");
    f.protection2 = u"eb"_qs;
    EXPECT_EQ(buildAtexString(f), u"II 2G Ex db eb IIC T6 Gb IP66 Ta -20..+40°C");
    f.protection2 = u" db "_qs;
    // The second protection is trimmed before it is compared with the first, and a repeat is
    // written once.
    EXPECT_EQ(buildProtectionString(f.protection, f.protection2), u"db");
    f.taLabel = u"-20  ..  +60°C"_qs;
    // Each run of blanks inside the ambient label shrinks to one; the single ones around the dots
    // remain.
    EXPECT_EQ(buildAtexString(f), u"II 2G Ex db IIC T6 Gb IP66 Ta -20 .. +60°C");
    f.taLabel.clear();
    // An empty label still leaves the word Ta at the end.
    EXPECT_TRUE(buildAtexString(f).endsWith(u"IP66 Ta"));

    // A comma is accepted as the decimal sign. Text that is no finite number gives no value: 1e400
    // exceeds the range of a double, and NaN is refused although it is a floating-point name.
    EXPECT_EQ(readNumber(u" 12,5 "_qs), 12.5);
    EXPECT_FALSE(readNumber(u"abc"_qs));
    EXPECT_FALSE(readNumber(u""_qs));
    EXPECT_FALSE(readNumber(u"1e400"_qs));
    EXPECT_FALSE(readNumber(u"NaN"_qs));
}

TEST(AtexModel, RecognisedTextIsTidied)
{
    EXPECT_EQ(normalizeOcrText(u"II 2G EX db IIC T6 Gb\r\nIp 66"_qs), u"II 2G Ex db IIC T6 Gb IP 66");
    // At the start of the text, 1l and ll are read as the Roman numeral II.
    EXPECT_TRUE(normalizeOcrText(u"1l 2G Ex d IIB T4"_qs).startsWith(u"II 2G Ex d IIB T4"));
    EXPECT_TRUE(normalizeOcrText(u"ll 3D Ex tc"_qs).startsWith(u"II 3D"));
    EXPECT_EQ(normalizeOcrText(u"CE OO81"_qs), u"CE 0081");
    // Just the pair OO after CE is turned into zeros; a lone O between digits is left as it
    // stands.
    EXPECT_EQ(normalizeOcrText(u"CE 0O81"_qs), u"CE 0O81");
    // EX is corrected as a whole word alone, so ATEX and EXd keep their capitals, and lower-case
    // ex is not touched. Brackets and a hyphen count as word ends, as the last case shows.
    EXPECT_EQ(normalizeOcrText(u"ATEX IP66 EXd Ex ex"_qs), u"ATEX IP66 EXd Ex ex");
    EXPECT_EQ(normalizeOcrText(u" \t II\t\t2G   Ex  "_qs), u"II 2G Ex");
    EXPECT_EQ(normalizeOcrText(u"(EX)-Ip"_qs), u"(Ex)-IP");
}

// ---- Substance store ----------------------------------------------------------------------

namespace {

QStringList ids(const std::vector<SubstancePreset> &list)
{
    QStringList out;
    for (const SubstancePreset &p : list)
        out << p.id;
    return out;
}

// A clock that stands still, in microseconds. Ids taken from it would collide unless the id maker
// itself steps on.
qint64 fixedClock()
{
    return 1700000000000000;
}

} // namespace

TEST(AtexSubstances, SeedsThenReadsBackSorted)
{
    StoredSubstances first = readStoredSubstances(std::nullopt);
    EXPECT_TRUE(first.writeBack);
    // The built-ins come in their own order at first; sorting happens when stored text is read
    // back.
    EXPECT_EQ(ids(first.presets),
              QString(u"manual hydrogen acetylene methane propane ethanol gasoline toluene flour_dust sugar_dust coal_dust aluminum_dust wood_dust"_qs)
                  .split(u' '));
    EXPECT_TRUE(readStoredSubstances(u"  \n"_qs).writeBack);
    const QString stored = substancesToJson(first.presets);
    // The keys have a fixed order, absent values are written as null, and whole temperatures keep
    // a decimal: 560.0.
    EXPECT_TRUE(stored.startsWith(
        u"[{\"id\":\"manual\",\"customName\":null,\"gasAitC\":null,\"dustCloudAitC\":null,\"dustLayerAitC\":null},"
        "{\"id\":\"hydrogen\",\"customName\":null,\"gasAitC\":560.0,\"dustCloudAitC\":null,\"dustLayerAitC\":null}"_qs))
        << qPrintable(stored);
    const StoredSubstances again = readStoredSubstances(stored);
    EXPECT_TRUE(again.writeBack);
    EXPECT_TRUE(again.kept.isEmpty());
    // The manual entry stays in front, and the rest follow by id.
    EXPECT_EQ(ids(again.presets),
              QString(u"manual acetylene aluminum_dust coal_dust ethanol flour_dust gasoline hydrogen methane propane sugar_dust toluene wood_dust"_qs)
                  .split(u' '));
    EXPECT_EQ(again.presets[3].dustCloudAitC, 610.0);
    EXPECT_EQ(again.presets[3].dustLayerAitC, 220.0);

    // Custom ids sort between coal_dust and ethanol.
    std::vector<SubstancePreset> list = again.presets;
    list.push_back({u"custom:1700000000000000"_qs, u"X"_qs});
    sortPresets(list);
    EXPECT_EQ(list[4].id, u"custom:1700000000000000");
}

TEST(AtexSubstances, SortingIsStableAndALongListIsWrittenAsEachEntryIs)
{
    // Equal ids keep their order, sorted already or not.
    const std::vector<SubstancePreset> unsorted{{u"b"_qs, u"1"_qs}, {u"manual"_qs}, {u"a"_qs}, {u"b"_qs, u"2"_qs},
                                                {u"manual"_qs, u"x"_qs}, {u"b"_qs, u"3"_qs}};
    for (std::vector<SubstancePreset> list : {unsorted, std::vector<SubstancePreset>{}}) {
        std::vector<SubstancePreset> expected = list;
        std::stable_sort(expected.begin(), expected.end(), presetBefore);
        sortPresets(list);
        EXPECT_EQ(list, expected);
        // Sorting again exercises input that is already in order, which has to stay exactly as it
        // is.
        sortPresets(list);
        EXPECT_EQ(list, expected);
    }

    // Long enough to be written in slices: the entries as each alone is written, in order,
    // then the kept elements.
    std::vector<SubstancePreset> many;
    // The entries vary so that a slice border can fall on different shapes: every ninth has no
    // name, the others have quotes and a line break to escape, and every second one has no cloud
    // temperature.
    for (int i = 0; i < 40000; ++i)
        many.push_back({u"custom:%1"_qs.arg(1000000 + i), i % 9 == 0 ? std::optional<QString>() : u"S \"%1\"\n"_qs.arg(i),
                        200.0 + i % 300, i % 2 ? std::optional<double>(0.5) : std::nullopt});
    const QList<QJsonValue> kept{QJsonValue(7), QJsonValue(u"x"_qs)};
    QStringList elements;
    // Each entry is written as a list of its own and stripped of the brackets, which gives the
    // reference text without relying on slicing.
    for (const SubstancePreset &p : many)
        elements << substancesToJson({p}).mid(1).chopped(1);
    elements << u"7"_qs << u"\"x\""_qs;
    // Comparing inside EXPECT_TRUE keeps a failure from printing both very long texts.
    EXPECT_TRUE(substancesToJson(many, kept) == u'[' + elements.join(u',') + u']');
}

TEST(AtexSubstances, OlderEntriesAndOddIdsConvert)
{
    setCustomIdClock(fixedClock);
    const StoredSubstances s = readStoredSubstances(
        uR"([{"name":"Hidrojen","gasAitC":560},{"name":"  My Solvent ","gasAitC":400,"dustCloudAitC":null},)"
        uR"({"gasAitC":null},{"id":"strange","customName":"Odd"},{"id":"other"},{"id":7,"gasAitC":1.5}])"_qs);
    // The clock is restored before the first ASSERT, which would leave the function early and let
    // later tests run with the fixed time.
    setCustomIdClock(nullptr);
    ASSERT_TRUE(s.writeBack);
    EXPECT_TRUE(s.kept.isEmpty());
    // Manual goes back in front; the two custom ids differ although made in the same microsecond.
    EXPECT_EQ(ids(s.presets), QString(u"manual 7 custom:1700000000000000 custom:1700000000000001 hydrogen other strange"_qs).split(u' '));
    // A recognised older name becomes the built-in id and the name itself is dropped.
    EXPECT_EQ(s.presets[4], (SubstancePreset{u"hydrogen"_qs, std::nullopt, 560.0}));
    EXPECT_EQ(s.presets[2].customName, u"My Solvent");
    EXPECT_EQ(s.presets[2].gasAitC, 400.0);
    // An entry with neither id nor name gets an empty name, not an absent one; std::nullopt would
    // fail this comparison.
    EXPECT_EQ(s.presets[3].customName, QString());
    EXPECT_EQ(s.presets[1].gasAitC, 1.5);
    EXPECT_EQ(s.presets[6].customName, u"Odd");

    EXPECT_EQ(legacyNameToId(u"Özel/Manuel"_qs), u"manual");
    EXPECT_EQ(legacyNameToId(u"Ввести вручну"_qs), u"manual");
    // Extra text around a known name, such as a formula or another word, does not prevent the
    // match. A name without a match gets a new custom id.
    EXPECT_EQ(legacyNameToId(u"Propan (C3H8)"_qs), u"propane");
    EXPECT_EQ(legacyNameToId(u"Kömür Tozu"_qs), u"coal_dust");
    EXPECT_EQ(legacyNameToId(u"Super Benzin"_qs), u"gasoline");
    EXPECT_TRUE(legacyNameToId(u"Xylene"_qs).startsWith(u"custom:"));
}

// An entry without an id keeps the user's name for it: the older form's "name" first, else its
// own "customName"; a name of another type keeps the entry as it stood.
TEST(AtexSubstances, AnEntryWithoutAnIdKeepsItsName)
{
    struct Case
    {
        const char16_t *element;
        const char16_t *id; // the id's start
        std::optional<QString> name;
        std::optional<double> gas;
    };
    // A null id counts as missing. The blanks in " Two Words " stay because customName is taken
    // over unchanged, whereas the older "name" is trimmed. With "Hidrojen" the known id is found
    // through "name", and then neither name is kept.
    const Case cases[] = {
        {uR"({"customName":"GoodTwo","gasAitC":400})", u"custom:", u"GoodTwo"_qs, 400.0},
        {uR"({"id":null,"customName":" Two Words ","dustCloudAitC":null})", u"custom:", u" Two Words "_qs, std::nullopt},
        {uR"({"name":"My Solvent","customName":"Other","gasAitC":300})", u"custom:", u"My Solvent"_qs, 300.0},
        {uR"({"name":"Hidrojen","customName":"H2","gasAitC":560})", u"hydrogen", std::nullopt, 560.0},
        {uR"({"customName":null,"gasAitC":200})", u"custom:", QString(), 200.0},
    };
    for (const Case &c : cases) {
        const QString element = QString::fromUtf16(c.element);
        SCOPED_TRACE(element.toStdString());
        const StoredSubstances s = readStoredSubstances(u'[' + element + u']');
        ASSERT_TRUE(s.writeBack);
        ASSERT_EQ(s.presets.size(), 2u);
        // The manual entry was added in front, so the element under test is at index 1.
        const SubstancePreset &p = s.presets[1];
        EXPECT_TRUE(p.id.startsWith(QStringView(c.id))) << p.id.toStdString();
        EXPECT_EQ(p.customName, c.name);
        EXPECT_EQ(p.gasAitC, c.gas);
        // Written back in the current form, the name with it.
        const StoredSubstances again = readStoredSubstances(substancesToJson(s.presets, s.kept));
        EXPECT_EQ(again.presets, s.presets);
    }
    const StoredSubstances odd = readStoredSubstances(uR"([{"customName":5,"gasAitC":1}])"_qs);
    EXPECT_EQ(ids(odd.presets), QStringList{u"manual"_qs});
    ASSERT_EQ(odd.kept.size(), 1);
    // The element keeps its number as a number, so nothing the user stored is lost.
    EXPECT_EQ(odd.kept[0].toObject().value(u"customName"_qs), 5);
}

TEST(AtexSubstances, UnreadableElementsAreKeptAndTheRestLoads)
{
    // A string temperature no longer discards the list: that element stays as it was.
    const QString stored =
        uR"([{"id":"hydrogen","customName":null,"gasAitC":"560","dustCloudAitC":null,"dustLayerAitC":null},)"
        uR"({"id":"custom:5","customName":"Solvent","gasAitC":12.4,"dustCloudAitC":null,"dustLayerAitC":null},)"
        uR"(42,{"id":"x","customName":3}])"_qs;
    const StoredSubstances s = readStoredSubstances(stored);
    EXPECT_TRUE(s.writeBack);
    // The hydrogen element failed on its string temperature and is kept raw; no built-in hydrogen
    // is put in its place. Of the four elements just custom:5 loads, next to the added manual
    // entry.
    EXPECT_EQ(ids(s.presets), (QStringList{u"manual"_qs, u"custom:5"_qs}));
    ASSERT_EQ(s.kept.size(), 3);
    const QString written = substancesToJson(s.presets, s.kept);
    // Kept elements follow the presets in their original order. Their keys come out
    // alphabetically, as QJsonObject holds them, while the presets use the fixed order with the id
    // first.
    EXPECT_TRUE(written.endsWith(
        uR"({"id":"custom:5","customName":"Solvent","gasAitC":12.4,"dustCloudAitC":null,"dustLayerAitC":null},)"
        uR"({"customName":null,"dustCloudAitC":null,"dustLayerAitC":null,"gasAitC":"560","id":"hydrogen"},42,{"customName":3,"id":"x"}])"_qs))
        << qPrintable(written);
    // What was kept stays kept at the next reading.
    const StoredSubstances next = readStoredSubstances(written);
    EXPECT_EQ(next.kept.size(), 3);
    // Writing a second time gives the same text, so repeated loading and saving neither grows nor
    // reorders the list.
    EXPECT_EQ(substancesToJson(next.presets, next.kept), written);

    // Text that is no list: the built-ins serve in memory, the stored text is not rewritten.
    for (const QString &bad : {u"null"_qs, u"{\"id\":\"x\"}"_qs, u"not json"_qs, u"\"text\""_qs}) {
        const StoredSubstances r = readStoredSubstances(bad);
        // Valid JSON that is no array is treated like broken text. Writing the 13 built-ins back
        // would overwrite what the user had stored.
        EXPECT_FALSE(r.writeBack) << qPrintable(bad);
        EXPECT_EQ(r.presets.size(), 13u);
    }
    // An empty list holds the manual entry alone.
    const StoredSubstances empty = readStoredSubstances(u"[]"_qs);
    EXPECT_EQ(ids(empty.presets), QStringList{u"manual"_qs});
    EXPECT_TRUE(empty.writeBack);
}

// Names are written as a JSON document writes them, whatever they hold (every control
// character, quotes, backslashes, other scripts, a lone surrogate, megabytes), and read back whole.
TEST(AtexSubstances, NamesAreWrittenAsJsonWritesThemAndReadBackWhole)
{
    // Every ASCII character from 1 to 127; the null character is left out.
    QString ascii;
    for (char16_t c = 1; c < 0x80; ++c)
        ascii += QChar(c);
    // The long name repeats four characters, three of which need escaping, up to about five
    // million characters. The last name is empty, and it is expected back as a present but empty
    // name.
    const QString names[] = {ascii, u"Ω 中 ि ب 😀 \u2028 \u00a0 \\\" end"_qs, u"lone "_qs + QChar(0xd800) + u" high"_qs,
                             u"x\"\\\n"_qs.repeated(5 * 1024 * 1024 / 4), QString()};
    for (const QString &name : names) {
        SCOPED_TRACE(name.left(40).toStdString());
        const std::vector<SubstancePreset> list{{u"custom:7"_qs, name, 300.5, std::nullopt, 120}};
        const QString written = substancesToJson(list);
        // Qt writes the name as the one element of an array; taking off the two brackets leaves
        // the quoted string to expect.
        const QByteArray reference = QJsonDocument(QJsonArray{name}).toJson(QJsonDocument::Compact);
        const QString quoted = QString::fromUtf8(reference.mid(1, reference.size() - 2));
        const QString expected = uR"([{"id":"custom:7","customName":)"_qs + quoted
            + uR"(,"gasAitC":300.5,"dustCloudAitC":null,"dustLayerAitC":120.0}])"_qs;
        EXPECT_TRUE(written == expected) << written.right(90).toStdString() << "\n" << expected.right(90).toStdString();
        const StoredSubstances back = readStoredSubstances(written);
        ASSERT_EQ(back.presets.size(), 2u);
        // The result is compared with what QJsonDocument reads from its own text, not with the raw
        // name, so the lone surrogate is held to Qt's treatment of it.
        EXPECT_EQ(back.presets[1].customName, QJsonDocument::fromJson(reference).array().at(0).toString());
    }
}
