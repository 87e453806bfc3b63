/*
 * Asks an SNTP server for the time and corrects the local clock reading by the answer.
 * SntpClient::query hands the exchange to the device module, with request and evaluate as function
 * pointers, so packets are built and checked here while the module does the networking. evaluate
 * turns down unusable answers step by step and computes the clock offset last. networkTime gives
 * the installed replacement, or else one shared default client.
 */
#include "platform/network_time.h"

#include "platform/device_module.h"
#include "platform/devices/devices.h"

#include <QPointer>
#include <QTimer>
#include <QtEndian>

#include <cmath>

namespace platform {
namespace {

constexpr int PacketSize = 48;
// Seconds from 1900-01-01 (the NTP era) to 1970-01-01.
constexpr qint64 EraOffsetSeconds = 2208988800LL;

quint64 toNtp(const QDateTime &t)
{
    const qint64 ms = t.toMSecsSinceEpoch();
    // Division rounds towards zero, so a part second before 1970 must be moved down to the earlier
    // second: -1 ms becomes second -1 with a rest of 999 ms.
    const qint64 seconds = ms / 1000 + EraOffsetSeconds - (ms % 1000 < 0 ? 1 : 0);
    const qint64 rest = ((ms % 1000) + 1000) % 1000;
    // The lower half counts in units of 1/2^32 second: 500 ms becomes 0x80000000.
    const quint64 fraction = quint64((rest << 32) / 1000);
    return (quint64(quint32(seconds)) << 32) | fraction;
}

// Milliseconds since 1970 of an NTP time stamp (era 0).
double fromNtpMs(quint64 stamp)
{
    const double seconds = double(stamp >> 32) - double(EraOffsetSeconds);
    const double fraction = double(stamp & 0xFFFFFFFFULL) / 4294967296.0;
    return (seconds + fraction) * 1000.0;
}

quint64 stampAt(const QByteArray &packet, int offset)
{
    return qFromBigEndian<quint64>(packet.constData() + offset);
}

// Null means that no replacement is installed.
NetworkTime *&installed()
{
    static NetworkTime *time = nullptr;
    return time;
}

} // namespace

SntpClient::SntpClient(QString server, quint16 port, int timeoutMs)
    : m_server(std::move(server))
    , m_port(port)
    , m_timeoutMs(timeoutMs)
{
}

void SntpClient::query(QObject *context, NetworkTimeCallback done)
{
    // The sockets live in the device module, so that the network library is loaded only here.
    if (auto *query = deviceFunction<VelmoraSntpQuery>("velmora_sntp_query")) {
        // The exchange lives only for this call, so anything needed after query returns must be
        // copied from it.
        const SntpExchange exchange{m_server, m_port, m_timeoutMs, &SntpClient::request, &SntpClient::evaluate,
                                    std::move(done)};
        query(context, &exchange);
        return;
    }
    QTimer::singleShot(0, context, [done = std::move(done)] {
        if (done)
            done({std::nullopt, u"The network time module is missing."_qs, NetworkTimeFailure::NoModule});
    });
}

QByteArray SntpClient::request(const QDateTime &sentAt)
{
    QByteArray packet(PacketSize, '\0');
    // Leap indicator 0, version 4, mode 3 (client).
    packet[0] = char((4 << 3) | 3);
    // A server returns this stamp as the originate time, by which evaluate knows the answer to
    // this request.
    qToBigEndian<quint64>(toNtp(sentAt), packet.data() + 40);
    return packet;
}

NetworkTimeResult SntpClient::evaluate(const QByteArray &answer, const QDateTime &sentAt, const QDateTime &receivedAt)
{
    if (answer.isEmpty())
        return {std::nullopt, u"Received empty response."_qs, NetworkTimeFailure::EmptyAnswer};
    if (answer.size() < PacketSize)
        return {std::nullopt, u"Malformed response: "_qs + QString::number(answer.size()) + u" bytes instead of 48."_qs,
                NetworkTimeFailure::Malformed};
    // Two bits of leap indicator, three of version, three of mode: 0x24 is leap 0, version 4, mode
    // 4, a server's reply.
    const auto first = quint8(answer[0]);
    const int leap = first >> 6;
    const int version = (first >> 3) & 7;
    const int mode = first & 7;
    const auto stratum = quint8(answer[1]);
    if (mode != 4 || version < 1)
        return {std::nullopt, u"Malformed response: not a server reply."_qs, NetworkTimeFailure::Malformed};
    // Tested before the leap indicator, so that a refusal which also carries leap 3 is reported as
    // a refusal.
    if (stratum == 0)
        return {std::nullopt, u"The server refused the request (kiss-o'-death)."_qs, NetworkTimeFailure::Refused};
    if (leap == 3 || stratum > 15)
        return {std::nullopt, u"The server's clock is not synchronised."_qs, NetworkTimeFailure::Unsynchronised};
    const quint64 originate = stampAt(answer, 24);
    const quint64 received = stampAt(answer, 32);
    const quint64 transmit = stampAt(answer, 40);
    // Compares exactly, so sentAt must be the very time that was given to request.
    if (originate != toNtp(sentAt))
        return {std::nullopt, u"Malformed response: it does not answer the request sent."_qs, NetworkTimeFailure::Malformed};
    if (received == 0 || transmit == 0)
        return {std::nullopt, u"Malformed response: missing time stamps."_qs, NetworkTimeFailure::Malformed};
    const double t1 = double(sentAt.toMSecsSinceEpoch());
    const double t2 = fromNtpMs(received);
    const double t3 = fromNtpMs(transmit);
    const double t4 = double(receivedAt.toMSecsSinceEpoch());
    // Averaging both directions cancels the travel time when it is equal each way. Sent at 1000,
    // received at 1600, answered at 1610 and back at 1110 gives (600 + 500) / 2 = 550 ms.
    const double offsetMs = ((t2 - t1) + (t3 - t4)) / 2.0;
    if (!std::isfinite(offsetMs))
        return {std::nullopt, u"Malformed response: missing time stamps."_qs, NetworkTimeFailure::Malformed};
    return {sentAt.addMSecs(qint64(std::llround(offsetMs))), {}};
}

void FakeNetworkTime::query(QObject *context, NetworkTimeCallback done)
{
    ++m_queries;
    QPointer<QObject> guard(context);
    // A null context sets no condition on the call.
    if (done && (!context || guard))
        done(m_result);
}

NetworkTime &networkTime()
{
    if (NetworkTime *time = installed())
        return *time;
    // Created only when first asked for with no replacement installed.
    static SntpClient client;
    return client;
}

ScopedNetworkTime::ScopedNetworkTime(NetworkTime &time)
    : m_previous(installed())
{
    installed() = &time;
}

// Scopes must end in reverse order. The outermost one puts back null, and with it the default
// client.
ScopedNetworkTime::~ScopedNetworkTime()
{
    installed() = m_previous;
}

} // namespace platform
