#pragma once

#include <QJsonValue>
#include <optional>

namespace dorplet {

/// What the download and the parser agree on about a catalogue document, which comes from outside and may hold
/// anything.
namespace CatalogueFormat {

struct ImageReference {
    QString fileName() const { return id + u'.' + ext; }
    /// Whether it names one plain file, and so cannot lead out of its folder.
    bool isUsable() const;

    QString id;
    QString ext;
};

/// None when the value is no object or the reference is not usable.
std::optional<ImageReference> imageReference(const QJsonValue& value);

/// None when the entry is no object, or its id could not serve as a path segment and as an asset group of its own.
std::optional<QString> activityId(const QJsonValue& entry);

/// The null text when the id could not serve as a path segment.
QString segmentId(const QJsonValue& owner);

/// A text as it is, a number as its digits, anything else as the null text.
QString textOf(const QJsonValue& value);

} // namespace CatalogueFormat

} // namespace dorplet
