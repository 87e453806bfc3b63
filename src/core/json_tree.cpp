/*
 * Reads JSON text into a tree of JsonValue and writes such a tree back as compact text. parseJson
 * decodes the bytes and hands the text to Parser, a recursive descent over one cursor, m_pos,
 * where a reader that returns nothing has already recorded the reason through fail. Objects and
 * arrays grow through insert and append as their elements are read. Copies of a value share their
 * lists until one is changed, so a change has to go through those two methods to leave the other
 * copies as they were.
 */
#include "core/json_tree.h"

#include "core/decimal_text.h"

#include <QStringDecoder>

#include <cmath>
#include <limits>

namespace core {

namespace {

// items() and members() return references, so a value that holds no list needs a lasting empty one
// to refer to.
const std::vector<JsonValue> kNoItems;
const std::vector<JsonValue::Member> kNoMembers;

// Nesting deeper than this is refused rather than risking the stack.
constexpr int kMaxDepth = 512;

// Keeps a reference to the text, which must outlive it, and serves a single run, since the cursor
// and the error are not reset. A reader starts with m_pos on the first character of its piece and,
// when it succeeds, leaves it just after the last.
class Parser
{
public:
    explicit Parser(const QString &text)
        : m_text(text)
    {
    }

    JsonParse run()
    {
        JsonParse out;
        skipSpace();
        std::optional<JsonValue> v = value(0);
        if (v) {
            skipSpace();
            if (m_pos != m_text.size())
                fail(u"unexpected text after the value"_qs);
        }
        // Readers return nothing only after calling fail, so with no error v is sure to hold a
        // value. Text left over after a good value sets the error too, and the value is then
        // dropped.
        if (!m_error.isEmpty()) {
            out.error = m_error;
            return out;
        }
        out.value = std::move(v);
        return out;
    }

private:
    // The first error wins, so an outer reader cannot replace the reason found deeper down.
    // Positions count UTF-16 units from 1: "[1,]" fails on its closing bracket, m_pos 3, reported
    // as character 4.
    void fail(const QString &what)
    {
        if (m_error.isEmpty())
            m_error = u"FormatException: %1 (at character %2)"_qs.arg(what).arg(m_pos + 1);
    }

    bool atEnd() const { return m_pos >= m_text.size(); }
    // At the end this is U+0000, which equals none of the characters the readers look for, so
    // their comparisons fail there without an end check of their own.
    QChar peek() const { return atEnd() ? QChar() : m_text.at(m_pos); }

    void skipSpace()
    {
        while (!atEnd()) {
            const char16_t c = m_text.at(m_pos).unicode();
            if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
                return;
            ++m_pos;
        }
    }

    // Moves on only when the whole word matches; near the end mid() gives a shorter view, which
    // cannot match. What follows the word is left to the caller: "truex" reads as true and is then
    // refused for the "x".
    bool literal(QStringView word)
    {
        if (QStringView(m_text).mid(m_pos, word.size()) != word)
            return false;
        m_pos += word.size();
        return true;
    }

    std::optional<JsonValue> value(int depth)
    {
        // The outermost value has depth 0 and each object or array adds one for what it holds, so
        // a value inside 513 nested arrays, at depth 513, is refused.
        if (depth > kMaxDepth) {
            fail(u"nesting too deep"_qs);
            return std::nullopt;
        }
        if (atEnd()) {
            fail(u"unexpected end of input"_qs);
            return std::nullopt;
        }
        const char16_t c = peek().unicode();
        if (c == u'{')
            return object(depth);
        if (c == u'[')
            return array(depth);
        if (c == u'"') {
            std::optional<QString> s = string();
            if (!s)
                return std::nullopt;
            return JsonValue::string(*s);
        }
        if (c == u'-' || (c >= u'0' && c <= u'9'))
            return number();
        if (literal(u"true"))
            return JsonValue::boolean(true);
        if (literal(u"false"))
            return JsonValue::boolean(false);
        if (literal(u"null"))
            return JsonValue::null();
        fail(u"unexpected character"_qs);
        return std::nullopt;
    }

    std::optional<JsonValue> object(int depth)
    {
        ++m_pos; // {
        JsonValue out = JsonValue::object();
        skipSpace();
        // The empty object is settled before the loop, because inside it a name is required: that
        // is also what refuses a comma before the closing brace.
        if (peek() == u'}') {
            ++m_pos;
            return out;
        }
        for (;;) {
            skipSpace();
            if (peek() != u'"') {
                fail(u"expected a member name"_qs);
                return std::nullopt;
            }
            std::optional<QString> key = string();
            if (!key)
                return std::nullopt;
            skipSpace();
            if (peek() != u':') {
                fail(u"expected ':'"_qs);
                return std::nullopt;
            }
            ++m_pos;
            skipSpace();
            std::optional<JsonValue> v = value(depth + 1);
            if (!v)
                return std::nullopt;
            // insert settles repeated names: {"a":1,"b":2,"a":3} becomes a = 3, b = 2, in that
            // order.
            out.insert(*key, std::move(*v));
            skipSpace();
            if (peek() == u',') {
                ++m_pos;
                continue;
            }
            if (peek() == u'}') {
                ++m_pos;
                return out;
            }
            fail(u"expected ',' or '}'"_qs);
            return std::nullopt;
        }
    }

    std::optional<JsonValue> array(int depth)
    {
        ++m_pos; // [
        JsonValue out = JsonValue::array();
        skipSpace();
        // As with objects, "[]" is accepted only here; after a comma the loop demands another
        // value.
        if (peek() == u']') {
            ++m_pos;
            return out;
        }
        for (;;) {
            skipSpace();
            std::optional<JsonValue> v = value(depth + 1);
            if (!v)
                return std::nullopt;
            out.append(std::move(*v));
            skipSpace();
            if (peek() == u',') {
                ++m_pos;
                continue;
            }
            if (peek() == u']') {
                ++m_pos;
                return out;
            }
            fail(u"expected ',' or ']'"_qs);
            return std::nullopt;
        }
    }

    int hexDigit(char16_t c) const
    {
        if (c >= u'0' && c <= u'9')
            return c - u'0';
        if (c >= u'a' && c <= u'f')
            return c - u'a' + 10;
        if (c >= u'A' && c <= u'F')
            return c - u'A' + 10;
        return -1;
    }

    // Reads member names as well as string values, from the opening quote to just after the
    // closing one, and returns the text with its escapes resolved.
    std::optional<QString> string()
    {
        ++m_pos; // "
        QString out;
        for (;;) {
            if (atEnd()) {
                fail(u"unterminated string"_qs);
                return std::nullopt;
            }
            const char16_t c = m_text.at(m_pos).unicode();
            if (c == u'"') {
                ++m_pos;
                return out;
            }
            // Line breaks, tabs and other characters below U+0020 must be written as escapes
            // inside a string.
            if (c < 0x20) {
                fail(u"control character in string"_qs);
                return std::nullopt;
            }
            if (c != u'\\') {
                out.append(QChar(c));
                ++m_pos;
                continue;
            }
            ++m_pos;
            if (atEnd()) {
                fail(u"unterminated string"_qs);
                return std::nullopt;
            }
            const char16_t e = m_text.at(m_pos).unicode();
            ++m_pos;
            switch (e) {
            case u'"': out.append(u'"'); break;
            case u'\\': out.append(u'\\'); break;
            case u'/': out.append(u'/'); break;
            case u'b': out.append(u'\b'); break;
            case u'f': out.append(u'\f'); break;
            case u'n': out.append(u'\n'); break;
            case u'r': out.append(u'\r'); break;
            case u't': out.append(u'\t'); break;
            case u'u': {
                // Checked first because at() must not be called beyond the text.
                if (m_pos + 4 > m_text.size()) {
                    fail(u"short \\u escape"_qs);
                    return std::nullopt;
                }
                int code = 0;
                for (int i = 0; i < 4; ++i) {
                    const int d = hexDigit(m_text.at(m_pos + i).unicode());
                    if (d < 0) {
                        fail(u"bad \\u escape"_qs);
                        return std::nullopt;
                    }
                    // "00e9" builds up as 0, 0, 14 and then 14 * 16 + 9 = 233, the letter "é".
                    code = code * 16 + d;
                }
                m_pos += 4;
                // One escape gives one UTF-16 unit. A character beyond U+FFFF comes as two escapes
                // whose units, appended in turn, form its surrogate pair; a lone half is kept as
                // it is.
                out.append(QChar(char16_t(code)));
                break;
            }
            default:
                fail(u"bad escape"_qs);
                return std::nullopt;
            }
        }
    }

    // Walks the number by JSON's grammar first and converts the matched stretch afterwards, so the
    // conversion never sees forms JSON lacks, such as "+1", ".5" or "1.".
    std::optional<JsonValue> number()
    {
        const qsizetype start = m_pos;
        bool integral = true;
        if (peek() == u'-')
            ++m_pos;
        // Returns how many digits it passed, so that a place needing at least one can refuse none.
        const auto digits = [this] {
            qsizetype n = 0;
            while (!atEnd() && peek() >= u'0' && peek() <= u'9') {
                ++m_pos;
                ++n;
            }
            return n;
        };
        // A leading zero stands alone: in "01" the number ends after the "0" and the caller
        // refuses the "1".
        if (peek() == u'0') {
            ++m_pos;
        } else if (digits() == 0) {
            fail(u"bad number"_qs);
            return std::nullopt;
        }
        if (peek() == u'.') {
            integral = false;
            ++m_pos;
            if (digits() == 0) {
                fail(u"bad number"_qs);
                return std::nullopt;
            }
        }
        if (peek() == u'e' || peek() == u'E') {
            integral = false;
            ++m_pos;
            if (peek() == u'+' || peek() == u'-')
                ++m_pos;
            if (digits() == 0) {
                fail(u"bad number"_qs);
                return std::nullopt;
            }
        }
        const QStringView text = QStringView(m_text).mid(start, m_pos - start);
        // Only a number without fraction or exponent can become an Integer; "1.0" and "1e3" are
        // Doubles. One too large for qint64, such as 9223372036854775808, fails toLongLong and
        // goes on to be read as a double.
        if (integral) {
            bool ok = false;
            const qint64 v = text.toLongLong(&ok);
            if (ok)
                return JsonValue::integer(v);
        }
        // An overflow reads as an infinity.
        const std::optional<double> d = parseDecimal(text);
        if (!d) {
            fail(u"bad number"_qs);
            return std::nullopt;
        }
        return JsonValue::number(*d);
    }

    const QString &m_text;
    qsizetype m_pos = 0;
    QString m_error;
};

// Escapes only what JSON requires, the quote, the backslash and characters below U+0020;
// everything else, non-Latin letters included, is written as it is.
QString quoted(const QString &s)
{
    QString out;
    out.reserve(s.size() + 2);
    out.append(u'"');
    for (const QChar ch : s) {
        const char16_t c = ch.unicode();
        switch (c) {
        case u'"': out.append(u"\\\""); break;
        case u'\\': out.append(u"\\\\"); break;
        case u'\n': out.append(u"\\n"); break;
        case u'\r': out.append(u"\\r"); break;
        case u'\t': out.append(u"\\t"); break;
        case u'\b': out.append(u"\\b"); break;
        case u'\f': out.append(u"\\f"); break;
        default:
            if (c < 0x20)
                out.append(u"\\u%1"_qs.arg(int(c), 4, 16, QChar(u'0')));
            else
                out.append(ch);
        }
    }
    out.append(u'"');
    return out;
}

} // namespace

// This and the factories below set the type together with the one field that belongs to it; the
// other methods pick the field to read by the type.
JsonValue JsonValue::boolean(bool value)
{
    JsonValue v;
    v.m_type = Type::Bool;
    v.m_bool = value;
    return v;
}

JsonValue JsonValue::integer(qint64 value)
{
    JsonValue v;
    v.m_type = Type::Integer;
    v.m_integer = value;
    return v;
}

JsonValue JsonValue::number(double value)
{
    JsonValue v;
    v.m_type = Type::Double;
    v.m_double = value;
    return v;
}

JsonValue JsonValue::string(const QString &value)
{
    JsonValue v;
    v.m_type = Type::String;
    v.m_string = value;
    return v;
}

JsonValue JsonValue::array(std::vector<JsonValue> items)
{
    JsonValue v;
    v.m_type = Type::Array;
    // Even an empty array gets a list of its own, which append relies on when it dereferences
    // m_items.
    v.m_items = std::make_shared<std::vector<JsonValue>>(std::move(items));
    return v;
}

JsonValue JsonValue::object(std::vector<Member> members)
{
    JsonValue v;
    v.m_type = Type::Object;
    v.m_members = std::make_shared<std::vector<Member>>(std::move(members));
    return v;
}

// Integers beyond 2^53 may be rounded: 9007199254740993 gives 9007199254740992. A value that is no
// number gives 0, so check the type where that matters.
double JsonValue::toDouble() const
{
    if (m_type == Type::Integer)
        return double(m_integer);
    if (m_type == Type::Double)
        return m_double;
    return 0;
}

const std::vector<JsonValue> &JsonValue::items() const
{
    return m_items ? *m_items : kNoItems;
}

const std::vector<JsonValue::Member> &JsonValue::members() const
{
    return m_members ? *m_members : kNoMembers;
}

// Gives nullptr for a missing key and for a value that is no object, as members() is then empty.
// The pointer leads into the member list, so a later insert may leave it dangling.
const JsonValue *JsonValue::find(const QString &key) const
{
    for (const Member &m : members())
        if (m.first == key)
            return &m.second;
    return nullptr;
}

// True as well when this value is not an object at all.
bool JsonValue::isAbsentOrNull(const QString &key) const
{
    const JsonValue *v = find(key);
    return !v || v->isNull();
}

// Does nothing on a value that is not an array. The item is taken by value, so appending a copy of
// an array to itself raises the use count, the list is copied first, and no cycle arises.
void JsonValue::append(JsonValue item)
{
    if (m_type != Type::Array)
        return;
    // Values share their lists; a change copies first.
    if (m_items.use_count() > 1)
        m_items = std::make_shared<std::vector<JsonValue>>(*m_items);
    m_items->push_back(std::move(item));
}

// Does nothing on a value that is not an object. Members stay in the order in which their keys
// first came, and toJsonText writes them in that order.
void JsonValue::insert(const QString &key, JsonValue value)
{
    if (m_type != Type::Object)
        return;
    if (m_members.use_count() > 1)
        m_members = std::make_shared<std::vector<Member>>(*m_members);
    // A repeated key keeps its first place and takes the later value, as a map reader would.
    for (Member &m : *m_members)
        if (m.first == key) {
            m.second = std::move(value);
            return;
        }
    m_members->emplace_back(key, std::move(value));
}

// Writes without blanks or line breaks and calls itself for the elements of arrays and objects, so
// its recursion is as deep as the tree.
QString JsonValue::toJsonText() const
{
    switch (m_type) {
    case Type::Null: return u"null"_qs;
    case Type::Bool: return m_bool ? u"true"_qs : u"false"_qs;
    case Type::Integer: return QString::number(m_integer);
    case Type::Double:
        // JSON has no non-finite numbers.
        return std::isfinite(m_double) ? shortestDecimal(m_double) : u"null"_qs;
    case Type::String: return quoted(m_string);
    case Type::Array: {
        QString out = u"["_qs;
        bool first = true;
        for (const JsonValue &v : items()) {
            if (!first)
                out.append(u',');
            first = false;
            out.append(v.toJsonText());
        }
        return out + u']';
    }
    case Type::Object: {
        QString out = u"{"_qs;
        bool first = true;
        for (const Member &m : members()) {
            if (!first)
                out.append(u',');
            first = false;
            out.append(quoted(m.first));
            out.append(u':');
            out.append(m.second.toJsonText());
        }
        return out + u'}';
    }
    }
    return {};
}

// Types must match, so Integer 1 differs from Double 1. Lists compare in order, members included:
// {"a":1,"b":2} differs from {"b":2,"a":1}.
bool JsonValue::operator==(const JsonValue &other) const
{
    if (m_type != other.m_type)
        return false;
    switch (m_type) {
    case Type::Null: return true;
    case Type::Bool: return m_bool == other.m_bool;
    case Type::Integer: return m_integer == other.m_integer;
    // NaN is unequal to itself, so it is matched by hand; otherwise a tree holding one would
    // differ from its own copy.
    case Type::Double: return m_double == other.m_double || (std::isnan(m_double) && std::isnan(other.m_double));
    case Type::String: return m_string == other.m_string;
    case Type::Array: return items() == other.items();
    case Type::Object: return members() == other.members();
    }
    return false;
}

JsonParse parseJson(const QByteArray &utf8)
{
    // Stateless, so a character cut off at the end of the bytes counts as an error instead of
    // being kept for a next call.
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decode(utf8);
    // Asked only once text is filled, since the conversion runs when the decoder's result is
    // turned into the QString.
    if (decode.hasError()) {
        JsonParse out;
        out.error = u"FormatException: invalid UTF-8"_qs;
        return out;
    }
    // skipSpace does not count a byte order mark as a blank, so one left here would be refused as
    // an unexpected character.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return Parser(text).run();
}

} // namespace core
