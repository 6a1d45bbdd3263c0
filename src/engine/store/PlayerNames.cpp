/*
 * Looks up a display name in one of three fixed tables. updateNamesType() copies the applied
 * setting into mType and getName() reads only that copy, so a changed setting shows after the next
 * update.
 */
#include "engine/store/PlayerNames.h"

#include <array>

#include "base/GetText.h"
#include "engine/store/Setting.h"

namespace tilvane {
namespace {

constexpr int NAME_NUM = 10;
using Names = std::array<std::string_view, NAME_NUM>;

// N_() only marks a text for translation, which keeps the table constexpr; getName() translates
// the chosen entry with _().
constexpr Names PLAYER_NAMES_SENGOKU = {N_("You"),  N_("信長"), N_("秀吉"), N_("家康"), N_("信玄"),
                                        N_("謙信"), N_("政宗"), N_("幸村"), N_("元就"), N_("光秀")};
constexpr Names PLAYER_NAMES_NORMAL = {N_("You"),    N_("たろう"), N_("めぐみ"), N_("つよし"), N_("ひとみ"),
                                       N_("けんじ"), N_("りえこ"), N_("レン"),   N_("ゆき"),   N_("ケン")};
// Left unmarked, since getName() returns these names untranslated.
constexpr Names PLAYER_NAMES_CPU = {"You", "CPU1", "CPU2", "CPU3", "CPU4", "CPU5", "CPU6", "CPU7", "CPU8", "CPU9"};

}  // namespace

void PlayerNames::updateNamesType() {
    mType = Setting::i().getApplied(Setting::NAME_TYPE);
}

std::string PlayerNames::getName(int index) const {
    if (index < 0 || index >= NAME_NUM) return {};
    switch (mType) {
        case TYPE_SENGOKU: return _(PLAYER_NAMES_SENGOKU[index]);
        case TYPE_CPU: return std::string(PLAYER_NAMES_CPU[index]);
        default: return _(PLAYER_NAMES_NORMAL[index]);
    }
}

}  // namespace tilvane
