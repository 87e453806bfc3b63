/*
 * Checks the translated messages from two sides: through AppLocalizations, as the program reads
 * them, and directly in the JSON files of the source tree. Most tests open a language with
 * catalogue() or loop over kLanguages to hold every translation to the same rule. The file checks
 * compare each language with English and with the declared message arguments, and tie the English
 * file to the key count of the built program.
 */
#include "l10n/app_localizations.h"
#include "l10n/loader.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace {

// The loops below cover only what is listed here, so a new language has to be added by hand; the
// loader test pins the number of supported codes at 12.
const QStringList kLanguages = {u"ar"_qs, u"az"_qs, u"de"_qs, u"en"_qs, u"es"_qs, u"fr"_qs,
                                u"hi"_qs, u"it"_qs, u"ru"_qs, u"tr"_qs, u"uk"_qs, u"zh"_qs};

std::unique_ptr<AppLocalizations> catalogue(const QString &code)
{
    return lookupAppLocalizations(Locale(code));
}

QJsonObject catalogueFile(const QString &name)
{
    // The directory is a string literal fixed at build time, so the source tree must still be
    // there when the test runs. If a file cannot be opened, the failure is recorded and an empty
    // object returned.
    QFile f(QStringLiteral(VELMORA_SOURCE_DIR "/src/l10n/") + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Collects the distinct numbers in braces. A repeated {1} counts once, and {x} is ignored because
// only digits match.
std::set<int> placeholders(const QString &text)
{
    static const QRegularExpression rx(u"\\{(\\d+)\\}"_qs);
    std::set<int> out;
    for (auto it = rx.globalMatch(text); it.hasNext();)
        out.insert(it.next().captured(1).toInt());
    return out;
}

} // namespace

TEST(MessageArguments, RealNumbersInShortestRoundTripForm)
{
    struct Case
    {
        double value;
        // The fewest digits that read back as the same double, with ".0" added to whole numbers.
        // 1e20 is still written out and 1e21 takes an exponent; at the small end 0.000001 is plain
        // and 1.5e-7 is not.
        const char *text;
    };
    const Case cases[] = {
        {2.0, "2.0"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e21, "1e+21"},
        {1e20, "100000000000000000000.0"},
        {1.5e-7, "1.5e-7"},
        {0.000001, "0.000001"},
        {-123.456, "-123.456"},
        {1.2345e25, "1.2345e+25"},
        {0.0, "0.0"},
        {-0.0, "0.0"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {5e-324, "5e-324"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(l10n::formatReal(c.value).toStdString(), c.text) << c.text;
}

TEST(MessageArguments, WholeNumbersAndTextsUnchangedInEveryLanguage)
{
    EXPECT_EQ(l10n::formatWhole(-5), u"-5"_qs);
    EXPECT_EQ(l10n::formatWhole(1234567), u"1234567"_qs);
    for (const QString &lang : kLanguages) {
        const auto l10n = catalogue(lang);
        // A real argument keeps its plain form, Arabic and Hindi included.
        for (double v : {2.0, 0.1 + 0.2, 1e21}) {
            const QString text = l10n->pv_ac_drop_suggest_no(v);
            EXPECT_TRUE(text.contains(l10n::formatReal(v))) << lang.toStdString() << ": " << text.toStdString();
        }
        // The first argument looks like a placeholder itself. If arguments were replaced one after
        // another, its {2} would turn into the second argument, -5; it has to come through
        // unchanged.
        const QString addr = l10n->addr_msg_3(u"%1 {2}"_qs, -5, 1234567);
        EXPECT_TRUE(addr.contains(u"%1 {2}"_qs)) << addr.toStdString();
        EXPECT_TRUE(addr.contains(u"-5"_qs) && addr.contains(u"1234567"_qs)) << addr.toStdString();
    }
}

TEST(MessageArguments, PlaceholdersReplacedWhereTheLanguagePutsThem)
{
    EXPECT_EQ(catalogue(u"en"_qs)->time_msg_15(u"3,50"_qs), u"For Single Time Constant (τ = 3,50 s):"_qs);
    EXPECT_TRUE(catalogue(u"zh"_qs)->time_msg_15(u"3,50"_qs).endsWith(u"τ = 3,50 秒时）："_qs));
    // Placeholders count from 1 and may stand in any order. {3} has no argument and {x} is no
    // number, so both stay as written.
    EXPECT_EQ(l10n::composeMessage(u"{2}-{1}-{3}-{x}"_qs, {u"a"_qs, u"b"_qs}), u"b-a-{3}-{x}"_qs);
}

TEST(Loader, PicksTheLanguageByItsCodeAlone)
{
    const AppLocalizationsDelegate delegate;
    EXPECT_TRUE(delegate.isSupported(Locale(u"de"_qs, u"AT"_qs)));
    EXPECT_FALSE(delegate.isSupported(Locale(u"pt"_qs)));
    // German capitalises the unit's name and Turkish does not, which shows that de_AT really
    // loaded the German texts.
    EXPECT_EQ(delegate.load(Locale(u"de"_qs, u"AT"_qs))->unit_lbl_yd(), u"Yard (yd)"_qs);
    EXPECT_EQ(catalogue(u"tr"_qs)->unit_lbl_yd(), u"yard (yd)"_qs);
    EXPECT_EQ(catalogue(u"az"_qs)->unit_lbl_yd(), u"yard (yd)"_qs);
    EXPECT_EQ(supportedLocaleCodes().front(), u"es"_qs);
    EXPECT_EQ(supportedLocaleCodes().size(), 12u);
}

TEST(Loader, UnsupportedLocaleIsAProgramFault)
{
    const char *expected =
        "AppLocalizations.delegate failed to load unsupported locale \"sr_Latn_RS\". This is likely an issue "
        "with the localizations generation tool. Please file an issue on GitHub with a reproducible sample app "
        "and the textforge configuration that was used.";
    try {
        lookupAppLocalizations(Locale(u"sr"_qs, u"RS"_qs, u"Latn"_qs));
        FAIL() << "no error";
    } catch (const AppLocalizationsError &e) {
        // Compares the characters, where EXPECT_EQ on two C strings would compare pointers. The
        // message puts the script before the country, although the constructor takes it last.
        EXPECT_STREQ(e.what(), expected);
    }
}

TEST(Catalogue, KeysAreSharedAndSomeTextsAreTwins)
{
    for (const QString &lang : kLanguages) {
        const auto l10n = catalogue(lang);
        // Separate keys that must keep the same text in each language; editing one of them means
        // editing its twin.
        EXPECT_EQ(l10n->hb_sec_3_sub_3_title(), l10n->hb_sec_4_sub_3_title()) << lang.toStdString();
        EXPECT_EQ(l10n->motor_msg_15(), l10n->motor_msg_7()) << lang.toStdString();
        EXPECT_FALSE(l10n->app_title().isEmpty());
        EXPECT_TRUE(l10n->footerCopyright().startsWith(u"© 20"_qs));
    }
    EXPECT_EQ(catalogue(u"tr"_qs)->menuHandbook(), catalogue(u"tr"_qs)->app_title());
    EXPECT_EQ(catalogue(u"en"_qs)->hb_sec_3_sub_3_title(), u"Typical Faults and Solutions"_qs);

    const int index = AppLocalizations::keyIndex(u"menuMeasurement");
    // keyName is called with this index next, so an unknown key must end the test here.
    ASSERT_GE(index, 0);
    EXPECT_EQ(AppLocalizations::keyName(index), u"menuMeasurement");
    EXPECT_EQ(catalogue(u"en"_qs)->textOf(u"menuMeasurement"), catalogue(u"en"_qs)->menuMeasurement());
    EXPECT_EQ(AppLocalizations::keyIndex(u"no_such_key"), -1);
    EXPECT_TRUE(catalogue(u"en"_qs)->textOf(u"no_such_key").isEmpty());
}

// The checks of the catalogue files that need nothing but the files.
TEST(Catalogue, FilesAgreeWithEnglish)
{
    const QJsonObject en = catalogueFile(u"catalogue/app_en.json"_qs);
    const QJsonObject args = catalogueFile(u"message_args.json"_qs);
    // Ties the file to the keys built into the program: adding a message to only one of them fails
    // here.
    ASSERT_EQ(en.size(), AppLocalizations::keyCount);
    for (auto it = args.begin(); it != args.end(); ++it)
        EXPECT_TRUE(en.contains(it.key())) << it.key().toStdString();
    for (const QString &lang : kLanguages) {
        const QJsonObject texts = catalogueFile(u"catalogue/app_"_qs + lang + u".json"_qs);
        // Equal size, together with each key being known to English, means that the two key sets
        // are identical.
        EXPECT_EQ(texts.size(), en.size()) << lang.toStdString();
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            const QString key = it.key();
            ASSERT_TRUE(en.contains(key)) << lang.toStdString() << ": unknown key " << key.toStdString();
            ASSERT_TRUE(it.value().isString()) << key.toStdString();
            // A message without an entry in message_args.json has zero arguments, so any numbered
            // placeholder in it fails. An argument that a translation leaves out is not reported.
            const int argc = int(args.value(key).toArray().size());
            for (int p : placeholders(it.value().toString()))
                EXPECT_TRUE(p >= 1 && p <= argc) << lang.toStdString() << ": " << key.toStdString();
        }
    }
}

// A hint that names a button names it as the button is labelled; a quantity is named as the
// screen's title names it.
TEST(Catalogue, HintsNameTheirButtonAndLabelsTheirQuantity)
{
    for (const QString &lang : kLanguages) {
        const auto l10n = catalogue(lang);
        // The hint must contain the button's label letter for letter, so renaming the button means
        // editing the hint in that language too.
        EXPECT_TRUE(l10n->psv_msg_48().contains(l10n->psv_msg_34())) << lang.toStdString();
    }
    // Russian "скважность" and Ukrainian "скважність" are the inverse of a duty cycle (period
    // over pulse).
    const std::pair<QString, QString> inverses[] = {{u"ru"_qs, u"кважност"_qs}, {u"uk"_qs, u"кважніст"_qs}};
    for (const auto &[lang, inverse] : inverses) {
        const auto l10n = catalogue(lang);
        // The words searched for lack their endings, so inflected forms are found as well.
        for (const QString &text : {l10n->elec_duty(), l10n->elec_freq_duty()})
            EXPECT_FALSE(text.contains(inverse, Qt::CaseInsensitive)) << text.toStdString();
        // Case is ignored because the same term may open one text with a capital and stand inside
        // the other without it.
        EXPECT_TRUE(l10n->elec_freq_duty().contains(l10n->elec_duty(), Qt::CaseInsensitive))
            << lang.toStdString();
    }
}
