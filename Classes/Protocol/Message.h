#pragma once

#include "Protocol/ExternalMessageBase.h"
#include "Protocol/Fields.h"

/// The result byte of a reply that succeeded. Each reply names its own refusals.
inline constexpr uint8_t kResultOk = 0;

/// The body of a message that is only a header.
struct NoFields {
    bool fields(auto&) { return true; }
};

/// The body of a reply that says only how the request went.
struct ResultOnly {
    uint8_t result = 0;

    bool fields(auto& visit) { return visit(result); }
};

/// Makes a message class from an id and one list of fields, which serves both directions.
///
/// `Self` hands its fields to a visitor in wire order, or takes them from a `Body` that it shares with other messages.
/// The list is a template, so a file compiles only the messages that it uses. A request that is answered names its
/// reply, `using Reply = struct res_x;`, which also declares the reply where it comes further down.
template <class Self, uint16_t Id, class Body = NoFields>
struct Message : ExternalMessageBase, Body {
    static constexpr uint16_t kId = Id;

    Message() : ExternalMessageBase(Id) {}

    bool serialize(Serializer& serializer) final
    {
        FieldWriter writer(serializer);
        return ExternalMessageBase::serialize(serializer) && self().fields(writer) && patchLength(serializer);
    }

    bool deserialize(Serializer& serializer) final
    {
        FieldReader reader(serializer);
        return ExternalMessageBase::deserialize(serializer) && self().fields(reader);
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};
