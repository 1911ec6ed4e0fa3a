#pragma once

#include "platform/core/Timer.h"
#include "platform/display/ClassicSprite.h"
#include "platform/display/ClassicTextField.h"

namespace dorplet {

class ClipArt;
struct DrawingPart;

/// A clip of the `ClipLibrary` on the classic layer. Its bounds are its drawing's view box.
///
/// It starts out playing, in a loop, at 24 frames per second. Frames count from 1, and one out of range means the
/// nearest. A nested clip starts afresh whenever the key frames bring it into view, and then plays by itself.
class TimelineClip : public ClassicSprite {
public:
    static constexpr double FRAME_RATE = 24;

    /// Throws an `Error` when the library has no such clip.
    explicit TimelineClip(const QString& clipName);
    ~TimelineClip() override;

    int currentFrame() const { return _frame; }
    int totalFrames() const;
    bool isPlaying() const { return _playback.isRunning(); }

    void play();
    void stop() { _playback.stop(); }
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    /// An unknown label is an `ArgumentError`.
    void gotoAndPlay(const QString& label) { gotoAndPlay(frameOf(label)); }
    void gotoAndStop(const QString& label) { gotoAndStop(frameOf(label)); }
    /// Goes on by one frame, unless this is the last, and stops.
    void nextFrame() { gotoAndStop(_frame + 1); }

    /// Runs the script whenever the clip arrives at the frame, in place of an earlier one.
    void addFrameScript(int frame, Callback script) { _scripts[frame] = std::move(script); }

    /// A named part at any depth: "bar", or "btn_ok/tf" for the `tf` inside `btn_ok`. Of several with that name it is
    /// the outermost, and of those the one in view. Code may change whatever no key frame changes.
    /// Throws an `ArgumentError` when there is none.
    DisplayObject& child(const QString& path) const;
    ClassicTextField& textField(const QString& path = "tf") const;
    /// The clip that a part with a `data-clip` holds.
    TimelineClip& nestedClip(const QString& path) const;

protected:
    QRectF contentBounds(const QTransform& transform) const override;

private:
    struct KeyedPart;
    struct NestedClip;

    std::shared_ptr<DisplayObject> build(const DrawingPart& part);
    void fill(ClassicSprite& sprite, const DrawingPart& part);
    int frameOf(const QString& label) const;
    void moveTo(int frame);
    void enter(int frame);
    void restart();
    void startAndStopNestedClips();

    std::shared_ptr<ClipArt> _art;
    std::vector<KeyedPart> _keyedParts;
    std::vector<NestedClip> _nestedClips;
    std::map<int, Callback> _scripts;
    int _frame = 1;
    Timer _playback;
};

} // namespace dorplet
