// Plays a season of duels in the bottom division, and trainings, through the server's own draw, and counts
// the questions that players meet again.
#include "loopback/folders.h"
#include "loopback/messages.h"
#include "server/core/core.h"
#include "server/core/play/duel_maker.h"
#include "server/core/storage/writer.h"
#include "support/figures.h"

#include <iostream>
#include <set>

namespace kelvaro::server {
namespace {

// An even number, so that everybody has an opponent in each round: 500 duels.
constexpr int players = 1'000;
constexpr int trainees = 200;
constexpr int photosPerTraining = 15;

/// Runs each write at once, as the test hosts do; nothing else is needed of a host here.
class SeasonHost : public Host {
public:
    // Both clocks stand still and wake-ups are dropped, so a whole season is played at one
    // instant.
    Instant now() const override { return at_; }
    SteadyTime steadyNow() const override { return {}; }
    void wakeAt(SteadyTime) override {}
    void runInBackground(std::function<void()> work, std::function<void()> done) override
    {
        // Work and its completion both run before the call returns, so callers can use the results
        // on the next line.
        work();
        done();
    }
    void runWrite(std::function<void()> work, std::function<void()> done) override
    {
        work();
        done();
    }
    std::string secretBytes(std::size_t count) override { return std::string(count, 's'); }
    void sendMail(const Mail&) override {}
    void send(SocketId, std::string) override {}
    void close(SocketId, int) override {}
    void log(std::string_view line) override { std::cerr << line << '\n'; }

private:
    Instant at_{std::chrono::sys_days{std::chrono::year{2030} / 1 / 1}};
};

/// The parts of a server that draw up duels and training games.
struct Drawing {
    // The order of these members matters: each is built from references to ones above it. The
    // fixed seed makes the draws repeatable.
    Settings settings{.questions = loadQuestionBank(assetsFolder()), .seed = 1};
    SeasonHost host;
    Storage storage{settings, host};
    StorageWriter writer{settings, host, storage};
    Random random{settings.seed};
    QuestionSource questions{settings, storage, writer, random, host};
    DuelMaker maker{storage, questions, random, host};

    /// New accounts, all in the bottom division.
    std::vector<UserId> signUp(int count, const std::string& prefix)
    {
        std::vector<UserId> users;
        // Both callbacks refer to local variables, which holds only because the host runs the
        // write before this function returns. The list is then already full.
        writer.write(
            [&](Storage& written) {
                for (int number = 0; number < count; ++number)
                    users.push_back(written.accounts.create({.username = prefix + std::to_string(number),
                                                             .avatar = freeAvatar(),
                                                             .country = "FR"}));
            },
            [](const std::exception_ptr& failure) {
                // A null pointer means that the write succeeded. A failure is thrown on, so the
                // bench doesn't continue with accounts that were never made.
                if (failure)
                    std::rethrow_exception(failure);
            });
        return users;
    }

    std::vector<QuestionRecord> train(UserId user, Category category, int easiest, int hardest)
    {
        // The category and the user are passed as views of one element each. They point at this
        // function's own parameters, which outlive the draw.
        return questions.forPlayer(questions.draw({.categories = {&category, 1},
                                                   .count = photosPerTraining,
                                                   .easiest = easiest,
                                                   .hardest = hardest},
                                                  {&user, 1}),
                                   user);
    }
};

struct Repeats {
    double sharePercent = 0;
    double medianDuelsBefore = 0; ///< Counting a player who met none as having played a whole season.
};

/// Every player plays each duel of the season against another one drawn at random.
Repeats playSeason(Drawing& drawing)
{
    const std::vector<UserId> users = drawing.signUp(players, "duellist_");
    std::map<UserId, std::set<QuestionId>> met;
    std::map<UserId, int> duelsBeforeRepeat;
    // A copy to shuffle, while the accounts keep their order in the list that the results are
    // gathered from.
    std::vector<UserId> order = users;
    for (int duel = 0; duel < GAMES_IN_SEASON; ++duel) {
        drawing.random.shuffle(order);
        // Neighbours in the shuffled order become opponents, so nobody plays twice in a round. An
        // odd player at the end would sit it out.
        for (std::size_t at = 0; at + 1 < order.size(); at += 2) {
            const NewDuel made = drawing.maker.make({.players = {order[at], order[at + 1]}});
            for (const UserId user : {order[at], order[at + 1]}) {
                for (const QuestionRef& question : made.duel.questions) {
                    // Insertion fails for a question the player has met before. Only the first
                    // such duel is kept, and as duels count from 0, its index is the number played
                    // before it: a repeat in the fourth duel records 3.
                    if (!met[user].insert(question.id).second)
                        duelsBeforeRepeat.try_emplace(user, duel);
                }
            }
        }
    }
    std::vector<double> before;
    for (const UserId user : users) {
        const auto found = duelsBeforeRepeat.find(user);
        before.push_back(found == duelsBeforeRepeat.end() ? GAMES_IN_SEASON : found->second);
    }
    // The map has one entry for each player who met a repeat, however many they met: 5 entries
    // among 1,000 players make 0.5 %.
    return {.sharePercent = 100.0 * static_cast<double>(duelsBeforeRepeat.size()) / players,
            .medianDuelsBefore = bench::percentile(before, 50)};
}

/// How many photos a new player's second photo training shares with the first, on average.
double sharedPhotos(Drawing& drawing, int easiest, int hardest)
{
    int shared = 0;
    // Each band signs up trainees of its own, with its lower bound in their names
    // ("trainee_35_0"), so they come with no earlier training and names don't clash in the shared
    // storage.
    for (const UserId user : drawing.signUp(trainees, "trainee_" + std::to_string(easiest) + "_")) {
        std::set<QuestionId> first;
        for (const QuestionRecord& question : drawing.train(user, Category::photos, easiest, hardest))
            first.insert(question.id);
        // Asks for the same band again and counts the photos already in the first set, so each
        // trainee adds between 0 and 15.
        for (const QuestionRecord& question : drawing.train(user, Category::photos, easiest, hardest))
            shared += first.contains(question.id) ? 1 : 0;
    }
    // 300 shared photos among 200 trainees give 1.5. The cast keeps the fraction.
    return static_cast<double>(shared) / trainees;
}

int measure()
{
    // The season and all three bands use the same storage and random numbers, so changing their
    // order can change the figures.
    Drawing drawing;
    bench::Figures figures;
    const Repeats season = playSeason(drawing);
    // With a limit of 0, a single player who meets one repeat is enough to exceed it.
    figures.atMost("players of the bottom division who meet a repeat in a season", season.sharePercent, 0,
                   "%");
    bench::Figures::beside("duels before the first, median (10: none)", season.medianDuelsBefore, "duels");
    struct Band {
        const char* name;
        int easiest;
        int hardest;
    };
    // Neighbouring bands share a bound: 35 ends the easy one and begins the medium one.
    for (const Band& band : {Band{"easy", 0, 35}, Band{"medium", 35, 65}, Band{"hard", 65, 100}}) {
        const std::string name =
            std::string("photos that a second ") + band.name + " photo training of 15 repeats";
        figures.atMost(name.c_str(), sharedPhotos(drawing, band.easiest, band.hardest), 3, "photos");
    }
    return figures.exitCode();
}

} // namespace
} // namespace kelvaro::server

int main()
{
    // A failed sign-up or any other exception ends the bench with a message and a failing exit
    // code, before the remaining figures are taken.
    try {
        return kelvaro::server::measure();
    } catch (const std::exception& failure) {
        std::cerr << "repeats_bench: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
