/*
 * Serves what the game and a browser fetch as files: country and city data, photos, a speed test,
 * a probe and a few HTML pages. Folder files go through one `SharedFiles` and leave as shared
 * bytes, whereas the pages are put together for each request.
 */
#include "rules/outside_values.h"
#include "server/core/api/context.h"
#include "server/core/content/pages.h"
#include "server/core/support/files.h"

namespace kelvaro::server {
namespace {

// That is 512,000 bytes.
constexpr std::size_t speedTestBytes = 500UL * 1024;
constexpr const char* html = "text/html; charset=utf-8";

/// Serves `path` followed by a file name from the asset whose path is `prefix` followed by that name.
void addFolder(Router& router, const Context& context, const std::shared_ptr<SharedFiles>& files,
               std::string_view path, const std::string& prefix, const char* contentType)
{
    router.addOpen(
        {"GET", std::string(path) + "*"}, [&context, files, prefix, contentType](const Call& call) {
            // `prefix` may end within a file name: for countries, "country_" and the name from the
            // path make up one name.
            auto bytes = files->read(context.settings.assetsFolder + "/" + prefix + fileNameFor(call.id));
            if (!bytes)
                throw Refusal::notFound();
            return HttpResponse{.contentType = contentType, .sharedBody = std::move(bytes)};
        });
}

} // namespace

void addFileRoutes(Router& router, Context& context)
{
    // The handlers share ownership, which keeps it alive after this function returns.
    const auto files = std::make_shared<SharedFiles>();
    addFolder(router, context, files, hostedFiles::countries, "data/countries/country_", "application/json");
    addFolder(router, context, files, hostedFiles::cities, "data/cities/cities_", "application/json");
    addFolder(router, context, files, photosPath, "server/photos/", "image/jpeg");

    // Only its size matters: the game times the download and deletes it unread.
    router.addOpen({"GET", hostedFiles::speedTest},
                   [bytes = std::make_shared<const std::string>(speedTestBytes, '\0')](const Call&) {
                       // The zeros are made once, with the route, and each reply points to the
                       // same string.
                       return HttpResponse{.contentType = "application/octet-stream", .sharedBody = bytes};
                   });
    router.addOpen({"GET", "/probe"}, [](const Call&) { return emptyResponse(); });

    router.addOpen({"GET", "/about/credits"}, [&context](const Call&) {
        // Asked for at each request, so a missing file fails only this page and not the adding of
        // the routes.
        const std::optional<std::string> credits =
            readFile(context.settings.assetsFolder + "/server/credits.html");
        if (!credits)
            throw Refusal::notFound();
        return HttpResponse{.contentType = html, .body = Page{.title = "Credits", .body = *credits}.html()};
    });
    // Each handler captures its own copy of the page, as the loop's reference is gone by the time
    // a request comes.
    for (const Page& page : pages())
        router.addOpen({"GET", page.path}, [page](const Call&) {
            return HttpResponse{.contentType = html, .body = page.html()};
        });
}

} // namespace kelvaro::server
