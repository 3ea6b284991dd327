/*
 * Keeps the name and address of one cached picture in memory and in a small JSON file, which keep
 * changes together. The constructor loads the file, and later reads are answered from memory.
 */
#include "services/local_avatar_manager.h"

#include "engine/device/files.h"
#include "rules/json.h"
#include "rules/outside_values.h"

namespace kelvaro {

namespace {

File recordFile()
{
    return {Folder::Documents, "ava.json"};
}

} // namespace

void LocalAvatarManager::Record::members(JsonValue& json)
{
    json("name", name);
    json("url", url);
}

LocalAvatarManager::LocalAvatarManager(Files& files) : files_(files)
{
    const std::optional<std::string> text = files.read(recordFile());
    if (!text)
        files.write(recordFile(), "");
    // A number in place of the address names no picture.
    if (const auto record = decode<Record>(text.value_or(""));
        record && !decode<double>(record->url.value_or("")))
        record_ = *record;
}

std::string LocalAvatarManager::getAvName() const
{
    return record_.name && !record_.name->empty() ? fileNameFor(*record_.name) : "";
}

void LocalAvatarManager::setInfos(const std::string& name, const std::string& url)
{
    keep({name, url});
}

void LocalAvatarManager::clean()
{
    // The name must be read before keep empties the record, or the picture could no longer be
    // found. Without a name there is nothing to delete, but the record is still reset.
    if (const std::string name = getAvName(); !name.empty())
        files_.remove({Folder::Documents, name});
    keep({});
}

void LocalAvatarManager::keep(Record record)
{
    // Memory comes first, since the file is encoded from record_.
    record_ = std::move(record);
    files_.write(recordFile(), encode(record_));
}

} // namespace kelvaro
