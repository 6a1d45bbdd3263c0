#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/Format.h"
#include "platform/device/ExtensionContext.h"

namespace tilvane::test {

// The calls that crossed a native bridge, each as a line such as "SetPosition(AdMob, CENTER, BOTTOM)".
class NativeCalls {
public:
    void record(std::string_view function, const NativeArguments& arguments) {
        std::vector<std::string> texts;
        for (const NativeValue& argument : arguments) texts.push_back(std::visit(Describe(), argument));
        mLines.push_back(format("{0}({1})", function, join(texts, ", ")));
    }

    // Both give the calls since the last time either was asked.
    std::vector<std::string> take() { return std::exchange(mLines, {}); }
    std::vector<std::string> takeFunctions() {
        std::vector<std::string> lines = take();
        for (std::string& line : lines) line.resize(line.find('('));
        return lines;
    }

private:
    struct Describe {
        std::string operator()(std::monostate /*none*/) const { return "null"; }
        std::string operator()(const Rect& /*rect*/) const { return "rect"; }
        std::string operator()(const std::vector<std::string>& list) const { return "[" + join(list, " ") + "]"; }
        std::string operator()(const auto& value) const { return toText(value); }
    };

    std::vector<std::string> mLines;
};

}  // namespace tilvane::test
