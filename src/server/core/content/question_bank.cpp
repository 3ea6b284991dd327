/*
 * Loads the question bank from JSON, checks it, and draws questions that suit a game's wishes. The
 * constructor sorts the entries by category and then builds an index by id that points at them,
 * with null for retired ids. A draw picks a category for each round and takes the entry with the
 * lowest penalty there, breaking ties at random. Drawn records start with English captions, which
 * caption() can later swap for another language through the index.
 */
#include "server/core/content/question_bank.h"

#include "rules/json.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace kelvaro::server {

struct QuestionBank::File {
    double version = 0;
    std::vector<Entry> questions;
    std::vector<QuestionId> retired;

    void members(JsonValue& json)
    {
        json("version", version);
        json("questions", questions);
        json("retired", retired);
    }
};

void QuestionBank::Entry::members(JsonValue& json)
{
    json("id", id);
    json("type", type);
    json("question", question);
    json("answers", answers);
    json("tips", tips);
    json("country", country);
    // The penalties in drawOne() count on this range: a much larger difficulty could outweigh a
    // repeated country.
    json("difficulty", difficulty, 0, hardestDifficulty);
}

QuestionRecord QuestionBank::Entry::record(const std::string& publicUrl) const
{
    QuestionRecord record{.id = id, .type = type, .question = question, .tips = captionIn("en")};
    // Only the file name is kept: "a/b/tower.jpg" becomes the public address, the photos path and
    // "tower.jpg". Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole text
    // stays.
    if (type == Category::photos)
        record.question = publicUrl + std::string(photosPath) + question.substr(question.rfind('/') + 1);
    // The copy checks no bounds; it relies on the constructor having refused entries with another
    // number of answers.
    std::ranges::copy(answers, record.answers.values.begin());
    return record;
}

// An empty caption counts as a missing one and falls back to English; a question without captions
// gives nullopt.
std::optional<std::string> QuestionBank::Entry::captionIn(const std::string& language) const
{
    for (const std::string& each : {language, std::string("en")}) {
        if (const auto found = tips.find(each); found != tips.end() && !found->second.empty())
            return found->second;
    }
    return std::nullopt;
}

QuestionBank::QuestionBank(std::string_view json)
{
    std::optional<File> file = decode<File>(json, Decoding::strict);
    if (!file)
        throw std::runtime_error("the question bank cannot be read");
    version_ = file->version;
    for (Entry& entry : file->questions) {
        // The emplace comes last, so an id is claimed only after the other checks pass, and it
        // fails on a duplicate. The pointer stays null for now because the entry is about to move.
        if (entry.type == Category::unknown || entry.answers.size() != answersPerQuestion ||
            !entry.id.number() || (!entry.tips.empty() && !entry.tips.contains("en")) ||
            !entries_.emplace(entry.id, nullptr).second)
            throw std::runtime_error("question " + entry.id.text() + " of the bank is faulty");
        for (const auto& [language, caption] : entry.tips)
            languages_.insert(language);
        byCategory_.at(static_cast<std::size_t>(entry.type)).push_back(std::move(entry));
    }
    // The entries stay where they are from here on.
    for (const std::vector<Entry>& entries : byCategory_) {
        // Pointers are taken only now, since a vector that grows moves its entries and would leave
        // earlier pointers dangling.
        for (const Entry& entry : entries)
            entries_[entry.id] = &entry;
    }
    for (const QuestionId& id : file->retired) {
        // Fails both for an id listed twice here and for one that a live question holds.
        if (!id.number() || !entries_.emplace(id, nullptr).second)
            throw std::runtime_error("question " + id.text() +
                                     " of the bank is retired twice or still asked");
    }
    // Keeps drawOne() from running dry: even if 19 questions have come from one category, a
    // twentieth is left there.
    if (std::ranges::any_of(byCategory_, [](const auto& entries) { return entries.size() < largestDraw; }))
        throw std::runtime_error("the question bank has too few questions in some category");
}

std::vector<QuestionRecord> QuestionBank::draw(const QuestionWishes& wishes, Random& random,
                                               const std::string& publicUrl) const
{
    std::vector<const Entry*> drawn;
    std::vector<QuestionRecord> questions;
    for (int round = 0; round < wishes.count; ++round) {
        drawn.push_back(&drawOne(wishes, drawn, random));
        questions.push_back(drawn.back()->record(publicUrl));
    }
    return questions;
}

void QuestionBank::caption(std::vector<QuestionRecord>& questions, const std::string& language) const
{
    for (QuestionRecord& question : questions) {
        const auto found = entries_.find(question.id);
        // An unknown or retired id leaves the caption as it was.
        if (found != entries_.end() && found->second)
            question.tips = found->second->captionIn(language);
    }
}

const QuestionBank::Entry& QuestionBank::drawOne(const QuestionWishes& wishes,
                                                 const std::vector<const Entry*>& drawn, Random& random) const
{
    // In this order: fresh or not, a country not yet asked or not, how far outside the range, and how lately
    // seen. A question seen lately counts as lying `sparingReach` further out, and a step counts `mostSeen`.
    constexpr std::int64_t step = mostSeen;
    constexpr std::int64_t repeatedCountry = 1'000 * (hardestDifficulty + sparingReach + 1) * step;
    constexpr std::int64_t stale = 2 * repeatedCountry;

    std::vector<const Entry*> fittest;
    std::int64_t leastMisfit = std::numeric_limits<std::int64_t>::max();
    for (const Entry& entry : byCategory_.at(static_cast<std::size_t>(random.pick(wishes.categories)))) {
        if (std::ranges::find(drawn, &entry) != drawn.end())
            continue;
        // With a range of 30 to 50, a difficulty of 57 lies 7 steps out and scores 7,000.
        std::int64_t misfit =
            step * std::max({0, wishes.easiest - entry.difficulty, entry.difficulty - wishes.hardest});
        // Adds 11,001 to 11,999, growing with how lately it was seen. That is less than one step
        // of spread, so recency only decides between seen questions equally far out.
        if (const auto seen = wishes.seen.find(entry.id); seen != wishes.seen.end())
            misfit += step * (sparingReach + 1) + 1 + std::clamp(seen->second, 0, mostSeen - 2);
        // An unseen question 10 steps out scores 10,000 and stays fresh; one step more, or having
        // been seen, makes it stale. Stale adds 222,000,000 and a repeated country 111,000,000, so
        // a fresh question about a repeated country still beats every stale one.
        if (misfit > step * sparingReach)
            misfit += stale;
        if (std::ranges::find(drawn, entry.country, &Entry::country) != drawn.end())
            misfit += repeatedCountry;
        // A lower score discards the earlier candidates; the next test then adds this entry, as it
        // does for ties.
        if (misfit < leastMisfit) {
            leastMisfit = misfit;
            fittest.clear();
        }
        if (misfit == leastMisfit)
            fittest.push_back(&entry);
    }
    return *random.pick(fittest);
}

} // namespace kelvaro::server
