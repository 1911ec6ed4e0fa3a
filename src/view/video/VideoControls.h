#pragma once

#include "framework/view/NativeSprite.h"

namespace dorplet {

class ClassicTextField;
class TimelineClip;

/// The bar of the video player: play and pause, a playhead to drag along its track, the time and the full-screen
/// switch. Its origin is the bottom left corner.
class VideoControls final : public NativeSprite {
public:
    /// Between the bar and the video's sides; none in full screen.
    static constexpr double PADDING_INNER = 30;

    VideoControls();

    /// Lays the bar out for a video of this size, with progress 0.
    void init(double width, double height);
    void reset();
    void show();
    void hide();
    void showPlay();
    void showPause();
    /// As a tap on the switch does, if the bar is in full screen.
    void leaveFullScreen();
    void setTimeProgress(double fraction);
    void setTime(const QString& text);

    TypedSignal<> signal_play;
    TypedSignal<> signal_pause;
    /// Carries the chosen fraction, from 0 to 1.
    TypedSignal<double> signal_seek;
    TypedSignal<> signal_seek_start;
    TypedSignal<bool> signal_fullscreen;

private:
    void toggleFullScreen();
    void dragPlayhead(const Touch& touch);

    TimelineClip& _clip;
    DisplayObject& _play;
    DisplayObject& _pause;
    DisplayObject& _playhead;
    DisplayObject& _progress;
    ClassicTextField& _time;
    bool _isFullScreen = false;
    double _trackWidth = 0;
    /// The line along which the playhead's middle moves.
    QRectF _dragRect;
    std::optional<int> _draggingFinger;
};

} // namespace dorplet
