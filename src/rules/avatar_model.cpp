/*
 * Translates avatar codes to lists of choices and back, draws random looks and turns a look into a
 * stack of pictures. All of it reads the shared catalogue, where positions count from 0 but
 * element and colour numbers count from 1. A code is parsed against the catalogue's limits before
 * it becomes a list, while the drawing of layers takes a list as it is and throws on numbers that
 * the catalogue lacks.
 */
#include "rules/avatar_model.h"

#include "rules/random.h"
#include "rules/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kelvaro::AvatarModel {
namespace {

// Reads the whole text as a floating-point number. With a count of 11, "7" gives 7, "2.5" and "-3"
// give 1, while "12", "7x" and an empty text give nothing. The upper limit is tested before the
// fallback to 1, so "11.5" is refused too.
std::optional<int> numberUpTo(int count, std::string_view text)
{
    double number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end || !std::isfinite(number) || number > count)
        return std::nullopt;
    return number >= 1 && number == std::floor(number) ? static_cast<int>(number) : 1;
}

AvatarElements drawElements(Random& random, std::optional<int> division)
{
    // A smaller division number means more climbed. No division counts as 0 climbed and leaves 85
    // percent for a free look; the bottom division counts as 1 and leaves 82.
    const int divisionsClimbed = bottomDivision + 1 - division.value_or(bottomDivision + 1);
    const int percentFree = 85 - 3 * divisionsClimbed;
    return random.between(1, 100) > percentFree ? AvatarElements::all : AvatarElements::free;
}

// Draws again until the element suits the gender, so the pool must hold at least one that does.
// The colour is drawn apart from the element and is 1 for a category without colours.
AvatarChoice drawChoice(Random& random, const AvatarCategory& category, AvatarElements elements, char gender)
{
    const bool free = elements == AvatarElements::free;
    const auto suits = [&](int element) {
        const std::string_view marks = category.gender_elements;
        // Marks are indexed from 0 and elements from 1. Without marks, every element counts as
        // '-'.
        const char mark = marks.empty() ? '-' : marks[static_cast<std::size_t>(element - 1)];
        return mark == '-' || mark == gender;
    };
    AvatarChoice choice;
    do {
        choice.element =
            free ? random.pick(category.free_elements) : random.between(1, category.elementCount());
    } while (!suits(choice.element));
    choice.color =
        random.between(1, free && category.free_colors > 0 ? category.free_colors : category.colorCount());
    return choice;
}

// Turns a number from 1 into an index. The checked `at` throws for a number past the end, and also
// for 0, which wraps round to a huge index.
template <class List>
const auto& numbered(const List& list, int number)
{
    return list.at(static_cast<std::size_t>(number - 1));
}

void addElement(std::vector<AvatarLayer>& layers, const std::string& name, std::optional<AvatarColor> tint)
{
    if (name == "none")
        return;
    std::string stem = name;
    for (const std::string_view mark : {"preview_", "_composed", "_notcolored"})
        stem = replaceAll(stem, mark, "");
    const std::string path = "images/avatar/avatar_elements/" + stem;
    layers.push_back({path + "@2x.png", name.ends_with("_notcolored") ? std::nullopt : tint});
    if (name.ends_with("_composed"))
        layers.push_back({path + "_fill@2x.png", std::nullopt});
}

} // namespace

const AvatarCategory* getCategoryForPos(int pos)
{
    // A negative position becomes a huge unsigned value, so the one comparison below refuses both
    // ends.
    const auto index = static_cast<std::size_t>(pos);
    return index < avatarPart::count ? &getElements()[index] : nullptr;
}

bool isColoredCategory(std::string_view id)
{
    return std::ranges::any_of(getElements(), [id](const AvatarCategory& category) {
        return category.id == id && !category.colors.empty();
    });
}

bool isValidCode(std::string_view code)
{
    // Validity is whatever the parser accepts, so the two cannot drift apart.
    return getListFromCode(code).has_value();
}

std::optional<AvatarList> getListFromCode(std::string_view code)
{
    const std::vector<std::string> groups = split(code, ";");
    // One leading piece and twelve categories make 13 groups.
    if (groups.size() != avatarPart::count + 1)
        return std::nullopt;
    AvatarList list;
    for (std::size_t part = 0; part < list.size(); ++part) {
        const std::vector<std::string> numbers = split(groups[part + 1], ",");
        if (numbers.size() != 2)
            return std::nullopt;
        const auto element = numberUpTo(getElements()[part].elementCount(), numbers[0]);
        // A category without colours has a colour count of 1, so a 2 there makes the whole code
        // invalid.
        const auto color = numberUpTo(getElements()[part].colorCount(), numbers[1]);
        if (!element || !color)
            return std::nullopt;
        list[part] = {*element, *color};
    }
    return list;
}

// Writes the leading "1" and then ";element,colour" for each category in catalogue order, the form
// that `getListFromCode` reads. The numbers are not checked here.
std::string getCodeFromList(const AvatarList& list)
{
    std::string code = "1";
    for (const AvatarChoice& choice : list)
        code += ";" + std::to_string(choice.element) + "," + std::to_string(choice.color);
    return code;
}

bool isFreeElement(std::size_t category, int element)
{
    // `at` throws for a category past the last one.
    return std::ranges::count(getElements().at(category).free_elements, element) > 0;
}

bool isPremiumAvatar(const AvatarList& list)
{
    for (std::size_t part = 0; part < list.size(); ++part) {
        if (!isFreeElement(part, list[part].element))
            return true;
    }
    return false;
}

RandomAvatar getRandomAvatar(Random& random, const AvatarWishes& wishes)
{
    // An explicit wish for elements wins, and the division is then not looked at.
    const AvatarElements elements =
        wishes.elements ? *wishes.elements : drawElements(random, wishes.division);
    // The gender is settled once, before the loop, so that all parts are drawn for the same one.
    const bool female =
        wishes.gender == Gender::notGiven ? random.between(0, 1) == 1 : wishes.gender == Gender::female;
    AvatarList list;
    for (std::size_t part = 0; part < list.size(); ++part)
        list[part] = drawChoice(random, getElements()[part], elements, female ? 'f' : 'm');
    return {list, getCodeFromList(list)};
}

std::vector<AvatarLayer> getLayers(const AvatarList& list)
{
    using namespace avatarPart;
    const auto colorOf = [&list](std::size_t part) {
        return numbered(getElements()[part].colors, list[part].color);
    };
    // The skin's colour number picks the tone for nose, mouth and eyebrows, which works because
    // both palettes have seven entries. The colour numbers stored for those three parts have no
    // effect on the picture.
    const AvatarColor featureTone = numbered(getElements()[nose].colors, list[skin].color);

    std::vector<AvatarLayer> layers{{"images/avatar/ui/avatar_background@2x.png", colorOf(background)},
                                    {"images/avatar/avatar_elements/avatar_body@2x.png", colorOf(skin)}};
    const auto add = [&](std::size_t part, std::optional<AvatarColor> tint = std::nullopt) {
        addElement(layers, numbered(getElements()[part].elements, list[part].element), tint);
    };
    // The order of these calls is the stacking order, each picture covering those before it.
    // Clothes, face extras, glasses and accessories have no colours, so asking `colorOf` for them
    // would throw.
    add(clothes);
    add(mouth, featureTone);
    add(nose, featureTone);
    add(eyes, colorOf(eyes));
    add(eyebrows, featureTone);
    add(faceextras);
    // Facial hair follows the colour of the hair on the head, not its own number.
    add(facialhair, colorOf(hairstyle));
    add(hairstyle, colorOf(hairstyle));
    add(glasses);
    add(accessories);
    return layers;
}

} // namespace kelvaro::AvatarModel
