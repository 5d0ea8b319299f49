/// A signed-in client with the packaged pictures, whose game scene runs with no window, a frame at a time.
#pragma once

#include "Config/Const.h"
#include "Config/DesignScreen.h"
#include "Config/SourceMaper.h"
#include "GameScene.h"
#include "Menu/MenuLayer.h"
#include "engine/Audio.h"
#include "engine/Diagnostics.h"
#include "support/ClientFixture.h"
#include "support/Screen.h"
#include "velk_engine2dx/Loaders.h"

#include <functional>

/// A missing asset or text, or an exception in a callback, fails the test.
class SceneFixture : public ClientFixture {
protected:
    using Texts = std::vector<std::string>;

    explicit SceneFixture(float designWidth = kMinDesignWidth) : mScreen({designWidth, kDesignHeight})
    {
        engine::setFaultObserver([](engine::Fault, const std::string& detail) { ADD_FAILURE() << detail; });
        engine::textures::setDecodingHook(
            [](unsigned char* bytes, size_t count) { Const::Decoder(reinterpret_cast<char*>(bytes), count); });
        SourceMaper::Get()->init("");
        velk::engine2d_helper::SetPlatformSign("Z0");
        ccex::P::resetScreen(designWidth, kDesignHeight, designWidth, kDesignHeight);

        engine::stage().replaceScene(new GameScene(nullptr));
        mScreen.step();
    }

    static GameScene& scene() { return *GameScene::Get(); }
    static size_t dialogCount() { return scene().menuLayer()->childCount(); }

    /// Adds the node to the dialog layer. The result reads as null once the node is gone.
    template <typename T>
    static engine::WeakRef<T> show(T* node)
    {
        GameScene::ShowMenu(node);
        return node;
    }

    /// Game time and the clock pass together.
    void wait(float seconds)
    {
        for (long frames = std::lround(seconds / Screen::kFrameSeconds); frames > 0; --frames) {
            mClock.advanceSeconds(Screen::kFrameSeconds);
            mScreen.step();
        }
    }

    /// Lets frames pass while the condition holds, for at most `limit` seconds; returns how long that was.
    float waitWhile(const std::function<bool()>& holds, float limit)
    {
        float waited = 0;
        for (; holds() && waited < limit; waited += Screen::kFrameSeconds)
            wait(Screen::kFrameSeconds);
        return waited;
    }

    /// Lets one frame pass afterwards.
    void tap(engine::Vec2 location)
    {
        engine::stage().press(location);
        engine::stage().release(location);
        mScreen.step();
    }

    /// The visible nodes of that class, in drawing order.
    template <typename T>
    static std::vector<T*> shown(engine::Node* root = engine::stage().runningScene())
    {
        std::vector<T*> found;
        if (!root->isVisible())
            return found;
        if (auto* node = dynamic_cast<T*>(root))
            found.push_back(node);
        for (engine::Node* child : root->children())
            std::ranges::copy(shown<T>(child), std::back_inserter(found));
        return found;
    }

    static Texts shownTexts()
    {
        Texts texts;
        for (const engine::TextNode* label : shown<engine::TextNode>())
            texts.push_back(label->text());
        return texts;
    }

    static bool showsText(const std::string& text) { return std::ranges::count(shownTexts(), text) > 0; }

    /// What of the node shows on the screen: the boxes of its pictures and texts.
    static std::vector<engine::Rect> drawnBoxes(engine::Node* node)
    {
        std::vector<engine::Rect> boxes;
        for (const engine::Sprite* sprite : shown<engine::Sprite>(node))
            boxes.push_back(sprite->worldBox());
        for (const engine::TextNode* text : shown<engine::TextNode>(node))
            boxes.push_back(text->worldBox());
        return boxes;
    }

    static std::vector<engine::Rect> drawnBoxes(const std::vector<engine::Node*>& nodes)
    {
        std::vector<engine::Rect> boxes;
        for (engine::Node* node : nodes)
            std::ranges::copy(drawnBoxes(node), std::back_inserter(boxes));
        return boxes;
    }

    /// One for each box of the first list that overlaps one of the second.
    static int overlaps(const std::vector<engine::Rect>& these, const std::vector<engine::Rect>& those)
    {
        int count = 0;
        for (const engine::Rect& box : these)
            count +=
                int(std::ranges::count_if(those, [&](const engine::Rect& other) { return box.intersects(other); }));
        return count;
    }

    /// Taps the last label drawn with that text.
    void tapText(const std::string& text)
    {
        std::vector<engine::TextNode*> labels = shown<engine::TextNode>();
        std::erase_if(labels, [&](const engine::TextNode* label) { return label->text() != text; });
        ASSERT_FALSE(labels.empty()) << text << " is not among " << testing::PrintToString(shownTexts());
        tap(labels.back()->worldBox().centre());
    }

    /// The files that are sounding, oldest first.
    static Texts sounds()
    {
        Texts files;
        for (const engine::audio::Sounding& sound : engine::audio::sounding())
            files.push_back(sound.file);
        return files;
    }

    /// A callback that adds the word to `mEvents`.
    auto note(std::string word)
    {
        return [this, word] { mEvents.push_back(word); };
    }

    Texts mEvents;
    Screen mScreen;
};
