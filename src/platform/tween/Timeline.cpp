/*
 * Keeps its children sorted by start time and runs them as one animation, which may repeat or lie
 * inside another timeline. While it plays, each frame adds its scaled seconds to the total time,
 * and the advance then alternates between entering a repetition and running the children that are
 * due. Callbacks may change or destroy the timeline, so an advance holds a weak token that expires
 * once a newer advance, a rewind or destruction lets go of it, and it stops there.
 */
#include "platform/tween/Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/tween/FrameClock.h"

namespace tilvane {
namespace {

// A wait, and with a callback and no length a call.
class Step : public Animation {
public:
    Step(double seconds, std::function<void()> callback) : mDuration(seconds), mCallback(std::move(callback)) {}

    double totalDuration() const override { return mDuration; }
    bool isFinished() const override { return mFinished; }
    void rewind() override { mFinished = false; }

    void advanceTo(double totalTime) override {
        if (mFinished || !reaches(totalTime, mDuration)) return;
        // Set before the call, so that a callback that advances the timeline again does not run
        // this step twice.
        mFinished = true;
        // The copy outlives a callback that destroys this step.
        if (const auto callback = mCallback) callback();
    }

private:
    double mDuration;
    std::function<void()> mCallback;
    bool mFinished = false;
};

}  // namespace

Timeline::Timeline() = default;

Timeline::Timeline(Options options) : mOptions(options) {}

Timeline& Timeline::add(std::unique_ptr<Animation> child) {
    // This must come before the duration is read: a finished timeline that dropped all its
    // children rewinds here, which sets its end back to 0.
    reopen();
    return insert(std::move(child), duration());
}

Timeline& Timeline::to(DisplayObject& target, double seconds, const TweenValues& values, Ease ease) {
    return add(std::make_unique<Tween>(target, seconds, values, ease));
}

Timeline& Timeline::wait(double seconds) {
    return add(std::make_unique<Step>(seconds, nullptr));
}

Timeline& Timeline::call(std::function<void()> callback) {
    return add(std::make_unique<Step>(0, std::move(callback)));
}

Timeline& Timeline::insert(std::unique_ptr<Animation> child, double at) {
    reopen();
    // The outer timeline moves a nested one through advanceTo; frames of its own would move it a
    // second time.
    if (auto* nested = dynamic_cast<Timeline*>(child.get())) nested->pause();
    // The upper bound puts the child behind those with the same start, which keeps the order of
    // insertion.
    mChildren.insert(std::ranges::upper_bound(mChildren, at, {}, &Child::start), {at, std::move(child)});
    return *this;
}

// A finished timeline that gets a new child has something to do again; one that dropped all it held is as good as new.
void Timeline::reopen() {
    if (!isFinished()) return;
    if (mChildren.empty()) {
        rewind();
    } else {
        mPhase = Phase::Running;
    }
}

void Timeline::clear() {
    // What the children hold may own this timeline, so they go last.
    const auto dropped = std::exchange(mChildren, {});
    rewind();
}

void Timeline::rewind() {
    // Letting go of the token stops an advance in progress from going on over the rewound
    // children.
    mRun.reset();
    rewindChildren();
    mPhase = Phase::Unstarted;
    mRepetition = 0;
    mRepetitionStart = mTotalTime = mEndOfDropped = 0;
}

void Timeline::rewindChildren() {
    dropFinishedChildren();
    for (const Child& child : mChildren) child.animation->rewind();
}

void Timeline::dropFinishedChildren() {
    if (!mAutoRemove) return;
    std::erase_if(mChildren, [this](const Child& child) {
        if (!child.animation->isFinished()) return false;
        // Keeps the duration from shrinking: once a child from 0 to 2 seconds is dropped, the next
        // one appended still starts at 2.
        mEndOfDropped = std::max(mEndOfDropped, child.start + child.animation->totalDuration());
        return true;
    });
}

void Timeline::play() {
    if (isPlaying() || isFinished()) return;
    FrameClock& clock = FrameClock::i();
    mFrames = clock.advanced.connect([this, &clock, since = clock.now()](double seconds) {
        // One that a timer started did not live through that timer's frame.
        if (clock.now() > since) advanceTo(mTotalTime + seconds * mTimeScale);
    });
}

void Timeline::playFromStart() {
    pause();
    rewind();
    play();
}

double Timeline::time() const {
    // The total time runs on during the delay before a repetition, while this stays at the
    // duration.
    return std::min(mTotalTime - mRepetitionStart, duration());
}

double Timeline::duration() const {
    double end = mEndOfDropped;
    for (const Child& child : mChildren) end = std::max(end, child.start + child.animation->totalDuration());
    return end;
}

double Timeline::totalDuration() const {
    if (mOptions.repeat == FOREVER) return std::numeric_limits<double>::infinity();
    const double endOfThis = mRepetitionStart + duration();
    const int left = mOptions.repeat - mRepetition;
    // With repeat 2, a duration of 3 and a delay of 1, an unstarted timeline takes 3 + 2 * 4 = 11
    // seconds. The case of none left is split off because 0 times an infinite duration is not a
    // number.
    return left == 0 ? endOfThis : endOfThis + left * (mOptions.repeatDelay + duration());
}

double Timeline::progress() const {
    if (mPhase == Phase::Finished || mPhase == Phase::BetweenRepetitions) return 1;
    return duration() > 0 ? time() / duration() : 0;
}

double Timeline::nextRepetitionStart() const {
    return mRepetitionStart + duration() + mOptions.repeatDelay;
}

// One step may cross several repetitions. With a duration of 1, no delay and repeat 2, advancing
// to 2.5 ends the first two and leaves the third at 0.5.
void Timeline::advanceTo(double totalTime) {
    const Run run = beginRun();
    while (!isFinished()) {
        const bool repeats = mPhase == Phase::BetweenRepetitions;
        if (repeats && !reaches(totalTime, nextRepetitionStart())) {
            mTotalTime = totalTime;
            return;
        }
        if (!enterRepetition(run) || !runChildren(totalTime, run) || mPhase == Phase::Running) return;
        // Endless repetitions that take no time get one to a frame.
        if (mOptions.repeat == FOREVER && nextRepetitionStart() == mRepetitionStart) return;
    }
}

void Timeline::finishRepetition() {
    if (isFinished()) return;
    const Run run = beginRun();
    if (!enterRepetition(run)) return;
    // The calls on the way may append more.
    while (mPhase == Phase::Running && std::isfinite(duration())) {
        if (!runChildren(mRepetitionStart + duration(), run)) return;
    }
}

Timeline::Run Timeline::beginRun() {
    mRun = std::make_shared<char>();
    return mRun;
}

// Takes a copy, which outlives a callback that replaces itself.
bool Timeline::notify(std::function<void()> callback, const Run& run) {
    if (callback) callback();
    // The copy may hold the last owner of the timeline, so it is destroyed before the token is
    // checked.
    callback = nullptr;
    return !run.expired();
}

bool Timeline::enterRepetition(const Run& run) {
    // The phase changes before the callbacks run, so an onStart that advances the timeline itself
    // does not set off a second onStart.
    const Phase previous = std::exchange(mPhase, Phase::Running);
    if (previous == Phase::Running) return true;
    if (previous == Phase::Unstarted) return notify(onStart, run);

    mTotalTime = mRepetitionStart = nextRepetitionStart();
    ++mRepetition;
    rewindChildren();
    return notify(onRepeat, run);
}

bool Timeline::runChildren(double totalTime, const Run& run) {
    const double now = totalTime - mRepetitionStart;
    mTotalTime = std::min(totalTime, mRepetitionStart + duration());

    // By index, since a callback may add children.
    for (std::size_t index = 0; index < mChildren.size() && reaches(now, mChildren[index].start); ++index) {
        Animation& child = *mChildren[index].animation;
        if (child.isFinished()) continue;
        // A child counts as reached up to a billionth of a second early, which would make its time
        // slightly negative.
        child.advanceTo(std::max(0.0, now - mChildren[index].start));
        if (run.expired()) return false;
    }
    // Dropping waits until the loop is over, since erasing during it would shift the indices.
    dropFinishedChildren();

    // The children decide the end, not the clock, so one that a callback has just appended keeps
    // the repetition open. Without children it ends at once.
    const bool hasEnded =
        std::ranges::all_of(mChildren, [](const Child& child) { return child.animation->isFinished(); });
    mTotalTime = hasEnded ? mRepetitionStart + duration() : totalTime;
    if (!hasEnded) return true;
    if (mRepetition != mOptions.repeat) {
        mPhase = Phase::BetweenRepetitions;
        return true;
    }
    // Phase and frames are settled before onComplete, so a callback that starts the timeline again
    // is not paused by this advance.
    mPhase = Phase::Finished;
    pause();
    return notify(onComplete, run);
}

}  // namespace tilvane
