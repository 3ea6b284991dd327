/*
 * Plays the tour pages that the command line picks and turns them into pictures and a count of
 * faults. Page objects enter themselves in a shared map while they are constructed. main() walks
 * that map and hands each chosen page to visit(), whose callback checks the texts of a shot and,
 * unless --check is set, renders it. The shots go to save() once the page is over, and the faults
 * decide the exit code.
 */
#include "rig/world/sight.h"
#include "tour/contact_sheet.h"
#include "tour/tour.h"
#include "tour/web_page.h"
#include "ui/screen/screen.h"

#include <filesystem>
#include <iostream>

namespace kelvaro::rig {

TourPage::TourPage(std::string name, void (*play)(Tour&))
{
    // emplace() leaves an existing entry alone, so a second page under a name already taken would
    // never be played.
    all().emplace(std::move(name), play);
}

std::map<std::string, void (*)(Tour&)>& TourPage::all()
{
    // Pages are globals of several source files, constructed in no fixed order between those
    // files, so the map comes to life with the first call.
    static std::map<std::string, void (*)(Tour&)> pages;
    return pages;
}

namespace {

constexpr const char* usage =
    R"(Usage: kelvaro-tour [--device NAME] [--lang CODE] [--only PAGE] [--out DIR] [--check]
Writes DIR/DEVICE-LANG/PAGE.png for each page whose name begins with PAGE, and its shots into a folder beside it.
With --check it draws nothing. It fails on a text that leaves its frame or the screen, or is too small.
)";

struct Options {
    DeviceOptions device;
    std::string only;
    std::string out = "build/tour";
    bool checkOnly = false;
};

std::optional<Options> parse(const std::vector<std::string>& words)
{
    Options options;
    const std::map<std::string, std::string*> valued{{"--device", &options.device.device},
                                                     {"--lang", &options.device.language},
                                                     {"--only", &options.only},
                                                     {"--out", &options.out}};
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "--check")
            options.checkOnly = true;
        else if (const auto flag = valued.find(words[i]); flag != valued.end() && i + 1 < words.size())
            *flag->second = words[++i];
        else
            return std::nullopt;
    }
    return options;
}

void save(const std::vector<Shot>& shots, const std::string& path)
{
    // The whole folder goes first, or leftovers of a longer run would stay among the new shots.
    // Creating it again also creates its parent, where the sheet is written.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    int number = 0;
    for (const Shot& shot : shots)
        shot.picture.save(QString("%1/%2.png").arg(path.c_str()).arg(++number, 2, 10, QChar('0')), "PNG", 80);
    if (saveContactSheet(shots, path + ".png"))
        std::cout << path << ".png\n";
}

/// Returns the number of faults.
int visit(const std::string& name, void (*play)(Tour&), const Options& options)
{
    int faults = 0;
    const auto complain = [&](const std::string& what) {
        std::cerr << name << ": " << what << '\n';
        ++faults;
    };
    std::vector<Shot> shots;
    try {
        Tour tour(
            options.device, [&](Player& player, const std::string& caption, const std::string& webPage) {
                const Stage& stage = player.game().stage;
                for (const std::string& fault : faultyTexts(stage))
                    complain(caption + ": " + fault);
                if (options.checkOnly)
                    return;
                shots.push_back({caption, player.phone.graphics.render(stage.captureList(), stage.area())});
                if (!webPage.empty())
                    drawWebPage(shots.back().picture, *player.game().screens.current(), webPage);
            });
        play(tour);
    } catch (const std::exception& error) {
        // An exception ends the page and counts as one fault; the shots taken before it are still
        // saved.
        complain(error.what());
    }
    if (!shots.empty())
        save(shots, options.out + '/' + options.device.device + '-' + options.device.language + '/' + name);
    return faults;
}

} // namespace
} // namespace kelvaro::rig

int main(int count, char** arguments)
{
    using namespace kelvaro::rig;
    const auto options = parse({arguments + 1, arguments + count});
    if (!options) {
        std::cerr << usage;
        return 2;
    }
    int pages = 0;
    int faults = 0;
    for (const auto& [name, play] : TourPage::all()) {
        // With --only lo this plays lobby and long-country. A prefix that fits no page makes the
        // run fail.
        if (name.starts_with(options->only)) {
            ++pages;
            faults += visit(name, play, *options);
        }
    }
    std::cout << pages << " pages, " << faults << " faults\n";
    return pages > 0 && faults == 0 ? 0 : 1;
}
