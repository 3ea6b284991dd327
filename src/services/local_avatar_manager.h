// Remembers the one cached picture of the player's own avatar.
#pragma once

#include "rules/record.h"

namespace kelvaro {

class Files;

class LocalAvatarManager {
public:
    explicit LocalAvatarManager(Files& files);

    /// The picture's name in the documents folder; empty when there is none.
    std::string getAvName() const;

    void setInfos(const std::string& name, const std::string& url);

    /// Deletes the picture and forgets it.
    void clean();

private:
    struct Record {
        std::optional<std::string> name;
        std::optional<std::string> url;

        void members(JsonValue& json);
    };

    void keep(Record record);

    Files& files_;
    Record record_;
};

} // namespace kelvaro
