#include "rules/outside_values.h"
#include "server/core/api/context.h"
#include "server/core/content/pages.h"
#include "server/core/support/files.h"

namespace kelvaro::server {
namespace {

constexpr std::size_t speedTestBytes = 500UL * 1024;
constexpr const char* html = "text/html; charset=utf-8";

HttpResponse asset(const Context& context, const std::string& path, const char* contentType)
{
    std::optional<std::string> bytes = readFile(context.settings.assetsFolder + "/" + path);
    if (!bytes)
        throw Refusal::notFound();
    return {.contentType = contentType, .body = std::move(*bytes)};
}

/// Serves `path` followed by a file name from the asset whose path is `prefix` followed by that name.
void addFolder(Router& router, const Context& context, std::string_view path, const std::string& prefix,
               const char* contentType)
{
    router.addOpen({"GET", std::string(path) + "*"}, [&context, prefix, contentType](const Call& call) {
        return asset(context, prefix + fileNameFor(call.id), contentType);
    });
}

} // namespace

void addFileRoutes(Router& router, Context& context)
{
    addFolder(router, context, hostedFiles::countries, "data/countries/country_", "application/json");
    addFolder(router, context, hostedFiles::cities, "data/cities/cities_", "application/json");
    addFolder(router, context, photosPath, "server/photos/", "image/jpeg");

    // Only its size matters: the game times the download and deletes it unread.
    router.addOpen({"GET", hostedFiles::speedTest}, [](const Call&) {
        return HttpResponse{.contentType = "application/octet-stream",
                            .body = std::string(speedTestBytes, '\0')};
    });
    router.addOpen({"GET", "/probe"}, [](const Call&) { return emptyResponse(); });

    router.addOpen({"GET", "/about/credits"}, [&context](const Call&) {
        HttpResponse response = asset(context, "server/credits.html", html);
        response.body = Page{.title = "Credits", .body = response.body}.html();
        return response;
    });
    for (const Page& page : pages())
        router.addOpen({"GET", page.path}, [page](const Call&) {
            return HttpResponse{.contentType = html, .body = page.html()};
        });
}

} // namespace kelvaro::server
