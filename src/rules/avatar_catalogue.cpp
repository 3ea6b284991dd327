/*
 * Builds the table of avatar categories once and hands out the same constant table on every call.
 * The private builder expands picture stems into numbered names and sets them beside their
 * colours, free choices and gender marks. A category is found by its position and an element by
 * its number from 1, so the order of rows and names carries meaning.
 */
#include "rules/avatar_model.h"

namespace kelvaro::AvatarModel {
namespace {

using Names = std::vector<std::string>;
using Colors = std::vector<AvatarColor>;

/// Adds "preview_STEM<first>SUFFIX" to "preview_STEM<last>SUFFIX".
Names with(Names names, const std::string& stem, int first, int last, const std::string& suffix = "")
{
    // Both ends count: "short_hair_" from 1 to 9 adds nine names. A first above last adds nothing.
    for (int number = first; number <= last; ++number)
        names.push_back(std::string("preview_").append(stem).append(std::to_string(number)).append(suffix));
    return names;
}

std::array<AvatarCategory, avatarPart::count> makeCatalogue()
{
    const Colors skinTones{{239, 212, 195}, {240, 211, 181}, {210, 151, 90}, {113, 80, 53},
                           {113, 102, 89},  {86, 187, 100},  {175, 191, 191}};
    // Each goes with the skin tone of the same number.
    const Colors featureTones{{163, 113, 92}, {101, 64, 32}, {88, 47, 12},  {45, 23, 7},
                              {68, 56, 50},   {0, 140, 67},  {95, 127, 127}};
    const Colors hairColors{{113, 102, 89},  {35, 31, 32},    {59, 36, 22},  {244, 204, 82}, {202, 160, 61},
                            {168, 123, 83},  {211, 118, 86},  {157, 87, 57}, {85, 40, 43},   {184, 184, 184},
                            {144, 138, 224}, {223, 112, 184}, {77, 170, 118}};
    const Colors eyeColors{{45, 68, 119}, {28, 76, 43}, {0, 103, 135},
                           {95, 66, 23},  {45, 23, 7},  {35, 31, 32}};
    const Colors backgrounds{{140, 255, 181}, {126, 198, 0},  {64, 156, 75},   {248, 202, 0},
                             {238, 89, 47},   {192, 0, 37},   {64, 208, 223},  {60, 135, 192},
                             {19, 81, 188},   {206, 93, 175}, {129, 123, 252}, {110, 56, 174}};

    const Names none{"none"};
    // "none" becomes element 1, the short styles 2 to 10 and the long ones 11 to 21.
    const Names hair = with(with(none, "short_hair_", 1, 9), "long_hair_", 1, 11);
    const Names mouths = with(with({}, "mouth_", 1, 6), "mouth_", 7, 11, "_composed");
    const Names eyes = with(with({}, "eyes_", 1, 5), "eyes_", 6, 6, "_notcolored");

    // Rows must follow the order of `avatarPart`, which indexes them. A non-empty gender string
    // needs one mark for each element; hairstyle has 21 of both. The free elements must suit both
    // genders, or a random free look could never be drawn: hairstyle offers 2 for 'm' and 11 for
    // 'f'.
    return {{
        {"skin", none, skinTones, {1}, 5, ""},
        {"hairstyle", hair, hairColors, {2, 11}, 9, "-mmmmmmmmmfffffffffff"},
        {"mouth", mouths, featureTones, {1, 2, 3}, 0, "----------m"},
        {"nose", with({}, "nose_", 1, 11), featureTones, {1, 2, 3}, 0, ""},
        {"eyes", eyes, eyeColors, {1}, 0, "----f-"},
        {"eyebrows", with(none, "eyebrows_", 1, 5), featureTones, {1, 2}, 0, ""},
        {"facialhair", with(none, "facialhair_", 1, 6), hairColors, {1}, 0, "-mmmmmm"},
        {"faceextras", with(none, "faceextras_", 1, 6), {}, {1}, 0, "-fffffm"},
        {"glasses", with(none, "glasses_", 1, 5), {}, {1}, 0, ""},
        {"accessories", with(none, "accessory_", 1, 12), {}, {1}, 0, "-fff-mmmmm---"},
        {"clothes", with({}, "clothes", 1, 21), {}, {7, 15}, 0, "-mmmmm--------fffff-m"},
        {"background", none, backgrounds, {1}, 0, ""},
    }};
}

} // namespace

const std::array<AvatarCategory, avatarPart::count>& getElements()
{
    // Built during the first call; the language lets only one thread do it while others wait.
    static const auto catalogue = makeCatalogue();
    return catalogue;
}

} // namespace kelvaro::AvatarModel
