#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace core {

// A JSON value that keeps what QJsonValue drops: the order of an object's members (and a
// repeated key, as written) and whether a number was written as an integer ("2") or not
// ("2.0", "2e0").
class JsonValue
{
public:
    enum class Type { Null, Bool, Integer, Double, String, Array, Object };
    using Member = std::pair<QString, JsonValue>;

    JsonValue() = default;
    static JsonValue null() { return {}; }
    static JsonValue boolean(bool value);
    static JsonValue integer(qint64 value);
    static JsonValue number(double value);
    static JsonValue string(const QString &value);
    static JsonValue array(std::vector<JsonValue> items = {});
    static JsonValue object(std::vector<Member> members = {});

    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }
    bool isBool() const { return m_type == Type::Bool; }
    bool isNumber() const { return m_type == Type::Integer || m_type == Type::Double; }
    bool isInteger() const { return m_type == Type::Integer; }
    bool isString() const { return m_type == Type::String; }
    bool isArray() const { return m_type == Type::Array; }
    bool isObject() const { return m_type == Type::Object; }

    bool toBool() const { return m_bool; }
    qint64 toInteger() const { return m_integer; }
    // The number's value (an integer converted); 0 for anything else.
    double toDouble() const;
    const QString &toString() const { return m_string; }
    const std::vector<JsonValue> &items() const;
    const std::vector<Member> &members() const;

    // The value under the first member with this key, or nullptr when the object has none (or
    // this is not an object).
    const JsonValue *find(const QString &key) const;
    // True when the key is absent or holds null.
    bool isAbsentOrNull(const QString &key) const;

    void append(JsonValue item);
    void insert(const QString &key, JsonValue value);

    // Compact JSON text, members in their order.
    QString toJsonText() const;

    bool operator==(const JsonValue &other) const;

private:
    Type m_type = Type::Null;
    bool m_bool = false;
    qint64 m_integer = 0;
    double m_double = 0;
    QString m_string;
    std::shared_ptr<std::vector<JsonValue>> m_items;
    std::shared_ptr<std::vector<Member>> m_members;
};

struct JsonParse
{
    std::optional<JsonValue> value; // nullopt on a syntax error
    QString error;                  // what and where, for the failure's own text
};

// Strict JSON (RFC 8259) from UTF-8 bytes; a leading byte-order mark is skipped. An integer too
// large for 64 bits is read as a real number.
JsonParse parseJson(const QByteArray &utf8);

} // namespace core
