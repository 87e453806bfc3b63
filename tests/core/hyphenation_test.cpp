// Words broken at syllables by the bundled patterns, and by letters where a language has none.
#include "core/hyphenation.h"

#include <gtest/gtest.h>

namespace {

// The word with "-" at each break.
QString broken(const QString &word, const QList<qsizetype> &breaks)
{
    QString out = word;
    for (qsizetype k = breaks.size() - 1; k >= 0; --k)
        out.insert(breaks[k], u'-');
    return out;
}

TEST(Hyphenation, LongWordsBreakAtTheirSyllables)
{
    const struct
    {
        const char16_t *language;
        QString word;
        QString expected;
    } cases[] = {
        // Latin-1 patterns.
        {u"de", u"Akkutechnologien"_qs, u"Akku-tech-nolo-gien"_qs},
        {u"de", u"Schleichmengenunterdrückung"_qs, u"Schleich-men-gen-unter-drü-ckung"_qs},
        // KOI8-R patterns; a syllable of fewer than three letters joins the one before it.
        {u"ru", u"пропорциональный"_qs, u"про-порци-ональ-ный"_qs},
        {u"ru", u"запаздывания"_qs, u"запаз-дыва-ния"_qs},
        {u"ru", u"Скорректированное"_qs, u"Скор-рек-тиро-ван-ное"_qs},
        // UTF-8 patterns.
        {u"en", u"Ellipsoidal"_qs, u"Ellip-soidal"_qs},
        {u"uk", u"трансформатор"_qs, u"транс-форматор"_qs},
        {u"es", u"transformador"_qs, u"trans-for-mador"_qs},
        {u"fr", u"électrique"_qs, u"élec-trique"_qs},
        {u"it", u"trasformatore"_qs, u"tra-sfor-matore"_qs},
        // Never fewer than three letters on a line.
        {u"en", u"hyphenation"_qs, u"hyphen-ation"_qs},
        // No patterns, or none for the word's script.
        {u"tr", u"elektrikli"_qs, u"elektrikli"_qs},
        {u"ar", u"المقاومة"_qs, u"المقاومة"_qs},
        {u"ru", u"Ellipsoidal"_qs, u"Ellipsoidal"_qs},
    };
    for (const auto &c : cases)
        EXPECT_EQ(broken(c.word, core::syllableBreaks(c.word, c.language)), c.expected)
            << qPrintable(c.word) << " " << qPrintable(QString::fromUtf16(c.language));
    for (const char16_t *language : {u"de", u"en", u"es", u"fr", u"hi", u"it", u"ru", u"uk"})
        EXPECT_TRUE(core::hasHyphenationPatterns(language)) << qPrintable(QString::fromUtf16(language));
}

TEST(Hyphenation, OnlyWordsWiderThanTheLineTakeBreaks)
{
    const auto advance = [](QStringView text) { return 8.0 * text.size(); };
    const QChar shy(0x00AD);
    const struct
    {
        const char16_t *language;
        QString text;
        qreal width;
        QString expected; // "|" for a break chance
    } cases[] = {
        {u"de", u"Die Akkutechnologien"_qs, 80, u"Die Akku|tech|nolo|gien"_qs},
        {u"de", u"Die Akkutechnologien"_qs, 200, u"Die Akkutechnologien"_qs},
        // Each run of letters of a word on its own.
        {u"ru", u"L_скорректированное"_qs, 80, u"L_скор|рек|тиро|ван|ное"_qs},
        // Without patterns: three letters on either side, a bracket kept with its word.
        {u"ar", u"(Ellipsoidal)"_qs, 80, u"(Ell|i|p|s|o|i|dal)"_qs},
        {u"tr", u"Elektrik ve"_qs, 40, u"Ele|k|t|rik ve"_qs},
        {u"tr", u"Elektrik"_qs, 80, u"Elektrik"_qs},
    };
    for (const auto &c : cases)
        EXPECT_EQ(core::withWordBreaks(c.text, c.language, c.width, advance).replace(shy, u'|'), c.expected)
            << qPrintable(c.text);
}

} // namespace
