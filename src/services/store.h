// The key/value store in which the game keeps its state between runs.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace kelvaro {

class Files;

struct UntypedStoreKey {
    std::string_view name;
    std::shared_ptr<void> (*decode)(std::string_view json);
    std::string (*encode)(const void* value);
};

/// A stored key and the type of its value. All of them are in "services/keys.h".
template <class Value>
struct StoreKey : UntypedStoreKey {
};

/// Values are held by reference: whoever changes one that they got has changed the store's memory. The file
/// follows at the next `synchronize`. Keys that this version does not know are kept as they are.
class NSUserDefault {
public:
    /// Reads the file. One that does not decode is set aside, and the store starts empty.
    explicit NSUserDefault(Files& files);

    /// Null when the key is absent, holds false or holds something of another type.
    template <class Value>
    std::shared_ptr<Value> getObjectForKey(const StoreKey<Value>& key) const
    {
        auto value = std::static_pointer_cast<Value>(find(key));
        if constexpr (std::is_same_v<Value, bool>)
            return value && *value ? value : nullptr;
        else
            return value;
    }

    /// Never null: an absent key is first given a default value.
    template <class Value>
    std::shared_ptr<Value> getOrCreate(const StoreKey<Value>& key)
    {
        if (!find(key))
            setObjectForKey(key, Value{});
        return std::static_pointer_cast<Value>(find(key));
    }

    /// A copy of the value, or a default one when the key is absent.
    template <class Value>
    Value valueForKey(const StoreKey<Value>& key) const
    {
        const std::shared_ptr<Value> value = getObjectForKey(key);
        return value ? *value : Value{};
    }

    /// Holds a new object. Those who got the former one keep that.
    template <class Value>
    void setObjectForKey(const StoreKey<Value>& key, std::type_identity_t<Value> value)
    {
        hold(key, std::make_shared<Value>(std::move(value)));
    }

    /// Holds that very object; null removes the key.
    template <class Value>
    void setObjectForKey(const StoreKey<Value>& key, std::shared_ptr<Value> value)
    {
        hold(key, std::move(value));
    }

    void removeObjectForKey(const UntypedStoreKey& key) { hold(key, nullptr); }

    /// Replaces the file, whole or not at all.
    void synchronize();

private:
    /// Stays the text that the file had until someone asks for it by its typed key.
    struct Entry {
        std::string json;
        std::shared_ptr<void> value;
        const UntypedStoreKey* key = nullptr;
    };

    std::shared_ptr<void> find(const UntypedStoreKey& key) const;
    void hold(const UntypedStoreKey& key, std::shared_ptr<void> value);

    Files& files_;
    mutable std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace kelvaro
