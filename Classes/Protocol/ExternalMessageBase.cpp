/*
 * Writes and reads the four header bytes that come before a message's own fields, and overwrites
 * the length once it is known.
 */
#include "Protocol/ExternalMessageBase.h"

#include "Protocol/Fields.h"

bool ExternalMessageBase::serialize(Serializer& serializer)
{
    return FieldWriter(serializer)(mFrameLength, mMessageId);
}

bool ExternalMessageBase::deserialize(Serializer& serializer)
{
    return FieldReader(serializer)(mFrameLength, mMessageId);
}

bool ExternalMessageBase::patchLength(Serializer& serializer)
{
    mFrameLength = static_cast<uint16_t>(serializer.position());
    // Offset 0 holds the length; the id after it stays as written.
    return serializer.write(0, &mFrameLength, sizeof mFrameLength);
}
