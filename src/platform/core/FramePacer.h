#pragma once

#include <algorithm>
#include <utility>

namespace dorplet {

/// Spaces slow frames out while replies keep coming in. A download asks for each next file from the app's thread, so
/// frames that fill that thread would bring it to a crawl. Times are in milliseconds.
class FramePacer {
public:
    void replyArrived() { _hadReply = true; }
    void frameRan(double start, double end) { _endOfRest = end + std::min((end - start) * restFactor, longestRest); }
    /// To be asked once for each frame that falls due.
    bool skipsFrame(double time) { return std::exchange(_hadReply, false) && time < _endOfRest; }

private:
    static constexpr double restFactor = 5;
    static constexpr double longestRest = 100;

    bool _hadReply = false;
    double _endOfRest = 0;
};

} // namespace dorplet
