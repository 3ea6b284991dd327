/*
 * Serves the three ways into an account without a session token: sign-up, login and a mailed
 * one-time password. A handler checks the form and asks its guard for room, then hands back a
 * `Stored` or `Deferred` reply rather than writing anything itself. The `write` part of such a
 * reply changes storage, and `finish` builds the answer afterwards. Session tokens are made before
 * the write, so that both parts carry the same one. Whatever was checked before slow work may have
 * changed by the time of the write, so names, social ids and one-time passwords are looked at
 * again there.
 */
#include "rules/forms.h"
#include "rules/text.h"
#include "server/core/api/context.h"
#include "server/core/api/login_guard.h"
#include "server/core/api/passwords.h"
#include "server/core/api/validation.h"
#include "server/core/support/secrets.h"
#include "server/core/support/throttle.h"

#include <algorithm>

namespace kelvaro::server {
namespace {

using namespace std::chrono_literals;

// The text in `reminder` promises "within the next hour", so the two have to change together.
constexpr auto oneTimePasswordLifetime = 1h;

// Two limits that must both have room: one keeps an account's mailbox from filling up, the other
// holds back an address that tries many accounts.
struct ReminderGuard {
    Throttle byAccount{3, 1h};
    // Counts requests for unknown mail addresses as well, so guessing uses up the allowance.
    Throttle byPeer{30, 1h};
};

/// Accounts that an address has made in the last hour, with those still being made, so that many sent at once
/// get no further than one after the other.
class SignUpGuard : public std::enable_shared_from_this<SignUpGuard> {
public:
    /// Gives its place back when dropped before the account has been made.
    class Place {
    public:
        // Takes over a place that `admit` has already counted; constructing one counts nothing.
        Place(std::shared_ptr<SignUpGuard> guard, std::string peer)
            : guard_(std::move(guard)), peer_(std::move(peer))
        {
        }
        // A copy would give the same place back a second time.
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        // Runs when the last closure holding the place is gone, so a failed hash, a refused write
        // and an abandoned request all give the place back without code of their own.
        ~Place()
        {
            if (!made_)
                guard_->byPeer_.forgive(peer_);
        }

        // Called from the `finish` of `signUp`, once the account is stored; from then on the count
        // stands until the throttle lets it lapse.
        void made() { made_ = true; }

    private:
        // Keeps the guard alive for as long as a sign-up is under way, even if the handler that
        // owns it goes first.
        std::shared_ptr<SignUpGuard> guard_;
        std::string peer_;
        bool made_ = false;
    };

    // Checks and counts in one go, before any slow work. Ten sign-ups sent at once thus take the
    // ten places while their passwords are still being hashed, and the next one is refused.
    std::shared_ptr<Place> admit(const std::string& peer, SteadyTime now)
    {
        if (byPeer_.exhausted(peer, now))
            throw Refusal(Status::tooManyRequests, "too_many_attempts");
        byPeer_.count(peer, now);
        // `shared_from_this` needs a guard that a `shared_ptr` owns already, which is how
        // `addSignInRoutes` makes it.
        return std::make_shared<Place>(shared_from_this(), peer);
    }

private:
    Throttle byPeer_{10, 1h};
};

// One answer for an unknown name, a wrong password and an unknown social token, so the reply does
// not tell which it was. It is returned, not thrown, so that callers can write `throw` where
// control ends.
Refusal authenticationFailed()
{
    return {Status::unauthorised, errorCodes::authenticationFailed};
}

/// The games that held the account's earlier session are sent away once the new one is stored.
HttpResponse displaceAndReply(Context& context, UserId user, const SessionReply& session)
{
    context.lobby.displace(user);
    return jsonResponse(session);
}

// Opens a session for a user whose identity the caller has already proved; nothing is checked
// here. The closures hold copies of the user and the token, as they run after this function has
// returned.
Reply signIn(Context& context, UserId user)
{
    const SessionReply session{makeToken(context.host)};
    return Stored{.write = [user, token = session.token](
                               Storage& storage) { storage.credentials.openSession(user, token); },
                  .finish = [&context, user, session] { return displaceAndReply(context, user, session); }};
}

// Called twice by `signUp`: first to refuse early, before a costly hash, and again inside the
// write, where the answer counts.
void requireUnused(AccountStore& accounts, const UserProfile& profile)
{
    if (accounts.idOfName(profile.username))
        throw Refusal::invalid("username", fieldMessages::nameTakenAtSignUp, profile.username);
    if (profile.email && accounts.idOfEmail(*profile.email))
        throw Refusal::invalid("email", fieldMessages::emailUsed, *profile.email);
}

// Goes from cheap to costly: form, free name, place with the guard, hash, write. A refusal at one
// step spares the later ones.
Reply signUp(Context& context, SignUpGuard& guard, const Call& call)
{
    const auto form = call.body<SignUpRequest>();
    Storage& storage = context.storage;
    UserProfile profile{.username = validUsername(form.username)};
    const std::string password = validPassword(form.password);
    // An empty address counts as none given; `validEmail` would refuse it.
    if (form.email && !form.email->empty())
        profile.email = validEmail(*form.email);
    // Premium can be granted to a name before its account exists, so it is looked up by name and
    // decides which avatar parts the form may use.
    const bool premium = storage.accounts.isGrantedPremium(profile.username);
    profile.avatar = validAvatar(form.avatarId, premium ? AvatarElements::all : AvatarElements::free);
    profile.country = validLocaleCountry(form.country);
    requireUnused(storage.accounts, profile);
    // Taken after the other checks, so a mistyped form or a taken name costs the address nothing.
    const std::shared_ptr<SignUpGuard::Place> place =
        guard.admit(call.request.peer, context.host.steadyNow());

    // The closure owns `place` and passes it on to `finish`. Dropping either one early therefore
    // gives the place back, while `made` settles it after a successful write.
    Deferred hashing = afterHashing(
        password, context.settings.hashCost, [&context, profile, place](const std::string& hash) {
            const SessionReply session{makeToken(context.host)};
            return Stored{.write =
                              [profile, hash, token = session.token](Storage& storage) {
                                  requireUnused(storage.accounts, profile); // someone may have been quicker
                                  const UserId user = storage.accounts.create(profile);
                                  storage.credentials.setPasswordHash(user, hash);
                                  storage.credentials.openSession(user, token);
                              },
                          .finish =
                              [session, place] {
                                  place->made();
                                  return jsonResponse(session, Status::created);
                              }};
        });
    hashing.queued = true; // behind logins, which players who have an account are waiting for
    return hashing;
}

/// The person's name as far as the rules for user names allow, numbered when too short or taken.
std::string usernameFor(AccountStore& accounts, const std::string& personName)
{
    // Bounds the numbered form, underscore and digits included: with four digits, ten characters
    // of the stem remain.
    constexpr std::size_t numberedLength = 15;
    constexpr int firstNumber = 1000; // long enough to fill up the shortest stem

    // Spaces become underscores before the next step, which would otherwise drop them and run the
    // words together.
    std::string stem = lowerAscii(SimplifySpecialChar(replaceAll(personName, " ", "_")));
    // The stem may be empty after this, when no character of the person's name is allowed.
    std::erase_if(stem, [](char c) { return (c < 'a' || c > 'z') && (c < '0' || c > '9') && c != '_'; });
    // `npos` comes back for an empty stem and for one of nothing but underscores; both become
    // "player".
    stem = capitalised(stem.find_first_not_of('_') == std::string::npos ? "player" : stem);

    std::string name = stem;
    // The first round tries the bare stem. For "Alexandrina_b", if taken, the next try is
    // "Alexandrin_1000", cut to ten characters to stay within 15, then "Alexandrin_1001" and so on
    // until a name is both allowed and free.
    for (int number = firstNumber; checkUsername(name) || accounts.idOfName(name); ++number) {
        const std::string digits = std::to_string(number);
        name = stem.substr(0, numberedLength - digits.size() - 1) + "_" + digits;
    }
    return name;
}

// Signs in the owner of a social token, making an account at the first visit.
Reply socialLogin(Context& context, const std::string& token, const std::string& country)
{
    Storage& storage = context.storage;
    const std::optional<SocialPerson> person = storage.social.ownerOf(token);
    if (!person)
        throw authenticationFailed();
    if (const std::optional<UserId> user = storage.accounts.idOfSocial(person->id))
        return signIn(context, *user);

    // The user name stays empty here, since which names are free is settled within the write.
    const UserProfile profile{.avatar = storage.social.pictureAddress(person->id),
                              .country = validLocaleCountry(country),
                              .facebookId = person->id};
    const SessionReply session{makeToken(context.host)};
    // Carries the id from the write, where it is found or created, to `finish`; both closures
    // share this one slot.
    const auto user = std::make_shared<UserId>();
    return Stored{.write =
                      [profile, user, name = person->name, token = session.token](Storage& storage) {
                          // The person may have been given an account meanwhile.
                          *user = storage.accounts.idOfSocial(*profile.facebookId).value_or(0);
                          // Lookup and creation belong to the same write, so two first logins of
                          // one person end up in one account.
                          if (*user == 0) {
                              UserProfile named = profile;
                              named.username = usernameFor(storage.accounts, name);
                              *user = storage.accounts.create(named);
                          }
                          storage.credentials.openSession(*user, token);
                      },
                  .finish = [&context, user, session] { return displaceAndReply(context, *user, session); }};
}

// Tries a social token first, then a one-time password, then the ordinary one. The guard is asked
// before either password is looked at.
Reply login(Context& context, LoginGuard& guard, const Call& call)
{
    const auto form = call.body<LoginRequest>();
    if (form.facebookToken)
        return socialLogin(context, *form.facebookToken, form.country.value_or(""));
    // With both missing, the reply names "username".
    if (!form.username || !form.password)
        throw Refusal::invalid(form.username ? "password" : "username", "missing");

    CredentialStore& credentials = context.storage.credentials;
    // An unknown name becomes user 0 and goes on through the guard like a known one, to fail later
    // with the common answer.
    const UserId user = context.storage.accounts.idOfName(*form.username).value_or(0);
    // Shared by the closures below, since the outcome may be known long after this function has
    // returned.
    const std::shared_ptr<LoginGuard::Attempt> attempt =
        guard.admit(user, call.request.peer, context.host.steadyNow());
    const auto succeed = [&context, attempt, user] {
        attempt->succeeded();
        return signIn(context, user);
    };
    const auto fail = [&context, attempt] {
        // The clock is read anew, as the check may have taken a while since the attempt was
        // admitted.
        attempt->failed(context.host.steadyNow());
        return authenticationFailed();
    };
    // Kept as a closure because it runs either at once or from the `finish` below, after a
    // one-time password turned out to be spent.
    const auto checkPassword = [&credentials, user, password = *form.password, succeed, fail]() -> Reply {
        const std::optional<std::string> hash = credentials.passwordHash(user);
        if (!hash)
            throw fail();
        return afterChecking(password, *hash, [&credentials, user, hash, succeed, fail](bool matches) {
            if (!matches)
                throw fail();
            // Compared with the hash that was checked; without this, an old password could still
            // open a session after it was changed.
            if (credentials.passwordHash(user) != hash)
                throw authenticationFailed(); // changed meanwhile: right once, so no guess
            return succeed();
        });
    };
    // A look that changes nothing, so that ordinary logins need no write at this point.
    if (!credentials.isOneTimePassword(user, *form.password))
        return checkPassword();
    // Of two logins with the same one-time password, both may pass the look above, but the write
    // tells which one spent it. The other falls back to the ordinary password check.
    const auto spent = std::make_shared<bool>(false);
    return Stored{.write =
                      [spent, user, password = *form.password](Storage& storage) {
                          *spent = storage.credentials.spendOneTimePassword(user, password);
                      },
                  .finish = [spent, succeed, checkPassword] { return *spent ? succeed() : checkPassword(); }};
}

/// The forms let other words stand around an address; a mail program would take them for more recipients.
std::string recipientIn(const std::string& email)
{
    // Splits at blanks, brackets, quotes and list separators and takes the first word that looks
    // like an address; with none, the recipient is empty.
    const std::vector<std::string> words = split(email, " ,;:<>()[]\"\\|/");
    const auto found = std::ranges::find_if(words, looksLikeEmail);
    return found == words.end() ? std::string() : *found;
}

Mail reminder(const UserProfile& profile, const std::string& password)
{
    return {.to = recipientIn(profile.email.value_or("")),
            .subject = "Your Kelvaro password",
            .body =
                "Hello " + profile.username +
                ",\n\nYou can log in to Kelvaro once, within the next hour, with:\n\n" +
                "User name: " + profile.username + "\nPassword: " + password +
                "\n\nThen choose a new password in your profile. If you did not ask for this mail, there is\n"
                "nothing to do: your own password still works.\n"};
}

// Stores a one-time password beside the ordinary one and mails it.
Reply remind(Context& context, ReminderGuard& guard, const Call& call)
{
    const std::string email = validEmail(call.body<EmailRequest>().email);
    const std::optional<UserId> user = context.storage.accounts.idOfEmail(email);
    // Unknown addresses share the key "0", which is checked but never counted, so they cannot
    // exhaust each other.
    const std::string account = std::to_string(user.value_or(0));
    const SteadyTime now = context.host.steadyNow();
    if (guard.byPeer.exhausted(call.request.peer, now) || guard.byAccount.exhausted(account, now))
        throw Refusal(Status::tooManyRequests, "too_many_attempts");
    // Counted before the user is known to exist, so a miss costs the caller as much as a hit.
    guard.byPeer.count(call.request.peer, now);
    if (!user)
        throw Refusal::notFound();
    guard.byAccount.count(account, now);

    // Stored first and mailed from `finish`, so no mail goes out for a password that was not
    // stored.
    const std::string password = makeOneTimePassword(context.host);
    return Stored{.write =
                      [user = *user, password](Storage& storage) {
                          storage.credentials.issueOneTimePassword(user, password, oneTimePasswordLifetime);
                      },
                  .finish =
                      [&context, user = *user, password] {
                          context.host.sendMail(reminder(context.storage.accounts.profile(user), password));
                          return emptyResponse();
                      }};
}

} // namespace

// Each guard is made once, here, and lives in its route's handler, so its counts span requests.
// The handlers hold `context` by reference, and it has to outlive the router.
void addSignInRoutes(Router& router, Context& context)
{
    router.addOpen(endpoints::signUp, [&context, guard = std::make_shared<SignUpGuard>()](const Call& call) {
        return signUp(context, *guard, call);
    });
    router.addOpen(endpoints::login, [&context, guard = std::make_shared<LoginGuard>()](const Call& call) {
        return login(context, *guard, call);
    });
    router.addOpen(endpoints::forgetPassword,
                   [&context, guard = std::make_shared<ReminderGuard>()](const Call& call) {
                       return remind(context, *guard, call);
                   });
}

} // namespace kelvaro::server
