/*
 * Keeps the texts of the plain web pages in one constant table and wraps a chosen one into a full
 * HTML document. A caller looks through pages() for the Page whose path it wants and calls html()
 * on it, which sets the title and body between a shared head and a shared row of links. The table
 * and its views refer to string literals, so they stay valid for as long as the program runs, and
 * only the string that html() builds belongs to the caller.
 */
#include "server/core/content/pages.h"

#include <array>

namespace kelvaro::server {
namespace {

// Stands apart from the table because two entries share it: an edit here changes both pages.
constexpr std::string_view about = R"(
<p>Kelvaro is a game of geography duels. Two players get the same six questions on flags, capitals, maps or
famous places, and the quicker right answer earns more.</p>
<p>Climb ten divisions against whoever is online, or challenge a friend and keep the score between you.</p>)";

// The size is written out: a sixth entry does not compile until the 5 is raised, while removing an
// entry without lowering it leaves an empty Page at the end. The figures in the texts are typed by
// hand, not taken from the constants of the rules, so a change of the rules has to be repeated
// here.
constexpr std::array<Page, 5> all{{
    {"/about", "About Kelvaro", about},
    {"/kelvaro.php", "Kelvaro", about}, // where shared stories lead
    {"/help", "How to play", R"(
<h2>Duels</h2>
<p>A duel has six questions, with ten seconds for each. A right answer earns from 10 to 20 points: the faster, the
more. The last question counts double. Leaving after the first round loses the duel.</p>
<h2>Seasons</h2>
<p>A season is at most ten random duels. A win brings 3 points and a draw 1. Reach your division's promotion mark
to move up; once its relegation mark is out of reach you move down.</p>
<h2>Lives</h2>
<p>Losing a random duel costs a life. One comes back every 30 minutes, and each friend can send you one a day.</p>
<h2>Locked divisions</h2>
<p>Without Premium, a division you have just been promoted to opens after an hour, or as soon as three
friends have helped you.</p>
<h2>Friends</h2>
<p>Add friends by their user name and challenge them. Duels between friends cost no lives and leave your season
alone.</p>
<h2>Forgotten passwords</h2>
<p>If your profile has an e-mail address, ask for a reminder on the login screen. It brings a password that works
once, within an hour. Choose a new one in your profile afterwards.</p>)"},
    {"/about/useterms", "Terms of use", R"(
<p>This server is run by whoever gave you its address, or by the game itself on your own computer. It is offered
as it is, with no promise that it stays available or that your scores are kept.</p>
<p>Play fairly, choose a name that offends nobody, and use no account but your own. The operator may remove an
account that breaks these rules.</p>)"},
    {"/about/confidentiality", "Privacy", R"(
<p>This server keeps your user name, a hash of your password, your avatar and country, your friends and your
results, and, if you give them, your e-mail address, city, gender, date of birth and social account.</p>
<p>Other players see your user name, avatar, country, city, results and whether you are online; friends from the
social network also see your account there. Your e-mail address serves only for password reminders.</p>
<p>Your network address is held in memory for up to two hours, to slow down the guessing of passwords. Nothing is
passed to advertisers. To have your account removed, ask the operator of this server.</p>)"},
}};

// The desktop's web view skips ":root", and so keeps a type size and margins that follow its window.
constexpr std::string_view head = R"(<!doctype html>
<html lang="en"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<style>:root{font:17px/1.5 sans-serif;max-width:38em;margin:auto;padding:0 1em}
body{color:#1d2b3a}h1{color:#0d3b6e}h2,a{color:#1668b0}li{margin-bottom:8px}</style>
)";

// Closes the body and the document, so it has to be the last piece that html() adds.
constexpr std::string_view links = R"(
<hr><p><a href="/about">About</a> &middot; <a href="/help">Help</a> &middot; <a href="/about/useterms">Terms</a> &middot;
<a href="/about/confidentiality">Privacy</a> &middot; <a href="/about/credits">Credits</a></p></body></html>
)";

} // namespace

// Title and body go in unescaped, so both must already be valid HTML.
std::string Page::html() const
{
    std::string document(head);
    // The list's type is named because bare braces that mix literals and views would not compile.
    // The title is used twice, for the browser's title bar and for the heading.
    for (const std::string_view piece : std::initializer_list<std::string_view>{
             "<title>", title, "</title></head>\n<body><h1>", title, "</h1>", body, links})
        document += piece;
    return document;
}

std::span<const Page> pages()
{
    return all;
}

} // namespace kelvaro::server
