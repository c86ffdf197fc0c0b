#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Text that cannot be read into its target: not JSON at all, or a member of the wrong shape.
// Path names the member from the outermost record down, e.g. "Stock.Items[2].Price".
class JsonReadError : public std::runtime_error {
public:
    JsonReadError(std::string path, std::string problem);

    const std::string& Path() const { return path_; }
    const std::string& Problem() const { return problem_; }

    // The same error as seen from the object holding `member`, or from the list holding `index`.
    JsonReadError Within(std::string_view member) const;
    JsonReadError AtIndex(std::size_t index) const;

private:
    std::string path_;
    std::string problem_;
};

}  // namespace engine
