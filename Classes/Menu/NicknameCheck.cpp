/*
 * Tests a name rule by rule and returns the key of the first one broken, so the order decides
 * which tip is seen.
 */
#include "Menu/NicknameCheck.h"

#include "Config/GlobalText.h"
#include "Protocol/Nickname.h"

std::string nicknameProblem(const std::string& nickname)
{
    if (nickname.empty())
        return "NickInvalid";
    if (nickname.find('@') != std::string::npos)
        return "NickNoAt";
    // The word check gets a copy, so the width below is measured on the name as typed.
    if (std::string lowered = nickname; !Global::IsValidNickName(lowered))
        return "ThisNicknameContainsInappropriateWords";
    if (Nickname::width(nickname) > Nickname::kMostWidth)
        return "NickTooLong";
    return {};
}
