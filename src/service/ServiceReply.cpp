/*
 * Turns a reply's raw bytes into a payload or an exception. The first byte that is not padding
 * decides whether the body is parsed at all or handed back as it came. In a parsed envelope, "sc"
 * then chooses between payload and refusal.
 */
#include "service/ServiceReply.h"

#include "platform/core/Error.h"

namespace dorplet::ServiceReply {

namespace {

bool isEnvelope(const QByteArray& body) {
    for (qsizetype offset = 0; offset < body.size(); ++offset) {
        const char byte = body[offset];
        const bool isByteOrderMark = offset < 2 && (byte == '\xFE' || byte == '\xFF');
        if (!isByteOrderMark && byte != '\0' && byte != '\n' && byte != '\r' && byte != ' ')
            return byte == '{';
    }
    return false;
}

// Only text keeps its emptiness: "" stays a valid string, while {}, [], numbers, booleans and null
// give an invalid variant.
QVariant payloadOf(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (const QJsonObject object = value.toObject(); !object.isEmpty())
        return object;
    if (const QJsonArray array = value.toArray(); !array.isEmpty())
        return array;
    return {};
}

} // namespace

QVariant unwrap(const QByteArray& body) {
    if (body.isEmpty())
        throw Error(INVALID_DATA);
    if (!isEnvelope(body))
        return body;

    // Decoding first replaces malformed characters, for which the parser would refuse the whole document.
    const QJsonDocument envelope = QJsonDocument::fromJson(QString::fromUtf8(body).toUtf8());
    if (!envelope.isObject())
        throw Error(INVALID_DATA);
    // A missing "sc" is not truthy either, so such an envelope ends as a refusal.
    if (isTruthy(envelope["sc"]))
        return payloadOf(envelope["rsp"]);

    const QString message = isTruthy(envelope["msg"]) ? envelope["msg"].toVariant().toString() : QString();
    throw Refusal(message.isEmpty() ? "No error message received." : message);
}

// Each conversion yields false, 0 or "" for a value of another type, so the tests can be chained.
// The text "0" and an empty object are truthy.
bool isTruthy(const QJsonValue& value) {
    return value.isObject() || value.isArray() || value.toBool() || value.toDouble() != 0 ||
           !value.toString().isEmpty();
}

} // namespace dorplet::ServiceReply
