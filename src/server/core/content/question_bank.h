// The questions, and how a game's worth of them is drawn.
#pragma once

#include "rules/duel.h"
#include "rules/random.h"

#include <map>
#include <set>
#include <span>

namespace kelvaro::server {

inline constexpr std::string_view photosPath = "/kelvaro/photos/";
inline constexpr int hardestDifficulty = 100;

/// Questions that players have met lately, each with how lately: from 0, the longest ago, to below
/// `QuestionBank::mostSeen`.
using SeenQuestions = std::map<QuestionId, int>;

struct QuestionWishes {
    std::span<const Category> categories; ///< Each question is of one of these, drawn with even odds.
    int count = questionsPerDuel;
    int easiest = 0;
    int hardest = hardestDifficulty;
    SeenQuestions seen;
};

class QuestionBank {
public:
    /// The most that one draw may ask for, and so the least that each category must hold.
    static constexpr int largestDraw = 20;
    /// How far a draw leaves the range of difficulty sooner than ask a question that was seen lately.
    static constexpr int sparingReach = 10;
    static constexpr int mostSeen = 1000;

    /// Throws `std::runtime_error` when `json` is not a bank, or too thin a one.
    explicit QuestionBank(std::string_view json);
    // The index by id points into the entries, so a bank stays where it was made.
    QuestionBank(const QuestionBank&) = delete;
    QuestionBank& operator=(const QuestionBank&) = delete;

    /// The version of the name lists that the questions need.
    double version() const { return version_; }
    /// Also true of a retired question: one no longer drawn, that stored games and reports may still name.
    bool contains(const QuestionId& id) const { return entries_.contains(id); }

    /// Whether some caption of the bank is written in `language`.
    bool speaks(const std::string& language) const { return languages_.contains(language); }

    /// Exactly `count` different questions. Fresh ones come first: those not `seen` that lie within
    /// `sparingReach` of the range of difficulty. Among the fresh, and then among the rest, it leaves the
    /// range by as little as it can sooner than ask about one country twice, and asks those seen longest ago
    /// first. Photos get addresses below `publicUrl`, and captions in English.
    std::vector<QuestionRecord> draw(const QuestionWishes& wishes, Random& random,
                                     const std::string& publicUrl) const;

    /// Gives each of `questions` that has a caption the one written in `language`, or else the English one.
    void caption(std::vector<QuestionRecord>& questions, const std::string& language) const;

private:
    struct Entry {
        QuestionId id;
        Category type = Category::unknown;
        std::string question;
        std::vector<std::string> answers;
        std::map<std::string, std::string> tips; ///< Captions by language, English always among them.
        std::string country;
        int difficulty = 0;

        QuestionRecord record(const std::string& publicUrl) const;
        std::optional<std::string> captionIn(const std::string& language) const;
        void members(JsonValue& json);
    };
    struct File;

    const Entry& drawOne(const QuestionWishes& wishes, const std::vector<const Entry*>& drawn,
                         Random& random) const;

    double version_ = 0;
    std::array<std::vector<Entry>, allCategories.size()> byCategory_;
    std::map<QuestionId, const Entry*> entries_; ///< Retired questions have none.
    std::set<std::string> languages_;
};

} // namespace kelvaro::server
