/*
 * Finds the store that a command word belongs to and runs a get, set, list or reset on it. A table
 * row gives each store its words, access function, reply builder and texts, so the same run
 * functions serve every row. runStoreCommand tries the rows in order and stops at the first that
 * knows the word.
 */
#include "engine/StoreCommands.h"

#include "base/GetText.h"
#include "engine/JsonCmd.h"
#include "engine/store/Rule.h"
#include "engine/store/Score.h"
#include "engine/store/Setting.h"

namespace tilvane {
namespace {

struct StoreWords {
    std::string_view get;
    std::string_view set;
    std::string_view list;
    std::string_view reset;
    IntegerStore& (*store)();
    std::any (*reply)(int value);
    // The score row allows a second get parameter, which is passed on to the store; the other rows
    // refuse a get with more than a key.
    std::size_t maxGetParams;
    const char* setText;
    const char* unknownKeyText;
};

template <class Store>
IntegerStore& storeOf() {
    return Store::i();
}

template <class Reply>
std::any replyOf(int value) {
    // The inner braces initialise the RecvDataBase part of the aggregate, where the value lives.
    return Reply{{value}};
}

using namespace MahjongCMD;

constexpr StoreWords STORES[] = {
    {GET_SETTING, SET_SETTING, LIST_SETTING, RESET_SETTING, storeOf<Setting>, replyOf<RecvDataGetSetting>, 1,
     N_("設定成功！\n"), N_("設定失敗。Keyがありません:")},
    {GET_SCORE, SET_SCORE, LIST_SCORE, RESET_SCORE, storeOf<Score>, replyOf<RecvDataGetScore>, 2, N_("設定成功！\n"),
     N_("設定失敗。Keyがありません:")},
    {GET_RULE, SET_RULE, LIST_RULE, RESET_RULE, storeOf<Rule>, replyOf<RecvDataGetRule>, 1, N_("ルール設定成功！\n"),
     N_("設定失敗。ルールがありません:")},
};

bool runGet(const StoreWords& words, JsonCmd& command) {
    if (command.params.empty() || command.params.size() > words.maxGetParams) return false;
    command.recvData = words.reply(words.store().get(command.textParam(0), command.intParam(1)));
    return true;
}

bool runSet(const StoreWords& words, JsonCmd& command) {
    if (command.params.size() != 2) {
        command.messages.push_back(_("パラメータ異常"));
        return false;
    }
    const std::string key = command.textParam(0);
    // An unknown key is the one set result that counts as a failure; any other goes on to the
    // success line, which prints the entry as the store now holds it.
    if (words.store().set(key, command.intParam(1)) == SetResult::UnknownKey) {
        command.messages.push_back(_(words.unknownKeyText) + key);
        return false;
    }
    command.messages.push_back(_(words.setText) + words.store().print(key));
    return true;
}

bool runList(const StoreWords& words, JsonCmd& command) {
    command.messages.push_back(words.store().printList());
    return true;
}

// None means that the word is not in this row, while false means that it is and the command
// failed.
std::optional<bool> run(const StoreWords& words, JsonCmd& command) {
    if (command.cmd == words.get) return runGet(words, command);
    if (command.cmd == words.set) return runSet(words, command);
    if (command.cmd == words.list) return runList(words, command);
    if (command.cmd == words.reset) {
        words.store().reset();
        return true;
    }
    return std::nullopt;
}

}  // namespace

bool runStoreCommand(JsonCmd& command) {
    for (const StoreWords& words : STORES) {
        // This tests whether there is a result, not its value, so a failed command also ends the
        // search.
        if (const auto result = run(words, command)) {
            command.result = *result;
            return true;
        }
    }
    return false;
}

}  // namespace tilvane
