#pragma once

#include "platform/runtime/Runtime.h"

#include <QVariant>

namespace dorplet {

/// The way into a native extension. None has a native side here, so a call only shows in the debug output.
class ExtensionContext {
public:
    explicit ExtensionContext(QString extensionId) : _extensionId(std::move(extensionId)) {}

    QVariant call(const QString& functionName, const QVariantList& values = {}) const {
        trace(QString("%1: %2 called with %3 values").arg(_extensionId, functionName).arg(values.size()));
        return {};
    }

private:
    QString _extensionId;
};

} // namespace dorplet
