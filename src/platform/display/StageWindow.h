#pragma once

#include "platform/display/Stage.h"

class QWindow;

namespace dorplet {

class StageView;

/// The window that shows a stage and feeds it mouse and touch. When resized, it scales the picture between black bars.
class StageWindow : public Trackable {
public:
    enum class Renderer { Auto, Gl, Raster };

    /// Opens the window, and tells the stage's surface what draws it. Throws `Error` if `Renderer::Gl` cannot be had.
    StageWindow(Stage& stage, const QString& title, Renderer renderer = Renderer::Auto);
    ~StageWindow();

    /// How often the window has been painted; a still picture adds nothing.
    int paintedFrames() const;

    /// Carries a `Qt::Key`; a key that is held down is reported once.
    TypedSignal<int> keyPressed;
    TypedSignal<bool> focusChanged;
    /// The user wants the window closed; it stays open until it is destroyed.
    TypedSignal<> closeRequested;

private:
    std::unique_ptr<StageView> _view;
    std::unique_ptr<QWindow> _window;
};

} // namespace dorplet
