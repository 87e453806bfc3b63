#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace core::json {

// The characters of JSON's grammar.
constexpr bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }
constexpr bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
// A hexadecimal digit's value, or -1.
constexpr int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// A JSON value whose objects keep their members in the order they were read or built, and whose
// numbers read from a text keep that text, so that a value read and written again reads the same.
class Value
{
public:
    enum class Type { Null, Bool, Number, String, Array, Object };
    using Member = std::pair<QString, Value>;

    Value() = default;
    static Value null() { return {}; }
    static Value boolean(bool b);
    static Value number(double d);
    static Value string(const QString &s);
    static Value array(std::vector<Value> items = {});
    static Value object(std::vector<Member> members = {});

    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }
    bool isBool() const { return m_type == Type::Bool; }
    bool isNumber() const { return m_type == Type::Number; }
    bool isString() const { return m_type == Type::String; }
    bool isArray() const { return m_type == Type::Array; }
    bool isObject() const { return m_type == Type::Object; }

    bool toBool() const { return m_bool; }
    double toDouble() const { return m_number; }
    const QString &toString() const { return m_text; }
    // The literal a number was read from; empty for a number built in code.
    const QString &numberLiteral() const { return m_literal; }
    const std::vector<Value> &items() const { return m_items; }
    const std::vector<Member> &members() const { return m_members; }

    // An object's member; nullptr when there is none (or this is no object).
    const Value *find(const QString &key) const;
    // Appends a member, or replaces the value of one of the same key in its place.
    void set(const QString &key, Value value);
    void append(Value item) { m_items.push_back(std::move(item)); }

private:
    friend class Parser;
    Type m_type = Type::Null;
    bool m_bool = false;
    double m_number = 0;
    QString m_text;
    QString m_literal;
    std::vector<Value> m_items;
    std::vector<Member> m_members;
};

// The deepest a value may be nested (in as many arrays and objects); deeper is refused rather
// than risking the stack.
inline constexpr int kMaxDepth = 512;

// Reads a JSON text (RFC 8259, nothing else around it but white space); nullopt when it is not one.
std::optional<Value> parse(const QString &text);

class Parser;

// Reads a JSON array text an element at a time, by the rules of parse(): a long array read a
// batch of elements per call.
class ArrayReader
{
public:
    explicit ArrayReader(QString text);
    ~ArrayReader();
    ArrayReader(const ArrayReader &) = delete;
    ArrayReader &operator=(const ArrayReader &) = delete;

    // The next element; nullopt once the array has ended or turned out not to be one.
    std::optional<Value> next();
    // The whole text was read and is an array (true only after next() returned nullopt).
    bool finished() const { return m_state == State::Finished; }
    // The text is not a JSON array.
    bool failed() const { return m_state == State::Failed; }

private:
    enum class State { First, More, Finished, Failed };

    QString m_text;
    std::unique_ptr<Parser> m_parser;
    State m_state = State::First;
};

// Writes a value compactly (indent 0) or with each member and item on its own line, indented by
// this many spaces per level. A number read from a text is written as it was read; another is
// written in the shortest form that reads back the same, a whole number with ".0" (20.0, 0.18,
// 1e+21), and a value that is not finite as null.
QString write(const Value &value, int indent = 0);

// Appends a text as a JSON string, in quotes, escaping what JSON must (as Qt's writer does).
void appendQuoted(QString &out, QStringView text);

// The compact JSON array of `count` elements: "[", the elements apart by ",", "]", where
// append(out, i) appends the text of element i. A long list is written in slices on a few
// threads at once, each slice then copied into its place in the one text, so that writing a
// store of 50 MB is no long step of the thread that asks; `append` may then run on any of them
// and must only read what it writes from.
QString arrayText(qsizetype count, const std::function<void(QString &, qsizetype)> &append);

} // namespace core::json
