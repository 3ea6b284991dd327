/*
 * Cuts, joins and recases UTF-8 text byte by byte, with no locale. `firstCharacter` finds where a
 * character ends, `characters` repeats it over a text, and `changeAccents` looks each of those up
 * in the accent table. The functions that change case shift the ASCII letters first and leave the
 * accented ones to that table. Nothing is shared but constants, so the calls may come in any
 * order.
 */
#include "rules/text.h"

#include <algorithm>
#include <array>

namespace kelvaro {

namespace {

struct Accent {
    std::string_view small;
    std::string_view capital;
    std::string_view plain;
};

// A letter is found by either spelling, so text already in the wanted case passes through
// unchanged. Spellings may differ in length: "ß" takes two bytes, "ẞ" three and "ss" two.
constexpr std::array<Accent, 32> accents{{
    {"à", "À", "a"},  {"á", "Á", "a"},  {"â", "Â", "a"}, {"ã", "Ã", "a"}, {"ä", "Ä", "a"}, {"å", "Å", "a"},
    {"æ", "Æ", "ae"}, {"ç", "Ç", "c"},  {"è", "È", "e"}, {"é", "É", "e"}, {"ê", "Ê", "e"}, {"ë", "Ë", "e"},
    {"ì", "Ì", "i"},  {"í", "Í", "i"},  {"î", "Î", "i"}, {"ï", "Ï", "i"}, {"ð", "Ð", "d"}, {"ñ", "Ñ", "n"},
    {"ò", "Ò", "o"},  {"ó", "Ó", "o"},  {"ô", "Ô", "o"}, {"õ", "Õ", "o"}, {"ö", "Ö", "o"}, {"ø", "Ø", "o"},
    {"ù", "Ù", "u"},  {"ú", "Ú", "u"},  {"û", "Û", "u"}, {"ü", "Ü", "u"}, {"ý", "Ý", "y"}, {"þ", "Þ", "p"},
    {"ÿ", "Ÿ", "y"},  {"ß", "ẞ", "ss"},
}};

/// Replaces each letter of the accent table by what `change(accent, letter)` gives.
template <class Change>
std::string changeAccents(std::string_view text, Change change)
{
    std::string changed;
    for (const std::string_view letter : characters(text)) {
        // Every spelling in the table takes at least two bytes, so a single byte skips the search.
        const auto accent =
            letter.size() == 1 ? accents.end() : std::ranges::find_if(accents, [letter](const Accent& pair) {
                return pair.small == letter || pair.capital == letter;
            });
        if (accent == accents.end())
            changed += letter;
        else
            changed += change(*accent, letter);
    }
    return changed;
}

std::string shiftLetters(std::string_view text, char from, char to)
{
    std::string shifted(text);
    for (char& c : shifted) {
        // The range spans the 26 letters that start at `from`. Bytes of longer characters lie
        // outside ASCII and so are never shifted.
        if (c >= from && c <= from + ('z' - 'a'))
            c = static_cast<char>(c - from + to);
    }
    return shifted;
}

bool continuesCharacter(char byte)
{
    // UTF-8 marks every byte after a character's first with the top bits 10, which makes 0x80 to
    // 0xBF.
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

} // namespace

std::string trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos)
        return {};
    // Some character is not blank here, so the second search cannot fail. For " ab " the first is
    // 1 and the last 2, which gives a length of 2.
    return std::string(text.substr(first, text.find_last_not_of(whiteSpace) - first + 1));
}

std::vector<std::string> split(std::string_view text, std::string_view separators)
{
    // One look in a table for each byte, rather than one search of the separators.
    std::array<bool, 256> isSeparator{};
    for (const char c : separators)
        isSeparator[static_cast<unsigned char>(c)] = true;
    const auto separates = [&isSeparator](char c) { return isSeparator[static_cast<unsigned char>(c)]; };
    std::vector<std::string> pieces;
    for (std::size_t at = 0; at < text.size();) {
        if (separates(text[at])) {
            ++at;
            continue;
        }
        const std::size_t start = at;
        while (at < text.size() && !separates(text[at]))
            ++at;
        pieces.emplace_back(text.substr(start, at - start));
    }
    return pieces;
}

std::vector<std::string> splitWithSeparator(std::string_view text, std::string_view separators)
{
    std::vector<std::string> words{std::string(text)};
    for (const char separator : separators) {
        std::vector<std::string> finer;
        for (const std::string& word : words) {
            const std::vector<std::string> pieces = split(word, {&separator, 1});
            // The last piece is told by its address, since an equal text may come earlier, as in
            // "b-b". As `split` gives no empty pieces, "a--b" becomes "a-" and "b", and the
            // separator that ends "a-" is lost.
            for (const std::string& piece : pieces)
                finer.push_back(separator == ' ' || &piece == &pieces.back() ? piece : piece + separator);
        }
        words = std::move(finer);
    }
    return words;
}

std::string join(std::span<const std::string> pieces, std::string_view separator)
{
    std::string joined;
    // Comparing addresses finds the first piece even when a later one has the same text.
    for (const std::string& piece : pieces)
        joined.append(&piece == pieces.data() ? "" : separator).append(piece);
    return joined;
}

std::string replaceAll(std::string_view text, std::string_view what, std::string_view with)
{
    std::string replaced;
    // An empty `what` would be found at 0 for ever with nothing removed, so it leaves the text as
    // it is. "aaa" with "aa" replaced by "b" gives "ba".
    for (std::size_t at = 0; !what.empty() && (at = text.find(what)) != std::string_view::npos;) {
        replaced.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + what.size());
    }
    return replaced.append(text);
}

std::string_view firstCharacter(std::string_view text)
{
    std::size_t size = 1;
    // Only a lead byte gathers the bytes that continue it: "é" is 0xC3 0xA9 and gives a size of 2.
    // A stray continuing byte keeps the size of 1, and for the empty text `substr` cuts that to
    // nothing.
    if (!text.empty() && static_cast<unsigned char>(text.front()) >= 0xC0U) {
        while (size < text.size() && continuesCharacter(text[size]))
            ++size;
    }
    return text.substr(0, size);
}

std::vector<std::string_view> characters(std::string_view text)
{
    std::vector<std::string_view> list;
    // Each character taken has at least one byte, so the loop ends.
    for (; !text.empty(); text.remove_prefix(list.back().size()))
        list.push_back(firstCharacter(text));
    return list;
}

std::string upperAscii(std::string_view text)
{
    return shiftLetters(text, 'a', 'A');
}

std::string lowerAscii(std::string_view text)
{
    return shiftLetters(text, 'A', 'a');
}

std::string UpperAccents(std::string_view text)
{
    return changeAccents(upperAscii(text),
                         [](const Accent& accent, std::string_view) { return accent.capital; });
}

std::string LowerAccents(std::string_view text)
{
    return changeAccents(lowerAscii(text),
                         [](const Accent& accent, std::string_view) { return accent.small; });
}

std::string SimplifySpecialChar(std::string_view text)
{
    return changeAccents(upperAscii(text), [](const Accent& accent, std::string_view letter) {
        // "Café" arrives here as "CAFé" and leaves as "CAFe", while "Æ" gives "AE".
        return letter == accent.small ? std::string(accent.plain) : upperAscii(accent.plain);
    });
}

std::string ucfirst(std::string_view text)
{
    return capitalised(LowerAccents(text));
}

std::string capitalised(std::string_view text)
{
    const std::string_view first = firstCharacter(text);
    // The rest is cut by the size of the original character, because its capital may be longer.
    return UpperAccents(first).append(text.substr(first.size()));
}

} // namespace kelvaro
