#pragma once

#include "platform/display/GpuImage.h"
#include "platform/display/GpuSprite.h"
#include "platform/display/TapRecognizer.h"

namespace dorplet {

class ClassicOverlay;
class TextAssets;
class TextureAssets;

/// The settings icon and the menu that drops down when it is tapped. The menu is centred on the origin.
class MenuDropdown final : public GpuSprite {
public:
    /// The classic overlay would cover the menu, so it is hidden while that is open.
    explicit MenuDropdown(ClassicOverlay& classicOverlay) : _classicOverlay(classicOverlay) {}

    void init(TextureAssets& gfx, TextAssets& txt);
    void open();
    void close();
    /// Tucks the settings icon and the close picture into the top-right corner at this point.
    void reposition(double x, double y);

    /// Carries whether the menu is now open.
    TypedSignal<bool> onChange;
    TypedSignal<> onHomeClick;
    TypedSignal<> onGeneratorClick;
    TypedSignal<> onActivityClick;
    TypedSignal<> onHelpClick;

private:
    void buildDropdown(TextureAssets& gfx, TextAssets& txt);
    void setOpen(bool isOpen);

    ClassicOverlay& _classicOverlay;
    GpuSprite* _dropdown = nullptr;
    GpuImage* _settingsIcon = nullptr;
    GpuImage* _closePicture = nullptr;
    std::optional<TapRecognizer> _iconTap;
    std::optional<TapRecognizer> _panelTap;
    bool _isOpen = false;
};

} // namespace dorplet
