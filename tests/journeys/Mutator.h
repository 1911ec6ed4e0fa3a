#pragma once

#include <QJsonValue>
#include <QRandomGenerator>

namespace dorplet {

/// Spoils good data, the same way for the same seed.
class Mutator {
public:
    explicit Mutator(quint32 seed) : _random(seed) {}

    bool chance(double probability) { return _random.generateDouble() < probability; }
    /// From 0 to `count` - 1.
    int below(qsizetype count) { return _random.bounded(static_cast<int>(count)); }
    template <class List>
    auto oneOf(const List& list) {
        return list[below(std::size(list))];
    }

    /// Overwrites, inserts, drops or repeats bytes in a few places, or cuts the end off.
    QByteArray bytes(QByteArray bytes);
    /// Mostly leaves it valid JSON, with a few of its values dropped, repeated, swapped or made awkward.
    QByteArray json(const QByteArray& text);
    /// A damaged picture, one of an absurd shape, or none at all.
    QByteArray picture(const QByteArray& jpeg);

private:
    /// Changes the value that comes `countdown` places further on in a walk through `value`; undefined drops it.
    QJsonValue changeAt(const QJsonValue& value, int& countdown, const QList<QJsonValue>& donors);
    QJsonValue changed(const QJsonValue& value, const QList<QJsonValue>& donors);
    QString awkwardText();

    QRandomGenerator _random;
};

} // namespace dorplet
