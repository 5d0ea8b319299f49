/// Pictures, and the cache that loads them by file name.
#pragma once

#include "engine/Geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct TextureData;

class Texture : public std::enable_shared_from_this<Texture> {
public:
    Texture(std::string name, Size size, std::unique_ptr<TextureData> data);
    ~Texture();

    /// From the bytes of a PNG or JPEG, past the cache and its hook. Null when they are neither, or cut short.
    static TexturePtr decode(std::string name, std::string bytes);
    /// From rows of pixels, top first and not premultiplied.
    static TexturePtr fromPixels(std::string name, int width, std::vector<Color> pixels);

    /// The file name that it was asked for by.
    const std::string& name() const { return mName; }
    /// Pixels.
    Size size() const { return mSize; }

    /// The engine's own side of it.
    TextureData& data() { return *mData; }

private:
    std::string mName;
    Size mSize;
    std::unique_ptr<TextureData> mData;
};

namespace textures {

/// Null, and a reported fault, when the file is missing or is no PNG or JPEG.
TexturePtr load(const std::string& name);
/// Decodes on a worker thread and calls back exactly once, on the main thread; with null on failure.
void loadAsync(const std::string& name, std::function<void(TexturePtr)> done);
/// Blocks until every callback of `loadAsync` is queued for the next frame, for hosts whose runs must repeat.
void awaitAsyncLoads();

/// A texture that is dropped from the cache stays valid wherever it is used.
void remove(const std::string& name);
/// Drops every texture that only the cache holds, but for those that `loadAsync` asked for in this screen or the one
/// before, shown since or not: a screen reads ahead for itself or for the one that follows it, for what it may show
/// again and again while it runs.
void removeUnused();
/// Starts the next screen, for `removeUnused`.
void startScreen();
/// The same at the end of this frame, once the nodes removed in it are freed: for a screen that has just gone.
void removeUnusedAtFrameEnd();
void removeAll();

/// Gets the bytes of every image file, to change in place, before they are decoded. Called on any thread.
using DecodingHook = std::function<void(unsigned char* bytes, size_t count)>;
void setDecodingHook(DecodingHook hook);

} // namespace textures
} // namespace engine
