#pragma once

#include "platform/display/TimelineClip.h"

namespace dorplet {

class NativeJuggler;
class NativeOverlay;

/// A timeline clip that plays once on the classic overlay, over an image of the GPU layer. Its origin stays on the
/// image's top-left corner through shakes and pans, and touches pass through it.
class OverlayClip final : public Trackable {
public:
    /// Puts the clip of that name (see `NativeAnimations`) at the bottom of the overlay, hidden.
    OverlayClip(const QString& name, NativeJuggler& juggler, NativeOverlay& overlay);
    ~OverlayClip();

    TimelineClip& clip() const { return *_clip; }

    /// Starts, or starts again, from the first frame or from a frame label.
    void playOver(const DisplayObject& image, const QString& label = {});
    /// Hides the clip and rewinds it, as its last frame does.
    void stop();

    /// The clip was playing and has stopped.
    TypedSignal<> ended;

private:
    void follow();

    NativeJuggler& _juggler;
    std::shared_ptr<TimelineClip> _clip;
    /// Null while the clip rests.
    const DisplayObject* _image = nullptr;
};

} // namespace dorplet
