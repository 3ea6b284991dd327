/*
 * Request handlers for what friends give each other: lives, which wait as notifications until
 * accepted, and help for a player whose division is locked. Reads and checks on friendship are
 * made straight away, while changes to gifts, helps and profiles are made in the write of a
 * Stored. Where a decision depends on data that an earlier write may change, it is made inside the
 * write, and the finish only answers or sends events.
 */
#include "server/core/api/context.h"
#include "server/core/api/validation.h"

#include <algorithm>

namespace kelvaro::server {
namespace {

Reply getNotifications(Context& context, const Call& call)
{
    Storage& storage = context.storage;
    NotificationsReply reply;
    for (const LifeGift& gift : storage.friends.waitingLives(call.user)) {
        const PlayerCard sender = storage.accounts.card(gift.sender);
        const SocialId socialId = sender.socialId.value_or("");
        // The name shown is the social one when this lookup finds a person, and the sender's
        // username otherwise.
        const std::optional<SocialPerson> person = storage.social.find(socialId);
        reply.data.push_back({NotificationId(gift.id), socialId, person ? person->name : sender.username});
    }
    return jsonResponse(reply);
}

/// Those of the request's targets who are the sender's friends, here or on the social network.
std::vector<UserId> recipientsOf(Storage& storage, UserId sender, const SendNotificationRequest& request)
{
    std::vector<UserId> recipients = request.targetIds;
    // Targets who are not friends of the sender are dropped without a refusal, so the reply does
    // not tell which ones counted.
    std::erase_if(recipients, [&](UserId target) { return !storage.friends.between(sender, target); });
    // A sender without a social id can reach friends by user id only; the social targets are then
    // ignored.
    if (!storage.accounts.card(sender).socialId)
        return recipients;
    for (const SocialId& id : request.targetFbIds) {
        const std::optional<UserId> target = storage.accounts.idOfSocial(id);
        // A social target counts only when an account is linked to it, that account is not the
        // sender's own, and the social store finds the person.
        if (target && *target != sender && storage.social.find(id))
            recipients.push_back(*target);
    }
    return recipients;
}

Reply sendNotification(Context& context, const Call& call)
{
    Storage& storage = context.storage;
    const auto request = call.body<SendNotificationRequest>();
    if (request.type != sendLifeNotification)
        throw Refusal::invalid("type");
    // Both sizes are checked before recipientsOf runs, since it makes lookups for each id in the
    // lists.
    checkListSize(request.targetFbIds.size(), "targetFbIds");
    checkListSize(request.targetIds.size(), "targetIds");
    // Recipients and time are settled when the request arrives and copied into the write, which
    // may run later.
    return Stored{.write =
                      [user = call.user, recipients = recipientsOf(storage, call.user, request),
                       now = context.host.now()](Storage& storage) {
                          for (const UserId recipient : recipients)
                              storage.friends.giveLife(user, recipient, now);
                      },
                  .finish = [] { return emptyResponse(); }};
}

// No profile follows: the game credits the lives itself, and would count them twice.
Reply cleanNotifications(Context&, const Call& call)
{
    // This handler serves a route with an id and one without. Without an id the gift stays empty,
    // and acceptLives is asked for no gift in particular.
    const auto gift = call.id.empty() ? std::nullopt : std::optional(call.numericId());
    return Stored{.write =
                      [user = call.user, gift](Storage& storage) {
                          const int lives = storage.friends.acceptLives(user, gift);
                          // Zero lives for a named gift means that there was nothing to accept.
                          // Without a name it is no error, and the profile is saved unchanged. The
                          // throw comes before the save.
                          if (gift && lives == 0)
                              throw Refusal::notFound();
                          UserProfile profile = storage.accounts.profile(user);
                          // unlimitedLives is a marker and no amount, so it must be neither added
                          // to nor capped. Otherwise the sum stops at the maximum: with maxLives()
                          // at 5, 4 lives and 3 gifts make 5.
                          if (profile.nbLives != unlimitedLives)
                              profile.nbLives = std::min(profile.nbLives + lives, profile.maxLives());
                          storage.accounts.save(profile);
                      },
                  .finish = [] { return emptyResponse(); }};
}

Reply sendHelp(Context& context, const Call& call)
{
    const UserId helped = call.numericId();
    if (!context.storage.friends.between(call.user, helped))
        throw Refusal::notFound();

    // How many helps are still needed, once this one has been stored.
    const auto needed = std::make_shared<std::optional<int>>();
    // The write and the finish share the needed count through the pointer. It stays empty when the
    // write returns early, and the finish then answers without sending an event.
    return Stored{.write =
                      [needed, helped, helper = call.user](Storage& storage) {
                          UserProfile profile = storage.accounts.profile(helped);
                          // Tested inside the write, so that of two requests by the same helper
                          // the second finds the first one's help and does not count again.
                          if (!profile.isDivisionLocked() || storage.friends.hasHelped(helped, helper))
                              return;
                          // A missing count is taken as 1, so a single help brings it to 0; a
                          // stored 3 becomes 2.
                          profile.nbHelpNeeded = profile.nbHelpNeeded.value_or(1) - 1;
                          storage.friends.addHelp(helped, helper);
                          storage.accounts.save(profile);
                          *needed = profile.nbHelpNeeded;
                      },
                  .finish =
                      [&context, needed, helped] {
                          if (!*needed)
                              return emptyResponse();
                          // The game counts the event down from its stored profile, which must still be the
                          // old one.
                          context.presence.send(helped, events::userReceivedHelp);
                          // The new profile follows the event only when no more help is needed;
                          // above zero the event alone is sent.
                          if (**needed == 0)
                              context.presence.sendProfile(helped);
                          return emptyResponse();
                      }};
}

} // namespace

void addGiftRoutes(Router& router, Context& context)
{
    router.addSignedIn(endpoints::getNotifications, with(context, getNotifications));
    router.addSignedIn(endpoints::sendNotification, with(context, sendNotification));
    router.addSignedIn(endpoints::cleanNotifications, with(context, cleanNotifications));
    // The same handler as the line above, here with one more path segment that names a single
    // gift.
    router.addSignedIn(Route::withId(endpoints::cleanNotifications), with(context, cleanNotifications));
    router.addSignedIn(Route::withId(endpoints::sendHelp), with(context, sendHelp));
}

} // namespace kelvaro::server
