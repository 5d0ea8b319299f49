#include "Data/DataMng.h"
#include "Data/SignInData.h"
#include "Menu/MenuSignin.h"
#include "Menu/MenuSignin2.h"
#include "Protocol/Records.h"
#include "samples/Samples.h"

namespace {

/// A calendar whose first days are claimed, with today's still to claim unless `signedToday`.
void fillCalendar(int days, int today, bool signedToday)
{
    DataMng& hub = *DataMng::Get();
    hub.signInDays().clear();
    for (int day = 0; day < days; ++day) {
        SignInData& data = hub.signInDays().emplace_back();
        data.doubleVipLevel = day % 3 == 1 ? day % 10 : 0;
        data.rewards = {{day % 7 == 6 ? kItemTickets : kItemScore, 1'000 * (day + 1)}};
        if (day % 7 == 3)
            data.rewards.push_back({kItemTickets, 2});
    }
    hub.signInDay = today;
    hub.canSignIn = !signedToday;
}

const samples::Area kDaily{
    {"MenuSignin",
     [] {
         fillCalendar(7, 2, false);
         return new MenuSignin({}, {});
     }},
    {"MenuSignin.signed",
     [] {
         fillCalendar(7, 4, true);
         return new MenuSignin({}, {});
     }},
    {"MenuSignin2",
     [] {
         fillCalendar(30, 9, true);
         return new MenuSignin2;
     }},
};

} // namespace
