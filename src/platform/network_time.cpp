#include "platform/network_time.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkDatagram>
#include <QPointer>
#include <QTimer>
#include <QUdpSocket>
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
    const qint64 seconds = ms / 1000 + EraOffsetSeconds - (ms % 1000 < 0 ? 1 : 0);
    const qint64 rest = ((ms % 1000) + 1000) % 1000;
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

QString seconds(int ms)
{
    return QString::number(ms / 1000.0, 'g', 6);
}

// One query: name look-up, one datagram out, the first answer in, or the time-out.
class SntpRequest : public QObject
{
public:
    SntpRequest(QObject *context, const QString &server, quint16 port, int timeoutMs, NetworkTimeCallback done)
        : QObject(context)
        , m_server(server)
        , m_port(port)
        , m_timeoutMs(timeoutMs)
        , m_done(std::move(done))
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            finish({std::nullopt, u"Timed out: no answer from "_qs + m_server + u" within "_qs + seconds(m_timeoutMs)
                                      + u" s."_qs});
        });
    }

    void start()
    {
        m_timer.start(m_timeoutMs);
        QHostAddress literal;
        if (literal.setAddress(m_server)) {
            send(literal);
            return;
        }
        m_lookup = QHostInfo::lookupHost(m_server, this, [this](const QHostInfo &info) {
            m_lookup = -1;
            if (m_finished)
                return;
            if (info.addresses().isEmpty()) {
                finish({std::nullopt, u"Could not resolve address for "_qs + m_server + u'.'});
                return;
            }
            send(info.addresses().constFirst());
        });
    }

    ~SntpRequest() override
    {
        if (m_lookup >= 0)
            QHostInfo::abortHostLookup(m_lookup);
    }

private:
    void send(const QHostAddress &address)
    {
        connect(&m_socket, &QUdpSocket::readyRead, this, [this] { receive(); });
        connect(&m_socket, &QUdpSocket::errorOccurred, this,
                [this](QAbstractSocket::SocketError) { finish({std::nullopt, m_socket.errorString()}); });
        connect(&m_socket, &QUdpSocket::connected, this, [this] { write(); });
        m_socket.connectToHost(address, m_port);
        if (m_socket.state() == QAbstractSocket::ConnectedState)
            write();
    }

    void write()
    {
        if (m_finished || m_sentAt.isValid())
            return;
        m_sentAt = QDateTime::currentDateTime();
        if (m_socket.write(SntpClient::request(m_sentAt)) != PacketSize)
            finish({std::nullopt, m_socket.errorString()});
    }

    void receive()
    {
        while (!m_finished && m_socket.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = m_socket.receiveDatagram();
            finish(SntpClient::evaluate(datagram.data(), m_sentAt, QDateTime::currentDateTime()));
        }
    }

    void finish(const NetworkTimeResult &result)
    {
        if (m_finished)
            return;
        m_finished = true;
        m_timer.stop();
        m_socket.abort();
        const NetworkTimeCallback done = m_done;
        deleteLater();
        if (done)
            done(result);
    }

    QString m_server;
    quint16 m_port;
    int m_timeoutMs;
    NetworkTimeCallback m_done;
    QTimer m_timer;
    QUdpSocket m_socket;
    QDateTime m_sentAt;
    int m_lookup = -1;
    bool m_finished = false;
};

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
    auto *request = new SntpRequest(context, m_server, m_port, m_timeoutMs, std::move(done));
    request->start();
}

QByteArray SntpClient::request(const QDateTime &sentAt)
{
    QByteArray packet(PacketSize, '\0');
    // Leap indicator 0, version 4, mode 3 (client).
    packet[0] = char((4 << 3) | 3);
    qToBigEndian<quint64>(toNtp(sentAt), packet.data() + 40);
    return packet;
}

NetworkTimeResult SntpClient::evaluate(const QByteArray &answer, const QDateTime &sentAt, const QDateTime &receivedAt)
{
    if (answer.isEmpty())
        return {std::nullopt, u"Received empty response."_qs};
    if (answer.size() < PacketSize)
        return {std::nullopt, u"Malformed response: "_qs + QString::number(answer.size()) + u" bytes instead of 48."_qs};
    const auto first = quint8(answer[0]);
    const int leap = first >> 6;
    const int version = (first >> 3) & 7;
    const int mode = first & 7;
    const auto stratum = quint8(answer[1]);
    if (mode != 4 || version < 1)
        return {std::nullopt, u"Malformed response: not a server reply."_qs};
    if (stratum == 0)
        return {std::nullopt, u"The server refused the request (kiss-o'-death)."_qs};
    if (leap == 3 || stratum > 15)
        return {std::nullopt, u"The server's clock is not synchronised."_qs};
    const quint64 originate = stampAt(answer, 24);
    const quint64 received = stampAt(answer, 32);
    const quint64 transmit = stampAt(answer, 40);
    if (originate != toNtp(sentAt))
        return {std::nullopt, u"Malformed response: it does not answer the request sent."_qs};
    if (received == 0 || transmit == 0)
        return {std::nullopt, u"Malformed response: missing time stamps."_qs};
    const double t1 = double(sentAt.toMSecsSinceEpoch());
    const double t2 = fromNtpMs(received);
    const double t3 = fromNtpMs(transmit);
    const double t4 = double(receivedAt.toMSecsSinceEpoch());
    const double offsetMs = ((t2 - t1) + (t3 - t4)) / 2.0;
    if (!std::isfinite(offsetMs))
        return {std::nullopt, u"Malformed response: missing time stamps."_qs};
    return {sentAt.addMSecs(qint64(std::llround(offsetMs))), {}};
}

void FakeNetworkTime::query(QObject *context, NetworkTimeCallback done)
{
    ++m_queries;
    QPointer<QObject> guard(context);
    if (done && (!context || guard))
        done(m_result);
}

NetworkTime &networkTime()
{
    if (NetworkTime *time = installed())
        return *time;
    static SntpClient client;
    return client;
}

ScopedNetworkTime::ScopedNetworkTime(NetworkTime &time)
    : m_previous(installed())
{
    installed() = &time;
}

ScopedNetworkTime::~ScopedNetworkTime()
{
    installed() = m_previous;
}

} // namespace platform
