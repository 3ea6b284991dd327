// A player's look: the catalogue of elements and colours, and the code that names one of each.
#pragma once

#include "rules/profile.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

class Random;

struct AvatarColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const AvatarColor&) const = default;
};

/// Elements and colours are numbered from 1.
struct AvatarCategory {
    std::string_view id;
    std::vector<std::string> elements; ///< The stems of the preview pictures; "none" has no picture.
    std::vector<AvatarColor> colors;   ///< Empty for a category that is drawn untinted.
    std::vector<int> free_elements;    ///< What a player without the premium right may wear.
    int free_colors = 0;               ///< A random free look keeps to the first so many; 0 for all.
    std::string_view
        gender_elements; ///< 'm', 'f' or '-' (either) for each element; empty when all suit both.

    int elementCount() const { return static_cast<int>(elements.size()); }
    int colorCount() const { return colors.empty() ? 1 : static_cast<int>(colors.size()); }
};

/// The positions of the categories, in the catalogue and in an `AvatarList`.
namespace avatarPart {
enum : std::size_t {
    skin,
    hairstyle,
    mouth,
    nose,
    eyes,
    eyebrows,
    facialhair,
    faceextras,
    glasses,
    accessories,
    clothes,
    background,
    count
};
}

struct AvatarChoice {
    int element = 1;
    int color = 1;

    bool operator==(const AvatarChoice&) const = default;
};

using AvatarList = std::array<AvatarChoice, avatarPart::count>;

enum class AvatarElements { free, all };

/// What is left open is drawn at random.
struct AvatarWishes {
    std::optional<AvatarElements> elements;
    Gender gender = Gender::notGiven;
    std::optional<int> division; ///< The higher it is, the likelier a look from all elements.
};

struct RandomAvatar {
    AvatarList list;
    std::string code;
};

/// One picture of a drawn avatar.
struct AvatarLayer {
    std::string picture;
    std::optional<AvatarColor> tint;
};

namespace AvatarModel {

const std::array<AvatarCategory, avatarPart::count>& getElements();

/// Null outside 0 to 11.
const AvatarCategory* getCategoryForPos(int pos);

bool isColoredCategory(std::string_view id);

/// Whatever else stands in an avatar field is a picture's address. The code's first piece is not examined,
/// so a valid code is still outside input.
bool isValidCode(std::string_view code);

/// Nothing for an invalid code. A number below 1 or with a fraction becomes 1.
std::optional<AvatarList> getListFromCode(std::string_view code);

std::string getCodeFromList(const AvatarList& list);

/// `category` is an `avatarPart`.
bool isFreeElement(std::size_t category, int element);

/// Colours never count.
bool isPremiumAvatar(const AvatarList& list);

RandomAvatar getRandomAvatar(Random& random, const AvatarWishes& wishes = {});

/// The pictures of a look, from the bottom to the top.
std::vector<AvatarLayer> getLayers(const AvatarList& list);

} // namespace AvatarModel

} // namespace kelvaro
