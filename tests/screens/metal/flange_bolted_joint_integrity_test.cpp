#include "screens/metal/flange_bolted_joint_integrity.h"
#include "screens/metal/flange_bolted_joint_integrity_screen.h"

#include "pdf/document.h"
#include "pdf/poppler.h"
#include "platform/font_source.h"
#include "platform/store/preferences.h"
#include "platform/store/settings_preferences.h"
#include "platform/print_service.h"
#include "platform/share_service.h"
#include "platform/temp_folder.h"
#include "screens/saved_lists.h"
#include "support/failing_store.h"
#include "support/held_preferences.h"
#include "support/layout_check.h"
#include "support/outcome_recorder.h"
#include "support/screen_fixture.h"
#include "ui/controls/chip.h"
#include "ui/page/expansion_tile.h"
#include "ui/controls/icon_button.h"
#include "ui/controls/switch.h"
#include "ui/frame/tab_bar.h"
#include "ui/fields/text_field.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

using core::json::Value;
using namespace flange;
using Screen = FlangeBoltedJointIntegrityScreen;

namespace {

BjiRecord fromText(const QString &json)
{
    return BjiRecord::fromJson(*core::json::parse(json));
}

// The stored form of `count` records, ids and tags numbered from 0.
QString storedRecords(int count)
{
    QString json = u"["_qs;
    for (int i = 0; i < count; ++i)
        json += (i ? u","_qs : QString()) + uR"({"id":"%1","tag":"FL-%1"})"_qs.arg(i);
    return json + u"]"_qs;
}

using testing_ui::HeldPreferences;

} // namespace

// ---- Record model ------------------------------------------------------------------------------

TEST(FlangeRecords, ToJsonWritesTheKeysInOrderAndReadsBackTheSame)
{
    BjiRecord r;
    r.id = u"1718000000000"_qs;
    r.createdAtIso = u"2024-03-07T09:05:12.345"_qs;
    r.tag = u"P-101"_qs;
    r.gasket = u"SW 316L \"spiral\""_qs;
    r.criticalService = true;
    r.finalTorqueNm = 20;
    r.gapRightMm = 1.25;
    r.calculator = {20.0, 80.0, 0.18, 288.0};
    for (const QString &id : checklistIds())
        r.checklist.emplace_back(id, id == u"washers");
    const core::json::Value json = r.toJson();
    QStringList keys;
    for (const auto &m : json.members())
        keys << m.first;
    EXPECT_EQ(keys, (QStringList{u"id"_qs, u"createdAtIso"_qs, u"tag"_qs, u"location"_qs, u"service"_qs, u"line"_qs, u"flangeStd"_qs,
                                 u"size"_qs, u"rating"_qs, u"gasket"_qs, u"boltGrade"_qs, u"boltQty"_qs, u"lubricant"_qs, u"toolId"_qs,
                                 u"toolCalDate"_qs, u"tighteningPattern"_qs, u"tighteningPasses"_qs, u"testMethod"_qs, u"result"_qs,
                                 u"notes"_qs, u"criticalService"_qs, u"finalTorqueNm"_qs, u"gapTopMm"_qs, u"gapRightMm"_qs,
                                 u"gapBottomMm"_qs, u"gapLeftMm"_qs, u"calculator"_qs, u"checklist"_qs}));
    const QString text = core::json::write(json);
    EXPECT_TRUE(text.contains(uR"("finalTorqueNm":20.0,"gapTopMm":null,"gapRightMm":1.25)"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(uR"("calculator":{"boltDiaMm":20.0,"boltLoadKn":80.0,"kFactor":0.18,"torqueNm":288.0})"_qs));
    EXPECT_TRUE(text.contains(uR"("checklist":{"id_match":false,)"_qs));
    EXPECT_EQ(fromText(text), r);
    EXPECT_EQ(checklistIds().size(), 23);
}

TEST(FlangeRecords, FromJsonTakesDefaultsForMissingAndWronglyTypedMembers)
{
    const RecordList list = readRecords(uR"([1,"x",{"id":5,"tag":"P-101"}])"_qs, true);
    ASSERT_EQ(list.entries.size(), 1u);
    const BjiRecord &r = list.entries[0].record;
    EXPECT_EQ(r.id, u"5"_qs);
    EXPECT_EQ(r.tag, u"P-101"_qs);
    EXPECT_TRUE(r.location.isEmpty() && r.gasket.isEmpty() && r.createdAtIso.isEmpty());
    EXPECT_FALSE(r.criticalService);
    EXPECT_FALSE(r.finalTorqueNm || r.gapTopMm || r.gapLeftMm);
    EXPECT_EQ(r.calculator, BjiCalcSnapshot{});
    EXPECT_TRUE(r.checklist.empty());
    EXPECT_EQ(list.otherItems.size(), 2u);

    EXPECT_FALSE(fromText(uR"({"criticalService":"true"})"_qs).criticalService);
    EXPECT_FALSE(fromText(uR"({"finalTorqueNm":"120"})"_qs).finalTorqueNm);
    EXPECT_EQ(fromText(uR"({"finalTorqueNm":120})"_qs).finalTorqueNm, 120.0);
    const BjiRecord checks = fromText(uR"({"checklist":{"a":1,"b":true,"c":"true"}})"_qs);
    ASSERT_EQ(checks.checklist.size(), 3u);
    EXPECT_EQ(checks.checkedCount(), 1);
    EXPECT_TRUE(checks.isChecked(u"b"_qs));
    EXPECT_EQ(fromText(uR"({"calculator":null})"_qs).calculator, BjiCalcSnapshot{});
    EXPECT_EQ(fromText(uR"({"calculator":[1,2]})"_qs).calculator, BjiCalcSnapshot{});
    EXPECT_EQ(fromText(uR"({"calculator":{"kFactor":0.2,"torqueNm":"9"}})"_qs).calculator.kFactor, 0.2);
    EXPECT_EQ(fromText(uR"({"createdAt":"2024-01-02T03:04:05"})"_qs).createdAtIso, u"2024-01-02T03:04:05"_qs);
    EXPECT_EQ(fromText(uR"({"createdAt":"old","createdAtIso":"new"})"_qs).createdAtIso, u"new"_qs);
    EXPECT_EQ(fromText(uR"({"createdAtIso":null,"createdAt":"old"})"_qs).createdAtIso, u"old"_qs);
    EXPECT_EQ(fromText(uR"({"tag":12,"boltQty":8.0,"notes":true})"_qs).tag, u"12"_qs);
    EXPECT_EQ(fromText(uR"({"boltQty":8.0})"_qs).boltQty, u"8.0"_qs);
}

TEST(FlangeRecords, UnreadableStoresGiveNoRecords)
{
    struct Case
    {
        std::optional<QString> text;
        bool present;
        bool unreadable;
    };
    const Case cases[] = {
        {std::nullopt, false, false}, {u""_qs, true, false},          {u"  \n "_qs, true, false},
        {u"{\"id\":1}"_qs, true, true}, {u"[{\"id\":1"_qs, true, true}, {std::nullopt, true, true},
        {u"[{\"id\":1},{\"id\":2},{\"id\":"_qs, true, true},
    };
    for (const Case &c : cases) {
        const RecordList list = readRecords(c.text, c.present);
        EXPECT_TRUE(list.entries.empty()) << c.text.value_or(u"(none)"_qs).toStdString();
        EXPECT_EQ(list.unreadable, c.unreadable) << c.text.value_or(u"(none)"_qs).toStdString();
        EXPECT_EQ(writeRecords(list), u"[]"_qs) << c.text.value_or(u"(none)"_qs).toStdString();
    }
}

TEST(FlangeRecords, ReadingInBatchesGivesWhatReadingAtOnceGives)
{
    const std::optional<QString> texts[] = {
        std::nullopt, u""_qs, u"[]"_qs, uR"([{"id":"1","tag":"A"},7,{"id":"2"},null,{"id":"3"}])"_qs,
        uR"([{"id":"1"},{"id":"2"},{"id":"3"},{"id":"4"}])"_qs,
        // Broken after records that read well: none of them is kept.
        uR"([{"id":"1"},{"id":"2"},{"id":"3"},{"id":)"_qs, uR"([{"id":"1"},{"id":"2"}] x)"_qs, u"{}"_qs,
    };
    for (const std::optional<QString> &text : texts) {
        const RecordList whole = readRecords(text, true);
        for (int batch : {1, 2, 3}) {
            flange::RecordReader reader(text, true);
            int calls = 1;
            while (!reader.read(batch))
                ++calls;
            const RecordList list = reader.take();
            const std::string what = text.value_or(u"(none)"_qs).toStdString() + " by " + std::to_string(batch);
            EXPECT_EQ(list.unreadable, whole.unreadable) << what;
            EXPECT_EQ(writeRecords(list), writeRecords(whole)) << what;
            ASSERT_EQ(list.entries.size(), whole.entries.size()) << what;
            for (std::size_t i = 0; i < list.entries.size(); ++i)
                EXPECT_EQ(list.entries[i].record, whole.entries[i].record) << what;
            if (!whole.unreadable && text && text->size() > 2) {
                EXPECT_GT(calls, 1) << what;
            }
        }
    }
}

// A list damaged after records that read well gives none of them, or where asked for them, the
// records before the damage, written back as they were read (across the blocks the reader
// makes); either way it is unreadable.
TEST(FlangeRecords, ADamagedListGivesTheRecordsBeforeItsDamageWhereAsked)
{
    QString many = u"["_qs;
    for (int i = 0; i < 9000; ++i)
        many += uR"({"id":"%1"},)"_qs.arg(i);
    const struct
    {
        QString text;
        QString readable; // what the records read before the damage write
    } cases[] = {
        {uR"([{"id":"1"},7,{"id":"2"},{"id":)"_qs, uR"([{"id":"1"},{"id":"2"},7])"_qs},
        {uR"([{"id":"1"},{"id":"2"}] x)"_qs, uR"([{"id":"1"},{"id":"2"}])"_qs},
        {many + u"{\"id\""_qs, many.chopped(1) + u"]"_qs},
        {uR"([{"id":)"_qs, u"[]"_qs},
        {u"{\"id\":1}"_qs, u"[]"_qs},
    };
    for (const auto &c : cases) {
        for (const int batch : {1, 1000, std::numeric_limits<int>::max()}) {
            SCOPED_TRACE(c.text.left(60).toStdString() + " by " + std::to_string(batch));
            for (const bool keepReadable : {false, true}) {
                flange::RecordReader reader(c.text, true);
                while (!reader.read(batch)) {
                }
                const RecordList list = reader.take(keepReadable);
                EXPECT_TRUE(list.unreadable);
                EXPECT_EQ(writeRecords(list), keepReadable ? c.readable : u"[]"_qs);
            }
        }
    }
}

TEST(FlangeRecords, WritingKeepsWhatWasStored)
{
    RecordList list = readRecords(
        uR"([{"id":"1","tag":"A","extra":{"k":[1,2]},"finalTorqueNm":"12","checklist":{"x":1}},7,{"id":"2"},null])"_qs,
        true);
    ASSERT_EQ(list.entries.size(), 2u);
    BjiRecord fresh;
    fresh.id = u"3"_qs;
    list.prepend(fresh);
    EXPECT_EQ(list.removeId(u"2"_qs), 1);
    const QString written = writeRecords(list);
    EXPECT_TRUE(written.startsWith(uR"([{"id":"3","createdAtIso":"")"_qs)) << written.toStdString();
    EXPECT_TRUE(written.endsWith(
        uR"(},{"id":"1","tag":"A","extra":{"k":[1,2]},"finalTorqueNm":"12","checklist":{"x":1}},7,null])"_qs))
        << written.toStdString();
}

TEST(FlangeRecords, AWriterWritesTheListAsItWasWhenMade)
{
    RecordList list = readRecords(uR"([{"id":"1"},7,{"id":"2"}])"_qs, true);
    const std::function<QString()> before = recordsWriter(list);
    BjiRecord fresh;
    fresh.id = u"3"_qs;
    list.prepend(fresh);
    const std::function<QString()> added = recordsWriter(list);
    EXPECT_EQ(list.removeId(u"1"_qs), 1);
    list.prepend(fresh);
    const QString freshText = list.entries.front().json;
    EXPECT_EQ(before(), uR"([{"id":"1"},{"id":"2"},7])"_qs);
    EXPECT_EQ(added(), u"["_qs + freshText + uR"(,{"id":"1"},{"id":"2"},7])"_qs);
    EXPECT_EQ(writeRecords(list), u"["_qs + freshText + u',' + freshText + uR"(,{"id":"2"},7])"_qs);

    // Entries filled in directly are written as they stand.
    RecordList direct;
    direct.entries.emplace_back(fresh);
    direct.entries.emplace_back(BjiRecord{}, uR"({"id":"2"})"_qs);
    EXPECT_EQ(writeRecords(direct), u"["_qs + freshText + uR"(,{"id":"2"}])"_qs);
}

TEST(FlangeRecords, ALongListIsWrittenAsItsObjectsWrittenWhole)
{
    // Long enough to be written in slices; stored with spaces and number forms of its own, and
    // elements that are no objects between the records.
    QString stored = u"[ "_qs;
    for (int i = 0; i < 20000; ++i)
        stored += (i > 0 ? u" ,\n"_qs : QString()) + (i % 5000 == 7 ? u"1.50 , "_qs : QString())
            + uR"({ "id" : "%1", "tag":"T-%1", "finalTorqueNm": 1.0e2, "extra" : [ true ] })"_qs.arg(i);
    stored += u" ]"_qs;
    RecordList list = readRecords(stored, true);
    ASSERT_EQ(list.entries.size(), 20000u);
    BjiRecord first, second;
    first.id = u"new-1"_qs;
    second.id = u"new-2"_qs;
    second.notes = u"a \"quoted\"\nnote"_qs;
    list.prepend(first);
    list.prepend(second);
    EXPECT_EQ(list.removeId(u"12345"_qs), 1);
    EXPECT_EQ(list.entries[0].record.id, u"new-2"_qs);
    EXPECT_EQ(list.entries[1].record.id, u"new-1"_qs);
    EXPECT_EQ(list.entries[2].record.id, u"0"_qs);

    // What the list was written as before: an array of the stored objects, new records by toJson.
    Value expected = Value::array();
    expected.append(second.toJson());
    expected.append(first.toJson());
    std::vector<Value> others;
    const std::optional<Value> parsed = core::json::parse(stored);
    ASSERT_TRUE(parsed);
    for (const Value &item : parsed->items()) {
        if (!item.isObject())
            others.push_back(item);
        else if (item.find(u"id"_qs)->toString() != u"12345")
            expected.append(item);
    }
    for (const Value &item : others)
        expected.append(item);
    const QString written = writeRecords(list);
    EXPECT_TRUE(written == core::json::write(expected));
    EXPECT_EQ(readRecords(written, true).entries.size(), 20001u);
}

TEST(FlangeRecords, ParsesNumbersAsTheScreenReadsThem)
{
    EXPECT_EQ(parseNum(u"12,5"_qs), 12.5);
    EXPECT_EQ(parseNum(u"  12.5 "_qs), 12.5);
    EXPECT_EQ(parseNum(u"-1e3"_qs), -1000.0);
    for (const QString &none : {u""_qs, u"   "_qs, u"12a"_qs, u"1.000,5"_qs})
        EXPECT_FALSE(parseNum(none)) << none.toStdString();
    EXPECT_TRUE(std::isnan(*parseNum(u"NaN"_qs)));
}

TEST(FlangeRecords, EstimatesTheBoltTorque)
{
    struct Case
    {
        const char16_t *d, *f, *k;
        std::optional<double> torque;
        TorqueEstimate::Note note;
    };
    using N = TorqueEstimate::Note;
    const Case cases[] = {
        {u"20", u"80", u"0.18", 288.0, N::Main},      {u"20", u"80", u"0.25", 400.0, N::Main},
        {u"20", u"80", u"0.12", 192.0, N::Main},      {u"16,5", u"80", u"0.18", 0.18 * 80000 * 0.0165, N::Main},
        {u"20", u"80", u"0", std::nullopt, N::NotPositive}, {u"-20", u"80", u"0.18", std::nullopt, N::NotPositive},
        {u"20", u"", u"0.18", std::nullopt, N::NotNumbers}, {u"20", u"abc", u"0.18", std::nullopt, N::NotNumbers},
        {u"NaN", u"80", u"0.18", std::nullopt, N::NotNumbers}, {u"1e400", u"80", u"0.18", std::nullopt, N::NotNumbers},
        {u"1e300", u"1e300", u"0.18", std::nullopt, N::NotNumbers},
    };
    for (const Case &c : cases) {
        const TorqueEstimate e = estimateTorque(QString::fromUtf16(c.d), QString::fromUtf16(c.f), QString::fromUtf16(c.k));
        EXPECT_EQ(e.note, c.note) << QString::fromUtf16(c.d).toStdString();
        ASSERT_EQ(e.torqueNm.has_value(), c.torque.has_value()) << QString::fromUtf16(c.d).toStdString();
        if (c.torque) {
            EXPECT_NEAR(*e.torqueNm, *c.torque, 1e-9);
        }
    }
}

TEST(FlangeRecords, FormatsDatesNamesAndMarks)
{
    EXPECT_EQ(formatDateTime(u"2024-03-07T09:05:12.345"_qs, true), u"2024-03-07 09:05"_qs);
    EXPECT_EQ(formatDateTime(u"2024-03-07T09:05:12.345"_qs, false), u"07.03.2024 09:05"_qs);
    EXPECT_EQ(formatDateTime(u"2024-03-07"_qs, false), u"07.03.2024 00:00"_qs);
    const QDateTime utc(QDate(2024, 3, 7), QTime(9, 5), QTimeZone::utc());
    EXPECT_EQ(formatDateTime(u"2024-03-07T09:05:00Z"_qs, true), utc.toLocalTime().toString(u"yyyy-MM-dd HH:mm"_qs));
    for (const QString &kept : {u"yesterday"_qs, u""_qs, u"2024-13-07T09:05"_qs, u"2024-02-30"_qs})
        EXPECT_EQ(formatDateTime(kept, true), kept) << kept.toStdString();

    BjiRecord r;
    r.id = u"1718000000000"_qs;
    EXPECT_EQ(safeFileName(reportFileName(r)), u"BJI_1718000000000.pdf"_qs);
    r.tag = u"P-101/A"_qs;
    EXPECT_EQ(safeFileName(reportFileName(r)), u"BJI_P-101_A.pdf"_qs);
    EXPECT_EQ(safeFileName(u" ..\\a:b*c?d\"e<f>g|h "_qs), u".._a_b_c_d_e_f_g_h"_qs);
    EXPECT_EQ(pdfSafe(u"\u2611 a \u2610 b \u2705 c \u274C d \u2714 e \u2713"_qs), u"[x] a [ ] b [x] c [ ] d x e x"_qs);
    EXPECT_EQ(textLines(u"a\n\n  b  \n \n"_qs), (QStringList{u"a"_qs, u"b"_qs}));
}

TEST(FlangeRecords, MinimumInformation)
{
    EXPECT_TRUE(hasMinimumInfo(u"P-1"_qs, {}, {}, u"SW"_qs));
    EXPECT_TRUE(hasMinimumInfo({}, u"Unit 2"_qs, u"L-7"_qs, u"SW"_qs));
    EXPECT_FALSE(hasMinimumInfo({}, u"Unit 2"_qs, {}, u"SW"_qs));
    EXPECT_FALSE(hasMinimumInfo(u"P-1"_qs, {}, {}, u"   "_qs));
}

// ---- Screen ------------------------------------------------------------------------------------

namespace {

class FlangeScreenTest : public screen_test::ScreenTest<Screen>
{
protected:
    FlangeScreenTest()
        : folder(dir.path())
        , scopedStore(store)
        , scopedShare(share)
        , scopedPrint(print)
        , scopedFolder(folder)
    {
    }

    const AppLocalizations &l() const { return AppLocalizations::of(); }
    QString stored() const { return store.raw(platform::PrefKey::FlangeRecords).toString(); }
    void type(Screen::Field f, const QString &text) { screen->field(f)->edit()->setText(text); }
    void tab(int index)
    {
        screen->tabBar()->setCurrentIndex(index);
        testing_ui::settle();
    }
    // A record stored before the screen opened: the screen is opened again to read it.
    void reopenWith(const QString &text)
    {
        store.plant(platform::PrefKey::FlangeRecords, text);
        m_screen.reset(new Screen);
        screen = m_screen.get();
        screen->resize(800, 1000);
        screen->show();
        testing_ui::settle();
    }
    QString recordPdfText()
    {
        EXPECT_FALSE(print.jobs().isEmpty());
        return print.jobs().isEmpty() ? QString() : poppler::lines(print.jobs().last().bytes).join(u'\n');
    }

    QTemporaryDir dir;
    platform::MemoryPreferences store;
    platform::FakeShareService share;
    platform::FakePrintService print;
    platform::FakeTempFolder folder;
    platform::ScopedPreferences scopedStore;
    platform::ScopedShareService scopedShare;
    platform::ScopedPrintService scopedPrint;
    platform::ScopedTempFolder scopedFolder;
};

const QString kStoredRecord =
    uR"([{"id":"1718000000000","createdAtIso":"2024-03-07T09:05:12.345","tag":"P-101/A","location":"Unit 2",)"
    uR"("line":"L-7","service":"Steam","flangeStd":"ASME B16.5","size":"DN100","rating":"CL300","gasket":"SW \u2713",)"
    uR"("criticalService":true,"finalTorqueNm":352.84,"gapRightMm":1.25,"result":"","future":{"a":[1]},)"
    uR"("checklist":{"id_match":true,"washers":true,"lube_std":false}}])"_qs;

} // namespace

TEST_F(FlangeScreenTest, OpensOnTheGuideAndReadsTheStoreOnce)
{
    EXPECT_EQ(screen->tabBar()->currentIndex(), Screen::GuideTab);
    EXPECT_EQ(screen->tabBar()->count(), 6);
    EXPECT_EQ(screen->tabBar()->tabText(Screen::RecordsTab), u"Logs"_qs);
    EXPECT_FALSE(screen->isLoading());
    tab(Screen::GuideTab);
    int guideCards = 0;
    for (ui::ExpansionTile *t : screen->findChildren<ui::ExpansionTile *>())
        if (t->isVisibleTo(screen)) {
            ++guideCards;
            EXPECT_FALSE(t->isExpanded());
        }
    EXPECT_EQ(guideCards, 6);
    tab(Screen::RecordsTab);
    EXPECT_TRUE(testing_ui::showsText(screen, l().flange_bji_records_empty()));
    EXPECT_EQ(store.writeCount(), 0);

    // A fresh screen shows the progress indicator until the store has been read.
    Screen fresh;
    EXPECT_TRUE(fresh.isLoading());
    testing_ui::settle();
    EXPECT_FALSE(fresh.isLoading());
}

TEST_F(FlangeScreenTest, ReferencePagesDropEmptyLinesAndFollowTheLanguage)
{
    tab(Screen::FaultsTab);
    QList<ui::ExpansionTile *> faults;
    for (ui::ExpansionTile *t : screen->findChildren<ui::ExpansionTile *>())
        if (t->isVisibleTo(screen))
            faults << t;
    ASSERT_EQ(faults.size(), 4);
    faults[0]->setExpanded(true);
    EXPECT_EQ(faults[0]->title(), l().flange_bji_fault1_title());
    EXPECT_TRUE(testing_ui::showsText(screen, l().flange_bji_fault1_symptom()));
    EXPECT_TRUE(testing_ui::showsText(screen, textLines(l().flange_bji_fault1_causes()).first()));
    switchLanguage(u"de"_qs);
    testing_ui::settle();
    EXPECT_EQ(faults[0]->title(), l().flange_bji_fault1_title());
    EXPECT_TRUE(testing_ui::showsText(screen, textLines(l().flange_bji_fault1_actions()).last()));
    tab(Screen::StandardsTab);
    EXPECT_TRUE(testing_ui::showsText(screen, l().flange_bji_std_ei_bji_name()));
    EXPECT_TRUE(testing_ui::showsText(screen, u"ASME PCC-1"_qs));
    EXPECT_TRUE(testing_ui::showsText(screen, l().flange_bji_std_iso898_desc()));
}

TEST_F(FlangeScreenTest, CalculatesTheTorqueOnPress)
{
    tab(Screen::CalcTab);
    ASSERT_TRUE(testing_ui::press(screen, l().flange_bji_calc_btn()));
    EXPECT_EQ(screen->torqueResultText(), u"Result: 288.0 N\u00B7m"_qs);
    EXPECT_TRUE(testing_ui::showsText(screen, u"Result: 288.0 N\u00B7m"_qs));
    EXPECT_TRUE(testing_ui::showsText(screen, l().flange_bji_calc_note_main()));

    // A chip sets K and leaves the shown result alone.
    ASSERT_TRUE(testing_ui::press(screen, l().flange_bji_calc_chip_dry()));
    EXPECT_EQ(screen->field(Screen::KFactor)->text(), u"0.25"_qs);
    EXPECT_EQ(screen->torqueResultText(), u"Result: 288.0 N\u00B7m"_qs);
    testing_ui::press(screen, l().flange_bji_calc_btn());
    EXPECT_EQ(screen->torqueNm(), 400.0);
    testing_ui::press(screen, l().flange_bji_calc_chip_lowfric());
    testing_ui::press(screen, l().flange_bji_calc_btn());
    EXPECT_EQ(screen->torqueNm(), 192.0);

    // The note keeps its language; the prefix follows the new one.
    switchLanguage(u"de"_qs);
    EXPECT_TRUE(screen->torqueResultText().startsWith(l().flange_bji_calc_result_prefix()));
    screen_test::setLanguage(u"en"_qs);
    EXPECT_EQ(screen->calcNote(), AppLocalizations::of().flange_bji_calc_note_main());
    screen->retranslate();

    type(Screen::KFactor, u"0"_qs);
    testing_ui::press(screen, l().flange_bji_calc_btn());
    EXPECT_FALSE(screen->torqueNm());
    EXPECT_EQ(screen->calcNote(), l().flange_bji_calc_err_positive());
    EXPECT_FALSE(testing_ui::showsText(screen, u"Result: 192.0 N\u00B7m"_qs));
    type(Screen::KFactor, u"0.18"_qs);
    type(Screen::BoltLoad, u""_qs);
    testing_ui::press(screen, l().flange_bji_calc_btn());
    EXPECT_EQ(screen->calcNote(), l().flange_bji_calc_err_numbers());
    type(Screen::BoltLoad, u"Infinity"_qs);
    testing_ui::press(screen, l().flange_bji_calc_btn());
    EXPECT_EQ(screen->calcNote(), l().flange_bji_calc_err_numbers());
}

TEST_F(FlangeScreenTest, SavesARecordWithMinimumInformation)
{
    tab(Screen::ChecklistTab);
    testing_ui::press(screen, l().flange_bji_btn_save());
    EXPECT_EQ(screen_test::takeSnack(), l().flange_bji_snack_mininfo());
    type(Screen::Location, u"Unit 2"_qs);
    type(Screen::Gasket, u"SW 316L"_qs);
    testing_ui::press(screen, l().flange_bji_btn_save());
    EXPECT_EQ(screen_test::takeSnack(), l().flange_bji_snack_mininfo());
    EXPECT_EQ(store.writeCount(), 0);

    type(Screen::Line, u"L-7"_qs);
    type(Screen::FinalTorque, u"1,5"_qs);
    type(Screen::GapTop, u"abc"_qs);
    type(Screen::GapLeft, u" 0,25 "_qs);
    for (const QString &id : {u"threads_ok"_qs, u"washers"_qs, u"bolt_length"_qs})
        screen->checkBox(id)->click();
    EXPECT_EQ(screen->groupTiles()[2]->title(), l().flange_bji_ckgrp_bolt() + u"  (3/4)"_qs);
    testing_ui::press(screen, l().flange_bji_btn_save());
    EXPECT_EQ(screen_test::takeSnack(), l().flange_bji_snack_record_added());
    EXPECT_EQ(screen->tabBar()->currentIndex(), Screen::RecordsTab);
    ASSERT_EQ(screen->records().entries.size(), 1u);
    // A copy: the second save below inserts before it.
    const BjiRecord r = screen->records().entries[0].record;
    EXPECT_EQ(r.finalTorqueNm, 1.5);
    EXPECT_FALSE(r.gapTopMm);
    EXPECT_EQ(r.gapLeftMm, 0.25);
    EXPECT_EQ(r.tighteningPattern, u"Cross (star)"_qs);
    EXPECT_EQ(r.flangeStd, u"ASME B16.5"_qs);
    EXPECT_EQ(r.checklistCount(), 23);
    EXPECT_EQ(r.checkedCount(), 3);
    EXPECT_EQ(r.calculator, (BjiCalcSnapshot{20.0, 80.0, 0.18, std::nullopt}));
    EXPECT_EQ(stored(), writeRecords(screen->records()));
    EXPECT_EQ(readRecords(stored(), true).entries[0].record, r);
    // The form keeps its content; a second save is a later record, stored first.
    testing_ui::press(screen, l().flange_bji_btn_save());
    ASSERT_EQ(screen->records().entries.size(), 2u);
    EXPECT_GT(screen->records().entries[0].record.id.toLongLong(), r.id.toLongLong());
    EXPECT_EQ(readRecords(stored(), true).entries.size(), 2u);
    EXPECT_EQ(screen->recordTiles().first()->title(), u"Unit 2 / L-7"_qs);
}

TEST_F(FlangeScreenTest, FinalTorqueFallsBackToTheLastEstimate)
{
    type(Screen::Tag, u"P-1"_qs);
    type(Screen::Gasket, u"SW"_qs);
    EXPECT_FALSE(screen->buildRecordFromForm().finalTorqueNm);
    testing_ui::press(screen, l().flange_bji_calc_btn());
    EXPECT_EQ(screen->buildRecordFromForm().finalTorqueNm, 288.0);
    EXPECT_EQ(screen->buildRecordFromForm().calculator.torqueNm, 288.0);
    // A reset of the form keeps the estimate; a failed estimate drops it.
    tab(Screen::ChecklistTab);
    ASSERT_TRUE(testing_ui::press(screen, l().flange_bji_tooltip_reset()));
    EXPECT_EQ(screen_test::takeSnack(), l().flange_bji_snack_form_reset());
    EXPECT_EQ(screen->field(Screen::Tag)->text(), u""_qs);
    EXPECT_EQ(screen->field(Screen::BoltDia)->text(), u"20"_qs);
    EXPECT_EQ(screen->buildRecordFromForm().finalTorqueNm, 288.0);
    type(Screen::FinalTorque, u"NaN"_qs);
    EXPECT_EQ(screen->buildRecordFromForm().finalTorqueNm, 288.0);
    type(Screen::BoltDia, u"x"_qs);
    testing_ui::press(screen, l().flange_bji_calc_btn());
    EXPECT_FALSE(screen->buildRecordFromForm().finalTorqueNm);
    EXPECT_FALSE(screen->buildRecordFromForm().calculator.boltDiaMm);
}

TEST_F(FlangeScreenTest, ResetReturnsTheFormToItsStart)
{
    type(Screen::Tag, u"P-1"_qs);
    type(Screen::FlangeStd, u"EN 1092-1"_qs);
    type(Screen::Pattern, u"custom"_qs);
    screen->notesField()->setPlainText(u"n"_qs);
    screen->criticalSwitch()->setChecked(true);
    screen->checkBox(u"marking"_qs)->click();
    tab(Screen::ChecklistTab);
    testing_ui::press(screen, l().flange_bji_tooltip_reset());
    const BjiRecord r = screen->buildRecordFromForm();
    EXPECT_TRUE(r.tag.isEmpty() && r.notes.isEmpty());
    EXPECT_EQ(r.flangeStd, u"ASME B16.5"_qs);
    EXPECT_EQ(r.tighteningPattern, u"Cross (star)"_qs);
    EXPECT_FALSE(r.criticalService);
    EXPECT_EQ(r.checkedCount(), 0);
    EXPECT_EQ(screen->groupTiles().last()->title(), l().flange_bji_ckgrp_test() + u"  (0/4)"_qs);
}

TEST_F(FlangeScreenTest, LocalizedDefaultsFollowTheLanguageUntilTyped)
{
    switchLanguage(u"tr"_qs);
    ui::TextField *pattern = screen->field(Screen::Pattern);
    EXPECT_EQ(pattern->text(), u"\u00C7apraz (star)"_qs);
    switchLanguage(u"en"_qs);
    EXPECT_EQ(pattern->text(), u"Cross (star)"_qs);
    EXPECT_EQ(screen->field(Screen::Result)->text(), u"OK"_qs);
    switchLanguage(u"de"_qs);
    EXPECT_EQ(screen->field(Screen::Passes)->text(), u"30% --> 60% --> 100% + Finalrunde"_qs);
    type(Screen::Pattern, u"1-5-3-7"_qs);
    type(Screen::TestMethod, u""_qs);
    switchLanguage(u"en"_qs);
    EXPECT_EQ(pattern->text(), u"1-5-3-7"_qs);
    EXPECT_EQ(screen->field(Screen::TestMethod)->text(), u"Visual + leak check under pressure"_qs);
    EXPECT_EQ(screen->field(Screen::Passes)->text(), u"30% --> 60% --> 100% + final round"_qs);
    // The same language again changes nothing.
    type(Screen::Passes, u""_qs);
    screen->retranslate();
    EXPECT_EQ(screen->field(Screen::Passes)->text(), u""_qs);
}

TEST_F(FlangeScreenTest, ShowsStoredRecordsAndKeepsThemWholeOnDelete)
{
    reopenWith(kStoredRecord.chopped(1) + uR"(,{"id":"9"},"note",42])"_qs);
    tab(Screen::RecordsTab);
    ASSERT_EQ(screen->recordTiles().size(), 2);
    ui::ExpansionTile *first = screen->recordTiles().first();
    EXPECT_EQ(first->title(), u"P-101/A"_qs);
    EXPECT_EQ(first->subtitle(), u"2024-03-07 09:05  \u2022  Checklist: 2/3  \u2022  Result (OK/Leak): -"_qs);
    EXPECT_EQ(screen->recordTiles()[1]->title(), u"- / -"_qs);
    EXPECT_TRUE(screen->recordTiles()[1]->subtitle().contains(u"Checklist: 0/0"_qs));
    first->setExpanded(true);
    EXPECT_TRUE(testing_ui::showsText(screen, u"352.8 Nm"_qs));
    EXPECT_TRUE(testing_ui::showsText(screen, u"0\u00B0:-  90\u00B0:1.25  180\u00B0:-  270\u00B0:-"_qs));
    EXPECT_TRUE(testing_ui::showsText(screen, u"ASME B16.5  DN100  CL300"_qs));
    EXPECT_TRUE(testing_ui::showsText(screen, u"- | Calibration date: -"_qs));
    EXPECT_TRUE(testing_ui::showsText(screen, l().flange_bji_records_note()));
    switchLanguage(u"tr"_qs);
    EXPECT_TRUE(screen->recordTiles().first()->subtitle().startsWith(u"07.03.2024 09:05"_qs));
    EXPECT_TRUE(screen->recordTiles().first()->isExpanded());
    EXPECT_FALSE(screen->recordTiles()[1]->isExpanded());
    switchLanguage(u"en"_qs);

    // Deleting the second record writes the first back as it was stored, then the other items.
    // (An open card has its buttons.)
    screen->recordTiles()[1]->setExpanded(true);
    auto *deletes = screen->recordTiles()[1]->findChild<ui::IconButton *>();
    ASSERT_TRUE(deletes);
    deletes->click();
    testing_ui::settle();
    EXPECT_EQ(screen_test::takeSnack(), l().flange_bji_snack_record_deleted());
    // (Strings are written again with their escapes resolved.)
    EXPECT_EQ(stored(), core::json::write(*core::json::parse(kStoredRecord.chopped(1) + uR"(,"note",42])"_qs)));
    EXPECT_TRUE(stored().contains(uR"("future":{"a":[1]})"_qs));
    // Deleting the last record leaves the other items only, and the empty page.
    screen->recordTiles().first()->findChild<ui::IconButton *>()->click();
    testing_ui::settle();
    EXPECT_EQ(stored(), uR"(["note",42])"_qs);
    EXPECT_TRUE(testing_ui::showsText(screen, l().flange_bji_records_empty()));
    EXPECT_FALSE(store.contains(platform::PrefKey::FlangeRecordsUnreadable));
}

TEST_F(FlangeScreenTest, DeletingTheOnlyRecordWritesAnEmptyArray)
{
    reopenWith(uR"([{"id":"5","tag":"P-101"}])"_qs);
    tab(Screen::RecordsTab);
    screen->recordTiles().first()->setExpanded(true);
    screen->recordTiles().first()->findChild<ui::IconButton *>()->click();
    testing_ui::settle();
    EXPECT_EQ(stored(), u"[]"_qs);
    EXPECT_TRUE(testing_ui::showsText(screen, l().flange_bji_records_empty()));
}

TEST_F(FlangeScreenTest, AnUnreadableStoreIsCopiedBeforeTheFirstWrite)
{
    reopenWith(u"{not json"_qs);
    tab(Screen::RecordsTab);
    EXPECT_TRUE(testing_ui::showsText(screen, l().flange_bji_records_empty()));
    EXPECT_EQ(stored(), u"{not json"_qs);
    type(Screen::Tag, u"P-1"_qs);
    type(Screen::Gasket, u"SW"_qs);
    tab(Screen::ChecklistTab);
    testing_ui::press(screen, l().flange_bji_btn_save());
    EXPECT_EQ(store.raw(platform::PrefKey::FlangeRecordsUnreadable).toString(), u"{not json"_qs);
    EXPECT_EQ(readRecords(stored(), true).entries.size(), 1u);

    // A second damaged value is kept beside the first; a value that is no text is kept as it was.
    store.plant(platform::PrefKey::FlangeRecords, QStringList{u"a"_qs});
    m_screen.reset(new Screen);
    screen = m_screen.get();
    testing_ui::settle();
    type(Screen::Tag, u"P-2"_qs);
    type(Screen::Gasket, u"SW"_qs);
    screen->show();
    testing_ui::press(screen, l().flange_bji_btn_save());
    EXPECT_EQ(store.raw(platform::PrefKey::FlangeRecordsUnreadable), QVariant(QStringList{u"a"_qs}));
    EXPECT_EQ(store.raw(platform::PrefKey::FlangeRecordsUnreadable2).toString(), u"{not json"_qs);
    EXPECT_EQ(readRecords(stored(), true).entries.size(), 1u);
}

TEST_F(FlangeScreenTest, SharesOneRecordAsIndentedJson)
{
    reopenWith(uR"([{"id":"5","tag":"P-101"}])"_qs);
    tab(Screen::RecordsTab);
    screen->recordTiles().first()->setExpanded(true);
    ASSERT_TRUE(testing_ui::press(screen, l().flange_bji_btn_json_share()));
    ASSERT_EQ(share.texts().size(), 1);
    EXPECT_TRUE(share.texts()[0].subject.isEmpty());
    EXPECT_TRUE(share.texts()[0].text.startsWith(u"{\n  \"id\": \"5\",\n  \"createdAtIso\": \"\",\n  \"tag\": \"P-101\""_qs));
    EXPECT_TRUE(share.texts()[0].text.endsWith(u"\"checklist\": {}\n}"_qs));
    share.setResult({platform::ShareResult::Status::Failed, platform::ReportFailure::ReadOnly});
    testing_ui::press(screen, l().flange_bji_btn_json_share());
    EXPECT_EQ(screen_test::takeSnack(), l().flange_bji_snack_share_error_prefix() + u' ' + l().report_why_read_only());
    // Written to a file: where.
    const QString file = QDir::temp().filePath(u"record.txt"_qs);
    share.setResult({platform::ShareResult::Status::Shared, {}, file});
    testing_ui::press(screen, l().flange_bji_btn_json_share());
    EXPECT_EQ(screen_test::takeSnack(), l().report_saved_to(QDir::toNativeSeparators(file)));
    share.setResult({platform::ShareResult::Status::Cancelled, {}});
    testing_ui::press(screen, l().flange_bji_btn_json_share());
    EXPECT_EQ(screen_test::takeSnack(), u""_qs);
}

TEST_F(FlangeScreenTest, ExportsTheRecordPdfThroughTheTemporaryFolder)
{
    reopenWith(kStoredRecord);
    tab(Screen::RecordsTab);
    screen->recordTiles().first()->setExpanded(true);
    ASSERT_TRUE(testing_ui::press(screen, l().flange_bji_btn_pdf()));
    EXPECT_EQ(screen_test::takeSnack(), l().flange_bji_snack_pdf_ready());
    ASSERT_EQ(share.files().size(), 1);
    EXPECT_EQ(share.files()[0].fileName, u"BJI_P-101_A.pdf"_qs);
    QFile written(QDir(dir.path()).filePath(u"BJI_P-101_A.pdf"_qs));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), share.files()[0].bytes);
    const QStringList lines = poppler::lines(share.files()[0].bytes);
    const QString text = lines.join(u'\n');
    EXPECT_TRUE(text.contains(l().flange_bji_pdf_title())) << text.toStdString();
    EXPECT_TRUE(lines.contains(l().flange_bji_pdf_lbl_datetime() + u" 2024-03-07 09:05"_qs)) << text.toStdString();
    EXPECT_TRUE(lines.contains(l().flange_bji_pdf_lbl_critical() + u" YES"_qs));
    EXPECT_TRUE(lines.contains(l().flange_bji_pdf_lbl_gap() + u" 0\u00B0:\u2014 90\u00B0:1.25 180\u00B0:\u2014 270\u00B0:\u2014"_qs));
    EXPECT_TRUE(lines.contains(l().flange_bji_pdf_lbl_final_torque() + u" 352.8"_qs));
    EXPECT_TRUE(lines.contains(l().flange_bji_pdf_lbl_gasket() + u" SW x"_qs));
    EXPECT_TRUE(lines.contains(l().flange_bji_pdf_lbl_result() + u" \u2014"_qs));
    EXPECT_TRUE(lines.contains(l().flange_bji_pdf_lbl_check_done() + u": 2 / 3"_qs));
    EXPECT_TRUE(text.contains(l().flange_bji_ckgrp_bolt() + u" \u2014 "_qs + l().flange_bji_ck_washers() + u" OK"_qs));
    EXPECT_TRUE(text.contains(l().flange_bji_ck_marking() + u" \u2014"_qs));
    // The print dialog had the same report.
    ASSERT_EQ(print.jobs().size(), 1);
    EXPECT_EQ(poppler::lines(print.jobs()[0].bytes), lines);
}

TEST_F(FlangeScreenTest, ReportsEveryPdfFailureAndNoCancelAsOne)
{
    type(Screen::Tag, u"P-9"_qs);
    tab(Screen::ChecklistTab);
    testing_ui::press(screen, l().flange_bji_btn_pdf());
    EXPECT_EQ(screen_test::takeSnack(), l().flange_bji_snack_mininfo());
    type(Screen::Gasket, u"SW"_qs);

    // The current form without a save; a cancelled print dialog still offers the file.
    print.setCancelled(true);
    testing_ui::press(screen, l().flange_bji_btn_pdf());
    EXPECT_EQ(screen_test::takeSnack(), l().flange_bji_snack_pdf_ready());
    EXPECT_TRUE(screen->records().entries.empty());
    EXPECT_EQ(share.files().size(), 1);
    print.setCancelled(false);

    const QString prefix = l().flange_bji_snack_pdf_error_prefix() + u' ';
    // A failed print says so with its reason (the PDF itself was made); nothing is written or shared.
    const QString written = QDir(dir.path()).filePath(u"BJI_P-9.pdf"_qs);
    ASSERT_TRUE(QFile::remove(written));
    print.setFailure(platform::ReportFailure::NotPrinted);
    testing_ui::press(screen, l().flange_bji_btn_pdf());
    EXPECT_EQ(screen_test::takeSnack(), l().report_print_failed(l().report_why_not_printed()));
    EXPECT_EQ(share.files().size(), 1);
    EXPECT_FALSE(QFile::exists(written));
    print.setFailure(platform::ReportFailure::None);

    share.setResult({platform::ShareResult::Status::Cancelled, {}});
    testing_ui::press(screen, l().flange_bji_btn_pdf());
    EXPECT_EQ(screen_test::takeSnack(), l().flange_bji_snack_pdf_ready());
    // A file not shared or not written is told as the file's failure with its reason, not as the
    // PDF's.
    share.setResult({platform::ShareResult::Status::Failed, platform::ReportFailure::NoRoom});
    testing_ui::press(screen, l().flange_bji_btn_pdf());
    EXPECT_EQ(screen_test::takeSnack(), l().report_not_written(l().report_why_no_room()));
    share.setResult({});
    folder.setFolder(QDir(dir.path()).filePath(u"missing/deeper"_qs));
    testing_ui::press(screen, l().flange_bji_btn_pdf());
    EXPECT_EQ(screen_test::takeSnack(), l().report_not_written(l().report_why_no_folder()));
    folder.setFolder({});
    testing_ui::press(screen, l().flange_bji_btn_pdf());
    EXPECT_EQ(screen_test::takeSnack(), l().report_not_written(l().report_why_no_folder()));
    folder.setFolder(dir.path());

    // Without its fonts the page says so after the same prefix, and nothing is printed.
    platform::FakeFontSource fonts;
    fonts.setMissingAsset(u"OpenSans-Bold.ttf"_qs);
    platform::ScopedFontSource scopedFonts(fonts);
    const int jobs = print.jobs().size();
    const testing_ui::OutcomeRecorder recorder;
    testing_ui::press(screen, l().flange_bji_btn_pdf());
    EXPECT_TRUE(recorder.told.isEmpty());
    EXPECT_EQ(screen_test::takeSnack(), prefix + l().report_why_fonts());
    EXPECT_EQ(print.jobs().size(), jobs);
}

TEST_F(FlangeScreenTest, EmptyChecklistPrintsZeroOfZero)
{
    BjiRecord r;
    r.id = u"1"_qs;
    platform::FontSource &fonts = platform::fontSource();
    const pdf::Document doc = Screen::reportDocument(r, l(), fonts.assetFont(u"OpenSans-Regular.ttf"_qs),
                                                     fonts.assetFont(u"OpenSans-Bold.ttf"_qs), Qt::LeftToRight);
    const QStringList lines = poppler::lines(doc.save());
    EXPECT_TRUE(lines.contains(l().flange_bji_pdf_lbl_check_done() + u": 0 / 0"_qs));
    EXPECT_TRUE(lines.contains(l().flange_bji_pdf_lbl_final_torque() + u" \u2014"_qs));
    EXPECT_TRUE(lines.contains(l().flange_bji_pdf_lbl_critical() + u" NO"_qs));
    for (const QString &line : lines)
        EXPECT_FALSE(line.endsWith(u" OK"_qs)) << line.toStdString();
}

// The registry walk sees the first tab only: every tab here, opened out, with a stored record.
TEST_F(FlangeScreenTest, EveryTabFitsEveryWidthInEveryLanguage)
{
    reopenWith(kStoredRecord);
    testing_ui::press(screen, l().flange_bji_calc_btn());
    for (ui::ExpansionTile *t : screen->findChildren<ui::ExpansionTile *>())
        t->setExpanded(true);
    QStringList problems;
    for (const QString &language : {u"ar"_qs, u"az"_qs, u"de"_qs, u"en"_qs, u"es"_qs, u"fr"_qs, u"hi"_qs, u"it"_qs,
                                    u"ru"_qs, u"tr"_qs, u"uk"_qs, u"zh"_qs}) {
        switchLanguage(language);
        screen->setLayoutDirection(language == u"ar" ? Qt::RightToLeft : Qt::LeftToRight);
        for (ui::ExpansionTile *t : screen->recordTiles())
            t->setExpanded(true);
        for (int tabIndex = 0; tabIndex < 6; ++tabIndex) {
            tab(tabIndex);
            for (int width : {360, 800, 1400}) {
                screen->resize(width, 800);
                testing_ui::settle();
                for (const QString &p : testing_ui::layoutProblems(screen))
                    problems << u"[%1, tab %2, %3 px] %4"_qs.arg(language).arg(tabIndex).arg(width).arg(p);
            }
        }
    }
    screen->setLayoutDirection(Qt::LeftToRight);
    EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.mid(0, 60).join(u'\n'));
}

TEST_F(FlangeScreenTest, SwipingMovesBetweenTheTabs)
{
    const auto swipe = [this](int dx) {
        QWidget *page = screen->findChild<QStackedWidget *>()->currentWidget();
        const QPoint from(page->width() / 2, 60);
        QTest::mousePress(page, Qt::LeftButton, {}, from);
        QTest::mouseMove(page, from + QPoint(dx, 0));
        QTest::mouseRelease(page, Qt::LeftButton, {}, from + QPoint(dx, 0));
        testing_ui::settle();
    };
    swipe(-200);
    EXPECT_EQ(screen->tabBar()->currentIndex(), Screen::FaultsTab);
    swipe(-200);
    swipe(-200);
    EXPECT_EQ(screen->tabBar()->currentIndex(), Screen::ChecklistTab);
    swipe(200);
    EXPECT_EQ(screen->tabBar()->currentIndex(), Screen::CalcTab);
}

TEST_F(FlangeScreenTest, LargeStoresShowTheirLogsAsTheyScrollAndKeepEveryRecord)
{
    const QString hugeTag = u"P-101/A "_qs.repeated(5 * 1024 * 1024 / 8);
    struct Case
    {
        const char *what;
        int records;
        QString tag;
    };
    const Case cases[] = {{"5,000 records", 5000, u"FL"_qs}, {"two tags of 5 MB", 2, hugeTag}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QString json = u"["_qs;
        for (int i = 0; i < c.records; ++i)
            json += (i ? u","_qs : QString()) + uR"({"id":"%1","tag":"%2-%1","notes":"n"})"_qs.arg(i).arg(c.tag);
        json += u"]"_qs;
        reopenWith(json);
        tab(Screen::RecordsTab);
        const QList<ui::ExpansionTile *> &tiles = screen->recordTiles();
        ASSERT_FALSE(tiles.isEmpty());
        EXPECT_EQ(tiles.first()->title(), c.tag + u"-0"_qs);
        // The title shows the start of a huge tag: a few thousand lines at most, not the whole.
        auto *title = tiles.first()->header()->findChild<QLabel *>(u"tileTitle"_qs);
        ASSERT_TRUE(title);
        EXPECT_LT(title->heightForWidth(700), 20000);
        if (c.records > 100) {
            // Cards are made as the list scrolls to them.
            const qsizetype first = tiles.size();
            EXPECT_LT(first, 200);
            QScrollArea *area = nullptr;
            for (QWidget *w = tiles.first(); w && !area; w = w->parentWidget())
                area = qobject_cast<QScrollArea *>(w);
            ASSERT_TRUE(area);
            for (int k = 0; k < 3; ++k) {
                area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
                testing_ui::settle();
            }
            EXPECT_GT(screen->recordTiles().size(), first);
            EXPECT_LT(screen->recordTiles().size(), 400);
        }
        // Deleting the first record writes every other one back whole.
        screen->recordTiles().first()->setExpanded(true);
        auto *remove = screen->recordTiles().first()->findChild<ui::IconButton *>();
        ASSERT_TRUE(remove);
        remove->click();
        testing_ui::settle();
        const RecordList kept = readRecords(stored(), true);
        ASSERT_EQ(int(kept.entries.size()), c.records - 1);
        for (int i = 1; i < c.records; ++i)
            ASSERT_EQ(kept.entries[std::size_t(i - 1)].record.tag, c.tag + u'-' + QString::number(i));
    }
}

// Save record over a long list shown: the new card comes in first, the cards made before stay
// as they were (an open one open), in the list's order on screen; after a language switch and
// after a deletion the cards still follow the records' order.
TEST_F(FlangeScreenTest, ASavedRecordComesInFirstAndTheCardsShownStay)
{
    QString json = u"["_qs;
    for (int i = 0; i < 3000; ++i)
        json += (i ? u","_qs : QString()) + uR"({"id":"%1","tag":"FL-%1"})"_qs.arg(i);
    json += u"]"_qs;
    reopenWith(json);
    tab(Screen::RecordsTab);
    QScrollArea *area = nullptr;
    for (QWidget *w = screen->recordTiles().first(); w && !area; w = w->parentWidget())
        area = qobject_cast<QScrollArea *>(w);
    ASSERT_TRUE(area);
    // Far enough for a few blocks of cards.
    for (int k = 0; k < 4; ++k) {
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        testing_ui::settle();
    }
    const QList<ui::ExpansionTile *> before = screen->recordTiles();
    ASSERT_GT(before.size(), 60);
    before[2]->setExpanded(true);
    testing_ui::settle();
    // Each record's card in the records' order, below the one before it.
    const auto expectInOrder = [&](const char *when) {
        SCOPED_TRACE(when);
        const QList<ui::ExpansionTile *> &tiles = screen->recordTiles();
        ASSERT_FALSE(tiles.isEmpty());
        int above = std::numeric_limits<int>::min();
        for (qsizetype i = 0; i < tiles.size(); ++i) {
            const BjiRecord &record = screen->records().entries[std::size_t(i)].record;
            ASSERT_EQ(tiles[i]->title(), record.tag) << i;
            const int y = tiles[i]->mapTo(area->widget(), QPoint()).y();
            ASSERT_GT(y, above) << i;
            above = y;
        }
    };
    tab(Screen::ChecklistTab);
    type(Screen::Tag, u"NEW-1"_qs);
    type(Screen::Gasket, u"SW"_qs);
    ASSERT_TRUE(testing_ui::press(screen, l().flange_bji_btn_save()));
    tab(Screen::ChecklistTab);
    type(Screen::Tag, u"NEW-2"_qs);
    ASSERT_TRUE(testing_ui::press(screen, l().flange_bji_btn_save()));
    testing_ui::settle();
    EXPECT_EQ(screen->tabBar()->currentIndex(), Screen::RecordsTab);
    const QList<ui::ExpansionTile *> &after = screen->recordTiles();
    ASSERT_EQ(after.size(), before.size() + 2);
    EXPECT_EQ(after[0]->title(), u"NEW-2"_qs);
    EXPECT_EQ(after[1]->title(), u"NEW-1"_qs);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin() + 2));
    EXPECT_TRUE(after[4]->isExpanded());
    expectInOrder("saved twice");
    EXPECT_EQ(readRecords(stored(), true).entries.size(), 3002u);

    switchLanguage(u"de"_qs);
    testing_ui::settle();
    expectInOrder("in German");
    EXPECT_EQ(screen->recordTiles()[0]->title(), u"NEW-2"_qs);
    EXPECT_TRUE(screen->recordTiles()[4]->isExpanded());
    switchLanguage(u"en"_qs);
    testing_ui::settle();

    screen->recordTiles()[1]->setExpanded(true);
    testing_ui::settle();
    auto *remove = screen->recordTiles()[1]->findChild<ui::IconButton *>();
    ASSERT_TRUE(remove);
    remove->click();
    testing_ui::settle();
    expectInOrder("one deleted");
    EXPECT_EQ(screen->recordTiles()[1]->title(), u"FL-0"_qs);
    EXPECT_EQ(readRecords(stored(), true).entries.size(), 3001u);
}

TEST_F(FlangeScreenTest, ASaveWhileTheStoredRecordsAreReadKeepsThemAll)
{
    const int records = 3000;
    const QString json = storedRecords(records);
    // The save comes before the first frame, and after a few turns of the event loop, while the
    // records are read a batch a turn; it is added once they are read, also when the page is
    // left at once.
    struct Case
    {
        int turns;
        bool leave;
    };
    for (const Case c : {Case{0, false}, Case{3, false}, Case{8, false}, Case{0, true}, Case{3, true}}) {
        SCOPED_TRACE(testing::Message() << c.turns << " turns" << (c.leave ? ", page left" : ""));
        store.plant(platform::PrefKey::FlangeRecords, json);
        m_screen.reset(new Screen);
        screen = m_screen.get();
        screen->resize(800, 1000);
        screen->show();
        for (int k = 0; k < c.turns; ++k)
            QCoreApplication::processEvents();
        screen->tabBar()->setCurrentIndex(Screen::ChecklistTab);
        type(Screen::Location, u"Unit 2"_qs);
        type(Screen::Line, u"L-7"_qs);
        type(Screen::Gasket, u"SW 316L"_qs);
        testing_ui::press(screen, l().flange_bji_btn_save());
        if (c.leave) {
            m_screen.reset();
            screen = nullptr;
            // Written once the rest is read, after the page.
            EXPECT_TRUE(saved_lists::writing());
            EXPECT_TRUE(testing_ui::waitUntil([] { return !saved_lists::writing(); }));
        } else {
            EXPECT_EQ(screen->tabBar()->currentIndex(), Screen::RecordsTab);
            EXPECT_TRUE(testing_ui::waitUntil(
                [&] { return screen_test::shownSnack() == l().flange_bji_snack_record_added(); }));
            screen_test::takeSnack();
            EXPECT_FALSE(screen->isLoading());
            EXPECT_EQ(screen->records().entries.size(), std::size_t(records + 1));
            ASSERT_FALSE(screen->recordTiles().isEmpty());
            EXPECT_EQ(screen->recordTiles().first()->property("recordId"), screen->records().entries[0].record.id);
        }
        const RecordList kept = readRecords(stored(), true);
        ASSERT_EQ(int(kept.entries.size()), records + 1);
        EXPECT_EQ(kept.entries[0].record.location, u"Unit 2"_qs);
        for (int i = 0; i < records; ++i)
            ASSERT_EQ(kept.entries[std::size_t(i + 1)].record.id, QString::number(i));
    }
}

// Settings read only after the page's first frame: the records show once they are read, on the
// records tab opened while they are read and on one opened after the page has rested.
TEST_F(FlangeScreenTest, RecordsReadAfterThePageIsOnScreenAreShown)
{
    const int records = 3000;
    const QString json = storedRecords(records);
    for (const bool tabFirst : {true, false}) {
        SCOPED_TRACE(tabFirst ? "records tab open during the read" : "records tab opened after the read");
        HeldPreferences held;
        held.plant(platform::PrefKey::FlangeRecords, json);
        platform::ScopedPreferences useHeld(held);
        m_screen.reset(new Screen);
        screen = m_screen.get();
        screen->resize(800, 1000);
        screen->show();
        if (tabFirst)
            tab(Screen::RecordsTab);
        else
            testing_ui::settle();
        EXPECT_TRUE(screen->isLoading());
        held.release();
        EXPECT_TRUE(testing_ui::waitUntil([&] { return !screen->isLoading(); }));
        if (!tabFirst)
            tab(Screen::RecordsTab);
        testing_ui::settle();
        EXPECT_EQ(screen->records().entries.size(), std::size_t(records));
        ASSERT_FALSE(screen->recordTiles().isEmpty());
        EXPECT_EQ(screen->recordTiles().first()->title(), u"FL-0"_qs);
        EXPECT_TRUE(screen->recordTiles().first()->isVisible());
        m_screen.reset();
        screen = nullptr;
    }
}

// A record the user's settings refuse stays on the records page; the page says why, never that
// it was added. Once the settings take a record, it is added with no word of the failure.
TEST_F(FlangeScreenTest, ARecordTheSettingsRefuseStaysOnThePageAndIsNotToldAdded)
{
    const auto saveOne = [this](platform::Preferences &settings) {
        m_screen.reset(new Screen);
        screen = m_screen.get();
        screen->resize(800, 1000);
        screen->show();
        EXPECT_TRUE(testing_ui::waitUntil([&] { return settings.isReady(); }));
        testing_ui::settle();
        type(Screen::Tag, u"P-1"_qs);
        type(Screen::Gasket, u"SW"_qs);
        tab(Screen::ChecklistTab);
        screen_test::takeSnack();
        testing_ui::press(screen, l().flange_bji_btn_save());
    };
    testing_ui::forEachFailingStore([&](testing_ui::StoreFault fault, platform::SettingsPreferences &settings) {
        saveOne(settings);
        const QString told = saved_lists::failureText(testing_ui::faultReason(fault));
        EXPECT_TRUE(testing_ui::waitUntil([&] { return screen_test::shownSnack() == told; }))
            << screen_test::shownSnack().toStdString();
        settings.flush();
        testing_ui::settle();
        EXPECT_NE(screen_test::shownSnack(), l().flange_bji_snack_record_added());
        EXPECT_EQ(screen->records().entries.size(), 1u);
        EXPECT_EQ(screen->tabBar()->currentIndex(), Screen::RecordsTab);
        m_screen.reset();
        screen = nullptr;
    });
    platform::SettingsPreferences settings(dir.filePath(u"store.conf"_qs));
    platform::ScopedPreferences useSettings(settings);
    saveOne(settings);
    EXPECT_TRUE(testing_ui::waitUntil(
        [this] { return screen_test::shownSnack() == l().flange_bji_snack_record_added(); }));
    EXPECT_EQ(readRecords(settings.getString(platform::PrefKey::FlangeRecords), true).entries.size(), 1u);
    m_screen.reset();
    screen = nullptr;
}
