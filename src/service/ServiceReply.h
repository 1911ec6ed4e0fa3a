#pragma once

#include "platform/core/Error.h"

#include <QJsonValue>
#include <QVariant>

namespace dorplet {

/// Reads the web service's replies: as a rule a JSON envelope of "sc" (success), "rsp" (payload) and "msg" (error
/// text).
namespace ServiceReply {

inline constexpr auto INVALID_DATA = "Nothing or invalid data received.";

/// The service has turned the call down, in its own words.
class Refusal : public Error {
public:
    using Error::Error;
};

/// The payload as a `QJsonObject`, `QJsonArray` or `QString`; invalid when it has no members; the body itself when that
/// is no envelope. Throws a `Refusal` when the call was refused, and an `Error` when the body is unusable, each with
/// the message to report.
QVariant unwrap(const QByteArray& body);

/// The service's idea of yes: anything but false, 0, the empty text and null.
bool isTruthy(const QJsonValue& value);

} // namespace ServiceReply

} // namespace dorplet
