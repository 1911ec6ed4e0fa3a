#pragma once

#include "framework/view/NativeSprite.h"

namespace dorplet {

/// Dims the screen, stops taps and turns a wheel while something loads. There is only one.
class Spinner final : public NativeSprite {
public:
    Spinner() { _instance = this; }
    ~Spinner() override { _instance = nullptr; }

    static Spinner& instance() { return *_instance; }

    void init(const QRectF& area);
    void show();
    void hide();

private:
    void turn();

    static inline Spinner* _instance = nullptr;

    DisplayObject* _dimmer = nullptr;
    DisplayObject* _wheel = nullptr;
};

} // namespace dorplet
