/*
 * Plans one local notification for the moment when the player's lives are full again. The time is
 * worked out from the stored profile at each refresh, so a change of lives needs a new call.
 */
#include "services/nf_manager.h"

#include "engine/device/plugins.h"
#include "services/keys.h"
#include "services/localizable.h"

namespace kelvaro {

namespace {

constexpr Millis shortestWaitWorthTelling = 60s;

} // namespace

NFManager::NFManager(NotificationPlugin& plugin, const NSUserDefault& store, const Localizable& texts)
    : plugin_(plugin), store_(store), texts_(texts)
{
}

void NFManager::askPushAuthorization()
{
    plugin_.registerForPush();
}

void NFManager::cancelNotification()
{
    plugin_.cancelAll();
}

void NFManager::refresh()
{
    using namespace std::chrono;
    // Comes before the early returns, so that an old notification does not stay planned when no
    // new one is due.
    cancelNotification();
    const auto profile = store_.getObjectForKey(keys::profil);
    if (!profile || profile->nbLives == unlimitedLives)
        return;

    seconds wait = round<seconds>(profile->nextLifeIn);
    // The first life takes nextLifeIn and each further one nextLifeRate: with 3 missing, 120 s and
    // 600 s give 120 + 2 * 600 = 1320 s. With none missing, the formula would subtract a rate.
    if (const int missing = profile->maxLives() - profile->nbLives; missing != 0)
        wait += round<seconds>((missing - 1) * profile->nextLifeRate);
    if (wait <= shortestWaitWorthTelling)
        return;
    plugin_.schedule({.delay = wait,
                      .alert = texts_.string("LOCAL_NOTIFICATION_FULL_LIVES"),
                      .badge = 1,
                      .sound = "sounds/local_notif.wav",
                      .custom = {{"msg", "full_lives"}}});
}

} // namespace kelvaro
