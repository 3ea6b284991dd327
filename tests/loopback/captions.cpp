/*
 * Reads the baked questions file from the assets folder and turns it into a lookup from photo id
 * to captions by language. A file that is missing or cannot be decoded gives an empty map, not an
 * error.
 */
#include "loopback/captions.h"

#include "loopback/folders.h"
#include "rules/ids.h"
#include "rules/json.h"
#include "server/core/support/files.h"

namespace kelvaro::server {

std::map<std::string, std::map<std::string, std::string>> bakedCaptions()
{
    struct Entry {
        QuestionId id;
        std::map<std::string, std::string> tips;
        void members(JsonValue& json)
        {
            json("id", id);
            json("tips", tips);
        }
    };
    struct File {
        std::vector<Entry> questions;
        void members(JsonValue& json) { json("questions", questions); }
    };
    std::map<std::string, std::map<std::string, std::string>> captions;
    const std::string text = readFile(assetsFolder() + "/server/questions.json").value_or("");
    // value_or returns a File by value and the loop binds to its member, which keeps that File
    // alive for the whole loop. If an id occurs twice, the later entry wins.
    for (const Entry& entry : decode<File>(text, Decoding::lenient).value_or(File{}).questions)
        captions[entry.id.text()] = entry.tips;
    return captions;
}

} // namespace kelvaro::server
