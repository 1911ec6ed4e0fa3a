/*
 * Turns a request's address and variables into what goes out: the same percent-encoded pairs end
 * up in the query of a GET, while other methods leave them out of the address.
 */
#include "platform/runtime/HttpRequest.h"

#include "platform/core/Scheduler.h"

namespace dorplet {

namespace {

QString withQuery(const QString& url, const QString& query) {
    // Adding "a=1" turns "/p" into "/p?a=1" and "/p?b=2" into "/p?b=2&a=1".
    return url + (url.contains(u'?') ? u'&' : u'?') + query;
}

} // namespace

bool isWebAddress(const QUrl& url) {
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

QByteArray HttpRequest::encodedData() const {
    // QUrlQuery would leave "+" as it is, which a form's reader takes for a space.
    QByteArrayList pairs;
    for (const auto& [name, value] : data.asKeyValueRange())
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value.toString()));
    return pairs.join('&');
}

QUrl HttpRequest::target() const {
    return QUrl(method == "GET" && !data.isEmpty() ? withQuery(url, encodedData()) : url);
}

void HttpRequest::addCacheKiller() {
    url = withQuery(url, "ck=" + QString::number(Scheduler::current().wallTime().toMSecsSinceEpoch()));
}

} // namespace dorplet
