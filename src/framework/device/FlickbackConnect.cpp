/*
 * Keeps one extension context for the whole process, created by the first `init` and used by each
 * later call.
 */
#include "framework/device/FlickbackConnect.h"

#include "platform/core/Error.h"

namespace dorplet {

void FlickbackConnect::init() {
    if (!hasInit())
        extensionContext.emplace(extensionID).call("ffi_Init", {QVariant(), QVariant()});
}

QVariant FlickbackConnect::functionByName(const QString& name, const QVariantList& values) {
    // The values travel as one list argument, not as separate arguments.
    return context().call(name, {QVariant(values)});
}

void FlickbackConnect::showDialogMessage(const QString& message) {
    context().call("ffi_MessageBox", {message});
}

void FlickbackConnect::showFlickScreen() {
    context().call("ffi_TestScreen", {QVariant()});
}

const ExtensionContext& FlickbackConnect::context() {
    // Checked here so that callers get an `Error` rather than read an empty optional.
    if (!hasInit())
        throw Error("The screen-flick extension has not been initialised.");
    return *extensionContext;
}

} // namespace dorplet
