#include "game/utility/BeautifulLog.h"

#include <string>

#include "engine/core/Log.h"

namespace {

void Write(std::string_view colourAndMarker, std::string_view content) {
    std::string line = "[CustomLog] <color=";
    line.append(colourAndMarker).append(content).append("</color>");
    engine::Log::Info(line);
}

}  // namespace

void BeautifulLog::LogNormal(std::string_view content) {
    Write("#3fb4fc>---", content);
}

void BeautifulLog::LogWarn(std::string_view content) {
    Write("#fcba3f>!!!", content);
}

void BeautifulLog::LogErr(std::string_view content) {
    Write("#f7580f>???", content);
}
