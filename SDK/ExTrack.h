/// Reports of starts, logins and purchases, passed to the trackers that the remote configuration switches on.
#pragma once

#include <string>

class ExTrack {
public:
    static void Init(bool = false);

    /// The amount is in cents on the overseas channels and in yuan elsewhere.
    static void Buy(double amount, std::string productId, double quantity, unsigned long orderId);

    static void LogUser(std::string, int);
};

/// Reports the signed-in player to the store SDK behind the "qh" commands.
void Qh360LogUserInfo(int event);
