/*
 * Reads the descriptor's XML once, at construction, and looks each value up in that copy on
 * request. Lookups go through `childText`, which turns a missing element into a null text, so an
 * unreadable descriptor gives empty answers instead of errors.
 */
#include "framework/device/AppDescriptorModel.h"

#include "framework/logging/Log.h"
#include "platform/core/Error.h"
#include "platform/runtime/Runtime.h"

namespace dorplet {

namespace {

XmlElement runningDescriptor() {
    try {
        return Runtime::current().applicationDescriptor();
    } catch (const Error& error) {
        log.error(error.message());
        return {};
    }
}

// Accepts a null parent, so nested lookups need no check of their own.
QString childText(const XmlElement* parent, const QString& name) {
    const XmlElement* child = parent ? parent->child(name) : nullptr;
    return child ? child->text : QString();
}

} // namespace

AppDescriptorModel::AppDescriptorModel(std::optional<XmlElement> xml)
    : _xml(xml ? std::move(*xml) : runningDescriptor()) {}

QString AppDescriptorModel::id() const {
    return childText(&_xml, "id");
}

QString AppDescriptorModel::name() const {
    return childText(&_xml, "name");
}

QString AppDescriptorModel::versionNumber() const {
    return childText(&_xml, "versionNumber");
}

QString AppDescriptorModel::versionLabel() const {
    return childText(&_xml, "versionLabel");
}

QString AppDescriptorModel::prettyVersion() const {
    // Number "1.2.0" with label "beta" gives "1.2.0-beta"; with no label it gives "1.2.0".
    return versionLabel().isEmpty() ? versionNumber() : versionNumber() + '-' + versionLabel();
}

QStringList AppDescriptorModel::supportedLanguages() const {
    // "en de" gives two entries. An absent element gives a list of one empty text, not an empty
    // list.
    return childText(&_xml, "supportedLanguages").split(' ');
}

AppDescriptorModel::InitialWindow AppDescriptorModel::initialWindow() const {
    // Without the window element each text is null, which leaves the aspect ratio at "any" and the
    // flags false. Only the exact text "true" sets a flag.
    const auto text = [window = _xml.child("initialWindow")](const char* name) { return childText(window, name); };
    return {.aspectRatio = text("aspectRatio").isEmpty() ? "any" : text("aspectRatio"),
            .content = text("content"),
            .renderMode = text("renderMode"),
            .fullScreen = text("fullScreen") == "true",
            .autoOrients = text("autoOrients") == "true",
            .visible = text("visible") == "true"};
}

} // namespace dorplet
