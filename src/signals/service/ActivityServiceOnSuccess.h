#pragma once

#include "platform/core/TypedSignal.h"

#include <QVariant>

namespace dorplet {

/// A service call has succeeded. Carries the call's name and its response, which is invalid when it was empty.
class ActivityServiceOnSuccess final : public TypedSignal<QString, QVariant> {
public:
    void dispatch(const QString& id, const QVariant& response = {}) {
        _id = id;
        TypedSignal::dispatch(id, response);
    }

    /// The call's name of the latest dispatch.
    const QString& id() const { return _id; }

private:
    QString _id;
};

} // namespace dorplet
