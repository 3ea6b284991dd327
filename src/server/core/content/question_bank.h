// The questions, and how a game's worth of them is drawn.
#pragma once

#include "rules/duel.h"
#include "rules/random.h"

#include <set>
#include <span>

namespace kelvaro::server {

inline constexpr std::string_view photosPath = "/kelvaro/photos/";
inline constexpr int hardestDifficulty = 100;

struct QuestionWishes {
    std::span<const Category> categories; ///< Each question is of one of these, drawn with even odds.
    int count = questionsPerDuel;
    int easiest = 0;
    int hardest = hardestDifficulty;
};

class QuestionBank {
public:
    /// The most that one draw may ask for, and so the least that each category must hold.
    static constexpr int largestDraw = 20;

    /// Throws `std::runtime_error` when `json` is not a bank, or too thin a one.
    explicit QuestionBank(std::string_view json);

    /// The version of the name lists that the questions need.
    double version() const { return version_; }
    /// Also true of a retired question: one no longer drawn, that stored games and reports may still name.
    bool contains(const QuestionId& id) const { return ids_.contains(id); }

    /// Exactly `count` different questions. It leaves the range of difficulty, by as little as it can, sooner
    /// than ask about one country twice. Photos get addresses below `publicUrl`.
    std::vector<QuestionRecord> draw(const QuestionWishes& wishes, Random& random,
                                     const std::string& publicUrl) const;

private:
    struct Entry {
        QuestionId id;
        Category type = Category::unknown;
        std::string question;
        std::vector<std::string> answers;
        std::optional<std::string> tips;
        std::string country;
        int difficulty = 0;

        QuestionRecord record(const std::string& publicUrl) const;
        void members(JsonValue& json);
    };
    struct File;

    const Entry& drawOne(const QuestionWishes& wishes, const std::vector<const Entry*>& drawn,
                         Random& random) const;

    double version_ = 0;
    std::array<std::vector<Entry>, allCategories.size()> byCategory_;
    std::set<QuestionId> ids_;
};

} // namespace kelvaro::server
