/*
 * Pins down the text helpers by example: case changes and splitting, placeholder and time formats,
 * the encoding of outside values, and the checks of the account forms. The tests work on literal
 * input and share no state. A form check returns one fault key or nullopt, so its cases fix the
 * order of the checks as well as the rules.
 */
#include "rules/format.h"
#include "rules/forms.h"
#include "rules/outside_values.h"
#include "rules/text.h"

#include <gmock/gmock.h>

namespace kelvaro {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(Text, ChangesCaseByWholeCharacters)
{
    EXPECT_EQ(ucfirst("éTATS-ÜNIS"), "États-ünis");
    EXPECT_EQ(ucfirst("日本"), "日本");
    EXPECT_EQ(ucfirst(""), "");
    EXPECT_EQ(capitalised("îles Féroé"), "Îles Féroé");
    // The lone \xC3 is the first byte of an unfinished UTF-8 character and must come through
    // unchanged.
    EXPECT_EQ(UpperAccents("straße ÿ\xC3"), "STRAẞE Ÿ\xC3");
    EXPECT_EQ(SimplifySpecialChar("æÆßẞÉx"), "aeAEssSSEX");
}

TEST(Text, SplitsWithoutEmptyPieces)
{
    EXPECT_THAT(split(" a  b\n"), ElementsAre("a", "b"));
    EXPECT_THAT(split(""), ElementsAre());
    // A space is dropped, while a hyphen stays with the piece before it.
    EXPECT_THAT(splitWithSeparator("Saint-Denis  Nord", " -"), ElementsAre("Saint-", "Denis", "Nord"));
    EXPECT_EQ(trim("\t a b \v"), "a b");
}

TEST(Format, InsertsLiterallyAndSurvivesAnyPattern)
{
    // Inserted text is not scanned again: otherwise the %s inside the first value would take the
    // 4.
    EXPECT_EQ(fillPlaceholders("%s is in division %d", {"%s%n", 4}), "%s%n is in division 4");
    EXPECT_EQ(fillPlaceholders("%s, %s and %i", {"a"}), "a,  and ");
    EXPECT_EQ(fillPlaceholders("100%% %n %", {"spare"}), "100% %n %");
    EXPECT_EQ(fillPlaceholders("%@username? %@username!", {"Ada"}), "Ada? Ada!");
    EXPECT_EQ(replaceAll("Round @", "@", "@@"), "Round @@");
}

TEST(Format, TheLargestUnitOfATimeCarriesTheRest)
{
    EXPECT_EQ(FORMAT_TIME("%m:%s", 65s), "01:05");
    EXPECT_EQ(FORMAT_TIME("%m:%s", 4500s), "75:00");
    // 3659 s is 1 h 0 min 59 s; the pattern has no place for the seconds, so they are cut, not
    // rounded.
    EXPECT_EQ(FORMAT_TIME("%h:%m", 3659s), "01:00");
    EXPECT_EQ(FORMAT_TIME("%dd %hh", 25h), "1d 01h");
    // For a time below zero the third argument is shown instead.
    EXPECT_EQ(FORMAT_TIME("%m:%s", -1s, 30min), "30:00");
}

TEST(OutsideValues, CannotLeaveAFolder)
{
    EXPECT_EQ(fileNameFor("1;2,3.jpg"), "1;2,3.jpg");
    EXPECT_EQ(fileNameFor("../a\\b"), "%2E%2E%2Fa%5Cb");
    EXPECT_EQ(fileNameFor("."), "%2E");
    EXPECT_NE(fileNameFor(""), "");
    const std::string huge(5000, '/');
    // Long names are shortened, yet two that differ in their last letter must still get different
    // files.
    EXPECT_LT(fileNameFor(huge).size(), 200U);
    EXPECT_NE(fileNameFor(huge + "a"), fileNameFor(huge + "b"));
}

TEST(OutsideValues, CannotReshapeAnAddress)
{
    EXPECT_EQ(addressPiece("a/b?c#d&e é"), "a%2Fb%3Fc%23d%26e%20%C3%A9");
    // Percent-encoding would not help here, since address parsers may read %2E%2E as .. too; the ~
    // makes it an ordinary name.
    EXPECT_EQ(addressPiece(".."), "~..");
    EXPECT_NE(addressPiece(""), "");
    EXPECT_TRUE(isWebAddress("HTTPS://host/a.jpg"));
    for (const char* address :
         {"file:///etc/passwd", "ftp://host/a", "http://", "http:///a", "http://a\r\nb", "a.jpg"})
        EXPECT_FALSE(isWebAddress(address)) << address;
}

TEST(Forms, ReportTheirFirstFault)
{
    // Sign-up tests the length before the characters, so a! gives ALERT_TOO_LONG although it is
    // short, while checkProfile tests the characters first. A password of 16 characters gives
    // ALERT_PWD_TOO_SHORT as well. A confirmation without a password is ignored.
    const std::pair<FormFault, FormFault> cases[]{
        {checkSignUp(" ada_1815 ", "12345", ""), std::nullopt},
        {checkSignUp("  ", "", "x"), "ALERT_NO_NAME"},
        {checkSignUp("a!", "", ""), "ALERT_TOO_LONG"},
        {checkSignUp("fourteen_bytesé", "12345", ""), "ALERT_TOO_LONG"},
        {checkSignUp("ada love", "", ""), "ALERT_WRONG_USER_CHAR"},
        {checkSignUp("ada_1815", "1234567890123456", "x"), "ALERT_PWD_TOO_SHORT"},
        {checkSignUp("ada_1815", "12345", "x"), "ALERT_WRONG_EMAIL"},
        {checkLogin("ada_1815", ""), "ALERT_NO_PASSWORD"},
        {checkLogin("ada_1815", "x"), std::nullopt},
        {checkPasswordReminder(""), "ALERT_NO_MAIL"},
        {checkProfile({.name = "a!"}), "ALERT_WRONG_USER_CHAR"},
        {checkProfile({.name = ""}), "ALERT_TOO_LONG"},
        {checkProfile({.name = "ada_1815", .city = std::string(101, 'x')}), "ALERT_CITY_TOO_LONG"},
        {checkProfile({.name = "ada_1815", .password = "12345"}), "AV_DESCRIPTION_PWD_FAILED"},
        {checkProfile({.name = "ada_1815", .confirmation = "left over"}), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.first, c.second) << "case " << &c - cases;
}

TEST(Forms, FindAnEmailAddressAnywhereInTheText)
{
    for (const char* text : {"a@b.cc", " <a+b@c.d.ee> ", "@@a@b.c1"})
        EXPECT_TRUE(looksLikeEmail(text)) << text;
    for (const char* text : {"", "a@b.c", "a@bcc", "@b.cc", "a@.cc", "a_@b.cc", "a@b c.dd"})
        EXPECT_FALSE(looksLikeEmail(text)) << text;
}

} // namespace
} // namespace kelvaro
