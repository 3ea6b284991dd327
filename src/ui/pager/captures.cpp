/*
 * Names the picture files of a game: a folder and a prefix, to which round adds the number and the
 * ending, as in "3.jpg".
 */
#include "ui/pager/captures.h"

#include "rules/outside_values.h"

namespace kelvaro {
namespace {

constexpr const char* duelsFolder = "screenshots";

} // namespace

Captures Captures::ofDuel(UserId user, const DuelId& duel)
{
    return Captures({Folder::Documents, std::string(duelsFolder) + "/" + std::to_string(user) + "/" +
                                            fileNameFor(duel.text()) + "/"});
}

Captures Captures::ofTraining()
{
    // With an empty prefix, the next training game uses the same file names again.
    return Captures({Folder::Temporary, ""});
}

void Captures::deleteAllDuels(Files& files)
{
    files.remove({Folder::Documents, duelsFolder});
}

File Captures::round(int number) const
{
    return {prefix_.folder, prefix_.name + std::to_string(number) + ".jpg"};
}

} // namespace kelvaro
