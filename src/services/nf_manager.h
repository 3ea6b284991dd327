// Push registration, and the local notification that the lives are full again.
#pragma once

namespace kelvaro {

class Localizable;
class NotificationPlugin;
class NSUserDefault;

class NFManager {
public:
    NFManager(NotificationPlugin& plugin, const NSUserDefault& store, const Localizable& texts);

    /// The token comes later, as an event of the plug-in.
    void askPushAuthorization();

    void cancelNotification();

    /// Schedules the notification anew from the stored profile, unless the wait is a minute or less.
    void refresh();

private:
    NotificationPlugin& plugin_;
    const NSUserDefault& store_;
    const Localizable& texts_;
};

} // namespace kelvaro
