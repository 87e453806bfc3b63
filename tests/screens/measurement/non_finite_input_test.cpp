// Every screen that draws a verdict from typed numbers, fed with texts that read as values that
// are not finite: no verdict, pass, range warning or "can be selected" may follow from them.
#include "l10n/app_localizations.h"
#include "l10n/loader.h"
#include "support/screen_registry.h"
#include "support/ui_driver.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using Texts = std::function<QStringList(const AppLocalizations &)>;

struct Case
{
    QString screen;
    QStringList before;                  // buttons pressed first (a mode)
    std::vector<std::pair<QString, QString>> valid; // fields and values that give a verdict
    QStringList fuzzed;                  // the fields fed with each bad value
    QString action;                      // the button that computes; empty: computes as typed
    Texts verdicts;                      // none of these may be shown
    Texts message;                       // one of these is shown instead (empty: no check)
    bool digitsOnly = false;             // the field reads digits and a point only
};

const QString kHugeNumber = u"9"_qs.repeated(400);

std::vector<Case> cases()
{
    return {
        {u"ControlValveCalculatorScreen"_qs,
         {},
         {{u"Flow Rate (Q) [m³/h]"_qs, u"10"_qs}, {u"Inlet Pressure (P1) [bar]"_qs, u"5"_qs},
          {u"Outlet Pressure (P2) [bar]"_qs, u"4"_qs}, {u"SG"_qs, u"1"_qs}},
         {u"Flow Rate (Q) [m³/h]"_qs, u"Inlet Pressure (P1) [bar]"_qs, u"Outlet Pressure (P2) [bar]"_qs, u"SG"_qs},
         u"Calculate"_qs,
         [](const AppLocalizations &l) { return QStringList{l.val_msg_11(), l.val_msg_12()}; },
         [](const AppLocalizations &l) { return QStringList{l.val_msg_7(), l.val_msg_8()}; }},
        {u"ValveLeakageScreen"_qs,
         {},
         {{u"Cv Value"_qs, u"10"_qs}, {u"Measured Leakage"_qs, u"0.5"_qs}},
         {u"Cv Value"_qs, u"Measured Leakage"_qs},
         u"CALCULATE"_qs,
         [](const AppLocalizations &l) { return QStringList{l.test_pass(), l.test_fail()}; },
         [](const AppLocalizations &l) { return QStringList{l.common_invalid()}; },
         true},
        {u"IpTransducerMaPsiScreen"_qs,
         {},
         {{u"Input Current"_qs, u"3"_qs}},
         {u"Input Current"_qs, u"P LRV"_qs, u"P URV"_qs},
         {},
         [](const AppLocalizations &l) {
             return QStringList{l.ip_under_range_current(), l.ip_over_range_current()};
         },
         {}},
        {u"IpTransducerMaPsiScreen"_qs,
         {u"PSI --> mA"_qs},
         {{u"Pressure (PSI)"_qs, u"16"_qs}},
         {u"Pressure (PSI)"_qs, u"P LRV"_qs, u"P URV"_qs},
         {},
         [](const AppLocalizations &l) {
             return QStringList{l.ip_under_range_pressure(), l.ip_over_range_pressure()};
         },
         {}},
        {u"AnalogSignalSimulatorScreen"_qs,
         {},
         {{u"Enter 4-20 mA Value"_qs, u"25"_qs}},
         {u"Enter 4-20 mA Value"_qs},
         u"Convert"_qs,
         [](const AppLocalizations &l) { return QStringList{l.analog_msg_5()}; },
         [](const AppLocalizations &l) { return QStringList{l.analog_msg_3()}; }},
    };
}

bool showsAny(QWidget *root, const QStringList &texts)
{
    for (const QString &shown : testing_ui::visibleTexts(root))
        for (const QString &t : texts)
            if (shown.contains(t))
                return true;
    return false;
}

class NonFiniteInputTest : public ::testing::Test
{
protected:
    void SetUp() override { l10n::installCatalogue(lookupAppLocalizations(Locale(u"en"_qs))); }
    void TearDown() override { l10n::installCatalogue(lookupAppLocalizations(Locale(u"tr"_qs))); }

    // The screen with the bad value typed first (when given), then the other valid inputs, so
    // that nothing shown stems from an earlier state.
    std::unique_ptr<ui::ToolScreen> open(const Case &c, const QString &badField = {}, const QString &bad = {})
    {
        std::unique_ptr<ui::ToolScreen> s(testing_ui::createScreen(c.screen));
        s->retranslate();
        s->resize(420, 900);
        s->show();
        for (const QString &button : c.before)
            EXPECT_TRUE(testing_ui::press(s.get(), button)) << button.toStdString();
        if (!badField.isEmpty()) {
            // Pasted whole, as an edit: no readable prefix of it is computed on the way.
            QLineEdit *edit = testing_ui::find<QLineEdit>(s.get(), badField);
            EXPECT_TRUE(edit) << badField.toStdString();
            if (edit) {
                edit->selectAll();
                edit->insert(bad);
            }
        }
        for (const auto &[field, value] : c.valid) {
            if (field != badField) {
                EXPECT_TRUE(testing_ui::typeInto(s.get(), field, value)) << field.toStdString();
            }
        }
        return s;
    }

    void compute(const Case &c, QWidget *s)
    {
        if (!c.action.isEmpty()) {
            EXPECT_TRUE(testing_ui::press(s, c.action)) << c.action.toStdString();
        }
        testing_ui::settle();
    }
};

} // namespace

TEST_F(NonFiniteInputTest, NoVerdictFromValuesThatAreNotFinite)
{
    const AppLocalizations &l = AppLocalizations::of();
    for (const Case &c : cases()) {
        const std::string where = (c.before.isEmpty() ? c.screen : c.screen + u' ' + c.before.join(u' ')).toStdString();
        {
            // The valid inputs do give a verdict: the table checks something.
            auto s = open(c);
            compute(c, s.get());
            ASSERT_TRUE(showsAny(s.get(), c.verdicts(l))) << where;
        }
        // Texts the field's parser reads as NaN, an infinity or an overflow; a field that takes
        // digits only reads the others as unreadable, which has its own meaning.
        const QStringList bad = c.digitsOnly ? QStringList{kHugeNumber}
                                             : QStringList{u"NaN"_qs, u"Infinity"_qs, u"-Infinity"_qs, u"1e400"_qs,
                                                           kHugeNumber, u"-"_qs + kHugeNumber};
        for (const QString &field : c.fuzzed) {
            for (const QString &value : bad) {
                auto s = open(c, field, value);
                compute(c, s.get());
                const std::string what = where + ", " + field.toStdString() + " = " + value.left(12).toStdString();
                EXPECT_FALSE(showsAny(s.get(), c.verdicts(l))) << what;
                if (c.message) {
                    EXPECT_TRUE(showsAny(s.get(), c.message(l))) << what;
                }
            }
        }
    }
}
