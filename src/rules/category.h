// The kinds of question.
#pragma once

#include "rules/record.h"

#include <array>

namespace kelvaro {

/// `unknown` stands for a name that this version has never heard of.
enum class Category { flags, localization, capitals, inversedFlags, photos, unknown };

constexpr std::array<std::string_view, 6> wireNames(Category)
{
    return {"flags", "localization", "capitals", "inversed_flags", "photos", "unknown"};
}

inline constexpr std::array allCategories{Category::flags, Category::localization, Category::capitals,
                                          Category::inversedFlags, Category::photos};

} // namespace kelvaro
