/// Text on screen. Every kind is anchored at its centre, and its size is right as soon as anything is set.
#pragma once

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

struct TextLayout;

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

/// What the system-font label and the glyph-strip label have in common.
class TextNode : public Node {
public:
    const std::string& text() const { return mText; }
    void setText(std::string text);

protected:
    TextNode();
    virtual void layOut() = 0;

private:
    std::string mText;
};

/// How many different characters labels have been given that no font has a glyph for, and so draw as a box.
size_t charactersWithoutGlyph();

/// UTF-8, set as a phone sets it: in the system font, and in the system's other fonts what that lacks. White, and as
/// large as its text, until told otherwise.
class Label : public TextNode {
public:
    Label(std::string text, float fontSize);

    float fontSize() const;
    void setFontSize(float size);
    /// Fixes the size. Lines wrap at the width; 0 leaves that side free.
    void setBox(Size box);
    void setWrapWidth(float width);
    /// Lets a line end inside a word, not only at spaces and between CJK characters.
    void setBreakAnywhere(bool anywhere);
    /// Draws the text smaller where it would be wider than this; 0 is no limit.
    void setShrinkWidth(float width);
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Top);

    Color textColor() const;
    void setTextColor(Color color);
    void setBold(bool bold);
    void setOutline(Color color, float width);
    void setShadow(Color color = kBlack, Vec2 offset = {2, -2});

protected:
    ~Label() override;

    void layOut() override;
    void draw(Renderer& renderer, const Transform& transform) override;

private:
    std::unique_ptr<TextLayout> mLayout;
    Color mTextColor;
    Color mOutlineColor;
    Color mShadowColor{0, 0, 0, 0};
    Vec2 mShadowOffset;
};

/// One row of equally wide glyphs with consecutive character codes.
struct GlyphStrip {
    TexturePtr texture;
    Size glyphSize;
    char firstCharacter = '0';
};

/// Characters that the strip lacks are skipped.
class StripLabel : public TextNode {
public:
    explicit StripLabel(GlyphStrip strip);

    const GlyphStrip& strip() const { return mStrip; }
    void setStrip(GlyphStrip strip);

protected:
    void layOut() override;
    void draw(Renderer& renderer, const Transform& transform) override;

private:
    GlyphStrip mStrip;
};

/// Runs of text in several colours and sizes, side by side. A line feed in a run starts a new line.
class RichText : public Node {
public:
    RichText();

    void append(const std::string& text, Color color, float fontSize);
    void clear();

private:
    void arrange();

    std::vector<std::vector<Label*>> mLines;
};

} // namespace engine
