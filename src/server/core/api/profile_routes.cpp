/*
 * Request handlers with which players change their own account: profile fields, password, email,
 * social link, default status, reset and sign-out. Changes are checked against the current
 * storage, then made in the write of a Stored, and the finish sends or returns the resulting
 * state. The profile, password and email requests share one path through change, which hashes a
 * new password between the first check and the write. Checks that depend on other accounts are
 * repeated inside the write, because earlier writes may have changed the answer.
 */
#include "server/core/api/context.h"
#include "server/core/api/passwords.h"
#include "server/core/api/validation.h"

namespace kelvaro::server {
namespace {

// Turns the requested id into the avatar to store. The marker socialPictureAvatar becomes the
// address of the linked person's picture; another id is validated against the elements that a
// premium or a free player may use.
std::string chosenAvatar(Storage& storage, const UserProfile& profile, const std::string& avatarId)
{
    if (avatarId != socialPictureAvatar)
        return validAvatar(avatarId, profile.premium ? AvatarElements::all : AvatarElements::free);
    if (!profile.facebookId)
        throw Refusal::invalid("avatarId", "not_linked");
    return storage.social.pictureAddress(*profile.facebookId);
}

/// The stored profile with the changes made, once all of them have passed.
UserProfile updated(Storage& storage, UserId user, const ProfileUpdate& update)
{
    // Works on a copy and saves nothing, so it serves both as a check and as the source of the
    // profile to save. Fields that the update leaves out keep their stored values.
    AccountStore& accounts = storage.accounts;
    UserProfile profile = accounts.profile(user);
    if (update.username) {
        profile.username = validUsername(*update.username);
        // A name that nobody has counts as the caller's own through value_or, and so does the name
        // already held, so sending an unchanged name passes. The email below follows the same
        // rule.
        if (accounts.idOfName(profile.username).value_or(user) != user)
            throw Refusal::invalid("username", fieldMessages::nameTakenOnUpdate, profile.username);
    }
    if (update.email) {
        profile.email = validEmail(*update.email);
        if (accounts.idOfEmail(*profile.email).value_or(user) != user)
            throw Refusal::invalid("email", fieldMessages::emailUsed, *profile.email);
    }
    if (update.city)
        profile.city = validCity(*update.city);
    if (update.gender)
        profile.gender = validGender(*update.gender);
    if (update.birthDate)
        profile.birthDate = validBirthDate(*update.birthDate);
    if (update.country)
        profile.country = validCountry(*update.country);
    if (update.avatarId)
        profile.avatar = chosenAvatar(storage, profile, *update.avatarId);
    return profile;
}

// The path of all three update requests: check, hash a new password if there is one, then commit.
// Without a password the commit follows at once, with no hash.
Reply change(Context& context, UserId user, const ProfileUpdate& update)
{
    // Copies the user and the update, because after hashing it is called when change has long
    // returned.
    const auto commit = [&context, user, update](const std::optional<std::string>& passwordHash) -> Reply {
        return Stored{
            .write =
                [user, update, passwordHash](Storage& storage) {
                    // Worked out again from the storage as it is now: the name or email may have
                    // been taken during the hashing or by an earlier write. A refusal here comes
                    // before the save and before the credentials are touched.
                    storage.accounts.save(updated(storage, user, update));
                    if (passwordHash)
                        storage.credentials.setPasswordHash(user, *passwordHash);
                    // A new password or email ends the one-time password; changes to other fields,
                    // such as the city, leave it in force.
                    if (passwordHash || update.email)
                        storage.credentials.revokeOneTimePassword(user);
                },
            .finish = [&context, user] { return jsonResponse(context.presence.wholeProfile(user)); }};
    };
    updated(context.storage, user, update); // refuses before anything slow
    if (!update.password)
        return commit(std::nullopt);
    // validPassword runs before the hashing is asked for, so a refused password costs no
    // background work.
    return afterHashing(validPassword(*update.password), context.settings.hashCost, commit);
}

Reply updateProfile(Context& context, const Call& call)
{
    return change(context, call.user, call.body<ProfileUpdate>());
}

Reply resetPassword(Context& context, const Call& call)
{
    // Only the password is set; the other fields of the update stay empty, so the profile is saved
    // as it stands.
    return change(context, call.user, {.password = call.body<PasswordRequest>().password});
}

Reply resetEmail(Context& context, const Call& call)
{
    return change(context, call.user, {.email = call.body<EmailRequest>().email});
}

SocialId socialIdToLink(Storage& storage, const Call& call)
{
    // The social store says who the token belongs to, so the id to link never comes from the
    // request itself.
    const std::optional<SocialPerson> person =
        storage.social.ownerOf(call.body<LinkFacebookRequest>().facebookToken);
    if (!person)
        throw Refusal::invalid("facebookToken");
    return person->id;
}

/// Refuses a change that would leave an account that nobody can sign in to, or two on one social account.
void requireLinkable(Storage& storage, const UserProfile& profile, const std::optional<SocialId>& socialId)
{
    // An id that no account uses counts as the caller's own, so a new link and a repeated one both
    // pass; only one held by another account is refused.
    if (socialId && storage.accounts.idOfSocial(*socialId).value_or(profile.id) != profile.id)
        throw Refusal(Status::forbidden, errorCodes::facebookAccountAlreadyUsed);
    if (!socialId && !profile.hasPassword)
        throw Refusal(Status::forbidden, "password_required"); // its owner could never sign in again
}

Reply linkFacebook(Context& context, const Call& call)
{
    std::optional<SocialId> socialId;
    // One exact body means unlinking and leaves socialId empty. Another body is read as a link
    // request with a token.
    if (call.request.body != unlinkFacebookBody)
        socialId = socialIdToLink(context.storage, call);
    // This check gives an early refusal, and the one in the write decides: two accounts may ask
    // for the same social id, and the second write must see the first.
    requireLinkable(context.storage, context.storage.accounts.profile(call.user), socialId);

    return Stored{
        .write =
            [user = call.user, socialId](Storage& storage) {
                UserProfile profile = storage.accounts.profile(user);
                requireLinkable(storage, profile, socialId);
                // Puts the new id in place and compares the old one with it. When they are equal
                // there is nothing to save, and the friendships are left alone.
                if (std::exchange(profile.facebookId, socialId) == socialId)
                    return;
                storage.accounts.save(profile);
                // Runs after the new id is saved, and does so for a first link, a switch and an
                // unlinking alike.
                for (const Friendship& friendship : storage.friends.friendsOf(user))
                    storage.friends.partSocially(user, friendship.id);
            },
        .finish = [&context, user = call.user] { return jsonResponse(context.presence.wholeProfile(user)); }};
}

Reply changeDefaultStatus(Context& context, const Call& call)
{
    const PresenceState state = call.body<StateRequest>().state;
    // Only these two states can be chosen as a default; other values of PresenceState are refused
    // before the write.
    if (state != PresenceState::available && state != PresenceState::busy)
        throw Refusal::invalid("state");
    return Stored{.write =
                      [user = call.user, state](Storage& storage) {
                          UserProfile profile = storage.accounts.profile(user);
                          profile.state = state;
                          storage.accounts.save(profile);
                      },
                  .finish =
                      [&context, user = call.user, state] {
                          // The live state changes only after the stored one, so a failed write
                          // leaves both as they were.
                          context.presence.setChosenState(user, state);
                          return emptyResponse();
                      }};
}

Reply resetAccount(Context& context, const Call& call)
{
    return Stored{.write =
                      [user = call.user](Storage& storage) {
                          UserProfile profile = storage.accounts.profile(user);
                          // Replaces the statistics as a whole: the two members named here are
                          // carried over, and the others return to their defaults. A member added
                          // later is reset too unless it is named here.
                          profile.statistics = {.lastGameAt = profile.statistics.lastGameAt,
                                                .bestDivision = profile.statistics.bestDivision};
                          profile.games.clear();
                          profile.nbHelpNeeded.reset();
                          profile.unblockedIn.reset();
                          storage.accounts.save(profile);
                          // The category tallies are kept apart from the profile, so saving the
                          // profile does not clear them.
                          storage.tallies.forgetCategoriesOf(user);
                      },
                  .finish =
                      [&context, user = call.user] {
                          context.presence.sendProfile(user);
                          return emptyResponse();
                      }};
}

/// The game says that it signs out by unlinking its device. It closes its channels itself, and the token that
/// asked dies.
Reply signOut(const Call& call)
{
    call.body<NoData>();
    // The router has accepted this header already, so it begins with the scheme and the rest is
    // the token. It is copied, because the write runs after the call is gone.
    return Stored{.write = [token = call.request.authorization.substr(std::string_view("Token ").size())](
                               Storage& storage) { storage.credentials.endSession(token); },
                  .finish = [] { return emptyResponse(); }};
}

/// Checks the body of a request that leaves this server nothing to do.
Reply linkDevice(Context& context, const Call& call)
{
    // The locale is the one part of the body that is used; it goes to the questions together with
    // the user.
    context.questions.hearLanguage(call.user, call.body<LinkDeviceRequest>().locale);
    return emptyResponse();
}

// Reads the body for its checks and drops the result. It needs no Context, so it is registered
// without with().
template <class Body>
Reply acknowledge(const Call& call)
{
    call.body<Body>();
    return emptyResponse();
}

} // namespace

void addProfileRoutes(Router& router, Context& context)
{
    router.addSignedIn(endpoints::updateProfile, with(context, updateProfile));
    router.addSignedIn(endpoints::resetPassword, with(context, resetPassword));
    router.addSignedIn(endpoints::resetEmail, with(context, resetEmail));
    router.addSignedIn(endpoints::linkFacebook, with(context, linkFacebook));
    router.addSignedIn(endpoints::changeDefaultStatus, with(context, changeDefaultStatus));
    router.addSignedIn(endpoints::resetAccount, with(context, resetAccount));

    // Seasons are settled at once, so there is never a last game to decline.
    router.addSignedIn(endpoints::declineLastGame, acknowledge<LastGameRequest>);

    // No push service is connected, so devices are not kept: only the language that captions are written in.
    router.addSignedIn(endpoints::linkDevice, with(context, linkDevice));
    // The id segment is needed for the path to match, but signOut does not read it: the session
    // that ends is the one that asked.
    router.addSignedIn(Route::withId(endpoints::unlinkDevice), signOut);
}

} // namespace kelvaro::server
