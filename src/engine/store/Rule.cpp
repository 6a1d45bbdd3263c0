#include "engine/store/Rule.h"

#include "base/GetText.h"

namespace tilvane {
namespace {

// clang-format off
constexpr IntegerRecord::Field DEFAULTS[] = {
    {"e8Giri", 1}, {"eKai8Giri", 1}, {"e11Back", 1}, {"eKai11Back", 1}, {"eSkip5", 1}, {"eKaidanSkip5", 1},
    {"eWata7", 1}, {"eKaiWata7", 1}, {"eWata7M", 1}, {"eSute10", 1}, {"eKaiSute10", 1}, {"eSute10M", 1}, {"eRev9", 1},
    {"eKaidanRev9", 1}, {"eKakumei", 1}, {"eKaidanKakumei", 1}, {"eKakuKudetaG6", 1}, {"eKai", 1}, {"eKaidanMRDA", 1},
    {"eSBSuit", 1}, {"eSBRSuuji", 1}, {"eSBRSuitKata", 1}, {"eSBRSuitRyou", 1}, {"eSBRTotyu", 1}, {"eSBRonSBR", 1},
    {"e2KA", 1}, {"eKaidan2KA", 1}, {"eKakumei11Back2KA", 1}, {"eKaidanKakumei11Back2KA", 1}, {"eKakumei3KA", 1},
    {"eKaidanKakumei3KA", 1}, {"e11Back3KA", 1}, {"eKaidan11Back3KA", 1}, {"eJokerKA", 1}, {"eKaidanJokerKA", 1},
    {"eWata7MKA", 1}, {"eSute10MKA", 1}, {"eEqNumCJ", 1}, {"eKaiCJ", 1}, {"eKakumeiCJ", 1}, {"eSunaCJ", 1},
    {"e99SyaCJ", 1}, {"e6KubiCJ", 1}, {"e8Giri4domeCJ", 1},

    {"eSkip13", 0}, {"eKaidanSkip13", 0}, {"eRev12", 0}, {"eKaidanRev12", 0}, {"eKakuKudeta", 0}, {"eKakuKuOmen", 0},
    {"eKakuKu73", 0}, {"lvKaidan", 0}, {"eKaidanEMP", 0}, {"e8GiriKA", 0}, {"eKai8GiriKA", 0}, {"e11BackKA", 0},
    {"eKai11KA", 0}, {"eWata7KA", 0}, {"eKaiWata7KA", 0}, {"eSute10KA", 0}, {"eKaiSute10KA", 0}, {"eGaeshiS3KA", 0},
    {"eSuna", 0}, {"e99Sya", 0}, {"e6kubi", 0}, {"eGaeshiS3", 0}, {"e8Giri4dome", 0}, {"ePassFirst", 0},
    {"eAgariNagashi", 0},

    {"eSBRNum", 2}, {"nJoker", 2}, {"eKaiNum", 3}, {"start", 3},
};
// clang-format on

}  // namespace

Rule::Rule() : IntegerStore({{"Rule", "mDic", DEFAULTS}}) {}

std::string Rule::unknownKeyText() const {
    return _("読み込みミス。ルールがありません:");
}

}  // namespace tilvane
