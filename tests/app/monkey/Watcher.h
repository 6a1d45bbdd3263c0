#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/DebugOutput.h"
#include "table/GameScene.h"

namespace tilvane::test {

// How often each thing happened.
using Census = std::map<std::string, long>;

// On the stage, though perhaps covered or in a transition; null while there is none.
GameScene* findTable();

// The title of the stand-in sheet that covers the screen; empty for none.
std::string sheetTitle();

bool isNewMenuOpen();

// The decision button whose option row or riichi mode is open; null for none.
ButtonCustom* findSwitchedOnButton(const GameScene& table);

// Looks at the running application after every input and every frame, and throws at what must never be seen. It also
// counts the places that the application comes to. The Monkey owns it, and it outlives relaunches.
class Watcher {
public:
    explicit Watcher(Census& census);

    // After each launch: the saved match must be the one last put away.
    void attach();

    // The saved match has been replaced behind the application's back.
    void adoptSavedMatch();

    void look();

    // Where the application was at the last look: "alert", "hand end", "App Store" and so on.
    const std::vector<std::string>& places() const { return mPlaces; }

private:
    // Where a table stands among the scenes, and what else keeps it from view. It hears of each cover as it comes, but
    // only while it is the current scene and no transition runs, and it saves at each.
    struct Cover {
        enum class Place { Entering, Current, Leaving, Covered };  // Leaving: being replaced, or being covered.
        Place place = Place::Entering;
        bool isInactive = false;
        bool isUnderSheet = false;

        bool isHidden() const;
        bool isSavedSince(const Cover& before) const;
    };

    void forgetTable();
    void checkLifetimes(const GameScene* table);
    void checkPopupFits(Popup* popup) const;
    void checkStandstill(const GameScene& table);
    void checkRestoredMatch(const GameScene& table);
    void checkSavedMatch() const;
    void noteKyokuEnd(const GameScene& table);
    void noteClosing();
    void countPlaces(const GameScene* table);
    Cover coverOf(const GameScene& table) const;

    Census& mCensus;
    std::vector<std::string> mPlaces;
    std::string mComplaint;
    DebugOutput mDebugOutput;
    Connection mFrames;
    Connection mClosing;
    bool mWasSheetAnnounced = false;

    using Sightings = std::set<std::weak_ptr<DisplayObject>, std::owner_less<>>;
    Sightings mScenes;
    Sightings mPopups;

    bool mHasTableMatch = false;
    Cover mCover;
    bool mWasKyokuOver = false;
    std::string mStandstill;  // How far the game had come at the last look, if it was paused then.
    std::string mPutAway;     // The match as it stood when its table last saved it.
};

}  // namespace tilvane::test
