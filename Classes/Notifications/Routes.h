/// The default handler's table: which function takes which message. Each family of messages adds its own.
#pragma once

#include "ClientHelper.h"

#include <map>

class Routes {
public:
    /// Calls `take` with the parsed message. A frame that does not parse is dropped, and so is, unparsed, one that
    /// `isWanted` declines.
    template <class Message>
    void on(std::function<void(const Message&)> take, bool (*isWanted)() = nullptr)
    {
        onFrame(Message::kId, [take = std::move(take), isWanted](unsigned long length, void* frame) {
            Message message;
            if ((!isWanted || isWanted()) && ClientHelper::AnalyseMsg(&message, length, frame))
                take(message);
        });
    }

    /// The same, for the message that the function takes.
    template <class Message>
    void on(void (*take)(const Message&), bool (*isWanted)() = nullptr)
    {
        on(std::function<void(const Message&)>(take), isWanted);
    }

    void onFrame(int id, ClientHelper::Handler handler) { mHandlers[id] = std::move(handler); }
    void ignore(int id)
    {
        onFrame(id, [](unsigned long, void*) {});
    }

    /// False for an id without a route.
    bool dispatch(int id, unsigned long length, void* frame) const;

private:
    std::map<int, ClientHelper::Handler> mHandlers;
};

void addHallRoutes(Routes& routes);
void addPlayerRoutes(Routes& routes);
void addSocialRoutes(Routes& routes);
void addChatRoutes(Routes& routes);
void addRoomRoutes(Routes& routes);
