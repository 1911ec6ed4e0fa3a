#pragma once

#include "framework/utils/IRequestEncoder.h"

namespace dorplet {

/// Sends the data as form variables. The cache killer is the variable "ck": the time in milliseconds since the epoch.
class UrlVrsReqEncoder final : public IRequestEncoder {
public:
    HttpRequest generate(const QString& url, const QVariantMap& data = {}, const QString& method = "POST",
                         bool appendCacheKiller = true) const override;
};

} // namespace dorplet
