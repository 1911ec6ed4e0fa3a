/*
 * Finds the bundled file in the application's "fonts" folder and registers it under the font's
 * name. A failure ends in the log, so callers need no handling of their own.
 */
#include "assets/fonts/Fonts.h"

#include "framework/logging/Log.h"
#include "platform/display/FontRegistry.h"
#include "platform/runtime/Runtime.h"

namespace dorplet {

void Fonts::Font::registerFont() const {
    const File folder = Runtime::current().applicationDirectory().resolvePath("fonts");
    try {
        FontRegistry::registerFont(name, folder.resolvePath(file).nativePath(), family);
    } catch (const IoError& error) {
        log.error(error.message());
    }
}

} // namespace dorplet
