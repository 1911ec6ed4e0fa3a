#pragma once

#include "platform/runtime/ExtensionContext.h"

#include <optional>

namespace dorplet {

/// The screen-flick native extension. Everything but `init` throws an `Error` before `init`.
class FlickbackConnect {
public:
    static constexpr auto extensionID = "com.vantrel.flickback";

    /// Only the first call of the process does anything.
    static void init();
    static bool hasInit() { return extensionContext.has_value(); }

    static QVariant functionByName(const QString& name, const QVariantList& values = {});
    static void showDialogMessage(const QString& message);
    static void showFlickScreen();

private:
    static const ExtensionContext& context();

    static inline std::optional<ExtensionContext> extensionContext;
};

} // namespace dorplet
