/*
 * Gives three kinds of nested clips their behaviour through frame scripts, and builds clips by
 * name from the current library. The classes are tied to their names first, so that a clip made
 * afterwards can contain them.
 */
#include "native_animations/NativeAnimations.h"

#include "framework/utils/Rnd.h"
#include "platform/display/ClipLibrary.h"

namespace dorplet {

namespace {

/// A drop of random size that runs down once.
class dropletAnim1_26 final : public TimelineClip {
public:
    static constexpr auto NAME = "dropletAnim1_26";

    dropletAnim1_26() : TimelineClip(NAME) {
        addFrameScript(1, [this] { setScale(1 + Rnd::number()); });
        // Stopping on this frame keeps the timeline from looping back to the first.
        addFrameScript(6, [this] { stop(); });
    }
};

/// Shows one of its seven shapes, turned and nudged at random, each time it starts.
class Splat : public TimelineClip {
protected:
    Splat(const QString& name, double smallestScale, double scaleRange, bool isWatery) : TimelineClip(name) {
        addFrameScript(1, [=, this] {
            // Rounding turns the draw into a frame from 1 to 7: a draw of 0.5 gives 4.
            gotoAndStop(qRound(1 + 6 * Rnd::number()));
            setScale(smallestScale + scaleRange * Rnd::number());
            setRotation(360 * Rnd::number());
            setX(20 * Rnd::number());
            setY(20 * Rnd::number());
            if (isWatery)
                setAlpha(0.5 + Rnd::number());
        });
    }
};

class splats2_29 final : public Splat {
public:
    static constexpr auto NAME = "splats2_29";

    splats2_29() : Splat(NAME, 1.5, 1, false) {}
};

class splats_28 final : public Splat {
public:
    static constexpr auto NAME = "splats_28";

    splats_28() : Splat(NAME, 1, 0.5, true) {}
};

} // namespace

// Binding comes before making, and is repeated on each call because the library is whichever one
// is current then.
std::shared_ptr<TimelineClip> NativeAnimations::make(const QString& name) {
    ClipLibrary& library = ClipLibrary::current();
    library.bind<dropletAnim1_26>(dropletAnim1_26::NAME);
    library.bind<splats2_29>(splats2_29::NAME);
    library.bind<splats_28>(splats_28::NAME);
    return library.make(name);
}

} // namespace dorplet
