/*
 * Evaluates an easing kind at a given progress through a matching Qt curve; the table is built
 * once, on the first call, and a kind without an entry makes the lookup throw.
 */
#include "platform/tween/TweenVars.h"

#include <QEasingCurve>
#include <map>

namespace dorplet {

double eased(Ease ease, double progress) {
    static const std::map<Ease, QEasingCurve> curves{
        {Ease::Linear, QEasingCurve::Linear},       {Ease::QuadIn, QEasingCurve::InQuad},
        {Ease::QuadOut, QEasingCurve::OutQuad},     {Ease::QuadInOut, QEasingCurve::InOutQuad},
        {Ease::ExpoInOut, QEasingCurve::InOutExpo}, {Ease::BackIn, QEasingCurve::InBack},
        {Ease::BackOut, QEasingCurve::OutBack},     {Ease::ElasticOut, QEasingCurve::OutElastic},
    };
    return curves.at(ease).valueForProgress(progress);
}

} // namespace dorplet
