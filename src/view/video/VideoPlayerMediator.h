/*
 * Declares the mediator that ties the video view to the activity model, the history and the
 * device's deactivation. It holds references and owns none of them, so each must outlive it.
 */
#pragma once

#include "framework/view/StateMediator.h"
#include "view/video/VideoPlayer.h"

namespace dorplet {

class ActivityModel;
class IDeviceBehaviourModel;
class StateHistory;
struct ActivityVideoVo;

/// Plays the selected activity's video, and pauses it when the app is left.
class VideoPlayerMediator final : public StateMediator, public ValidationResponder {
public:
    VideoPlayerMediator(VideoPlayer& view, TextAssets& txt, ActivityModel& activities, StateHistory& history,
                        IDeviceBehaviourModel& device);

    void initialize() override;
    void intro() override;
    void outro() override;
    // Without a selected video the state is refused, so intro can expect one.
    bool validate(const NavState&, const NavState&) override { return selectedVideo() != nullptr; }

private:
    const ActivityVideoVo* selectedVideo() const;
    void close();

    VideoPlayer& _view;
    TextAssets& _txt;
    ActivityModel& _activities;
    StateHistory& _history;
    IDeviceBehaviourModel& _device;
};

} // namespace dorplet
