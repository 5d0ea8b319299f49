#include "engine/Keyboard.h"

#include <SDL_clipboard.h>
#include <SDL_video.h>

#include <vector>

namespace engine {
namespace {

// Never destroyed: a receiver that is itself a static may go later.
std::vector<KeyReceiver*>& claims()
{
    static auto* list = new std::vector<KeyReceiver*>;
    return *list;
}

/// Stands in for the desktop's clipboard while there is no window.
std::string gClipboard;

bool hasDesktop()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen";
}

} // namespace

KeyReceiver::~KeyReceiver()
{
    keyboard::giveUp(*this);
}

namespace keyboard {

void claim(KeyReceiver& receiver)
{
    giveUp(receiver);
    claims().push_back(&receiver);
}

void giveUp(KeyReceiver& receiver)
{
    std::erase(claims(), &receiver);
}

KeyReceiver* receiver()
{
    return claims().empty() ? nullptr : claims().back();
}

std::string clipboard()
{
    if (!hasDesktop())
        return gClipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void setClipboard(const std::string& text)
{
    gClipboard = text;
    if (hasDesktop())
        SDL_SetClipboardText(text.c_str());
}

} // namespace keyboard
} // namespace engine
