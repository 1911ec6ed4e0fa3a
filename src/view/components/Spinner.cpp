/*
 * Shows a dimmer and a wheel together and turns the wheel by listening to the scheduler's frame
 * event, only between show and hide. init creates both parts, so it must come before either.
 */
#include "view/components/Spinner.h"

#include "platform/display/ClassicRectangle.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/TimelineClip.h"

namespace dorplet {

namespace {
// 60 frames make a full turn, so the speed follows the frame rate.
constexpr double DEGREES_PER_FRAME = 6;
}

void Spinner::init(const QRectF& area) {
    _dimmer = &emplace<ClassicRectangle>(area, 0x000000);
    _dimmer->setAlpha(0.15);
    _wheel = &add(ClipLibrary::current().make("SpinnerFC"));
    // Starts out hidden. This also removes a frame listener that has not been added yet.
    hide();
}

void Spinner::show() {
    _dimmer->setVisible(true);
    _wheel->setVisible(true);
    Scheduler::current().enterFrame.add(this, &Spinner::turn);
}

void Spinner::hide() {
    _dimmer->setVisible(false);
    _wheel->setVisible(false);
    Scheduler::current().enterFrame.remove(this, &Spinner::turn);
}

void Spinner::turn() {
    _wheel->setRotation(_wheel->rotation() + DEGREES_PER_FRAME);
}

} // namespace dorplet
