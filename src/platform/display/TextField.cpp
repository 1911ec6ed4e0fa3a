/*
 * Holds a text setting and lays it out only on demand: the setters edit the setting through
 * change(), which drops the cached layout, and the next query or draw that needs one builds it
 * anew from the whole setting.
 */
#include "platform/display/TextField.h"

#include "platform/display/DrawList.h"
#include "platform/display/TextBlock.h"

namespace dorplet {

TextField::TextField(DisplayKind kind, QSizeF box) : DisplayObject(kind), _setting(std::make_unique<TextSetting>()) {
    _setting->box = box;
}

TextField::~TextField() = default;

QString TextField::text() const {
    QString all;
    for (const TextRun& run : _setting->runs)
        all += run.text;
    return all;
}

void TextField::setWidth(double width) {
    change([&](TextSetting& setting) { setting.box.setWidth(width); });
}

void TextField::setHeight(double height) {
    change([&](TextSetting& setting) { setting.box.setHeight(height); });
}

void TextField::setVAlign(VAlign align) {
    change([&](TextSetting& setting) { setting.vAlign = align; });
}

void TextField::setAutoScale(bool shrinks) {
    change([&](TextSetting& setting) { setting.shrinks = shrinks; });
}

QStringList TextField::shownLines() const {
    return block().lines;
}

QRectF TextField::shownBounds() const {
    return block().textBounds;
}

double TextField::shownFontSize() const {
    return block().fontSize;
}

void TextField::change(const std::function<void(TextSetting&)>& edit) {
    // The copy lets any edit be judged by its outcome: setting a value that is already there keeps
    // the layout and sends no event.
    const TextSetting before = *_setting;
    edit(*_setting);
    if (*_setting == before)
        return;
    _block.reset();
    // A box that follows the text gets its size only from a layout, so with following on, every
    // real change is announced without checking whether the size differs.
    if (_setting->box != before.box || _setting->followsWidth || _setting->followsHeight)
        dispatchEvent(Event(RESIZE));
}

QRectF TextField::contentBounds(const QTransform& transform) const {
    const bool follows = _setting->followsWidth || _setting->followsHeight;
    // A fixed box is answered from the setting, without laying out the text.
    return transform.mapRect(follows ? block().box : QRectF(QPointF(), _setting->box));
}

void TextField::draw(DrawList& list) const {
    list.addArt(block().art);
}

const TextBlock& TextField::block() const {
    if (!_block)
        _block = std::make_unique<TextBlock>(*_setting);
    return *_block;
}

} // namespace dorplet
