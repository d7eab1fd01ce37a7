#include "ui/http_get.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <set>

#include "platform/network_sockets.h"

namespace {

// The system's proxy for each request, without changing the proxy setting
// of the whole application.
class t_system_proxy_factory : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        return QNetworkProxyFactory::systemProxyForQuery(query);
    }
};

QNetworkRequest make_request(const QUrl& url, const t_http_get_options& options)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, options.user_agent);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    // The time-out below covers the whole request; Qt's own would only
    // count silence.
    request.setTransferTimeout(0);
    return request;
}

bool is_success_status(const QNetworkReply& reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() && status.toInt() >= 200 && status.toInt() < 300;
}

}  // namespace

t_http_get_result http_get_first_bytes(const QUrl& url, const t_http_get_options& options)
{
    t_http_get_result result;
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https")) {
        result.failure = t_http_get_failure::cannot_connect;
        return result;
    }

    QNetworkAccessManager manager;
    manager.setProxyFactory(new t_system_proxy_factory);  // the manager owns it
    manager.setCache(nullptr);

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timed_out = false;
    bool headers_received = false;
    bool enough_read = false;

    // The connections the request will open are the ones not open now.
    const std::set<unsigned long> sockets_before = open_socket_ids();
    // Deleted before the manager, whichever way the wait ends.
    std::unique_ptr<QNetworkReply> reply(manager.get(make_request(url, options)));

    const auto take_bytes = [&] {
        const qsizetype wanted = options.max_bytes - result.bytes.size();
        if (wanted > 0)
            result.bytes += reply->read(wanted);
        if (result.bytes.size() >= options.max_bytes && !enough_read) {
            enough_read = true;
            loop.quit();
        }
    };
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] { headers_received = true; });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, take_bytes);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, [&] { loop.quit(); });
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timed_out = true;
        loop.quit();
    });

    timer.start(std::max(options.timeout_ms, 0));
    if (!reply->isFinished())
        loop.exec();
    timer.stop();

    if (!enough_read && !timed_out)
        take_bytes();  // what arrived with the end of the answer
    const bool finished = reply->isFinished();
    const QNetworkReply::NetworkError error = reply->error();
    headers_received = headers_received || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    const bool success_status = is_success_status(*reply);
    // Stops the transfer without letting its signals reach the handlers
    // above, whose captures end with this function.
    reply->disconnect();
    // The network thread reads for as long as bytes keep coming (a server
    // that sends header lines without end) and would only see the abort
    // once they stop; the manager then waits seconds for it. Ending its
    // connection underneath it ends its reading now.
    if (!finished)
        shut_down_connections_not_in(sockets_before);
    reply->abort();

    if (enough_read && success_status)
        return result;
    if (timed_out || !headers_received)
        result.failure = t_http_get_failure::cannot_connect;
    else if (!success_status || !finished || error != QNetworkReply::NoError)
        result.failure = t_http_get_failure::cannot_read;
    else if (result.bytes.isEmpty())
        result.failure = t_http_get_failure::empty_answer;
    if (result.failure != t_http_get_failure::none)
        result.bytes.clear();
    return result;
}
