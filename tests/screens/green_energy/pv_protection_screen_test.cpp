#include "screens/green_energy/pv_protection_screen.h"

#include "pv_test_support.h"

namespace {

class PvProtectionTest : public pv_test::PvScreenTest
{
protected:
    PvProtectionScreen *screen() const { return static_cast<PvProtectionScreen *>(m_screen.get()); }
    QStringList calc(std::initializer_list<std::pair<const char16_t *, const char16_t *>> fields = {})
    {
        open<PvProtectionScreen>();
        for (const auto &[field, text] : fields)
            type(QString::fromUtf16(field), QString::fromUtf16(text));
        press(u"Calculate"_qs);
        return screen()->rowValues();
    }
};

} // namespace

TEST_F(PvProtectionTest, ExampleAndTheRatingsOfItsOwnTable)
{
    open<PvProtectionScreen>();
    EXPECT_EQ(screen()->rowValues(), (QStringList{u"- A"_qs, u"- A"_qs, u"- A"_qs, u"-"_qs, u"-"_qs, u"-"_qs}));
    const QString footer = AppLocalizations::of().pv_protection_footer();
    EXPECT_TRUE(shows(footer));
    EXPECT_EQ(calc(), (QStringList{u"16.50 A"_qs, u"66.00 A"_qs, u"49.50 A"_qs, u"YES"_qs, u"20 A"_qs, u"80 A"_qs}));
    EXPECT_TRUE(shows(footer));

    EXPECT_EQ(calc({{u"Parallel Count (Np)", u"1"}}).mid(2, 2), (QStringList{u"0.00 A"_qs, u"NO"_qs}));
    EXPECT_EQ(calc({{u"Parallel Count (Np)", u"2"}, {u"Module Max Series Fuse Rating", u"15"}}).mid(2, 3),
              (QStringList{u"16.50 A"_qs, u"YES"_qs, u"15 A"_qs}));
    EXPECT_TRUE(shows(AppLocalizations::of().pv_protection_note_string_fuse_clamped()));
    EXPECT_FALSE(shows(footer));
    EXPECT_EQ(calc({{u"Parallel Count (Np)", u"2"}, {u"Isc (Short Circuit Current)", u"12"},
                    {u"Module Max Series Fuse Rating", u"15"}})
                  .mid(2, 3),
              (QStringList{u"15.00 A"_qs, u"NO"_qs, u"15 A"_qs}));
    EXPECT_TRUE(shows(footer));
    EXPECT_EQ(calc({{u"Isc (Short Circuit Current)", u"3"}}).value(4), u"4 A"_qs);
    EXPECT_EQ(calc({{u"Isc (Short Circuit Current)", u"5.2"}}).mid(0, 5).value(4), u"7 A"_qs);
    EXPECT_EQ(calc({{u"Isc (Short Circuit Current)", u"8.8"}}).mid(1, 5),
              (QStringList{u"44.00 A"_qs, u"33.00 A"_qs, u"YES"_qs, u"12 A"_qs, u"45 A"_qs}));
}

TEST_F(PvProtectionTest, AboveTheLargestRatingTheWarningFollowsTheRating)
{
    const QStringList rows = calc({{u"Parallel Count (Np)", u"20"}});
    EXPECT_EQ(rows.value(1), u"330.00 A"_qs);
    EXPECT_EQ(rows.value(5), u"200 A"_qs);
    EXPECT_TRUE(shows(u"⚠ 330.00 A exceeds the largest standard rating: no standard fuse or isolator suffices; split "
                      u"the array or choose a larger device."_qs));
    // Reset brings back the opening look.
    press(u"Reset"_qs);
    EXPECT_EQ(screen()->rowValues().value(5), u"-"_qs);
    EXPECT_FALSE(shows(u"⚠ 330.00 A exceeds the largest standard rating: no standard fuse or isolator suffices; split "
                       u"the array or choose a larger device."_qs));
}

TEST_F(PvProtectionTest, InvalidInputKeepsTheResultsAndSaysSo)
{
    calc();
    struct Case
    {
        const char16_t *field;
        const char16_t *text;
        const char16_t *error;
    };
    for (const Case &c : {Case{u"Parallel Count (Np)", u"4.0", u"Required"}, Case{u"Parallel Count (Np)", u"4,0", u"Required"},
                          Case{u"Parallel Count (Np)", u"0", u"Must be > 0"},
                          Case{u"Isc (Short Circuit Current)", u"Infinity", u"Invalid"},
                          Case{u"Isc (Short Circuit Current)", u"", u"Required"}}) {
        type(QString::fromUtf16(c.field), QString::fromUtf16(c.text));
        press(u"Calculate"_qs);
        EXPECT_EQ(errorOf(QString::fromUtf16(c.field)), QString::fromUtf16(c.error));
        EXPECT_EQ(snack(), u"Please fix the inputs."_qs);
        EXPECT_EQ(screen()->rowValues().value(5), u"80 A"_qs);
        type(QString::fromUtf16(c.field), c.field[0] == u'P' ? u"4"_qs : u"13.2"_qs);
    }
    EXPECT_EQ(calc({{u"Isc (Short Circuit Current)", u"13,2"}}).value(0), u"16.50 A"_qs);
}

TEST_F(PvProtectionTest, TheLimitingNoteKeepsItsLanguageWhileYesAndNoFollow)
{
    calc({{u"Parallel Count (Np)", u"2"}, {u"Module Max Series Fuse Rating", u"15"}});
    const QString note = AppLocalizations::of().pv_protection_note_string_fuse_clamped();
    pv_test::setLanguage(u"fr"_qs);
    m_screen->retranslate();
    EXPECT_TRUE(shows(note));
    EXPECT_EQ(screen()->rowValues().value(3), AppLocalizations::of().common_yes());
}
