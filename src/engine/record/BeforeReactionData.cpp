/*
 * Keeps the offered answers in one list and sorts out the chi, pon, kan or ron entries by move
 * letter when asked. The getters return copies, so the list itself keeps its order.
 */
#include "engine/record/BeforeReactionData.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace tilvane {
namespace {

// The outer loop runs over the letters, so their order decides the result: a list of NoYaku, Win
// asked for {Win, NoYaku} comes back as Win, NoYaku. Entries of the same letter keep their order
// in the list.
std::vector<ActionData> withLetters(const std::vector<ActionData>& all, std::initializer_list<MoveLetter> letters) {
    std::vector<ActionData> found;
    for (const MoveLetter letter : letters) {
        std::ranges::copy_if(all, std::back_inserter(found), [=](const auto& entry) { return entry.code == letter; });
    }
    return found;
}

}  // namespace

void BeforeReactionData::addReaction(ActionData reaction) {
    reactionList.push_back(std::move(reaction));
}

std::vector<ActionData> BeforeReactionData::getChiList() const {
    return withLetters(reactionList, {MoveLetter::Chi});
}

std::vector<ActionData> BeforeReactionData::getPonList() const {
    return withLetters(reactionList, {MoveLetter::Pon});
}

std::vector<ActionData> BeforeReactionData::getKanList() const {
    return withLetters(reactionList, {MoveLetter::Kan});
}

std::vector<ActionData> BeforeReactionData::getRonList(bool withFuriten) const {
    using enum MoveLetter;
    return withFuriten ? withLetters(reactionList, {Win, NoYaku, Furiten}) : withLetters(reactionList, {Win, NoYaku});
}

}  // namespace tilvane
