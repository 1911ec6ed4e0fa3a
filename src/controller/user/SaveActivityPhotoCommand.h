#pragma once

#include "platform/di/ContextCommand.h"
#include "service/PhotoService.h"

namespace dorplet {

/// Hands a photo, and the number of the background it was taken on, to the photo service.
class SaveActivityPhotoCommand final : public ContextCommand {
public:
    SaveActivityPhotoCommand(const QImage& photo, const double& frame, PhotoService& service)
        : _photo(photo), _frame(frame), _service(service) {}

    void execute() override { _service.updateFrameAndsave(_photo, _frame); }

private:
    const QImage& _photo;
    double _frame;
    PhotoService& _service;
};

} // namespace dorplet
