#pragma once

#include "platform/display/TimelineClip.h"

namespace dorplet {

/// The timeline clips of the app package, by name. It reads each once, when it is first asked for.
class ClipLibrary {
public:
    static ClipLibrary& current() { return Scheduler::current().attached<ClipLibrary>(); }

    /// Clips with words in them come in this locale from now on; at first they are English.
    void setLocale(const QString& locale);

    /// Makes every clip of this name, nested ones too, a `Clip`: a `TimelineClip` that adds its frame scripts.
    template <class Clip>
    void bind(const QString& name) {
        _classes[name] = [] { return std::make_shared<Clip>(); };
    }

    /// Throws an `Error` when there is no such clip.
    std::shared_ptr<TimelineClip> make(const QString& name) const;

    /// A clip is missing or damaged. Carries the text of the `Error` that is about to be thrown.
    TypedSignal<QString> failed;

private:
    friend class TimelineClip;

    std::shared_ptr<ClipArt> art(const QString& name);

    QString _locale;
    std::map<QString, std::shared_ptr<ClipArt>> _art;
    std::map<QString, std::function<std::shared_ptr<TimelineClip>()>> _classes;
};

} // namespace dorplet
