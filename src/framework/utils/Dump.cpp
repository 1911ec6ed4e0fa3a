/*
 * Turns a nested value into one line of text per map or list, for logging. `dump` hands the work
 * to `dumpReturn`, which calls itself for inner containers with one less `depth` and one more
 * `indent`. The small helpers classify a value and give its type name, its properties and its
 * short text.
 */
#include "framework/utils/Dump.h"

#include "platform/runtime/Runtime.h"

namespace dorplet {

namespace {

bool isMap(const QVariant& value) {
    return value.typeId() == QMetaType::QVariantMap;
}

bool isList(const QVariant& value) {
    return value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList;
}

bool isText(const QVariant& value) {
    return value.typeId() == QMetaType::QString;
}

// True for null, false, zero, NaN and empty text, which leave nothing to describe. The comparison
// is negated so that NaN is caught too. Maps and lists never count, even when empty.
bool isFalseLike(const QVariant& value) {
    if (isText(value))
        return value.toString().isEmpty();
    return !isMap(value) && !isList(value) && !(std::abs(value.toDouble()) > 0);
}

QString typeName(const QVariant& value) {
    if (isMap(value) || isList(value))
        return isMap(value) ? "Object" : "Array";
    return isText(value) ? "String" : value.typeId() == QMetaType::Bool ? "Boolean" : "Number";
}

QVariantMap properties(const QVariant& value) {
    QVariantMap all = value.toMap();
    if (isList(value)) {
        // Items are keyed by position, as the map's size is the next free index. Keys sort as
        // text, so with more than ten items "10" comes before "2".
        for (const QVariant& item : value.toList())
            all.insert(QString::number(all.size()), item);
    }
    return all;
}

QString valueText(const QVariant& value) {
    if (isList(value))
        return value.toStringList().join(',');
    return value.isNull() ? "null" : isMap(value) ? "[Object]" : value.toString();
}

} // namespace

QString dump(const QVariant& obj, unsigned depth, bool omitNull, bool shouldTrace) {
    const QString text = dumpReturn(obj, omitNull, depth);
    if (shouldTrace)
        trace(text);
    return text;
}

QString dumpReturn(const QVariant& obj, bool omitNull, unsigned depth, int indent, const QString& prefix) {
    if (isFalseLike(obj))
        return {};

    QString line = QString("|\t").repeated(indent) + '[' + (prefix.isEmpty() ? "" : prefix + ':') + typeName(obj);
    QString nested;
    const QVariantMap all = properties(obj);
    for (const auto& [name, value] : all.asKeyValueRange()) {
        if (omitNull && value.isNull())
            continue;
        // With a = 1 and b = [2, 3], depth 0 gives "[Object | a = 1 | b = 2,3]". Depth 1 gives
        // "[Object | a = 1]" and below it an indented "[b:Array | 0 = 2 | 1 = 3]".
        if (depth > 0 && (value.isNull() || isMap(value) || isList(value)))
            nested += '\n' + dumpReturn(value, omitNull, depth - 1, indent + 1, name);
        else
            line += " | " + name + " = " + valueText(value);
    }
    return line + ']' + nested;
}

} // namespace dorplet
