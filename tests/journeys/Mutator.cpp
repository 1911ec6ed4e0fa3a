/*
 * All choices here are drawn from one generator, so adding or moving a draw changes what a given
 * seed yields from there on. `json` lists the values of the document once, then picks places by
 * number, lets `changeAt` walk to each and `changed` replace what is there, with the listed values
 * as donors. `picture` in six cases of ten and `json` in three of ten use the plain byte damage of
 * `bytes` instead.
 */
#include "journeys/Mutator.h"

#include "support/Pictures.h"

#include <QBuffer>

namespace dorplet {

namespace {

/// Appends the value and everything in it, in the order of `Mutator::changeAt`'s walk.
void collect(const QJsonValue& value, QList<QJsonValue>& all) {
    all.append(value);
    for (const QJsonValue& member : value.toObject())
        collect(member, all);
    for (const QJsonValue& element : value.toArray())
        collect(element, all);
}

} // namespace

QByteArray Mutator::bytes(QByteArray bytes) {
    // The zero byte is appended by itself, as a `QByteArray` made from a literal ends at the first
    // one.
    const QByteArray telling = QByteArray("{}[]\",:\\/.%-019e\r\n\xFF\xC3").append('\0');
    // A cut at position 0 leaves nothing, and `below` needs a count above zero, so emptiness is
    // checked before each round.
    for (int left = 1 + below(3); left > 0 && !bytes.isEmpty(); --left) {
        const int at = below(bytes.size());
        const char byte = chance(0.5) ? oneOf(telling) : static_cast<char>(below(256));
        // Draws 0 to 4 overwrite, 5 and 6 insert, 7 removes up to 16 bytes, 8 repeats a run of up
        // to 64 and 9 cuts. `remove` and `mid` stop at the end of the array by themselves.
        if (const int kind = below(10); kind < 5)
            bytes[at] = byte;
        else if (kind < 7)
            bytes.insert(at, byte);
        else if (kind < 8)
            bytes.remove(at, 1 + below(16));
        else if (kind < 9)
            bytes.insert(at, bytes.mid(at, 1 + below(64)));
        else
            bytes.truncate(at);
    }
    return bytes;
}

QByteArray Mutator::json(const QByteArray& text) {
    QJsonValue root = QJsonDocument::fromJson(text).object();
    if (chance(0.3))
        return bytes(QJsonDocument(root.toObject()).toJson(QJsonDocument::Compact));

    QList<QJsonValue> values;
    collect(root, values);
    // The root is in the list, so it is never empty; 40 values give 1 to 6 changes. The list is
    // not renewed, so once values have been dropped a countdown can run past the last one, and
    // that round changes nothing.
    for (int left = 1 + below(1 + values.size() / 8); left > 0; --left) {
        int countdown = below(values.size());
        root = changeAt(root, countdown, values);
    }
    // The root may now be a plain value, which a `QJsonDocument` cannot hold, so it is wrapped in
    // an array whose brackets are then cut off: `[7]` becomes `7`. A dropped root is written as
    // `null`.
    return QJsonDocument(QJsonArray{root}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

QByteArray Mutator::picture(const QByteArray& jpeg) {
    if (chance(0.6))
        return bytes(jpeg);
    if (chance(0.3)) {
        return oneOf(QByteArrayList{"<html>Sign in to this network</html>", "P5 60000 60000 255 ", "GIF89a",
                                    "<svg xmlns='http://www.w3.org/2000/svg' width='0' height='1e30'/>"});
    }
    QBuffer png;
    filledImage(oneOf(QList<QSize>{{1, 1}, {1, 40'000}, {40'000, 1}}), 0xFF8000).save(&png, "PNG");
    return png.data();
}

QJsonValue Mutator::changeAt(const QJsonValue& value, int& countdown, const QList<QJsonValue>& donors) {
    // The whole walk shares one countdown. In `{"a":[5,6]}` a countdown of 2 reaches the 5, and
    // from then on it is negative, so nothing further is changed.
    if (countdown-- == 0)
        return changed(value, donors);
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        // Inserting an undefined value removes the key; an array would store it as null, which is
        // why the loop below skips it.
        for (const QString& key : object.keys())
            object.insert(key, changeAt(object.value(key), countdown, donors));
        return object;
    }
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue& element : value.toArray()) {
            if (const QJsonValue kept = changeAt(element, countdown, donors); !kept.isUndefined())
                array.append(kept);
        }
        return array;
    }
    return value;
}

QJsonValue Mutator::changed(const QJsonValue& value, const QList<QJsonValue>& donors) {
    // Booleans, nulls, objects and empty arrays have no treatment of their own and go on to the
    // general replacements.
    if (chance(0.5)) {
        if (value.isString())
            return chance(0.7) ? awkwardText() : awkwardText() + value.toString();
        if (value.isDouble())
            return oneOf(QList<double>{0, -1, 0.5, 21, 0x1p31, -0x1p31 - 1, 0x1p63, 1e308, -1e308, 5e-324});
        if (QJsonArray array = value.toArray(); !array.isEmpty()) {
            for (int left = 1 + below(30); left > 0; --left)
                array.append(oneOf(value.toArray()));
            return array;
        }
    }
    if (chance(0.3))
        return oneOf(donors);
    return oneOf(QList<QJsonValue>{QJsonValue::Undefined, QJsonValue::Undefined, QJsonValue::Null, true, false, 0, 7,
                                   "", QJsonArray(), QJsonObject(), QJsonArray{QJsonValue(), QJsonObject()}});
}

QString Mutator::awkwardText() {
    static const QStringList paths{"",   ".",    "..",        "../",   "../../", "../../../x", "/",     "a/b",
                                   "\\", "..\\", "%2e%2e%2f", "icons", "part",   "file:///x",  "?a=#b", "%"};
    static const QStringList appWords{"*", "null", "video", "camera", "help", "UI", "SCENE_HOME", "default", "~|~"};
    static const QStringList markup{"<b>", "</", "<img src='/dev/zero'>", "&#0;&amp", "%1%2", "{errorMsg}"};
    static const QStringList characters{" ",          "\n\n\n",       "\t",
                                        QChar(0),     QChar(0xD800),  "\u2028",
                                        "\u200B",     "\uFEFF",       "e\u0301\u0301\u0301",
                                        "\U0001F9F6", "\u6BDB\u7DDA", "\u062E\u064A\u0637"};
    // `paths` is listed twice, so it is picked two times in five.
    const QString text = oneOf(oneOf(QList<QStringList>{paths, paths, appWords, markup, characters}));
    if (chance(0.1))
        return oneOf(QStringList{"W", "many words ", text}).repeated(oneOf(QList<int>{20, 230, 1000}));
    return text;
}

} // namespace dorplet
