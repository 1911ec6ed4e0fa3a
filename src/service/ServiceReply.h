#pragma once

#include <QJsonValue>
#include <QVariant>

namespace dorplet {

/// Reads the web service's replies: as a rule a JSON envelope of "sc" (success), "rsp" (payload) and "msg" (error
/// text).
namespace ServiceReply {

inline constexpr auto INVALID_DATA = "Nothing or invalid data received.";

/// The payload as a `QJsonObject`, `QJsonArray` or `QString`; invalid when it has no members; the body itself when that
/// is no envelope. Throws an `Error` with the message to report when the call was refused or the body is unusable.
QVariant unwrap(const QByteArray& body);

/// The service's idea of yes: anything but false, 0, the empty text and null.
bool isTruthy(const QJsonValue& value);

} // namespace ServiceReply

} // namespace dorplet
