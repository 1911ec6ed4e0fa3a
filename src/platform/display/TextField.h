#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/TextFormat.h"

namespace dorplet {

class TextBlock;
struct TextSetting;

/// Text in a box: what the text fields of both layers share. Lines for which the box has no room are left out.
class TextField : public DisplayObject {
public:
    ~TextField() override;

    /// Without any markup.
    QString text() const;

    /// These size the box, not the letters.
    void setWidth(double width) override;
    void setHeight(double height) override;

    void setVAlign(VAlign align);
    /// Shrinks the letters until the whole text fits the box, with no word broken.
    void setAutoScale(bool shrinks);

    /// The lines that are drawn, where they lie, and the size of their largest letters.
    QStringList shownLines() const;
    QRectF shownBounds() const;
    double shownFontSize() const;

protected:
    TextField(DisplayKind kind, QSizeF box);

    const TextSetting& setting() const { return *_setting; }
    void change(const std::function<void(TextSetting&)>& edit);

    QRectF contentBounds(const QTransform& transform) const override;
    void draw(DrawList& list) const override;

private:
    const TextBlock& block() const;

    std::unique_ptr<TextSetting> _setting;
    mutable std::unique_ptr<TextBlock> _block;
};

} // namespace dorplet
