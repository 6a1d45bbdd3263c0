/*
 * Turns a share record into lines of text and opens the shared sheet with them, under a title for
 * the composer or the share sheet.
 */
#include "host/phone/StandInShareBridge.h"

#include "base/Format.h"

namespace tilvane {
namespace {

std::string describe(const ShareRecord& record) {
    std::string text = record.message;
    // Link and picture each bring their own line break, so a message alone ends without one.
    if (!record.link.empty()) text += "\n" + record.link;
    if (record.picture) text += format("\nA picture of {0} × {1}", record.picture->width, record.picture->height);
    return text;
}

}  // namespace

void StandInShareBridge::compose(Network network, const ShareRecord& record) {
    mSheet.open(network == Network::Twitter ? "Twitter composer" : "Facebook composer", describe(record));
}

void StandInShareBridge::showSheet(const ShareRecord& record) {
    mSheet.open("Share sheet", describe(record));
}

}  // namespace tilvane
