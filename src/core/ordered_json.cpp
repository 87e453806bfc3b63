#include "core/ordered_json.h"

#include "core/decimal_text.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

namespace core::json {

Value Value::boolean(bool b)
{
    Value v;
    v.m_type = Type::Bool;
    v.m_bool = b;
    return v;
}

Value Value::number(double d)
{
    Value v;
    v.m_type = Type::Number;
    v.m_number = d;
    return v;
}

Value Value::string(const QString &s)
{
    Value v;
    v.m_type = Type::String;
    v.m_text = s;
    return v;
}

Value Value::array(std::vector<Value> items)
{
    Value v;
    v.m_type = Type::Array;
    v.m_items = std::move(items);
    return v;
}

Value Value::object(std::vector<Member> members)
{
    Value v;
    v.m_type = Type::Object;
    for (Member &m : members)
        v.set(m.first, std::move(m.second));
    return v;
}

const Value *Value::find(const QString &key) const
{
    for (const Member &m : m_members)
        if (m.first == key)
            return &m.second;
    return nullptr;
}

void Value::set(const QString &key, Value value)
{
    for (Member &m : m_members)
        if (m.first == key) {
            m.second = std::move(value);
            return;
        }
    m_members.emplace_back(key, std::move(value));
}

class Parser
{
public:
    explicit Parser(const QString &text) : m_s(text) {}

    // An array read an element at a time: open() reads up to its first element, next() gives
    // each element (true) or says the array ended with nothing after it (false, `end` set) or
    // is no array (false).
    bool open()
    {
        skipSpace();
        if (peek() != u'[')
            return false;
        ++m_i;
        skipSpace();
        return true;
    }

    bool element(bool first, std::optional<Value> &out, bool &end)
    {
        skipSpace();
        end = false;
        if (peek() == u']' && first) {
            ++m_i;
            skipSpace();
            end = m_i == m_s.size();
            return false;
        }
        if (!first) {
            if (peek() == u']') {
                ++m_i;
                skipSpace();
                end = m_i == m_s.size();
                return false;
            }
            if (peek() != u',')
                return false;
            ++m_i;
            skipSpace();
        }
        out = value(1);
        return out.has_value();
    }

    std::optional<Value> document()
    {
        skipSpace();
        std::optional<Value> v = value(0);
        if (!v)
            return std::nullopt;
        skipSpace();
        if (m_i != m_s.size())
            return std::nullopt;
        return v;
    }

private:
    bool atEnd() const { return m_i >= m_s.size(); }
    QChar peek() const { return atEnd() ? QChar() : m_s.at(m_i); }

    void skipSpace()
    {
        while (!atEnd()) {
            if (!isSpace(m_s.at(m_i).unicode()))
                break;
            ++m_i;
        }
    }

    bool literal(QStringView word)
    {
        if (QStringView(m_s).mid(m_i, word.size()) != word)
            return false;
        m_i += word.size();
        return true;
    }

    std::optional<Value> value(int depth)
    {
        if (depth > kMaxDepth || atEnd())
            return std::nullopt;
        const char16_t c = peek().unicode();
        if (c == u'{')
            return object(depth);
        if (c == u'[')
            return array(depth);
        if (c == u'"') {
            std::optional<QString> s = string();
            if (!s)
                return std::nullopt;
            return Value::string(*s);
        }
        if (c == u't')
            return literal(u"true") ? std::optional<Value>(Value::boolean(true)) : std::nullopt;
        if (c == u'f')
            return literal(u"false") ? std::optional<Value>(Value::boolean(false)) : std::nullopt;
        if (c == u'n')
            return literal(u"null") ? std::optional<Value>(Value::null()) : std::nullopt;
        return number();
    }

    std::optional<Value> object(int depth)
    {
        ++m_i; // {
        Value out = Value::object();
        skipSpace();
        if (peek() == u'}') {
            ++m_i;
            return out;
        }
        for (;;) {
            skipSpace();
            if (peek() != u'"')
                return std::nullopt;
            std::optional<QString> key = string();
            if (!key)
                return std::nullopt;
            skipSpace();
            if (peek() != u':')
                return std::nullopt;
            ++m_i;
            skipSpace();
            std::optional<Value> v = value(depth + 1);
            if (!v)
                return std::nullopt;
            out.set(*key, std::move(*v));
            skipSpace();
            if (peek() == u',') {
                ++m_i;
                continue;
            }
            if (peek() == u'}') {
                ++m_i;
                return out;
            }
            return std::nullopt;
        }
    }

    std::optional<Value> array(int depth)
    {
        ++m_i; // [
        Value out = Value::array();
        skipSpace();
        if (peek() == u']') {
            ++m_i;
            return out;
        }
        for (;;) {
            skipSpace();
            std::optional<Value> v = value(depth + 1);
            if (!v)
                return std::nullopt;
            out.append(std::move(*v));
            skipSpace();
            if (peek() == u',') {
                ++m_i;
                continue;
            }
            if (peek() == u']') {
                ++m_i;
                return out;
            }
            return std::nullopt;
        }
    }

    std::optional<QString> string()
    {
        ++m_i; // "
        QString out;
        while (!atEnd()) {
            const char16_t c = m_s.at(m_i++).unicode();
            if (c == u'"')
                return out;
            if (c < 0x20)
                return std::nullopt;
            if (c != u'\\') {
                out.append(QChar(c));
                continue;
            }
            if (atEnd())
                return std::nullopt;
            const char16_t e = m_s.at(m_i++).unicode();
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
                if (m_i + 4 > m_s.size())
                    return std::nullopt;
                int code = 0;
                for (int k = 0; k < 4; ++k) {
                    const int d = hexDigit(m_s.at(m_i++).unicode());
                    if (d < 0)
                        return std::nullopt;
                    code = code * 16 + d;
                }
                out.append(QChar(char16_t(code)));
                break;
            }
            default:
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    static bool isDigit(QChar c) { return json::isDigit(c.unicode()); }

    std::optional<Value> number()
    {
        const qsizetype start = m_i;
        if (peek() == u'-')
            ++m_i;
        if (peek() == u'0') {
            ++m_i;
        } else if (isDigit(peek())) {
            while (isDigit(peek()))
                ++m_i;
        } else {
            return std::nullopt;
        }
        if (peek() == u'.') {
            ++m_i;
            if (!isDigit(peek()))
                return std::nullopt;
            while (isDigit(peek()))
                ++m_i;
        }
        if (peek() == u'e' || peek() == u'E') {
            ++m_i;
            if (peek() == u'+' || peek() == u'-')
                ++m_i;
            if (!isDigit(peek()))
                return std::nullopt;
            while (isDigit(peek()))
                ++m_i;
        }
        const QString text = m_s.mid(start, m_i - start);
        bool ok = false;
        double d = QLocale::c().toDouble(text, &ok);
        // An overflow reads as an infinity, as a reader of the text would take it.
        if (!ok)
            d = text.startsWith(u'-') ? -INFINITY : INFINITY;
        Value v = Value::number(d);
        v.m_literal = text;
        return v;
    }

    const QString &m_s;
    qsizetype m_i = 0;
};

std::optional<Value> parse(const QString &text)
{
    return Parser(text).document();
}

ArrayReader::ArrayReader(QString text)
    : m_text(std::move(text))
    , m_parser(std::make_unique<Parser>(m_text))
{
    if (!m_parser->open())
        m_state = State::Failed;
}

ArrayReader::~ArrayReader() = default;

std::optional<Value> ArrayReader::next()
{
    if (m_state == State::Finished || m_state == State::Failed)
        return std::nullopt;
    std::optional<Value> out;
    bool end = false;
    if (m_parser->element(m_state == State::First, out, end)) {
        m_state = State::More;
        return out;
    }
    m_state = end ? State::Finished : State::Failed;
    return std::nullopt;
}

void appendQuoted(QString &out, QStringView text)
{
    out += u'"';
    // Plain runs are copied whole: a stored text may be megabytes long.
    qsizetype run = 0;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const char16_t c = text[k].unicode();
        if (c >= 0x20 && c != u'"' && c != u'\\')
            continue;
        out += text.sliced(run, k - run);
        run = k + 1;
        switch (c) {
        case u'"': out += u"\\\""_qs; break;
        case u'\\': out += u"\\\\"_qs; break;
        case u'\b': out += u"\\b"_qs; break;
        case u'\f': out += u"\\f"_qs; break;
        case u'\n': out += u"\\n"_qs; break;
        case u'\r': out += u"\\r"_qs; break;
        case u'\t': out += u"\\t"_qs; break;
        default: out += u"\\u"_qs + QString::number(c, 16).rightJustified(4, u'0'); break;
        }
    }
    out += text.sliced(run);
    out += u'"';
}

namespace {

// Runs job(0) .. job(count - 1), each on a thread of its own but the first, which runs here.
void onThreads(int count, const std::function<void(int)> &job)
{
    std::vector<std::thread> threads;
    threads.reserve(std::size_t(qMax(0, count - 1)));
    for (int t = 1; t < count; ++t)
        threads.emplace_back(job, t);
    job(0);
    for (std::thread &thread : threads)
        thread.join();
}

} // namespace

QString arrayText(qsizetype count, const std::function<void(QString &, qsizetype)> &append)
{
    const auto write = [&append](QString &out, qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i) {
            if (i > 0)
                out += u',';
            append(out, i);
        }
    };
    // A slice is worth a thread from this many elements on.
    constexpr qsizetype kSlice = 16 * 1024;
    const qsizetype cores = qBound(1, int(std::thread::hardware_concurrency()), 4);
    const int slices = int(qBound(qsizetype(1), count / kSlice, cores));
    if (slices == 1) {
        QString out;
        out += u'[';
        write(out, 0, count);
        out += u']';
        return out;
    }
    std::vector<QString> texts(static_cast<std::size_t>(slices));
    const auto bound = [count, slices](int slice) { return count * slice / slices; };
    onThreads(slices, [&](int slice) { write(texts[std::size_t(slice)], bound(slice), bound(slice + 1)); });
    std::vector<qsizetype> at(std::size_t(slices) + 1, 1);
    for (int slice = 0; slice < slices; ++slice)
        at[std::size_t(slice) + 1] = at[std::size_t(slice)] + texts[std::size_t(slice)].size();
    QString out(at.back() + 1, Qt::Uninitialized);
    QChar *data = out.data();
    data[0] = u'[';
    data[at.back()] = u']';
    // The copies touch the new text's pages first, each thread its own part.
    onThreads(slices, [&](int slice) {
        QString &text = texts[std::size_t(slice)];
        std::copy(text.cbegin(), text.cend(), data + at[std::size_t(slice)]);
        text = QString();
    });
    return out;
}

namespace {

void writeValue(QString &out, const Value &v, int indent, int level)
{
    const auto newline = [&out, indent](int depth) {
        if (indent > 0)
            out += u'\n' + QString(indent * depth, u' ');
    };
    switch (v.type()) {
    case Value::Type::Null:
        out += u"null"_qs;
        return;
    case Value::Type::Bool:
        out += v.toBool() ? u"true"_qs : u"false"_qs;
        return;
    case Value::Type::Number:
        if (!v.numberLiteral().isEmpty())
            out += v.numberLiteral();
        else if (!std::isfinite(v.toDouble()))
            out += u"null"_qs;
        else
            out += shortestDecimal(v.toDouble());
        return;
    case Value::Type::String:
        appendQuoted(out, v.toString());
        return;
    case Value::Type::Array: {
        if (v.items().empty()) {
            out += u"[]"_qs;
            return;
        }
        out += u'[';
        bool first = true;
        for (const Value &item : v.items()) {
            if (!first)
                out += u',';
            first = false;
            newline(level + 1);
            writeValue(out, item, indent, level + 1);
        }
        newline(level);
        out += u']';
        return;
    }
    case Value::Type::Object: {
        if (v.members().empty()) {
            out += u"{}"_qs;
            return;
        }
        out += u'{';
        bool first = true;
        for (const Value::Member &m : v.members()) {
            if (!first)
                out += u',';
            first = false;
            newline(level + 1);
            appendQuoted(out, m.first);
            out += indent > 0 ? u": "_qs : u":"_qs;
            writeValue(out, m.second, indent, level + 1);
        }
        newline(level);
        out += u'}';
        return;
    }
    }
}

} // namespace

QString write(const Value &value, int indent)
{
    QString out;
    writeValue(out, value, indent, 0);
    return out;
}

} // namespace core::json
