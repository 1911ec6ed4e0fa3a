#pragma once

#include "view/activities/ItemRenderer.h"

namespace dorplet {

class PickerBgSprite;
class PickerList;
class PickerRenderer;
class TextureAssets;

/// A titled drop-down. A tap anywhere on it opens or closes its list; a tap on a row also chooses that row.
class PickerBase final : public GpuSprite {
public:
    struct Skin {
        QString defaultBackground;
        QString openBackground;
        QString selector;
        QString rowBackground;
        double listY;
    };
    struct Row {
        QString label;
        QVariant value;
    };

    /// `defaultLabel` shows until a row is chosen.
    PickerBase(TextureAssets& gfx, QString defaultLabel) : _gfx(gfx), _defaultLabel(std::move(defaultLabel)) {}

    void init(const Skin& skin, const std::vector<Row>& rows, const QString& title);

    TypedSignal<PickerBase, ItemRenderer> onSelected;

private:
    void toggle();
    void choose(const ItemRenderer& row);

    TextureAssets& _gfx;
    QString _defaultLabel;
    PickerBgSprite* _background = nullptr;
    PickerRenderer* _selector = nullptr;
    PickerList* _list = nullptr;
    TapRecognizer _tap{*this};
    bool _isOpen = false;
};

} // namespace dorplet
