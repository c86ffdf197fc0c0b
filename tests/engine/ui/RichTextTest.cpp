#include <string>
#include <vector>

#include "UiTestWorld.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFonts.h"

namespace {

using engine::RichText;
using engine::RichTextSpan;
using engine::Text;
using engine::TextAnchor;
using engine::TextOverflow;
using engine::TextStyle;
using Kind = RichTextSpan::Kind;

const TextStyle kBase{std::nullopt, 24.f, false};

// A compact picture of spans: text with its style, [sprite N], and | for a line break.
std::string Describe(const std::vector<RichTextSpan>& spans) {
    std::string out;
    for (const RichTextSpan& span : spans) {
        if (span.kind == Kind::LineBreak) {
            out += "|";
            continue;
        }
        out += span.kind == Kind::Sprite ? "[sprite " + std::to_string(span.spriteIndex) + "]" : span.text;
        if (span.style.bold) {
            out += "{b}";
        }
        if (span.style.size != kBase.size) {
            out += "{" + std::to_string(static_cast<int>(span.style.size)) + "}";
        }
        if (span.style.color) {
            const glm::vec4& c = *span.style.color;
            out += "{" + std::to_string(static_cast<int>(c.r * 255 + 0.5f)) + "," +
                   std::to_string(static_cast<int>(c.g * 255 + 0.5f)) + "," +
                   std::to_string(static_cast<int>(c.b * 255 + 0.5f)) + "," +
                   std::to_string(static_cast<int>(c.a * 255 + 0.5f)) + "}";
        }
        out += " ";
    }
    return out;
}

TEST(RichTextParse, TagsAndWhatStaysText) {
    struct Case {
        const char* markup;
        const char* expected;
    };
    const Case cases[] = {
        {"<color=#FF8000>Sale</color> now", "Sale{255,128,0,255}  now "},
        {"<color=#00ff0080>half</color>", "half{0,255,0,128} "},
        {"<color=#ff0000>a<color=#0000ff>b</color>c</color>",
         "a{255,0,0,255} b{0,0,255,255} c{255,0,0,255} "},
        {"<b>Bold</b> <B>too</B>", "Bold{b}   too{b} "},
        {"<size=48>Big</size>small", "Big{48} small "},
        {"Pay <sprite=1> 20", "Pay  [sprite 1]  20 "},
        {"one\ntwo<br>three", "one |two |three "},
        {"<color=red>x</color>", "<color=red>x "},
        {"<size=big>x", "<size=big>x "},
        {"<sprite=-1>", "<sprite=-1> "},
        {"a < b > c", "a < b > c "},
        {"<i>x</i>", "<i>x</i> "},
        {"unclosed <b", "unclosed <b "},
        {"</color>stray", "stray "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Describe(RichText::Parse(c.markup, kBase)), c.expected) << c.markup;
    }
}

TEST(RichTextParse, LiteralTextKeepsMarkupAsTyped) {
    EXPECT_EQ(Describe(RichText::Literal("<b>Bob</b>\n<sprite=0>", kBase)), "<b>Bob</b> |<sprite=0> ");
}

TEST(UiFonts, MeasuresLinearlyAndHasTheExtraGlyphs) {
    const engine::UiFonts& fonts = engine::UiFonts::Shared();
    ASSERT_TRUE(fonts.HasFontFiles());
    EXPECT_NEAR(fonts.Advance(false, 48.f, U'W'), 2.f * fonts.Advance(false, 24.f, U'W'), 1e-3f);
    EXPECT_GT(fonts.Advance(true, 24.f, U'W'), fonts.Advance(false, 24.f, U'W'));
    for (const ImWchar glyph : {ImWchar(0x20AC), ImWchar(0x2192), ImWchar(0x2713), ImWchar(0xE9)}) {
        EXPECT_NE(fonts.Face(false, 24.f)->FindGlyphNoFallback(glyph), nullptr) << glyph;
        EXPECT_NE(fonts.Face(true, 60.f)->FindGlyphNoFallback(glyph), nullptr) << glyph;
    }
}

class TextLayoutTest : public testing_support::UiTestWorld {
protected:
    Text* MakeText(const std::string& content, glm::vec2 size = {400.f, 200.f}) {
        Text* text = Make<Text>("Text", MakeCanvas("Canvas"), glm::vec2(0.f), size);
        text->SetText(content);
        return text;
    }
    static float Width(const std::string& s, float size = 24.f) {
        float width = 0.f;
        for (const char c : s) {
            width += engine::UiFonts::Shared().Advance(false, size, static_cast<unsigned char>(c));
        }
        return width;
    }
};

TEST_F(TextLayoutTest, SpritesComeFromTheSwitchableSet) {
    Text* text = MakeText("Cost: <sprite=1> 50");
    text->SetSpriteSet({"cash", {"icon_coin", "icon_cash"}});
    auto spriteKeys = [&] {
        std::vector<std::string> keys;
        for (const auto& run : text->Layout().Runs()) {
            if (!run.spriteKey.empty()) {
                keys.push_back(run.spriteKey);
                EXPECT_FLOAT_EQ(run.width, 24.f);
            }
        }
        return keys;
    };
    EXPECT_EQ(spriteKeys(), (std::vector<std::string>{"icon_cash"}));
    text->SetSpriteSet({"diamond", {"icon_gem", "icon_diamond"}});
    EXPECT_EQ(spriteKeys(), (std::vector<std::string>{"icon_diamond"}));
    text->SetSpriteSet({"short", {"only_one"}});  // an index the set lacks shows nothing
    EXPECT_TRUE(spriteKeys().empty());
    EXPECT_EQ(text->Layout().VisibleText(), "Cost:  50");
}

TEST_F(TextLayoutTest, PlainModeShowsMarkupAsTyped) {
    Text* text = MakeText("<b>Bob</b>");
    EXPECT_EQ(text->Layout().VisibleText(), "Bob");
    EXPECT_TRUE(text->Layout().Runs().front().bold);
    text->SetSupportRichText(false);
    EXPECT_EQ(text->Layout().VisibleText(), "<b>Bob</b>");
    EXPECT_FALSE(text->Layout().Runs().front().bold);
}

TEST_F(TextLayoutTest, WrapsAtWordsTruncatesAndBreaksLongWords) {
    const float box = Width("Hello world") - 1.f;
    Text* text = MakeText("Hello world Hello", {box, 30.f});
    EXPECT_EQ(text->Layout().VisibleText(), "Hello\nworld\nHello");

    text->SetOverflow(TextOverflow::Truncate);  // 30 units hold one 24-unit line
    EXPECT_EQ(text->Layout().VisibleText(), "Hello");

    text->SetOverflow(TextOverflow::Overflow);
    EXPECT_EQ(text->Layout().LineCount(), 1);

    text->SetOverflow(TextOverflow::Wrap);
    text->SetText("Supercalifragilistic");
    EXPECT_GT(text->Layout().LineCount(), 1);
    for (const auto& run : text->Layout().Runs()) {
        EXPECT_LE(run.width, box + 0.01f);
    }
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheBox) {
    Text* text = MakeText("Hi\nthere", {300.f, 100.f});
    text->SetAlignment(TextAnchor::MiddleRight);
    const auto& runs = text->Layout().Runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_NEAR(runs[0].position.x + runs[0].width, 300.f, 0.01f);
    EXPECT_NEAR(runs[1].position.x + runs[1].width, 300.f, 0.01f);
    EXPECT_NEAR(text->Layout().ContentSize().y, 48.f, 0.01f);
    EXPECT_NEAR(runs[0].position.y, (100.f - 48.f) / 2.f, 0.5f);

    text->SetAlignment(TextAnchor::LowerCenter);
    EXPECT_NEAR(text->Layout().Runs()[1].position.x, (300.f - Width("there")) / 2.f, 0.01f);
    EXPECT_NEAR(text->Layout().Runs()[1].position.y, 100.f - 24.f, 0.5f);
}

TEST_F(TextLayoutTest, MixedSizesShareTheBaseline) {
    Text* text = MakeText("<size=48>Big</size>small");
    const auto& runs = text->Layout().Runs();
    ASSERT_EQ(runs.size(), 2u);
    const engine::UiFonts& fonts = engine::UiFonts::Shared();
    EXPECT_NEAR(runs[0].position.y + fonts.Ascent(false, 48.f),
                runs[1].position.y + fonts.Ascent(false, 24.f), 0.01f);
    EXPECT_NEAR(text->Layout().ContentSize().y, 48.f, 0.01f);
    EXPECT_NEAR(runs[1].position.x, runs[0].width, 0.01f);
    EXPECT_NEAR(text->PreferredWidth(), Width("Big", 48.f) + Width("small"), 0.01f);
}

}  // namespace
