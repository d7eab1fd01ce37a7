/*
 * Serves answers that a test scripts. The server listens on a free loopback port. take_connection
 * gives each socket a buffer that collects bytes until the blank line that ends the head, and
 * answer then writes a status line, a Content-Length and the body according to the mode the test
 * set last. Mode, status, pieces and gap are shared by every later connection, so a test scripts
 * them before the request is made.
 */
#include "loopback_http_server.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>
#include <stdexcept>

t_loopback_http_server::t_loopback_http_server()
{
    // Port 0 lets the system pick a free port, which address() reads back; if listening fails, the
    // exception stops the test at once.
    if (!server_.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("the loopback server cannot listen");
    // server_ is the context object, so the connection ends with the server.
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { take_connection(); });
}

t_loopback_http_server::~t_loopback_http_server()
{
    server_.close();
}

QString t_loopback_http_server::address() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(server_.serverPort());
}

void t_loopback_http_server::answer_with(const QByteArray& body, int status)
{
    mode_ = mode::answer;
    status_ = status;
    pieces_ = {body};
}

void t_loopback_http_server::answer_in_pieces(const QList<QByteArray>& pieces, int gap_ms)
{
    mode_ = mode::answer;
    status_ = 200;
    pieces_ = pieces;
    gap_ms_ = gap_ms;
}

void t_loopback_http_server::never_answer()
{
    mode_ = mode::never_answer;
}

void t_loopback_http_server::break_off(const QByteArray& sent, int announced_length)
{
    mode_ = mode::break_off;
    status_ = 200;
    pieces_ = {sent};
    announced_length_ = announced_length;
}

QByteArray t_loopback_http_server::last_header(const QByteArray& name) const
{
    if (requests_.isEmpty())
        return {};
    // Header lines end in \r\n, and splitting on \n leaves the \r, which trimmed() removes. The
    // name is matched without regard to case and the first match wins; lines with no colon, or
    // with the colon first, are skipped.
    for (const QByteArray& line : requests_.back().split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

QString t_loopback_http_server::unused_address()
{
    // The system hands out a free port and close() releases it, so nothing of this server listens
    // there once the call returns.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/").arg(port);
}

void t_loopback_http_server::take_connection()
{
    // Several connections may be waiting at once, and the loop takes all of them.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        // Shared with the lambda so that the bytes from several readyRead signals build up in one
        // buffer per connection.
        auto received = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
            // Checked before the append so the head is handled once: data arriving after it, such
            // as a body, is added but answers nothing, and data before it only collects.
            const bool had_head = received->contains("\r\n\r\n");
            *received += socket->readAll();
            if (had_head || !received->contains("\r\n\r\n"))
                return;
            // Kept without the blank line; on_request then finds it already in requests().
            requests_.append(received->left(received->indexOf("\r\n\r\n")));
            if (on_request)
                on_request();
            answer(socket);
        });
    }
}

void t_loopback_http_server::answer(QTcpSocket* socket)
{
    if (mode_ == mode::never_answer)
        return;
    // The sum of all pieces, so a client waits for the later ones; in break_off it is the
    // announced count instead.
    qsizetype length = 0;
    for (const QByteArray& piece : pieces_)
        length += piece.size();
    if (mode_ == mode::break_off)
        length = announced_length_;
    const QByteArray head = QByteArray("HTTP/1.1 ") + QByteArray::number(status_) +
                            (status_ < 300 ? " OK" : " Error") + "\r\nContent-Type: text/plain\r\nContent-Length: " +
                            QByteArray::number(length) + "\r\nConnection: close\r\n\r\n";
    // The head and the first piece go out together; the rest follow on timers.
    socket->write(head + (pieces_.isEmpty() ? QByteArray() : pieces_.front()));
    socket->flush();
    if (mode_ == mode::break_off) {
        socket->disconnectFromHost();
        return;
    }
    // QPointer becomes null if the socket is deleted, and with the socket as timer context its
    // timers go with it, so a deleted socket is not written to.
    QPointer<QTcpSocket> alive(socket);
    for (qsizetype i = 1; i < pieces_.size(); ++i) {
        QTimer::singleShot(int(i) * gap_ms_, socket, [alive, piece = pieces_[i]] {
            if (alive) {
                alive->write(piece);
                alive->flush();
            }
        });
    }
    // Closes after the last piece: with 3 pieces 50 ms apart, the pieces go out at 0, 50 and 100
    // ms and the close comes at 150 ms.
    QTimer::singleShot(int(pieces_.size()) * gap_ms_, socket, [alive] {
        if (alive)
            alive->disconnectFromHost();
    });
}

// Notes whether no_proxy was set at all, apart from its value, so that an empty setting and no
// setting are each restored as they were.
t_no_proxy_for_loopback::t_no_proxy_for_loopback()
    : had_value_(qEnvironmentVariableIsSet("no_proxy")), old_value_(qgetenv("no_proxy"))
{
    qputenv("no_proxy", "127.0.0.1,localhost");
}

t_no_proxy_for_loopback::~t_no_proxy_for_loopback()
{
    if (had_value_)
        qputenv("no_proxy", old_value_);
    else
        qunsetenv("no_proxy");
}
