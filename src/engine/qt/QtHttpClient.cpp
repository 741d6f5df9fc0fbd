/*
 * Sends requests through one QNetworkAccessManager and answers from the reply's finished signal,
 * which also comes after a failure or a timeout.
 */
#include "engine/qt/QtHttpClient.h"

#include "engine/qt/Convert.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace Engine
{
namespace
{

HttpResponse ResponseOf(QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool brokeOff = reply.error() != QNetworkReply::NoError && status < 300;
    // A 404 is an error to Qt too, but keeps its status and body here; a 200 that breaks off
    // midway yields only a reason.
    if (status == 0 || brokeOff)
        return {.reason = reply.errorString().toStdString()};
    return {status, reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toStdString(),
            reply.readAll().toStdString()};
}

} // namespace

QtHttpClient::QtHttpClient() = default;
QtHttpClient::~QtHttpClient() = default;

void QtHttpClient::Get(const std::string& url, Duration timeout, std::function<void(HttpResponse)> done)
{
    if (!_network)
        _network = std::make_unique<QNetworkAccessManager>();

    QNetworkReply* reply = _network->get(QNetworkRequest(QUrl(ToQt(url))));
    // With the reply as context, the timeout lapses once the reply is deleted. Rounding up keeps
    // 0.4 ms from becoming 0.
    QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(timeout), reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
        reply->deleteLater();
        Guarded([&] { done(ResponseOf(*reply)); });
    });
}

} // namespace Engine
