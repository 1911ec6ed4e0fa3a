/*
 * Builds a request from a URL and its variables, stamping it with the current time so that
 * repeated requests differ.
 */
#include "framework/utils/UrlVrsReqEncoder.h"

#include "platform/core/Scheduler.h"

namespace dorplet {

HttpRequest UrlVrsReqEncoder::generate(const QString& url, const QVariantMap& data, const QString& method,
                                       bool appendCacheKiller) const {
    HttpRequest request{.url = url, .method = method};
    const qint64 time = Scheduler::current().wallTime().toMSecsSinceEpoch();
    // A POST carries the stamp in the URL: "a?x=1" gains "&ck=", plain "a" gains "?ck=". The
    // comparison is case-sensitive, so "post" gets none.
    if (appendCacheKiller && method == "POST")
        request.url += (url.contains('?') ? "&ck=" : "?ck=") + QString::number(time);
    if (appendCacheKiller && method == "GET")
        request.data.insert("ck", time);
    request.data.insert(data);
    return request;
}

} // namespace dorplet
