/*
 * Turns the message type list into a vector of function pointers on first use. No message is
 * constructed until a test calls one of them, and a filled sample gets its values by handing a
 * FieldFiller to the message's own `fields`.
 */
#pragma once

/// Every message class behind one plain table, so that tests can go through the catalogue in an ordinary loop.

#include "Protocol/Catalogue.h"

#include <memory>
#include <span>

struct MessageSample {
    uint16_t id;
    std::unique_ptr<ExternalMessageBase> (*makeEmpty)();
    /// No field is zero or empty, and neighbouring bytes differ.
    std::unique_ptr<ExternalMessageBase> (*makeFilled)();
};

class FieldFiller {
public:
    bool operator()(auto&... fields)
    {
        (fill(fields), ...);
        return true;
    }

private:
    static constexpr size_t kListSize = 3;

    template <RawField T>
    void fill(T& value)
    {
        // The modulo is taken before the addition, which keeps each byte within 1 to 255: counter
        // 254 gives 255, and counter 255 wraps round to 1 without passing zero.
        for (std::byte& byte : std::as_writable_bytes(std::span(&value, 1)))
            byte = std::byte(1 + mCounter++ % 255);
    }

    template <class T>
    void fill(std::vector<T>& list)
    {
        list.resize(kListSize);
        for (T& element : list)
            fill(element);
    }

    void fill(std::string& text) { text = "text " + std::to_string(mCounter++); }

    unsigned mCounter = 0;
};

template <class M, bool Filled>
std::unique_ptr<ExternalMessageBase> makeSample()
{
    // Held as the concrete class until the end, because `fields` is called on M itself and not
    // through the base class.
    auto* message = new M;
    if constexpr (Filled) {
        FieldFiller filler;
        message->fields(filler);
    }
    return std::unique_ptr<ExternalMessageBase>(message);
}

template <class... Messages>
std::vector<MessageSample> samplesOf(MessageList<Messages...>)
{
    return {{Messages::kId, makeSample<Messages, false>, makeSample<Messages, true>}...};
}

inline const std::vector<MessageSample>& messageSamples()
{
    static const auto samples = samplesOf(MessageCatalogue());
    return samples;
}
