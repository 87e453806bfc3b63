#include "core/json_tree.h"

#include <QStringList>
#include <gtest/gtest.h>

using core::JsonValue;
using core::parseJson;

namespace {

JsonValue parsed(const char *text)
{
    const core::JsonParse p = parseJson(QByteArray(text));
    EXPECT_TRUE(p.value.has_value()) << text << ": " << p.error.toStdString();
    return p.value.value_or(JsonValue());
}

} // namespace

TEST(JsonTree, KeepsMemberOrderAndHowNumbersWereWritten)
{
    const JsonValue v = parsed(R"({"z": 1, "a": 2.0, "m": [1e3, -0, 12345678901234567890], "s": "\u00e7\n\ud83d\ude00"})");
    ASSERT_TRUE(v.isObject());
    QStringList keys;
    for (const auto &m : v.members())
        keys << m.first;
    EXPECT_EQ(keys, (QStringList{u"z"_qs, u"a"_qs, u"m"_qs, u"s"_qs}));
    EXPECT_TRUE(v.find(u"z"_qs)->isInteger());
    EXPECT_FALSE(v.find(u"a"_qs)->isInteger());
    EXPECT_EQ(v.find(u"a"_qs)->toDouble(), 2.0);
    const auto &m = v.find(u"m"_qs)->items();
    EXPECT_FALSE(m[0].isInteger());
    EXPECT_TRUE(m[1].isInteger());
    // Too large for 64 bits: a real number.
    EXPECT_FALSE(m[2].isInteger());
    EXPECT_EQ(v.find(u"s"_qs)->toString(), u"ç\n😀"_qs);
    EXPECT_EQ(v.toJsonText().toStdString(),
              uR"({"z":1,"a":2.0,"m":[1000.0,0,12345678901234567000.0],"s":"ç\n😀"})"_qs.toStdString());
}

TEST(JsonTree, RefusesWhatIsNotJson)
{
    for (const char *bad : {"", "   ", "{", "[1,]", "{\"a\" 1}", "{'a':1}", "01", "1.", ".5", "tru", "\"a", "[1] 2",
                            "{\"a\":1,}", "\"\\x\"", "NaN"})
        EXPECT_FALSE(parseJson(QByteArray(bad)).value.has_value()) << bad;
    EXPECT_FALSE(parseJson(QByteArray("[\"\xff\"]")).value.has_value());
    EXPECT_FALSE(parseJson(QByteArray(600, '[')).value.has_value());
    EXPECT_TRUE(parseJson(QByteArray("\xef\xbb\xbf{}")).value.has_value());
    EXPECT_FALSE(parseJson(QByteArray("{")).error.isEmpty());
}
