/*
 * Makes clips by name, using a bound class where there is one, and loads the art that clips of one
 * name share.
 */
#include "platform/display/ClipLibrary.h"

#include "platform/display/ClipArt.h"
#include "platform/runtime/Runtime.h"

namespace dorplet {

void ClipLibrary::setLocale(const QString& locale) {
    _locale = locale;
    // Art is looked up by name alone, so the old locale's entries must go.
    _art.clear();
}

std::shared_ptr<TimelineClip> ClipLibrary::make(const QString& name) const {
    return _classes.contains(name) ? _classes.at(name)() : std::make_shared<TimelineClip>(name);
}

std::shared_ptr<ClipArt> ClipLibrary::art(const QString& name) {
    std::shared_ptr<ClipArt>& art = _art[name];
    if (!art) {
        const File data = Runtime::current().applicationDirectory().resolvePath("data");
        const QString path = "clips/" + name + ".svg";
        const File localised = data.resolvePath("loc/" + _locale + '/' + path);
        try {
            // For locale `fr` and clip `menu`, `data/loc/fr/clips/menu.svg` is preferred and
            // `data/clips/menu.svg` is the fallback.
            art = std::make_shared<ClipArt>((localised.exists() ? localised : data.resolvePath(path)).nativePath());
        } catch (const Error& error) {
            // The map entry is still null after a failure, so the next request tries to load
            // again.
            failed.dispatch(error.message());
            throw;
        }
    }
    return art;
}

} // namespace dorplet
