#include "engine/serial/JsonReadError.h"

namespace engine {
namespace {

std::string Describe(const std::string& path, const std::string& problem) {
    return path.empty() ? problem : path + ": " + problem;
}

// "Stock" + "Items[2]" -> "Stock.Items[2]"; "Items" + "[2].Price" -> "Items[2].Price".
std::string Join(std::string outer, const std::string& inner) {
    if (!inner.empty() && inner.front() != '[') {
        outer += '.';
    }
    return outer + inner;
}

}  // namespace

JsonReadError::JsonReadError(std::string path, std::string problem)
    : std::runtime_error(Describe(path, problem)), path_(std::move(path)), problem_(std::move(problem)) {}

JsonReadError JsonReadError::Within(std::string_view member) const {
    return JsonReadError(Join(std::string(member), path_), problem_);
}

JsonReadError JsonReadError::AtIndex(std::size_t index) const {
    return JsonReadError(Join('[' + std::to_string(index) + ']', path_), problem_);
}

}  // namespace engine
