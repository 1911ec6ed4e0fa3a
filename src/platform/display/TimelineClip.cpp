/*
 * Builds a tree of display objects from a clip's drawing and moves it through its frames.
 * Construction poses the parts for frame 1 and remembers those with tracks; a timer or a jump then
 * leads to enter(), which updates these parts, starts or stops nested clips by what is now
 * visible, and runs the frame's script last. Lookups by path search the finished tree. The
 * remembered parts point into the drawing, so the clip holds on to its art.
 */
#include "platform/display/TimelineClip.h"

#include "platform/display/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/VectorShape.h"
#include "platform/display/drawing/DrawingPainter.h"

namespace dorplet {

struct TimelineClip::KeyedPart {
    const DrawingPart* part;
    std::shared_ptr<DisplayObject> object;
    // The pose last applied, against which the next frame's pose is compared.
    Pose pose;
};

struct TimelineClip::NestedClip {
    std::shared_ptr<TimelineClip> clip;
    // Empty until the first check and again after a restart. Empty equals neither true nor false,
    // so the next check is sure to start or stop the clip.
    std::optional<bool> isInView;
};

namespace {

// Only text that has a name and no text id becomes a field that code can change; other text is
// drawn as part of the art.
bool isField(const DrawingPart& part) {
    return part.text && !part.name.isEmpty() && part.text->textId.isEmpty();
}

std::shared_ptr<ClassicTextField> makeField(const TextBox& text) {
    const HAlign align = text.alignment == Qt::AlignLeft    ? HAlign::Left
                         : text.alignment == Qt::AlignRight ? HAlign::Right
                                                            : HAlign::Center;
    const TextFormat format{.font = DrawingPainter().fontFamilies.first(),
                            .size = text.fontSize,
                            .color = text.fill.rgb() & RGB_MASK,
                            .align = align};
    const auto field = std::make_shared<ClassicTextField>(text.box.width(), text.box.height(), format);
    field->setWordWrap(true);
    field->setAutoScale(true);
    field->setVAlign(VAlign::Center);
    field->setText(text.text);
    return field;
}

/// Touches only what differs, and so leaves the rest to whoever else has changed it.
void changePose(DisplayObject& object, const DrawingPart& part, const Pose& from, const Pose& to) {
    // A field's own coordinates start at its corner, so the corner's offset goes in before the
    // pose: with a corner at (10, 5) and a pose that doubles the size, the field lands at (20,
    // 10). This is needed even when the transforms are equal, as for an unmoved part that is being
    // built.
    if (to.transform != from.transform || isField(part)) {
        const QPointF corner = isField(part) ? part.text->box.topLeft() : QPointF();
        object.setTransform(QTransform::fromTranslate(corner.x(), corner.y()) * to.transform);
    }
    if (to.alpha != from.alpha)
        object.setAlpha(to.alpha);
    if (to.shown != from.shown)
        object.setVisible(to.shown);
}

// Looks at the object and its ancestors below `within`, whose own visibility does not count.
bool isInView(const DisplayObject& object, const DisplayObject& within) {
    for (const DisplayObject* link = &object; link && link != &within; link = link->parent())
        if (!link->visible())
            return false;
    return true;
}

/// The descendants by how many named objects lie above them, and then with those in view first.
using Matches = std::multimap<std::pair<int, bool>, DisplayObject*>;

// The multimap sorts the matches: (0, in view) comes before (0, hidden), and that before (1, in
// view). Equal keys keep the order in which they were found, so the earlier child wins.
void collect(const DisplayObject& object, const QString& name, int depth, bool hidden, Matches& matches) {
    const auto* const container = dynamic_cast<const DisplayObjectContainer*>(&object);
    if (!container)
        return;
    for (const std::shared_ptr<DisplayObject>& child : container->children()) {
        const bool childHidden = hidden || !child->visible();
        if (child->name() == name)
            matches.emplace(std::pair(depth, childHidden), child.get());
        // Only a named child adds to the depth; unnamed groups can be nested freely without making
        // a part count as further in.
        collect(*child, name, depth + !child->name().isEmpty(), childHidden, matches);
    }
}

} // namespace

TimelineClip::TimelineClip(const QString& clipName) : _art(ClipLibrary::current().art(clipName)) {
    setName(clipName);
    const DrawingPart& root = _art->drawing().root();
    for (const DrawingPart& part : root.children)
        addChild(build(part));
    startAndStopNestedClips();
    play();
}

TimelineClip::~TimelineClip() = default;

std::shared_ptr<DisplayObject> TimelineClip::build(const DrawingPart& part) {
    std::shared_ptr<DisplayObject> object;
    if (isField(part)) {
        object = makeField(*part.text);
    } else if (part.shapes || part.text) {
        object = std::make_shared<VectorShape>(_art->of(part));
    } else {
        const auto sprite = std::make_shared<ClassicSprite>();
        fill(*sprite, part);
        object = sprite;
    }
    object->setName(part.name);
    const Pose pose = part.poseAt(1);
    // Starts from a default pose, so a new object is touched only where frame 1 departs from it.
    changePose(*object, part, {}, pose);
    // Parts without tracks are not remembered. They keep the pose of frame 1 until code changes
    // them.
    if (!part.tracks.empty())
        _keyedParts.push_back({&part, object, pose});
    return object;
}

void TimelineClip::fill(ClassicSprite& sprite, const DrawingPart& part) {
    // The clip becomes a direct child of the part's sprite, which is how nestedClip() finds it
    // again and whose visibility decides whether it plays.
    if (!part.clipName.isEmpty())
        sprite.addChild(_nestedClips.emplace_back(NestedClip{ClipLibrary::current().make(part.clipName)}).clip);
    for (const DrawingPart& child : part.children)
        sprite.addChild(build(child));
    if (part.window.isEmpty())
        return;

    sprite.setClipRect(part.window.boundingRect());
    // A window that contains its own bounding box, less 0.1 on each side, counts as a rectangle,
    // and the clip rectangle is enough. A 100 by 50 window is tested with 99.8 by 49.8. Rounded
    // corners fail the test and need a mask as well.
    if (!part.window.contains(part.window.boundingRect().adjusted(0.1, 0.1, -0.1, -0.1))) {
        const auto roundedWindow = std::make_shared<VectorShape>(_art->of(part));
        sprite.addChild(roundedWindow);
        sprite.setMask(roundedWindow);
    }
}

int TimelineClip::totalFrames() const {
    return _art->drawing().timeline().frames;
}

void TimelineClip::play() {
    // After the last frame comes the first: of 10 frames, 9 leads to 10 and 10 to 1. A clip that
    // already plays keeps its timer, and one with a single frame never starts it.
    if (totalFrames() > 1 && !isPlaying())
        _playback.repeat(1000 / FRAME_RATE, [this] { enter(_frame % totalFrames() + 1); });
}

void TimelineClip::gotoAndPlay(int frame) {
    // Comes before the move, so that a script on the target frame can still stop the clip.
    play();
    moveTo(frame);
}

void TimelineClip::gotoAndStop(int frame) {
    stop();
    moveTo(frame);
}

DisplayObject& TimelineClip::child(const QString& path) const {
    DisplayObject* found = nullptr;
    for (const QString& name : path.split('/')) {
        Matches matches;
        // Each name of the path is searched for below the object that the name before it found;
        // the first one starts at the clip itself.
        collect(found ? *found : static_cast<const DisplayObject&>(*this), name, 0, false, matches);
        if (matches.empty())
            throw ArgumentError(QString("The clip has no child \"%1\".").arg(path));
        found = matches.begin()->second;
    }
    return *found;
}

ClassicTextField& TimelineClip::textField(const QString& path) const {
    auto* const field = dynamic_cast<ClassicTextField*>(&child(path));
    if (!field)
        throw ArgumentError(QString("The clip's child \"%1\" is no text field.").arg(path));
    return *field;
}

TimelineClip& TimelineClip::nestedClip(const QString& path) const {
    const DisplayObject* const holder = &child(path);
    for (const NestedClip& nested : _nestedClips)
        if (nested.clip->parent() == holder)
            return *nested.clip;
    throw ArgumentError(QString("The clip's child \"%1\" holds no clip.").arg(path));
}

QRectF TimelineClip::contentBounds(const QTransform& transform) const {
    return transform.mapRect(_art->drawing().viewBox());
}

int TimelineClip::frameOf(const QString& label) const {
    const QMap<QString, int>& labels = _art->drawing().timeline().labels;
    if (!labels.contains(label))
        throw ArgumentError(QString("The clip has no frame \"%1\".").arg(label));
    return labels[label];
}

void TimelineClip::moveTo(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    // Jumping to the current frame does nothing, so its script does not run again.
    if (frame != _frame)
        enter(frame);
}

void TimelineClip::enter(int frame) {
    // Set before anything else, so that the script sees the new frame and may jump on from it.
    _frame = frame;
    for (auto& [part, object, pose] : _keyedParts) {
        const Pose next = part->poseAt(frame);
        if (next != pose)
            changePose(*object, *part, std::exchange(pose, next), next);
    }
    // Must follow the poses, since these decide which nested clips are in view.
    startAndStopNestedClips();
    // A copy, and the last thing to run: the script may replace itself or destroy the clip.
    if (_scripts.contains(frame))
        Callback{_scripts.at(frame)}();
}

void TimelineClip::restart() {
    setTransform({});
    setAlpha(1);
    // Forgetting the old state makes the nested clips in view start afresh too, instead of
    // carrying on from where they were.
    for (NestedClip& nested : _nestedClips)
        nested.isInView.reset();
    play();
    // Enters directly rather than through moveTo(), which would skip frame 1 and its script if the
    // clip already stood there.
    enter(1);
}

void TimelineClip::startAndStopNestedClips() {
    for (NestedClip& nested : _nestedClips) {
        const bool inView = isInView(*nested.clip->parent(), *this);
        // Acts only on a change, so a nested clip that stays in view is not thrown back to its
        // first frame by each frame of this one.
        if (std::exchange(nested.isInView, inView) == inView)
            continue;
        if (inView)
            nested.clip->restart();
        else
            nested.clip->stop();
    }
}

} // namespace dorplet
