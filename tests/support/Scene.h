/*
 * Bundles a stage, a display and a clock so that a test can add quads, send pointer events
 * straight to the stage and read back the pixels that result.
 */
#pragma once

#include "platform/core/VirtualScheduler.h"
#include "platform/display/GpuDisplay.h"
#include "platform/display/GpuQuad.h"

namespace dorplet {

/// A started display without a window, on virtual time, with one stage unit to a pixel.
struct Scene : Trackable {
    explicit Scene(QSize size = {400, 300}) : stage(size) { gpu.start(); }

    GpuQuad& quad(DisplayObjectContainer& parent, const QRectF& rect, QRgb rgb = 0xFFFFFF) {
        auto& added = parent.emplace<GpuQuad>(rect.width(), rect.height(), rgb);
        added.setPosition(rect.topLeft());
        return added;
    }

    void drag(QPointF from, QPointF to, int finger = 0) {
        stage.pointerDown(from, finger);
        stage.pointerMove(to, finger);
        stage.pointerUp(to, finger);
    }

    // Still sends a move between press and release, though one of no distance.
    void tap(QPointF point, int finger = 0) { drag(point, point, finger); }

    /// 0xRRGGBB.
    QRgb colorAt(int x, int y) const { return stage.screenshot().pixel(x, y) & RGB_MASK; }

    // The order matters: gpu is built from the stage and its size, and root and overlay refer into
    // gpu.
    VirtualScheduler clock;
    Stage stage;
    GpuDisplay gpu{std::make_shared<GpuSprite>(), stage, QRectF(QPointF(), stage.size())};
    GpuSprite& root = gpu.root();
    ClassicOverlay& overlay = gpu.classicOverlay();
};

} // namespace dorplet
