#include "core/ordered_json.h"

#include <gtest/gtest.h>

#include <cmath>

using core::json::Value;

TEST(OrderedJson, KeepsMemberOrderAndNumberLiterals)
{
    const QString text = uR"({"z":1,"a":[1.50,2e3,-0,null,true,"x\"\n\u00e9"],"m":{}})"_qs;
    const std::optional<Value> v = core::json::parse(text);
    ASSERT_TRUE(v);
    ASSERT_EQ(v->members().size(), 3u);
    EXPECT_EQ(v->members()[0].first, u"z"_qs);
    EXPECT_EQ(v->members()[1].first, u"a"_qs);
    EXPECT_DOUBLE_EQ(v->find(u"a"_qs)->items()[1].toDouble(), 2000);
    EXPECT_EQ(v->find(u"a"_qs)->items()[5].toString(), u"x\"\n\u00e9"_qs);
    // Read and written again, the text is the same.
    EXPECT_EQ(core::json::write(*v), uR"({"z":1,"a":[1.50,2e3,-0,null,true,"x\"\n\u00e9"],"m":{}})"_qs.replace(
                                         u"\\u00e9"_qs, u"\u00e9"_qs));
}

TEST(OrderedJson, WritesBuiltNumbersShortestWithPointZero)
{
    const Value v = Value::array({Value::number(20), Value::number(0.18), Value::number(1e21), Value::number(352.84),
                                  Value::number(NAN), Value::number(INFINITY)});
    EXPECT_EQ(core::json::write(v), u"[20.0,0.18,1e+21,352.84,null,null]"_qs);
}

TEST(OrderedJson, IndentsByTheGivenSpaces)
{
    const Value v = Value::object({{u"a"_qs, Value::number(1)}, {u"b"_qs, Value::object({{u"c"_qs, Value::null()}})},
                                   {u"e"_qs, Value::object()}});
    EXPECT_EQ(core::json::write(v, 2), u"{\n  \"a\": 1.0,\n  \"b\": {\n    \"c\": null\n  },\n  \"e\": {}\n}"_qs);
}

TEST(OrderedJson, RefusesWhatIsNotJson)
{
    for (const QString &bad : {u""_qs, u"[1,]"_qs, u"{'a':1}"_qs, u"[01]"_qs, u"NaN"_qs, u"[1] x"_qs, u"\"a\tb\""_qs,
                               u"{\"a\"}"_qs, u"[.5]"_qs, QString(600, u'[') + QString(600, u']')})
        EXPECT_FALSE(core::json::parse(bad)) << bad.left(40).toStdString();
    EXPECT_TRUE(core::json::parse(u" [ ] "_qs));
    // A duplicate key keeps its first place and takes the last value.
    const std::optional<Value> dup = core::json::parse(uR"({"a":1,"b":2,"a":3})"_qs);
    ASSERT_TRUE(dup);
    ASSERT_EQ(dup->members().size(), 2u);
    EXPECT_EQ(dup->members()[0].second.numberLiteral(), u"3"_qs);
    // An overflowing number reads as an infinity.
    EXPECT_TRUE(std::isinf(core::json::parse(u"[1e400]"_qs)->items()[0].toDouble()));
}

TEST(OrderedJson, AnArrayReadAnElementAtATimeIsWhatParseReads)
{
    const QString texts[] = {
        u"[]"_qs, u" [ ] "_qs, u"[1]"_qs, u"\n[ 1 , \"a,]\" ,{\"k\":[2,[3]]}, null,true ]\t"_qs,
        u"[1,]"_qs, u"[,1]"_qs, u"[1 2]"_qs, u"[1] x"_qs, u"[1],"_qs, u"[1"_qs, u"[1,"_qs, u"["_qs, u""_qs,
        u"{\"a\":1}"_qs, u"1"_qs, u"[01]"_qs, u"[\"a\tb\"]"_qs, u"[[]]]"_qs,
        QString(300, u'[') + QString(300, u']'), u"["_qs + QString(512, u'[') + QString(512, u']') + u']',
    };
    for (const QString &text : texts) {
        const std::optional<Value> whole = core::json::parse(text);
        const bool isArray = whole && whole->isArray();
        core::json::ArrayReader reader(text);
        std::vector<QString> read;
        while (std::optional<Value> item = reader.next())
            read.push_back(core::json::write(*item));
        EXPECT_FALSE(reader.next()) << text.left(40).toStdString();
        EXPECT_EQ(reader.finished(), isArray) << text.left(40).toStdString();
        EXPECT_EQ(reader.failed(), !isArray) << text.left(40).toStdString();
        if (isArray) {
            std::vector<QString> items;
            for (const Value &item : whole->items())
                items.push_back(core::json::write(item));
            EXPECT_EQ(read, items) << text.left(40).toStdString();
        }
    }
}

TEST(OrderedJson, AnArrayTextIsTheArrayWrittenWholeAtAnyLength)
{
    // Around the length from which the elements are written in slices on several threads, and
    // elements of different lengths so that the slices differ in size.
    for (const qsizetype count : {0, 1, 2, 16383, 16384, 16385, 65536 + 3, 200000}) {
        Value array = Value::array();
        for (qsizetype i = 0; i < count; ++i)
            array.append(i % 7 == 0 ? Value::string(QString(int(i % 50), u'x') + u"\"\n"_qs) : Value::number(double(i)));
        const QString text = core::json::arrayText(count, [&array](QString &out, qsizetype i) {
            out += core::json::write(array.items()[std::size_t(i)]);
        });
        EXPECT_TRUE(text == core::json::write(array)) << count;
    }
}
