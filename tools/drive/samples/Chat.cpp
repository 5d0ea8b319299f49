/*
 * Fills the world channel with three lines from three made-up players and opens the chat panel on
 * it. The players go into the shared player cache and the lines into the chat's own cache, tied
 * together by the uid.
 */
#include "Data/CPlayerDetailInfo.h"
#include "Data/ChatMng.h"
#include "Data/DataMng.h"
#include "Data/PlayerCache.h"
#include "Menu/MenuChat.h"
#include "samples/Samples.h"

namespace {

struct Speaker {
    uint32_t uid;
    const char* name;
    int avatarId;
    int vipLevel;
    const char* line;
};

const Speaker kSpeakers[] = {
    {240'000'011, "Hugo", 3, 3, "Nice win, everyone!"},
    {240'000'012, "Mei", 1, 7, "Anyone for the Master room? The train has come twice in a row."},
    {240'000'013, "Dragon King", 12, 10, "Good luck!"},
};

engine::Node* chatPanel()
{
    ChatMng& chat = DataMng::Get()->chat();
    chat.init();
    auto* panel = new MenuChat;
    for (const Speaker& speaker : kSpeakers) {
        // Gives the cached player or a new one, so showing the sample again overwrites the same
        // three players.
        auto player = DataMng::Get()->players().getPlayerOrNew(speaker.uid);
        player->uid = speaker.uid;
        player->setName(speaker.name);
        player->avatarId = speaker.avatarId;
        player->vipLevel = speaker.vipLevel;
        const auto line = chat.caches[ChatMng::kWorld].addNew();
        line->sender = speaker.uid;
        line->text = speaker.line;
        // Called once a line, after its sender and text are complete, so the panel is not told of
        // a half-filled line.
        panel->updateChat(ChatMng::kWorld);
    }
    panel->onShow(ChatMng::kWorld);
    return panel;
}

const samples::Area kChat{
    {"MenuChat", chatPanel},
};

} // namespace
