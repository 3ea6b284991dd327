#include "rules/avatar_model.h"
#include "rules/random.h"
#include "rules/text.h"

#include <gtest/gtest.h>

#include <set>

namespace kelvaro {
namespace {

using namespace AvatarModel;

std::string codeWith(std::size_t part, const std::string& group)
{
    std::vector<std::string> groups(avatarPart::count, "1,1");
    groups[part] = group;
    return "1;" + join(groups, ";");
}

TEST(AvatarModel, ACodeHasTwelveGroupsWithinTheCatalogue)
{
    using namespace avatarPart;
    for (const std::string& code :
         {codeWith(hairstyle, "21,13"), codeWith(nose, ";1,,1;"), "x" + codeWith(skin, "1,7")})
        EXPECT_TRUE(isValidCode(code)) << code;
    for (const std::string& code : {codeWith(hairstyle, "22,1"), codeWith(hairstyle, "1,14"),
                                    codeWith(glasses, "1,2"), codeWith(nose, ""), codeWith(nose, "1,1;1,1"),
                                    codeWith(nose, "1,a"), codeWith(nose, "nan,1"), codeWith(nose, "1")})
        EXPECT_FALSE(isValidCode(code)) << code;
}

TEST(AvatarModel, NumbersBelowOneOrWithAFractionCountAsOne)
{
    for (const char* group : {"0,-3", "2.5,1.5", "-1e99,0.5"})
        EXPECT_EQ(getListFromCode(codeWith(avatarPart::nose, group)), AvatarList{}) << group;
}

TEST(AvatarModel, RandomLooksKeepToTheWishes)
{
    Random random(1);
    std::set<int> femaleClothes;
    int premiumAtTheTop = 0;
    for (int draw = 0; draw < 1000; ++draw) {
        const RandomAvatar free = getRandomAvatar(random, {AvatarElements::free, Gender::male, topDivision});
        ASSERT_EQ(getListFromCode(free.code), free.list);
        ASSERT_FALSE(isPremiumAvatar(free.list));
        ASSERT_EQ(free.list[avatarPart::hairstyle].element, 2);
        ASSERT_LE(free.list[avatarPart::skin].color, 5);

        const AvatarList any = getRandomAvatar(random, {AvatarElements::all, Gender::female}).list;
        ASSERT_EQ(any[avatarPart::facialhair].element, 1);
        femaleClothes.insert(any[avatarPart::clothes].element);
        premiumAtTheTop += isPremiumAvatar(getRandomAvatar(random, {.division = topDivision}).list) ? 1 : 0;
    }
    EXPECT_EQ(femaleClothes, (std::set{1, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    EXPECT_NEAR(premiumAtTheTop, 450, 50);
}

TEST(AvatarModel, LayersTakeTheirTintsFromSkinAndHair)
{
    std::string layers;
    for (const AvatarLayer& layer :
         getLayers(getListFromCode("1;1,3;11,4;8,1;2,1;6,2;1,1;2,1;1,1;3,1;1,1;5,1;1,2").value()))
        layers += split(layer.picture, "/@").at(3) +
                  (layer.tint ? "=" + std::to_string(layer.tint->red) : "") + " ";
    EXPECT_EQ(layers,
              "avatar_background=126 avatar_body=210 clothes5 mouth_8=88 mouth_8_fill nose_2=88 eyes_6 "
              "facialhair_1=244 long_hair_1=244 glasses_2 ");
}

} // namespace
} // namespace kelvaro
