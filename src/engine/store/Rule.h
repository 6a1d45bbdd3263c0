/*
 * Names each rule by a constant whose text is the key its value is stored under. Callers pass
 * these constants to the inherited get(), set() and print(), and the class itself adds only the
 * keys, its constructor and a message. applied() is not overridden, so getApplied() returns the
 * stored number unchanged.
 */
#pragma once

#include <string>
#include <string_view>

#include "base/Service.h"
#include "engine/store/IntegerStore.h"

namespace tilvane {

// A card game's rule switches, in the store "Rule". Mahjong reads none of them: only the engine's rule commands
// reach the store, and its file appears with the first of those. A shared service.
class Rule : public IntegerStore, public Service<Rule> {
public:
    // The text, not the constant's name, is what a written store contains. Renaming the constant
    // is harmless to stored data, but changing the text leaves the old value unread under the old
    // key and starts the rule again from its default. The keys from here to ENABLE_8GIRI_4DOME_CJ
    // default to 1.
    static constexpr std::string_view ENABLE_8GIRI = "e8Giri";
    static constexpr std::string_view ENABLE_KAI_8GIRI = "eKai8Giri";
    static constexpr std::string_view ENABLE_11BACK = "e11Back";
    static constexpr std::string_view ENABLE_KAI11BACK = "eKai11Back";
    static constexpr std::string_view ENABLE_SKIP5 = "eSkip5";
    static constexpr std::string_view ENABLE_KAIDAN_SKIP5 = "eKaidanSkip5";
    static constexpr std::string_view ENABLE_WATA7 = "eWata7";
    static constexpr std::string_view ENABLE_KAI_WATA7 = "eKaiWata7";
    static constexpr std::string_view ENABLE_WATA_7M = "eWata7M";
    static constexpr std::string_view ENABLE_SUTE10 = "eSute10";
    static constexpr std::string_view ENABLE_KAI_SUTE10 = "eKaiSute10";
    static constexpr std::string_view ENABLE_SUTE10M = "eSute10M";
    static constexpr std::string_view ENABLE_REV9 = "eRev9";
    static constexpr std::string_view ENABLE_KAIDAN_REV9 = "eKaidanRev9";
    static constexpr std::string_view ENABLE_KAKUMEI = "eKakumei";
    static constexpr std::string_view ENABLE_KAIDAN_KAKUMEI = "eKaidanKakumei";
    // Stored apart from ENABLE_KAKU_KUDETA, and with the opposite default: 1 here, 0 there.
    static constexpr std::string_view ENABLE_KAKU_KUDETA_G6 = "eKakuKudetaG6";
    static constexpr std::string_view ENABLE_KAI = "eKai";
    static constexpr std::string_view ENABLE_KAIDAN_MRDA = "eKaidanMRDA";
    static constexpr std::string_view ENABLE_SB_SUIT = "eSBSuit";
    static constexpr std::string_view ENABLE_SBR_SUUJI = "eSBRSuuji";
    static constexpr std::string_view ENABLE_SBR_SUIT_KATA = "eSBRSuitKata";
    static constexpr std::string_view ENABLE_SBR_SUIT_RYOU = "eSBRSuitRyou";
    static constexpr std::string_view ENABLE_SBR_TOTYU = "eSBRTotyu";
    static constexpr std::string_view ENABLE_SB_RON_SBR = "eSBRonSBR";
    static constexpr std::string_view ENABLE_2KA = "e2KA";
    static constexpr std::string_view ENABLE_KAIDAN_2KA = "eKaidan2KA";
    static constexpr std::string_view ENABLE_KAKUMEI11BACK_2KA = "eKakumei11Back2KA";
    static constexpr std::string_view ENABLE_KAIDAN_KAKUMEI11BACK_2KA = "eKaidanKakumei11Back2KA";
    static constexpr std::string_view ENABLE_KAKUMEI_3KA = "eKakumei3KA";
    static constexpr std::string_view ENABLE_KAIDAN_KAKUMEI_3KA = "eKaidanKakumei3KA";
    static constexpr std::string_view ENABLE_11BACK_3KA = "e11Back3KA";
    static constexpr std::string_view ENABLE_KAIDAN11BACK_3KA = "eKaidan11Back3KA";
    static constexpr std::string_view ENABLE_JOKER_KA = "eJokerKA";
    static constexpr std::string_view ENABLE_KAIDAN_JOKER_KA = "eKaidanJokerKA";
    static constexpr std::string_view ENABLE_WATA_7MKA = "eWata7MKA";
    static constexpr std::string_view ENABLE_SUTE10MKA = "eSute10MKA";
    static constexpr std::string_view ENABLE_EQ_NUM_CJ = "eEqNumCJ";
    static constexpr std::string_view ENABLE_KAI_CJ = "eKaiCJ";
    static constexpr std::string_view ENABLE_KAKUMEI_CJ = "eKakumeiCJ";
    // This switch and the three after it default to 1, although ENABLE_SUNA, ENABLE_99SYA,
    // ENABLE_6KUBI and ENABLE_8GIRI_4DOME default to 0. The store does not link the pairs, so
    // setting one leaves the other as it was.
    static constexpr std::string_view ENABLE_SUNA_CJ = "eSunaCJ";
    static constexpr std::string_view ENABLE_99SYA_CJ = "e99SyaCJ";
    static constexpr std::string_view ENABLE_6KUBI_CJ = "e6KubiCJ";
    static constexpr std::string_view ENABLE_8GIRI_4DOME_CJ = "e8Giri4domeCJ";
    // From here to ENABLE_AGARI_NAGASHI the default is 0.
    static constexpr std::string_view ENABLE_SKIP13 = "eSkip13";
    static constexpr std::string_view ENABLE_KAIDAN_SKIP13 = "eKaidanSkip13";
    static constexpr std::string_view ENABLE_REV12 = "eRev12";
    static constexpr std::string_view ENABLE_KAIDAN_REV12 = "eKaidanRev12";
    static constexpr std::string_view ENABLE_KAKU_KUDETA = "eKakuKudeta";
    static constexpr std::string_view ENABLE_KAKU_KU_OMEN = "eKakuKuOmen";
    static constexpr std::string_view ENABLE_KAKU_KU73 = "eKakuKu73";
    // Printed like a switch at the low end: 0 gives "lvKaidan:OFF", 1 gives "lvKaidan:ON" and 2
    // gives "lvKaidan:2".
    static constexpr std::string_view LEVEL_KAIDAN = "lvKaidan";
    static constexpr std::string_view ENABLE_KAIDAN_EMP = "eKaidanEMP";
    // Independent of ENABLE_8GIRI: by default that one is 1 and this one 0.
    static constexpr std::string_view ENABLE_8GIRI_KA = "e8GiriKA";
    static constexpr std::string_view ENABLE_KAI_8GIRI_KA = "eKai8GiriKA";
    static constexpr std::string_view ENABLE_11BACK_KA = "e11BackKA";
    static constexpr std::string_view ENABLE_KAI11KA = "eKai11KA";
    static constexpr std::string_view ENABLE_WATA_7KA = "eWata7KA";
    static constexpr std::string_view ENABLE_KAI_WATA_7KA = "eKaiWata7KA";
    static constexpr std::string_view ENABLE_SUTE10KA = "eSute10KA";
    static constexpr std::string_view ENABLE_KAI_SUTE10KA = "eKaiSute10KA";
    static constexpr std::string_view ENABLE_GAESHI_S_3KA = "eGaeshiS3KA";
    static constexpr std::string_view ENABLE_SUNA = "eSuna";
    static constexpr std::string_view ENABLE_99SYA = "e99Sya";
    // The small k differs from "e6KubiCJ". Keys are case-sensitive, so the spelling has to stay as
    // stores already hold it.
    static constexpr std::string_view ENABLE_6KUBI = "e6kubi";
    static constexpr std::string_view ENABLE_GAESHI_S3 = "eGaeshiS3";
    static constexpr std::string_view ENABLE_8GIRI_4DOME = "e8Giri4dome";
    static constexpr std::string_view ENABLE_PASS_FIRST = "ePassFirst";
    static constexpr std::string_view ENABLE_AGARI_NAGASHI = "eAgariNagashi";
    // A number with default 2, although its key begins with "e" as the switches' keys do. The
    // store accepts any integer for it and for the three below, so a reader has to check the range
    // itself.
    static constexpr std::string_view SBR_NUM = "eSBRNum";
    static constexpr std::string_view JOKER_NUM = "nJoker";
    // Not to be confused with ENABLE_KAI: "eKai" is a switch that defaults to 1, "eKaiNum" a
    // number that defaults to 3.
    static constexpr std::string_view KAI_NUM = "eKaiNum";
    static constexpr std::string_view START = "start";

    // Reads no file; the record is opened by the first call that needs it.
    Rule();

private:
    // Private, yet still reached: print() in the base class calls it as a virtual.
    std::string unknownKeyText() const override;
};

}  // namespace tilvane
