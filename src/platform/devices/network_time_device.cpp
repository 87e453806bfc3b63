/*
 * Asks a time server for the time with one UDP datagram and hands the outcome to the exchange's
 * callback. The request is a child of the caller's context: control goes from start() through an
 * optional name look-up to send(), write() and receive(), with a single timer over it all. Answer,
 * error and time-out all end in finish(), which lets the first outcome through and schedules the
 * object's deletion.
 */
#include "platform/devices/devices.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QTimer>
#include <QUdpSocket>

namespace {

constexpr int PacketSize = 48;

QString seconds(int ms)
{
    // Six significant digits without trailing zeros: 5000 gives 5 and 1500 gives 1.5.
    return QString::number(ms / 1000.0, 'g', 6);
}

// One query: name look-up, one datagram out, the first answer in, or the time-out.
class SntpRequest : public QObject
{
public:
    SntpRequest(QObject *context, const platform::SntpExchange &exchange)
        : QObject(context)
        , m_exchange(exchange)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setSingleShot(true);
        // Time is asked of the server itself: no proxy look-up, which would start the
        // system's proxy resolver (and its network probes) for one datagram.
        m_socket.setProxy(QNetworkProxy::NoProxy);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            finish({std::nullopt,
                    u"Timed out: no answer from "_qs + m_exchange.server + u" within "_qs
                        + seconds(m_exchange.timeoutMs) + u" s."_qs,
                    platform::NetworkTimeFailure::TimedOut, m_exchange.server, m_exchange.timeoutMs});
        });
    }

    void start()
    {
        // Started before the look-up, so the one limit covers name resolution, sending and the
        // wait for the answer.
        m_timer.start(m_exchange.timeoutMs);
        QHostAddress literal;
        if (literal.setAddress(m_exchange.server)) {
            send(literal);
            return;
        }
        m_lookup = QHostInfo::lookupHost(m_exchange.server, this, [this](const QHostInfo &info) {
            m_lookup = -1;
            // The time-out may have come first; the object then only waits for its deletion.
            if (m_finished)
                return;
            if (info.addresses().isEmpty()) {
                finish({std::nullopt, u"Could not resolve address for "_qs + m_exchange.server + u'.',
                        platform::NetworkTimeFailure::Unresolved, m_exchange.server});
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
                [this](QAbstractSocket::SocketError) { finish(networkFailure()); });
        connect(&m_socket, &QUdpSocket::connected, this, [this] { write(); });
        m_socket.connectToHost(address, m_exchange.port);
        // A UDP connect sends nothing, it only fixes the peer, and may be complete already here.
        // write() can thus be reached twice; the valid m_sentAt stops the second call.
        if (m_socket.state() == QAbstractSocket::ConnectedState)
            write();
    }

    platform::NetworkTimeResult networkFailure() const
    {
        return {std::nullopt, m_socket.errorString(), platform::NetworkTimeFailure::Network, m_exchange.server};
    }

    void write()
    {
        if (m_finished || m_sentAt.isValid())
            return;
        m_sentAt = QDateTime::currentDateTime();
        if (m_socket.write(m_exchange.request(m_sentAt)) != PacketSize)
            finish(networkFailure());
    }

    void receive()
    {
        while (!m_finished && m_socket.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = m_socket.receiveDatagram();
            finish(m_exchange.evaluate(datagram.data(), m_sentAt, QDateTime::currentDateTime()));
        }
    }

    void finish(const platform::NetworkTimeResult &result)
    {
        if (m_finished)
            return;
        // Set before the socket is aborted, so that a signal raised from here on finds the request
        // finished.
        m_finished = true;
        m_timer.stop();
        m_socket.abort();
        // A local copy, because the callback may delete the context, and this object with it,
        // while it runs.
        const platform::NetworkTimeCallback done = m_exchange.done;
        deleteLater();
        if (done)
            done(result);
    }

    platform::SntpExchange m_exchange;
    QTimer m_timer;
    QUdpSocket m_socket;
    QDateTime m_sentAt;
    int m_lookup = -1;
    bool m_finished = false;
};

} // namespace

extern "C" Q_DECL_EXPORT void velmora_sntp_query(QObject *context, const platform::SntpExchange *exchange)
{
    // The exchange is copied into the request, so the caller's own need not outlive this call.
    auto *request = new SntpRequest(context, *exchange);
    request->start();
}
