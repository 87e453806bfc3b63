#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace platform {

// Why a network time query gave no time, for the page to say in its own language.
enum class NetworkTimeFailure {
    None,
    NoModule,
    Unresolved,
    TimedOut,
    Network,
    EmptyAnswer,
    Malformed,
    Refused,
    Unsynchronised,
};

// The answer of a network time query: the current time, or the failure's text (the client's own
// English words), its kind, and the server and time-out it names.
struct NetworkTimeResult
{
    NetworkTimeResult() = default;
    NetworkTimeResult(std::optional<QDateTime> time, QString error, NetworkTimeFailure failure = NetworkTimeFailure::None,
                      QString server = {}, int timeoutMs = 0)
        : time(std::move(time))
        , error(std::move(error))
        , failure(failure)
        , server(std::move(server))
        , timeoutMs(timeoutMs)
    {
    }

    std::optional<QDateTime> time;
    QString error;
    NetworkTimeFailure failure = NetworkTimeFailure::None;
    QString server;
    int timeoutMs = 0;

    bool ok() const { return time.has_value(); }
};

using NetworkTimeCallback = std::function<void(const NetworkTimeResult &)>;

// Asks a time server for the current time. The answer comes later on the event loop, and only
// while the context object lives.
class NetworkTime
{
public:
    virtual ~NetworkTime() = default;
    virtual void query(QObject *context, NetworkTimeCallback done) = 0;
};

// One SNTP request (RFC 4330) over UDP with a time-out on a precise timer, covering the name
// look-up too. The time is the local clock at the start of the request corrected by the
// measured clock offset, in milliseconds.
class SntpClient : public NetworkTime
{
public:
    static constexpr int DefaultTimeoutMs = 5000;
    static constexpr quint16 DefaultPort = 123;
    static QString defaultServer() { return u"pool.ntp.org"_qs; }

    explicit SntpClient(QString server = defaultServer(), quint16 port = DefaultPort,
                        int timeoutMs = DefaultTimeoutMs);

    void query(QObject *context, NetworkTimeCallback done) override;

    const QString &server() const { return m_server; }
    quint16 port() const { return m_port; }
    int timeoutMs() const { return m_timeoutMs; }

    // The 48-byte client request whose transmit time stamp is sentAt.
    static QByteArray request(const QDateTime &sentAt);
    // The local time of sentAt corrected by the offset that a server's answer gives, with the
    // answer received at receivedAt; no time and the failure's text for an answer that is
    // empty, too short, not a server's reply, unsynchronised or not an answer to the request
    // sent at sentAt.
    static NetworkTimeResult evaluate(const QByteArray &answer, const QDateTime &sentAt,
                                      const QDateTime &receivedAt);

private:
    QString m_server;
    quint16 m_port;
    int m_timeoutMs;
};

// One SNTP query as the device module runs it: the server, the request built at the moment of
// sending and the evaluation of the answer, and the callback.
struct SntpExchange
{
    QString server;
    quint16 port = 0;
    int timeoutMs = 0;
    QByteArray (*request)(const QDateTime &sentAt) = nullptr;
    NetworkTimeResult (*evaluate)(const QByteArray &answer, const QDateTime &sentAt, const QDateTime &receivedAt) = nullptr;
    NetworkTimeCallback done;
};

// A network time for tests: answers every query at once with the result it holds.
class FakeNetworkTime : public NetworkTime
{
public:
    void query(QObject *context, NetworkTimeCallback done) override;

    void setResult(NetworkTimeResult result) { m_result = std::move(result); }
    int queries() const { return m_queries; }

private:
    NetworkTimeResult m_result{std::nullopt, u"No network"_qs};
    int m_queries = 0;
};

// The application's network time: an SNTP client of the default server unless another is
// installed.
NetworkTime &networkTime();

// Installs a network time (a test double) for the scope's lifetime.
class ScopedNetworkTime
{
public:
    explicit ScopedNetworkTime(NetworkTime &time);
    ~ScopedNetworkTime();
    ScopedNetworkTime(const ScopedNetworkTime &) = delete;
    ScopedNetworkTime &operator=(const ScopedNetworkTime &) = delete;

private:
    NetworkTime *m_previous;
};

} // namespace platform
