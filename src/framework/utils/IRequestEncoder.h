/*
 * Interface for turning a URL and named values into a request, by default a POST with a cache
 * killer.
 */
#pragma once

#include "platform/runtime/HttpRequest.h"

namespace dorplet {

class IRequestEncoder {
public:
    virtual ~IRequestEncoder() = default;

    virtual HttpRequest generate(const QString& url, const QVariantMap& data = {}, const QString& method = "POST",
                                 bool appendCacheKiller = true) const = 0;
};

} // namespace dorplet
