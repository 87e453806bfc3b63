#include "platform/network_time.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QUdpSocket>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using platform::NetworkTimeResult;
using platform::SntpClient;

namespace {

constexpr qint64 Era = 2208988800LL;

quint64 ntpStamp(qint64 msSinceEpoch)
{
    const quint64 seconds = quint64(msSinceEpoch / 1000 + Era);
    const quint64 fraction = quint64(((msSinceEpoch % 1000) << 32) / 1000);
    return (seconds << 32) | fraction;
}

// A server's answer to a request: mode 4, stratum 2, the request's transmit time as origin,
// and the server's clock offset from ours.
QByteArray answerTo(const QByteArray &request, qint64 offsetMs)
{
    QByteArray a(48, '\0');
    a[0] = char((4 << 3) | 4);
    a[1] = 2;
    std::copy(request.begin() + 40, request.begin() + 48, a.begin() + 24);
    const qint64 server = QDateTime::currentMSecsSinceEpoch() + offsetMs;
    qToBigEndian<quint64>(ntpStamp(server), a.data() + 32);
    qToBigEndian<quint64>(ntpStamp(server), a.data() + 40);
    return a;
}

// A time server of the test on 127.0.0.1 that answers each request as told.
class LocalServer
{
public:
    using Reply = std::function<std::optional<QByteArray>(const QByteArray &request)>;

    explicit LocalServer(Reply reply) : m_reply(std::move(reply))
    {
        m_socket.setProxy(QNetworkProxy::NoProxy);
        EXPECT_TRUE(m_socket.bind(QHostAddress::LocalHost, 0));
        QObject::connect(&m_socket, &QUdpSocket::readyRead, [this] {
            while (m_socket.hasPendingDatagrams()) {
                const QNetworkDatagram d = m_socket.receiveDatagram();
                ++m_requests;
                m_lastRequest = d.data();
                if (const std::optional<QByteArray> a = m_reply(d.data()))
                    m_socket.writeDatagram(d.makeReply(*a));
            }
        });
    }
    quint16 port() const { return m_socket.localPort(); }
    int requests() const { return m_requests; }
    const QByteArray &lastRequest() const { return m_lastRequest; }

private:
    QUdpSocket m_socket;
    Reply m_reply;
    int m_requests = 0;
    QByteArray m_lastRequest;
};

struct Outcome
{
    std::optional<NetworkTimeResult> result;
    qint64 elapsedMs = 0;
};

// Waits for the answer with a deadline far past every time-out used here: it ends as soon as the
// answer comes, and a loaded machine only makes it later.
Outcome ask(SntpClient &client, QObject *context, int waitMs = 30000)
{
    Outcome out;
    QElapsedTimer timer;
    timer.start();
    client.query(context, [&](const NetworkTimeResult &r) {
        out.result = r;
        out.elapsedMs = timer.elapsed();
    });
    while (!out.result && timer.elapsed() < waitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return out;
}

// Lets the event loop run until the condition holds or the deadline passes.
bool waitUntil(const std::function<bool()> &condition, int waitMs = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < waitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

// The time-out of queries that the server answers: an answer ends them as soon as it comes, and
// a loaded machine can take seconds to deliver it.
constexpr int AnsweredTimeoutMs = 20000;

} // namespace

TEST(SntpClient, OneRequestGivesTheServersTime)
{
    LocalServer server([](const QByteArray &req) { return answerTo(req, 3600 * 1000); });
    SntpClient client(u"127.0.0.1"_qs, server.port(), AnsweredTimeoutMs);
    QObject context;
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const Outcome o = ask(client, &context);
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    ASSERT_TRUE(o.result);
    ASSERT_TRUE(o.result->ok()) << o.result->error.toStdString();
    EXPECT_EQ(server.requests(), 1);
    // A client request of version 4.
    ASSERT_EQ(server.lastRequest().size(), 48);
    EXPECT_EQ(quint8(server.lastRequest()[0]), (4 << 3) | 3);
    // The local time of the answer moved by the server's hour ahead.
    const qint64 got = o.result->time->toMSecsSinceEpoch() - 3600 * 1000;
    EXPECT_GE(got, before - 1000);
    EXPECT_LE(got, after + 1000);
}

TEST(SntpClient, NoAnswerEndsAfterTheTimeOut)
{
    EXPECT_EQ(SntpClient().timeoutMs(), 5000);
    EXPECT_EQ(SntpClient().port(), 123);
    LocalServer server([](const QByteArray &) { return std::nullopt; });
    SntpClient client(u"127.0.0.1"_qs, server.port(), 300);
    QObject context;
    const Outcome o = ask(client, &context);
    ASSERT_TRUE(o.result);
    EXPECT_FALSE(o.result->ok());
    EXPECT_EQ(o.result->error, u"Timed out: no answer from 127.0.0.1 within 0.3 s."_qs);
    // The kind, the server and the time-out, for the page to say in its own words.
    EXPECT_EQ(o.result->failure, platform::NetworkTimeFailure::TimedOut);
    EXPECT_EQ(o.result->server, u"127.0.0.1"_qs);
    EXPECT_EQ(o.result->timeoutMs, 300);
    // Its own time-out ends it, not the default five seconds.
    EXPECT_GE(o.elapsedMs, 290);
    EXPECT_LT(o.elapsedMs, 4990);
    // The request went out before the time-out; the server may see it only after.
    EXPECT_TRUE(waitUntil([&] { return server.requests() >= 1; }));
    EXPECT_EQ(server.requests(), 1);
}

TEST(SntpClient, DefaultTimeOutIsFiveSeconds)
{
    LocalServer server([](const QByteArray &) { return std::nullopt; });
    SntpClient client(u"127.0.0.1"_qs, server.port());
    QObject context;
    const Outcome o = ask(client, &context);
    ASSERT_TRUE(o.result);
    EXPECT_EQ(o.result->error, u"Timed out: no answer from 127.0.0.1 within 5 s."_qs);
    EXPECT_GE(o.elapsedMs, 4990);
}

TEST(SntpClient, EmptyAndMalformedAnswersFail)
{
    using F = platform::NetworkTimeFailure;
    struct Case
    {
        LocalServer::Reply reply;
        QString message;
        F failure;
    };
    const Case cases[] = {
        {[](const QByteArray &) { return QByteArray(); }, u"Received empty response."_qs, F::EmptyAnswer},
        {[](const QByteArray &) { return QByteArray(20, 'x'); }, u"Malformed response: 20 bytes instead of 48."_qs, F::Malformed},
        {[](const QByteArray &req) {
             QByteArray a = answerTo(req, 0);
             a[0] = char((4 << 3) | 3); // a client's packet
             return a;
         },
         u"Malformed response: not a server reply."_qs, F::Malformed},
        {[](const QByteArray &req) {
             QByteArray a = answerTo(req, 0);
             a[24] = char(a[24] ^ 0x55); // not the origin of our request
             return a;
         },
         u"Malformed response: it does not answer the request sent."_qs, F::Malformed},
        {[](const QByteArray &req) {
             QByteArray a = answerTo(req, 0);
             a[1] = 0;
             return a;
         },
         u"The server refused the request (kiss-o'-death)."_qs, F::Refused},
        {[](const QByteArray &req) {
             QByteArray a = answerTo(req, 0);
             std::fill(a.begin() + 32, a.end(), '\0');
             return a;
         },
         u"Malformed response: missing time stamps."_qs, F::Malformed},
    };
    for (const auto &[reply, message, failure] : cases) {
        LocalServer server(reply);
        SntpClient client(u"127.0.0.1"_qs, server.port(), AnsweredTimeoutMs);
        QObject context;
        const Outcome o = ask(client, &context);
        ASSERT_TRUE(o.result) << message.toStdString();
        EXPECT_FALSE(o.result->ok());
        EXPECT_EQ(o.result->error, message);
        EXPECT_EQ(o.result->failure, failure);
    }
}

TEST(SntpClient, NoAnswerAfterItsContextIsGone)
{
    LocalServer server([](const QByteArray &req) { return answerTo(req, 0); });
    SntpClient client(u"127.0.0.1"_qs, server.port(), AnsweredTimeoutMs);
    auto context = std::make_unique<QObject>();
    bool called = false;
    client.query(context.get(), [&](const NetworkTimeResult &) { called = true; });
    context.reset();
    // A second request made after it takes the same way through the event loop: once its
    // answer is in, the first one would have come too.
    QObject later;
    const Outcome o = ask(client, &later);
    ASSERT_TRUE(o.result);
    EXPECT_TRUE(o.result->ok());
    EXPECT_FALSE(called);
}
