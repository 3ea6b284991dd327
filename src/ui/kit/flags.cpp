/*
 * Finds a flag by a file name made from the lower-cased country, and asks the stage for the
 * picture only if that file exists.
 */
#include "ui/kit/flags.h"

#include "rules/outside_values.h"
#include "rules/text.h"
#include "ui/game.h"

namespace kelvaro {

PicturePtr flagOf(const Game& game, std::string_view country)
{
    const File flag{"images/flags/" + fileNameFor(lowerAscii(country)) + ".png"};
    return game.device.files.exists(flag) ? game.stage.picture(flag) : nullptr;
}

} // namespace kelvaro
