/*
 * Keeps the store as one JSON object in a single file. The constructor loads each member as raw
 * text, `find` decodes an entry when its key is first asked for, and `synchronize` writes
 * everything back. Changes made in between exist only in memory.
 */
#include "services/store.h"

#include "engine/device/files.h"
#include "rules/json.h"

namespace kelvaro {

namespace {

File storeFile(const std::string& suffix = "")
{
    return {Folder::Documents, "nsuserdefault" + suffix};
}

void setAside(Files& files)
{
    File target = storeFile(".unreadable");
    // Tries ".unreadable", then ".unreadable2", ".unreadable3" and so on, so that a file set aside
    // earlier is not overwritten.
    for (int copy = 2; files.exists(target); ++copy)
        target = storeFile(".unreadable" + std::to_string(copy));
    files.rename(storeFile(), target);
}

} // namespace

NSUserDefault::NSUserDefault(Files& files) : files_(files)
{
    const std::optional<std::string> text = files.read(storeFile());
    if (const auto stored = decode<std::map<std::string, RawJson>>(text.value_or(""))) {
        for (const auto& [name, value] : *stored)
            entries_[name].json = value.text;
    } else if (!files.exists(storeFile())) {
        files.write(storeFile(), "");
    } else if (!text || !text->empty()) {
        // An empty file is what a first run leaves until its first save, so it stays in place.
        setAside(files);
    }
}

std::shared_ptr<void> NSUserDefault::find(const UntypedStoreKey& key) const
{
    const auto found = entries_.find(key.name);
    if (found == entries_.end())
        return nullptr;
    Entry& entry = found->second;
    // Decoding is tried once. If it gives null, `json` is still there and `synchronize` writes it
    // back unchanged. The entry keeps the key's address, so a key must outlive the store.
    if (entry.key == nullptr) {
        entry.key = &key;
        entry.value = key.decode(entry.json);
    }
    return entry.value;
}

void NSUserDefault::hold(const UntypedStoreKey& key, std::shared_ptr<void> value)
{
    if (value)
        entries_[std::string(key.name)] = {.value = std::move(value), .key = &key};
    else
        entries_.erase(std::string(key.name));
}

void NSUserDefault::synchronize()
{
    std::string members;
    for (const auto& [name, entry] : entries_) {
        members.append(members.empty() ? "" : ",").append(encode(name)).append(":");
        members.append(entry.value ? entry.key->encode(entry.value.get()) : entry.json);
    }
    files_.write(storeFile(), "{" + members + "}");
}

} // namespace kelvaro
