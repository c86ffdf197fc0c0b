#pragma once

#include <string_view>

// Developer log lines with a tag and a coloured marker, all at the ordinary level.
class BeautifulLog {
public:
    BeautifulLog() = delete;

    static void LogNormal(std::string_view content);
    static void LogWarn(std::string_view content);
    static void LogErr(std::string_view content);
};
