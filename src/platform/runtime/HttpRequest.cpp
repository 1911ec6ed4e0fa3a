#include "platform/runtime/HttpRequest.h"

namespace dorplet {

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
    if (method != "GET" || data.isEmpty())
        return QUrl(url);
    return QUrl(url + (url.contains(u'?') ? u'&' : u'?') + QString::fromLatin1(encodedData()));
}

} // namespace dorplet
