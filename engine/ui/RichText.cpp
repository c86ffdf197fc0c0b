#include "engine/ui/RichText.h"

#include "engine/math/HexColor.h"

#include <cctype>
#include <charconv>

namespace engine {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Builds spans while the markup is read.
class Builder {
public:
    explicit Builder(const TextStyle& base) : base_(base) {}

    void Append(std::string_view text) { pending_.append(text); }

    void LineBreak() {
        Flush();
        spans_.push_back({RichTextSpan::Kind::LineBreak, {}, -1, Style()});
    }

    // Applies a tag; false when it is not one.
    bool Tag(std::string_view tag) {
        const auto equals = tag.find('=');
        const std::string name = Lower(tag.substr(0, equals));
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : Unquoted(tag.substr(equals + 1));
        const bool hasValue = equals != std::string_view::npos;
        if (!hasValue) {
            if (name == "b") {
                Flush();
                ++bold_;
            } else if (name == "/b") {
                Flush();
                bold_ = bold_ > 0 ? bold_ - 1 : 0;
            } else if (name == "/color") {
                Flush();
                if (!colors_.empty()) {
                    colors_.pop_back();
                }
            } else if (name == "/size") {
                Flush();
                if (!sizes_.empty()) {
                    sizes_.pop_back();
                }
            } else if (name == "br") {
                LineBreak();
            } else {
                return false;
            }
            return true;
        }
        if (name == "color") {
            const auto color = RichText::ParseHexColor(value);
            if (!color) {
                return false;
            }
            Flush();
            colors_.push_back(*color);
        } else if (name == "size") {
            const auto size = ParseNumber<float>(value);
            if (!size || *size <= 0.f) {
                return false;
            }
            Flush();
            sizes_.push_back(*size);
        } else if (name == "sprite") {
            const auto index = ParseNumber<int>(value);
            if (!index || *index < 0) {
                return false;
            }
            Flush();
            spans_.push_back({RichTextSpan::Kind::Sprite, {}, *index, Style()});
        } else {
            return false;
        }
        return true;
    }

    std::vector<RichTextSpan> Finish() {
        Flush();
        return std::move(spans_);
    }

private:
    TextStyle Style() const {
        TextStyle style = base_;
        if (!colors_.empty()) {
            style.color = colors_.back();
        }
        if (!sizes_.empty()) {
            style.size = sizes_.back();
        }
        style.bold = base_.bold || bold_ > 0;
        return style;
    }

    void Flush() {
        if (!pending_.empty()) {
            spans_.push_back({RichTextSpan::Kind::Text, std::move(pending_), -1, Style()});
            pending_.clear();
        }
    }

    TextStyle base_;
    std::vector<RichTextSpan> spans_;
    std::string pending_;
    std::vector<glm::vec4> colors_;
    std::vector<float> sizes_;
    int bold_ = 0;
};

}  // namespace

std::optional<glm::vec4> RichText::ParseHexColor(std::string_view hex) {
    if (hex.empty() || hex.front() != '#') {
        return std::nullopt;
    }
    const auto bytes = engine::ParseHexColor(hex.substr(1));
    if (!bytes) {
        return std::nullopt;
    }
    return glm::vec4(*bytes) / 255.f;
}

std::vector<RichTextSpan> RichText::Parse(std::string_view markup, const TextStyle& base) {
    Builder builder(base);
    std::size_t i = 0;
    while (i < markup.size()) {
        const char c = markup[i];
        if (c == '\n') {
            builder.LineBreak();
            ++i;
            continue;
        }
        if (c == '<') {
            const auto close = markup.find('>', i + 1);
            if (close != std::string_view::npos && builder.Tag(markup.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        const auto next = markup.find_first_of("<\n", i + 1);
        const std::size_t end = next == std::string_view::npos ? markup.size() : next;
        builder.Append(markup.substr(i, end - i));
        i = end;
    }
    return builder.Finish();
}

std::vector<RichTextSpan> RichText::Literal(std::string_view text, const TextStyle& base) {
    Builder builder(base);
    std::size_t start = 0;
    for (std::size_t newline = text.find('\n'); newline != std::string_view::npos;
         newline = text.find('\n', start)) {
        builder.Append(text.substr(start, newline - start));
        builder.LineBreak();
        start = newline + 1;
    }
    builder.Append(text.substr(start));
    return builder.Finish();
}

}  // namespace engine
