#pragma once

#include "platform/core/Scheduler.h"

namespace dorplet {

/// A clock that moves only when told to, with seeded random numbers: a run takes no real time and repeats exactly.
/// Background jobs and replies from outside are real, and take no virtual time.
///
/// A slow or silent peer is played by the outside keeping replies back on purpose, with the clock told
/// `setWaitsForOutside(false)`. Time then runs on past the exchanges in flight only while the outside accounts for
/// every one of them and has nothing on its way, and otherwise waits as ever: a real answer takes no virtual time
/// however busy the machine, and a peer that is played as slow is seen as slow however fast the machine. A wait gives
/// up after a real two minutes, with an error.
class VirtualScheduler final : public Scheduler {
public:
    /// What the outside keeps back on purpose, as whoever plays it knows.
    struct KeptBack {
        /// The exchanges in flight whose answer, or the rest of it, is held back.
        int numExchanges = 0;
        /// Whether bytes already sent may not have been read yet.
        bool isSending = false;
    };

    explicit VirtualScheduler(quint32 seed = 1);
    ~VirtualScheduler() override;

    double now() const override { return _now; }
    QDateTime wallTime() const override;

    /// Runs everything that is due in the next `milliseconds`.
    void advance(double milliseconds);
    /// Advances until `condition` holds, for at most `limit` milliseconds; tells whether it came true.
    bool advanceUntil(const std::function<bool()>& condition, double limit);
    /// Runs what is due now and waits for the jobs and replies under way.
    void settle();

    /// Tells what the outside keeps back; unless told, it keeps back nothing.
    void setOutside(std::function<KeptBack()> keptBack) { _keptBack = std::move(keptBack); }
    /// With true, as at first, time stands still while any exchange is in flight. With false, it goes on past the
    /// exchanges that the outside keeps back, as long as they are all those in flight and nothing sent is still unread.
    void setWaitsForOutside(bool waits) { _waitsForOutside = waits; }
    /// With true, time goes on past every exchange in flight: for a peer that leaves the transport waiting in a way
    /// that the outside cannot tell, as after a head that promises more than ever comes.
    void setRunsFreely(bool runsFreely) { _runsFreely = runsFreely; }
    /// Lets real events arrive, with the clock standing still, until `condition` holds; false after a real two minutes.
    bool waitUntil(const std::function<bool()>& condition);

private:
    void runWhatIsReady();
    /// Whether time may go on, with exchanges in flight.
    bool mayPassOutside() const;

    double _now = 0;
    bool _waitsForOutside = true;
    bool _runsFreely = false;
    std::function<KeptBack()> _keptBack;
};

} // namespace dorplet
