/*
 * Looks up the localized name of a question category by its text key. An unknown category, or a
 * value without a case, leaves the switch and gives a fixed placeholder.
 */
#include "ui/category_names.h"

#include "services/localizable.h"

namespace kelvaro {

std::string categoryName(const Localizable& texts, Category category)
{
    switch (category) {
    case Category::flags: return texts.string("CATEGORY_FLAG");
    case Category::localization: return texts.string("CATEGORY_LOCALIZATION");
    case Category::capitals: return texts.string("CATEGORY_CAPITALS");
    case Category::inversedFlags: return texts.string("CATEGORY_INVERSED_FLAGS");
    case Category::photos: return texts.string("CATEGORY_MONUMENTS");
    case Category::unknown: break;
    }
    return "???";
}

} // namespace kelvaro
