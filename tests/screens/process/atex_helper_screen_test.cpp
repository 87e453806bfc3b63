#include "screens/process/atex_helper_screen.h"
#include "screens/process/atex_substances.h"

#include "app/navigator.h"
#include "app/velmora_app.h"
#include "core/field_rule.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_controller.h"
#include "pdf/poppler.h"
#include "platform/camera.h"
#include "platform/clipboard.h"
#include "platform/font_source.h"
#include "platform/store/preferences.h"
#include "platform/store/settings_preferences.h"
#include "platform/print_service.h"
#include "platform/text_recognition.h"
#include "process_test_support.h"
#include "screens/saved_lists.h"
#include "support/case_steps.h"
#include "support/failing_store.h"
#include "support/lazy_tabs.h"
#include "support/outcome_recorder.h"
#include "support/screen_fixture.h"
#include "support/painted_cuts.h"
#include "support/stored_joins.h"
#include "ui/controls/icon_button.h"
#include "ui/frame/modal_layer.h"
#include "ui/fields/text_field.h"
#include "ui/frame/snack_bar.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

using process_test::takeSnack;
using testing_ui::press;
using testing_ui::typeInto;

namespace {

const QString kKey = u"atex_substances_v2"_qs;

class AtexScreenTest : public process_test::ScreenTest<AtexHelperScreen>
{
protected:
    // Picks an entry as a user does.
    bool pick(QWidget *root, const QString &dropDown, const QString &entry)
    {
        auto *combo = testing_ui::find<QComboBox>(root, dropDown);
        return combo && combo->isVisibleTo(root) && testing_ui::pick(root, dropDown, entry);
    }
    bool pick(const QString &dropDown, const QString &entry) { return pick(screen, dropDown, entry); }
    QComboBox *combo(const QString &name) { return testing_ui::find<QComboBox>(screen, name); }
    void type(const QString &field, const QString &text)
    {
        ASSERT_TRUE(typeInto(screen, field, text)) << qPrintable(field);
        testing_ui::settle();
    }
    void toDecoder()
    {
        ASSERT_TRUE(press(screen, u"Decoder"_qs));
        testing_ui::settle();
    }
    void setMarking(const QString &text)
    {
        // The decoder is built when first shown.
        testing_ui::buildLazyTabs(screen);
        screen->findChild<QPlainTextEdit *>()->setPlainText(text);
    }
    QString stored() const { return store.raw(platform::PrefKey::AtexSubstances).toString(); }
    ui::ModalLayer *layer() { return ui::ModalLayer::top(screen->window()); }
    QByteArray lastPdf() { return printer.shared().isEmpty() ? QByteArray() : printer.shared().last().bytes; }

    platform::MemoryPreferences store;
    platform::ScopedPreferences scopedStore{store};
    platform::FakeClipboard clipboard;
    platform::ScopedClipboard scopedClipboard{clipboard};
    platform::FakePrintService printer;
    platform::ScopedPrintService scopedPrinter{printer};
    platform::FakeFontSource fonts;
    platform::ScopedFontSource scopedFonts{fonts};
    platform::FakeCamera camera;
    platform::ScopedCamera scopedCamera{camera};
    platform::FakeTextRecognizer recognizer;
    platform::ScopedTextRecognizer scopedRecognizer{recognizer};
};

// The screen on show with its decoder built too.
void showWithBothTabs(AtexHelperScreen &screen)
{
    screen.resize(800, 900);
    screen.show();
    testing_ui::buildLazyTabs(&screen);
    testing_ui::settle();
}

// Opens the substance manager from the page; null when it does not open.
QWidget *openManager(QWidget *page)
{
    if (!press(page, u"Manage Substances"_qs))
        return nullptr;
    testing_ui::settle();
    return page->window()->findChild<QWidget *>(u"substanceManager"_qs);
}

// The manager's shown row buttons whose label starts so ("Edit", "Delete"), in row order.
QList<ui::IconButton *> rowButtons(QWidget *sheet, const QString &label)
{
    QList<ui::IconButton *> out;
    for (ui::IconButton *b : sheet->findChildren<ui::IconButton *>())
        if (b->label().startsWith(label) && b->isVisibleTo(sheet))
            out << b;
    return out;
}

// The note lines of the suitability card, after the marking line.
QStringList notesOf(const QStringList &lines)
{
    return lines.mid(1);
}

} // namespace

TEST_F(AtexScreenTest, OpensOnTheBuilderWithASuitableSampleMarking)
{
    EXPECT_EQ(screen->currentTab(), 0);
    EXPECT_EQ(screen->marking(), u"II 2G Ex db IIC T6 Gb IP66 Ta -20..+40°C");
    EXPECT_EQ(screen->builderLevel(), atex::Level::Ok);
    EXPECT_EQ(screen->suitabilityLines(),
              (QStringList{u"ATEX: II 2G Ex db IIC T6 Gb IP66 Ta -20..+40°C"_qs, u"Zone 1: OK"_qs,
                           u"Temp: Label max surface ~ 85°C (temp: T6)."_qs,
                           u"AIT OK: Gas AIT(180°C) > max surface(85°C)."_qs,
                           u"Ta actual: 35°C (Compare with Ta range in manufacturer docs)."_qs,
                           u"Note: This module is a practical field check; final decision rests on manufacturer docs + standards + risk analysis."_qs}));
    EXPECT_EQ(screen->parseText(), u"II 2G Ex db IIC T6 Gb IP66 Ta -20..+40°C CE 0081 IECEx BAS 21.0001X");
    EXPECT_TRUE(screen->parsed().isEmpty());
    EXPECT_TRUE(screen->parseNotes().isEmpty());
    // The quick reference drops its four blank lines; the description follows the choices.
    EXPECT_EQ(screen->cardLines(u"Quick Reference"_qs).size(), 33);
    EXPECT_EQ(screen->cardLines(u"Quick Description"_qs),
              (QStringList{u"Group: Group II: Surface industry"_qs, u"Category/Medium: Cat.2: high protection (Zone 1/21)"_qs,
                           u"Medium: Gas/Vapor/Mist"_qs, u"EPL: Gb (Gas)"_qs,
                           u"Protection Type: Ex db (Ex db: Flameproof)"_qs, u"Temp: T6: max surface 85°C"_qs}));
    EXPECT_EQ(screen->cardLines(u"Atex Field Checklist"_qs).first(), u"Cable glands/seals: tightness + proper Ex cert");
    // The built-in list is seeded into the empty store, manual first.
    EXPECT_EQ(screen->substances().size(), 13u);
    EXPECT_TRUE(stored().startsWith(u"[{\"id\":\"manual\",\"customName\":null,"));
    EXPECT_EQ(combo(u"Select Substance (fills AIT)"_qs)->currentText(), u"Custom/Manual");
}

TEST_F(AtexScreenTest, BuilderFollowsItsInputsAtOnce)
{
    type(u"Gas AIT (°C)"_qs, u"100"_qs);
    EXPECT_EQ(screen->builderLevel(), atex::Level::Warn);
    EXPECT_EQ(notesOf(screen->suitabilityLines()).at(2), u"AIT close: Gas AIT(100°C) is close to max surface. Verify.");
    type(u"Gas AIT (°C)"_qs, u"90"_qs);
    EXPECT_EQ(screen->builderLevel(), atex::Level::Bad);
    EXPECT_EQ(notesOf(screen->suitabilityLines()).at(2), u"AIT risk: Gas AIT(90°C) ≤ 85°C+5.0°C.");
    // Text that is no number skips the check rather than judging it.
    for (const QString &bad : {u"abc"_qs, u""_qs}) {
        type(u"Gas AIT (°C)"_qs, bad);
        EXPECT_EQ(screen->builderLevel(), atex::Level::Ok) << qPrintable(bad);
        EXPECT_EQ(screen->suitabilityLines().size(), 5) << qPrintable(bad);
    }
    // A value that is not finite is refused under the field, and its note and the level withheld.
    const struct
    {
        QString text;
        QString error;
    } notFinite[] = {{u"1e400"_qs, u"Must be a valid number."_qs},
                     {u"NaN"_qs, u"Must be a valid number."_qs},
                     {u"-1e400"_qs, u"Must be above absolute zero (-273.15 °C)."_qs}};
    for (const auto &[text, error] : notFinite) {
        type(u"Gas AIT (°C)"_qs, text);
        EXPECT_EQ(screen_test::errorUnder(screen, u"Gas AIT (°C)"_qs), error) << qPrintable(text);
        EXPECT_EQ(screen->builderLevel(), atex::Level::Ok) << qPrintable(text);
        EXPECT_EQ(screen->suitabilityLines().size(), 6) << qPrintable(text);
        EXPECT_EQ(notesOf(screen->suitabilityLines()).at(2), u"—") << qPrintable(text);
    }
    type(u"Gas AIT (°C)"_qs, u"180"_qs);

    // Second protection, then Advanced off: the drop-down goes, the code stays.
    ASSERT_TRUE(pick(u"Protection Type (2) (optional)"_qs, u"eb"_qs));
    EXPECT_EQ(screen->marking(), u"II 2G Ex db eb IIC T6 Gb IP66 Ta -20..+40°C");
    ASSERT_TRUE(press(screen, u"Advanced: ON"_qs));
    testing_ui::settle();
    EXPECT_FALSE(combo(u"Protection Type (2) (optional)"_qs)->isVisibleTo(screen));
    EXPECT_EQ(screen->marking(), u"II 2G Ex db eb IIC T6 Gb IP66 Ta -20..+40°C");
    ASSERT_TRUE(press(screen, u"Advanced: OFF"_qs));
    ASSERT_TRUE(pick(u"Protection Type (2) (optional)"_qs, u"db"_qs));
    EXPECT_EQ(screen->marking(), u"II 2G Ex db IIC T6 Gb IP66 Ta -20..+40°C");

    // The medium switch.
    ASSERT_TRUE(pick(u"Protection Type (2) (optional)"_qs, u"eb"_qs));
    ASSERT_TRUE(pick(u"Medium"_qs, u"D"_qs));
    EXPECT_EQ(screen->protection(), u"tb");
    EXPECT_EQ(screen->protection2(), u"");
    EXPECT_EQ(screen->targetZone(), u"21");
    EXPECT_EQ(screen->epl(), u"Db");
    EXPECT_EQ(combo(u"Dust Group"_qs)->currentText(), u"IIIA"); // the held IIC shows the first entry
    EXPECT_EQ(screen->marking(), u"II 2D Ex tb IIC T6 Db IP66 Ta -20..+40°C");
    EXPECT_EQ(screen->cardLines(u"Atex Field Checklist"_qs).first(), u"Dust accumulation: is there a regular cleaning plan?");
    EXPECT_TRUE(combo(u"Min IP Expectation"_qs)->isVisibleTo(screen));
    EXPECT_FALSE(testing_ui::find<QLineEdit>(screen, u"Gas AIT (°C)"_qs)->isVisibleTo(screen));
    // Dust cloud 300 and layer 250 against T6: both well clear of the standard's limits.
    EXPECT_EQ(screen->builderLevel(), atex::Level::Ok);
    type(u"Dust Layer AIT (°C)"_qs, u"150"_qs);
    EXPECT_EQ(screen->builderLevel(), atex::Level::Bad);
    EXPECT_TRUE(screen->suitabilityLines().contains(u"AIT risk: Layer AIT(150°C) ≤ 85°C+75.0°C."));
    type(u"Dust Layer Thickness (mm)"_qs, u"6"_qs);
    EXPECT_TRUE(screen->suitabilityLines().contains(
        u"High layer thickness: 6.0 mm --> heat buildup increases, cleaning critical. The standard's further reduction for layers over 5 mm is not computed: check IEC 60079-14."_qs));
    ASSERT_TRUE(pick(u"Protection Type"_qs, u"tc"_qs));
    ASSERT_TRUE(pick(u"Medium"_qs, u"G"_qs));
    EXPECT_EQ(screen->protection(), u"db");
    EXPECT_EQ(screen->targetZone(), u"1");
    ASSERT_TRUE(pick(u"Medium"_qs, u"D"_qs));
    ASSERT_TRUE(pick(u"Protection Type"_qs, u"m"_qs));
    ASSERT_TRUE(pick(u"Medium"_qs, u"G"_qs));
    EXPECT_EQ(screen->protection(), u"m");

    // The two text fields.
    // Typed over the selected text, key by key.
    QLineEdit *ipEdit = testing_ui::find<QLineEdit>(screen, u"IP"_qs);
    ipEdit->setFocus();
    ipEdit->selectAll();
    QTest::keyClicks(ipEdit, u"ip65"_qs);
    testing_ui::settle();
    EXPECT_EQ(screen->ip(), u"IP65");
    EXPECT_EQ(testing_ui::find<QLineEdit>(screen, u"IP"_qs)->text(), u"IP65");
    ipEdit->selectAll();
    QTest::keyClicks(ipEdit, u"   "_qs);
    testing_ui::settle();
    EXPECT_EQ(screen->ip(), u"IP66");
    EXPECT_EQ(testing_ui::find<QLineEdit>(screen, u"IP"_qs)->text(), u"IP66");
    type(u"Ta label (text)"_qs, u"-20  ..  +60°C"_qs);
    EXPECT_TRUE(screen->marking().endsWith(u"IP66 Ta -20 .. +60°C"));
    type(u"Ta label (text)"_qs, u""_qs);
    EXPECT_TRUE(screen->marking().endsWith(u"IP66 Ta"));

    ASSERT_TRUE(press(screen, u"Copied"_qs));
    EXPECT_EQ(clipboard.text(), screen->marking());
    EXPECT_EQ(takeSnack(), u"Copied");
}

// An ignition temperature or an ambient below absolute zero, or a negative dust layer, is refused
// under its field in the page's language. It withholds only the note that reads it ("—"), and the
// level where it would reach it: on the page and in the PDF, on its own tab only.
TEST_F(AtexScreenTest, ARefusedConditionWithholdsOnlyWhatReadsIt)
{
    const QString aboveZero = u"Must be above absolute zero (-273.15 °C)."_qs;
    const QString marking = u"ATEX: II 2G Ex db IIC T6 Gb IP66 Ta -20..+40°C"_qs;
    const QString zoneOk = u"Zone 1: OK"_qs;
    const QString tempOk = u"Temp: Label max surface ~ 85°C (temp: T6)."_qs;
    const QString aitOk = u"AIT OK: Gas AIT(180°C) > max surface(85°C)."_qs;
    const QString ta35 = u"Ta actual: 35°C (Compare with Ta range in manufacturer docs)."_qs;
    const QString final =
        u"Note: This module is a practical field check; final decision rests on manufacturer docs + standards + risk analysis."_qs;
    type(u"Gas AIT (°C)"_qs, u"-300"_qs);
    EXPECT_EQ(screen_test::errorUnder(screen, u"Gas AIT (°C)"_qs), aboveZero);
    EXPECT_EQ(screen->suitabilityLines(), (QStringList{marking, zoneOk, tempOk, u"—"_qs, ta35, final}));
    EXPECT_EQ(screen->builderLevel(), atex::Level::Ok);
    ASSERT_TRUE(press(screen, u"PDF Report"_qs));
    QString text = poppler::lines(lastPdf()).join(u'\n');
    EXPECT_TRUE(text.contains(u"AITs: Gas=— | Cloud=300 | Layer=250"_qs)) << qPrintable(text);
    EXPECT_FALSE(text.contains(u"AIT risk"_qs));
    EXPECT_TRUE(text.contains(zoneOk)) << qPrintable(text);
    EXPECT_TRUE(text.contains(ta35)) << qPrintable(text);
    type(u"Gas AIT (°C)"_qs, u"-273,15"_qs);
    EXPECT_EQ(screen_test::errorUnder(screen, u"Gas AIT (°C)"_qs), aboveZero);
    type(u"Gas AIT (°C)"_qs, u"-273"_qs);
    EXPECT_EQ(screen_test::errorUnder(screen, u"Gas AIT (°C)"_qs), QString());

    // The ambient is only echoed: its refusal leaves the ignition note and the level standing.
    type(u"Gas AIT (°C)"_qs, u"100"_qs);
    type(u"Ta actual (°C)"_qs, u"-1000"_qs);
    EXPECT_EQ(screen_test::errorUnder(screen, u"Ta actual (°C)"_qs), aboveZero);
    EXPECT_EQ(screen->suitabilityLines(),
              (QStringList{marking, zoneOk, tempOk, u"AIT close: Gas AIT(100°C) is close to max surface. Verify."_qs,
                           u"—"_qs, final}));
    EXPECT_EQ(screen->builderLevel(), atex::Level::Warn);
    switchLanguage(u"de"_qs);
    const AppLocalizations &de = AppLocalizations::of();
    const QString deAboveZero = ui::ruleMessage(de, core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius));
    EXPECT_NE(deAboveZero, aboveZero);
    EXPECT_EQ(screen_test::errorUnder(screen, de.atex_ta_actual()), deAboveZero);
    switchLanguage(u"en"_qs);
    type(u"Ta actual (°C)"_qs, u"35"_qs);
    type(u"Gas AIT (°C)"_qs, u"180"_qs);
    EXPECT_EQ(screen->suitabilityLines(), (QStringList{marking, zoneOk, tempOk, aitOk, ta35, final}));

    // The dust conditions count for a dust marking only; a refused layer withholds its own note
    // and the level, not the ignition checks.
    type(u"Dust Layer Thickness (mm)"_qs, u"-1"_qs);
    EXPECT_EQ(screen_test::errorUnder(screen, u"Dust Layer Thickness (mm)"_qs), QString());
    ASSERT_TRUE(pick(u"Medium"_qs, u"D"_qs));
    EXPECT_EQ(screen_test::errorUnder(screen, u"Dust Layer Thickness (mm)"_qs), u"Must not be negative.");
    QStringList lines = screen->suitabilityLines();
    EXPECT_TRUE(lines.contains(u"AIT OK: Layer AIT(250°C) > max surface(85°C)."_qs)) << qPrintable(lines.join(u'\n'));
    EXPECT_TRUE(lines.contains(u"—"_qs)) << qPrintable(lines.join(u'\n'));
    EXPECT_FALSE(lines.join(u'\n').contains(u"Layer: "_qs));
    type(u"Dust Layer Thickness (mm)"_qs, u"0"_qs);
    EXPECT_TRUE(screen->suitabilityLines().contains(u"Layer: 0 mm (ideal)."_qs));
    EXPECT_FALSE(screen->suitabilityLines().contains(u"—"_qs));
    ASSERT_TRUE(pick(u"Medium"_qs, u"G"_qs));

    // The decoder judges its own conditions when asked; a refusal on one tab leaves the other's
    // judgement whole.
    type(u"Gas AIT (°C)"_qs, u"-300"_qs);
    toDecoder();
    ASSERT_TRUE(press(screen, u"Parse + Evaluate"_qs));
    EXPECT_EQ(screen->parseNotes(), (QStringList{zoneOk, tempOk, aitOk, ta35, final}));
    const QString decoderAit = u"Gas AIT (°C)"_qs;
    type(decoderAit, u"-300"_qs);
    ASSERT_TRUE(press(screen, u"Parse + Evaluate"_qs));
    EXPECT_EQ(screen->parseNotes(), (QStringList{zoneOk, tempOk, u"—"_qs, ta35, final}));
    // A dust field refused under a gas marking is not read.
    type(decoderAit, u"180"_qs);
    type(u"Dust Layer Thickness (mm)"_qs, u"-1"_qs);
    ASSERT_TRUE(press(screen, u"Parse + Evaluate"_qs));
    EXPECT_EQ(screen_test::errorUnder(screen, u"Dust Layer Thickness (mm)"_qs), u"Must not be negative.");
    EXPECT_EQ(screen->parseNotes(), (QStringList{zoneOk, tempOk, aitOk, ta35, final}));
    type(decoderAit, u"-300"_qs);
    ASSERT_TRUE(press(screen, u"Parse + Evaluate"_qs));
    ASSERT_TRUE(press(screen, u"PDF Report"_qs));
    text = poppler::lines(lastPdf()).join(u'\n');
    EXPECT_TRUE(text.contains(zoneOk)) << qPrintable(text);
    EXPECT_FALSE(text.contains(u"AIT OK"_qs)) << qPrintable(text);
}

TEST_F(AtexScreenTest, DecoderParsesAndEvaluatesOnRequestOnly)
{
    toDecoder();
    ASSERT_TRUE(press(screen, u"Parse + Evaluate"_qs));
    EXPECT_EQ(screen->cardLines(u"Parse Summary"_qs),
              (QStringList{u"Group: II"_qs, u"Cat/Med: 2G"_qs, u"Prot: db"_qs, u"Temp: T6"_qs, u"EPL: Gb"_qs, u"IP: IP66"_qs}));
    EXPECT_EQ(screen->parseNotes(),
              (QStringList{u"Zone 1: OK"_qs, u"Temp: Label max surface ~ 85°C (temp: T6)."_qs,
                           u"AIT OK: Gas AIT(180°C) > max surface(85°C)."_qs,
                           u"Ta actual: 35°C (Compare with Ta range in manufacturer docs)."_qs,
                           u"Note: This module is a practical field check; final decision rests on manufacturer docs + standards + risk analysis."_qs}));
    EXPECT_EQ(screen->cardLines(u"Evaluation"_qs), screen->parseNotes());

    // A dust zone for a gas marking fails; the notes change only on the next parse.
    ASSERT_TRUE(pick(u"Target Zone"_qs, u"21"_qs));
    EXPECT_EQ(screen->parseNotes().first(), u"Zone 1: OK");
    ASSERT_TRUE(press(screen, u"Parse + Evaluate"_qs));
    EXPECT_EQ(screen->parseNotes().first(), u"Zone 21: FAIL (Need 2D/Db)");
    // A dual marking is judged by its dust tokens.
    setMarking(u"II 2G 2D Ex db tb IIC T6 Gb Db IP66"_qs);
    ASSERT_TRUE(press(screen, u"Parse + Evaluate"_qs));
    EXPECT_EQ(screen->parseNotes().first(), u"Zone 21: OK");

    // A long dual marking in a dust zone: every check follows the dust part.
    setMarking(u"II 2G Ex db IIC T6 Gb II 2D Ex tb IIIC T200C Db IP66"_qs);
    type(u"Dust Cloud AIT (°C)"_qs, u"100"_qs);
    type(u"Dust Layer AIT (°C)"_qs, u"100"_qs);
    type(u"Dust Layer Thickness (mm)"_qs, u"10"_qs);
    ASSERT_TRUE(pick(u"Min IP Expectation"_qs, u"IP6X"_qs));
    ASSERT_TRUE(press(screen, u"Parse + Evaluate"_qs));
    const QStringList dual = screen->parseNotes();
    ASSERT_GE(dual.size(), 6);
    EXPECT_EQ(dual.mid(0, 5),
              (QStringList{u"Zone 21: OK"_qs, u"Temp: Label max surface ~ 200°C (temp: T200C)."_qs,
                           u"AIT risk: Cloud AIT(100°C) ≤ 200°C+100.0°C."_qs,
                           u"AIT risk: Layer AIT(100°C) ≤ 200°C+75.0°C."_qs,
                           AppLocalizations::of().atex_note_layer_high(u"10.0"_qs)}));
    EXPECT_FALSE(dual.join(u'\n').contains(u"IP warning"));
    EXPECT_FALSE(dual.join(u'\n').contains(u"Gas"));
    setMarking(u"II 2G 2D Ex db tb IIC T6 Gb Db IP66"_qs);
    ASSERT_TRUE(press(screen, u"Parse + Evaluate"_qs));

    // The notes keep the language they were made in until the next parse.
    switchLanguage(u"de"_qs);
    EXPECT_EQ(screen->parseNotes().first(), u"Zone 21: OK");
    ASSERT_TRUE(press(screen, AppLocalizations::of().atex_btn_parse_eval()));
    EXPECT_EQ(screen->parseNotes().last(), AppLocalizations::of().atex_note_final_decision());
    switchLanguage(u"en"_qs);

    // Endless numbers in the decoder's fields are refused, and each note that reads one withheld
    // (the zone and temperature class read none); unreadable ones skip their checks.
    for (QLineEdit *e : screen->findChildren<QLineEdit *>())
        if (e->isVisibleTo(screen))
            e->setText(u"1e400"_qs);
    ASSERT_TRUE(press(screen, u"Parse + Evaluate"_qs));
    EXPECT_EQ(screen->parseNotes(),
              (QStringList{u"Zone 21: OK"_qs, u"Temp: Label max surface ~ 85°C (temp: T6)."_qs, u"—"_qs, u"—"_qs,
                           u"—"_qs, u"—"_qs, AppLocalizations::of().atex_note_final_decision()}));
    for (QLineEdit *e : screen->findChildren<QLineEdit *>())
        if (e->isVisibleTo(screen))
            e->setText(u"x,y"_qs);
    ASSERT_TRUE(press(screen, u"Parse + Evaluate"_qs));
    EXPECT_EQ(screen->parseNotes().size(), 3);

    setMarking(u"IIC T4"_qs);
    ASSERT_TRUE(press(screen, u"Parse + Evaluate"_qs));
    EXPECT_EQ(screen->cardLines(u"Parse Summary"_qs),
              (QStringList{u"Group: -"_qs, u"Cat/Med: -"_qs, u"Prot: -"_qs, u"Temp: T4"_qs, u"EPL: -"_qs, u"IP: -"_qs}));
    EXPECT_EQ(screen->parseNotes(), QStringList{u"Parse insufficient: at least category+medium+epl needed."_qs});

    // Text with no readable mark at all still gets the failure note, and no summary.
    for (const QString &text : {u"hello world"_qs, u"CE 0081"_qs}) {
        setMarking(text);
        ASSERT_TRUE(press(screen, u"Parse + Evaluate"_qs));
        EXPECT_TRUE(screen->cardLines(u"Parse Summary"_qs).isEmpty()) << qPrintable(text);
        EXPECT_EQ(screen->cardLines(u"Evaluation"_qs),
                  QStringList{u"Parse insufficient: at least category+medium+epl needed."_qs})
            << qPrintable(text);
    }

    setMarking(u"  "_qs);
    ASSERT_TRUE(press(screen, u"Parse + Evaluate"_qs));
    EXPECT_TRUE(screen->cardLines(u"Parse Summary"_qs).isEmpty());
    EXPECT_TRUE(screen->cardLines(u"Evaluation"_qs).isEmpty());
    EXPECT_EQ(screen->cardLines(u"Atex Field Checklist"_qs).size(), 7);
    // Copying a blank text does nothing.
    ASSERT_TRUE(press(screen, u"Copied"_qs));
    EXPECT_EQ(clipboard.writes(), 0);
}

// The decoder is built when first shown: after a switch it reads in that language, and follows
// the next switch.
TEST_F(AtexScreenTest, DecoderBuiltAfterASwitchReadsInItsLanguage)
{
    switchLanguage(u"de"_qs);
    ASSERT_TRUE(press(screen, u"Dekodieren"_qs));
    testing_ui::settle();
    ASSERT_TRUE(press(screen, u"Analysieren & Auswerten"_qs));
    EXPECT_EQ(screen->parsed().value(u"group"_qs), u"II");
    EXPECT_EQ(screen->parseNotes().last(), AppLocalizations::of().atex_note_final_decision());
    switchLanguage(u"en"_qs);
    ASSERT_TRUE(press(screen, u"Parse + Evaluate"_qs));
    EXPECT_EQ(screen->cardLines(u"Parse Summary"_qs).value(0), u"Group: II");
}

TEST_F(AtexScreenTest, DecoderWordsInEveryLanguage)
{
    toDecoder();
    ASSERT_TRUE(press(screen, u"Parse + Evaluate"_qs));
    for (const char16_t *lang : {u"tr", u"en", u"ar"}) {
        SCOPED_TRACE(QString::fromUtf16(lang).toStdString());
        switchLanguage(QString::fromUtf16(lang));
        const AppLocalizations &l = AppLocalizations::of();
        // The group line in the page's words, the code as it stands.
        EXPECT_EQ(screen->cardLines(l.atex_parse_summary()).value(0), l.atex_lbl_group() + u": II"_qs);
        QComboBox *minIp = nullptr;
        for (QComboBox *box : screen->findChildren<QComboBox *>())
            if (box->isVisibleTo(screen) && box->findText(u"IP6X"_qs) >= 0)
                minIp = box;
        ASSERT_TRUE(minIp);
        // The empty choice is a word of the page's language.
        EXPECT_EQ(minIp->itemText(0), l.atex_empty_choice());
        EXPECT_TRUE(minIp->itemData(0).toString().isEmpty());
    }
}

TEST_F(AtexScreenTest, SubstancePresetsFillTheirTabsInputs)
{
    toDecoder();
    const auto field = [this](const QString &name, int occurrence) {
        QList<QLineEdit *> found;
        for (QLineEdit *e : screen->findChildren<QLineEdit *>())
            if (testing_ui::accessibleName(e) == name)
                found << e;
        return found.value(occurrence);
    };
    // The decoder's fields are the second of each name.
    QComboBox *decoderSubst = nullptr;
    for (QComboBox *c : screen->findChildren<QComboBox *>())
        if (testing_ui::accessibleName(c) == u"Select Substance (fills AIT)")
            decoderSubst = c;
    ASSERT_TRUE(decoderSubst);
    const int coal = decoderSubst->findText(u"Coal Dust"_qs);
    ASSERT_GE(coal, 0);
    decoderSubst->setCurrentIndex(coal);
    emit decoderSubst->activated(coal);
    testing_ui::settle();
    EXPECT_EQ(screen->parserSubstanceId(), u"coal_dust");
    EXPECT_EQ(field(u"Dust Cloud AIT (°C)"_qs, 1)->text(), u"610");
    EXPECT_EQ(field(u"Dust Layer AIT (°C)"_qs, 1)->text(), u"220");
    EXPECT_EQ(field(u"Gas AIT (°C)"_qs, 1)->text(), u"180");
    EXPECT_EQ(screen->builderSubstanceId(), u"manual");
    EXPECT_EQ(field(u"Dust Cloud AIT (°C)"_qs, 0)->text(), u"300");
}

TEST_F(AtexScreenTest, ManagerAddsEditsDeletesAndSaves)
{
    ASSERT_TRUE(press(screen, u"Manage Substances"_qs));
    testing_ui::settle();
    QWidget *sheet = screen->window()->findChild<QWidget *>(u"substanceManager"_qs);
    ASSERT_TRUE(sheet);
    const auto buttons = [&sheet](const QString &label) {
        QList<ui::IconButton *> out;
        for (ui::IconButton *b : sheet->findChildren<ui::IconButton *>())
            if (b->label().startsWith(label) && b->isVisibleTo(sheet))
                out << b;
        return out;
    };
    // Manual first and locked; hydrogen open to change.
    ASSERT_EQ(buttons(u"Edit"_qs).size(), 13);
    // Each row's buttons name its substance.
    EXPECT_NE(buttons(u"Edit"_qs)[1]->label(), buttons(u"Edit"_qs)[2]->label());
    EXPECT_NE(buttons(u"Delete"_qs)[1]->label(), buttons(u"Delete"_qs)[2]->label());
    EXPECT_FALSE(buttons(u"Edit"_qs)[0]->isEnabled());
    EXPECT_FALSE(buttons(u"Delete"_qs)[0]->isEnabled());
    EXPECT_TRUE(testing_ui::showsText(sheet, u"G:560 | C:- | L:-"_qs));

    // A new entry.
    ASSERT_TRUE(press(sheet, u"New Substance"_qs));
    testing_ui::settle();
    ui::ModalLayer *dialog = layer();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(typeInto(dialog, u"Name"_qs, u"Solvent"_qs));
    ASSERT_TRUE(typeInto(dialog, u"Gas AIT (°C)"_qs, u"12,4"_qs));
    ASSERT_TRUE(typeInto(dialog, u"Dust Cloud AIT (°C)"_qs, u"abc"_qs));
    ASSERT_TRUE(press(dialog, u"Save"_qs));
    testing_ui::settle();
    EXPECT_TRUE(testing_ui::showsText(sheet, u"Solvent"_qs));
    EXPECT_TRUE(testing_ui::showsText(sheet, u"G:12 | C:- | L:-"_qs));
    EXPECT_EQ(screen->substances().size(), 13u); // nothing saved yet

    // Editing hydrogen (second in order: acetylene, aluminum, coal, custom, ethanol, ... hydrogen).
    const int hydrogen = 8;
    buttons(u"Edit"_qs)[hydrogen]->click();
    testing_ui::settle();
    dialog = layer();
    ASSERT_TRUE(typeInto(dialog, u"Gas AIT (°C)"_qs, u"570"_qs));
    ASSERT_TRUE(press(dialog, u"Save"_qs)); // no name: no change
    testing_ui::settle();
    EXPECT_TRUE(testing_ui::showsText(sheet, u"G:560 | C:- | L:-"_qs));
    buttons(u"Edit"_qs)[hydrogen]->click();
    testing_ui::settle();
    dialog = layer();
    ASSERT_TRUE(typeInto(dialog, u"Name"_qs, u"anything"_qs));
    ASSERT_TRUE(typeInto(dialog, u"Gas AIT (°C)"_qs, u"570"_qs));
    ASSERT_TRUE(press(dialog, u"Save"_qs));
    testing_ui::settle();
    EXPECT_TRUE(testing_ui::showsText(sheet, u"G:570 | C:- | L:-"_qs));
    EXPECT_FALSE(testing_ui::showsText(sheet, u"anything"_qs));

    // Delete acetylene, then save.
    buttons(u"Delete"_qs)[1]->click();
    testing_ui::settle();
    ASSERT_TRUE(press(sheet, u"Save & Close"_qs));
    testing_ui::settle();
    EXPECT_EQ(takeSnack(), u"Saved.");
    EXPECT_FALSE(screen->window()->findChild<QWidget *>(u"substanceManager"_qs));
    const auto &list = screen->substances();
    ASSERT_EQ(list.size(), 13u);
    EXPECT_EQ(list[0].id, u"manual");
    EXPECT_EQ(list[1].id, u"aluminum_dust");
    EXPECT_TRUE(list[3].id.startsWith(u"custom:"));
    EXPECT_EQ(list[3].customName, u"Solvent");
    EXPECT_EQ(list[3].gasAitC, 12.4);
    EXPECT_FALSE(list[3].dustCloudAitC);
    const auto h = std::find_if(list.begin(), list.end(), [](const atex::SubstancePreset &p) { return p.id == u"hydrogen"; });
    ASSERT_NE(h, list.end());
    EXPECT_EQ(h->gasAitC, 570.0);
    EXPECT_FALSE(h->customName);
    EXPECT_TRUE(stored().contains(u"{\"id\":\"hydrogen\",\"customName\":null,\"gasAitC\":570.0,"));
    EXPECT_FALSE(stored().contains(u"acetylene"));

    // Select the custom entry on the builder, delete it in the manager: the selection falls back.
    ASSERT_TRUE(pick(u"Select Substance (fills AIT)"_qs, u"Solvent"_qs));
    EXPECT_TRUE(screen->builderSubstanceId().startsWith(u"custom:"));
    EXPECT_EQ(testing_ui::find<QLineEdit>(screen, u"Gas AIT (°C)"_qs)->text(), u"12");
    ASSERT_TRUE(press(screen, u"Manage Substances"_qs));
    testing_ui::settle();
    sheet = screen->window()->findChild<QWidget *>(u"substanceManager"_qs);
    buttons(u"Delete"_qs)[3]->click();
    testing_ui::settle();
    ASSERT_TRUE(press(sheet, u"Save & Close"_qs));
    testing_ui::settle();
    EXPECT_EQ(screen->builderSubstanceId(), u"manual");
    EXPECT_EQ(testing_ui::find<QLineEdit>(screen, u"Gas AIT (°C)"_qs)->text(), u"12");

    // Changes in a sheet closed without saving are lost.
    const QString before = stored();
    ASSERT_TRUE(press(screen, u"Manage Substances"_qs));
    testing_ui::settle();
    sheet = screen->window()->findChild<QWidget *>(u"substanceManager"_qs);
    buttons(u"Delete"_qs)[1]->click();
    testing_ui::settle();
    layer()->dismiss();
    testing_ui::settle();
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(screen->substances().size(), 12u);
}

TEST(AtexStoreTest, UnreadableEntriesSurviveOpeningAndSaving)
{
    process_test::setLanguage(u"en"_qs);
    platform::MemoryPreferences store;
    platform::ScopedPreferences scoped(store);
    // One element with its temperature as a string: the others still load, and it is kept.
    store.plant(platform::PrefKey::AtexSubstances,
                uR"([{"id":"custom:9","customName":"Mine","gasAitC":300,"dustCloudAitC":null,"dustLayerAitC":null},)"
                uR"({"id":"hydrogen","customName":null,"gasAitC":"560","dustCloudAitC":null,"dustLayerAitC":null}])"_qs);
    {
        AtexHelperScreen screen;
        ASSERT_EQ(screen.substances().size(), 2u);
        EXPECT_EQ(screen.substances()[1].customName, u"Mine");
        const QString written = store.raw(platform::PrefKey::AtexSubstances).toString();
        EXPECT_TRUE(written.endsWith(uR"("gasAitC":"560","id":"hydrogen"}])"_qs)) << qPrintable(written);
        EXPECT_TRUE(written.startsWith(uR"([{"id":"manual",)"_qs));
    }
    // A list of texts under the key is not a stored list either, and stays.
    store.plant(platform::PrefKey::AtexSubstances, QStringList{u"a"_qs});
    {
        AtexHelperScreen screen;
        EXPECT_EQ(screen.substances().size(), 13u);
        EXPECT_EQ(store.raw(platform::PrefKey::AtexSubstances).toStringList(), QStringList{u"a"_qs});
    }
    // JSON null: the built-ins serve, the stored text stays until the manager saves.
    store.plant(platform::PrefKey::AtexSubstances, u"null"_qs);
    const int writes = store.writeCount();
    {
        AtexHelperScreen screen;
        screen.resize(800, 900);
        screen.show();
        testing_ui::settle();
        EXPECT_EQ(screen.substances().size(), 13u);
        EXPECT_EQ(store.writeCount(), writes);
        EXPECT_EQ(store.raw(platform::PrefKey::AtexSubstances).toString(), u"null");
        ASSERT_TRUE(press(&screen, u"Manage Substances"_qs));
        testing_ui::settle();
        QWidget *sheet = screen.window()->findChild<QWidget *>(u"substanceManager"_qs);
        ASSERT_TRUE(sheet);
        ASSERT_TRUE(press(sheet, u"Save & Close"_qs));
        testing_ui::settle();
        EXPECT_TRUE(store.raw(platform::PrefKey::AtexSubstances).toString().startsWith(u"[{\"id\":\"manual\""));
        takeSnack();
    }
    process_test::setLanguage(u"tr"_qs);
}

// A stored list that cannot be read (its closing bracket cut, a value of another kind) serves
// the built-ins and stays; Save & Close in the manager keeps it aside as it was, with the user's
// own substances in it, before the new list replaces it.
TEST(AtexStoreTest, ADamagedListIsKeptAsideBeforeTheManagerWritesOverIt)
{
    process_test::setLanguage(u"en"_qs);
    const QString own = uR"([{"id":"manual","customName":null,"gasAitC":null,"dustCloudAitC":null,"dustLayerAitC":null},)"
                        uR"({"id":"custom:5","customName":"My Solvent X","gasAitC":300.0,"dustCloudAitC":null,)"
                        uR"("dustLayerAitC":null})"_qs;
    const struct
    {
        const char *name;
        QVariant damaged;
    } cases[] = {
        {"closing bracket cut", own},
        {"a list of texts", QStringList{own, u"x"_qs}},
        {"bytes of another kind", own.toUtf8()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        platform::MemoryPreferences store;
        platform::ScopedPreferences scoped(store);
        store.plant(platform::PrefKey::AtexSubstances, c.damaged);
        AtexHelperScreen screen;
        screen.resize(800, 900);
        screen.show();
        testing_ui::settle();
        EXPECT_EQ(screen.substances().size(), 13u);
        EXPECT_EQ(store.raw(platform::PrefKey::AtexSubstances), c.damaged);
        QWidget *sheet = openManager(&screen);
        ASSERT_TRUE(sheet);
        ASSERT_TRUE(press(sheet, u"Save & Close"_qs));
        testing_ui::settle();
        EXPECT_EQ(takeSnack(), u"Saved.");
        EXPECT_EQ(store.raw(platform::PrefKey::AtexSubstancesUnreadable), c.damaged);
        EXPECT_TRUE(store.raw(platform::PrefKey::AtexSubstances).toString().startsWith(u"[{\"id\":\"manual\""));
        // The next save has nothing more to keep.
        sheet = openManager(&screen);
        ASSERT_TRUE(sheet);
        ASSERT_TRUE(press(sheet, u"Save & Close"_qs));
        testing_ui::settle();
        takeSnack();
        EXPECT_EQ(store.raw(platform::PrefKey::AtexSubstancesUnreadable), c.damaged);
        EXPECT_FALSE(store.contains(platform::PrefKey::AtexSubstancesUnreadable2));
    }
    process_test::setLanguage(u"tr"_qs);
}

// Members a newer version writes into a substance stay with it: through the write-back at
// opening, an edit in the manager and the save.
TEST(AtexStoreTest, ANewerVersionsMembersStayThroughOpeningEditingAndSaving)
{
    process_test::setLanguage(u"en"_qs);
    platform::MemoryPreferences store;
    platform::ScopedPreferences scoped(store);
    const QString newer = uR"("mieMj":0.25,"group":"IIB","kind":{"state":"liquid","tags":[1,null]})"_qs;
    store.plant(platform::PrefKey::AtexSubstances,
                uR"([{"id":"custom:5","customName":"My Solvent X","gasAitC":300,"dustCloudAitC":null,)"_qs
                    + uR"("dustLayerAitC":null,)"_qs + newer + uR"(},{"name":"Hydrogen","gasAitC":560,"group":"IIC"}])"_qs);
    const auto stored = [&] { return store.raw(platform::PrefKey::AtexSubstances).toString(); };
    // Written back in member order: the five, then the others by name.
    const QString solvent = uR"({"id":"custom:5","customName":"My Solvent X","gasAitC":%1,"dustCloudAitC":null,)"
                            uR"("dustLayerAitC":null,"group":"IIB","kind":{"state":"liquid","tags":[1,null]},)"
                            uR"("mieMj":0.25})"_qs;
    const QString hydrogen =
        uR"({"id":"hydrogen","customName":null,"gasAitC":560.0,"dustCloudAitC":null,"dustLayerAitC":null,"group":"IIC"})"_qs;
    AtexHelperScreen screen;
    screen.resize(800, 900);
    screen.show();
    testing_ui::settle();
    ASSERT_EQ(screen.substances().size(), 3u);
    EXPECT_TRUE(stored().contains(solvent.arg(u"300.0"_qs))) << qPrintable(stored());
    EXPECT_TRUE(stored().contains(hydrogen)) << qPrintable(stored());

    QWidget *sheet = openManager(&screen);
    ASSERT_TRUE(sheet);
    const QList<ui::IconButton *> edits = rowButtons(sheet, u"Edit"_qs);
    ASSERT_EQ(edits.size(), 3);
    edits[1]->click(); // manual, custom:5, hydrogen
    testing_ui::settle();
    ui::ModalLayer *dialog = ui::ModalLayer::top(screen.window());
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(typeInto(dialog, u"Gas AIT (°C)"_qs, u"310"_qs));
    ASSERT_TRUE(press(dialog, u"Save"_qs));
    testing_ui::settle();
    ASSERT_TRUE(press(sheet, u"Save & Close"_qs));
    testing_ui::settle();
    EXPECT_EQ(takeSnack(), u"Saved.");
    EXPECT_TRUE(stored().contains(solvent.arg(u"310.0"_qs))) << qPrintable(stored());
    EXPECT_TRUE(stored().contains(hydrogen)) << qPrintable(stored());
    process_test::setLanguage(u"tr"_qs);
}

// A damaged or overgrown store: names of megabytes, thousands of entries. They are shown cut
// and made as the manager scrolls, and every entry is written back whole.
TEST(AtexStoreTest, HugeNamesAndLongListsAreShownCutAndKeptWhole)
{
    process_test::setLanguage(u"en"_qs);
    const auto named = [](const QString &name) {
        return std::vector<atex::SubstancePreset>{{u"custom:1"_qs, name, 300, std::nullopt, std::nullopt}};
    };
    std::vector<atex::SubstancePreset> many;
    for (int i = 0; i < 5000; ++i)
        many.push_back({u"custom:%1"_qs.arg(1000000 + i), u"Substance %1"_qs.arg(i), 200.0 + i % 300});
    const std::vector<std::vector<atex::SubstancePreset>> cases{
        named(u"Ä"_qs.repeated(100 * 1024)), named(u"x"_qs.repeated(5 * 1024 * 1024)), many};
    for (const std::vector<atex::SubstancePreset> &custom : cases) {
        SCOPED_TRACE(custom.size());
        platform::MemoryPreferences store;
        platform::ScopedPreferences scoped(store);
        store.plant(platform::PrefKey::AtexSubstances, atex::substancesToJson(custom));
        AtexHelperScreen screen;
        screen.resize(800, 900);
        screen.show();
        testing_ui::settle();
        const size_t total = custom.size() + 1; // the manual entry too
        ASSERT_EQ(screen.substances().size(), total);
        // Opened again, the list stored in its written form is not written again.
        const int writes = store.writeCount();
        EXPECT_EQ(AtexHelperScreen().substances().size(), total);
        EXPECT_EQ(store.writeCount(), writes);
        for (const QComboBox *combo : screen.findChildren<QComboBox *>())
            for (int i = 0; i < combo->count(); ++i)
                EXPECT_LE(combo->itemText(i).size(), 161);
        ASSERT_TRUE(press(&screen, u"Manage Substances"_qs));
        testing_ui::settle();
        QWidget *sheet = screen.window()->findChild<QWidget *>(u"substanceManager"_qs);
        ASSERT_TRUE(sheet);
        int cards = 0;
        for (const QLabel *label : sheet->findChildren<QLabel *>()) {
            EXPECT_LE(label->text().size(), 161);
            cards += label->text().startsWith(u"G:"_qs);
        }
        EXPECT_LE(cards, int(qMin(total, size_t(200))));
        ASSERT_TRUE(press(sheet, u"Save & Close"_qs));
        testing_ui::settle();
        const atex::StoredSubstances back
            = atex::readStoredSubstances(store.raw(platform::PrefKey::AtexSubstances).toString());
        ASSERT_EQ(back.presets.size(), total);
        for (const atex::SubstancePreset &p : custom)
            EXPECT_NE(std::find(back.presets.begin(), back.presets.end(), p), back.presets.end()) << qPrintable(p.id);
        takeSnack();
    }
    process_test::setLanguage(u"tr"_qs);
}

// A list longer than a frame's reading is read off the window thread: the page shows at once,
// Manage waiting for the list; a page closed before its list is read leaves nothing behind.
TEST(AtexStoreTest, AVeryLongStoredListIsReadOffTheWindowThread)
{
    process_test::setLanguage(u"en"_qs);
    const std::vector<atex::SubstancePreset> custom{
        {u"custom:1"_qs, u"\u00c4"_qs.repeated(9 * 1024 * 1024), 300, std::nullopt, std::nullopt},
        {u"custom:2"_qs, u"Short"_qs, 250, std::nullopt, std::nullopt}};
    platform::MemoryPreferences store;
    platform::ScopedPreferences scoped(store);
    store.plant(platform::PrefKey::AtexSubstances, atex::substancesToJson(custom));
    {
        // The list is written again in its written form (the manual entry first) once read.
        AtexHelperScreen first;
        ASSERT_TRUE(testing_ui::waitUntil([&] { return !first.substances().empty(); }));
    }
    const QString text = store.raw(platform::PrefKey::AtexSubstances).toString();
    ASSERT_TRUE(text.startsWith(u"[{\"id\":\"manual\""_qs));
    const int writes = store.writeCount();
    delete new AtexHelperScreen;
    AtexHelperScreen screen;
    screen.resize(800, 900);
    screen.show();
    QAbstractButton *manage = testing_ui::find<QAbstractButton>(&screen, u"Manage Substances"_qs);
    ASSERT_TRUE(manage);
    EXPECT_FALSE(manage->isEnabled());
    EXPECT_TRUE(screen.substances().empty());
    ASSERT_TRUE(testing_ui::waitUntil([&] { return manage->isEnabled(); }));
    ASSERT_EQ(screen.substances().size(), custom.size() + 1);
    QComboBox *combo = testing_ui::find<QComboBox>(&screen, u"Select Substance (fills AIT)"_qs);
    ASSERT_TRUE(combo);
    EXPECT_GE(combo->findText(u"Short"_qs), 0);
    // Stored as it would be written: not written again.
    EXPECT_EQ(store.writeCount(), writes);
    EXPECT_EQ(store.raw(platform::PrefKey::AtexSubstances).toString(), text);
    process_test::setLanguage(u"tr"_qs);
}

// A long list is measured by its longest labels only: the list shows the widest uncut, wherever
// it stands, a built-in's among them.
TEST(AtexStoreTest, ALongSubstanceListOpensAsWideAsItsWidestEntry)
{
    process_test::setLanguage(u"en"_qs);
    struct Case
    {
        const char *what;
        int longAt; // the entry of the long name, -1: none (a built-in is the widest)
        QString widestId;
    };
    const std::vector<Case> cases{
        {"a custom name in the middle", 150, u"custom:1000150"_qs},
        {"a custom name last", 299, u"custom:1000299"_qs},
        {"a built-in", -1, u"aluminum_dust"_qs},
    };
    // Wider than the box, narrower than the window.
    const QString longName = u"A substance of a much longer name than the others "_qs.repeated(3).trimmed();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<atex::SubstancePreset> custom;
        for (int i = 0; i < 300; ++i)
            custom.push_back({u"custom:%1"_qs.arg(1000000 + i), i == c.longAt ? longName : u"S%1"_qs.arg(i), 200.0});
        if (c.longAt < 0)
            custom.push_back({u"aluminum_dust"_qs});
        platform::MemoryPreferences store;
        platform::ScopedPreferences scoped(store);
        store.plant(platform::PrefKey::AtexSubstances, atex::substancesToJson(custom));
        AtexHelperScreen screen;
        screen.resize(1400, 900);
        screen.show();
        testing_ui::settle();
        QComboBox *combo = testing_ui::find<QComboBox>(&screen, u"Select Substance (fills AIT)"_qs);
        ASSERT_TRUE(combo);
        const int row = combo->findData(c.widestId);
        ASSERT_GE(row, 0);
        combo->showPopup();
        testing_ui::settle();
        const QAbstractItemView *list = combo->view();
        const int widest = list->sizeHintForIndex(list->model()->index(row, 0)).width();
        if (c.longAt >= 0) {
            EXPECT_GT(widest, combo->width());
        }
        EXPECT_GE(list->width(), widest);
        combo->hidePopup();
        testing_ui::settle();
    }
    process_test::setLanguage(u"tr"_qs);
}

TEST(AtexStoreTest, BothSubstanceDropDownsListEveryEntryInOrderInTheirLanguage)
{
    process_test::setLanguage(u"en"_qs);
    std::vector<atex::SubstancePreset> custom;
    for (int i = 0; i < 3000; ++i)
        custom.push_back({u"custom:%1"_qs.arg(1000000 + i), u"Substance %1"_qs.arg(i), 200.0 + i});
    platform::MemoryPreferences store;
    platform::ScopedPreferences scoped(store);
    store.plant(platform::PrefKey::AtexSubstances, atex::substancesToJson(custom));
    AtexHelperScreen screen;
    showWithBothTabs(screen);
    QList<QComboBox *> boxes;
    for (QComboBox *c : screen.findChildren<QComboBox *>())
        if (testing_ui::accessibleName(c) == u"Select Substance (fills AIT)")
            boxes << c;
    ASSERT_EQ(boxes.size(), 2);
    const std::vector<atex::SubstancePreset> &list = screen.substances();
    ASSERT_EQ(list.size(), custom.size() + 1); // the manual entry too
    for (QComboBox *box : boxes) {
        ASSERT_EQ(box->count(), int(list.size()));
        EXPECT_EQ(box->currentText(), u"Custom/Manual"_qs);
        for (int i = 0; i < box->count(); ++i) {
            ASSERT_EQ(box->itemData(i).toString(), list[std::size_t(i)].id) << i;
            if (list[std::size_t(i)].customName) {
                ASSERT_EQ(box->itemText(i), *list[std::size_t(i)].customName) << i;
            }
        }
        EXPECT_EQ(box->findText(u"Substance 2999"_qs), int(list.size()) - 1);
    }
    // A choice fills its tab's inputs and stays chosen when the list is set again.
    const int chosen = boxes[0]->findText(u"Substance 17"_qs);
    ASSERT_GE(chosen, 0);
    boxes[0]->setCurrentIndex(chosen);
    emit boxes[0]->activated(chosen);
    testing_ui::settle();
    // The box chosen in is its tab's alone.
    const QStringList ids{screen.builderSubstanceId(), screen.parserSubstanceId()};
    EXPECT_EQ(ids.count(u"custom:1000017"_qs), 1);
    EXPECT_EQ(ids.count(u"manual"_qs), 1);
    process_test::setLanguage(u"tr"_qs);
    testing_ui::settle();
    EXPECT_EQ(boxes[0]->currentText(), u"Substance 17"_qs);
    EXPECT_EQ(boxes[1]->currentText(), AppLocalizations::of().atex_subst_manual());
    EXPECT_NE(boxes[1]->currentText(), u"Custom/Manual"_qs);
    EXPECT_EQ(boxes[0]->itemText(0), AppLocalizations::of().atex_subst_manual());
}

TEST_F(AtexScreenTest, PdfReportOfTheTabOnShow)
{
    ASSERT_TRUE(press(screen, u"PDF Report"_qs));
    ASSERT_EQ(printer.shared().size(), 1);
    EXPECT_EQ(printer.shared().last().fileName, u"atex_report.pdf");
    QString text = poppler::lines(lastPdf()).join(u'\n');
    for (const QString &line :
         {u"ATEX Report (Builder)"_qs, u"1) ATEX String"_qs, u"II 2G Ex db IIC T6 Gb IP66 Ta -20..+40°C"_qs, u"2) Summary"_qs,
          u"Group: II (Group II: Surface industry)"_qs, u"Category/Medium: 2G"_qs, u"EPL: Gb"_qs,
          u"Protection Type: Ex db (Ex db: Flameproof)"_qs, u"Temp: T6"_qs, u"3) Field Conditions"_qs,
          u"Substance: Custom/Manual"_qs, u"Target Zone: 1"_qs, u"AITs: Gas=180 | Cloud=300 | Layer=250"_qs,
          u"4) Evaluation"_qs, u"Zone 1: OK"_qs, u"AIT OK: Gas AIT(180°C) > max surface(85°C)."_qs, u"5) Checklist"_qs,
          u"Cable glands/seals: tightness + proper Ex cert"_qs, u"No modifications: no drilling/added glands/cover swap"_qs})
        EXPECT_TRUE(text.contains(line)) << qPrintable(line);
    EXPECT_EQ(poppler::pageSize(lastPdf()), u"595 x 842");

    ASSERT_TRUE(pick(u"Medium"_qs, u"D"_qs));
    ASSERT_TRUE(press(screen, u"PDF Report"_qs));
    text = poppler::lines(lastPdf()).join(u'\n');
    EXPECT_TRUE(text.contains(u"Dust accumulation: is there a regular cleaning plan?"));
    EXPECT_TRUE(text.contains(u"Cover/gasket: no damage, proper torque"));
    EXPECT_FALSE(text.contains(u"Cable glands/seals"));

    // The decoder report before any decoding: dashes, no evaluation lines, the gas checklist.
    toDecoder();
    ASSERT_TRUE(press(screen, u"PDF Report"_qs));
    QStringList lines = poppler::lines(lastPdf());
    text = lines.join(u'\n');
    EXPECT_TRUE(text.contains(u"ATEX Report (Decoder)"));
    EXPECT_TRUE(text.contains(u"Label: II 2G Ex db IIC T6 Gb IP66 Ta -20..+40°C CE 0081 IECEx BAS 21.0001X"));
    for (const QString &line : {u"Group: —"_qs, u"Protection: —"_qs, u"EPL: —"_qs})
        EXPECT_TRUE(text.contains(line)) << qPrintable(line);
    const qsizetype eval = lines.indexOf(u"4) Evaluation"_qs);
    ASSERT_GE(eval, 0);
    EXPECT_EQ(lines.value(eval + 1), u"5) Checklist");
    EXPECT_FALSE(text.contains(u"2) Summary"));
    // A decoded dust marking still takes the gas checklist.
    setMarking(u"II 2D Ex tb IIIC T85C Db IP6X"_qs);
    ASSERT_TRUE(press(screen, u"Parse + Evaluate"_qs));
    ASSERT_TRUE(press(screen, u"PDF Report"_qs));
    text = poppler::lines(lastPdf()).join(u'\n');
    EXPECT_TRUE(text.contains(u"Protection: tb"));
    EXPECT_TRUE(text.contains(u"IP warning: Expected IP6X but label says IP??. Watch for dust ingress."));
    EXPECT_TRUE(text.contains(u"Cable glands/seals: tightness + proper Ex cert"));

    // Without its fonts nothing is shared and the page is told why.
    fonts.setMissingAsset(u"OpenSans-Bold.ttf"_qs);
    const testing_ui::OutcomeRecorder recorder;
    ASSERT_TRUE(press(screen, u"PDF Report"_qs));
    EXPECT_EQ(printer.shared().size(), 4);
    ASSERT_EQ(recorder.told.size(), 1);
    EXPECT_EQ(recorder.told[0].kind, platform::ReportOutcome::Kind::NotMade);
    EXPECT_EQ(recorder.told[0].failure, platform::ReportFailure::FontsUnreadable);
    EXPECT_EQ(takeSnack(), QString());
}

namespace {

// A rating plate as a camera would see it: black text on a light plate.
QImage plate(const QStringList &lines)
{
    QImage image(1400, 120 + 90 * int(lines.size()), QImage::Format_RGB32);
    image.fill(QColor(235, 235, 230));
    QPainter p(&image);
    QFont f(u"DejaVu Sans"_qs);
    f.setPixelSize(48);
    p.setFont(f);
    p.setPen(Qt::black);
    for (int i = 0; i < lines.size(); ++i)
        p.drawText(60, 110 + 90 * i, lines[i]);
    return image;
}

} // namespace

TEST_F(AtexScreenTest, RecognisedLabelGoesTidiedIntoTheDecoder)
{
    camera.setPicture(plate({u"II 2G Ex db IIC T6 Gb"_qs}));
    recognizer.setText(u"II 2G EX db IIC T6 Gb\nIp 66\n"_qs);
    ASSERT_TRUE(press(screen, u"OCR (Camera)"_qs));
    testing_ui::settle();
    EXPECT_EQ(camera.lastRequest().quality, 85);
    EXPECT_TRUE(camera.lastRequest().preferRearCamera);
    ASSERT_EQ(recognizer.files().size(), 1);
    EXPECT_TRUE(recognizer.lastFileExisted());
    EXPECT_FALSE(QFile::exists(recognizer.files().last())); // the photo lives for one run
    EXPECT_EQ(screen->currentTab(), 1);
    EXPECT_EQ(screen->parseText(), u"II 2G Ex db IIC T6 Gb IP 66");
    EXPECT_TRUE(screen->parsed().isEmpty()); // not decoded yet
    EXPECT_EQ(takeSnack(), u"OCR complete. Press 'Parse + Evaluate'.");

    // Unreadable recognised text is decoded into the failure note.
    recognizer.setText(u"#~ ,. ;;"_qs);
    ASSERT_TRUE(press(screen, u"OCR (Camera)"_qs));
    testing_ui::settle();
    takeSnack();
    ASSERT_TRUE(press(screen, u"Parse + Evaluate"_qs));
    EXPECT_EQ(screen->cardLines(u"Evaluation"_qs),
              QStringList{u"Parse insufficient: at least category+medium+epl needed."_qs});

    // Recognition failing: the failure message, nothing else changes.
    setMarking(u"kept"_qs);
    recognizer.setFailing(true);
    ASSERT_TRUE(press(screen, u"OCR (Camera)"_qs));
    EXPECT_EQ(takeSnack(), u"OCR failed. Check light/focus/contrast and try again.");
    EXPECT_EQ(screen->parseText(), u"kept");

    // Cancelling ends silently.
    camera.setCancelled(true);
    ASSERT_TRUE(press(screen, u"OCR (Camera)"_qs));
    EXPECT_EQ(takeSnack(), QString());
    EXPECT_EQ(screen->parseText(), u"kept");
}

TEST_F(AtexScreenTest, WithoutACameraTheActionFailsBeforeAnyCapture)
{
    camera.setAvailable(false);
    ASSERT_TRUE(press(screen, u"OCR (Camera)"_qs));
    EXPECT_EQ(camera.captures(), 0);
    EXPECT_TRUE(recognizer.files().isEmpty());
    EXPECT_EQ(takeSnack(), u"OCR failed. Check light/focus/contrast and try again.");
    EXPECT_EQ(screen->currentTab(), 0);
}

TEST_F(AtexScreenTest, WithoutTheCamerasSupportTheActionNamesWhatIsMissing)
{
    camera.setSupportMissing();
    ASSERT_TRUE(press(screen, u"OCR (Camera)"_qs));
    EXPECT_EQ(camera.captures(), 0);
    EXPECT_TRUE(recognizer.files().isEmpty());
    EXPECT_EQ(takeSnack(), u"Camera support is not installed (package gstreamer1.0-plugins-good).");

    switchLanguage(u"de"_qs);
    ASSERT_TRUE(press(screen, u"OCR (Kamera)"_qs));
    EXPECT_EQ(takeSnack(), u"Die Kameraunterstützung ist nicht installiert (Paket gstreamer1.0-plugins-good).");
}

TEST(AtexRecognition, TesseractReadsARenderedPlate)
{
    const QImage image = plate({u"II 2G Ex db IIC T6 Gb"_qs, u"IP66 CE 0081"_qs});
    const QString path = platform::newPhotoPath();
    ASSERT_TRUE(image.save(path, "PNG"));
    platform::TesseractRecognizer tesseract;
    const platform::RecognisedText result = tesseract.recognizeLatin(path);
    QFile::remove(path);
    ASSERT_TRUE(result.ok) << qPrintable(result.error);
    const QString tidied = atex::normalizeOcrText(result.text);
    EXPECT_TRUE(tidied.contains(u"2G Ex db IIC T6 Gb")) << qPrintable(tidied);
    EXPECT_TRUE(tidied.contains(u"IP66")) << qPrintable(tidied);
    const atex::Parsed parsed = atex::parseMarking(tidied);
    EXPECT_EQ(parsed.entries.value(u"protection"_qs), u"db");
    EXPECT_EQ(parsed.entries.value(u"epl"_qs), u"Gb");

    EXPECT_FALSE(tesseract.recognizeLatin(u"/nonexistent/photo.png"_qs).ok);
}

// A list the user's settings refuse is in use for the session: Save & Close closes the sheet and
// the page says why, never "Saved.". The manager waits for the settings to be read.
TEST_F(AtexScreenTest, ASubstanceListTheSettingsRefuseIsInUseAndIsToldNotSaved)
{
    testing_ui::forEachFailingStore([&](testing_ui::StoreFault fault, platform::SettingsPreferences &settings) {
        AtexHelperScreen page;
        page.resize(800, 1000);
        page.show();
        ASSERT_TRUE(testing_ui::waitUntil([&] { return settings.isReady(); }));
        testing_ui::settle();
        QWidget *sheet = openManager(&page);
        ASSERT_TRUE(sheet);
        const QList<ui::IconButton *> deletes = rowButtons(sheet, u"Delete"_qs);
        ASSERT_GT(deletes.size(), 1);
        deletes[1]->click();
        testing_ui::settle();
        ASSERT_TRUE(press(sheet, u"Save & Close"_qs));
        const QString told = saved_lists::failureText(testing_ui::faultReason(fault));
        const auto shown = [] { return screen_test::shownSnack(); };
        EXPECT_TRUE(testing_ui::waitUntil([&] { return shown() == told; })) << shown().toStdString();
        settings.flush();
        testing_ui::settle();
        EXPECT_NE(shown(), u"Saved."_qs);
        EXPECT_EQ(page.substances().size(), 12u);
        takeSnack();
    });
}

// A substance another window saves while this one's manager is open comes in when it closes, and
// the manager's own changes keep it.
TEST(AtexStoreTest, AnotherWindowsSubstanceComesInAfterTheManagerAndStays)
{
    process_test::setLanguage(u"en"_qs);
    const testing_ui::ScopedJoins joins;
    QTemporaryDir dir;
    const QString file = dir.filePath(u"Velmora.conf"_qs);
    platform::SettingsPreferences mine(file), other(file);
    const platform::ScopedPreferences useMine(mine);
    ASSERT_TRUE(mine.flush());
    auto screen = std::make_unique<AtexHelperScreen>();
    screen->resize(800, 900);
    screen->show();
    ASSERT_TRUE(testing_ui::waitUntil([&] { return screen->substances().size() == 13u; }));
    ASSERT_TRUE(mine.flush());
    bool told = false;
    QObject context;
    mine.whenChangedElsewhere(&context, platform::PrefKey::AtexSubstances, [&told] { told = true; });

    ASSERT_TRUE(press(screen.get(), u"Manage Substances"_qs));
    testing_ui::settle();
    QWidget *sheet = screen->window()->findChild<QWidget *>(u"substanceManager"_qs);
    ASSERT_TRUE(sheet);
    QList<ui::IconButton *> deletes;
    for (ui::IconButton *b : sheet->findChildren<ui::IconButton *>())
        if (b->label().startsWith(u"Delete"_qs) && b->isVisibleTo(sheet))
            deletes << b;
    ASSERT_EQ(deletes.size(), 13);
    deletes[1]->click(); // acetylene
    testing_ui::settle();
    std::vector<atex::SubstancePreset> theirs = atex::builtInPresets();
    theirs.push_back({u"custom:1"_qs, u"Solvent X"_qs, 300.0});
    atex::sortPresets(theirs);
    ASSERT_TRUE(other.setString(platform::PrefKey::AtexSubstances, atex::substancesToJson(theirs)));
    ASSERT_TRUE(other.flush());
    ASSERT_TRUE(testing_ui::waitUntil([&] { return told; }, 20000));
    // Not under the open manager.
    EXPECT_EQ(screen->substances().size(), 13u);
    ASSERT_TRUE(press(sheet, u"Save & Close"_qs));
    ASSERT_TRUE(mine.flush());
    const auto ids = [](const std::vector<atex::SubstancePreset> &list) {
        QStringList out;
        for (const atex::SubstancePreset &p : list)
            out << p.id;
        return out;
    };
    const platform::SettingsPreferences now(file);
    const QStringList stored = ids(atex::readStoredSubstances(now.getString(platform::PrefKey::AtexSubstances)).presets);
    EXPECT_TRUE(stored.contains(u"custom:1"_qs));
    EXPECT_FALSE(stored.contains(u"acetylene"_qs));
    EXPECT_EQ(stored.size(), 13);
    EXPECT_TRUE(testing_ui::waitUntil([&] { return ids(screen->substances()) == stored; }, 20000))
        << ids(screen->substances()).join(u' ').toStdString();
    EXPECT_EQ(takeSnack(), u"Saved.");
    screen.reset();
    process_test::setLanguage(u"tr"_qs);
}

// A page that ends while its snack bar shows (the window closed over it) takes the bar with it;
// nothing of the page is laid out again on the way.
TEST(AtexHelperPage, EndsWhileItsSavedMessageShows)
{
    platform::MemoryPreferences store;
    platform::ScopedPreferences scoped(store);
    process_test::setLanguage(u"en"_qs);
    for (const int width : {360, 800}) {
        SCOPED_TRACE(width);
        auto screen = std::make_unique<AtexHelperScreen>();
        screen->resize(width, 640);
        screen->show();
        testing_ui::settle();
        QWidget *sheet = openManager(screen.get());
        ASSERT_TRUE(sheet);
        ASSERT_TRUE(press(sheet, u"Save & Close"_qs));
        testing_ui::settle();
        ASSERT_TRUE(ui::SnackBar::current());
        ASSERT_EQ(ui::SnackBar::current()->text(), u"Saved."_qs);
        screen.reset();
        testing_ui::settle();
        EXPECT_FALSE(ui::SnackBar::current());
    }
    process_test::setLanguage(u"tr"_qs);
}

// Every picture of the window taken between two turns of the loop while the page opens, from its
// first frame until the cards below the form have all their lines, shows each field's label and
// each card's line whole: in German and Arabic at a phone's width and in English at a desktop's,
// the window tall enough to show the whole form.
TEST(AtexHelperPage, EveryPictureWhileItOpensShowsItsLabelsWhole)
{
    const struct
    {
        QString language;
        int width;
    } cases[] = {{u"de"_qs, 360}, {u"ar"_qs, 360}, {u"en"_qs, 1400}};
    for (const auto &c : cases) {
        const QString place = u"[%1, %2 px]"_qs.arg(c.language).arg(c.width);
        platform::MemoryPreferences store;
        platform::ScopedPreferences useStore{store};
        auto root = std::make_unique<VelmoraApp>();
        root->resize(c.width, 2400);
        root->show();
        localizationController().setLocale(Locale(c.language));
        testing_ui::settle();
        testing_ui::PaintedCuts cuts(root.get());
        cuts.setPlace(place);
        auto *screen = new AtexHelperScreen;
        root->navigator()->push(screen);
        // Until the cards' lines have stopped coming for a while.
        const testing_ui::Pictures pictures = testing_ui::picturesUntilStill(root.get(), [screen] {
            qsizetype shown = 0;
            for (const QLabel *label : screen->findChildren<QLabel *>())
                shown += label->isVisibleTo(screen) && label->text().startsWith(u"• "_qs);
            return shown;
        }, 30);
        ASSERT_TRUE(pictures.settled) << qPrintable(place);
        EXPECT_GT(pictures.made, 30) << qPrintable(place);
        EXPECT_GT(cuts.checked(), 0) << qPrintable(place);
        const QStringList cut = cuts.take();
        EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join(u'\n'));
        root.reset();
    }
    process_test::setLanguage(u"tr"_qs);
}
