#pragma once

#include <string>

#include "host/sdl/SdlFonts.h"
#include "host/sdl/SdlPictureFiles.h"
#include "host/sdl/SdlRenderer.h"
#include "platform/device/Clipboard.h"
#include "support/FakeBrowser.h"
#include "support/TestFolders.h"
#include "support/screen/FakeAudio.h"

namespace tilvane::test {

struct FakeClipboard : Clipboard {
    void setText(const std::string& copied) override { text = copied; }

    std::string text;
};

// All that a host owns, without a window: real drawing into memory, and fakes that record the rest. It must outlive
// the Display.
struct TestHost {
    SdlRenderer renderer;
    SdlFonts fonts{assetDir()};
    SdlPictureFiles pictureFiles;
    FakeAudio audio;
    FakeBrowser browser;
    FakeClipboard clipboard;
};

}  // namespace tilvane::test
